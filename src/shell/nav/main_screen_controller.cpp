#include "main_screen_controller.h"

#include "app_context.h"
#include "fonts.h"
#include "future_helper.h"

#include <QCoreApplication>

namespace velto {

MainScreenController::MainScreenController(QObject *parent) : QObject(parent)
{
    AppContext *context = AppContext::current();
    if (!context) {
        // A view loaded without an application (a view test) has no session to wait for.
        m_status = Ready;
        return;
    }
    QFuture<LoginResponse> record = context->authState().userData();
    // The session publishes the record itself (AuthState::userData); the page may be gone
    // before the store answers.
    continueWith(
        record, this, [this](const LoginResponse &) { finish(Ready); },
        [this](const std::exception &e) {
            finish(Error, QStringLiteral("Error: Exception: ") + QString::fromUtf8(e.what()));
        });
}

void MainScreenController::prepareTextStyles()
{
    prepareFontEngines(registeredTextStyles(), QCoreApplication::instance());
}

void MainScreenController::finish(Status status, const QString &errorText)
{
    m_status = status;
    m_errorText = errorText;
    emit statusChanged();
}

} // namespace velto

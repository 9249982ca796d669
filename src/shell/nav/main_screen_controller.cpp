#include "main_screen_controller.h"

#include "app_context.h"

#include <QCoreApplication>
#include <QPointer>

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
    // before the store answers, so continue on the application.
    QPointer<MainScreenController> self(this);
    record.then(QCoreApplication::instance(), [self](const LoginResponse &) {
              if (self)
                  self->finish(Ready);
          })
        .onFailed(QCoreApplication::instance(), [self](const std::exception &e) {
            if (self)
                self->finish(Error, QStringLiteral("Error: Exception: ") + QString::fromUtf8(e.what()));
        });
}

void MainScreenController::finish(Status status, const QString &errorText)
{
    m_status = status;
    m_errorText = errorText;
    emit statusChanged();
}

} // namespace velto

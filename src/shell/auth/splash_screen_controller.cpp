/*
 * Runs the application context's start at most once per controller; without a published context it
 * only logs.
 */
#include "splash_screen_controller.h"

#include "app_context.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSplash, "velto.splash")

namespace velto {

SplashScreenController::SplashScreenController(QObject *parent) : QObject(parent) {}

void SplashScreenController::checkLoginStatus()
{
    if (m_started)
        return;
    AppContext *context = AppContext::current();
    if (!context) {
        qCInfo(lcSplash) << "No application context: the start decision is not run";
        return;
    }
    // Set only past the null check, so a call made without a context can be repeated.
    m_started = true;
    emit startedChanged();
    context->start();
}

} // namespace velto

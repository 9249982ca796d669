/*
 * Runs the root view's start-up work over one instance, made on first use and never deleted, and
 * forwards to a subsystem only when one has been set.
 */
#include "root_services.h"
#include "future_helper.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>

namespace velto {

RootServices::RootServices(QObject *parent) : QObject(parent) {}

RootServices *RootServices::instance()
{
    static RootServices *services = new RootServices(nullptr);
    return services;
}

RootServices *RootServices::create(QQmlEngine *, QJSEngine *)
{
    RootServices *s = instance();
    // C++ keeps using the static pointer, so the QML engine must not delete the object.
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void RootServices::setUpdateDialog(const QUrl &view)
{
    m_updateDialog = view;
    emit viewsChanged();
}

void RootServices::initialize()
{
    if (m_realtime)
        m_realtime->initialize();
}

void RootServices::checkForStartupUpdate()
{
    // The checker is not even asked when no dialog could show its answer.
    if (!m_updateChecker || m_updateDialog.isEmpty())
        return;
    // The try covers only a throw from the call itself, before there is a future.
    QFuture<std::optional<UpdateOffer>> check;
    try {
        check = m_updateChecker->checkForUpdateAuto(QCoreApplication::applicationVersion());
    } catch (...) {
        return; // a failed check shows nothing
    }
    // A failed check shows nothing.
    continueWith(check, this, [this](const std::optional<UpdateOffer> &offer) {
        if (offer)
            emit updateAvailable(offer->info, offer->mandatory);
    });
}

} // namespace velto

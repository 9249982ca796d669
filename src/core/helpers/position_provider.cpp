/*
 * Answers each request for a position with a future that ends in one fix or one PositionError. The
 * position source is made on the first request, by the installed factory or else by Qt's default,
 * and is kept for later requests. Each request connects its own pair of handlers to that source,
 * and whichever settles it first disconnects both. The factory is shared by all providers, so it
 * is read and replaced under a lock.
 */
#include "position_provider.h"

#include <QGeoPositionInfoSource>
#include <QMutex>
#include <QPromise>

#include <memory>
#include <stdexcept>

namespace velto {

namespace {

// Guards the function held by factory(), which providers on different threads may read while it is
// being replaced.
QMutex g_factoryLock;
PositionProvider::SourceFactory &factory()
{
    static PositionProvider::SourceFactory f;
    return f;
}

PositionError errorOf(QGeoPositionInfoSource::Error error)
{
    using Reason = PositionError::Reason;
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return {Reason::AccessDenied, QStringLiteral("access to the position was refused")};
    case QGeoPositionInfoSource::ClosedError:
        return {Reason::SwitchedOff, QStringLiteral("the position source is switched off")};
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return {Reason::Timeout, QStringLiteral("no position within the time limit")};
    // Both cases leave the switch for the general failure below, as does a value that is not
    // listed.
    case QGeoPositionInfoSource::NoError: break;
    case QGeoPositionInfoSource::UnknownSourceError: break;
    }
    return {Reason::Failed, QStringLiteral("the position source failed")};
}

// A missing attribute becomes NaN, which keeps "not reported" apart from a real 0, such as the
// speed of a device standing still.
double attribute(const QGeoPositionInfo &info, QGeoPositionInfo::Attribute which)
{
    return info.hasAttribute(which) ? info.attribute(which) : qQNaN();
}

} // namespace

PositionError::PositionError(Reason reason, const QString &what)
    : std::runtime_error(what.toStdString()), m_reason(reason)
{
}

// Reaches only providers that have no source yet; one that already holds a source goes on using
// it.
void PositionProvider::setSourceFactory(SourceFactory f)
{
    QMutexLocker lock(&g_factoryLock);
    factory() = std::move(f);
}

PositionProvider::PositionProvider(QObject *parent) : QObject(parent) {}

PositionProvider::~PositionProvider() = default;

QFuture<PositionFix> PositionProvider::currentPosition(int timeoutMs)
{
    // Shared because both handlers and fail() need the same promise, and it must outlive this call
    // until one of them finishes it.
    auto promise = std::make_shared<QPromise<PositionFix>>();
    promise->start();
    const auto fail = [promise](const PositionError &why) {
        promise->setException(std::make_exception_ptr(why));
        promise->finish();
    };

    // A null source is not remembered as final: the next request comes through here and tries
    // again.
    if (!m_source) {
        SourceFactory make;
        {
            QMutexLocker lock(&g_factoryLock);
            // Copied under the lock but called outside it, so a slow factory, or one that calls
            // setSourceFactory() itself, does not block on this mutex.
            make = factory();
        }
        // An installed factory that answers null means no source; the platform's default is not
        // tried after it.
        m_source = make ? make(this) : QGeoPositionInfoSource::createDefaultSource(this);
        if (m_source)
            m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    }
    if (!m_source) {
        fail({PositionError::Reason::NoSource, QStringLiteral("no position source on this machine")});
        return promise->future();
    }

    // One answer per request: the first update or error ends it, later ones are ignored.
    auto done = std::make_shared<bool>(false);
    // Filled after the handlers are created, so they share the list by pointer and see both
    // connections when they run.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    const auto disconnectAll = [connections] {
        for (const auto &c : std::as_const(*connections))
            QObject::disconnect(c);
    };
    *connections << connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                            [promise, done, disconnectAll](const QGeoPositionInfo &info) {
                                // An invalid update does not use up the request: it stays open
                                // until a valid one or an error arrives.
                                if (*done || !info.isValid())
                                    return;
                                *done = true;
                                // Done before finish(), which can run the caller's continuation at
                                // once; that code may ask for another position and must not meet
                                // these handlers again.
                                disconnectAll();
                                PositionFix fix;
                                fix.latitude = info.coordinate().latitude();
                                fix.longitude = info.coordinate().longitude();
                                fix.altitude = info.coordinate().altitude();
                                fix.accuracy = attribute(info, QGeoPositionInfo::HorizontalAccuracy);
                                fix.heading = attribute(info, QGeoPositionInfo::Direction);
                                fix.speed = attribute(info, QGeoPositionInfo::GroundSpeed);
                                promise->addResult(fix);
                                promise->finish();
                            });
    *connections << connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                            [fail, done, disconnectAll](QGeoPositionInfoSource::Error error) {
                                if (*done)
                                    return;
                                *done = true;
                                disconnectAll();
                                fail(errorOf(error));
                            });
    // Comes after both connections, since a source may report an error during this very call, for
    // instance when the time limit is too short for it.
    m_source->requestUpdate(timeoutMs);
    return promise->future();
}

} // namespace velto

#include "background_task_handler.h"

#include "api_service.h"
#include "app_thread_call.h"
#include "environment.h"
#include "future_helper.h"
#include "geo_point.h"
#include "local_storage.h"
#include "log_masking.h"
#include "order/location_api.h"
#include "position_provider.h"

#include <QLoggingCategory>
#include <QPromise>
#include <QTimer>
#include <nlohmann/json.hpp>

#include <utility>

namespace velto {

Q_LOGGING_CATEGORY(lcReporter, "velto.maps")
// The reports' bodies (positions masked even there): off unless switched on.
Q_LOGGING_CATEGORY(lcReporterBody, "velto.maps.body", QtInfoMsg)

namespace {

void sayReporter(const QString &line)
{
    qCInfo(lcReporter).noquote() << line;
}

template <typename T>
void failWith(QPromise<T> &promise, const QString &message)
{
    promise.setException(std::make_exception_ptr(std::runtime_error(message.toStdString())));
    promise.finish();
}

QString stamp(const QDateTime &time)
{
    return time.toString(Qt::ISODateWithMs);
}

} // namespace

BackgroundTaskHandler::BackgroundTaskHandler(ReporterTimings timings, QObject *parent)
    : QObject(parent), m_timings(timings), m_positions(new PositionProvider(this))
{
}

BackgroundTaskHandler::~BackgroundTaskHandler() = default;

std::unique_ptr<TaskHandler> startCallback(ReporterTimings timings)
{
    return std::make_unique<BackgroundTaskHandler>(timings);
}

bool BackgroundTaskHandler::retryTimerActive() const
{
    return _retryTimer && _retryTimer->isActive();
}

QFuture<void> BackgroundTaskHandler::onStart(const QDateTime &time, const QString &starter)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    continueWith(
        askAppThread(&LocalStorage::getUserId), this,
        [this, promise, time, starter](const QString &id) {
            _userId = id;
            sayReporter(QStringLiteral("Task started at %1 by %2").arg(stamp(time), starter));
            continueWith(
                checkLocationPermissions(), this, [promise] { promise->finish(); },
                [promise](const std::exception &e) { failWith(*promise, QString::fromUtf8(e.what())); });
        },
        [promise](const std::exception &e) { failWith(*promise, QString::fromUtf8(e.what())); });
    return promise->future();
}

QFuture<void> BackgroundTaskHandler::checkLocationPermissions()
{
    // The desktop has no permission to ask for: the position source's answer to one
    // request tells whether the service is off or access is refused. A source that gives
    // nothing in time cannot tell, which counts as allowed.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    continueWith(
        getCurrentLocation(), this, [promise](const PositionFix &) { promise->finish(); },
        [promise](const std::exception &e) {
            const auto *error = dynamic_cast<const PositionError *>(&e);
            const auto reason = error ? error->reason() : PositionError::Reason::Failed;
            switch (reason) {
            case PositionError::Reason::NoSource:
            case PositionError::Reason::SwitchedOff:
                failWith(*promise, QStringLiteral("Location services are disabled."));
                return;
            case PositionError::Reason::AccessDenied:
                failWith(*promise, QStringLiteral("Location permission denied."));
                return;
            case PositionError::Reason::Timeout:
            case PositionError::Reason::Failed: break;
            }
            promise->finish();
        });
    return promise->future();
}

void BackgroundTaskHandler::initializeBackgroundAppConfig()
{
    // The environment file is read once by the application and only read after that; the
    // stored remote configuration may change between reports and is read again here, into
    // this task's own configuration.
    if (!Environment::isLoaded()) {
        sayReporter(QStringLiteral("Failed to load AppConfig in background: the environment file is not loaded"));
        return;
    }
    AppConfig fresh;
    fresh.loadStored();
    m_config = std::move(fresh);
    sayReporter(QStringLiteral("Background AppConfig loaded."));
}

QFuture<PositionFix> BackgroundTaskHandler::getCurrentLocation()
{
    return m_positions->currentPosition(m_timings.fixTimeoutMs);
}

QFuture<PositionFix> BackgroundTaskHandler::_getPositionWithRetry()
{
    // One round of attempts at a time: whoever asks while one runs waits for its answer.
    auto promise = std::make_shared<QPromise<PositionFix>>();
    promise->start();
    m_roundWaiters.append(promise);
    if (m_roundWaiters.size() == 1)
        attemptFix(1);
    return promise->future();
}

bool BackgroundTaskHandler::roundRunning() const
{
    return !m_roundWaiters.isEmpty();
}

void BackgroundTaskHandler::finishRound(const std::optional<PositionFix> &fix)
{
    const auto waiters = std::exchange(m_roundWaiters, {});
    for (const auto &waiter : waiters) {
        if (fix) {
            waiter->addResult(*fix);
            waiter->finish();
        } else {
            failWith(*waiter, QStringLiteral("Failed to fetch location after 3 attempts."));
        }
    }
}

bool BackgroundTaskHandler::sayOnce(const QString &kind, const QString &line)
{
    if (m_saidKinds.contains(kind))
        return false;
    m_saidKinds.insert(kind);
    sayReporter(line);
    return true;
}

void BackgroundTaskHandler::attemptFix(int attempt)
{
    const auto failed = [this, attempt](const QString &why) {
        if (attempt >= 3) {
            finishRound(std::nullopt);
            return;
        }
        // Each kind of failure is printed once until a fix comes: a machine without a
        // position source would otherwise fill the console round after round.
        sayOnce(why + QLatin1Char('#') + QString::number(attempt),
                QStringLiteral("Location fetch failed, retrying... attempt #%1").arg(attempt));
        QTimer::singleShot(m_timings.attemptPauseMs, this, [this, attempt] { attemptFix(attempt + 1); });
    };
    continueWith(
        getCurrentLocation(), this,
        [this, failed](const PositionFix &fix) {
            if (!isUsablePoint(fix.latitude, fix.longitude)) {
                failed(QStringLiteral("a point off the earth"));
                return;
            }
            m_saidKinds.clear();
            finishRound(fix);
        },
        [failed](const std::exception &e) { failed(QString::fromUtf8(e.what())); });
}

QFuture<void> BackgroundTaskHandler::onRepeatEvent(const QDateTime &)
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    initializeBackgroundAppConfig();
    continueWith(
        _getPositionWithRetry(), this, [this, done](const PositionFix &fix) { send(fix, done); },
        [this, done](const std::exception &e) {
            reportFailed(QString::fromUtf8(e.what()), QStringLiteral("_getPositionWithRetry"), done);
        });
    return done->future();
}

void BackgroundTaskHandler::send(const PositionFix &fix, const std::shared_ptr<QPromise<void>> &done)
{
    // The session may have ended or changed hands since the start: a position goes out
    // only under the user who is signed in now, and only if that is the user read at start
    // (the stored token is the current user's).
    continueWith(
        askAppThread(&LocalStorage::getUserId), this,
        [this, fix, done](const QString &stored) {
            if (!_userId || stored != *_userId) {
                sayReporter(QStringLiteral("Location report skipped: the signed-in user is not the one "
                                           "this task started for."));
                done->finish();
                return;
            }
            const Json body = formatLocationData(fix, *_userId);
            sayReporter(QStringLiteral("Sending location data to backend"));
            if (lcReporterBody().isDebugEnabled())
                qCDebug(lcReporterBody).noquote()
                    << QStringLiteral("Sending location data to backend: ") + maskedJson(body);
            continueWith(
                LocationApi(ApiService(&m_config), &m_config).updateLocation(*_userId, body), this,
                [done](const ApiResponse<Json> &) { done->finish(); },
                [this, done](const std::exception &e) {
                    reportFailed(QString::fromUtf8(e.what()), QStringLiteral("LocationApi.updateLocation"), done);
                });
        },
        [done](const std::exception &) {
            sayReporter(QStringLiteral("Location report skipped: no signed-in user is stored."));
            done->finish();
        });
}

void BackgroundTaskHandler::reportFailed(const QString &error, const QString &where,
                                         const std::shared_ptr<QPromise<void>> &done)
{
    if (sayOnce(QStringLiteral("report:") + error, QStringLiteral("Location or HTTP error: ") + error))
        sayReporter(QStringLiteral("Stack trace: at ") + where);
    _retryLocation();
    done->finish();
}

void BackgroundTaskHandler::_retryLocation()
{
    if (retryTimerActive())
        return;
    if (!_retryTimer) {
        _retryTimer = new QTimer(this);
        connect(_retryTimer, &QTimer::timeout, this, [this] {
            // A tick while a round still runs would only queue behind it.
            if (roundRunning())
                return;
            sayOnce(QStringLiteral("retrying"), QStringLiteral("Retrying location fetch..."));
            // Only probes the source: the next repeat event reports again.
            continueWith(
                _getPositionWithRetry(), this,
                [this](const PositionFix &) {
                    sayReporter(QStringLiteral("Location fetched successfully on retry."));
                    _retryTimer->stop();
                },
                [this](const std::exception &e) {
                    const QString error = QString::fromUtf8(e.what());
                    sayOnce(QStringLiteral("retry:") + error, QStringLiteral("Retry failed: ") + error);
                });
        });
    }
    _retryTimer->start(m_timings.retryIntervalMs);
}

QFuture<void> BackgroundTaskHandler::onDestroy(const QDateTime &time, bool timeout)
{
    sayReporter(QStringLiteral("Task destroyed at %1 due to timeout: %2")
                    .arg(stamp(time), timeout ? QStringLiteral("true") : QStringLiteral("false")));
    sayReporter(QStringLiteral("Stopping geolocation services."));
    if (_retryTimer)
        _retryTimer->stop();
    return QtFuture::makeReadyFuture();
}

} // namespace velto

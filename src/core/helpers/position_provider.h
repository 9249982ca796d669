#pragma once

#include "location_helper.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <stdexcept>

class QGeoPositionInfoSource;

namespace velto {

// The device's position over Qt Positioning: one current fix at a time. It lives in the
// core, below every screen, so that a background reporter on a thread of its own can make
// its own provider there without the screens' code. Each provider makes its own position
// source in the thread that asks.
// Why a fix could not be had, for callers that tell the cases apart (a reporter that maps
// them to "switched off" and "refused").
class PositionError : public std::runtime_error
{
public:
    enum class Reason { NoSource, SwitchedOff, AccessDenied, Timeout, Failed };
    PositionError(Reason reason, const QString &what);
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

class PositionProvider : public QObject
{
    Q_OBJECT
public:
    // Makes the position source; null when the machine has none. Tests install one that
    // plays recorded NMEA sentences; the application uses the platform's default source.
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;
    static void setSourceFactory(SourceFactory factory);

    explicit PositionProvider(QObject *parent = nullptr);
    ~PositionProvider() override;

    // One fix with the most accurate method the source has. Fails (PositionError)
    // when there is no source, access is refused, the source fails or gives nothing
    // within timeoutMs.
    QFuture<PositionFix> currentPosition(int timeoutMs = 15000);

private:
    QGeoPositionInfoSource *m_source = nullptr;
};

} // namespace velto

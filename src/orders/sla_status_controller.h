#pragma once

#include "order/sla_status.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velto {

// The SLA status sheet of one order: fetched once per opening (start()), no reload.
// Colours are named by the semantic colour set's fields ("success", "warning", "error",
// "textSecondary") or "orange" (the severity MEDIUM); the view maps them to colours.
//
// QML: orderId (input); state Loading | Failed | Loaded; banner {text, icon, color,
// activeCount}; compliance {rate (text with "%"), fraction, achieved, active, breached};
// activeSlas [{name, severity, severityColor, fraction, progressText, color,
// remainingText, deadlineText ("" without a deadline), stages}]; history [{name,
// status, color, durationText, durationColor, ageText, last}]; breachReason ("" when
// none is shown); lastCheckedText ("" without a check time).
class SlaStatusController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QVariantMap banner READ banner NOTIFY changed)
    Q_PROPERTY(QVariantMap compliance READ compliance NOTIFY changed)
    Q_PROPERTY(QVariantList activeSlas READ activeSlas NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)
    Q_PROPERTY(QString breachReason READ breachReason NOTIFY changed)
    Q_PROPERTY(QString lastCheckedText READ lastCheckedText NOTIFY changed)

public:
    enum State { Loading, Failed, Loaded };
    Q_ENUM(State)

    explicit SlaStatusController(QObject *parent = nullptr);

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId);
    State state() const { return m_state; }
    QVariantMap banner() const;
    QVariantMap compliance() const;
    QVariantList activeSlas() const;
    QVariantList history() const;
    QString breachReason() const;
    QString lastCheckedText() const;

    Q_INVOKABLE void start();

    // Starts once QML has set every property the page gives it.
    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void orderIdChanged();
    void changed();

public:
    // The time that deadlines and ages are measured from (the Clock's).
    static QDateTime now();

    // "N/A", "Overdue", "< 1 min", "45m", "2h", "2h 5m".
    static QString formatMinutes(std::optional<qint64> minutes);
    // "Overdue", "Today 3:05 PM", "Tomorrow 9:00 AM" or "05 Mar, 3:05 PM" (local time).
    static QString formatDateTime(const QDateTime &time, const QDateTime &now);
    // "just now", "5m ago", "3h ago", "2d ago" or "05 Mar 2025".
    static QString relativeTime(const QDateTime &time, const QDateTime &now);
    // SAMPLE_COLLECTION gives "Sample Collection"; nothing gives "—".
    static QString stageLabel(const std::optional<QString> &code);
    // The colour of an active SLA card by its progress and severity.
    static QString activeColor(qint64 progress, const QString &severity);
    static QString severityColor(const QString &severity);
    static QString historyColor(const std::optional<QString> &status);

private:
    QString m_orderId;
    State m_state = Loading;
    std::optional<SLAStatus> m_status;
};

} // namespace velto

#include "sla_status_controller.h"

#include "clock.h"
#include "future_helper.h"
#include "order/sla_api.h"

#include <QLocale>

#include <algorithm>
#include <exception>

namespace velto {

namespace {

QDateTime local(const DateTime &t)
{
    return t.toQDateTime().toLocalTime();
}

} // namespace

SlaStatusController::SlaStatusController(QObject *parent) : QObject(parent) {}

QDateTime SlaStatusController::now()
{
    return Clock::now();
}

void SlaStatusController::setOrderId(const QString &orderId)
{
    if (m_orderId == orderId)
        return;
    m_orderId = orderId;
    emit orderIdChanged();
}

void SlaStatusController::start()
{
    m_state = Loading;
    m_status.reset();
    emit changed();
    continueWith(
        SlaApi().getSlaStatus(m_orderId), this,
        [this](const ApiResponse<SLAStatus> &answer) {
            if (answer.success && answer.data) {
                m_status = answer.data;
                m_state = Loaded;
            } else {
                m_state = Failed;
            }
            emit changed();
        },
        [this](const std::exception &) {
            m_state = Failed;
            emit changed();
        });
}

QVariantMap SlaStatusController::banner() const
{
    if (!m_status)
        return {};
    const SLASummary summary = m_status->summary.value_or(SLASummary());
    const qint64 active = summary.activeSlaCount.value_or(0);
    QString text, icon, color;
    if (m_status->slaBreached.value_or(false)) {
        text = QStringLiteral("SLA Breached"), icon = QStringLiteral("alarm-clock"), color = QStringLiteral("error");
    } else if (summary.nearBreach.value_or(false)) {
        text = QStringLiteral("Near Breach"), icon = QStringLiteral("timer"), color = QStringLiteral("warning");
    } else if (!m_status->activeSlas.value_or(QList<SLAInstance>()).isEmpty()) {
        text = QStringLiteral("On Track"), icon = QStringLiteral("check-circle"), color = QStringLiteral("success");
    } else {
        text = QStringLiteral("All SLAs Met"), icon = QStringLiteral("badge-check"), color = QStringLiteral("success");
    }
    return {{QStringLiteral("text"), text},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("color"), color},
            {QStringLiteral("activeCount"), active}};
}

QVariantMap SlaStatusController::compliance() const
{
    if (!m_status)
        return {};
    const SLASummary summary = m_status->summary.value_or(SLASummary());
    const double rate = summary.complianceRate.value_or(0);
    return {{QStringLiteral("rate"), QLocale::c().toString(rate, 'f', 1) + QLatin1Char('%')},
            {QStringLiteral("fraction"), std::clamp(rate / 100.0, 0.0, 1.0)},
            {QStringLiteral("achieved"), summary.achievedSlaCount.value_or(0)},
            {QStringLiteral("active"), summary.activeSlaCount.value_or(0)},
            {QStringLiteral("breached"), summary.breachedSlaCount.value_or(0)}};
}

QVariantList SlaStatusController::activeSlas() const
{
    QVariantList out;
    if (!m_status)
        return out;
    const QDateTime current = now();
    for (const SLAInstance &sla : m_status->activeSlas.value_or(QList<SLAInstance>())) {
        const QString severity = sla.breachSeverity.value_or(QStringLiteral("LOW"));
        const qint64 progress = sla.progressPercentage.value_or(0);
        out.append(QVariantMap{
            {QStringLiteral("name"), sla.slaName.value_or(QStringLiteral("SLA"))},
            {QStringLiteral("severity"), severity},
            {QStringLiteral("severityColor"), severityColor(severity)},
            {QStringLiteral("fraction"), std::clamp<qint64>(progress, 0, 100) / 100.0},
            {QStringLiteral("progressText"), QString::number(progress) + QLatin1Char('%')},
            {QStringLiteral("color"), activeColor(progress, severity)},
            {QStringLiteral("remainingText"), formatMinutes(sla.remainingTimeMinutes)},
            {QStringLiteral("deadlineText"),
             sla.expectedCompletionTime ? formatDateTime(local(*sla.expectedCompletionTime), current) : QString()},
            {QStringLiteral("stages"), stageLabel(sla.fromStage) + QStringLiteral(" → ") + stageLabel(sla.toStage)},
        });
    }
    return out;
}

QVariantList SlaStatusController::history() const
{
    QVariantList out;
    if (!m_status)
        return out;
    const QDateTime current = now();
    const QList<SLAInstance> entries = m_status->slaHistory.value_or(QList<SLAInstance>());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const SLAInstance &sla = entries.at(i);
        QString duration, durationColor;
        if (sla.actualDurationMinutes) {
            if (sla.status == QStringLiteral("ACHIEVED")) {
                duration = QStringLiteral("Completed in ") + formatMinutes(sla.actualDurationMinutes) +
                           QStringLiteral(" (target ") + formatMinutes(sla.targetDurationMinutes) + QLatin1Char(')');
                durationColor = QStringLiteral("success");
            } else {
                duration = QStringLiteral("Exceeded by ") + formatMinutes(sla.exceededDurationMinutes);
                durationColor = QStringLiteral("error");
            }
        }
        out.append(QVariantMap{
            {QStringLiteral("name"), sla.slaName.value_or(QString())},
            {QStringLiteral("status"), sla.status.value_or(QString())},
            {QStringLiteral("color"), historyColor(sla.status)},
            {QStringLiteral("durationText"), duration},
            {QStringLiteral("durationColor"), durationColor},
            {QStringLiteral("ageText"),
             sla.actualCompletionTime ? relativeTime(local(*sla.actualCompletionTime), current) : QString()},
            {QStringLiteral("last"), i == entries.size() - 1},
        });
    }
    return out;
}

QString SlaStatusController::breachReason() const
{
    if (!m_status || !m_status->slaBreached.value_or(false))
        return {};
    return m_status->slaBreachReason.value_or(QString());
}

QString SlaStatusController::lastCheckedText() const
{
    if (!m_status || !m_status->lastSlaCheckAt)
        return {};
    return QStringLiteral("Last checked ") + relativeTime(local(*m_status->lastSlaCheckAt), now());
}

QString SlaStatusController::formatMinutes(std::optional<qint64> minutes)
{
    if (!minutes)
        return QStringLiteral("N/A");
    const qint64 m = *minutes;
    if (m < 0)
        return QStringLiteral("Overdue");
    if (m == 0)
        return QStringLiteral("< 1 min");
    if (m < 60)
        return QString::number(m) + QLatin1Char('m');
    if (m % 60 == 0)
        return QString::number(m / 60) + QLatin1Char('h');
    return QStringLiteral("%1h %2m").arg(m / 60).arg(m % 60);
}

QString SlaStatusController::formatDateTime(const QDateTime &time, const QDateTime &now)
{
    const QLocale c = QLocale::c();
    const qint64 seconds = now.secsTo(time);
    if (seconds / 60 < 0) // whole minutes, truncated towards zero
        return QStringLiteral("Overdue");
    if (seconds / 3600 < 24)
        return QStringLiteral("Today ") + c.toString(time, QStringLiteral("h:mm AP"));
    if (seconds / 86400 == 1)
        return QStringLiteral("Tomorrow ") + c.toString(time, QStringLiteral("h:mm AP"));
    return c.toString(time, QStringLiteral("dd MMM, h:mm AP"));
}

QString SlaStatusController::relativeTime(const QDateTime &time, const QDateTime &now)
{
    const qint64 seconds = time.secsTo(now);
    const qint64 minutes = seconds / 60;
    if (minutes < 1)
        return QStringLiteral("just now");
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral("m ago");
    if (seconds / 3600 < 24)
        return QString::number(seconds / 3600) + QStringLiteral("h ago");
    if (seconds / 86400 < 7)
        return QString::number(seconds / 86400) + QStringLiteral("d ago");
    return QLocale::c().toString(time, QStringLiteral("dd MMM yyyy"));
}

QString SlaStatusController::stageLabel(const std::optional<QString> &code)
{
    if (!code)
        return QStringLiteral("—");
    QStringList words = QString(*code).replace(QLatin1Char('_'), QLatin1Char(' ')).toLower().split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

QString SlaStatusController::activeColor(qint64 progress, const QString &severity)
{
    if (progress >= 80 || severity == QLatin1String("CRITICAL"))
        return QStringLiteral("error");
    if (progress >= 60 || severity == QLatin1String("HIGH"))
        return QStringLiteral("warning");
    return QStringLiteral("success");
}

QString SlaStatusController::severityColor(const QString &severity)
{
    if (severity == QLatin1String("CRITICAL"))
        return QStringLiteral("error");
    if (severity == QLatin1String("HIGH"))
        return QStringLiteral("warning");
    if (severity == QLatin1String("MEDIUM"))
        return QStringLiteral("orange");
    return QStringLiteral("success");
}

QString SlaStatusController::historyColor(const std::optional<QString> &status)
{
    if (status == QStringLiteral("BREACHED"))
        return QStringLiteral("error");
    if (status == QStringLiteral("ACHIEVED"))
        return QStringLiteral("success");
    return QStringLiteral("warning");
}

} // namespace velto

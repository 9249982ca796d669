#include "lab_order_reports_card_controller.h"
#include "clock.h"

#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimeZone>

#include <exception>

namespace velto {

LabOrderReportsCardController::LabOrderReportsCardController(QObject *parent)
    : QObject(parent), m_actions(new ActionRunner(this))
{
}

void LabOrderReportsCardController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

void LabOrderReportsCardController::setOrder(const LabOrderItem &order)
{
    setOrder(orders::toVariant(order));
}

bool LabOrderReportsCardController::hasEvent(const QString &code) const
{
    if (m_order && m_order->allowedEvents) {
        for (const LabOrderEvent &e : *m_order->allowedEvents) {
            if (e.event == code)
                return true;
        }
    }
    return false;
}

bool LabOrderReportsCardController::hasAction(const QString &code) const
{
    if (m_order && m_order->allowedActions) {
        for (const LabOrderAction &a : *m_order->allowedActions) {
            if (a.action == code && a.enabled)
                return true;
        }
    }
    return false;
}

QStringList LabOrderReportsCardController::itemNames(const LabReport &report, const LabOrderItem &order)
{
    QStringList names;
    for (const QString &id : report.items.value_or(QList<QString>())) {
        for (const LabOrderLineItem &line : order.items) {
            if (line.labTestId == id) {
                names << line.testName;
                break;
            }
        }
    }
    return names;
}

bool LabOrderReportsCardController::isPartial(const LabReport &report, const LabOrderItem &order)
{
    return report.items && report.items->size() < order.items.size();
}

QString LabOrderReportsCardController::_generateFileName(const LabReport &report, const LabOrderItem &order,
                                                         const QDate &today)
{
    const QString date = report.dateCreated ? report.dateCreated->toQDateTime().toUTC().date().toString(u"yyyy-MM-dd")
                                            : today.toString(u"yyyy-MM-dd");
    const QString marker = isPartial(report, order) ? QStringLiteral("_partial") : QString();
    const QStringList names = itemNames(report, order);
    if (names.isEmpty())
        return QStringLiteral("report") + marker + QLatin1Char('_') + date + QStringLiteral(".pdf");
    QString base = names.mid(0, 3).join(u'_');
    if (names.size() > 3)
        base += QStringLiteral("_etc");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_\\s-]"));
    base.remove(unsafe);
    base.replace(u' ', u'_');
    return base + marker + QLatin1Char('_') + date + QStringLiteral(".pdf");
}

QVariantList LabOrderReportsCardController::reports() const
{
    QVariantList out;
    if (!m_order || !m_order->reports)
        return out;
    const QLocale locale;
    for (const LabReport &r : *m_order->reports) {
        const QStringList names = itemNames(r, *m_order);
        QString dateText;
        if (r.dateCreated) {
            const QDateTime local = r.dateCreated->toQDateTime().toLocalTime();
            dateText = locale.toString(local.date(), QStringLiteral("MMM d, yyyy")) + QLatin1Char(' ') +
                       locale.toString(local.time(), QLocale::ShortFormat);
        }
        out.append(QVariantMap{
            {QStringLiteral("id"), r.id},
            {QStringLiteral("title"),
             names.isEmpty() ? QStringLiteral("Untitled Report") : names.join(QStringLiteral(", "))},
            {QStringLiteral("dateText"), dateText},
            {QStringLiteral("partial"), isPartial(r, *m_order)},
            {QStringLiteral("pdf"), r.file.mime.contains(QLatin1String("pdf"))},
            {QStringLiteral("fileId"), r.file.id},
            {QStringLiteral("fileName"), _generateFileName(r, *m_order, Clock::today())},
        });
    }
    return out;
}

QString LabOrderReportsCardController::title() const
{
    const qsizetype count = m_order && m_order->reports ? m_order->reports->size() : 0;
    return QStringLiteral("Reports (") + QString::number(count) + QLatin1Char(')');
}

const LabReport *LabOrderReportsCardController::report(const QString &id) const
{
    if (m_order && m_order->reports) {
        for (const LabReport &r : *m_order->reports) {
            if (r.id == id)
                return &r;
        }
    }
    return nullptr;
}

void LabOrderReportsCardController::viewReport(const QString &reportId)
{
    const LabReport *r = report(reportId);
    if (!r || !m_viewingId.isEmpty())
        return;
    setMarks(reportId, m_deletingId);
    emit viewRequested(r->file.id, _generateFileName(*r, *m_order, Clock::today()));
}

void LabOrderReportsCardController::viewClosed()
{
    setMarks(QString(), m_deletingId);
}

void LabOrderReportsCardController::deleteReport(const QString &reportId)
{
    if (!report(reportId))
        return;
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    Action remove;
    remove.confirmation = ActionPrompt{QStringLiteral("Delete Report"),
                                       QStringLiteral("Are you sure you want to delete the report?")};
    remove.call = [this, labId, orderId, reportId](const std::optional<QString> &) {
        setMarks(m_viewingId, reportId);
        return orders::actionAnswer(LabOrderApi().deleteReport(labId, orderId, reportId));
    };
    // One report is deleted at a time: its row shows the spinner.
    m_actions->run(QStringLiteral("delete"), remove, [this](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
        if (outcome == ActionRunner::Declined)
            return;
        const QPointer<LabOrderReportsCardController> alive(this);
        // Whatever the answer: without an order the page loads it again. A thrown failure
        // leaves the order shown.
        if (outcome != ActionRunner::Failed)
            emit updated(outcome == ActionRunner::Succeeded ? answer.data : QVariant());
        if (alive)
            setMarks(m_viewingId, QString());
    });
}

void LabOrderReportsCardController::setMarks(const QString &viewing, const QString &deleting)
{
    if (m_viewingId == viewing && m_deletingId == deleting)
        return;
    m_viewingId = viewing;
    m_deletingId = deleting;
    emit marksChanged();
}

} // namespace velto

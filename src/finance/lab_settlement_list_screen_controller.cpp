#include "lab_settlement_list_screen_controller.h"

#include "url_encoding.h"

namespace velto {

LabSettlementListScreenController::LabSettlementListScreenController(QObject *parent)
    : PagedListController(new SettlementListModel, nullptr, QString(), QString(), parent),
      m_model(static_cast<SettlementListModel *>(list()))
{
    m_model->setParent(this);
}

void LabSettlementListScreenController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

QString LabSettlementListScreenController::status() const
{
    return m_status ? enumWireText(*m_status) : QString();
}

QVariantList LabSettlementListScreenController::chips() const
{
    static const std::pair<const char *, const char *> table[] = {
        {"All", ""}, {"Pending", "PENDING"}, {"Processing", "PROCESSING"}, {"Completed", "COMPLETED"}, {"Failed", "FAILED"}};
    const QString chosen = status();
    QVariantList out;
    for (const auto &[label, value] : table)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                               {QStringLiteral("value"), QString::fromLatin1(value)},
                               {QStringLiteral("selected"), chosen == QLatin1String(value)}});
    return out;
}

void LabSettlementListScreenController::changeStatus(const QString &value)
{
    // The status lookup by name: the chips' values are exact; any other text is Pending.
    m_status = settlementStatusFromJson(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
    emit queryChanged();
    reload();
}

void LabSettlementListScreenController::prepareLoad()
{
    m_model->setLabId(m_labId);
    m_model->setStatus(m_status);
}

QString LabSettlementListScreenController::rowLocation(int row) const
{
    const QString id = m_model->keyAt(row);
    // A row without an id has no page to open.
    if (id.isEmpty())
        return QString();
    return QStringLiteral("/labs/") + pathSegment(m_labId) + QStringLiteral("/settlements/") + pathSegment(id);
}

} // namespace velto

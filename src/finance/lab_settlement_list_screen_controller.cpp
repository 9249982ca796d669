/*
 * Connects one lab's paged settlement list to its single status filter. The filter set holds the
 * chosen status; the chips and the status property are read from it, and prepareLoad() copies it
 * with the lab id into the model. A change of either therefore reaches a request only through the
 * next load, which changeStatus() starts itself and setLabId() does not.
 */
#include "lab_settlement_list_screen_controller.h"

#include "route_table.h"

#include "url_encoding.h"

namespace velto {

// Built on the first call and then shared, so the returned reference stays valid. The key "status"
// is the one the methods below look up.
const FilterSpecs &settlementFilterSpecs()
{
    static const FilterSpecs specs(QList<FilterSpec>{
        {.key = QStringLiteral("status"),
         .kind = FilterSpec::Kind::Single,
         .wire = QStringLiteral("status"),
         .label = QStringLiteral("Status"),
         .choices = {{QStringLiteral("All"), QString()},
                     {QStringLiteral("Pending"), QStringLiteral("PENDING")},
                     {QStringLiteral("Processing"), QStringLiteral("PROCESSING")},
                     {QStringLiteral("Completed"), QStringLiteral("COMPLETED")},
                     {QStringLiteral("Failed"), QStringLiteral("FAILED")}},
         .allValue = QString(),
         .absent = FilterSpec::Absent::Null},
    });
    return specs;
}

LabSettlementListScreenController::LabSettlementListScreenController(QObject *parent)
    : LabSettlementListScreenController(new SettlementListModel, parent)
{
}

// The base and m_model receive the same model, which is why the public constructor has to create
// it before delegating here.
LabSettlementListScreenController::LabSettlementListScreenController(SettlementListModel *model, QObject *parent)
    : PagedListController(model, &m_filters, QString(), QString(), parent), m_filters(settlementFilterSpecs()),
      m_model(model)
{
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
    return m_filters.values().text(QStringLiteral("status")).value_or(QString());
}

QVariantList LabSettlementListScreenController::chips() const
{
    return m_filters.values().choiceChips(QStringLiteral("status"));
}

void LabSettlementListScreenController::changeStatus(const QString &value)
{
    // The status lookup by name: the chips' values are exact; any other text is Pending.
    const std::optional<ESettlementStatus> status = settlementStatusFromJson(
        value.isEmpty() ? std::nullopt : std::optional<QString>(value));
    // The parsed status is stored as its wire text, so "FAILED" stays "FAILED" and no status
    // becomes "", the value of All. The choice must be stored before the signal and the reload,
    // which both read it.
    m_filters.values().choose(QStringLiteral("status"), status ? enumWireText(*status) : QString());
    recountFilters();
    emit queryChanged();
    reload();
}

void LabSettlementListScreenController::prepareLoad()
{
    m_model->setLabId(m_labId);
    m_model->setStatus(settlementStatusFromJson(m_filters.values().text(QStringLiteral("status"))));
}

QString LabSettlementListScreenController::rowLocation(int row) const
{
    // The row supplies only the settlement's id; the lab id in the location is this controller's
    // own.
    const QString id = m_model->keyAt(row);
    // A row without an id has no page to open.
    if (id.isEmpty())
        return QString();
    return RouteTable::location(QStringLiteral("LabSettlementDetailScreen"),
                                {{"labId", m_labId}, {"settlementId", id}});
}

} // namespace velto

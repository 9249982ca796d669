/*
 * Keeps the lab in the model alone, builds a row's location from it, and patches a loaded row when
 * a changed reagent arrives. Setting the lab starts no load here.
 */
#include "reagents_screen_controller.h"

#include "route_table.h"

namespace velto {

void ReagentsScreenController::setLabId(const QString &labId)
{
    if (m_model->labId == labId)
        return;
    m_model->labId = labId;
    emit labIdChanged();
}

QString ReagentsScreenController::rowLocation(int row) const
{
    return RouteTable::location(QStringLiteral("ReagentScreen"),
                                {{"labId", labId()}, {"reagentId", m_model->at(row).id}});
}

void ReagentsScreenController::recordChanged(const QVariant &record)
{
    if (record.metaType() != QMetaType::fromType<Reagent>())
        return;
    const auto reagent = record.value<Reagent>();
    // A reagent with no row in the model is ignored.
    if (const int row = m_model->rowOf(reagent.id); row >= 0)
        m_model->replace(row, reagent);
}

} // namespace velto

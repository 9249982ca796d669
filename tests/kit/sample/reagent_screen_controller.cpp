/*
 * Holds one reagent for its page and changes it in two ways: from a load, or from a record handed
 * over as a QVariant. Both replace m_reagent first and then emit changed(), so bindings read the
 * new values. Until the first of these, m_reagent is empty and the getters answer with empty
 * values.
 */
#include "reagent_screen_controller.h"

#include "reagent_api.h"

namespace velto {

ReagentScreenController::ReagentScreenController(QObject *parent)
    : RecordScreenController(QStringLiteral("REAGENT:VIEW"), QStringLiteral("You cannot see this reagent."),
                             QStringLiteral("reagent"), parent),
      m_actions(new ActionRunner(this))
{
    setReloadsOverRecord(true);
    connect(m_actions, &ActionRunner::busyChanged, this, &ReagentScreenController::busyChanged);
}

bool ReagentScreenController::busy() const
{
    return m_actions->isBusy(QStringLiteral("use"));
}

void ReagentScreenController::useOne()
{
    if (!m_reagent)
        return;
    Action use;
    // The ids are captured by value, so the call keeps the reagent it was made for even if the
    // page's ids change.
    use.call = [labId = m_labId, id = m_reagent->id](const std::optional<QString> &) {
        return answerOf(ReagentApi().useOne(labId, id), [](const Reagent &r) { return QVariant::fromValue(r); });
    };
    use.successText = QStringLiteral("One used");
    m_actions->run(QStringLiteral("use"), use, [this](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
        if (outcome == ActionRunner::Succeeded)
            onUpdated(answer.data);
    });
}

QString ReagentScreenController::stockText() const
{
    return m_reagent ? QString::number(m_reagent->stock) + u' ' + m_reagent->unit : QString();
}

QFuture<RecordLoad> ReagentScreenController::fetch()
{
    // With this as context, the continuation runs in the controller's thread and is dropped if the
    // controller is destroyed first.
    return ReagentApi().get(m_labId, m_reagentId).then(this, [this](const ApiResponse<Reagent> &answer) {
        if (!answer.success || !answer.data)
            return RecordLoad::failed(answer.message);
        // The reagent is copied into the closure, and m_reagent changes only when that closure is
        // run.
        return RecordLoad::record([this, reagent = *answer.data] {
            m_reagent = reagent;
            emit changed();
        });
    });
}

bool ReagentScreenController::takeRecord(const QVariant &record)
{
    // value() on another type could give a default Reagent, which would blank the page.
    if (record.metaType() != QMetaType::fromType<Reagent>())
        return false;
    m_reagent = record.value<Reagent>();
    emit changed();
    return true;
}

QVariant ReagentScreenController::record() const
{
    return m_reagent ? QVariant::fromValue(*m_reagent) : QVariant();
}

} // namespace velto

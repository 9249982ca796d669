/*
 * Loads a lab's agents of the chosen kind and keeps one of them marked. start() and retry() both
 * lead to fetch(), whose answer fills the options or sets the error text before stateChanged() is
 * emitted. select() marks an entry of the loaded list, and choose() hands it out through chosen().
 * Changing the kind or lab only signals; the new values are used at the next fetch().
 */
#include "agent_selector_controller.h"

#include "future_helper.h"
#include "user_api.h"

namespace velto {

AgentSelectorController::AgentSelectorController(QObject *parent) : QObject(parent) {}

void AgentSelectorController::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void AgentSelectorController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit kindChanged();
}

QString AgentSelectorController::title() const
{
    return m_kind == Phlebotomist ? QStringLiteral("Select Phlebotomist") : QStringLiteral("Select Technician");
}

QString AgentSelectorController::emptyText() const
{
    return m_kind == Phlebotomist ? QStringLiteral("No phlebotomists available")
                                  : QStringLiteral("No technicians available");
}

QVariantList AgentSelectorController::options() const
{
    QVariantList out;
    for (const Option &o : m_options)
        out.append(QVariantMap{{QStringLiteral("label"), o.label}, {QStringLiteral("value"), o.value}});
    return out;
}

void AgentSelectorController::start()
{
    if (m_started)
        return;
    // Set before loading, so a second start() does nothing even when the first load failed;
    // retry() is the way to load again.
    m_started = true;
    fetch();
}

void AgentSelectorController::retry()
{
    m_started = true;
    fetch();
}

void AgentSelectorController::fetch()
{
    // A retry() can overlap a load still under way; only the answer carrying the newest number is
    // used, whichever arrives last.
    const quint64 generation = ++m_generation;
    m_loading = true;
    m_error.clear();
    emit stateChanged();
    const UserApi api;
    QFuture<QList<Option>> request = m_kind == Phlebotomist ? api.getPhlebotomists(m_labId)
                                                            : api.getTechnicians(m_labId);
    continueWith(
        request, this,
        [this, generation](const QList<Option> &list) {
            if (generation != m_generation)
                return;
            m_options = list;
            m_loading = false;
            emit stateChanged();
        },
        [this, generation](const std::exception &) {
            if (generation != m_generation)
                return;
            // Options from an earlier load are kept beside the error.
            m_loading = false;
            m_error = m_kind == Phlebotomist ? QStringLiteral("Failed to load phlebotomists")
                                             : QStringLiteral("Failed to load technicians");
            emit stateChanged();
        });
}

void AgentSelectorController::select(const QString &value)
{
    for (const Option &o : std::as_const(m_options)) {
        if (o.value == value) {
            // A copy, so the mark survives a later load that replaces m_options. An unknown value
            // never gets here and leaves the earlier mark.
            m_selected = o;
            emit selectionChanged();
            return;
        }
    }
}

void AgentSelectorController::choose()
{
    if (m_selected)
        emit chosen(m_selected->value, m_selected->label);
}

} // namespace velto

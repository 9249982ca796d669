/*
 * Carries one record page through loading, showing, failing and updating. Each load takes a new
 * generation number, and its answer counts only while that number is the latest, so late answers
 * are dropped without cancelling the request. An update handed back by a card is announced to the
 * lists once its record is shown.
 */
#include "record_screen_controller.h"

#include "app_context.h"
#include "capability_service.h"
#include "record_changes.h"

namespace velto {

RecordScreenController::RecordScreenController(const QString &capability, const QString &deniedText,
                                               const QString &recordKind, QObject *parent)
    : QObject(parent), m_capability(capability), m_deniedText(deniedText), m_recordKind(recordKind)
{
    if (AppContext *context = AppContext::current())
        connect(&context->capabilities(), &CapabilityService::authorizerChanged, this,
                &RecordScreenController::accessChanged);
}

bool RecordScreenController::canView() const
{
    if (m_capability.isEmpty())
        return true;
    AppContext *context = AppContext::current();
    return context && context->capabilities().authorizer().hasCapability(m_capability);
}

void RecordScreenController::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

void RecordScreenController::refresh()
{
    // Counts as the first load too, so a start() that follows does not load again.
    m_started = true;
    load();
}

void RecordScreenController::onUpdated(const QVariant &record)
{
    ++m_generation; // a load still running must not replace it
    if (takeRecord(record)) {
        setState(Shown);
        announce();
        return;
    }
    // Nothing came back: the record as it now stands, and the lists hear of that one.
    m_announced = m_generation + 1;
    // The mark set above relies on load() raising the generation by exactly one: from 4,
    // generation 5 is marked and then loaded, and shown(5) announces it.
    load();
}

void RecordScreenController::load()
{
    // Taken before the access check, so that a refusal also outdates a load still running; its
    // late answer cannot cover the denied text.
    const quint64 generation = ++m_generation;
    if (!m_capability.isEmpty()) {
        AppContext *context = AppContext::current();
        if (!context || !context->capabilities().hasCapability(m_capability)) {
            fail(generation, m_deniedText);
            return;
        }
    }
    fetch(generation);
}

void RecordScreenController::setState(State state, const QString &errorText)
{
    if (m_state == state && m_errorText == errorText)
        return;
    m_state = state;
    m_errorText = errorText;
    emit stateChanged();
}

void RecordScreenController::shown(quint64 generation)
{
    if (!isCurrent(generation))
        return;
    setState(Shown);
    if (m_announced == generation)
        announce();
}

void RecordScreenController::fail(quint64 generation, const QString &text)
{
    if (isCurrent(generation))
        setState(Failed, text);
}

void RecordScreenController::announce()
{
    // Zero matches no load, because load() raises the count before using it. Later plain refreshes
    // therefore announce nothing.
    m_announced = 0;
    if (!m_recordKind.isEmpty())
        RecordChanges::instance()->publish(m_recordKind, record());
}

} // namespace velto

/*
 * Runs a record page's loads as numbered attempts: load() takes a new number, checks the
 * capability, waits for prepare() if needed, then request() sends fetch()'s answer to finish().
 * That method drops an answer whose number is no longer m_generation and maps the rest to a view
 * state. Records from onUpdated() and pushed() skip that path, and setState() is the one place
 * where the state fields change.
 */
#include "record_screen_controller.h"

#include "capability_service.h"
#include "future_helper.h"
#include "record_changes.h"
#include "screen_context.h"

#include <exception>

namespace velto {

RecordScreenController::RecordScreenController(const QString &capability, const QString &deniedText,
                                               const QString &recordKind, QObject *parent)
    : QObject(parent), m_capability(capability), m_deniedText(deniedText), m_recordKind(recordKind)
{
    if (ScreenContext *context = ScreenContext::current())
        connect(&context->capabilities(), &CapabilityService::authorizerChanged, this,
                &RecordScreenController::accessChanged);
}

bool RecordScreenController::canView() const
{
    if (m_capability.isEmpty())
        return true;
    ScreenContext *context = ScreenContext::current();
    // No context counts as no right, so a page with a capability is refused.
    return context && context->capabilities().authorizer().hasCapability(m_capability);
}

void RecordScreenController::start()
{
    // A refresh() made before the page completes also sets the flag, so the later start() sends no
    // second load.
    if (m_started)
        return;
    m_started = true;
    load();
}

void RecordScreenController::refresh()
{
    m_started = true;
    load();
}

void RecordScreenController::onUpdated(const QVariant &record)
{
    ++m_generation; // a load still running must not replace it
    if (takeRecord(record)) {
        m_hasRecord = true;
        setState(Shown);
        announce();
        return;
    }
    // Nothing came back: the record as it now stands, and the lists hear of that one.
    m_announced = m_generation + 1;
    // load() raises the counter by one, so after 3 became 4 above, m_announced is 5 and so is this
    // load's number; finish() compares the two.
    load();
}

void RecordScreenController::pushed()
{
    m_hasRecord = true;
    // Passing the current flag on keeps a running reload marked as refreshing; the default would
    // clear it.
    setState(Shown, QString(), m_refreshing);
}

void RecordScreenController::load()
{
    // Taken before the capability check, so even a refused load makes earlier answers stale.
    const quint64 generation = ++m_generation;
    if (!m_capability.isEmpty()) {
        ScreenContext *context = ScreenContext::current();
        if (!context || !context->capabilities().hasCapability(m_capability)) {
            finish(generation, RecordLoad::failed(m_deniedText));
            return;
        }
    }
    // Read first, because the setState() calls below change m_state.
    const bool overRecord = m_reloadsOverRecord && m_state == Shown;
    if (prepared()) {
        if (overRecord)
            setState(Shown, QString(), true);
        else
            setState(Loading);
        request(generation);
        return;
    }
    setState(overRecord ? Shown : WaitingForUser, QString(), overRecord);
    // A step that fails ends in the error view (with its retry), not in the skeleton.
    continueWith(
        prepare(), this,
        [this, generation] {
            if (!isCurrent(generation))
                return;
            // While refreshing, the record stays visible through the request too, so the loading
            // view is skipped.
            if (!m_refreshing)
                setState(Loading);
            request(generation);
        },
        [this, generation](const std::exception &e) {
            finish(generation, RecordLoad::failed(QString::fromUtf8(e.what())));
        });
}

void RecordScreenController::request(quint64 generation)
{
    continueWith(
        fetch(), this, [this, generation](const RecordLoad &answer) { finish(generation, answer); },
        [this, generation](const std::exception &e) {
            finish(generation, RecordLoad::failed(QString::fromUtf8(e.what())));
        });
}

void RecordScreenController::finish(quint64 generation, const RecordLoad &answer)
{
    // Only the last load is shown: a slower earlier answer is dropped.
    if (!isCurrent(generation))
        return;
    switch (answer.kind()) {
    case RecordLoad::Record:
        answer.take();
        m_hasRecord = true;
        break;
    case RecordLoad::Cleared:
        answer.take();
        m_hasRecord = false;
        setState(Loading);
        return;
    case RecordLoad::Nothing:
        if (m_hasRecord)
            break;
        if (answer.errorText().isEmpty()) {
            setState(Loading);
            return;
        }
        [[fallthrough]];
    case RecordLoad::Failed: setState(Failed, answer.errorText()); return;
    }
    // The default arguments also clear the error text and end refreshing.
    setState(Shown);
    if (m_announced == generation)
        announce();
}

void RecordScreenController::setState(State state, const QString &errorText, bool refreshing)
{
    if (m_state == state && m_errorText == errorText && m_refreshing == refreshing)
        return;
    m_state = state;
    m_errorText = errorText;
    m_refreshing = refreshing;
    emit stateChanged();
}

void RecordScreenController::announce()
{
    // Zero matches no load, since the first one is numbered 1 or higher.
    m_announced = 0;
    if (!m_recordKind.isEmpty())
        RecordChanges::instance()->publish(m_recordKind, record());
}

} // namespace velto

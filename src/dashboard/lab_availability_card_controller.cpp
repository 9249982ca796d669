/*
 * Holds one lab's operational status and turns it into the texts that a card shows, with two ways
 * for the held status to change. fetch() turns the backend's answer into a RecordLoad whose
 * callback stores the status, and updateAvailability() stores the status that comes back with an
 * accepted change. Both write m_availability, and the text getters derive from it on every read,
 * so they hold no copies that could go stale.
 */
#include "lab_availability_card_controller.h"

#include "display_format.h"
#include "future_helper.h"

#include <QPointer>
#include <QPromise>

#include <memory>

namespace velto {

LabAvailabilityCardController::LabAvailabilityCardController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent)
{
}

// Stores the id without starting a load itself. fetch() and updateAvailability() read m_labId when
// they run, so the id has to be set before either of them.
void LabAvailabilityCardController::setLabId(const QString &labId)
{
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

QString LabAvailabilityCardController::statusTitle(EOperationalStatus status)
{
    switch (status) {
    case EOperationalStatus::ACCEPTING_ORDERS: return QStringLiteral("Accepting Orders");
    case EOperationalStatus::TEMPORARILY_UNAVAILABLE: return QStringLiteral("Temporarily Unavailable");
    case EOperationalStatus::BUSY: return QStringLiteral("Busy");
    case EOperationalStatus::CLOSED: return QStringLiteral("Closed");
    case EOperationalStatus::HOLIDAY: return QStringLiteral("Holiday");
    case EOperationalStatus::MAINTENANCE: return QStringLiteral("Maintenance");
    case EOperationalStatus::EMERGENCY: return QStringLiteral("Emergency");
    }
    // Reached only by a value outside the listed enumerators, which then gets an empty title. The
    // dialog takes its titles from here too, so a new status needs its case in this switch.
    return QString();
}

QString LabAvailabilityCardController::title() const
{
    return m_availability ? statusTitle(m_availability->currentStatus) : QString();
}

QString LabAvailabilityCardController::untilText() const
{
    // An end time held alongside any other status is ignored: a closed lab shows no "Available
    // again" text even if the answer carries one.
    if (!m_availability || m_availability->currentStatus != EOperationalStatus::TEMPORARILY_UNAVAILABLE)
        return QString();
    const auto until = m_availability->temporaryUntilDateTime();
    if (!until)
        return QString();
    return QStringLiteral("Available again ") + display_format::shortUntil(until->toQDateTime());
}

QString LabAvailabilityCardController::reason() const
{
    return m_availability ? m_availability->statusReason.value_or(QString()) : QString();
}

QFuture<RecordLoad> LabAvailabilityCardController::fetch()
{
    return m_labApi.getAvailability(m_labId)
        .then([this](const ApiResponse<LabAvailabilityResponse> &answer) {
            // A refusal hides the held status behind the error; it is kept. An answer
            // without a status leaves the card as it was ("No availability data").
            if (!answer.success)
                return RecordLoad::failed(answer.message);
            if (!answer.data)
                return RecordLoad::record({});
            // The callback takes its own copy of the status, and m_availability changes only when
            // that callback runs, not while the answer is being converted.
            return RecordLoad::record([this, status = *answer.data] { m_availability = status; });
        })
        .onFailed([](const std::exception &e) {
            // An exception from the request or from the step above becomes a failed load with
            // readable text, instead of leaving the returned future in an exceptional state.
            return RecordLoad::failed(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        });
}

QFuture<void> LabAvailabilityCardController::updateAvailability(const LabAvailabilityUpdateRequest &request)
{
    // Handed back to the dialog, which closes once the outcome has been told.
    auto told = std::make_shared<QPromise<void>>();
    // The promise is shared because two places may finish it: the outcome callback, or the branch
    // below for a change that did not start.
    told->start();
    QFuture<void> future = told->future();
    Action change;
    change.call = [this, request](const std::optional<QString> &) {
        return m_labApi.updateAvailability(m_labId, request)
            .then([self = QPointer(this)](const ApiResponse<LabAvailabilityResponse> &answer) {
                // An accepted change without the new status is no success: nothing to show.
                const bool taken = answer.success && answer.data;
                // The card may be destroyed while the request is on its way, so it is reached
                // through a QPointer. The answer is still reported when the card is gone.
                if (taken && self) {
                    self->m_availability = *answer.data;
                    emit self->stateChanged();
                }
                return ActionAnswer{taken, answer.message, {}};
            });
    };
    change.successText = QStringLiteral("Availability updated successfully");
    const bool started = m_actions.run(QStringLiteral("update"), std::move(change),
                                       [this, told](ActionRunner::Outcome outcome, const ActionAnswer &) {
                                           // Listeners hear of the change before the future
                                           // finishes, and so before the dialog is told to close.
                                           if (outcome == ActionRunner::Succeeded)
                                               emit statusUpdated();
                                           told->finish();
                                       });
    // The dialog clears its submitting state only when this future completes, so a change that was
    // not started must finish it too.
    if (!started)
        told->finish();
    return future;
}

} // namespace velto

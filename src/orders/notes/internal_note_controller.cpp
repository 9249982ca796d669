/*
 * Edits an order's internal note through a one-field form and holds the text of a read-only
 * instructions sheet. The first order fills the field, submit() validates and sends the trimmed
 * text, and saved hands on the order from the answer. m_saving spans the request and blocks a
 * second one.
 */
#include "internal_note_controller.h"

#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

namespace velto {

InternalNoteController::InternalNoteController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    // The field must exist before note() and setNote() use its key; the form's signals are then
    // forwarded as this object's own.
    m_form->addField(QStringLiteral("note"), FormRules::required());
    connect(m_form, &FormModel::valuesChanged, this, &InternalNoteController::noteChanged);
    connect(m_form, &FormModel::errorsChanged, this, &InternalNoteController::errorChanged);
}

QVariant InternalNoteController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void InternalNoteController::setOrder(const QVariant &order)
{
    // A value that holds no order is ignored, so the previous order and the typed text remain.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void InternalNoteController::setOrder(const LabOrderItem &order)
{
    // This has to be read before the assignment below, after which m_order is always set.
    const bool first = !m_order;
    m_order = order;
    emit orderChanged();
    // The field starts from the note the sheet opened with; later orders keep the typing.
    if (first)
        setNote(order.internalNote.value_or(QString()));
}

bool InternalNoteController::submit()
{
    // False means that no request was started; true means only that one is under way, not that the
    // note was saved.
    if (!m_order || m_saving)
        return false;
    if (!m_form->validate())
        return false;
    const QString text = note().trimmed();
    m_saving = true;
    emit savingChanged();
    const QPointer<InternalNoteController> self(this);
    const auto done = [self] {
        self->m_saving = false;
        emit self->savingChanged();
    };
    orders::handleOrderAnswer(
        LabOrderApi().updateInternalNote(m_order->labId, m_order->id, text), this, QStringLiteral("Error: "),
        [self](const ApiResponse<LabOrderItem> &answer) {
            // An answer without an order still emits saved, with an invalid QVariant.
            emit self->saved(answer.data ? orders::toVariant(*answer.data) : QVariant());
        },
        done);
    return true;
}

void InstructionsSheetController::setInstructions(const QString &text)
{
    if (m_instructions == text)
        return;
    m_instructions = text;
    emit changed();
}

} // namespace velto

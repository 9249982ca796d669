/*
 * Collects a subject and a description, checks both and sends them with an optional payload as a
 * support ticket. submit() moves the state from idle to submitting, then to submitted on success
 * or back to idle on failure. Once submitted, the controller accepts no further ticket.
 */
#include "raise_dispute_controller.h"

#include "future_helper.h"
#include "json_value.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

RaiseDisputeController::RaiseDisputeController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    m_form->addField(QStringLiteral("subject"),
                     [](const QString &text, const QVariantMap &) { return validateSubject(text); });
    m_form->addField(QStringLiteral("description"),
                     [](const QString &text, const QVariantMap &) { return validateDescription(text); });
    connect(m_form, &FormModel::valuesChanged, this, &RaiseDisputeController::formChanged);
    connect(m_form, &FormModel::errorsChanged, this, &RaiseDisputeController::errorsChanged);
}

void RaiseDisputeController::setPayload(const QVariant &payload)
{
    m_payloadValue = payload;
    // The type must match exactly, with no conversion tried. Any other value drops the earlier
    // payload from the ticket, although payload() still returns what was set.
    if (payload.metaType() == QMetaType::fromType<JsonObject>())
        m_payload = payload.value<JsonObject>();
    else
        m_payload.reset();
    emit payloadChanged();
}

QString RaiseDisputeController::validateSubject(const QString &text)
{
    // The rule is built once, on the first call, and needs no other field's value, hence the empty
    // map.
    static const FormRule rule = FormRules::minLength(5, QStringLiteral("Please enter a subject"),
                                                      QStringLiteral("Subject must be at least 5 characters"));
    return rule(text, {});
}

QString RaiseDisputeController::validateDescription(const QString &text)
{
    static const FormRule rule = FormRules::minLength(10, QStringLiteral("Please enter a description"),
                                                      QStringLiteral("Description must be at least 10 characters"));
    return rule(text, {});
}

Json RaiseDisputeController::ticketBody(const QString &subject, const QString &description, const Json *payload)
{
    Json body{{"subject", subject.trimmed().toStdString()},
              {"description", description.trimmed().toStdString()},
              {"channel", "Provider App"}};
    // The object check matters because items() on a JSON array would yield its indexes as keys,
    // adding entries such as "0" to the ticket.
    if (payload && payload->is_object()) {
        for (const auto &[key, value] : payload->items())
            body[key] = value;
    }
    return body;
}

bool RaiseDisputeController::submit()
{
    if (m_submitting || m_submitted)
        return false;
    if (!m_form->validate())
        return false;
    // Set before the request starts, so that a second press is turned away by the check at the
    // top.
    m_submitting = true;
    emit stateChanged();
    const Json body = ticketBody(subject(), description(), m_payload ? &m_payload->json() : nullptr);
    continueWith(
        m_api.createSupportTicket(body), this,
        [this](const SupportTicketResponse &ticket) {
            // The id and both flags change before the single signal, so bindings never see a
            // submitted ticket without its id.
            m_ticketId = ticket.id;
            m_submitted = true;
            m_submitting = false;
            emit stateChanged();
        },
        [this](const std::exception &) {
            // Clearing the flag allows another try, and the form keeps its text for it.
            m_submitting = false;
            emit stateChanged();
            WidgetHelper::instance()->showToast(QStringLiteral("Failed to raise ticket"), QStringLiteral("error"));
        });
    return true;
}

} // namespace velto

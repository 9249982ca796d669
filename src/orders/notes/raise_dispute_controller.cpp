#include "raise_dispute_controller.h"

#include "future_helper.h"
#include "json_value.h"
#include "widget_helper.h"


#include <nlohmann/json.hpp>

namespace velto {

RaiseDisputeController::RaiseDisputeController(QObject *parent) : QObject(parent) {}

void RaiseDisputeController::setPayload(const QVariant &payload)
{
    m_payloadValue = payload;
    if (payload.metaType() == QMetaType::fromType<JsonObject>())
        m_payload = payload.value<JsonObject>();
    else
        m_payload.reset();
    emit payloadChanged();
}

void RaiseDisputeController::setSubject(const QString &text)
{
    if (m_subject == text)
        return;
    m_subject = text;
    emit formChanged();
}

void RaiseDisputeController::setDescription(const QString &text)
{
    if (m_description == text)
        return;
    m_description = text;
    emit formChanged();
}

QString RaiseDisputeController::validateSubject(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Please enter a subject");
    if (t.size() < 5)
        return QStringLiteral("Subject must be at least 5 characters");
    return {};
}

QString RaiseDisputeController::validateDescription(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Please enter a description");
    if (t.size() < 10)
        return QStringLiteral("Description must be at least 10 characters");
    return {};
}

Json RaiseDisputeController::ticketBody(const QString &subject, const QString &description, const Json *payload)
{
    Json body{{"subject", subject.trimmed().toStdString()},
              {"description", description.trimmed().toStdString()},
              {"channel", "Provider App"}};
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
    m_subjectError = validateSubject(m_subject);
    m_descriptionError = validateDescription(m_description);
    emit errorsChanged();
    if (!m_subjectError.isEmpty() || !m_descriptionError.isEmpty())
        return false;
    m_submitting = true;
    emit stateChanged();
    const Json body = ticketBody(m_subject, m_description, m_payload ? &m_payload->json() : nullptr);
    continueWith(
        m_api.createSupportTicket(body), this,
        [this](const SupportTicketResponse &ticket) {
            m_ticketId = ticket.id;
            m_submitted = true;
            m_submitting = false;
            emit stateChanged();
        },
        [this](const std::exception &) {
            m_submitting = false;
            emit stateChanged();
            WidgetHelper::instance()->showToast(QStringLiteral("Failed to raise ticket"), QStringLiteral("error"));
        });
    return true;
}

} // namespace velto

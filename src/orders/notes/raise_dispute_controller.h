#pragma once

#include "form_model.h"
#include "json_fwd.h"
#include "json_value.h"
#include "order/support_api.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The dispute sheet: a support ticket about the order, then its id.
//
// QML input: payload (the tool's payload map, or nothing when raised from an event).
// State: form (keys "subject" and "description", for the fields to bind to), subject,
// description, subjectError, descriptionError (shown after submit),
// submitting, submitted, ticketId ("N/A" when the answer had none), title ("Raise
// Dispute", then "Dispute Submitted"). submit().
class RaiseDisputeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY payloadChanged)
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY errorsChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY errorsChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(bool submitted READ submitted NOTIFY stateChanged)
    Q_PROPERTY(QString ticketId READ ticketId NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)

public:
    explicit RaiseDisputeController(QObject *parent = nullptr);

    QVariant payload() const { return m_payloadValue; }
    // A JsonObject value (as the actions card hands it over) or a map; anything else is none.
    void setPayload(const QVariant &payload);
    FormModel *form() const { return m_form; }
    QString subject() const { return m_form->text(QStringLiteral("subject")); }
    void setSubject(const QString &text) { m_form->setValue(QStringLiteral("subject"), text); }
    QString description() const { return m_form->text(QStringLiteral("description")); }
    void setDescription(const QString &text) { m_form->setValue(QStringLiteral("description"), text); }
    QString subjectError() const { return m_form->error(QStringLiteral("subject")); }
    QString descriptionError() const { return m_form->error(QStringLiteral("description")); }
    bool submitting() const { return m_submitting; }
    bool submitted() const { return m_submitted; }
    QString ticketId() const { return m_ticketId.value_or(QStringLiteral("N/A")); }
    QString title() const
    {
        return m_submitted ? QStringLiteral("Dispute Submitted") : QStringLiteral("Raise Dispute");
    }

    static QString validateSubject(const QString &text);
    static QString validateDescription(const QString &text);
    // subject, description, "channel": "Provider App", then the payload's entries (a key
    // already present takes the payload's value).
    static Json ticketBody(const QString &subject, const QString &description, const Json *payload);

    Q_INVOKABLE bool submit();

signals:
    void payloadChanged();
    void formChanged();
    void errorsChanged();
    void stateChanged();

private:
    SupportApi m_api; // one client for the sheet's life
    QVariant m_payloadValue;
    std::optional<JsonObject> m_payload;
    FormModel *m_form;
    bool m_submitting = false;
    bool m_submitted = false;
    std::optional<QString> m_ticketId;
};

} // namespace velto

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace velto {

// A field's rule: its text and the whole form's values give "" when valid, else the
// message to show.
using FormRule = std::function<QString(const QString &text, const QVariantMap &values)>;

// The rules the forms check with, kept in one place.
namespace FormRules {
// Blank (empty after trimming) gives `message`.
FormRule required(const QString &message = QStringLiteral("Required"));
// The labelled field's rule: blank and required gives label + " is required"; blank and
// not required is valid; otherwise `validator` answers (when there is one).
FormRule labelled(const QString &label, bool isRequired, std::function<QString(const QString &)> validator = {});
// Blank gives `blank`; fewer than `length` characters after trimming gives `tooShort`.
FormRule minLength(int length, const QString &blank, const QString &tooShort);
// Only while `applies` holds for the form's values; valid otherwise.
FormRule when(std::function<bool(const QVariantMap &)> applies, FormRule rule);
} // namespace FormRules

// A form's values and messages: each field has a key, a value and a rule. Fields
// (CustomTextFormField, TextAreaFormField with `form` and `fieldKey`) show the value and
// bind their message to `errors`; an edit clears that field's message until the next check.
//
// QML: values, errors (key -> message, only failing keys), submitting;
//      value(key), setValue(key, value), error(key), validate(), validateField(key),
//      submit() (checks every field; when all pass and none is under way, emits
//      submitRequested() and answers true), reset().
// C++: addField(key, rule, initial), setError(key, message), setSubmitting(on).
class FormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen controller that owns the form")
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    using QObject::QObject;

    void addField(const QString &key, FormRule rule = {}, const QVariant &initial = QString());
    QStringList keys() const;

    QVariantMap values() const { return m_values; }
    QVariantMap errors() const { return m_errors; }
    bool submitting() const { return m_submitting; }
    void setSubmitting(bool on);

    Q_INVOKABLE QVariant value(const QString &key) const { return m_values.value(key); }
    QString text(const QString &key) const { return m_values.value(key).toString(); }
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE QString error(const QString &key) const { return m_errors.value(key).toString(); }
    // A message found elsewhere (an answer from the backend); "" clears it.
    void setError(const QString &key, const QString &message);

    Q_INVOKABLE bool validate();
    Q_INVOKABLE bool validateField(const QString &key);
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void reset();

signals:
    void valuesChanged();
    void errorsChanged();
    void submittingChanged();
    void submitRequested();

private:
    struct Field
    {
        QString key;
        FormRule rule;
        QVariant initial;
    };
    const Field *field(const QString &key) const;
    QString check(const Field &field) const;

    std::vector<Field> m_fields;
    QVariantMap m_values;
    QVariantMap m_errors;
    bool m_submitting = false;
};

} // namespace velto

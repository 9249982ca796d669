/*
 * Keeps a form's values and error messages by field key, and checks them with rules, functions
 * that return a message, or an empty string when satisfied. addField() registers a key with its
 * rule and start value; setValue() edits and drops the old message; submit() validates every field
 * and then emits submitRequested, leaving the sending to whoever listens.
 */
#include "form_model.h"

#include <algorithm>

namespace velto {

namespace FormRules {

FormRule required(const QString &message)
{
    return
        [message](const QString &text, const QVariantMap &) { return text.trimmed().isEmpty() ? message : QString(); };
}

FormRule labelled(const QString &label, bool isRequired, std::function<QString(const QString &)> validator)
{
    return [label, isRequired, validator](const QString &text, const QVariantMap &) {
        // Blank text never reaches the validator, so an optional field left blank passes whatever
        // the validator demands; other text is handed over untrimmed.
        if (text.trimmed().isEmpty())
            return isRequired ? label + QStringLiteral(" is required") : QString();
        return validator ? validator(text) : QString();
    };
}

FormRule minLength(int length, const QString &blank, const QString &tooShort)
{
    return [length, blank, tooShort](const QString &text, const QVariantMap &) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return blank;
        // Counted without the outer spaces: with length 3, " ab " has 2 and is too short.
        return trimmed.size() < length ? tooShort : QString();
    };
}

FormRule when(std::function<bool(const QVariantMap &)> applies, FormRule rule)
{
    return [applies, rule](const QString &text, const QVariantMap &values) {
        // The condition sees the values of the whole form, so one field's rule can depend on
        // another field.
        return applies(values) ? rule(text, values) : QString();
    };
}

} // namespace FormRules

void FormModel::addField(const QString &key, FormRule rule, const QVariant &initial)
{
    m_fields.push_back({key, std::move(rule), initial});
    m_values.insert(key, initial);
    emit valuesChanged();
}

QStringList FormModel::keys() const
{
    QStringList out;
    for (const Field &f : m_fields)
        out << f.key;
    return out;
}

const FormModel::Field *FormModel::field(const QString &key) const
{
    const auto it = std::find_if(m_fields.cbegin(), m_fields.cend(), [&](const Field &f) { return f.key == key; });
    return it == m_fields.cend() ? nullptr : &*it;
}

QString FormModel::check(const Field &f) const
{
    return f.rule ? f.rule(text(f.key), m_values) : QString();
}

void FormModel::setSubmitting(bool on)
{
    if (m_submitting == on)
        return;
    m_submitting = on;
    emit submittingChanged();
}

void FormModel::setValue(const QString &key, const QVariant &value)
{
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    emit valuesChanged();
    // The message was about the old value.
    if (m_errors.remove(key) > 0)
        emit errorsChanged();
}

void FormModel::setError(const QString &key, const QString &message)
{
    // An empty message removes the entry, and a call that changes nothing emits nothing.
    if (message.isEmpty() ? m_errors.remove(key) == 0 : m_errors.value(key) == message)
        return;
    if (!message.isEmpty())
        m_errors.insert(key, message);
    emit errorsChanged();
}

bool FormModel::validate()
{
    // Built from empty, so messages put in by setError() go too, unless a rule gives them again.
    QVariantMap errors;
    for (const Field &f : m_fields) {
        const QString message = check(f);
        if (!message.isEmpty())
            errors.insert(f.key, message);
    }
    // Told even when unchanged: a field may have hidden the same message since.
    m_errors = errors;
    emit errorsChanged();
    return errors.isEmpty();
}

bool FormModel::validateField(const QString &key)
{
    const Field *f = field(key);
    if (!f)
        return true;
    const QString message = check(*f);
    if (message.isEmpty())
        m_errors.remove(key);
    else
        m_errors.insert(key, message);
    emit errorsChanged();
    return message.isEmpty();
}

bool FormModel::submit()
{
    // A submission in progress is refused before validation, so the shown errors stay untouched.
    if (m_submitting || !validate())
        return false;
    emit submitRequested();
    return true;
}

void FormModel::reset()
{
    // Values stored under keys that were never added as fields stay as they are.
    for (const Field &f : m_fields)
        m_values.insert(f.key, f.initial);
    m_errors.clear();
    emit valuesChanged();
    emit errorsChanged();
}

} // namespace velto

/*
 * Holds a form field's label, flags and optional script validator, and turns a value into an error
 * message or an empty text. The static functions hold the rules and need no object; the member
 * validate() adapts a QVariant and the script function to them.
 */
#include "custom_text_form_field_controller.h"

namespace velto {

void CustomTextFormFieldController::setLabel(const QString &label)
{
    // Emitted even for an equal value; every property listens to this one signal.
    m_label = label;
    emit changed();
}

void CustomTextFormFieldController::setRequired(bool required)
{
    m_required = required;
    emit changed();
}

void CustomTextFormFieldController::setShowRequiredMarker(bool marker)
{
    m_marker = marker;
    emit changed();
}

void CustomTextFormFieldController::setValidator(const QJSValue &validator)
{
    m_validator = validator;
    emit changed();
}

QString CustomTextFormFieldController::labelText(const QString &label, bool isRequired, bool showRequiredMarker)
{
    return isRequired && showRequiredMarker ? label + QStringLiteral(" *") : label;
}

QString CustomTextFormFieldController::validate(const std::optional<QString> &value, const QString &label,
                                                bool isRequired, const Validator &validator)
{
    const bool blank = !value || value->trimmed().isEmpty();
    if (blank)
        return isRequired ? label + QStringLiteral(" is required") : QString();
    // The validator receives the text untrimmed.
    return validator ? validator(*value) : QString();
}

QString CustomTextFormFieldController::validate(const QVariant &value) const
{
    std::optional<QString> text;
    // Null and undefined stay absent instead of turning into text.
    if (value.isValid() && !value.isNull())
        text = value.toString();
    Validator validator;
    if (m_validator.isCallable()) {
        validator = [this](const QString &entry) {
            // A script that throws yields the thrown value, so an error object's text becomes the
            // message.
            const QJSValue answer = QJSValue(m_validator).call({entry});
            // A falsy answer (undefined, null, "") means valid.
            return answer.toBool() ? answer.toString() : QString();
        };
    }
    return validate(text, m_label, m_required, validator);
}

} // namespace velto

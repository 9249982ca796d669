#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velto {

// The label and the validation rule of a labelled form field.
//
// QML (CustomTextFormField makes one):
//   label, isRequired, showRequiredMarker   as the field's
//   validator           a function (text) -> message, or a falsy value when valid; optional
//   displayLabel        label + " *" when required and the marker is wanted
//   validate(value)     "" when valid, else the message: a blank required value gives
//                       label + " is required" without asking the validator; a blank value
//                       of a field that is not required is valid without asking it either
class CustomTextFormFieldController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(bool isRequired READ isRequired WRITE setRequired NOTIFY changed)
    Q_PROPERTY(bool showRequiredMarker READ showRequiredMarker WRITE setShowRequiredMarker NOTIFY changed)
    Q_PROPERTY(QJSValue validator READ validator WRITE setValidator NOTIFY changed)
    Q_PROPERTY(QString displayLabel READ displayLabel NOTIFY changed)

public:
    using Validator = std::function<QString(const QString &)>;

    using QObject::QObject;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool isRequired() const { return m_required; }
    void setRequired(bool required);
    bool showRequiredMarker() const { return m_marker; }
    void setShowRequiredMarker(bool marker);
    QJSValue validator() const { return m_validator; }
    void setValidator(const QJSValue &validator);

    QString displayLabel() const { return labelText(m_label, m_required, m_marker); }
    Q_INVOKABLE QString validate(const QVariant &value) const;

    static QString labelText(const QString &label, bool isRequired, bool showRequiredMarker);
    // An absent value counts as blank, as does one of white space only.
    static QString validate(const std::optional<QString> &value, const QString &label, bool isRequired,
                            const Validator &validator);

signals:
    void changed();

private:
    QString m_label;
    bool m_required = false;
    bool m_marker = true;
    QJSValue m_validator;
};

} // namespace velto

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// Form validators. Each takes the field's text and answers a null text when it is valid,
// else the message to show (in QML: "" when valid). "\d" and letters are ASCII only.
class ValidationHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // At least 8 characters, a letter A-Z, a digit and one of !@#$%^&*(),.?":{}|<>,
    // tested in this order, then no blank at either end; the first failing test gives
    // the message.
    Q_INVOKABLE static QString validatePassword(const QString &value);
    Q_INVOKABLE static QString validateConfirmPassword(const QString &value, const QString &password);
    // Ten digits, the first 6 to 9 (no country code).
    Q_INVOKABLE static QString validatePhone(const QString &value);
    Q_INVOKABLE static QString validateEmail(const QString &value);
    // Six digits.
    Q_INVOKABLE static QString validatePincode(const QString &value);
};

} // namespace velto

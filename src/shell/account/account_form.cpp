/*
 * Builds the account forms' messages by joining a blank check with a format check from
 * ValidationHelper. The four field checks hand their format result to requiredThen(), which lets
 * the blank message win.
 */
#include "account_form.h"

#include "validation_helper.h"

namespace velto {

Q_LOGGING_CATEGORY(lcAccount, "velto.account")

namespace AccountForm {

QString required(const QString &value, const QString &label)
{
    return value.trimmed().isEmpty() ? label + QStringLiteral(" is required") : QString();
}

// The required check first, then the field's own check on the entry as typed.
static QString requiredThen(const QString &value, const QString &label, const QString &checked)
{
    // The format check has already run when this is called, so the validators also receive blank
    // entries. For "  " labelled "Email" the answer is "Email is required", whatever the format
    // check said.
    const QString missing = required(value, label);
    return !missing.isEmpty() ? missing : checked;
}

QString email(const QString &value, const QString &label)
{
    return requiredThen(value, label, ValidationHelper::validateEmail(value));
}

QString phone(const QString &value, const QString &label)
{
    return requiredThen(value, label, ValidationHelper::validatePhone(value));
}

QString password(const QString &value, const QString &label)
{
    return requiredThen(value, label, ValidationHelper::validatePassword(value));
}

QString confirmPassword(const QString &value, const QString &password, const QString &label)
{
    return requiredThen(value, label, ValidationHelper::validateConfirmPassword(value, password));
}

QString errorOccurred(const std::exception &e)
{
    return QStringLiteral("An error occurred: ") + QString::fromUtf8(e.what());
}

} // namespace AccountForm

} // namespace velto

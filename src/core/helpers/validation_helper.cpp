/*
 * Checks form fields by comparing texts or matching patterns, and answers a null text or the
 * message to show. The phone, e-mail and pincode patterns are anchored at both ends and so judge
 * the whole text, while the password patterns look for one fitting character anywhere in it.
 */
#include "validation_helper.h"

#include <QRegularExpression>

namespace velto {

namespace {
// "\z" rather than "$": "$" would also accept a text that ends with a line break.
bool matches(const QString &value, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern)).match(value).hasMatch();
}
} // namespace

QString ValidationHelper::validatePassword(const QString &value)
{
    if (value.size() < 8)
        return QStringLiteral("Password must be at least 8 characters long");
    if (!matches(value, "[A-Z]"))
        return QStringLiteral("Must contain at least one uppercase letter");
    if (!matches(value, "[0-9]"))
        return QStringLiteral("Must contain at least one number");
    if (!matches(value, "[!@#$%^&*(),.?\":{}|<>]"))
        return QStringLiteral("Must contain at least one special character");
    // Sign-in trims what it sends, so such a password could never be used again.
    if (value.trimmed() != value)
        return QStringLiteral("Password must not begin or end with a space");
    return QString();
}

QString ValidationHelper::validateConfirmPassword(const QString &value, const QString &password)
{
    // Compares only: two empty fields match, so the password itself must be checked by
    // validatePassword.
    return value == password ? QString() : QStringLiteral("Passwords do not match");
}

QString ValidationHelper::validatePhone(const QString &value)
{
    return matches(value, "^[6-9][0-9]{9}\\z") ? QString() : QStringLiteral("Enter a valid Indian phone number");
}

QString ValidationHelper::validateEmail(const QString &value)
{
    return matches(value, "^[A-Za-z0-9_.-]+@([A-Za-z0-9_-]+\\.)+[A-Za-z0-9_-]{2,4}\\z")
               ? QString()
               : QStringLiteral("Enter a valid email");
}

QString ValidationHelper::validatePincode(const QString &value)
{
    return matches(value, "^[0-9]{6}\\z") ? QString() : QStringLiteral("Enter a valid 6-digit Indian Pin Code");
}

} // namespace velto

#pragma once

#include <QLoggingCategory>
#include <QString>

namespace velto {

Q_DECLARE_LOGGING_CATEGORY(lcAccount) // "velto.account"

// The field checks of the account forms. Each answers an empty text when the entry is
// valid, else the message; an entry of blanks only gives the label + " is required".
namespace AccountForm {
QString required(const QString &value, const QString &label);
QString email(const QString &value, const QString &label = QStringLiteral("Email"));
QString phone(const QString &value, const QString &label = QStringLiteral("Phone"));
QString password(const QString &value, const QString &label = QStringLiteral("Password"));
QString confirmPassword(const QString &value, const QString &password,
                        const QString &label = QStringLiteral("Confirm Password"));

// The snack-bar text of a failure raised on the way.
QString errorOccurred(const std::exception &e);
} // namespace AccountForm

} // namespace velto

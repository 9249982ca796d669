/*
 * Turns a User into the texts and the colour its card shows, falling back to other fields or fixed
 * texts where data is missing. The functions keep no state and do not depend on each other. The
 * name, initials and contact line go through hasText, which treats an absent value and an empty
 * one alike but counts spaces as text.
 */
#include "user_card.h"

#include "material_tones.h"

#include "user.h"

namespace velto::usercard {

namespace {

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

QString firstLetter(const QString &text)
{
    return text.isEmpty() ? QString() : text.left(1);
}

} // namespace

QString fullName(const User &user)
{
    if (hasText(user.name))
        return *user.name;
    // The trim removes the joining space when one half is missing: no first name and "Silva" give
    // " Silva", then "Silva".
    return (user.firstName.value_or(QString()) + u' ' + user.lastName.value_or(QString())).trimmed();
}

QString initials(const User &user)
{
    if (hasText(user.name)) {
        // A name made only of spaces passes hasText but leaves no words, so it ends in "?" without
        // trying the other fields.
        const QStringList words = user.name->split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return QStringLiteral("?");
        if (words.size() < 2)
            return firstLetter(words.first()).toUpper();
        // Words after the second are ignored: "Ana Maria Silva" gives "AM".
        return (firstLetter(words.at(0)) + firstLetter(words.at(1))).toUpper();
    }
    if (hasText(user.firstName)) {
        QString out = firstLetter(*user.firstName);
        if (hasText(user.lastName))
            out += firstLetter(*user.lastName);
        return out.toUpper();
    }
    if (hasText(user.email))
        return firstLetter(*user.email).toUpper();
    return QStringLiteral("?");
}

bool contactIsEmail(const User &user)
{
    return hasText(user.email);
}

QString contact(const User &user)
{
    if (hasText(user.email))
        return *user.email;
    return user.phone ? *user.phone : QStringLiteral("No contact");
}

QStringList roleChips(const User &user)
{
    if (!user.roles.isEmpty())
        return user.roles;
    return {user.roleLabel.value_or(QStringLiteral("Unknown"))};
}

QString statusText(const std::optional<QString> &status)
{
    return status ? status->toUpper() : QStringLiteral("UNKNOWN");
}

QColor statusColour(const std::optional<QString> &status)
{
    const QString key = status.value_or(QString()).toLower();
    if (key == QLatin1String("active"))
        return QColor(tones::green);
    if (key == QLatin1String("pending verification"))
        return QColor(tones::orange);
    if (key == QLatin1String("suspended"))
        return QColor(tones::red);
    if (key == QLatin1String("archived"))
        return QColor(tones::grey);
    return QColor(tones::blueGrey);
}

} // namespace velto::usercard

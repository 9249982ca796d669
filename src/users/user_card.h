#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

struct User;

// How a staff user reads on its card: the name, the initials of the avatar, the contact
// line, the role chips and the status chip with its colour.
namespace usercard {

// `name` when it has text, else first and last name joined and trimmed.
QString fullName(const User &user);
// Upper-cased: the first letters of the first two words of `name`, else of the first and
// last name, else the e-mail's first letter, else "?". Empty words (two spaces in a row)
// are skipped.
QString initials(const User &user);
// The e-mail when it has text, else the phone, else "No contact".
QString contact(const User &user);
bool contactIsEmail(const User &user);
// One chip per role value; without roles the role label, else "Unknown".
QStringList roleChips(const User &user);
// The status upper-cased, "UNKNOWN" without one.
QString statusText(const std::optional<QString> &status);
// By the whole lower-cased status: "active" green, "pending verification" orange,
// "suspended" red, "archived" grey, anything else (none too) blue-grey.
QColor statusColour(const std::optional<QString> &status);

} // namespace usercard

} // namespace velto

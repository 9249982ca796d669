/*
 * Backs the form for adding or editing a staff user. The constructor fills a FormModel with the
 * fields and their rules, and from then on the texts live there while the selected roles, the role
 * error and the saving flag live here. submit() checks both halves and only signals; the receiver
 * then reads body() and reports progress through setSaving(). Whether a user was passed in decides
 * the labels, the password rules and the id that is sent.
 */
#include "user_form_controller.h"

#include "password_generator.h"
#include "validation_helper.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

const QString kFirstName = QStringLiteral("firstName");
const QString kLastName = QStringLiteral("lastName");
const QString kEmail = QStringLiteral("email");
const QString kPhone = QStringLiteral("phone");
const QString kPassword = QStringLiteral("password");
const QString kConfirm = QStringLiteral("confirmPassword");

// A form rule: an empty result means the text is valid. The comparison is exact, spaces and case
// included, and two empty texts match.
QString mismatch(const QString &text, const QVariantMap &values)
{
    return text == values.value(kPassword).toString() ? QString() : QStringLiteral("Passwords do not match");
}

std::string trimmed(const QString &text)
{
    return text.trimmed().toStdString();
}

} // namespace

UserFormController::UserFormController(const std::optional<User> &user, const QList<Option> &roleOptions,
                                       QObject *parent)
    : QObject(parent), m_user(user), m_roleOptions(roleOptions), m_form(new FormModel(this))
{
    const bool adding = !user;
    m_form->addField(kFirstName, FormRules::labelled(QStringLiteral("First Name"), true),
                     user ? user->firstName.value_or(QString()) : QString());
    m_form->addField(kLastName, FormRules::labelled(QStringLiteral("Last Name"), false),
                     user ? user->lastName.value_or(QString()) : QString());
    m_form->addField(kEmail, FormRules::labelled(QStringLiteral("Email"), false, &ValidationHelper::validateEmail),
                     user ? user->email.value_or(QString()) : QString());
    m_form->addField(kPhone, FormRules::labelled(QStringLiteral("Phone"), true, &ValidationHelper::validatePhone),
                     user ? user->phone.value_or(QString()) : QString());
    // A stored password is never shown: both fields start empty, and an edit leaves the
    // password as it is unless one is typed.
    m_form->addField(kPassword,
                     adding ? FormRules::labelled(QStringLiteral("Password"), true, &ValidationHelper::validatePassword)
                            : FormRules::labelled(QStringLiteral("Password"), false));
    if (adding) {
        // The required rule runs first, so an empty confirmation is reported as missing and not as
        // a mismatch.
        const FormRule required = FormRules::labelled(QStringLiteral("Confirm Password"), true);
        m_form->addField(kConfirm, [required](const QString &text, const QVariantMap &values) {
            const QString blank = required(text, values);
            return blank.isEmpty() ? mismatch(text, values) : blank;
        });
    } else {
        // A typed password is sent only once confirmed; both empty leave it unchanged.
        m_form->addField(kConfirm, &mismatch);
    }
    // An edit starts from the user's stored roles. One that has no matching option gets no chip,
    // yet it stays in m_roles and is sent again by body().
    if (user)
        m_roles = user->roles;
    // The subtitle is computed from the field texts, so any change of value may alter it.
    connect(m_form, &FormModel::valuesChanged, this, &UserFormController::subtitleChanged);
}

QString UserFormController::title() const
{
    return editing() ? QStringLiteral("Edit User") : QStringLiteral("Add New User");
}

QString UserFormController::submitLabel() const
{
    return editing() ? QStringLiteral("Update User") : QStringLiteral("Create User");
}

QString UserFormController::subtitle() const
{
    // The trim drops the joining space when one name is blank; with both blank the result is empty
    // and the e-mail is tried next.
    const QString name = (m_form->text(kFirstName) + u' ' + m_form->text(kLastName)).trimmed();
    if (!name.isEmpty())
        return name;
    if (!m_form->text(kEmail).isEmpty())
        return m_form->text(kEmail);
    if (!m_form->text(kPhone).isEmpty())
        return m_form->text(kPhone);
    return QStringLiteral("New User");
}

QVariantList UserFormController::roleChips() const
{
    QVariantList out;
    for (const Option &option : m_roleOptions)
        out.append(QVariantMap{{QStringLiteral("label"), option.label},
                               {QStringLiteral("value"), option.value},
                               {QStringLiteral("selected"), m_roles.contains(option.value)}});
    return out;
}

void UserFormController::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void UserFormController::toggleRole(const QString &value)
{
    // removeAll also clears a role that the stored user listed twice, so one tap is enough to
    // deselect it.
    if (m_roles.contains(value))
        m_roles.removeAll(value);
    else
        m_roles.append(value);
    // Choosing a role clears the error at once, but removing the last one does not raise it; that
    // waits for submit(). The signal below covers both the chips and the error.
    if (!m_roles.isEmpty())
        m_roleError = false;
    emit rolesChanged();
}

void UserFormController::generatePassword()
{
    // Uses the same rule as the password field when adding, so a generated password passes that
    // check. The default length of 10 and limit of 1000 draws apply.
    const QString password = passwordgen::drawUntil(
        [](const QString &p) { return ValidationHelper::validatePassword(p).isEmpty(); });
    if (password.isEmpty()) {
        WidgetHelper::instance()->showMessage(QStringLiteral("Couldn't generate a password"), QStringLiteral("error"));
        return;
    }
    // Both fields are set, since filling only the password would make the confirmation fail as a
    // mismatch.
    m_form->setValue(kPassword, password);
    m_form->setValue(kConfirm, password);
}

bool UserFormController::submit()
{
    // While a save is under way a second press does nothing, which prevents a duplicate
    // submitted().
    if (m_saving)
        return false;
    // The result is kept instead of returning at once, so that a missing role is flagged in the
    // same pass as the field errors.
    const bool fieldsValid = m_form->validate();
    if (m_roles.isEmpty()) {
        m_roleError = true;
        emit rolesChanged();
        return false;
    }
    if (!fieldsValid)
        return false;
    emit submitted();
    return true;
}

// Reads the form as it stands and checks nothing, so it is meant to follow a successful submit().
Json UserFormController::body() const
{
    Json roles = Json::array();
    for (const QString &role : m_roles)
        roles.push_back(role.toStdString());
    // Taken untrimmed, unlike the names, e-mail and phone: spaces in a password are part of it,
    // and the confirmation was compared with them included.
    const QString password = m_form->text(kPassword);
    Json body = Json::object();
    // A null id marks a user being added; an edit sends the id of the user it was opened with.
    body["id"] = m_user ? Json(m_user->id.toStdString()) : Json(nullptr);
    body["firstName"] = trimmed(m_form->text(kFirstName));
    body["lastName"] = trimmed(m_form->text(kLastName));
    body["email"] = trimmed(m_form->text(kEmail));
    body["phone"] = trimmed(m_form->text(kPhone));
    body["roles"] = std::move(roles);
    body["password"] = password.isEmpty() ? Json(nullptr) : Json(password.toStdString());
    return body;
}

} // namespace velto

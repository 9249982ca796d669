#pragma once

#include "form_model.h"
#include "json_fwd.h"
#include "option.h"
#include "user.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The form that adds or edits a lab's staff user: names, e-mail, phone, one or more roles
// and a password with its confirmation, which a button fills with a generated password.
// It never sends anything: submit() checks the fields and the roles and then hands the
// body to its opener (submitted()), which sends it, keeps `saving` current and closes it
// (closeRequested()) once the server has taken it.
//
// QML:
//   form          the FormModel of "firstName", "lastName", "email", "phone", "password",
//                 "confirmPassword"
//   editing       a user is edited (else added); title "Edit User" / "Add New User";
//                 submitLabel "Update User" / "Create User"; passwordRequired when adding
//   subtitle      who is edited, from the fields as they stand ("New User" when blank)
//   roleChips     [{label, value, selected}] per role option, in the options' order
//   hasRoleOptions, roleError ("Select at least one role" shows), saving
// Invokables: toggleRole(value), generatePassword(), submit().
class UserFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lab users screen")
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString submitLabel READ submitLabel CONSTANT)
    Q_PROPERTY(bool passwordRequired READ passwordRequired CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QVariantList roleChips READ roleChips NOTIFY rolesChanged)
    Q_PROPERTY(bool hasRoleOptions READ hasRoleOptions CONSTANT)
    Q_PROPERTY(bool roleError READ roleError NOTIFY rolesChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // user: the user edited, none when adding; roleOptions: the server's role options.
    UserFormController(const std::optional<User> &user, const QList<Option> &roleOptions, QObject *parent = nullptr);

    FormModel *form() const { return m_form; }
    bool editing() const { return m_user.has_value(); }
    QString title() const;
    QString submitLabel() const;
    bool passwordRequired() const { return !editing(); }
    QString subtitle() const;
    QVariantList roleChips() const;
    const QStringList &selectedRoles() const { return m_roles; }
    bool hasRoleOptions() const { return !m_roleOptions.isEmpty(); }
    bool roleError() const { return m_roleError; }
    bool saving() const { return m_saving; }
    void setSaving(bool saving);

    Q_INVOKABLE void toggleRole(const QString &value);
    // Fills both password fields with a password the password rule accepts.
    Q_INVOKABLE void generatePassword();
    // Checks every field and the roles, showing every message at once; when all pass
    // and no save is under way, emits submitted(). False otherwise.
    Q_INVOKABLE bool submit();
    // id, firstName, lastName, email, phone (trimmed), roles, password (null when empty).
    Json body() const;

signals:
    void subtitleChanged();
    void rolesChanged();
    void savingChanged();
    void submitted();
    void closeRequested();

private:
    std::optional<User> m_user;
    QList<Option> m_roleOptions;
    QStringList m_roles;
    FormModel *m_form;
    bool m_roleError = false;
    bool m_saving = false;
};

} // namespace velto

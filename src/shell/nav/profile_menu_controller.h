#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

class AppContext;

// The account menu of the app bar: who is signed in and what each entry does.
//   name     the signed-in record's name, or "User" without a record
//   email    its e-mail, or empty
//   initial  the name's first character in upper case, "U" for an empty name
//   select(value)  runs an entry by its value: "profile" shows a snack bar,
//       "theme_light" / "theme_dark" / "theme_system" set the theme, and "changePassword",
//       "checkForUpdates" and "logout" emit the request for the view to open its dialog
//   logout()       the full sign-out (ends on "/login"); the view calls it once confirmed
class ProfileMenuController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY userChanged)

public:
    explicit ProfileMenuController(QObject *parent = nullptr);

    static QString initialOf(const QString &name);

    QString name() const;
    QString email() const;
    QString initial() const { return initialOf(name()); }

    Q_INVOKABLE void select(const QString &value);
    Q_INVOKABLE void logout();

    // The full sign-out of the current session, as the drawer and this menu run it.
    static QFuture<void> signOut();

signals:
    void userChanged();
    void changePasswordRequested();
    void updatesRequested();
    void logoutRequested();

private:
    QPointer<AppContext> m_context;
};

} // namespace velto

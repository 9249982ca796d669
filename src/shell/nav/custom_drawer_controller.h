#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The side drawer's four sections and sign-out.
//   location  input: the router's current location
//   items     [{label, glyph, route, selected}]: Dashboard, Labs, Pharmacies, Clinics;
//             an item is selected only when the location equals its route exactly
//   choose(route)  goes to the route unless it is the location
//   logout()       the full sign-out (ends on "/login"); the view calls it once confirmed
class CustomDrawerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY locationChanged)

public:
    explicit CustomDrawerController(QObject *parent = nullptr);

    QString location() const { return m_location; }
    void setLocation(const QString &location);
    QVariantList items() const;

    Q_INVOKABLE void choose(const QString &route);
    Q_INVOKABLE void logout();

signals:
    void locationChanged();

private:
    QString m_location;
};

} // namespace velto

#pragma once

#include "lab.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The settings hub of one lab: the ten cards in their fixed order and the lab record,
// loaded once when the page opens for the sections that need more than its id. A card
// opens its section in the settings dialog, or pushes its route.
//
// QML:
//   labId       the lab, from the route
//   labLoaded   the lab record has loaded (a failed load leaves it absent, silently)
//   cards       [{title, description, glyph (a Lucide code point), accent (a colour),
//               section (the section the dialog shows: "orderConfiguration",
//               "orderNotifications", "appointmentSlots", "payout", "holidays",
//               "departments", "panelDoctors", "distanceFees", "cartValueFees"; "" for
//               the card with a route), route}]
// Invokables: openCard(index): pushes the card's route and answers true, or answers
// false when the card opens a dialog; reloadLab().
class LabSettingsScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool labLoaded READ labLoaded NOTIFY labChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY labIdChanged)

public:
    explicit LabSettingsScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool labLoaded() const { return m_lab.has_value(); }
    const std::optional<Lab> &lab() const { return m_lab; }
    QVariantList cards() const;

    Q_INVOKABLE bool openCard(int index);
    // Loads the lab again: a section saved part of it (the departments).
    Q_INVOKABLE void reloadLab() { fetchLab(); }

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void labIdChanged();
    void labChanged();

private:
    void fetchLab();

    QString m_labId;
    std::optional<Lab> m_lab;
    bool m_complete = true;
    quint64 m_generation = 0;
};

} // namespace velto

#pragma once

#include "lab.h"
#include "record_screen_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The settings hub of one lab: the ten cards in their fixed order and the lab record,
// loaded once when the page opens for the sections that need more than its id (the load
// and its generation are the kit's; a failure leaves the lab absent, silently). A card
// opens its section in the settings dialog, or pushes its route. Made outside QML, it
// loads as soon as it has a lab id.
//
// QML besides the kit's:
//   labId       the lab, from the route
//   labLoaded   the lab record has loaded (a failed load leaves it absent, silently)
//   cards       [{title, description, glyph (a Lucide code point), accent (a colour),
//               section (the section the dialog shows: "orderConfiguration",
//               "orderNotifications", "appointmentSlots", "payout", "holidays",
//               "departments", "panelDoctors", "distanceFees", "cartValueFees"; "" for
//               the card with a route), route}]
// Invokables: openCard(index): pushes the card's route and answers true, or answers
// false when the card opens a dialog; reloadLab().
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabSettingsScreenController : public velto::RecordScreenController
{
    Q_OBJECT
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
    Q_INVOKABLE void reloadLab() { refresh(); }

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void labIdChanged();
    void labChanged();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    QString m_labId;
    std::optional<Lab> m_lab;
    bool m_complete = true;
};

} // namespace velto

#pragma once

#include "action_runner.h"
#include "lab_api.h"
#include "record_screen_controller.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The lab's operational status card, on the record kit: loads the status when first
// shown, keeps one client for its life, and sends the change that its dialog builds.
//   labId          input
//   loading        the first load or a retry runs (the small spinner; the kit's)
//   errorText      the last load's failure ("" for none): the error line with "Retry"
//                  (the kit's; a status held before stays behind it)
//   hasStatus      a status is held ("No availability data" otherwise)
//   title          the status's title ("Accepting Orders", ...)
//   acceptingOrders  the title's colour (success, else error) and the stripe's (success, else warning)
//   untilText      "Available again 45m" while temporarily unavailable with a known end, else ""
//   reason         the reason given ("" for none)
// refresh() loads again. Signals: statusUpdated() after each change the backend accepted.
class LabAvailabilityCardController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool acceptingOrders READ acceptingOrders NOTIFY stateChanged)
    Q_PROPERTY(QString untilText READ untilText NOTIFY stateChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY stateChanged)

public:
    explicit LabAvailabilityCardController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool hasStatus() const { return m_availability.has_value(); }
    QString title() const;
    bool acceptingOrders() const { return m_availability && m_availability->acceptingOrders; }
    QString untilText() const;
    QString reason() const;

    const std::optional<LabAvailabilityResponse> &availability() const { return m_availability; }

    // Sends a change with the card's own lab id and reports the outcome in a message;
    // never fails to its caller, and finishes once the outcome is told (at once while a
    // change is still on its way). The status shown becomes the backend's answer.
    QFuture<void> updateAvailability(const LabAvailabilityUpdateRequest &request);

    // The title of a status ("Temporarily Unavailable", ...).
    static QString statusTitle(EOperationalStatus status);

signals:
    void labIdChanged();
    void statusUpdated();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    QString m_labId;
    LabApi m_labApi;
    ActionRunner m_actions{this};
    std::optional<LabAvailabilityResponse> m_availability;
};

} // namespace velto

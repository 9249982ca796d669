#pragma once

#include "action_runner.h"
#include "lab_api.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The lab's operational status card: loads the status when first shown, keeps one client
// for its life, and sends the change that its dialog builds.
//   labId          input
//   loading        the first load or a retry runs (the small spinner)
//   error          the last load's failure ("" for none): the error line with "Retry"
//   hasStatus      a status is held ("No availability data" otherwise)
//   title          the status's title ("Accepting Orders", ...)
//   acceptingOrders  the title's colour (success, else error) and the stripe's (success, else warning)
//   untilText      "Available again 45m" while temporarily unavailable with a known end, else ""
//   reason         the reason given ("" for none)
// fetch() loads again. Signals: statusUpdated() after each change the backend accepted.
class LabAvailabilityCardController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool acceptingOrders READ acceptingOrders NOTIFY stateChanged)
    Q_PROPERTY(QString untilText READ untilText NOTIFY stateChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY stateChanged)

public:
    explicit LabAvailabilityCardController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool loading() const { return m_isLoading; }
    QString error() const { return m_error; }
    bool hasStatus() const { return m_availability.has_value(); }
    QString title() const;
    bool acceptingOrders() const { return m_availability && m_availability->acceptingOrders; }
    QString untilText() const;
    QString reason() const;

    const std::optional<LabAvailabilityResponse> &availability() const { return m_availability; }

    Q_INVOKABLE void fetch();
    // Sends a change with the card's own lab id and reports the outcome in a message;
    // never fails to its caller, and finishes once the outcome is told (at once while a
    // change is still on its way). The status shown becomes the backend's answer.
    QFuture<void> updateAvailability(const LabAvailabilityUpdateRequest &request);

    // The title of a status ("Temporarily Unavailable", ...).
    static QString statusTitle(EOperationalStatus status);

    void classBegin() override {}
    void componentComplete() override { fetch(); }

signals:
    void labIdChanged();
    void stateChanged();
    void statusUpdated();

private:
    QString m_labId;
    LabApi m_labApi;
    ActionRunner m_actions{this};
    std::optional<LabAvailabilityResponse> m_availability;
    bool m_isLoading = true;
    QString m_error;
};

} // namespace velto

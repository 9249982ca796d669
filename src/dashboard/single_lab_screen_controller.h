#pragma once

#include "lab_dashboard.h"
#include "record_screen_controller.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The lab home (/labs/:labId), on the record kit: loads the lab's dashboard when first
// shown and on every refresh, and says which page to show.
//   labId        input, from the route
//   signedIn     a user is signed in (else only a progress ring)
//   loading      a first load or a retry runs (the skeleton; the kit's)
//   refreshing   a refresh over the dashboard runs (the overlay; the Refresh icon turns)
//   errorText    the text of the last failed load ("" for none): the error page (the
//                kit's; an earlier answer stays held behind it)
//   hasData      an answer is held; without one and without an error: "No data available"
//   header       labName, initial, logoUrl, roleText, active, address, phone; the logo
//                only at an http or https address (never a file or a resource)
//   dashboard    the role dashboard's view (dashboard_view.h); both built once per answer
//   dashboardKind  "admin", "assistant", "phlebotomist", "technician", "clinician", or ""
//                when the answer holds no role dashboard ("Dashboard unavailable")
//   showsStatusCard  the dashboard is a lab administrator's or a lab assistant's
//   canGoBack    the access descriptor offers "/dashboard"
// refresh() loads again; back() pops, else goes to "/dashboard". Only the latest load's
// answer is taken (the kit keeps the generations). A failed load also says "Error loading
// dashboard" in a message.
// Signals: firstShown() when the first answer arrives (the page fades in once).
class SingleLabScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap dashboard READ dashboard NOTIFY stateChanged)
    Q_PROPERTY(QString dashboardKind READ dashboardKind NOTIFY stateChanged)
    Q_PROPERTY(bool showsStatusCard READ showsStatusCard NOTIFY stateChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    explicit SingleLabScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool signedIn() const;
    bool hasData() const { return m_dashboardData.has_value(); }
    QVariantMap header() const { return m_header; }
    QVariantMap dashboard() const { return m_view; }
    QString dashboardKind() const { return m_view.value(QStringLiteral("kind")).toString(); }
    bool showsStatusCard() const;
    bool canGoBack() const { return m_canGoBack; }

    // The first load, once (the page starts it when complete).
    void start() override;
    Q_INVOKABLE void back();

signals:
    void labIdChanged();
    void signedInChanged();
    void canGoBackChanged();
    void firstShown();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    void readAccess();

    QString m_labId;
    bool m_toldFailure = false;
    bool m_firstPending = false;
    std::optional<LabDashboardResponse> m_dashboardData;
    QVariantMap m_header;
    QVariantMap m_view;
    bool m_canGoBack = false;
};

} // namespace velto

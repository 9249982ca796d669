#pragma once

#include "lab_dashboard.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The lab home (/labs/:labId): loads the lab's dashboard when first shown and on every
// refresh, and says which page to show.
//   labId        input, from the route
//   signedIn     a user is signed in (else only a progress ring)
//   loading      a first load runs (the skeleton)
//   refreshing   a refresh runs (the overlay; the Refresh icon turns)
//   error        the text of the last failed load ("" for none): the error page
//   hasData      an answer is held; without one and without an error: "No data available"
//   header       labName, initial, logoUrl, roleText, active, address, phone; the logo
//                only at an http or https address (never a file or a resource)
//   dashboard    the role dashboard's view (dashboard_view.h); both built once per answer
//   dashboardKind  "admin", "assistant", "phlebotomist", "technician", "clinician", or ""
//                when the answer holds no role dashboard ("Dashboard unavailable")
//   showsStatusCard  the dashboard is a lab administrator's or a lab assistant's
//   canGoBack    the access descriptor offers "/dashboard"
// refresh() loads under the refreshing flag; back() pops, else goes to "/dashboard".
// Only the latest load's answer is taken: an older one that arrives later is dropped.
// Signals: firstShown() when the first answer arrives (the page fades in once).
class SingleLabScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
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
    bool loading() const { return m_isLoading; }
    bool refreshing() const { return m_isRefreshing; }
    QString error() const { return m_error; }
    bool hasData() const { return m_dashboardData.has_value(); }
    QVariantMap header() const { return m_header; }
    QVariantMap dashboard() const { return m_view; }
    QString dashboardKind() const { return m_view.value(QStringLiteral("kind")).toString(); }
    bool showsStatusCard() const;
    bool canGoBack() const { return m_canGoBack; }

    // The first load, once (the page calls it when complete).
    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void back();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void labIdChanged();
    void signedInChanged();
    void stateChanged();
    void canGoBackChanged();
    void firstShown();

private:
    void fetch(bool refresh);
    void readAccess();

    QString m_labId;
    bool m_started = false;
    bool m_isLoading = false;
    bool m_isRefreshing = false;
    QString m_error;
    std::optional<LabDashboardResponse> m_dashboardData;
    QVariantMap m_header;
    QVariantMap m_view;
    bool m_canGoBack = false;
    quint64 m_generation = 0;
};

} // namespace velto

#pragma once

#include "provider_dashboard.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The provider's home (/dashboard): loads it when first shown, reloads on refresh while
// keeping the dashboard in view (a failed refresh changes nothing visible).
//   loading, refreshing, error ("" for none), hasData
//   name, initial, greeting       the header ("Provider" and "P" when no name is sent)
//   kpis        [{label, value, subLabel, hasTrend, trendUp, trendText, iconName, colorToken}]
//   stages      [{label, count, weight, colorToken, route}]; a route from the server that
//               leads outside the app is "" (the legend item does nothing)
//   activeOrdersText  "<n> active orders across all labs"
//   businesses  [{name, subtitle, revenue, trendUp, trendText, status, statusColorToken,
//               iconName, location}]
//   moreKpis, moreStages, moreBusinesses  how many each list leaves out: the lists are
//               built once per answer and hold at most kKpisShown, kStagesShown and
//               kBusinessesShown items, so that a large answer costs no more to draw
// load() is the error view's retry; refresh() the refresh button and the pull.
class ProviderDashboardScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY stateChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY stateChanged)
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY stateChanged)
    Q_PROPERTY(QVariantList stages READ stages NOTIFY stateChanged)
    Q_PROPERTY(QString activeOrdersText READ activeOrdersText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList businesses READ businesses NOTIFY stateChanged)
    Q_PROPERTY(int moreKpis READ moreKpis NOTIFY stateChanged)
    Q_PROPERTY(int moreStages READ moreStages NOTIFY stateChanged)
    Q_PROPERTY(int moreBusinesses READ moreBusinesses NOTIFY stateChanged)

public:
    static constexpr int kKpisShown = 8;
    static constexpr int kStagesShown = 12;
    static constexpr int kBusinessesShown = 10;

    explicit ProviderDashboardScreenController(QObject *parent = nullptr);

    bool loading() const { return m_isLoading; }
    bool refreshing() const { return m_isRefreshing; }
    QString error() const { return m_error; }
    bool hasData() const { return m_data.has_value(); }
    QString name() const;
    QString initial() const;
    QString greeting() const;
    QVariantList kpis() const { return m_kpis; }
    QVariantList stages() const { return m_stages; }
    QString activeOrdersText() const;
    QVariantList businesses() const { return m_businesses; }
    int moreKpis() const { return m_moreKpis; }
    int moreStages() const { return m_moreStages; }
    int moreBusinesses() const { return m_moreBusinesses; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();

    // The page a business tile opens: "/labs/<id>", "/pharmacies/<id>", "/clinics/<id>".
    static QString routeOf(const ProviderBusiness &business);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void stateChanged();

private:
    void buildLists();

    bool m_isLoading = true;
    bool m_isRefreshing = false;
    QString m_error;
    std::optional<ProviderDashboardData> m_data;
    QVariantList m_kpis;
    QVariantList m_stages;
    QVariantList m_businesses;
    int m_moreKpis = 0;
    int m_moreStages = 0;
    int m_moreBusinesses = 0;
    quint64 m_generation = 0;
};

} // namespace velto

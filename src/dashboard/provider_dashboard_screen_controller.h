#pragma once

#include "provider_dashboard.h"
#include "record_screen_controller.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The provider's home (/dashboard) on the record kit: loads it when first shown, reloads
// on refresh while keeping the dashboard in view (a failed refresh changes nothing
// visible; a failed first load is the error view, whose retry is refresh()).
//   loading, refreshing, errorText (the kit's), hasData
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
class ProviderDashboardScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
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

    // The page a business tile opens: "/labs/<id>", "/pharmacies/<id>", "/clinics/<id>".
    static QString routeOf(const ProviderBusiness &business);

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    void buildLists();

    std::optional<ProviderDashboardData> m_data;
    QVariantList m_kpis;
    QVariantList m_stages;
    QVariantList m_businesses;
    int m_moreKpis = 0;
    int m_moreStages = 0;
    int m_moreBusinesses = 0;
};

} // namespace velto

/*
 * Turns one dashboard answer into the values that QML reads. fetch() does not touch the members
 * itself: it returns a RecordLoad whose closure stores the answer in m_data and then runs
 * buildLists(), so the three lists and their left-out counts come from the same answer. The name,
 * initial and order total are worked out from m_data at each read, with fallbacks for the time
 * before an answer is held.
 */
#include "provider_dashboard_screen_controller.h"

#include "url_encoding.h"

#include "route_table.h"

#include "clock.h"
#include "dashboard_api.h"
#include "display_format.h"
#include "router.h"
#include "server_links.h"

namespace velto {

ProviderDashboardScreenController::ProviderDashboardScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent)
{
    setReloadsOverRecord(true);
}

// The fallback covers a missing answer and a missing name. A name sent as an empty text passes
// through as it is, which is why initial() has a fallback of its own.
QString ProviderDashboardScreenController::name() const
{
    return m_data && m_data->providerName ? *m_data->providerName : QStringLiteral("Provider");
}

QString ProviderDashboardScreenController::initial() const
{
    // "asha" gives "A". With no answer held, "Provider" gives "P" by the same path, and the
    // explicit "P" serves only an empty name, whose left(1) would be empty too.
    const QString n = name();
    return n.isEmpty() ? QStringLiteral("P") : n.left(1).toUpper();
}

QString ProviderDashboardScreenController::greeting() const
{
    // The hour (0 to 23) is read at each call, so the text follows the clock whenever stateChanged
    // makes QML read it again.
    return display_format::greeting(Clock::now().time().hour());
}

QString ProviderDashboardScreenController::activeOrdersText() const
{
    // The total is a figure of the answer itself. Summing m_stages instead would miss the stages
    // cut off at kStagesShown. Without an answer or a total the text starts with 0.
    const qint64 total = m_data ? m_data->totalPipelineOrders.value_or(0) : 0;
    return QString::number(total) + QStringLiteral(" active orders across all labs");
}

QString ProviderDashboardScreenController::routeOf(const ProviderBusiness &business)
{
    switch (business.kind) {
    case BusinessKind::pharmacy: return QStringLiteral("/pharmacies/") + pathSegment(business.id);
    case BusinessKind::clinic: return QStringLiteral("/clinics/") + pathSegment(business.id);
    // A lab leaves the switch rather than returning, so its path comes from the route table by
    // screen name. A kind that no case names would end up there as well.
    case BusinessKind::lab: break;
    }
    return RouteTable::location(QStringLiteral("SingleLabScreen"), {{"labId", business.id}});
}

namespace {

// The first `limit` items of a list, each as its map; `more` is how many of the answer's
// `total` (see dashboard_lists.h) are left out.
template <class T, class Map>
QVariantList firstOf(const std::optional<QList<T>> &list, qsizetype total, int limit, int &more, Map map)
{
    QVariantList out;
    // With a size of 20, a list holding 10 items and a limit of 8, shown is 8 and more is 12. An
    // absent list gives shown 0, so the loop never dereferences it.
    const qsizetype size = entryCount(list, total);
    const qsizetype shown = std::min<qsizetype>(list ? list->size() : 0, limit);
    for (qsizetype i = 0; i < shown; ++i)
        out << map(list->at(i));
    more = int(size - shown);
    return out;
}

} // namespace

void ProviderDashboardScreenController::buildLists()
{
    // Stands in while no answer is held, so that the code below needs no null checks. It has to
    // live as long as d, which may refer to it.
    const ProviderDashboardData empty;
    const ProviderDashboardData &d = m_data ? *m_data : empty;
    // A trend of 0 and no trend give the same trendUp and trendText, because both go through
    // value_or(0). Only hasTrend tells them apart.
    m_kpis = firstOf(d.kpis, d.kpisTotal, kKpisShown, m_moreKpis, [](const ProviderKpiStat &k) {
        return QVariantMap{{QStringLiteral("label"), k.label},
                           {QStringLiteral("value"), k.value},
                           {QStringLiteral("subLabel"), k.subLabel},
                           {QStringLiteral("hasTrend"), k.trend.has_value()},
                           {QStringLiteral("trendUp"), display_format::trendUp(k.trend.value_or(0))},
                           {QStringLiteral("trendText"), display_format::trendText(k.trend.value_or(0))},
                           {QStringLiteral("iconName"), k.iconName},
                           {QStringLiteral("colorToken"), k.colorToken}};
    });
    // The count stays true and only the weight is adjusted: counts 0 and 5 give weights 1 and 5.
    // The route is server text, so it is passed on only when isInAppLink accepts it.
    m_stages = firstOf(d.labPipeline, d.labPipelineTotal, kStagesShown, m_moreStages, [](const PipelineStage &s) {
        return QVariantMap{{QStringLiteral("label"), s.label},
                           {QStringLiteral("count"), s.count},
                           // Every stage keeps a visible segment.
                           {QStringLiteral("weight"), s.count > 0 ? s.count : 1},
                           {QStringLiteral("colorToken"), s.colorToken},
                           {QStringLiteral("route"), server_links::isInAppLink(s.route) ? s.route : QString()}};
    });
    m_businesses = firstOf(
        d.businesses, d.businessesTotal, kBusinessesShown, m_moreBusinesses, [](const ProviderBusiness &b) {
            // Both tables are indexed by the numeric value of BusinessKind, so their order must
            // follow the enum. A new kind needs an entry in each, or the lookup reads past the
            // end.
            static const char *labels[] = {"LAB", "PHARMACY", "CLINIC"};
            static const char *icons[] = {"microscope", "pill", "stethoscope"};
            const int kind = int(b.kind);
            return QVariantMap{{QStringLiteral("name"), b.name},
                               {QStringLiteral("subtitle"),
                                QStringLiteral("%1 orders \u00B7 %2").arg(b.orders).arg(QLatin1String(labels[kind]))},
                               {QStringLiteral("revenue"), b.revenue},
                               {QStringLiteral("trendUp"), display_format::trendUp(b.trend)},
                               {QStringLiteral("trendText"), display_format::trendText(b.trend)},
                               {QStringLiteral("status"), b.status},
                               {QStringLiteral("statusColorToken"), b.statusColorToken},
                               {QStringLiteral("iconName"), QString::fromLatin1(icons[kind])},
                               {QStringLiteral("location"), routeOf(b)}};
        });
}

QFuture<RecordLoad> ProviderDashboardScreenController::fetch()
{
    return DashboardApi()
        .getProviderDashboardData()
        .then([this](const ProviderDashboardData &data) {
            // The closure copies the answer because the reference ends with this continuation.
            // Inside it m_data must be set first, since buildLists() reads it.
            return RecordLoad::record([this, data] {
                m_data = data;
                buildLists();
            });
        })
        // With a dashboard held, a failure changes nothing visible.
        .onFailed([](const std::exception &e) { return RecordLoad::nothing(QString::fromUtf8(e.what())); });
}

} // namespace velto

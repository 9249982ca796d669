/*
 * Loads and presents a lab's settlement overview. fetch() sends three requests side by side and
 * gathers their answers in one Join; when the last has arrived, loadOf() decides between an error
 * and a record. The record carries a callback that replaces the held statistics, recent rows and
 * configuration rows together, then signals QML. stats() and openRow() read only that held state.
 */
#include "lab_settlement_dashboard_screen_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "app_context.h"
#include "display_format.h"
#include "future_helper.h"
#include "navigator.h"
#include "router.h"
#include "settlement_api.h"
#include "settlement_texts.h"
#include "url_encoding.h"

#include <QPromise>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <optional>

namespace velto {

namespace {

// "Latest 5 settlements for this lab".
constexpr qsizetype kRecentRows = 5;

// A configuration value as the dialog shows it: "-" when missing or null, "Yes"/"No" for
// a flag, a text as it is, a number as the backend wrote it (7, 2.5, 500.0).
QString configValue(const Json &config, const char *key)
{
    // On a value that is not an object, find() gives end(), so a malformed configuration yields
    // "-" instead of throwing.
    const auto it = config.find(key);
    if (it == config.end() || it->is_null())
        return QStringLiteral("-");
    if (it->is_boolean())
        return it->get<bool>() ? QStringLiteral("Yes") : QStringLiteral("No");
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // Numbers land here, but so would an array or object, shown as compact JSON.
    return QString::fromStdString(it->dump());
}

// Builds the dialog's rows in table order. Every table entry gets a row even when its value is
// missing, so the dialog keeps its shape; only the notes row is optional.
QVariantList configRowsOf(const Json &config)
{
    struct Entry
    {
        const char *label;
        const char *key;
        const char *icon;
    };
    static const Entry entries[] = {
        {"Settlement period (days)", "settlementPeriodDays", "calendar"},
        {"Commission percentage", "commissionPercentage", "percent"},
        {"Minimum settlement amount", "minimumSettlementAmount", "wallet"},
        {"Auto settle", "autoSettle", "refresh-cw"},
        {"Settlement mode", "settlementMode", "building-2"},
        {"Requires invoice", "requiresInvoice", "file-text"},
        {"Invoice preference", "invoicePreference", "receipt"},
        {"Contact email", "settlementContactEmail", "mail"},
        {"Contact phone", "settlementContactPhone", "phone"},
    };
    QVariantList rows;
    const auto add = [&rows](const char *label, const QString &value, const char *icon) {
        rows.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                                {QStringLiteral("value"), value},
                                {QStringLiteral("icon"), QString::fromUtf8(icon)}});
    };
    for (const Entry &e : entries)
        add(e.label, configValue(config, e.key), e.icon);
    const auto notes = config.find("notes");
    if (notes != config.end() && !notes->is_null()) {
        const QString text = configValue(config, "notes");
        // Notes are left out when missing, null or empty, whereas an empty text in a table entry
        // still makes a row with an empty value.
        if (!text.isEmpty())
            add("Notes", text, "info");
    }
    return rows;
}

} // namespace

// What the three answers of one load have brought so far.
struct LabSettlementDashboardScreenController::Join
{
    // Must equal the number of requests fetch() sends: too high and the load never finishes, too
    // low and it finishes before every answer is in.
    int pending = 3;
    // Stays empty when the statistics request fails, which is how loadOf() tells that failure
    // apart from counters that are all zero.
    std::optional<SettlementStatistics> statistics;
    ApiResponse<SearchResponse> search;
    ApiResponse<Json> config;
};

LabSettlementDashboardScreenController::LabSettlementDashboardScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent)
{
    // A reload dims what is shown; a failed one puts the error view over it.
    setReloadsOverRecord(true);
}

LabSettlementDashboardScreenController::~LabSettlementDashboardScreenController() = default;

void LabSettlementDashboardScreenController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

void LabSettlementDashboardScreenController::componentComplete()
{
    // On the next turn: the page's first frame does not wait for the requests.
    QTimer::singleShot(0, this, &LabSettlementDashboardScreenController::start);
}

QVariantList LabSettlementDashboardScreenController::stats() const
{
    // Before the first successful load a default-constructed record stands in, so the five tiles
    // exist from the start.
    const SettlementStatistics s = m_statistics ? *m_statistics : SettlementStatistics{};
    const auto stat = [](const char *caption, const QString &value, const char *color, const char *icon) {
        return QVariantMap{{QStringLiteral("caption"), QString::fromUtf8(caption)},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("color"), QString::fromUtf8(color)},
                           {QStringLiteral("icon"), QString::fromUtf8(icon)}};
    };
    return {
        stat("Total settled", display_format::amount(s.totalSettledAmount), "accent", "wallet"),
        stat("Pending", QString::number(s.pendingCount), "warning", "clock"),
        stat("Processing", QString::number(s.processingCount), "info", "loader"),
        stat("Completed", QString::number(s.completedCount), "success", "check-circle"),
        stat("Failed", QString::number(s.failedCount), "error", "circle-x"),
    };
}

// The requests do not wait for one another, and their answers may come in any order. The load
// completes with the slowest one.
QFuture<RecordLoad> LabSettlementDashboardScreenController::fetch()
{
    const SettlementApi api;
    SettlementSearchRequest request;
    request.pageNumber = 1;
    request.pageSize = int(kRecentRows);
    auto join = std::make_shared<Join>();
    // QPromise can only be moved, yet every continuation needs it, so it is shared. Like the join,
    // it lives on in the callbacks after this method returns.
    auto promise = std::make_shared<QPromise<RecordLoad>>();
    promise->start();
    // Each request calls this once, whether it succeeded or failed: the count goes 3, 2, 1, and
    // the third call brings it to 0 and delivers the result. The counter is a plain int, so the
    // callbacks must not run at the same time.
    const auto arrived = [this, join, promise] {
        if (--join->pending > 0)
            return;
        promise->addResult(loadOf(*join));
        promise->finish();
    };
    // A failure is only counted, not passed on. Without the call in the error branch the count
    // would never reach 0 and the page would wait for ever.
    continueWith(
        api.getSettlementStatistics(m_labId), this,
        [join, arrived](const SettlementStatistics &s) {
            join->statistics = s;
            arrived();
        },
        [arrived](const std::exception &) { arrived(); });
    continueWith(
        api.getSettlementsByLab(m_labId, request), this,
        [join, arrived](const ApiResponse<SearchResponse> &answer) {
            join->search = answer;
            arrived();
        },
        [arrived](const std::exception &) { arrived(); });
    continueWith(
        api.getSettlementConfig(m_labId), this,
        [join, arrived](const ApiResponse<Json> &answer) {
            join->config = answer;
            arrived();
        },
        [arrived](const std::exception &) { arrived(); });
    return promise->future();
}

// Only missing statistics fail the load. A failed search or configuration request just leaves its
// block empty, with no message of its own.
RecordLoad LabSettlementDashboardScreenController::loadOf(const Join &join)
{
    // The counters are the page: without them it shows the error view, and what it held
    // before stays behind it.
    if (!join.statistics)
        return RecordLoad::failed(QStringLiteral("Failed to load settlements"));
    QVariantList recent;
    if (join.search.success && join.search.data && join.search.data->rows) {
        for (const JsonValue &value : *join.search.data->rows) {
            // Five were asked for; a longer answer does not make the block longer.
            if (recent.size() >= kRecentRows)
                break;
            const Json &json = value.json();
            // Skipped entries do not use up a place: the limit counts rows added, so a later
            // readable one can still fill the block.
            if (!json.is_object())
                continue;
            try {
                recent.append(settlement_text::row(SettlementListItem::fromJson(json), QStringLiteral("-")));
            } catch (const std::exception &) {
                // A row that does not read is left out; the others are shown.
            }
        }
    }
    const QVariantList configRows = join.config.success && join.config.data ? configRowsOf(*join.config.data)
                                                                            : QVariantList();
    // The values are captured by copy because the callback may run after the join is gone. Until
    // it runs, the members keep the previous load's data, so a failed reload changes nothing.
    return RecordLoad::record([this, statistics = *join.statistics, recent, configRows] {
        m_statistics = std::make_unique<SettlementStatistics>(statistics);
        m_recent = recent;
        m_configRows = configRows;
        emit dataChanged();
    });
}

void LabSettlementDashboardScreenController::openList() const
{
    const QString to = RouteTable::location(QStringLiteral("LabSettlementListScreen"), {{"labId", m_labId}});
    if (!to.isEmpty())
        ScreenContext::currentNavigator()->push(to);
}

void LabSettlementDashboardScreenController::openRow(int index) const
{
    // The index comes from outside and the rows may have been replaced by a reload, so it is
    // checked against the current list.
    if (index < 0 || index >= m_recent.size())
        return;
    // A row without this key converts to an empty string, and the tap then does nothing.
    const QString id = m_recent.at(index).toMap().value(QStringLiteral("settlementId")).toString();
    if (id.isEmpty())
        return;
    const QString to = RouteTable::location(QStringLiteral("LabSettlementDetailScreen"),
                                            {{"labId", m_labId}, {"settlementId", id}});
    // An empty location means no route could be built, so nothing is pushed.
    if (!to.isEmpty())
        ScreenContext::currentNavigator()->push(to);
}

} // namespace velto

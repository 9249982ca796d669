/*
 * Reads and writes lab sales reports, and works out the dates of a report period. fromJson goes
 * through readLenient, which answers an empty record for null and otherwise hands over to
 * readRecord with the readers attached in fields(); the lists of a report are read element by
 * element through the fromJson of their own type. Writing goes through writeSparse, which walks
 * the same fields() and leaves out members without a value. PaymentMethodSales has its own
 * fromJson, to choose an icon from the method. Apart from JSON, reportPeriodFor builds a
 * ReportPeriod from a period type and a clock value passed in.
 */
#include "lab_sales_report.h"
#include "record.h"

#include <QDateTime>

namespace velto {

namespace {

using detail::Json;

// ---- the lenient policy: field readers and a writer that leaves out none ----

// An integer member must be a JSON integer: 3.0 fails.
std::optional<qint64> strictInteger(const Json *v)
{
    // No JSON value at all and a JSON null count the same, here and in the two readers below.
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_number_integer())
        detail::wrongKind("an integer", *v);
    return detail::Codec<qint64>::read(*v);
}

// A date-time member must be a text; one that does not parse, or whose year is outside
// 1 to 9999, is none: a report's dates are calendar days, and a signed or six-digit year
// would reach the spreadsheet and the screen as something else than a date.
std::optional<DateTime> lenientDateTime(const Json *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    // The wrong JSON kind is an error, while a text that holds no date is dropped: the number 5
    // fails the read, "soon" gives none.
    if (!v->is_string())
        detail::wrongKind("a text", *v);
    const auto value = DateTime::parse(std::string_view(v->get_ref<const std::string &>()));
    if (!value)
        return std::nullopt;
    // Both limits are included: the years 1 and 9999 pass, 0 and 10000 give none.
    const qint64 year = value->parts().year;
    return year >= 1 && year <= 9999 ? value : std::nullopt;
}

// A list whose null elements read as records with every field none.
template <class X>
std::optional<QList<X>> lenientList(const Json *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_array())
        detail::wrongKind("a list", *v);
    QList<X> out;
    qsizetype i = 0;
    for (const auto &e : *v) {
        try {
            // Null has to pass this check, since X::fromJson turns it into an empty record; the
            // list so keeps its length and positions.
            if (!e.is_null() && !e.is_object())
                detail::wrongKind("an object", e);
            out.append(X::fromJson(e));
        } catch (ReadError &err) {
            // Adds the position to the error before it travels on. i is raised after a good
            // element, so it still points at the failing one here: a fault in the third element
            // gives index 2.
            err.prependIndex(i);
            throw;
        }
        ++i;
    }
    return out;
}

// Visits the entries of fields() from left to right, so the keys are added in the listed order. A
// record without any value becomes an empty object, not null.
template <class T>
Json writeSparse(const T &r)
{
    Json out = Json::object();
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    const auto &value = r.*(f.member);
                    // Asks whether the member holds a value, not whether that value is zero: an
                    // order count of 0 is written, an absent one is left out.
                    if (value)
                        out[std::string(f.key)] = detail::writeField(r, f);
                }(),
                ...);
        },
        T::fields());
    return out;
}

// Every reader given none answers a record whose fields are all none, defaults unapplied.
template <class T>
T readLenient(const Json &json)
{
    // Returning here is what keeps orDefault from applying: a TestSales read from null has no
    // colorToken, one read from an empty object has VIBRANT_GREEN.
    if (json.is_null())
        return T{};
    return detail::readRecord<T>(json);
}

} // namespace

// Like VELTO_DEFINE_RECORD, with the lenient reader and the sparse writer.
#define VELTO_DEFINE_SPARSE_RECORD_BUT_READER(T)                                                                       \
    VELTO_DEFINE_RECORD_WRITING(T, writeSparse, ::velto::detail::appendWrittenText)
// Adds fromJson to the macro above. A record that brings its own fromJson has to use the macro
// above directly, or the function would be defined twice.
#define VELTO_DEFINE_SPARSE_RECORD(T)                                                                                  \
    T T::fromJson(const nlohmann::ordered_json &json)                                                                  \
    {                                                                                                                  \
        return readLenient<T>(json);                                                                                   \
    }                                                                                                                  \
    VELTO_DEFINE_SPARSE_RECORD_BUT_READER(T)

auto ReportPeriod::fields()
{
    using T = ReportPeriod;
    return std::tuple{
        field(&T::label, "label"),
        field(&T::startDate, "startDate").readWith(&lenientDateTime),
        field(&T::endDate, "endDate").readWith(&lenientDateTime),
        field(&T::type, "type"),
    };
}
VELTO_DEFINE_SPARSE_RECORD(ReportPeriod)

auto SalesSummary::fields()
{
    using T = SalesSummary;
    return std::tuple{
        field(&T::totalRevenue, "totalRevenue"),
        field(&T::totalOrders, "totalOrders").readWith(&strictInteger),
        field(&T::completedOrders, "completedOrders").readWith(&strictInteger),
        field(&T::cancelledOrders, "cancelledOrders").readWith(&strictInteger),
        field(&T::averageOrderValue, "averageOrderValue"),
        field(&T::totalDiscount, "totalDiscount"),
        field(&T::totalTax, "totalTax"),
        field(&T::totalCollectionFee, "totalCollectionFee"),
        field(&T::previousPeriodRevenue, "previousPeriodRevenue"),
        field(&T::revenueGrowth, "revenueGrowth"),
    };
}
VELTO_DEFINE_SPARSE_RECORD(SalesSummary)

auto DailySales::fields()
{
    using T = DailySales;
    return std::tuple{
        field(&T::date, "date").readWith(&lenientDateTime),
        field(&T::revenue, "revenue"),
        field(&T::orders, "orders").readWith(&strictInteger),
    };
}
VELTO_DEFINE_SPARSE_RECORD(DailySales)

QString DailySales::formattedDate() const
{
    if (!date)
        return QString();
    const DateTime::Parts p = date->parts();
    return QStringLiteral("%1/%2").arg(p.day).arg(p.month);
}

auto TestSales::fields()
{
    using T = TestSales;
    return std::tuple{
        field(&T::testId, "testId"),
        field(&T::testName, "testName"),
        field(&T::quantity, "quantity").readWith(&strictInteger),
        field(&T::revenue, "revenue"),
        field(&T::percentage, "percentage"),
        field(&T::colorToken, "colorToken").orDefault(QStringLiteral("VIBRANT_GREEN")),
        field(&T::testLink, "testLink").orDefault(QStringLiteral("")),
        field(&T::orderLink, "orderLink").orDefault(QStringLiteral("")),
    };
}
VELTO_DEFINE_SPARSE_RECORD(TestSales)

auto PaymentMethodSales::fields()
{
    using T = PaymentMethodSales;
    return std::tuple{
        field(&T::method, "method"),
        field(&T::amount, "amount"),
        field(&T::count, "count").readWith(&strictInteger),
        field(&T::percentage, "percentage"),
        field(&T::colorToken, "colorToken").orDefault(QStringLiteral("WARNING")),
        field(&T::link, "link").orDefault(QStringLiteral("")),
        field(&T::iconName, "iconName"),
    };
}

PaymentMethodSales PaymentMethodSales::fromJson(const nlohmann::ordered_json &json)
{
    if (json.is_null())
        return {};
    PaymentMethodSales out = detail::readRecord<PaymentMethodSales>(json);
    // Has to run after the read, since the choice needs the method; an icon already in the JSON is
    // kept. A null record has returned above and stays without an icon.
    if (!out.iconName)
        out.iconName = _getDefaultIconName(out.method);
    return out;
}
VELTO_DEFINE_SPARSE_RECORD_BUT_READER(PaymentMethodSales)

QString PaymentMethodSales::_getDefaultIconName(const std::optional<QString> &method)
{
    if (!method)
        return QStringLiteral("credit-card");
    // Lowered first, so "UPI" and "upi" both give qrcode.
    const QString m = method->toLower();
    if (m == QStringLiteral("cash"))
        return QStringLiteral("banknote");
    if (m == QStringLiteral("upi"))
        return QStringLiteral("qrcode");
    if (m == QStringLiteral("online"))
        return QStringLiteral("smartphone");
    return QStringLiteral("credit-card"); // "card" and every other method
}

auto SaleStat::fields()
{
    using T = SaleStat;
    return std::tuple{
        field(&T::id, "id"),       field(&T::label, "label"),       field(&T::subLabel, "subLabel"),
        field(&T::value, "value"), field(&T::iconName, "iconName"), field(&T::colorToken, "colorToken"),
        field(&T::trend, "trend"),
    };
}
VELTO_DEFINE_SPARSE_RECORD(SaleStat)

auto RevenuePipelineStage::fields()
{
    using T = RevenuePipelineStage;
    return std::tuple{
        field(&T::label, "label"),   field(&T::amount, "amount"), field(&T::colorToken, "colorToken"),
        field(&T::status, "status"), field(&T::link, "link"),
    };
}
VELTO_DEFINE_SPARSE_RECORD(RevenuePipelineStage)

auto LabSalesReport::fields()
{
    using T = LabSalesReport;
    return std::tuple{
        field(&T::labId, "labId"),
        field(&T::labName, "labName"),
        field(&T::period, "period"),
        field(&T::generatedAt, "generatedAt").readWith(&lenientDateTime),
        field(&T::summary, "summary"),
        field(&T::dailySales, "dailySales").readWith(&lenientList<DailySales>),
        field(&T::topTests, "topTests").readWith(&lenientList<TestSales>),
        field(&T::paymentMethods, "paymentMethods").readWith(&lenientList<PaymentMethodSales>),
        field(&T::saleStats, "saleStats").readWith(&lenientList<SaleStat>),
        field(&T::revenuePipelineStages, "revenuePipelineStages").readWith(&lenientList<RevenuePipelineStage>),
    };
}
VELTO_DEFINE_SPARSE_RECORD(LabSalesReport)

// ---- periods ----

namespace {

// Local midnight of (year, month, day); a day or month outside its range rolls over
// (day 0 is the last day of the month before, month 0 December of the year before).
QDateTime localDate(int year, int month, int day, QTime time = QTime(0, 0))
{
    // Starts from 1 January so that addMonths has no day to cut down to a shorter month; the days
    // are added last. localDate(2024, 3, 0) goes to 1 March and then back one day, to 29 February.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    return QDateTime(date, time, Qt::LocalTime);
}

// n × 24 hours of elapsed time before now, keeping the time of day.
QDateTime daysBefore(const QDateTime &now, int n)
{
    return now.addSecs(-qint64(n) * 86400);
}

} // namespace

ReportPeriod reportPeriodFor(ReportPeriodType type, const QDateTime &clock)
{
    // The calendar parts below depend on the zone: a clock in UTC can still be on the previous
    // date when the local day has begun.
    const QDateTime now = clock.toLocalTime();
    const QDate d = now.date();
    const int y = d.year(), m = d.month(), day = d.day();
    const int weekday = d.dayOfWeek(); // Monday 1 .. Sunday 7
    QString label;
    QDateTime start, end;
    switch (type) {
    case ReportPeriodType::today:
        label = QStringLiteral("Today");
        start = localDate(y, m, day);
        end = localDate(y, m, day, QTime(23, 59, 59));
        break;
    case ReportPeriodType::yesterday: {
        label = QStringLiteral("Yesterday");
        // Taken as a full date so that month and year follow: on 1 January it is 31 December of
        // the year before.
        const QDate yd = now.addSecs(-86400).date();
        start = localDate(yd.year(), yd.month(), yd.day());
        end = localDate(yd.year(), yd.month(), yd.day(), QTime(23, 59, 59));
        break;
    }
    case ReportPeriodType::thisWeek:
        label = QStringLiteral("This Week");
        // On a Wednesday, weekday 3, this goes back 2 days, to Monday.
        start = daysBefore(now, weekday - 1);
        end = now;
        break;
    case ReportPeriodType::lastWeek:
        label = QStringLiteral("Last Week");
        // On the same Wednesday the start is 9 days back, on Monday of the week before, and the
        // end 3 days back, on Sunday.
        start = daysBefore(now, weekday + 6);
        end = daysBefore(now, weekday);
        break;
    case ReportPeriodType::thisMonth:
        label = QStringLiteral("This Month");
        start = localDate(y, m, 1);
        end = now;
        break;
    case ReportPeriodType::lastMonth:
        label = QStringLiteral("Last Month");
        // In January m - 1 is 0, which localDate turns into December of the year before; day 0 of
        // the current month then gives 31 December as the end.
        start = localDate(y, m - 1, 1);
        end = localDate(y, m, 0);
        break;
    case ReportPeriodType::thisYear:
        label = QStringLiteral("This Year");
        start = localDate(y, 1, 1);
        end = now;
        break;
    case ReportPeriodType::lastYear:
        label = QStringLiteral("Last Year");
        start = localDate(y - 1, 1, 1);
        end = localDate(y - 1, 12, 31);
        break;
    case ReportPeriodType::custom:
        label = QStringLiteral("Custom Period");
        // The day may fall to zero or below: on 3 March it is -4, which localDate turns into 24
        // February, or 25 February in a leap year.
        start = localDate(y, m, day - 7);
        end = now;
        break;
    }
    // Filled by position. The two dates have the same type, so swapping them would still compile.
    return ReportPeriod{label, DateTime::fromQDateTime(start), DateTime::fromQDateTime(end), enumText(type)};
}

} // namespace velto

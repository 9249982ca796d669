// The sales report screen's controller against the demo finance with a fixed clock: the
// first load, every preset, a reload that keeps what is shown, only the newest answer
// applied, failures, the cards' links, and the report saved as a spreadsheet.

#include "clock.h"
#include "file_dialogs.h"
#include "lab_sales_report.h"
#include "lab_sales_report_screen_controller.h"
#include "router.h"
#include "sales_chart_model.h"
#include "sales_report_api.h"
#include "sales_report_view.h"
#include "test_main.h"
#include "widget_helper.h"

#include "async_wait.h"
#include "fake_file_dialogs.h"
#include "finance_harness.h"
#include "large_answers.h"
#include "stub_backend.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using namespace velto::test;
using Json = nlohmann::ordered_json;

namespace {

// The quote character, spelt so that moc reads this file.
constexpr QChar kQuote(0x22);
// The key for the stub's handlers and for its recorded requests. It contains the same LAB-001 that
// loaded() and firstLoad() set, so the two must change together.
const QString kPath = QStringLiteral("/svc/salesReport/lab/LAB-001");
// A Wednesday morning.
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 15));

// RFC 4180 cells of a whole file, line by line.
QList<QStringList> readCsv(const QString &text)
{
    // One empty row is there from the start, because rows.last() needs a row to write to before
    // the first line end is met. A cell is stored only when a comma or CRLF ends it, so the text
    // has to end in CRLF.
    QList<QStringList> rows{{}};
    QString cell;
    bool quoted = false;
    // Looks one character ahead. At the last character it gives a null QChar, which matches
    // neither a quote nor a line feed, so nothing past the end is read.
    const auto after = [&text](qsizetype i) { return i + 1 < text.size() ? text.at(i + 1) : QChar(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside a quoted cell stands for one quote, and ++i skips its twin:
            // "a""b" opens, takes a, turns the pair into one quote, takes b, closes, and leaves
            // a"b. Testing for the pair has to come before the test for a closing quote.
            if (c == kQuote && after(i) == kQuote)
                cell += c, ++i;
            else if (c == kQuote)
                quoted = false;
            else
                cell += c;
        } else if (c == kQuote) {
            quoted = true;
        } else if (c == u',') {
            rows.last() << cell;
            cell.clear();
        } else if (c == u'\r' && after(i) == u'\n') {
            // Only CRLF outside quotes ends a row. Inside quotes the branch above keeps line
            // breaks as part of the cell, and a lone line feed outside them is kept too. A blank
            // line reads as {""}, while the row opened after the last CRLF stays an empty list.
            rows.last() << cell;
            cell.clear();
            rows.append(QStringList());
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots in order: initTestCase() once, then init() before each test and
// each data row. One harness with one stub backend serves them all, so what a test changes in the
// stub lasts until init() or the test itself reinstalls the demo's handlers.
class TestSalesReport : public QObject
{
    Q_OBJECT

    test::FinanceHarness m_h;
    // FileDialogs is given this object's address once, in initTestCase(). init() therefore assigns
    // a fresh value to it and leaves the object itself in place.
    test::FakeFileDialogs m_dialogs;
    QTemporaryDir m_files;

    // Returns a controller whose first load has ended, well or not; the caller checks hasReport()
    // where that matters. With the demo's answer it shows this month, preset 4, and one request is
    // on record. A timeout in settle() marks the test as failed but returns only from settle(), so
    // the caller still runs on.
    std::unique_ptr<LabSalesReportScreenController> loaded()
    {
        auto c = std::make_unique<LabSalesReportScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->loadReport();
        settle(*c);
        return c;
    }
    static void settle(const LabSalesReportScreenController &c)
    {
        // Both flags are needed: a load with no report to show raises loading(), a reload over a
        // shown report raises refreshing(). qWaitFor() runs the event loop meanwhile, so answers
        // and timers are handled.
        QVERIFY(QTest::qWaitFor([&] { return !c.loading() && !c.refreshing(); }, 10000));
    }
    Json lastBody() const { return Json::parse(m_h.lastBodyTo(kPath).toStdString()); }
    // The demo's answer, with `patch` merged over it (a JSON object text).
    void serve(const QByteArray &patch, int status = 200)
    {
        // The present handler is copied before on() replaces it, because the new one calls it for
        // the answer to patch. merge_patch() removes a key whose patch is null, merges objects key
        // by key and replaces arrays whole: {"labId":null} drops the lab id, and a dailySales list
        // of one day leaves just that day.
        const StubHandler demo = m_h.stub.handler("POST", kPath);
        m_h.stub.on("POST", kPath, [demo, patch, status](const RecordedRequest &r) {
            Json report = Json::parse(demo(r).body.toStdString());
            report.merge_patch(Json::parse(patch.toStdString()));
            return StubReply::json(QByteArray::fromStdString(report.dump()), status);
        });
    }
    // The demo's answers, those of `slowType` (a period's text form) `delayMs` late.
    void delay(const std::string &slowType, int delayMs)
    {
        const StubHandler demo = m_h.stub.handler("POST", kPath);
        m_h.stub.on("POST", kPath, [demo, slowType, delayMs](const RecordedRequest &r) {
            StubReply reply = demo(r);
            // The type is matched by the full text sent in the request, such as
            // "ReportPeriodType.lastWeek". Answers for other periods keep the demo's own timing,
            // which lets a later request overtake an earlier one.
            if (Json::parse(r.body.toStdString())["type"] == slowType)
                reply.delayMs = delayMs;
            return reply;
        });
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        QVERIFY(m_files.isValid());
        FileDialogs::setInstance(&m_dialogs);
        // The dates expected below are counted from this moment. On Wednesday 16 December 2026
        // this month has 16 days so far, and this week, begun on Monday the 14th, has three.
        Clock::set([] { return kNow; });
    }
    void cleanupTestCase()
    {
        Clock::set(nullptr);
        // m_dialogs is a member of this object, so the pointer to it is taken out while the object
        // still exists.
        FileDialogs::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // Drops handlers left by serve(), delay() or a direct on(). The requests are cleared as
        // well, because some tests count them, and so are the answers and suggested names kept by
        // the fake dialogs.
        m_h.reinstall();
        m_h.stub.clearRequests();
        m_dialogs = test::FakeFileDialogs();
    }

    void firstLoad()
    {
        // Built by hand and not with loaded(), because the state between setLabId() and
        // loadReport() is checked too: loading() is already true there, so the page can start in
        // its loading view.
        LabSalesReportScreenController c;
        c.setLabId(QStringLiteral("LAB-001"));
        QVERIFY(c.loading());
        QVERIFY(!c.hasReport());
        c.loadReport();
        settle(c);
        // This month: from the first at midnight to this moment.
        const Json body = lastBody();
        QCOMPARE(body["type"], "ReportPeriodType.thisMonth");
        QCOMPARE(body["startDate"], "2026-12-01T00:00:00.000");
        QCOMPARE(body["endDate"], "2026-12-16T10:15:00.000");
        QVERIFY(c.hasReport());
        QCOMPARE(c.periodLabels().at(c.period()), QStringLiteral("This Month"));
        QCOMPARE(c.title(), QStringLiteral("Velto Diagnostics Indiranagar"));
        QCOMPARE(c.periodText(), QStringLiteral("1/12/2026 – 16/12/2026"));
        // One point for each day from 1 to 16 December, both ends counted.
        QCOMPARE(c.chart()->count(), 16);
        QCOMPARE(c.testsSubtitle(), QStringLiteral("3 best sellers · 127 total units"));
        QCOMPARE(c.paymentsSubtitle(), QStringLiteral("4 methods · ₹184.5K total"));
        QCOMPARE(c.pipelineSubtitle(), QStringLiteral("₹535.5K total revenue in pipeline"));
        QCOMPARE(c.stats().size(), 4);
        const QVariantMap cancelled = c.stats().at(3).toMap();
        QCOMPARE(cancelled.value("trendUp").toBool(), false);
        QCOMPARE(cancelled.value("trendText").toString(), QStringLiteral("1.5%"));
        const QVariantMap booked = c.stages().at(0).toMap();
        // The same share in two forms: one decimal here, and a whole number below, where 37.5
        // rounds up to 38.
        QCOMPARE(booked.value("shareText").toString(), QStringLiteral("37.5%"));
        QCOMPARE(booked.value("roundShareText").toString(), QStringLiteral("38%"));
        QCOMPARE(c.tests().at(2).toMap().value("orderLink").toString(), QString());
    }

    // Every preset asks for its own period and shows the answer; a year keeps its last
    // 30 days on the chart.
    void presets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("plotted");
        QTest::newRow("today") << 0 << "today"
                               << "16/12/2026 – 16/12/2026" << 1;
        QTest::newRow("yesterday") << 1 << "yesterday"
                                   << "15/12/2026 – 15/12/2026" << 1;
        // Weeks start on Monday: from the 14th to Wednesday the 16th makes three points, and last
        // week is the full seven days before, the 7th to the 13th.
        QTest::newRow("this week") << 2 << "thisWeek"
                                   << "14/12/2026 – 16/12/2026" << 3;
        QTest::newRow("last week") << 3 << "lastWeek"
                                   << "7/12/2026 – 13/12/2026" << 7;
        QTest::newRow("this month") << 4 << "thisMonth"
                                    << "1/12/2026 – 16/12/2026" << 16;
        // November has exactly 30 days, so it fills the chart without being cut. This year's 350
        // days up to 16 December are cut to 30.
        QTest::newRow("last month") << 5 << "lastMonth"
                                    << "1/11/2026 – 30/11/2026" << 30;
        QTest::newRow("this year") << 6 << "thisYear"
                                   << "1/1/2026 – 16/12/2026" << 30;
        QTest::newRow("last year") << 7 << "lastYear"
                                   << "1/1/2025 – 31/12/2025" << 30;
    }
    void presets()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        QFETCH(QString, period);
        QFETCH(int, plotted);
        auto c = loaded();
        // For the "this month" row the period is already the one shown, so this call sends
        // nothing, and lastBody() below reads the request of the first load.
        c->changePeriod(index);
        // The picked index is taken at once, before the answer comes. The period text and the
        // chart are compared only after settle().
        QCOMPARE(c->period(), index);
        settle(*c);
        QCOMPARE(QString::fromStdString(lastBody()["type"].get<std::string>()),
                 QStringLiteral("ReportPeriodType.") + type);
        QCOMPARE(c->periodText(), period);
        QCOMPARE(c->chart()->count(), plotted);
    }

    void samePeriodSendsNothing()
    {
        auto c = loaded();
        m_h.stub.clearRequests();
        // The presets run from 0 to 7, so -1 and 8 are the nearest values outside them on either
        // side. The first load's request was cleared above, so a count of 0 means that none of the
        // three calls sent anything.
        for (int index : {c->period(), -1, 8})
            c->changePeriod(index);
        QVERIFY(!c->refreshing());
        QCOMPARE(m_h.stub.requestsTo(kPath).size(), 0);
    }

    // Another period keeps the old figures, under the refresh overlay, until its answer.
    void reloadKeepsShownReport()
    {
        auto c = loaded();
        // The delay keeps the answer away long enough for the checks below to see the state in
        // between: still the 16 days of this month, then the 7 of last week.
        delay("ReportPeriodType.lastWeek", 300);
        c->changePeriod(3);
        QVERIFY(c->refreshing());
        QVERIFY(!c->loading());
        QCOMPARE(c->chart()->count(), 16);
        settle(*c);
        QCOMPARE(c->chart()->count(), 7);
    }

    // Last month is picked, then last week; last month's answer comes last and is dropped.
    void newestAnswerWins()
    {
        auto c = loaded();
        delay("ReportPeriodType.lastMonth", 400);
        c->changePeriod(5);
        c->changePeriod(3);
        settle(*c);
        QCOMPARE(c->periodText(), QStringLiteral("7/12/2026 – 13/12/2026"));
        // A request sent after the superseded one, just as slow: once it is answered, so is
        // the superseded one.
        QSignalSpy changed(c.get(), &LabSalesReportScreenController::reportChanged);
        test::await(SalesReportApi(ApiService(), nullptr, &Clock::now)
                        .getLabSalesReport(QStringLiteral("LAB-001"), ReportPeriodType::lastMonth));
        // The first load, last month, last week and the direct request just awaited.
        QCOMPARE(m_h.stub.requestsTo(kPath).size(), 4);
        // The spy was made after last week's report had settled, so a signal here could only come
        // from the late answer being applied.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(c->periodText(), QStringLiteral("7/12/2026 – 13/12/2026"));
        QCOMPARE(c->period(), 3);
        QVERIFY(!c->refreshing());
    }

    // A failed first load leaves no report (the error view); "Retry" loads under the
    // loading view, as every record page does. A failed reload keeps the report shown,
    // with the newly picked period.
    void failures()
    {
        m_h.stub.on("POST", kPath, StubReply::json(R"({"message":"down"})", 500));
        auto c = loaded();
        QVERIFY(!c->hasReport());
        m_h.reinstall();
        // With no report to keep on screen, refresh() raises loading() and not refreshing().
        c->refresh();
        QVERIFY(c->loading());
        QVERIFY(!c->hasReport());
        settle(*c);
        QVERIFY(c->hasReport());

        // The status is a success here but dailySales is not a list: an answer that cannot be read
        // counts as a failed reload, just as an error status does.
        m_h.stub.on("POST", kPath, StubReply::json(R"({"dailySales":"not a list"})"));
        c->changePeriod(0);
        settle(*c);
        QVERIFY(c->hasReport());
        QCOMPARE(c->period(), 0);
        // The period text belongs to the report still shown, so it stays at this month although
        // period() is already 0, "Today".
        QCOMPARE(c->periodText(), QStringLiteral("1/12/2026 – 16/12/2026"));
    }

    // The cards follow paths inside the app only, replacing the location.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("location");
        QTest::newRow("in-app path") << "/labs/LAB-001/tests/t-cbc"
                                     << "/labs/LAB-001/tests/t-cbc";
        QTest::newRow("web address") << "https://example.com/pay"
                                     << "";
        QTest::newRow("scheme") << "javascript:alert(1)"
                                << "";
        // Two leading slashes name a host in a web address, so a leading slash alone does not make
        // a path local. The backslash row is /\example.com once the C++ escape is read; browsers
        // treat that backslash as a slash.
        QTest::newRow("another host") << "//example.com/labs"
                                      << "";
        QTest::newRow("backslash") << "/\\example.com"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, location);
        auto c = loaded();
        const QString here = QStringLiteral("/labs/LAB-001/reports/sales");
        // Sets a known starting place. An empty expected location means that follow() must leave
        // the router here.
        Router::instance()->go(here);
        c->follow(link);
        QCOMPARE(Router::instance()->currentLocation(), location.isEmpty() ? here : location);
    }

    void cardDestinations()
    {
        auto c = loaded();
        c->openOrders();
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/orders"));
        c->openTests();
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/tests"));
        // Without the report's lab id the pipeline's "View All →" goes nowhere.
        serve(R"({"labId":null})");
        // serve() changes only answers still to come, so the report has to be fetched again. The
        // location then stays where openTests() left it, which shows that openOrders() takes the
        // lab id from the report and not from setLabId().
        c->refresh();
        settle(*c);
        c->openOrders();
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/tests"));
    }

    // "Report downloaded" once the file is written, nothing on cancel, an error when it
    // cannot be written; never before the dialog has answered.
    void download_data()
    {
        QTest::addColumn<QString>("answer"); // "" cancels
        QTest::addColumn<QString>("kind");   // of the one toast, "" for none
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << "report.csv"
                               << "success"
                               << "Report downloaded";
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "";
        // The folder missing/dir is not created inside the temporary one, so the file cannot be
        // opened for writing. The expected message is only the beginning; the reason that follows
        // it is not compared.
        QTest::newRow("unwritable") << "missing/dir/report.csv"
                                    << "error"
                                    << "Failed to download report: ";
    }
    void download()
    {
        QFETCH(QString, answer);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        auto c = loaded();
        const QString path = m_files.filePath(answer);
        // A file already under this name would make the exists() check in the toast handler true
        // without any write.
        QFile::remove(path);
        if (!answer.isEmpty())
            m_dialogs.answers << path;
        QStringList toasts;
        bool writtenFirst = false;
        const auto connection = connect(WidgetHelper::instance(), &WidgetHelper::toastRequested, this,
                                        [&](const QString &text, const QString &k) {
                                            toasts << k + u':' + text;
                                            // Looked up at the moment the toast arrives, not after
                                            // the export, so it proves the order: the file is
                                            // there before success is announced.
                                            writtenFirst = QFile::exists(path);
                                        });
        QSignalSpy exporting(c.get(), &LabSalesReportScreenController::exportingChanged);
        c->download();
        QTRY_VERIFY_WITH_TIMEOUT(!c->exporting(), 10000);
        // The lambda holds references to locals of this function, while the WidgetHelper instance
        // outlives the call.
        disconnect(connection);
        QCOMPARE(m_dialogs.suggested, QStringList({"sales-report-2026-12-01-to-2026-12-16.csv"}));
        // Once when the export starts and once when it ends, on cancel and on failure too.
        QCOMPARE(exporting.size(), 2);
        if (kind.isEmpty()) {
            QCOMPARE(toasts, QStringList());
            return;
        }
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(kind + u':' + message), qPrintable(toasts.first()));
        QCOMPARE(writtenFirst, kind == QStringLiteral("success"));
    }

    // Ten thousand entries in every list: the cards' rows are made once per answer and
    // are few; the subtitles and shares still count every entry, and the chart its last
    // 30 days.
    void largeAnswer()
    {
        m_h.stub.on("POST", kPath, StubReply::json(test::largeSalesReport(10000)));
        auto c = loaded();
        QVERIFY(c->hasReport());
        QCOMPARE(c->stats().size(), 12);
        QCOMPARE(c->tests().size(), 25);
        QCOMPARE(c->payments().size(), 25);
        QCOMPARE(c->stages().size(), 24);
        // These notes group the digits, 10,000, while the subtitles below print the plain number,
        // 10000.
        QCOMPARE(c->statsMore(), QStringLiteral("Showing 12 of 10,000"));
        QCOMPARE(c->testsMore(), QStringLiteral("Showing 25 of 10,000"));
        QCOMPARE(c->paymentsMore(), QStringLiteral("Showing 25 of 10,000"));
        QCOMPARE(c->stagesMore(), QStringLiteral("Showing 24 of 10,000"));
        QVERIFY2(c->testsSubtitle().startsWith(QStringLiteral("10000 best sellers · ")),
                 qPrintable(c->testsSubtitle()));
        QVERIFY2(c->paymentsSubtitle().startsWith(QStringLiteral("10000 methods · ")),
                 qPrintable(c->paymentsSubtitle()));
        QCOMPARE(c->chart()->count(), 30);
        // Each read is the list made with the answer, not a new one.
        QVERIFY(c->tests().constData() == c->tests().constData());
        // A stage's width is its part of all stages, drawn or not.
        QVERIFY(c->stages().first().toMap().value("weight").toDouble() < 0.001);
        // The demo's own answer holds back nothing.
        m_h.reinstall();
        // The reinstalled demo answer has three tests, below the limit of 25, so the "Showing"
        // text becomes empty again.
        c->refresh();
        settle(*c);
        QCOMPARE(c->tests().size(), 3);
        QCOMPARE(c->testsMore(), QString());
        QCOMPARE(c->statsMore(), QString());
    }

    // Units from the server are added without overflow: the total stays at the end of
    // the range of qint64.
    void totalUnits_data()
    {
        QTest::addColumn<QList<qint64>>("quantities");
        QTest::addColumn<qint64>("total");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        QTest::newRow("plain") << QList<qint64>{64, 41, 22} << qint64(127);
        QTest::newRow("at the top") << QList<qint64>{most, 0} << most;
        QTest::newRow("past the top") << QList<qint64>{most, 1} << most;
        QTest::newRow("far past the top") << QList<qint64>{most, most, most} << most;
        QTest::newRow("past the bottom") << QList<qint64>{least, -1} << least;
        // The largest and smallest qint64 add up to -1, which is in range, so nothing is clamped.
        // In the rows above, a sum that would leave the range stays at the end it reached, also
        // when more is added.
        QTest::newRow("both ends") << QList<qint64>{most, least} << qint64(-1);
    }
    void totalUnits()
    {
        QFETCH(QList<qint64>, quantities);
        QFETCH(qint64, total);
        LabSalesReport report;
        // topTests has to be given a list before -> can append to it.
        report.topTests = QList<TestSales>();
        for (const qint64 q : quantities) {
            TestSales t;
            t.quantity = q;
            report.topTests->append(t);
        }
        QCOMPARE(sales_report_view::totalUnits(report), total);
        QVERIFY(
            sales_report_view::testsSubtitle(report).endsWith(QString::number(total) + QStringLiteral(" total units")));
        // A row's progress has to stay between 0 and 1 for these quantities too, negative and
        // extreme ones included.
        for (const QVariant &row : sales_report_view::tests(report)) {
            const double progress = row.toMap().value("progress").toDouble();
            QVERIFY(progress >= 0 && progress <= 1);
        }
    }

    // Every field of the file goes through the cell rule; a date outside the calendar's
    // years 1 to 9999 is no date.
    void csvDates_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("row"); // the section's first row of data
        QTest::newRow("signed end date (fuzzed)")
            << QByteArray(R"({"period":{"startDate":"2026-12-01T00:00:00.000","endDate":"-31061001"}})") << "Period"
            << QStringList{"Period", "2026-12-01", ""};
        // The six digits after the sign give the year 12026, past 9999, so the start is written as
        // an empty cell while the valid end date stays.
        QTest::newRow("six-digit year") << QByteArray(
                                               R"({"period":{"startDate":"+012026-12-01","endDate":"2026-12-16"}})")
                                        << "Period" << QStringList{"Period", "", "2026-12-16"};
        // The unreadable date becomes an empty cell but its row is kept, and the negative revenue
        // stays a plain number.
        QTest::newRow("signed day") << QByteArray(R"({"dailySales":[{"date":"-31061001","revenue":-5.5,"orders":3}]})")
                                    << "Daily sales" << QStringList{"", "-5.5", "3"};
        QTest::newRow("year 0 day") << QByteArray(R"({"dailySales":[{"date":"0000-03-01","revenue":1,"orders":1}]})")
                                    << "Daily sales" << QStringList{"", "1", "1"};
        // The year 9999 is the last one accepted, so this date is written in full.
        QTest::newRow("last year") << QByteArray(R"({"dailySales":[{"date":"9999-12-31","revenue":1,"orders":1}]})")
                                   << "Daily sales" << QStringList{"9999-12-31", "1", "1"};
    }
    void csvDates()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, section);
        QFETCH(QStringList, row);
        serve(patch);
        auto c = loaded();
        QVERIFY(c->hasReport());
        const QString path = m_files.filePath(QStringLiteral("dates.csv"));
        // Each data row writes to the same name, so the file of the row before has to go first.
        QFile::remove(path);
        m_dialogs.answers << path;
        c->download();
        QTRY_VERIFY_WITH_TIMEOUT(!c->exporting(), 10000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skips the three bytes of the UTF-8 byte order mark, which would otherwise stick to the
        // first cell.
        const QList<QStringList> cells = readCsv(QString::fromUtf8(file.readAll().mid(3)));
        qsizetype at = -1;
        for (qsizetype i = 0; i < cells.size() && at < 0; ++i) {
            // "Period" is the first cell of its own data line. Other sections have a title line,
            // then a line of headings, then data, hence i + 2. value(0) gives an empty string for
            // a row without cells, such as the one after the last CRLF.
            if (cells.at(i).value(0) == section)
                at = section == u"Period" ? i : i + 2;
        }
        QVERIFY(at >= 0 && at < cells.size());
        QCOMPARE(cells.at(at), row);
        // No field of the file starts as a formula would, dates or not; numbers are numbers.
        static const QRegularExpression number(QStringLiteral(R"(^-?\d+(\.\d+)?(e[+-]?\d+)?$)"));
        for (const QStringList &line : cells) {
            for (const QString &field : line) {
                // Numbers may start with a minus, so -5.5 passes. Empty fields are skipped here
                // because front() below needs at least one character.
                if (field.isEmpty() || number.match(field).hasMatch())
                    continue;
                QVERIFY2(!QStringLiteral("=+-@\t\r").contains(field.front()), qPrintable(field));
            }
        }
    }

    // Names from the server that a spreadsheet would run as formulas are written as text,
    // and every cell reads back as it was.
    void csvEscaped()
    {
        const Json rows = Json::array(
            {Json{{"testName", "=HYPERLINK(\"http://x\")"}, {"quantity", 1}, {"revenue", -250.5}},
             Json{{"testName", "+91 panel"}}, Json{{"testName", "-2"}}, Json{{"testName", "@SUM(A1)"}},
             Json{{"testName", "Lipid, \"fasting\"\nprofile"}}, Json{{"testName", "Thyroid"}}});
        // The array replaces the demo's tests as a whole, so ranks and row positions below follow
        // the order of these six. Other sections, such as the daily sales, remain the demo's.
        serve(QByteArray::fromStdString(Json{{"topTests", rows}}.dump()));
        auto c = loaded();
        const QString path = m_files.filePath(QStringLiteral("escaped.csv"));
        m_dialogs.answers << path;
        c->download();
        QTRY_VERIFY_WITH_TIMEOUT(!c->exporting(), 10000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> cells = readCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(cells.first(), QStringList({"Sales Report"}));
        QCOMPARE(cells.at(1), QStringList({"Lab", "Velto Diagnostics Indiranagar"}));
        // indexOf() gives -1 when the title is absent, and row 0 is the report's own title, so a
        // found section lies above 0.
        const qsizetype tests = cells.indexOf(QStringList({"Top tests"}));
        QVERIFY(tests > 0);
        QCOMPARE(cells.at(tests + 1), QStringList({"Rank", "Test", "Units", "Revenue", "Share (%)"}));
        // The name gets a leading apostrophe, which makes it text, while the revenue of -250.5 is
        // a number and stays bare. The last cell is empty because the row gives no share.
        QCOMPARE(cells.at(tests + 2), QStringList({"1", "'=HYPERLINK(\"http://x\")", "1", "-250.5", ""}));
        QCOMPARE(cells.at(tests + 3).at(1), QStringLiteral("'+91 panel"));
        // A name that looks like a number is still text and gets the apostrophe: the rule goes by
        // the kind of field, not only by its characters.
        QCOMPARE(cells.at(tests + 4).at(1), QStringLiteral("'-2"));
        QCOMPARE(cells.at(tests + 5).at(1), QStringLiteral("'@SUM(A1)"));
        // Comma, quotes and line break come back unchanged because the cell is quoted. It starts
        // with a letter, so no apostrophe is added.
        QCOMPARE(cells.at(tests + 6).at(1), QStringLiteral("Lipid, \"fasting\"\nprofile"));
        QCOMPARE(cells.at(tests + 7).at(1), QStringLiteral("Thyroid"));
        const qsizetype days = cells.indexOf(QStringList({"Daily sales"}));
        // The title is at days and the headings at days + 1, so the 16 days fill days + 2 to days
        // + 17. The blank line after them reads as one empty cell.
        QCOMPARE(cells.at(days + 2).at(0), QStringLiteral("2026-12-01"));
        QCOMPARE(cells.at(days + 17).at(0), QStringLiteral("2026-12-16"));
        QCOMPARE(cells.at(days + 18), QStringList({""}));
    }
};

VELTO_TEST_MAIN(TestSalesReport)
#include "tst_sales_report.moc"

// The holiday section against the stub backend: the weekly days in the order they are
// sent, no weekly save over a list that failed to load, the date range text, the
// pickers' limits and the bodies of an added and a removed holiday.

#include "clock.h"
#include "date_picker_controller.h"
#include "lab_holiday_settings_controller.h"
#include "session_harness.h"
#include "test_main.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Loads and weekly saves go to different paths, which lets the tests count them apart. A removal
// has its lab and holiday ids in the path and is stubbed by prefix in initTestCase().
const QString kGetInHolidaySettings = QStringLiteral("/svc/provider/getLabHoliday/LAB-H");
const QString kWeekly = QStringLiteral("/svc/provider/updateWeeklyHolidays");
const QString kAdd = QStringLiteral("/svc/provider/addScheduleHoliday");

// The list comes bare, without the success and message fields that the save replies carry. Only
// the weekly days vary; the one scheduled holiday, id 13 from 1 to 2 January 2027, is what the add
// and remove test reads and deletes.
test::StubReply holidays(const Json &weekly)
{
    return test::StubReply::json(QByteArray::fromStdString(Json{
        {"weekly", weekly},
        {"schedule",
         Json::array({Json{{"id", 13},
                           {"vertical", "LAB_TEST"},
                           {"entityId", "LAB-H"},
                           {"start", "2027-01-01"},
                           {"end", "2027-01-02"}}})}}.dump()));
}

// The reply to a change that was accepted. Its message is the text the tests expect in the toast,
// and it carries no data, so the new state has to come from a reload.
test::StubReply saved(const char *message)
{
    return test::StubReply::json(
        QByteArray::fromStdString(Json{{"success", true}, {"message", message}, {"data", nullptr}}.dump()));
}

} // namespace

// The stub keeps no state here: a weekly save, an added or a removed holiday is recorded as a
// request, but later loads still answer whatever list the case registered.
class TestHolidaySettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Returns a section whose first load has ended, whether it succeeded or failed: loadingChanged
    // fires once as the load starts and once as it ends. The failing case depends on this, as it
    // has no loaded list to wait for.
    std::unique_ptr<LabHolidaySettingsController> section()
    {
        auto c = std::make_unique<LabHolidaySettingsController>();
        // The spy has to exist before setLabId(), which starts the load, or the first of the two
        // signals could be missed.
        QSignalSpy loading(c.get(), &SettingsSection::loadingChanged);
        c->setLabId(QStringLiteral("LAB-H"));
        // QTRY_COMPARE returns without a value when it fails, so it sits in a lambda inside this
        // function that returns a pointer.
        [&] { QTRY_COMPARE(loading.size(), 2); }();
        return c;
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        m_h.stub.on("PUT", kWeekly, saved("Weekly holidays updated"));
        m_h.stub.on("POST", kAdd, saved("Holiday added"));
        m_h.stub.onPrefix("DELETE", QStringLiteral("/svc/provider/deleteHoliday/"),
                          [](const test::RecordedRequest &) { return saved("Holiday removed"); });
    }
    void cleanupTestCase()
    {
        // pickerLimits() leaves at its first failed check, before its own reset, so the fixed
        // clock is removed here as well.
        Clock::set({});
        m_h.finish();
    }
    void init()
    {
        // Some cases register another reply for this path, so the default list with SUNDAY is put
        // back before each one.
        m_h.stub.on("GET", kGetInHolidaySettings, holidays(Json::array({"SUNDAY"})));
        m_h.stub.clearRequests();
    }

    // The server's days first in its order, then the days ticked since in the order
    // ticked; a day unticked and ticked again moves to the end.
    void weeklySaveOrder_data()
    {
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<QStringList>("toggled");
        QTest::addColumn<QStringList>("sent");
        // FRIDAY was ticked before MONDAY and stays before it, so the days are not sorted into the
        // order of the week.
        QTest::newRow("ticked after the server's")
            << QStringList{"SUNDAY"} << QStringList{"FRIDAY", "MONDAY"} << QStringList{"SUNDAY", "FRIDAY", "MONDAY"};
        // The first toggle leaves SATURDAY alone and the second appends SUNDAY. The set is the
        // server's again, but the order is not.
        QTest::newRow("unticked and ticked again")
            << QStringList{"SUNDAY", "SATURDAY"} << QStringList{"SUNDAY", "SUNDAY"}
            << QStringList{"SATURDAY", "SUNDAY"};
        // An empty choice is still sent, as an empty weekdays array, which is how the last weekly
        // day is removed.
        QTest::newRow("every day unticked") << QStringList{"SUNDAY"} << QStringList{"SUNDAY"} << QStringList{};
    }
    void weeklySaveOrder()
    {
        QFETCH(QStringList, server);
        QFETCH(QStringList, toggled);
        QFETCH(QStringList, sent);
        Json weekly = Json::array();
        for (const QString &day : server)
            weekly.push_back(day.toStdString());
        // Registered before section() is called, since that call already loads the list.
        m_h.stub.on("GET", kGetInHolidaySettings, holidays(weekly));
        auto c = section();
        QVERIFY(c);
        QVERIFY(c->canSaveWeekly());
        for (const QString &day : toggled)
            c->toggleDay(day);
        // This holds for the row with the same days in a new order too, so the order counts as a
        // change here, not just the set.
        QVERIFY(c->weeklyChangedFlag());
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_VERIFY(!c->saving());
        // A save reloads; that load ends here, not in a later case's request counts.
        QTRY_VERIFY(!c->loading());
        // Starting from Json::array() makes the row without days compare against [] and not
        // against null.
        Json expected = Json{{"vertical", "LAB_TEST"}, {"entityId", "LAB-H"}, {"weekdays", Json::array()}};
        for (const QString &day : sent)
            expected["weekdays"].push_back(day.toStdString());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kWeekly).toStdString()), expected);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Weekly holidays updated"));
        QVERIFY(!c->weeklyChangedFlag());
        // One load from section() and one that the save started.
        QTRY_COMPARE(m_h.stub.requestsTo(kGetInHolidaySettings).size(), 2);
    }

    // Saving over a list that never loaded would replace the server's days with only
    // the ones ticked here.
    void failedLoadRefusesTheWeeklySave()
    {
        // The reply fails by its status, 500, while its body is still valid JSON.
        m_h.stub.on("GET", kGetInHolidaySettings, test::StubReply::json("{}", 500));
        auto c = section();
        QVERIFY(c);
        QVERIFY(!c->canSaveWeekly());
        // Only the start is compared, because the rest of the text depends on how the request
        // failed.
        QVERIFY(c->errorText().startsWith(QStringLiteral("Error fetching holidays: ")));
        c->toggleDay(QStringLiteral("MONDAY"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // The refusal happens inside the call: the toast is checked on the next line without
        // waiting, and it repeats the load's error text.
        c->save();
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(toasts.last().at(0).toString(), c->errorText());
        QVERIFY(m_h.stub.requestsTo(kWeekly).isEmpty());

        // Once a load succeeds the save goes out, with the server's days kept.
        m_h.stub.on("GET", kGetInHolidaySettings, holidays(Json::array({"SUNDAY"})));
        c->load();
        QTRY_VERIFY(c->canSaveWeekly());
        QVERIFY(c->errorText().isEmpty());
        // The same day was toggled while the list was missing. One toggle now ticks it and does
        // not untick it, so the successful load has dropped the earlier tick.
        c->toggleDay(QStringLiteral("MONDAY"));
        c->save();
        QTRY_VERIFY(!c->saving());
        // A save reloads; that load ends here, not in a later case's request counts.
        QTRY_VERIFY(!c->loading());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kWeekly).toStdString())["weekdays"], Json::array({"SUNDAY", "MONDAY"}));
    }

    void formatDateRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("two dates") << "2025-01-05"
                                   << "2025-01-07"
                                   << "5 Jan 2025 - 7 Jan 2025";
        // A single day is still written as a range with both ends.
        QTest::newRow("same day") << "2026-12-25"
                                  << "2026-12-25"
                                  << "25 Dec 2026 - 25 Dec 2026";
        // Only the date part of a date-time is shown.
        QTest::newRow("date-times") << "2025-03-01T00:00:00"
                                    << "2025-03-02T00:00:00"
                                    << "1 Mar 2025 - 2 Mar 2025";
        // One bad end leaves both texts as they came: 2025-01-07 is a valid date but isn't
        // reformatted either.
        QTest::newRow("start not a date") << "soon"
                                          << "2025-01-07"
                                          << "soon - 2025-01-07";
        // The text has the form of a date, but February has no 30th day, so it counts as no date.
        QTest::newRow("end not a date") << "2025-01-05"
                                        << "2025-02-30"
                                        << "2025-01-05 - 2025-02-30";
    }
    void formatDateRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, text);
        QCOMPARE(LabHolidaySettingsController::formatDateRange(start, end), text);
    }

    // The start picker offers today to today + 365 days; the end picker nothing before
    // the start; an end before the start is refused, the same day accepted.
    void pickerLimits()
    {
        // A fixed day makes the limits exact: 10 March 2026 plus 365 days is 10 March 2027, as no
        // 29 February lies between. The late hour checks that the time of day doesn't move them.
        Clock::set([] { return QDateTime(QDate(2026, 3, 10), QTime(22, 30)); });
        LabHolidaySettingsController c;
        QCOMPARE(c.startFirst(), QStringLiteral("2026-03-10"));
        QCOMPARE(c.startLast(), QStringLiteral("2027-03-10"));
        DatePickerController start;
        start.setFirstDate(c.startFirst());
        start.setLastDate(c.startLast());
        // selectable() counts months from 0, so 2 is March. The four checks take the day on and
        // the day just outside each limit.
        QVERIFY(!start.selectable(2026, 2, 9));
        QVERIFY(start.selectable(2026, 2, 10));
        QVERIFY(start.selectable(2027, 2, 10));
        QVERIFY(!start.selectable(2027, 2, 11));
        DatePickerController end;
        end.setFirstDate(c.endFirst(QStringLiteral("2026-04-01")));
        end.setLastDate(c.startLast());
        // Month 2, day 31 is 31 March, the day before the chosen start; month 3, day 1 is the
        // start itself.
        QVERIFY(!end.selectable(2026, 2, 31));
        QVERIFY(end.selectable(2026, 3, 1));
        Clock::set({});

        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // rangeProblem() both returns the text and shows it as an error toast. An empty result
        // means the range is accepted.
        QCOMPARE(c.rangeProblem(QStringLiteral("2026-04-02"), QStringLiteral("2026-04-01")),
                 QStringLiteral("End date must be after start date."));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QVERIFY(!toasts.last().at(2).toBool()); // a plain red note, without a glyph
        QCOMPARE(c.rangeProblem(QStringLiteral("2026-04-02"), QStringLiteral("2026-04-02")), QString());
        // The question writes the month first, "Apr 2, 2026", unlike formatDateRange(), which
        // would give "2 Apr 2026".
        QCOMPARE(c.confirmText(QStringLiteral("2026-04-02"), QStringLiteral("2026-04-12")),
                 QStringLiteral("Selected Dates:\nApr 2, 2026 - Apr 12, 2026\n\nDo you want to add this holiday?"));
    }

    void addAndRemoveSendTheirRequestsAndReload()
    {
        auto c = section();
        QVERIFY(c);
        // Each entry is a map whose text is the formatted range of the scheduled holiday that the
        // stub sends.
        QCOMPARE(c->holidays().first().toMap().value(QStringLiteral("text")).toString(),
                 QStringLiteral("1 Jan 2027 - 2 Jan 2027"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->addHoliday(QStringLiteral("2026-12-31"), QStringLiteral("2026-12-31"));
        // The add itself first: a count of reloads alone can be reached before it lands.
        QTRY_COMPARE(m_h.stub.requestsTo(kAdd).size(), 1);
        QTRY_COMPARE(m_h.stub.requestsTo(kGetInHolidaySettings).size(), 2);
        QCOMPARE(Json::parse(m_h.lastBodyTo(kAdd).toStdString()),
                 Json::parse(R"({"vertical":"LAB_TEST","entityId":"LAB-H","start":"2026-12-31","end":"2026-12-31"})"));
        // The toast may come after the requests are counted, so it is waited for. The isEmpty()
        // test guards last(), which must not be called on an empty list.
        QTRY_VERIFY(!toasts.isEmpty() && toasts.last().at(0).toString() == QStringLiteral("Holiday added"));
        c->removeHoliday(13);
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/provider/deleteHoliday/LAB-H/13")).size(), 1);
        // The third load, after those of section() and of the added holiday.
        QTRY_COMPARE(m_h.stub.requestsTo(kGetInHolidaySettings).size(), 3);
        QTRY_VERIFY(!toasts.isEmpty() && toasts.last().at(0).toString() == QStringLiteral("Holiday removed"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestHolidaySettings)
#include "tst_holiday_settings.moc"

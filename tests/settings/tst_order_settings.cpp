// The order configuration section against the stub backend: how each value type is read,
// shown and sent back (a stored number that does not read is sent back as stored), when
// the values count as changed, and what a save sends and keeps.

#include "lab_order_settings_controller.h"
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

// The path without its query: the stub matches requests on it, while
// failedLoadShowsNothingToEdit() reads the query from the recorded request on its own.
const QString kGetPath = QStringLiteral("/svc/orderConfig/getConfigs");
const QString kPutPath = QStringLiteral("/svc/orderConfig/updateConfigs");

// Builds one stored setting as the list answer carries it. The value goes in as a JSON string
// whatever the type, which lets a row store "abc" under NUMERIC. The key doubles as the label, and
// the id is what a save names the setting by.
Json config(const std::string &id, const std::string &key, const std::string &value, const std::string &type)
{
    return Json{{"id", id},
                {"providerId", "prov-1"},
                {"scope", "LAB"},
                {"entityId", "LAB-O"},
                {"groupLabel", nullptr},
                {"groupKey", "ORDER"},
                {"configKey", key},
                {"configLabel", key},
                {"configDescription", nullptr},
                {"configValue", value},
                {"valueType", type}};
}

} // namespace

// One harness and stub serve the whole class. Each test states its stored settings through
// section(), which replaces the GET answer, while the PUT answer is set once and stays, so a test
// that changes it has to put it back.
class TestOrderSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Returns a controller whose settings have arrived. Setting the lab id is what starts the
    // load, so the answer must be registered and the spy attached before that call; otherwise the
    // request could meet the previous test's settings or the signal could go uncounted.
    std::unique_ptr<LabOrderSettingsController> section(const Json &configs)
    {
        m_h.stub.on("GET", kGetPath, test::StubReply::json(QByteArray::fromStdString(configs.dump())));
        auto c = std::make_unique<LabOrderSettingsController>();
        QSignalSpy loaded(c.get(), &LabOrderSettingsController::configsChanged);
        c->setLabId(QStringLiteral("LAB-O"));
        // QVERIFY leaves its function with a bare return, which does not compile in one that
        // returns a pointer, hence the lambda. A load that times out is recorded as a failure, yet
        // the controller is still returned to the caller.
        [&] { QVERIFY(loaded.wait(5000)); }();
        return c;
    }

    static QString shownText(const LabOrderSettingsController &c, const QString &key)
    {
        for (const QVariant &entry : c.configs()) {
            const QVariantMap card = entry.toMap();
            if (card.value(QStringLiteral("key")).toString() == key)
                return card.value(QStringLiteral("editor")).toString() == u"switch"
                           ? (card.value(QStringLiteral("on")).toBool() ? QStringLiteral("on") : QStringLiteral("off"))
                           : card.value(QStringLiteral("text")).toString();
        }
        return QStringLiteral("<none>");
    }

    // The "value" sent for config id `id` in the last save.
    QString sentValue(const std::string &id) const
    {
        // With exceptions turned off, a body that is not JSON parses to a discarded value. That is
        // not an object, so the helper answers "<no save>" and the test fails on a readable
        // comparison.
        const Json body = Json::parse(m_h.lastBodyTo(kPutPath).toStdString(), nullptr, false);
        if (!body.is_object())
            return QStringLiteral("<no save>");
        for (const Json &entry : body["configs"]) {
            // Reading the value as std::string throws for a JSON number or boolean, so this also
            // holds the section to sending numbers and switches as text: "15", "false".
            if (entry["id"] == id)
                return QString::fromStdString(entry["value"].get<std::string>());
        }
        return QStringLiteral("<missing>");
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        // The answer to saves for the whole run. init() clears the recorded requests but not the
        // registered answers, so this one is still there for each test.
        m_h.stub.on("PUT", kPutPath,
                    test::StubReply::json(R"({"success":true,"message":"Configuration updated","data":null})"));
    }
    void cleanupTestCase() { m_h.finish(); }
    // Runs before each data row too, so lastBodyTo() cannot pick up the save of an earlier row.
    void init() { m_h.stub.clearRequests(); }

    // Each row: a stored value of a type, what its editor shows, an edit (or none), and
    // what the next save sends. The save is made by changing another setting.
    void readShowSend_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // "-" leaves the value alone; "on"/"off" turn a switch
        QTest::addColumn<QString>("kept");  // what the field keeps of the typed text
        QTest::addColumn<QString>("sent");

        QTest::newRow("numeric untouched") << "NUMERIC"
                                           << "6"
                                           << "6"
                                           << "-"
                                           << ""
                                           << "6";
        QTest::newRow("numeric edited") << "NUMERIC"
                                        << "6"
                                        << "6"
                                        << "15"
                                        << "15"
                                        << "15";
        // The point and the letter are dropped one by one and the digits close up: "1.5a" becomes
        // "15", not 1 and not a rounded 2.
        QTest::newRow("numeric drops non-digits") << "NUMERIC"
                                                  << "6"
                                                  << "6"
                                                  << "1.5a"
                                                  << "15"
                                                  << "15";
        // The field may stay empty while editing, but the save turns an emptied number into "0".
        // Compare the next row, where an untouched unreadable value is not turned into a number.
        QTest::newRow("numeric emptied") << "NUMERIC"
                                         << "6"
                                         << "6"
                                         << ""
                                         << ""
                                         << "0";
        QTest::newRow("numeric stored unreadable is sent back as stored") << "NUMERIC"
                                                                          << "abc"
                                                                          << "abc"
                                                                          << "-"
                                                                          << ""
                                                                          << "abc";
        // A comma does not read as a decimal point, so "12,5" is shown as stored. Typing "125"
        // replaces it with a number that reads, and from then on the typed value is sent.
        QTest::newRow("amount stored unreadable, then edited") << "AMOUNT"
                                                               << "12,5"
                                                               << "12,5"
                                                               << "125"
                                                               << "125"
                                                               << "125";
        QTest::newRow("amount real") << "AMOUNT"
                                     << "99.5"
                                     << "99.5"
                                     << "-"
                                     << ""
                                     << "99.5";
        QTest::newRow("float edited") << "FLOAT"
                                      << "2.5"
                                      << "2.5"
                                      << "2.75"
                                      << "2.75"
                                      << "2.75";
        // The text from the second point on is cut: "2.7.5" keeps "2.7". Dropping just the point
        // would have given "2.75".
        QTest::newRow("float second point dropped") << "FLOAT"
                                                    << "2.5"
                                                    << "2.5"
                                                    << "2.7.5"
                                                    << "2.7"
                                                    << "2.7";
        // Guards the written form of a whole real: formatting 2.0 as a bare number could show and
        // send "2", changing a setting nobody touched.
        QTest::newRow("float whole real") << "FLOAT"
                                          << "2.0"
                                          << "2.0"
                                          << "-"
                                          << ""
                                          << "2.0";
        // The word is read without regard to case but sent in small letters, so an untouched
        // "TRUE" goes back as "true".
        QTest::newRow("boolean capitals") << "BOOLEAN"
                                          << "TRUE"
                                          << "on"
                                          << "-"
                                          << ""
                                          << "true";
        QTest::newRow("boolean turned off") << "BOOLEAN"
                                            << "true"
                                            << "on"
                                            << "off"
                                            << ""
                                            << "false";
        // Unlike an unreadable number, an unknown boolean word is not preserved. "yes" reads as
        // off, and the next save sends "false" even though the switch was left alone.
        QTest::newRow("boolean anything else") << "BOOLEAN"
                                               << "yes"
                                               << "off"
                                               << "-"
                                               << ""
                                               << "false";
        // The leading space and the double space must survive; text is neither trimmed nor
        // collapsed.
        QTest::newRow("text as typed") << "TEXT"
                                       << "Call first"
                                       << "Call first"
                                       << " call  later"
                                       << " call  later"
                                       << " call  later";
        // Small-letter "numeric" is not the NUMERIC type, so the setting is edited as text. As a
        // number "x1" would have kept just "1".
        QTest::newRow("type compared exactly") << "numeric"
                                               << "abc"
                                               << "abc"
                                               << "x1"
                                               << "x1"
                                               << "x1";
    }
    // Loads the value next to a second setting, checks what is shown, makes the row's edit and
    // saves.
    void readShowSend()
    {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, sent);
        // The second setting makes sure there is something to save: rows with "-" leave "value"
        // alone, and changing "other" from 1 to 2 is what gives them a change.
        auto c = section(Json::array({config("c-1", "value", stored.toStdString(), type.toStdString()),
                                      config("c-2", "other", "1", "NUMERIC")}));
        QVERIFY(c);
        QCOMPARE(shownText(*c, QStringLiteral("value")), shown);
        // An empty typed text is a real edit, used by the emptied row, which is why "-" marks no
        // edit. setText() returns what the field kept, so the filtering is compared here and the
        // sent value after the save.
        if (typed == u"on" || typed == u"off")
            c->setFlag(QStringLiteral("value"), typed == u"on");
        else if (typed != u"-")
            QCOMPARE(c->setText(QStringLiteral("value"), typed), kept);
        c->setText(QStringLiteral("other"), QStringLiteral("2"));
        QVERIFY(c->hasChanges());
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(sentValue("c-1"), sent);
        QCOMPARE(sentValue("c-2"), QStringLiteral("2"));
    }

    // Numbers are compared by value and not by spelling. With 5 loaded, "7" is a change and "05"
    // is none; with 2.5 loaded, "2.50" is none.
    void typingBackTheLoadedValueIsNoChange()
    {
        auto c = section(Json::array({config("c-1", "slots", "5", "NUMERIC"), config("c-2", "tat", "2.5", "FLOAT"),
                                      config("c-3", "odd", "abc", "NUMERIC")}));
        QVERIFY(c);
        // Attached after the load, so signals from loading do not enter the count checked below.
        QSignalSpy changes(c.get(), &SettingsSection::changeCountChanged);
        c->setText(QStringLiteral("slots"), QStringLiteral("7"));
        QCOMPARE(c->changeCount(), 1);
        c->setText(QStringLiteral("slots"), QStringLiteral("05"));
        QVERIFY(!c->hasChanges());
        c->setText(QStringLiteral("tat"), QStringLiteral("2.50"));
        QVERIFY(!c->hasChanges());
        // One signal for 0 to 1 at "7" and one for 1 to 0 at "05". The edit of "tat" leaves the
        // count at 0 and must not signal.
        QCOMPARE(changes.size(), 2);
        c->setText(QStringLiteral("odd"), QStringLiteral("0"));
        QVERIFY(c->hasChanges()); // 0 is not the stored "abc"
    }

    // One switch is changed, yet the body must carry the three settings in loaded order, each as
    // id and text. After the successful answer the sent values are the new baseline, so nothing
    // counts as changed.
    void saveSendsEveryValueAndKeepsThemAsLoaded()
    {
        auto c = section(Json::array({config("c-1", "slots", "6", "NUMERIC"), config("c-2", "auto", "true", "BOOLEAN"),
                                      config("c-3", "tat", "24.5", "FLOAT")}));
        QVERIFY(c);
        c->setFlag(QStringLiteral("auto"), false);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        // saving() must already be true when save() returns. Waiting for it to turn false would
        // otherwise pass before the answer arrived.
        QVERIFY(c->saving());
        QTRY_VERIFY(!c->saving());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kPutPath).toStdString()),
                 Json::parse(R"({"scope":"LAB","entityId":"LAB-O","group":"ORDER","configs":[
                     {"id":"c-1","value":"6"},{"id":"c-2","value":"false"},{"id":"c-3","value":"24.5"}]})"));
        // The signal's first argument is the text and the second the kind. The text here is the
        // message from the backend's answer.
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Configuration updated"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
        QVERIFY(!c->hasChanges());
    }

    // The refusal comes as a normal answer with "success" false, not as an HTTP error. Its message
    // is shown as an error, and 8 against the loaded 6 still counts as a change, so the user can
    // save again.
    void refusedSaveKeepsTheEdits()
    {
        auto c = section(Json::array({config("c-1", "slots", "6", "NUMERIC")}));
        QVERIFY(c);
        m_h.stub.on("PUT", kPutPath, test::StubReply::json(R"({"success":false,"message":"Not allowed","data":null})"));
        c->setText(QStringLiteral("slots"), QStringLiteral("8"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Not allowed"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QVERIFY(c->hasChanges());
        // Puts the accepting answer back, because the registration outlives this test.
        m_h.stub.on("PUT", kPutPath,
                    test::StubReply::json(R"({"success":true,"message":"Configuration updated","data":null})"));
    }

    // Builds its controller directly because section() registers a good answer and waits for
    // configsChanged. The end of this load is seen through loadingChanged instead.
    void failedLoadShowsNothingToEdit()
    {
        m_h.stub.on("GET", kGetPath, test::StubReply::json("{}", 500));
        LabOrderSettingsController c;
        QSignalSpy loading(&c, &SettingsSection::loadingChanged);
        c.setLabId(QStringLiteral("LAB-O"));
        // Two signals mark the load turning on and then off. The checks below would mean nothing
        // before the second, since a section that has not loaded yet has no settings to show
        // either.
        QTRY_COMPARE(loading.size(), 2);
        QVERIFY(c.configs().isEmpty());
        QVERIFY(!c.hasChanges());
        QCOMPARE(m_h.stub.requestsTo(kGetPath).last().query.toString(QUrl::FullyDecoded),
                 QStringLiteral("scope=LAB&entityId=LAB-O&group=ORDER"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, under this source's own base name.
VELTO_TEST_GUILESS_MAIN(TestOrderSettings)
#include "tst_order_settings.moc"

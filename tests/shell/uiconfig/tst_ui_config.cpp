// The order UI configuration: the reader, the resolver's look-ups and the holder's refresh
// against the stub backend.
#include "app_config.h"
#include "color_helper.h"
#include "entity_order_ui_config_api.h"
#include "entity_ui_config.h"
#include "environment.h"
#include "lab_order_ui_config_notifier.h"
#include "test_main.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

// Stub replies are registered and requests are counted under this one path, so both sides of a
// test refer to the same endpoint.
const QString kPath = QStringLiteral("/order/ui-config/v1/LAB_ORDER");

// Parses the file anew on each call, so a test can alter its copy without touching another's. A
// file that cannot be opened gives JSON null, while malformed text makes the parse throw.
Json fixture()
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/lab_order_ui_config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Json::parse(file.readAll().toStdString());
}

// The label repeats the key and sortOrder is 1 for each item, so items made here differ only in
// key, colour and icon, and nothing but their place in the list ranks them.
Json item(const char *key, const char *color, const char *icon = "droplet")
{
    return Json{{"key", key}, {"label", key}, {"icon", icon}, {"color", color}, {"sortOrder", 1}};
}

Json block(const char *entity, Json configs)
{
    return Json{{"entity", "LAB_ORDER"}, {"configEntity", entity}, {"version", 1}, {"configs", std::move(configs)}};
}

// A configuration whose every block holds `configs`.
LabOrderUIConfig configWith(const Json &configs)
{
    // The same list goes under all five names, so a single table of codes can be run against each
    // look-up of the resolver. The reader refuses a configuration that lacks service_type or
    // workflow_type, so those are filled in too.
    return LabOrderUIConfig::fromJson(Json{{"stage", block("STAGE", configs)},
                                           {"status", block("STATUS", configs)},
                                           {"department", block("DEPARTMENT", configs)},
                                           {"service_type", block("SERVICE_TYPE", configs)},
                                           {"workflow_type", block("WORKFLOW_TYPE", configs)}});
}

// Returns the bare configuration as text; the success envelope is put around it by
// StubReply::envelope at the call.
QByteArray envelopeOf(const Json &config)
{
    return QByteArray::fromStdString(config.dump());
}

} // namespace

class TestUiConfig : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // Shared by the holders, which get its address. As a member it outlives them, since they are
    // locals of the tests. It is also built before initTestCase() sets the backend address.
    AppConfig m_config;

private slots:
    // The order matters: the stub has to be running before its address is put into the environment
    // text.
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
    }
    // Runs before every data row. Request counts start again from zero, and the good reply returns
    // after a row that replaced it with a failure or a slow answer.
    void init()
    {
        m_stub.clearRequests();
        m_stub.on("GET", kPath, StubReply::envelope(envelopeOf(fixture())));
    }

    void readsAndWritesTheFixture()
    {
        const Json json = fixture();
        const LabOrderUIConfig config = LabOrderUIConfig::fromJson(json);
        QCOMPARE(config.serviceType.configEntity, QStringLiteral("SERVICE_TYPE"));
        QCOMPARE(config.workflowType.configs.size(), 4);
        // ordered_json keeps its keys in insertion order and compares them in that order, so this
        // also fixes the order in which toJson() writes the fields.
        QCOMPARE(config.toJson(), json);
        // The second round trip compares the typed values, which catches a field that is written
        // but not read back.
        QCOMPARE(LabOrderUIConfig::fromJson(config.toJson()), config);
        QVERIFY(config.status.configs.first().toString().startsWith(
            QStringLiteral("UIConfigItem(key: PENDING_PAYMENT, label: Payment Pending, icon: credit-card, ")));
    }

    void readerRules_data()
    {
        QTest::addColumn<QString>("change"); // what is done to the fixture
        QTest::addColumn<bool>("reads");
        QTest::newRow("without workflow_type") << "drop workflow_type" << false;
        QTest::newRow("without service_type") << "drop service_type" << false;
        QTest::newRow("item without icon") << "drop icon" << false;
        // label and sortOrder may both be absent, unlike the icon in the row above, whose absence
        // makes the whole configuration unreadable.
        QTest::newRow("item without label and sortOrder") << "drop optional" << true;
        QTest::newRow("real version") << "real version" << true;
    }
    void readerRules()
    {
        QFETCH(QString, change);
        QFETCH(bool, reads);
        Json json = fixture();
        // A reference into json, so the edits below change the document that is read afterwards.
        // The array has to hold at least one item.
        Json &first = json["stage"]["configs"][0];
        if (change == "drop workflow_type")
            json.erase("workflow_type");
        else if (change == "drop service_type")
            json.erase("service_type");
        else if (change == "drop icon")
            first.erase("icon");
        else if (change == "drop optional")
            first.erase("label"), first.erase("sortOrder");
        else if (change == "real version")
            json["stage"]["version"] = 2.0, first["sortOrder"] = 3.7;

        bool read = true;
        try {
            const LabOrderUIConfig config = LabOrderUIConfig::fromJson(json);
            if (change == "real version") {
                // Whole-number fields also accept JSON reals. The fraction is cut off, not
                // rounded: 3.7 is read as 3, where rounding would give 4.
                QCOMPARE(config.stage.version, 2);
                QCOMPARE(config.stage.configs.first().sortOrder, std::optional<qint64>(3));
            }
        } catch (const std::exception &) {
            // Any standard exception counts as "does not read"; the table does not tie the reader
            // to a particular type or text.
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("code");
        // The token is resolved against each theme in turn in lookups(), so one row covers the
        // light and the dark colour.
        QTest::addColumn<QString>("expectedColor"); // a token of the light theme, or a hex colour
        QTest::addColumn<int>("expectedIcon");      // code point

        const int fallback = IconHelper::lucideFallback;
        const int droplet = IconHelper::getLucideIcon("droplet").codePoint;
        QTest::newRow("exact code") << "HOME_COLLECTION"
                                    << "SUCCESS" << droplet;
        QTest::newRow("lower-case code finds the upper-case key") << "home_collection"
                                                                  << "SUCCESS" << droplet;
        // The code is raised to upper case before the search but the stored key is not.
        // "LAB_VISIT" therefore misses the "lab_visit" item, and its DANGER colour must not
        // appear.
        QTest::newRow("lower-case key is never found") << "LAB_VISIT"
                                                       << "TEXT_SECONDARY" << fallback;
        // The second TWICE item has the colour ERROR, so a look-up that kept the last match would
        // be noticed.
        QTest::newRow("first of two equal keys wins") << "TWICE"
                                                      << "WARNING" << droplet;
        QTest::newRow("missing entry gives the defaults") << "NOT_THERE"
                                                          << "TEXT_SECONDARY" << fallback;
        QTest::newRow("empty code") << ""
                                    << "TEXT_SECONDARY" << fallback;
        // An entry that exists but has an unreadable colour gives primary, while a missing entry
        // gives the secondary text colour. The two cases stay distinguishable.
        QTest::newRow("unreadable colour gives primary") << "ODD"
                                                         << "PRIMARY" << droplet;
        QTest::newRow("hex colour") << "HEX"
                                    << "#7E57C2" << droplet;
        // Colour and icon fall back separately: the unknown icon name does not cost the entry its
        // INFO colour.
        QTest::newRow("unknown icon name gives the fallback glyph") << "NO_ICON"
                                                                    << "INFO" << fallback;
    }
    void lookups()
    {
        QFETCH(QString, code);
        QFETCH(QString, expectedColor);
        QFETCH(int, expectedIcon);

        const UIConfigResolver resolver(configWith(Json::array({
            item("HOME_COLLECTION", "SUCCESS"),
            item("lab_visit", "DANGER"),
            item("TWICE", "WARNING"),
            item("TWICE", "ERROR"),
            item("ODD", "not a colour"),
            item("HEX", "#7E57C2"),
            item("NO_ICON", "INFO", "no-such-icon"),
        })));
        // The resolver holds no theme of its own; it gets one with each call, so the same object
        // must answer for both.
        for (const ThemeData &theme : {buildLightTheme(), buildDarkTheme()}) {
            const QColor want = ColorHelper::parseColor(expectedColor, theme);
            QCOMPARE(resolver.getStatusColor(code, theme), want);
            QCOMPARE(resolver.getStageColor(code, theme), want);
            QCOMPARE(resolver.getDepartmentColor(code, theme), want);
            QCOMPARE(resolver.getServiceTypeColor(code, theme), want);
        }
        QCOMPARE(resolver.getStageIcon(code).codePoint, expectedIcon);
        QCOMPARE(resolver.getDepartmentIcon(code).codePoint, expectedIcon);
        QCOMPARE(resolver.getServiceTypeIcon(code).codePoint, expectedIcon);
        // In this table a fallback glyph means that no entry was found, with one exception.
        // NO_ICON has an entry whose icon name is unknown, so its configuration must be present
        // although the glyph is the fallback.
        QCOMPARE(resolver.getStageConfig(code).has_value(),
                 expectedIcon != IconHelper::lucideFallback || code == "NO_ICON");
    }

    void blocksAreKeptApart()
    {
        const UIConfigResolver resolver(LabOrderUIConfig::fromJson(fixture()));
        const ThemeData light = buildLightTheme();
        // "COMPLETED" is a stage and a status; "PATHOLOGY" only a department.
        QCOMPARE(resolver.getStageConfig("completed")->label, QStringLiteral("Completed"));
        // A department code must not be found among the statuses, even though both blocks come
        // from one document.
        QVERIFY(!resolver.getStatusConfig("PATHOLOGY"));
        QCOMPARE(resolver.getDepartmentColor("pathology", light), light.colors.primary);
        // The same code that gave the primary colour as a department is a missing entry here and
        // gets the default.
        QCOMPARE(resolver.getStatusColor("PATHOLOGY", light), light.colors.textSecondary);
    }

    void refreshLoadsAndFails_data()
    {
        QTest::addColumn<QByteArray>("reply"); // "ok", "status", "no data", "unreadable", "dropped"
        QTest::addColumn<bool>("loaded");
        QTest::newRow("configuration") << QByteArray("ok") << true;
        QTest::newRow("error status") << QByteArray("status") << false;
        QTest::newRow("envelope without data") << QByteArray("no data") << false;
        // This body is valid JSON in a successful envelope; it fails only when the configuration
        // is read from it.
        QTest::newRow("configuration without workflow_type") << QByteArray("unreadable") << false;
        QTest::newRow("dropped connection") << QByteArray("dropped") << false;
    }
    void refreshLoadsAndFails()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, loaded);
        // A separate copy, because the intact fixture is needed again for the comparison and for
        // the second refresh.
        Json broken = fixture();
        broken.erase("workflow_type");
        if (reply == "status")
            m_stub.on("GET", kPath, StubReply::json("{}", 500));
        else if (reply == "no data")
            m_stub.on("GET", kPath, StubReply::json(R"({"success":true,"message":""})"));
        else if (reply == "unreadable")
            m_stub.on("GET", kPath, StubReply::envelope(envelopeOf(broken)));
        else if (reply == "dropped")
            m_stub.on("GET", kPath, StubReply::dropped());

        LabOrderUIConfigNotifier holder(&m_config);
        QSignalSpy changes(&holder, &LabOrderUIConfigNotifier::stateChanged);
        const QFuture<void> done = holder.refresh();
        // Checked before the test waits for the reply: refresh() has to show Loading by the time
        // it returns, and no resolver may be offered in that state.
        QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Loading);
        QVERIFY(!holder.resolver());
        QVERIFY(test::waitFor(done));
        // A failure is reported through state() and errorText(), so a caller that waits on the
        // future needs no exception handling but must look at the state.
        QCOMPARE(test::errorOf(done), QStringLiteral("<no error>")); // refresh itself never fails
        // (A dropped connection is retried once by the network stack.)
        QVERIFY(!m_stub.requestsTo(kPath).isEmpty());
        if (loaded) {
            QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Data);
            QVERIFY(holder.resolver());
            QVERIFY(holder.resolverObject());
            // Equality with a fresh reading of the fixture shows that nothing was lost between the
            // reply and the holder.
            QCOMPARE(*holder.config(), LabOrderUIConfig::fromJson(fixture()));
        } else {
            QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Error);
            // The four failing rows share one text, so it does not tell a refused status from a
            // dropped connection or an unreadable body.
            QCOMPARE(holder.errorText(), QStringLiteral("UI config response returned null data"));
            QVERIFY(!holder.resolver());
            QVERIFY(!holder.resolverObject());
        }

        // A later refresh starts from loading again, without the previous configuration.
        m_stub.on("GET", kPath, StubReply::envelope(envelopeOf(fixture())));
        // In the failing rows this also shows that a holder in the Error state recovers on the
        // next refresh.
        const QFuture<void> again = holder.refresh();
        QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Loading);
        // The old configuration is gone as soon as the new fetch starts, so code that uses
        // config() or resolver() must cope with their absence during a reload.
        QVERIFY(!holder.config());
        QVERIFY(test::waitFor(again));
        QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Data);
    }

    // The holder fetches when first used; when that use is the post-sign-in refresh, the
    // two are one request.
    void firstUseFetchesOnce_data()
    {
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("first use alone") << false;
        QTest::newRow("first use by the refresh") << true;
    }
    void firstUseFetchesOnce()
    {
        QFETCH(bool, refreshed);
        LabOrderUIConfigNotifier holder(&m_config);
        // Prepares the fetch. In the first row the use that sets it off is the state() call in the
        // polling check below; in the second it is refresh().
        holder.startOnFirstUse();
        if (refreshed)
            QVERIFY(test::waitFor(holder.refresh()));
        QTRY_COMPARE(holder.state(), LabOrderUIConfigNotifier::Data);
        // Anything still to leave would have left by the time a later request is answered.
        QVERIFY(test::waitFor(EntityOrderUiConfigApi(ApiService(&m_config)).fetchLabOrderConfig()));
        // One request from the holder and one from the line above. A separate first-use fetch
        // beside the refresh would make it three.
        QCOMPARE(m_stub.requestsTo(kPath).size(), 2);
    }

    // An older fetch that answers after a newer one must not overwrite it.
    void lastStartedRefreshWins_data()
    {
        QTest::addColumn<bool>("olderFails");
        QTest::newRow("older failure answers last") << true;
        QTest::newRow("older data answers last") << false;
    }
    void lastStartedRefreshWins()
    {
        QFETCH(bool, olderFails);
        Json older = fixture();
        // One changed colour is enough to tell the older data from the newer in the final
        // comparison.
        older["stage"]["configs"][0]["color"] = "DANGER";
        StubReply slow = olderFails ? StubReply::json("{}", 500) : StubReply::envelope(envelopeOf(older));
        // Long enough for the second refresh, which has no delay, to be answered while the first
        // is still waiting.
        slow.delayMs = 400;
        m_stub.on("GET", kPath, slow);

        LabOrderUIConfigNotifier holder(&m_config);
        const QFuture<void> first = holder.refresh();
        // The first request must have reached the stub before the reply is replaced. Otherwise it
        // could pick up the quick answer and the two would no longer overlap in the intended
        // order.
        QTRY_COMPARE(m_stub.requestsTo(kPath).size(), 1);
        m_stub.on("GET", kPath, StubReply::envelope(envelopeOf(fixture())));
        const QFuture<void> second = holder.refresh();
        QVERIFY(test::waitFor(second));
        QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Data);

        // The overtaken refresh still has to finish, since a caller may be waiting on its future;
        // only its result is dropped.
        QVERIFY(test::waitFor(first));
        QCOMPARE(m_stub.requestsTo(kPath).size(), 2);
        // For the older failure this shows that a late error does not replace data that has
        // already arrived.
        QCOMPARE(holder.state(), LabOrderUIConfigNotifier::Data);
        QCOMPARE(*holder.config(), LabOrderUIConfig::fromJson(fixture()));
    }
};

VELTO_TEST_MAIN(TestUiConfig)
#include "tst_ui_config.moc"

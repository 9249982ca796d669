/*
 * Checks how AppConfig joins endpoint paths, ranks its sources of settings and survives a restart,
 * along with the readers it builds on, AppConfigDTO::fromJson() and Environment. A configuration
 * goes in through loadFromDto(), is kept as JSON text under the preferences key "app_configs", and
 * is read back by loadStored() in a second AppConfig that stands for the restarted program. The
 * helpers read and write that text directly, so the tests can inspect or damage it. Preferences
 * and Environment are process-wide, which is why init() sets both again before each run.
 */
#include "app_config.h"
#include "environment.h"
#include "preferences.h"
#include "test_main.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;

namespace {
// Builds the DTO through the JSON reader instead of by hand, so malformed endpoints throw here.
// The three settings maps stay empty for the caller to fill.
AppConfigDTO registry(const Json &endpoints)
{
    return AppConfigDTO::fromJson(Json{{"endpoints", endpoints}});
}
QString stored()
{
    return Preferences::open()->value(QStringLiteral("app_configs")).toString();
}
// sync() writes the value out before AppConfig opens the preferences for itself.
void store(const QString &text)
{
    auto prefs = Preferences::open();
    prefs->setValue(QStringLiteral("app_configs"), text);
    prefs->sync();
}
} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs before every data row, but the file is named after the function, so rows share it.
    // SHARED_KEY is there for settingsPrecedence(), which sets a remote value under the same name.
    void init()
    {
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(QTest::currentTestFunction())));
        Environment::loadFromText("API_BASE_URL=http://127.0.0.1:1\nSHARED_KEY=from-file\n");
    }

    // The rule behind the rows: one trailing slash is cut from the base and one from the joined
    // path, and no slash is added between them. So "/svc/order/" and "/get/" give
    // "/svc/order/get".
    void registryJoins_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QVariant>("endpoint");
        QTest::addColumn<QVariant>("full");
        QTest::newRow("plain") << "/svc/order"
                               << "/get" << QVariant("/svc/order") << QVariant("/svc/order/get");
        QTest::newRow("one trailing slash cut") << "/svc/order/"
                                                << "/get" << QVariant("/svc/order") << QVariant("/svc/order/get");
        // One slash is cut, not all: "/svc/order//" becomes "/svc/order/", and "/get" then brings
        // the second slash of the result.
        QTest::newRow("two trailing slashes keep one")
            << "/svc/order//"
            << "/get" << QVariant("/svc/order/") << QVariant("/svc/order//get");
        QTest::newRow("sub with both slashes") << "/svc/order/"
                                               << "/get/" << QVariant("/svc/order") << QVariant("/svc/order/get");
        // Without a leading slash the parts run together as "/svc/orderget"; the registry has to
        // supply the separator.
        QTest::newRow("sub without leading slash") << "/svc/order"
                                                   << "get" << QVariant("/svc/order") << QVariant("/svc/orderget");
        QTest::newRow("whole URL base") << "https://api.example.com/order/"
                                        << "/x" << QVariant("https://api.example.com/order")
                                        << QVariant("https://api.example.com/order/x");
    }
    void registryJoins()
    {
        QFETCH(QString, base);
        QFETCH(QString, sub);
        QFETCH(QVariant, endpoint);
        QFETCH(QVariant, full);
        AppConfig config;
        config.loadFromDto(
            registry({{"labOrder",
                       {{"serviceEndpoint", base.toStdString()}, {"endpoints", {{"getOrder", sub.toStdString()}}}}}}));
        QCOMPARE(config.getEndpoint("labOrder").value_or("<none>"), endpoint.toString());
        QCOMPARE(config.getFullEndpoint("labOrder", "getOrder").value_or("<none>"), full.toString());
        // The sub-path by itself comes back as it was given, so "/get/" keeps the slash that the
        // full endpoint loses.
        QCOMPARE(config.getSubEndpoint("labOrder", "getOrder").value_or("<none>"), sub);
    }

    void registryMisses()
    {
        AppConfig config;
        // Before any configuration is loaded a lookup gives an empty optional and does not throw.
        QVERIFY(!config.getEndpoint("labOrder"));
        QVERIFY(!config.getFullEndpoint("labOrder", "getOrder"));
        config.loadFromDto(
            registry({{"labOrder", {{"serviceEndpoint", "/svc/order/"}, {"endpoints", {{"getOrder", "/get"}}}}},
                      {"file", {{"endpoints", {{"upload", "/upload/"}}}}}}));
        // First a known service with an unknown sub-path, then a service that is not in the
        // registry.
        QVERIFY(!config.getFullEndpoint("labOrder", "getSlots"));
        QVERIFY(!config.getFullEndpoint("lab", "getLab"));
        QVERIFY(!config.getSubEndpoint("lab", "getLab"));
        // An entry without "serviceEndpoint" answers the empty base and its sub-path alone.
        QCOMPARE(config.getEndpoint("file").value_or("<none>"), QString());
        QCOMPARE(config.getFullEndpoint("file", "upload").value_or("<none>"), QStringLiteral("/upload"));
    }

    void settingsPrecedence()
    {
        AppConfig config;
        AppConfigDTO dto = registry(Json::object());
        dto.thirdPartyKeys = {{"SHARED_KEY", "remote"}, {"BOTH", "third"}, {"ONLY_REMOTE", "r"}};
        dto.layoutConfigs = {{"BOTH", "layout"}};
        dto.serviceConfigs = {{"BOTH", "service"}};
        config.loadFromDto(dto);
        // The environment file wins over a remote value of the same name. Among the remote maps,
        // serviceConfigs wins for BOTH, which all three contain.
        QCOMPARE(config.get("SHARED_KEY").value_or("<none>"), QStringLiteral("from-file"));
        QCOMPARE(config.get("ONLY_REMOTE").value_or("<none>"), QStringLiteral("r"));
        QCOMPARE(config.get("BOTH").value_or("<none>"), QStringLiteral("service"));
        QVERIFY(!config.get("MISSING"));

        // A later configuration keeps remote settings it no longer lists.
        AppConfigDTO second = registry(Json::object());
        // Remote settings are merged into the earlier ones: this configuration lists just NEW, and
        // ONLY_REMOTE is still found afterwards.
        second.serviceConfigs = {{"NEW", "n"}};
        config.loadFromDto(second);
        QCOMPARE(config.get("ONLY_REMOTE").value_or("<none>"), QStringLiteral("r"));
        QCOMPARE(config.get("NEW").value_or("<none>"), QStringLiteral("n"));
    }

    // The first AppConfig lives in a block of its own, so by the time the second is created the
    // stored text is all that is left of it.
    void storedFormRestored()
    {
        {
            AppConfig config;
            AppConfigDTO dto = registry(
                {{"lab", {{"serviceEndpoint", "/svc/lab/"}, {"endpoints", {{"getLab", "/get"}}}}}});
            dto.thirdPartyKeys = {{"MAP", "key"}};
            config.loadFromDto(dto);
        }
        const Json object = Json::parse(stored().toStdString());
        QVERIFY(object.at("_dto").is_string());
        // Parsed a second time because "_dto" holds the configuration as JSON text inside a JSON
        // string, not as a nested object.
        const Json dto = Json::parse(object.at("_dto").get<std::string>());
        std::vector<std::string> keys;
        for (auto it = dto.begin(); it != dto.end(); ++it)
            keys.push_back(it.key());
        // Checks the order as well as the names; it is not alphabetical, so the Json type must
        // keep insertion order. The two maps that were left empty are written too.
        QCOMPARE(keys, (std::vector<std::string>{"endpoints", "thirdPartyKeys", "layoutConfigs", "serviceConfigs"}));

        AppConfig restarted;
        restarted.loadStored();
        QCOMPARE(restarted.getFullEndpoint("lab", "getLab").value_or("<none>"), QStringLiteral("/svc/lab/get"));
        QCOMPARE(restarted.get("MAP").value_or("<none>"), QStringLiteral("key"));
        // The registry's own text is a remote setting after a restart.
        QCOMPARE(restarted.get("_dto").value_or("<none>"),
                 QString::fromStdString(object.at("_dto").get<std::string>()));
    }

    // Clearing writes an empty object, and a later loadStored() reads that as no settings and no
    // DTO. The configuration has both an endpoint and a setting, so each kind is seen to go.
    void clearedStateStoresEmptyObject()
    {
        AppConfig config;
        AppConfigDTO dto = registry({{"lab", {{"serviceEndpoint", "/svc/lab"}, {"endpoints", Json::object()}}}});
        dto.serviceConfigs = {{"K", "V"}};
        config.loadFromDto(dto);
        config.clearDynamicConfigs();
        QCOMPARE(stored(), QStringLiteral("{}"));
        QVERIFY(!config.getEndpoint("lab"));
        AppConfig restarted;
        restarted.loadStored();
        QVERIFY(restarted.dynamicConfigs().empty());
        QVERIFY(!restarted.dto());
    }

    // Plain literals below: moc misreads these inside raw strings.
    void damagedStoredFormStartsEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "{not json";
        QTest::newRow("not an object") << "[1,2]";
        // The setting K is valid in itself, yet the unreadable "_dto" beside it discards it too:
        // stored text is taken as a whole or not at all.
        QTest::newRow("_dto not JSON") << "{\"K\":\"V\",\"_dto\":\"{broken\"}";
        // The quotes are escaped twice because the DTO is text within text. What it lacks is
        // "endpoints", the one map the reader insists on.
        QTest::newRow("_dto without endpoints") << "{\"K\":\"V\",\"_dto\":\"{\\\"thirdPartyKeys\\\":{}}\"}";
        QTest::newRow("_dto with non-text setting")
            << "{\"_dto\":\"{\\\"endpoints\\\":{},\\\"serviceConfigs\\\":{\\\"a\\\":1}}\"}";
    }
    void damagedStoredFormStartsEmpty()
    {
        QFETCH(QString, text);
        store(text);
        AppConfig config;
        // Damage must not surface as an exception, since nothing here would catch it; the object
        // just stays empty.
        config.loadStored();
        QVERIFY(config.dynamicConfigs().empty());
        QVERIFY(!config.dto());
    }

    void dtoReader_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("reads");
        QTest::newRow("minimal") << R"({"endpoints":{}})" << true;
        QTest::newRow("no endpoints") << R"({"thirdPartyKeys":{}})" << false;
        QTest::newRow("entry not an object") << R"({"endpoints":{"lab":"x"}})" << false;
        QTest::newRow("non-text sub-path") << R"({"endpoints":{"lab":{"endpoints":{"a":1}}}})" << false;
        QTest::newRow("non-text setting") << R"({"endpoints":{},"layoutConfigs":{"a":true}})" << false;
        // A null map counts as absent, while a map holding a value that is not text is refused in
        // the row above.
        QTest::newRow("null maps") << R"({"endpoints":{},"layoutConfigs":null})" << true;
    }
    void dtoReader()
    {
        QFETCH(QString, json);
        QFETCH(bool, reads);
        bool ok = true;
        // Every row is well-formed JSON, so an exception here means that the DTO reader refused
        // the content, not that parsing failed.
        try {
            AppConfigDTO::fromJson(Json::parse(json.toStdString()));
        } catch (const std::exception &) {
            ok = false;
        }
        QCOMPARE(ok, reads);
    }

    void environmentFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("env"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second setting has spaces around its equals sign and quotes around its value; the
        // check below expects the bare value, without either. The comment line must be skipped.
        file.write("# comment\nAPI_BASE_URL=http://127.0.0.1:9\nWEBSOCKET_URL = \"ws://127.0.0.1:9/ws\"\n");
        file.close();
        QVERIFY(Environment::load(path));
        QCOMPARE(Environment::value("WEBSOCKET_URL").value_or(""), QStringLiteral("ws://127.0.0.1:9/ws"));
        QString error;
        QVERIFY(!Environment::load(m_dir.filePath(QStringLiteral("missing")), &error));
        // The message has to name the file that could not be read.
        QVERIFY(error.contains(QLatin1String("missing")));
        QFile empty(m_dir.filePath(QStringLiteral("empty")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty file is reported as a failure, just like a missing one.
        QVERIFY(!Environment::load(empty.fileName(), &error));
        // The default file name is unaffected by the other paths loaded above.
        QCOMPARE(Environment::envFile(), QStringLiteral(".env.production"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"

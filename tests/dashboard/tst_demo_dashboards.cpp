// The demo backend's dashboards: each demo account signs in and finds the role dashboard
// of its role on LAB-001; LAB-002 has none; the provider's home dashboard reads and lists
// the provider's labs; the provider without a lab finds none until it creates one.

#include "dashboard_api.h"
#include "lab_dashboard.h"
#include "provider_dashboard.h"
#include "test_main.h"

#include "demo_data.h"
#include "stub_backend.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using namespace velto::test;
using Json = nlohmann::ordered_json;

namespace {

// Signs in through the demo's own route and answers the bearer header it issues.
QByteArray bearerOf(StubBackend &backend, const char *user)
{
    RecordedRequest signIn;
    signIn.method = "POST";
    signIn.path = QStringLiteral("/user/auth/v1/signin");
    signIn.body = QByteArray::fromStdString(Json{{"username", user}, {"password", kDemoPassword}}.dump());
    const StubReply reply = backend.handler("POST", signIn.path)(signIn);
    const Json body = Json::parse(reply.body.toStdString());
    return "Bearer " + QByteArray::fromStdString(body["data"]["token"].get<std::string>());
}

// The answer of a route of the demo, asked with a bearer.
Json ask(StubBackend &backend, const QByteArray &method, const QString &path, const QByteArray &bearer,
         const Json &body = Json())
{
    RecordedRequest r;
    r.method = method;
    r.path = path;
    r.headers.insert("authorization", bearer);
    if (!body.is_null())
        r.body = QByteArray::fromStdString(body.dump());
    return Json::parse(backend.handler(method, path)(r).body.toStdString());
}

LabDashboardResponse labHome(StubBackend &backend, const QString &labId, const QByteArray &bearer)
{
    return LabDashboardResponse::fromJson(
        ask(backend, "GET", QStringLiteral("/svc/providerDashboard/lab-dashboard/") + labId, bearer));
}

QStringList labIds(StubBackend &backend, const QByteArray &bearer)
{
    const Json page = ask(backend, "POST", QStringLiteral("/svc/lab/searchLabs"), bearer,
                          Json{{"pageNumber", 1}, {"pageSize", 15}})["data"];
    QStringList out;
    for (const Json &row : page["rows"])
        out << QString::fromStdString(row["id"].get<std::string>());
    return out;
}

} // namespace

class TestDemoDashboards : public QObject
{
    Q_OBJECT
    StubBackend m_backend;

private slots:
    void initTestCase()
    {
        // The records the dashboards count (the order files would need fonts to draw).
        installDemoSession(m_backend);
        installDemoOrders(m_backend, kDemoOlderOrders, DemoDates::FromToday);
        installDemoFinance(m_backend);
        installDemoCatalogue(m_backend);
        installDemoLabs(m_backend);
        installDemoUsers(m_backend);
        installDemoDashboards(m_backend);
    }

    void eachRoleHasItsDashboard_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("role");
        QTest::newRow("administrator") << kDemoUserName << 1 << "LAB_ADMIN";
        QTest::newRow("provider") << kDemoProviderUserName << 1 << "PROVIDER";
        QTest::newRow("assistant") << kDemoAssistantUserName << 2 << "LAB_ASSISTANT";
        QTest::newRow("phlebotomist") << kDemoPhlebotomistUserName << 3 << "PHLEBOTOMIST";
        QTest::newRow("technician") << kDemoTechnicianUserName << 4 << "FIELD_TECHNICIAN";
        QTest::newRow("pathologist") << kDemoPathologistUserName << 5 << "PATHOLOGIST";
    }
    void eachRoleHasItsDashboard()
    {
        QFETCH(QString, user);
        QFETCH(int, kind);
        QFETCH(QString, role);
        const QByteArray bearer = bearerOf(m_backend, user.toUtf8().constData());
        const LabDashboardResponse home = labHome(m_backend, QStringLiteral("LAB-001"), bearer);
        QCOMPARE(int(home.dashboardData.index()), kind);
        QCOMPARE(home.userRole, role);
        QVERIFY(!labHome(m_backend, QStringLiteral("LAB-002"), bearer).hasRoleDashboard());
    }

    // The provider's businesses are its labs as its labs list shows them, then the
    // pharmacy and the clinic.
    void providerDashboard()
    {
        const QByteArray bearer = bearerOf(m_backend, kDemoProviderUserName);
        const auto data = ProviderDashboardData::fromJson(
            ask(m_backend, "GET", QStringLiteral("/svc/providerDashboard/provider-dashboard"), bearer));
        QVERIFY(data.kpis && !data.kpis->isEmpty());
        QVERIFY(data.labPipeline && data.businesses);
        QStringList businesses;
        for (const ProviderBusiness &b : *data.businesses)
            businesses << b.id;
        QCOMPARE(businesses, (labIds(m_backend, bearer) + QStringList{"PH-001", "CL-001"}));
        QCOMPARE(data.providerName, std::optional<QString>(QStringLiteral("Vikram Mehta")));
    }

    // A provider without a lab finds none, and after creating one finds it; the other
    // provider's list does not change.
    void providerWithoutALab()
    {
        const QByteArray newcomer = bearerOf(m_backend, kDemoNewProviderUserName);
        const QByteArray provider = bearerOf(m_backend, kDemoProviderUserName);
        const QStringList before = labIds(m_backend, provider);
        QVERIFY(labIds(m_backend, newcomer).isEmpty());
        const Json created = ask(m_backend, "POST", QStringLiteral("/svc/lab/createLab"), newcomer,
                                 Json{{"name", "Sen Diagnostics"}, {"email", "sen@example.com"}});
        QVERIFY(created["success"].get<bool>());
        QCOMPARE(labIds(m_backend, newcomer),
                 QStringList{QString::fromStdString(created["data"]["id"].get<std::string>())});
        QCOMPARE(labIds(m_backend, provider), before);
        const auto home = ProviderDashboardData::fromJson(
            ask(m_backend, "GET", QStringLiteral("/svc/providerDashboard/provider-dashboard"), newcomer));
        QVERIFY(home.businesses && home.businesses->size() == 1);
        QCOMPARE(home.totalPipelineOrders, std::optional<qint64>(0));
    }
};

VELTO_TEST_GUILESS_MAIN(TestDemoDashboards)
#include "tst_demo_dashboards.moc"

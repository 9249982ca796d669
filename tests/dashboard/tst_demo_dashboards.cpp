// The demo backend's dashboards: each demo account signs in and finds the role dashboard
// of its role on LAB-001; LAB-002 has none; the provider's home dashboard reads.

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

LabDashboardResponse labHome(StubBackend &backend, const QString &labId, const QByteArray &bearer)
{
    RecordedRequest get;
    get.method = "GET";
    get.path = QStringLiteral("/svc/providerDashboard/lab-dashboard/") + labId;
    get.headers.insert("authorization", bearer);
    const StubReply reply = backend.handler("GET", get.path)(get);
    return LabDashboardResponse::fromJson(Json::parse(reply.body.toStdString()));
}

} // namespace

class TestDemoDashboards : public QObject
{
    Q_OBJECT
    StubBackend m_backend;

private slots:
    void initTestCase()
    {
        installDemoSession(m_backend);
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

    void providerDashboard()
    {
        const auto data = ProviderDashboardData::fromJson(Json::parse(demoProviderDashboard().toStdString()));
        QVERIFY(data.kpis && !data.kpis->isEmpty());
        QVERIFY(data.labPipeline && data.businesses);
    }
};

VELTO_TEST_GUILESS_MAIN(TestDemoDashboards)
#include "tst_demo_dashboards.moc"

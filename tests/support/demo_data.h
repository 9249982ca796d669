#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace velto::test {
class StubBackend;
class StompBrokerStub;
struct RecordedRequest;

// The demo's accounts (also listed in the README); one password for all.
// A lab administrator: lands on its lab by its entity.
inline constexpr const char *kDemoUserName = "admin@velto.demo";
// A provider user: lands on the route its access descriptor names ("/labs").
inline constexpr const char *kDemoProviderUserName = "provider@velto.demo";
// A provider user whose provider has no lab yet: lands on "/labs", whose empty list offers
// "Create Lab"; a lab created there is listed for the rest of the run.
inline constexpr const char *kDemoNewProviderUserName = "newprovider@velto.demo";
// An account that waits for verification: lands on "/auth/verification".
inline constexpr const char *kDemoPendingUserName = "pending@velto.demo";
// One account per role of the lab LAB-001, each landing on its lab's home with the
// dashboard of that role.
inline constexpr const char *kDemoAssistantUserName = "assistant@velto.demo";
inline constexpr const char *kDemoPhlebotomistUserName = "phlebotomist@velto.demo";
inline constexpr const char *kDemoTechnicianUserName = "technician@velto.demo";
inline constexpr const char *kDemoPathologistUserName = "pathologist@velto.demo";
inline constexpr const char *kDemoPassword = "demo1234";
// The phlebotomist's user id: the agent of the demo's home collections (ORD-2026-001044,
// tracked live), so that signing in as the phlebotomist offers "Track" on them.
inline constexpr const char *kDemoAgentId = "USR-PHL-204";
// The field technician's user id: the one an equipment visit is assigned to by default.
inline constexpr const char *kDemoTechnicianId = "USR-TEC-311";
// The provider of the demo labs.
inline constexpr const char *kDemoProviderId = "PRV-9";

// The demo orders' dates: as recorded (their appointments on 15 December 2026, which the
// order tests read), or moved by whole days so that that day is today, as the demo
// program serves them: today's visits, the agents' work of the day and its counters.
enum class DemoDates { AsRecorded, FromToday };

// Registers the demo dataset's routes on the backend.
void installDemoData(StubBackend &backend, DemoDates dates = DemoDates::AsRecorded);
// The demo lab's orders and every call of the order clients; `olderOrders` more orders
// of the lab (copies of the seven with their own ids and patients) give the list pages.
void installDemoOrders(StubBackend &backend, int olderOrders = 0, DemoDates dates = DemoDates::AsRecorded);
// How many older orders the demo program serves besides the seven.
inline constexpr int kDemoOlderOrders = 18;
// Files of the demo orders: a PNG report of ORD-2026-001046 and uploads kept with their
// bytes; call after installDemoOrders, whose file routes it extends.
void installDemoOrderFiles(StubBackend &backend);
// The lab's agents, reassignment and reschedule requests over the demo orders; call
// after installDemoOrders.
void installDemoOrderTools(StubBackend &backend);
// Sign-in, renewal, sign-out, access descriptor and capabilities of the demo accounts.
void installDemoSession(StubBackend &backend);
// The settings of the demo lab "LAB-001": order configuration, notification switches,
// slots, holidays, fee slabs and the slot collection fee setting.
void installDemoSettings(StubBackend &backend);
// The finance of "LAB-001": settlements, the sales report and bulk discount logs.
void installDemoFinance(StubBackend &backend);
// The test catalogue of LAB-001: master tests, mappings with prices, bulk mapping;
// `extraTests` more (numbered copies of the demo's rows) for the benchmarks.
void installDemoCatalogue(StubBackend &backend, int extraTests = 0);
// The provider's labs with document types, payout account, status and panel doctors.
void installDemoLabs(StubBackend &backend);
// The staff users of the demo labs with the user option sets; adding, editing and
// deleting them is kept for the run.
void installDemoUsers(StubBackend &backend);
// The order UI configuration (tests/data/lab_order_ui_config.json).
void installDemoUiConfig(StubBackend &backend);
// The lab home's dashboard of LAB-001 for the signed-in account's role, the answer of a
// lab without a dashboard (LAB-002), and the provider's home dashboard.
void installDemoDashboards(StubBackend &backend);
// The demo's lab home answer of a lab for a role ("LAB_ADMIN", "PROVIDER_ADMIN", ...), and
// the provider's home dashboard, as the demo backend serves them.
QByteArray demoLabDashboard(const QString &labId, const char *role);
QByteArray demoProviderDashboard();
// Of the demo account whose token a request carries, or null without one: its role
// ("LAB_ADMIN", ...), its user id, its provider, and its name when it is a provider user.
const char *demoRoleOf(const RecordedRequest &request);
const char *demoUserIdOf(const RecordedRequest &request);
const char *demoProviderOf(const RecordedRequest &request);
const char *demoProviderNameOf(const RecordedRequest &request);
// The release feed: a newer release and its (unsigned) installer.
void installDemoRelease(StubBackend &backend);
// Registration, security codes (printed on the console), verification and password
// reset; call after installDemoSession, whose sign-in it extends.
void installDemoAccount(StubBackend &backend);
// Map tiles (drawn here), directions, places and the IP location service under
// "/tiles/{z}/{x}/{y}.png", "/maps/api/..." and "/ip/".
void installDemoMaps(StubBackend &backend);
// The demo's road between two points: a few straight legs, south first, then across.
QList<QPair<double, double>> demoRoad(double lat1, double lng1, double lat2, double lng2);
// Sends position frames of the demo agent, moving along its route to the customer of
// ORD-2026-001044, to every tracking topic while one is subscribed.
void startDemoTracking(StompBrokerStub &broker);
// Greets each user who subscribes to a personal topic with an in-app notification.
void installDemoStomp(StompBrokerStub &broker);
} // namespace velto::test

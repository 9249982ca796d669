// One settlement against the stub: the texts of each section, who may record a payment,
// the payment with its checked and trimmed reference, a failed payment, the payment link
// (web addresses only), the documents handed to the file viewer, and loads that fail or
// refresh.

#include "form_model.h"
#include "lab_settlement_detail_screen_controller.h"
#include "test_main.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include "finance_harness.h"
#include "recording_launcher.h"
#include "stub_backend.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// Drives the settlement detail controller against a stub server and checks what a screen would
// show or send. A test sets the stub's answer, calls loaded() to start a controller and wait for
// its load, then inspects the view map, the payment form, the toasts or the recorded requests.
// That order matters: an answer changed after loaded() is not seen until a refresh. Harness and
// launcher are shared by the tests, so init() resets them. The settlement is requested as stl-x
// but its body carries the id stl-0043, and the payment path is built from the body's id.
const QString kPayPath = QStringLiteral("/svc/orderConfig/settlements/stl-0043/process-payment");

// A value of the view by its path: "documents.0.canOpen".
QVariant at(const QVariantMap &view, const QString &path)
{
    QVariant v = view;
    // Each step replaces v with the value one level down. For "documents.0.canOpen" that is the
    // map entry "documents", then list element 0, then its map entry "canOpen".
    for (const QString &part : path.split(u'.')) {
        bool index = false;
        const int i = part.toInt(&index);
        // A part that parses as a number is taken as a list index, anything else as a map key, so
        // a map key made of digits cannot be reached. A missing key or an index past the end gives
        // an invalid QVariant instead of an assertion, and later steps keep it invalid; texts()
        // relies on this to prove that a row is absent.
        v = index ? v.toList().value(i) : v.toMap().value(part);
    }
    return v;
}
} // namespace

// Qt Test runs a slot once for each row its _data slot adds, with init() before each run.
// Controllers are made inside the tests, so what passes from one run to the next is the state of
// the two members below.
class TestSettlementDetail : public QObject
{
    Q_OBJECT

    test::FinanceHarness m_h;
    // Installed by address as the application's launcher, so it has to outlive that registration;
    // cleanupTestCase() withdraws it while the fixture still exists.
    test::RecordingUrlLauncher m_launcher;

    // Returns a controller whose first load has ended, in success or in failure, so callers check
    // state() themselves where it matters. After a timeout the controller is returned all the
    // same, with the failure already recorded.
    std::unique_ptr<LabSettlementDetailScreenController> loaded(const QString &id = QStringLiteral("stl-x"))
    {
        auto c = std::make_unique<LabSettlementDetailScreenController>();
        c->setSettlementId(id);
        c->start();
        // The QTRY macros leave the enclosing function with a plain return, which does not compile
        // in a function that returns a pointer. The lambda gives them a void function to leave.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                c->state() == RecordScreenController::Shown || c->state() == RecordScreenController::Failed, 10000);
        }();
        return c;
    }
    // Types the reference and submits; waits until the answer has ended the submission.
    static void pay(LabSettlementDetailScreenController &c, const QString &reference)
    {
        // The spy is set up before submitting, because a payment that cannot be sent ends its
        // submission inside submitPayment(). In that case the wait below is skipped, as waiting
        // for a further signal would run into the timeout.
        QSignalSpy ended(c.paymentForm(), &FormModel::submittingChanged);
        c.paymentForm()->setValue(QStringLiteral("utr"), reference);
        c.submitPayment();
        // Sent: every control waits for the answer (a payment that cannot be sent ends at once).
        if (c.paymentForm()->submitting())
            QVERIFY(ended.wait(10000) || !c.paymentForm()->submitting());
        // A failed check here leaves pay() but not the calling test, which goes on with its own
        // checks after the failure is recorded.
        QVERIFY(!c.paymentForm()->submitting());
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        UrlLauncher::setInstance(&m_launcher);
    }
    void cleanupTestCase()
    {
        UrlLauncher::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // The order counts: the harness is set up again first, then the unpatched settlement is
        // served, and the request log is emptied last. Tests that expect exactly one request count
        // from this point.
        m_h.reinstall();
        test::serveSettlement(m_h.stub, "{}");
        m_h.stub.clearRequests();
        // Assigns a fresh value into the same object, so the address given to UrlLauncher stays
        // valid while the recorded links and the accepts flag go back to their defaults.
        m_launcher = test::RecordingUrlLauncher();
    }

    void texts_data()
    {
        // The patch is a JSON object laid over the stub's standard settlement: "{}" leaves it as
        // it is, and a null field tests what the screen shows when the server has no value. An
        // invalid QVariant as the expected value means that nothing may exist at the path.
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("reference") << QByteArray("{}") << "reference" << QVariant("STL/2026/12/0043");
        QTest::newRow("period") << QByteArray("{}") << "period" << QVariant("Period: 1 Nov 2026 → 30 Nov 2026");
        QTest::newRow("period without start")
            << QByteArray(R"({"settlementPeriodStart":null})") << "period" << QVariant("Period: - → 30 Nov 2026");
        QTest::newRow("status") << QByteArray("{}") << "statusTitle" << QVariant("Pending");
        QTest::newRow("no status") << QByteArray(R"({"status":null})") << "statusTitle" << QVariant("Unknown");
        QTest::newRow("direction") << QByteArray("{}") << "directionTitle" << QVariant("Lab pays Velto");
        QTest::newRow("no direction") << QByteArray(R"({"settlementDirection":null})") << "directionTitle"
                                      << QVariant("No payment");
        // Lab collected 4,950 with 618.75 commission; the platform 400 with 50.
        QTest::newRow("lab commission") << QByteArray("{}") << "labCommission" << QVariant("₹619");
        // The platform holds 400 - 50 = 350 for the lab, and the lab owes 618.75 in commission:
        // 350 - 618.75 = -268.75, shown rounded to whole rupees with the sign before the currency
        // symbol.
        QTest::newRow("net") << QByteArray("{}") << "netSettlement" << QVariant("-₹269");
        QTest::newRow("net negative") << QByteArray("{}") << "netNegative" << QVariant(true);
        QTest::newRow("net missing") << QByteArray(R"({"netSettlementAmount":null})") << "netSettlement"
                                     << QVariant("-");
        QTest::newRow("net missing is not negative")
            << QByteArray(R"({"netSettlementAmount":null})") << "netNegative" << QVariant(false);
        QTest::newRow("owed") << QByteArray("{}") << "paymentSubtitle" << QVariant("Lab owes Velto ₹269");
        // Two missing amounts read differently: without the net amount the text is "-", while the
        // sentence about who owes falls back to ₹0. They are separate fields, so patching one
        // leaves the other in place.
        QTest::newRow("owed, no amount") << QByteArray(R"({"absoluteSettlementAmount":null})") << "amountLine"
                                         << QVariant("Lab owes Velto ₹0");
        QTest::newRow("orders title") << QByteArray("{}") << "ordersTitle" << QVariant("Orders (4)");
        QTest::newRow("orders counts") << QByteArray("{}") << "ordersSubtitle" << QVariant("Velto: 1 · Lab: 3");
        // Without an order list the title drops its count altogether; it does not become "Orders
        // (0)".
        QTest::newRow("no orders") << QByteArray(R"({"orders":null})") << "ordersTitle" << QVariant("Orders");
        QTest::newRow("lab collected") << QByteArray("{}") << "orders.0.collectedBy" << QVariant("Lab collected");
        QTest::newRow("lab collected colour") << QByteArray("{}") << "orders.0.collectedColor" << QVariant("success");
        QTest::newRow("velto collected") << QByteArray("{}") << "orders.1.collectedBy"
                                         << QVariant("Online (Velto collected)");
        QTest::newRow("velto collected colour") << QByteArray("{}") << "orders.1.collectedColor" << QVariant("info");
        // A collector the screen has no wording for is shown by its raw code, in the same colour
        // as the lab.
        QTest::newRow("other collector") << QByteArray(R"({"orders":[{"orderId":"o","paymentCollectedBy":"PARTNER"}]})")
                                         << "orders.0.collectedBy" << QVariant("PARTNER");
        QTest::newRow("other collector colour")
            << QByteArray(R"({"orders":[{"orderId":"o","paymentCollectedBy":"PARTNER"}]})") << "orders.0.collectedColor"
            << QVariant("success");
        QTest::newRow("net impact") << QByteArray("{}") << "orders.0.netImpact" << QVariant("-₹181");
        // A document can be opened when it has been sent and has a file. The four rows here break
        // one condition at a time: the invoice is sent but has no file, the report has a file but
        // is not sent. The status text follows the sent flag alone, so the invoice still reads
        // "Sent".
        QTest::newRow("invoice sent, no file")
            << QByteArray(R"({"invoiceFileId":null})") << "documents.0.canOpen" << QVariant(false);
        QTest::newRow("invoice sent, no file: Sent")
            << QByteArray(R"({"invoiceFileId":null})") << "documents.0.statusText" << QVariant("Sent");
        QTest::newRow("report pending with file")
            << QByteArray(R"({"reportSent":false})") << "documents.1.canOpen" << QVariant(false);
        QTest::newRow("report pending: Pending")
            << QByteArray(R"({"reportSent":false})") << "documents.1.statusText" << QVariant("Pending");
        QTest::newRow("report caption") << QByteArray("{}") << "documents.1.caption" << QVariant("f-rep-stl-0043");
        // The GST section disappears when rate, amount and GSTIN are all zero or empty. The next
        // row shows that a GSTIN alone brings it back, with the missing rate written as 0.0%.
        QTest::newRow("no GST") << QByteArray(R"({"gstRate":0,"gstOnCommission":0,"labGstin":""})") << "showGst"
                                << QVariant(false);
        QTest::newRow("GSTIN only") << QByteArray(R"({"gstRate":null,"gstOnCommission":0,"labGstin":"29X"})")
                                    << "gstRows.0.value" << QVariant("0.0%");
        QTest::newRow("GST rate") << QByteArray("{}") << "gstRows.0.value" << QVariant("18.0%");
        QTest::newRow("GST rate with decimals")
            << QByteArray(R"({"gstRate":12.5})") << "gstRows.0.value" << QVariant("12.5%");
        // 09:00 UTC is 6 December everywhere from UTC-9 to UTC+14, so in those zones the expected
        // day is the same whether or not the time is converted to local time.
        QTest::newRow("processed at") << QByteArray(R"({"processedAt":"2026-12-06T09:00:00Z"})") << "metadata.2.value"
                                      << QVariant("6 Dec 2026");
        QTest::newRow("not processed") << QByteArray("{}") << "metadata.1.value" << QVariant("-");
        // The failure reason takes the fifth metadata row. When both reason and notes are empty
        // that row does not exist, which the last entry checks with an invalid QVariant.
        QTest::newRow("failure reason") << QByteArray(R"({"failureReason":"Bounced"})") << "metadata.4.color"
                                        << QVariant("error");
        QTest::newRow("no failure, no notes")
            << QByteArray(R"({"failureReason":"","notes":""})") << "metadata.4" << QVariant();
    }
    void texts()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        // Replaces the standard settlement that init() served, and must come before loaded(),
        // which fetches it.
        test::serveSettlement(m_h.stub, patch);
        auto c = loaded();
        QCOMPARE(c->state(), RecordScreenController::Shown);
        const QVariant value = at(c->view(), path);
        // Values are compared as text, so a flag must be present to match: false reads "false",
        // while a missing key reads "" and fails. Only the rows that expect absence take the first
        // branch.
        if (!expected.isValid())
            QVERIFY2(!value.isValid(), qPrintable(value.toString()));
        else
            QCOMPARE(value.toString(), expected.toString());
    }

    void whoMayPay_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<bool>("canUpdate");
        // The section shows when a payment can be entered or transfer details exist. The title
        // follows from the first condition: "Update Payment" if it holds, else "Payment Details".
        QTest::addColumn<QString>("title"); // "" when the section is left out
        QTest::newRow("owes, pending") << "LAB_TO_VELTO"
                                       << "PENDING" << true << true << "Update Payment";
        // A failed payment may be entered again, so this row expects the section although there
        // are no transfer details.
        QTest::newRow("owes, failed") << "LAB_TO_VELTO"
                                      << "FAILED" << false << true << "Update Payment";
        // The states in which a lab that owes money still may not enter a payment. Transfer
        // details are present, so the section stays visible under its read-only title.
        for (const char *status : {"DRAFT", "PROCESSING", "COMPLETED", "CANCELLED"})
            QTest::addRow("owes, %s", status) << "LAB_TO_VELTO" << status << true << false << "Payment Details";
        QTest::newRow("is owed, pending") << "VELTO_TO_LAB"
                                          << "PENDING" << true << false << "Payment Details";
        QTest::newRow("zero, pending, no transfer") << "ZERO"
                                                    << "PENDING" << false << false << "";
        QTest::newRow("owes, completed, no transfer") << "LAB_TO_VELTO"
                                                      << "COMPLETED" << false << false << "";
    }
    void whoMayPay()
    {
        QFETCH(QString, direction);
        QFETCH(QString, status);
        QFETCH(bool, transfer);
        QFETCH(bool, canUpdate);
        QFETCH(QString, title);
        // The third placeholder takes either nothing or a whole extra member with its leading
        // comma. For ZERO, PENDING and no transfer the patch is
        // {"settlementDirection":"ZERO","status":"PENDING","transferDetails":null}.
        test::serveSettlement(m_h.stub, QStringLiteral(R"({"settlementDirection":"%1","status":"%2"%3})")
                                            .arg(direction, status, transfer ? "" : R"(,"transferDetails":null)")
                                            .toUtf8());
        auto c = loaded();
        const QVariantMap view = c->view();
        QCOMPARE(view.value("canUpdate").toBool(), canUpdate);
        QCOMPARE(view.value("showPayment").toBool(), !title.isEmpty());
        if (!title.isEmpty())
            QCOMPARE(view.value("paymentTitle").toString(), title);
    }

    void referenceChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please enter a transaction ID";
        QTest::newRow("spaces") << "   "
                                << "Please enter a transaction ID";
        // Six characters typed but two after trimming, so the minimum of three is applied to the
        // trimmed text. The row of spaces likewise counts as empty.
        QTest::newRow("two in spaces") << "  ab  "
                                       << "Transaction ID must be at least 3 characters";
    }
    void referenceChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto c = loaded();
        QSignalSpy finished(c.get(), &LabSettlementDetailScreenController::paymentFinished);
        c->paymentForm()->setValue(QStringLiteral("utr"), typed);
        c->submitPayment();
        // Checked without waiting: the form's error is set inside submitPayment(), and the
        // submission never begins.
        QCOMPARE(c->paymentForm()->error(QStringLiteral("utr")), message);
        QVERIFY(!c->paymentForm()->submitting());
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_h.stub.requestsTo(kPayPath).isEmpty());
    }

    void paymentIsRecorded()
    {
        auto c = loaded();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        pay(*c, QStringLiteral("  UTR2026121500043  "));
        const auto sent = m_h.stub.requestsTo(kPayPath);
        QCOMPARE(sent.size(), 1);
        const Json body = Json::parse(sent.first().body.toStdString());
        // The keys are collected in the order they were sent, since ordered_json keeps it where
        // the plain json type would sort them. The comparison therefore pins both the set of
        // fields and their order.
        QStringList keys;
        for (const auto &[key, value] : body.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, QStringList({"settlementId", "paymentTransactionId", "paymentInitiatedAt", "paymentCompletedAt",
                                    "processedBy"}));
        QCOMPARE(body["settlementId"], "stl-0043");
        // The spaces typed around the reference are gone from the body, and the id is the one in
        // the loaded settlement, not the stl-x it was requested by.
        QCOMPARE(body["paymentTransactionId"], "UTR2026121500043");
        QVERIFY(body["paymentCompletedAt"].is_null());
        QCOMPARE(body["processedBy"], "PROVIDER_USER");
        // The start time must be UTC with milliseconds or microseconds: three fraction digits,
        // optionally three more, then Z. A local time or a numeric offset does not match.
        static const QRegularExpression utc(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?Z$)"));
        QVERIFY(utc.match(QString::fromStdString(body["paymentInitiatedAt"].get<std::string>())).hasMatch());
        // The answer is shown at once: processing now, no payment to enter; no reload.
        QCOMPARE(c->view().value("statusTitle").toString(), QStringLiteral("Processing"));
        QCOMPARE(c->view().value("canUpdate").toBool(), false);
        QCOMPARE(m_h.stub.requestsTo(test::FinanceHarness::settlementPath("stl-x")).size(), 1);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().value(0).toString(), QStringLiteral("Payment updated successfully"));
        QCOMPARE(toasts.first().value(1).toString(), QStringLiteral("success"));
    }

    // A payment that fails keeps the dialog open with the reference as typed, and the
    // message names the cause (the server's words when it refused), never the request's path.
    void failedPayment_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "refused"
                                 << "Failed to update payment: Exception: Settlement is locked";
        QTest::newRow("server error with its message") << "502"
                                                       << "Failed to update payment: Exception: Bank timeout";
        // The body has an "error" field but no "message", so the toast falls back to the HTTP
        // status.
        QTest::newRow("server error without a message")
            << "502 bare"
            << "Failed to update payment: Exception: Http status error [502]";
        // The reply used for this row, [1], is valid JSON but an array, and the controller needs
        // an object.
        QTest::newRow("unreadable answer") << "html"
                                           << "Failed to update payment: Exception: the answer is not a JSON object";
        // The wording for a lost connection is left open: an empty message makes the test check
        // just the common prefix, the absence of the path and host, and the toast's type.
        QTest::newRow("dropped connection") << "dropped"
                                            << "";
    }
    void failedPayment()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        m_h.stub.on("POST", kPayPath,
                    fault == u"refused" ? test::StubReply::json(R"({"success":false,"message":"Settlement is locked"})")
                    : fault == u"502"   ? test::StubReply::json(R"({"message":"Bank timeout"})", 502)
                    : fault == u"502 bare" ? test::StubReply::json(R"({"error":"Bad Gateway"})", 502)
                    : fault == u"html"     ? test::StubReply::json("[1]")
                                           : test::StubReply::dropped());
        auto c = loaded();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy finished(c.get(), &LabSettlementDetailScreenController::paymentFinished);
        pay(*c, QStringLiteral("  UTR1  "));
        // (Qt's network access sends a request again once when the connection drops.)
        QVERIFY(!m_h.stub.requestsTo(kPayPath).isEmpty());
        QCOMPARE(finished.count(), 0);
        // Trimming applies to what is sent, not to the form, so the user finds the text exactly as
        // typed, spaces included.
        QCOMPARE(c->paymentForm()->text(QStringLiteral("utr")), QStringLiteral("  UTR1  "));
        QCOMPARE(toasts.count(), 1);
        const QString text = toasts.first().value(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Failed to update payment: Exception: ")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("/svc")) && !text.contains(QStringLiteral("process-payment")) &&
                     !text.contains(QStringLiteral("127.0.0.1")),
                 qPrintable(text));
        if (!message.isEmpty())
            QCOMPARE(text, message);
        QCOMPARE(toasts.first().value(1).toString(), QStringLiteral("error"));
        QCOMPARE(c->view().value("statusTitle").toString(), QStringLiteral("Pending"));
        QCOMPARE(c->view().value("canUpdate").toBool(), true);
        // The same reference goes again once the fault is gone.
        m_h.stub.remove("POST", kPayPath);
        pay(*c, c->paymentForm()->text(QStringLiteral("utr")));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(c->view().value("statusTitle").toString(), QStringLiteral("Processing"));
    }

    // Without an id the payment would go to the path of no settlement: it fails unsent.
    void paymentWithoutId()
    {
        // The payment takes its id from the loaded settlement, so a null there leaves none to
        // send, even though the controller was given stl-x.
        test::serveSettlement(m_h.stub, R"({"id":null})");
        auto c = loaded();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        pay(*c, QStringLiteral("UTR1"));
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/orderConfig/settlements//process-payment")).isEmpty());
        QCOMPARE(toasts.count(), 1);
        QVERIFY(toasts.first().value(0).toString().startsWith(QStringLiteral("Failed to update payment: ")));
    }

    void paymentLink_data()
    {
        QTest::addColumn<QString>("link");
        // What the launcher answers when it is offered a link. It is true in the rows with
        // unsuitable links, so there the refusal can only come from the controller.
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://pay.velto.demo/stl-0043?ref=a%20b" << true << true;
        QTest::newRow("http") << "http://pay.velto.demo/stl-0043" << true << true;
        // QUrl lowercases the scheme while parsing, so HTTPS passes the same test as https.
        QTest::newRow("upper-case scheme") << "HTTPS://pay.velto.demo/x" << true << true;
        QTest::newRow("launcher refuses") << "https://pay.velto.demo/x" << false << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        // The right scheme is not enough: three slashes leave the host empty, and such a link is
        // refused as well.
        QTest::newRow("no host") << "https:///pay" << true << false;
        QTest::newRow("script") << "javascript:alert(1)" << true << false;
        QTest::newRow("other program") << "ms-settings:privacy" << true << false;
        QTest::newRow("relative") << "pay/stl-0043" << true << false;
        QTest::newRow("ill-formed") << "https://pay velto demo/%zz" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void paymentLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, accepts);
        QFETCH(bool, opened);
        // Built as JSON and dumped, so that characters in a link are escaped properly. The key's
        // odd capitals are needed: it is the spelling under which the controller finds the link.
        Json patch{{"transferDetails", {{"paymentLInk", link.toStdString()}}}};
        test::serveSettlement(m_h.stub, QByteArray::fromStdString(patch.dump()));
        m_launcher.accepts = accepts;
        auto c = loaded();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->openPaymentLink();
        QCOMPARE(m_launcher.opened.size(), opened ? 1 : 0);
        if (opened) {
            QCOMPARE(m_launcher.opened.first().host(), QStringLiteral("pay.velto.demo"));
            QCOMPARE(toasts.count(), 0);
        } else {
            QCOMPARE(toasts.count(), 1);
            QCOMPARE(toasts.first().value(0).toString(), QStringLiteral("Could not open payment link"));
            QCOMPARE(toasts.first().value(1).toString(), QStringLiteral("error"));
        }
        // Nothing but a web address with a host is even offered to the desktop.
        for (const QUrl &url : m_launcher.offered)
            QVERIFY(url.scheme() == u"http" || url.scheme() == u"https");
    }

    void documentsOpenInTheViewer()
    {
        test::serveSettlement(m_h.stub, R"({"reportSent":false})");
        auto c = loaded();
        QSignalSpy views(c.get(), &LabSettlementDetailScreenController::fileViewRequested);
        c->openDocument(1); // not sent
        // An index past the end of the documents is ignored, just like a document that has not
        // been sent.
        c->openDocument(7);
        QCOMPARE(views.count(), 0);
        c->openDocument(0);
        QCOMPARE(views.count(), 1);
        // The viewer receives the file's id first, then a title made of the document's name and
        // the settlement's reference.
        QCOMPARE(views.first().value(0).toString(), QStringLiteral("f-inv-stl-0043"));
        QCOMPARE(views.first().value(1).toString(), QStringLiteral("Invoice - STL/2026/12/0043"));
    }

    void loads()
    {
        auto missing = loaded(QStringLiteral("stl-none"));
        QCOMPARE(missing->state(), RecordScreenController::Failed);
        QCOMPARE(missing->errorText(), QStringLiteral("Failed to load settlement"));

        auto c = loaded();
        QCOMPARE(c->title(), QStringLiteral("STL/2026/12/0043"));
        // A reload keeps the settlement on screen while it runs.
        c->refresh();
        // Checked before the event loop runs again, so the reload is still under way here.
        QCOMPARE(c->state(), RecordScreenController::Shown);
        QVERIFY(c->refreshing());
        QTRY_VERIFY(!c->refreshing());
        // A failed reload shows the error view; the settlement stays behind it.
        m_h.stub.on("GET", test::FinanceHarness::settlementPath("stl-x"), test::StubReply::dropped());
        c->refresh();
        QTRY_COMPARE(c->state(), RecordScreenController::Failed);
        QCOMPARE(c->title(), QStringLiteral("STL/2026/12/0043"));

        // Puts a good answer back on the path that was just dropped, so a refresh recovers from
        // the error view. With no reference number the title falls back to a general word.
        test::serveSettlement(m_h.stub, R"({"settlementReferenceNo":null})");
        c->refresh();
        QTRY_COMPARE(c->state(), RecordScreenController::Shown);
        QCOMPARE(c->title(), QStringLiteral("Settlement"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the class.
VELTO_TEST_MAIN(TestSettlementDetail)
#include "tst_settlement_detail.moc"

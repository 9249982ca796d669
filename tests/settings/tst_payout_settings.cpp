// The payout section against the stub backend: the form's checks in their order, the
// masked account number and the verification time, what a save sends, and a save or
// delete pressed again while it runs.

#include "lab_payout_config_settings_controller.h"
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

// The three paths name the lab. The delete path also ends in 7, the id of the destination in
// kBank, so the delete tests work with that destination alone.
const QString kGet = QStringLiteral("/svc/labPayout/getConfig/LAB-P");
const QString kSave = QStringLiteral("/svc/labPayout/createOrUpdateConfig/LAB-P");
const QString kDelete = QStringLiteral("/svc/labPayout/deleteConfig/LAB-P/7");

// Serves both as the loaded destination and as the answer to a save. Its account number differs
// from the one fillBank() types, which keeps sent and returned data apart.
const char *kBank = R"({"id":7,"labId":"LAB-P","payoutMethod":"BANK","accountNumber":"123456789012",
    "ifscCode":"HDFC0001234","accountHolderName":"Velto Labs","accountType":"SAVINGS","upiId":null,
    "verificationStatus":"VERIFIED","verificationMessage":"Name matched","verifiedAt":"2024-03-05T09:07:00Z",
    "verifierName":"Penny drop","bankResponseName":"VELTO LABS","nameMatchScore":96})";

// Wraps JSON text in the backend's envelope; "null" gives an answer with empty data. A delay keeps
// the request running, so a test can press again before the answer comes.
test::StubReply answerWith(const char *data, const char *message = "", bool success = true, int delayMs = 0)
{
    test::StubReply reply = test::StubReply::json(QByteArray::fromStdString(
        Json{{"success", success}, {"message", message}, {"data", Json::parse(data)}}.dump()));
    reply.delayMs = delayMs;
    return reply;
}

} // namespace

// init() sets the GET answer back to "no configuration" before each test, so a test that needs a
// destination registers it before calling section(). Save and delete answers are registered by the
// tests that use them.
class TestPayoutSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Waits for loadingChanged twice, at the start and the end of the load. That works with and
    // without a destination, so the same helper serves the empty form and the filled view.
    std::unique_ptr<LabPayoutConfigSettingsController> section()
    {
        auto c = std::make_unique<LabPayoutConfigSettingsController>();
        QSignalSpy loading(c.get(), &SettingsSection::loadingChanged);
        c->setLabId(QStringLiteral("LAB-P"));
        [&] { QTRY_COMPARE(loading.size(), 2); }();
        return c;
    }
    // Fills in what passes the bank checks. Method and account type are left at their defaults,
    // which the save test then finds as BANK and CURRENT. The IFSC code is in small letters on
    // purpose, to show that the save capitalises it.
    static void fillBank(LabPayoutConfigSettingsController &c)
    {
        c.setAccountNumber(QStringLiteral("987654321"));
        c.setIfscCode(QStringLiteral("sbin0a1b2c3"));
        c.setHolderName(QStringLiteral("Velto Labs"));
        c.setConsent(true);
    }
    // Joins kind and text, as in "error:Queued", so one comparison covers both; no toast gives an
    // empty string.
    QString lastToast(QSignalSpy &toasts) const
    {
        return toasts.isEmpty() ? QString() : toasts.last().at(1).toString() + u':' + toasts.last().at(0).toString();
    }

private slots:
    void initTestCase() { m_h.start({}); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // An answer without "data" means no destination is stored, although "success" is true.
        m_h.stub.on("GET", kGet, test::StubReply::json(R"({"success":true,"message":"No payout configuration"})"));
        m_h.stub.clearRequests();
    }

    // The first failing check names the fault; texts are taken as typed.
    void checks_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("ifsc");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("upi");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("message");
        // Everything is missing at once, consent included, and the account number is named: it is
        // checked first.
        QTest::newRow("no account") << "BANK"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << false << "Account number is required";
        // Eight digits are refused and the nine of the rows below are accepted, which puts the
        // lower limit at nine.
        QTest::newRow("8 digits") << "BANK"
                                  << "12345678"
                                  << "HDFC0001234"
                                  << "A"
                                  << "" << true << "Invalid account number";
        QTest::newRow("no ifsc") << "BANK"
                                 << "123456789"
                                 << ""
                                 << "A"
                                 << "" << true << "IFSC code is required";
        // The fifth character must be 0. The code has the right length of eleven, so the 1 alone
        // makes it fail.
        QTest::newRow("fifth not 0") << "BANK"
                                     << "123456789"
                                     << "HDFC1001234"
                                     << "A"
                                     << "" << true << "Invalid IFSC code format";
        // Four letters, the 0 and five more characters make ten; the format needs six after the 0.
        QTest::newRow("ifsc too short") << "BANK"
                                        << "123456789"
                                        << "HDFC000123"
                                        << "A"
                                        << "" << true << "Invalid IFSC code format";
        // The small-letter code passes, so the check moves on to the holder name.
        QTest::newRow("no holder") << "BANK"
                                   << "123456789"
                                   << "hdfc0001234"
                                   << ""
                                   << "" << true << "Account holder name is required";
        QTest::newRow("bank without consent") << "BANK"
                                              << "123456789"
                                              << "hdfc0001234"
                                              << "A"
                                              << "" << false << "Please provide consent for verification";
        QTest::newRow("bank passes, small letters") << "BANK"
                                                    << "123456789"
                                                    << "hdfc0001234"
                                                    << "A"
                                                    << "" << true << "";
        // The account number "1" would fail the bank checks, but the UPI method does not look at
        // the bank fields.
        QTest::newRow("no upi") << "UPI"
                                << "1"
                                << ""
                                << ""
                                << "" << true << "UPI ID is required";
        // Both the missing @ and the missing consent are wrong here. The format is reported, so
        // consent is checked after it.
        QTest::newRow("upi without @") << "UPI"
                                       << ""
                                       << ""
                                       << ""
                                       << "velto.okhdfc" << false << "Invalid UPI ID format";
        QTest::newRow("upi without consent") << "UPI"
                                             << ""
                                             << ""
                                             << ""
                                             << "velto@okhdfc" << false << "Please provide consent for verification";
        QTest::newRow("upi passes") << "UPI"
                                    << ""
                                    << ""
                                    << ""
                                    << "velto@okhdfc" << true << "";
    }
    // No lab id is set, so check() works from the fields alone, with nothing loaded. An empty
    // message means that the form passes.
    void checks()
    {
        QFETCH(QString, method);
        QFETCH(QString, account);
        QFETCH(QString, ifsc);
        QFETCH(QString, holder);
        QFETCH(QString, upi);
        QFETCH(bool, consent);
        QFETCH(QString, message);
        LabPayoutConfigSettingsController c;
        c.setMethod(method);
        c.setAccountNumber(account);
        c.setIfscCode(ifsc);
        c.setHolderName(holder);
        c.setUpiId(upi);
        c.setConsent(consent);
        QCOMPARE(c.check(), message);
    }

    // The setters filter the text and return what they kept. The account number keeps digits, the
    // IFSC code keeps plain letters and digits: the space, the hyphen and the é go. Case is left
    // alone, since capitals are made for the save.
    void fieldsKeepTheirCharacters()
    {
        LabPayoutConfigSettingsController c;
        QCOMPARE(c.setAccountNumber(QStringLiteral("12 34-5a6")), QStringLiteral("123456"));
        QCOMPARE(c.setIfscCode(QStringLiteral("hdfc 000-1234é")), QStringLiteral("hdfc0001234"));
    }

    // Above four characters the result is six X and the last four, whatever the length: twelve
    // digits and five both come out ten characters long. Up to four characters are shown as they
    // are.
    void formatAccountNumber_data()
    {
        QTest::addColumn<QString>("text"); // "<absent>" for none
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << "<absent>"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("twelve digits") << "123456789012"
                                       << "XXXXXX9012";
        QTest::newRow("five characters") << "12345"
                                         << "XXXXXX2345";
        QTest::newRow("four characters") << "1234"
                                         << "1234";
        // Masked text is returned unchanged with its ten X. Masking it again would shorten it to
        // six.
        QTest::newRow("already masked") << "XXXXXXXXXX9012"
                                        << "XXXXXXXXXX9012";
    }
    void formatAccountNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The marker becomes a missing value, so that absent and empty are tested as separate
        // inputs.
        const std::optional<QString> given = text == u"<absent>" ? std::nullopt : std::optional(text);
        QCOMPARE(LabPayoutConfigSettingsController::formatAccountNumber(given), shown);
    }

    void formatDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Day comes before month and no part is padded with a zero: 5 March at 09:07 gives
        // "5/3/2024 9:7". Without a zone the time is taken as it stands, not shifted from local
        // time.
        QTest::newRow("no zone, as written") << "2024-03-05T09:07:00"
                                             << "5/3/2024 9:7";
        QTest::newRow("utc") << "2024-03-05T09:07:00Z"
                             << "5/3/2024 9:7";
        // 02:30 minus 5 hours 30 is 21:00 on the day before, so the date moves back to 4 March as
        // well.
        QTest::newRow("offset shown in utc") << "2024-03-05T02:30:00+05:30"
                                             << "4/3/2024 21:0";
        // Seconds and their fraction are cut off. Rounding 23:59:59 up would have moved the date
        // to the 26th.
        QTest::newRow("fraction") << "2024-12-25T23:59:59.123456"
                                  << "25/12/2024 23:59";
        QTest::newRow("date only") << "2024-03-05"
                                   << "5/3/2024 0:0";
        // Text that does not read as a time is shown as it came, not hidden.
        QTest::newRow("not a time") << "yesterday"
                                    << "yesterday";
    }
    void formatDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(LabPayoutConfigSettingsController::formatDate(text), shown);
        QCOMPARE(LabPayoutConfigSettingsController::formatDate(std::nullopt), QString());
    }

    // The same destination appears in two ways: the form holds the full account number, while the
    // view shows it masked.
    void loadedDestinationFillsTheFormAndTheView()
    {
        m_h.stub.on("GET", kGet, answerWith(kBank));
        auto c = section();
        QVERIFY(c);
        QVERIFY(c->hasConfig());
        QVERIFY(!c->showForm());
        QCOMPARE(c->accountNumber(), QStringLiteral("123456789012"));
        QCOMPARE(c->accountType(), QStringLiteral("SAVINGS"));
        const QVariantMap view = c->view();
        QStringList rows;
        // Flattens the rows to "label=value", so one comparison covers labels, values and their
        // order.
        for (const QVariant &row : view.value(QStringLiteral("rows")).toList())
            rows << row.toMap().value(QStringLiteral("label")).toString() + u'=' +
                        row.toMap().value(QStringLiteral("value")).toString();
        QCOMPARE(rows, QStringList({"Account Number=XXXXXX9012", "IFSC Code=HDFC0001234", "Account Holder=Velto Labs",
                                    "Account Type=SAVINGS", "Name at Bank=VELTO LABS", "Name Match=96%",
                                    "Verified On=5/3/2024 9:7", "Verified By=Penny drop"}));
        QCOMPARE(view.value(QStringLiteral("statusTitle")).toString(), QStringLiteral("Verified"));

        // Editing switches method without losing the bank fields; Cancel refills them.
        c->startEditing();
        QVERIFY(c->showForm());
        c->setMethod(QStringLiteral("UPI"));
        // Typed while UPI is the method, and still there after switching back to BANK: changing
        // the method clears no field.
        c->setAccountNumber(QStringLiteral("111"));
        c->setConsent(true);
        c->setMethod(QStringLiteral("BANK"));
        QCOMPARE(c->accountNumber(), QStringLiteral("111"));
        // Cancelling goes back to the loaded destination, so "111" is gone, and it also takes back
        // the consent given during the edit.
        c->cancelEditing();
        QVERIFY(!c->showForm());
        QCOMPARE(c->accountNumber(), QStringLiteral("123456789012"));
        QVERIFY(!c->consent());
    }

    // A destination may lack its method and its status. The title is then empty, the rows fall to
    // the UPI kind, and the missing status reads "Unknown".
    void methodlessDestinationShowsTheUpiRow()
    {
        m_h.stub.on("GET", kGet, answerWith(R"({"id":3,"labId":"LAB-P","upiId":"velto@okhdfc"})"));
        auto c = section();
        QVERIFY(c);
        const QVariantMap view = c->view();
        QCOMPARE(view.value(QStringLiteral("methodTitle")).toString(), QString());
        QCOMPARE(view.value(QStringLiteral("rows")).toList().first().toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("UPI ID"));
        QCOMPARE(view.value(QStringLiteral("statusTitle")).toString(), QStringLiteral("Unknown"));
    }

    // A second press while the save runs sends nothing: each request would start another
    // test transfer.
    void saveSendsOnceAndShowsTheSavedDestination()
    {
        // The 300 ms delay keeps the first save running while the second is pressed.
        m_h.stub.on("POST", kSave, answerWith(kBank, "Saved", true, 300));
        auto c = section();
        QVERIFY(c);
        QVERIFY(c->showForm());
        fillBank(*c);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QVERIFY(c->saving());
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.stub.requestsTo(kSave).size(), 1);
        // The typed number is sent in full, the code goes out in capitals, and the unused UPI
        // field is present as null, not left out.
        QCOMPARE(Json::parse(m_h.lastBodyTo(kSave).toStdString()),
                 Json::parse(R"({"payoutMethod":"BANK","accountNumber":"987654321","ifscCode":"SBIN0A1B2C3",
                     "accountHolderName":"Velto Labs","accountType":"CURRENT","upiId":null,"consentObtained":true})"));
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Payout config saved successfully"));
        // No second load is needed for this: the destination comes from the data of the save's
        // answer.
        QVERIFY(c->hasConfig());
        QVERIFY(!c->showForm());
        QVERIFY(c->consent()); // stays ticked for the next edit
    }

    // A valid account number is typed before the method changes. It stays in the form but must not
    // travel with a UPI save, so the bank keys, the account type among them, are sent as null.
    void upiSaveSendsOnlyTheUpiId()
    {
        m_h.stub.on("POST", kSave, answerWith(kBank, "Saved"));
        auto c = section();
        QVERIFY(c);
        c->setAccountNumber(QStringLiteral("123456789"));
        c->setMethod(QStringLiteral("UPI"));
        c->setUpiId(QStringLiteral("velto@okhdfc"));
        c->setConsent(true);
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kSave).toStdString()),
                 Json::parse(R"({"payoutMethod":"UPI","accountNumber":null,"ifscCode":null,"accountHolderName":null,
                     "accountType":null,"upiId":"velto@okhdfc","consentObtained":true})"));
    }

    // Two ways a save can end without a destination. The first stops at the form's own check. In
    // the second the backend reports success but returns no data, which is treated as a failure,
    // with its message "Queued" shown as an error.
    void failedCheckOrEmptyAnswerKeepsTheForm_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("check fails, nothing sent") << false << "error:Please provide consent for verification";
        QTest::newRow("success without a destination") << true << "error:Queued";
    }
    void failedCheckOrEmptyAnswerKeepsTheForm()
    {
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        m_h.stub.on("POST", kSave, test::StubReply::json(R"({"success":true,"message":"Queued"})"));
        auto c = section();
        QVERIFY(c);
        fillBank(*c);
        // Has to follow fillBank(), which ticks the consent itself.
        c->setConsent(valid);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_VERIFY(!c->saving());
        QTRY_COMPARE(lastToast(toasts), toast);
        QCOMPARE(m_h.stub.requestsTo(kSave).size(), valid ? 1 : 0);
        QVERIFY(!c->hasConfig());
        QVERIFY(c->showForm());
    }

    // A delete and a save share the same running state. While the first delete waits for its
    // answer, the second delete and the save are both ignored, so one DELETE and no POST are
    // recorded.
    void deleteSendsOnceAndShowsTheForm()
    {
        m_h.stub.on("GET", kGet, answerWith(kBank));
        // The answer has null data and the message "Removed"; the toast checked below is the
        // section's own text.
        m_h.stub.on("DELETE", kDelete, answerWith("null", "Removed", true, 300));
        auto c = section();
        QVERIFY(c);
        QVERIFY(c->canDelete());
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->deleteConfig();
        c->deleteConfig();
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.stub.requestsTo(kDelete).size(), 1);
        QCOMPARE(m_h.stub.requestsTo(kSave).size(), 0);
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Payout config deleted"));
        QVERIFY(!c->hasConfig());
        QVERIFY(c->showForm());
        QCOMPARE(c->accountNumber(), QStringLiteral("123456789012")); // the form keeps its text
    }

    // A refresh loads the destination again for the view but leaves the form alone, so text typed
    // in the meantime is not lost.
    void refreshShowsTheLatestStatus()
    {
        m_h.stub.on("GET", kGet, answerWith(kBank));
        auto c = section();
        QVERIFY(c);
        c->setHolderName(QStringLiteral("typed"));
        // The quotes are part of the search, so just the status value is replaced and the rest of
        // the destination stays equal.
        QByteArray pending = QByteArray(kBank).replace(R"("VERIFIED")", R"("FAILED")");
        m_h.stub.on("GET", kGet, answerWith(pending.constData()));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->refreshStatus();
        QVERIFY(c->refreshing());
        QTRY_VERIFY(!c->refreshing());
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Status refreshed"));
        QCOMPARE(c->view().value(QStringLiteral("statusTitle")).toString(), QStringLiteral("Failed"));
        // The refreshed answer holds "Velto Labs" as the holder; finding "typed" shows that it was
        // not copied into the form.
        QCOMPARE(c->holderName(), QStringLiteral("typed"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestPayoutSettings)
#include "tst_payout_settings.moc"

// The page of one catalogue test against the demo catalogue: the tabs a test gives, the
// rows of its details, the reporting time, the header and the mapping as the page shows
// them, only the latest load's answer shown, a load without a test, the mapping switch and
// the mapping form's save, and the analytics after their wait.

#include "api_service.h"
#include "catalog_api.h"
#include "lab_test_form_controller.h"
#include "single_test_screen_controller.h"
#include "test_analytics.h"
#include "test_main.h"

#include "async_wait.h"
#include "widget_helper.h"

#include "catalogue_harness.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Ends in a slash, so it serves both as a prefix for handlers and as the start of a full path such
// as the one built from "LAB-001/T-CBC".
const QString kTestPath = QStringLiteral("/svc/catalog/getLabTest/");

// A test with only its id, its name and the fields a row sets.
LabTest bareTest()
{
    // Everything else stays at its default, so a tab or a row that appears in a result was caused
    // by the edit of that data row.
    LabTest t;
    t.id = QStringLiteral("T-1");
    t.name = QStringLiteral("Test");
    return t;
}

QStringList titlesOf(const QList<testdetail::Tab> &tabs)
{
    QStringList out;
    for (const auto &tab : tabs)
        out << tab.title;
    return out;
}

// Writes the rows as one line, for example "A=1|B=x+y", so that a single comparison covers labels,
// values and order. Where a row has chips they take the place of its value, so a value beside them
// would go unnoticed. No rows give an empty string.
QString rowsText(const QList<testdetail::DetailRow> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row.label + u'=' + (row.chips.isEmpty() ? row.value : row.chips.join(u'+'));
    return out.join(u'|');
}

// Picks one key out of a list of maps and turns it into text. Booleans come out as "true" or
// "false", numbers as their digits, and a missing key as an empty string, so such an entry still
// keeps its place in the list.
QStringList field(const QVariantList &list, const char *key)
{
    QStringList out;
    for (const QVariant &v : list)
        out << v.toMap().value(QString::fromLatin1(key)).toString();
    return out;
}

} // namespace

using TestEdit = std::function<void(LabTest &)>;
// Makes the function type known to QVariant, which lets it be a column of test data. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(TestEdit)

class TestSingleTest : public QObject
{
    Q_OBJECT

    test::CatalogueHarness m_h;

    // A page on LAB-001 that has finished its first load.
    std::unique_ptr<SingleTestScreenController> opened(const QString &testId)
    {
        // No QML engine creates the page here, so the properties are set first and
        // componentComplete() is then called by hand to start the load.
        auto c = std::make_unique<SingleTestScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setTestId(testId);
        // Shortens the wait before the analytics for the tests that are not about it. analytics()
        // builds its own controller so that this line does not apply there.
        c->setAnalyticsDelay(50);
        c->componentComplete();
        settle(*c);
        return c;
    }
    // Any state but Loading counts as settled, so it returns for a failed load as well, and the
    // caller has to check which of the two it got.
    static void settle(SingleTestScreenController &c)
    {
        test::mustCome(QTest::qWaitFor([&] { return c.state() != RecordScreenController::Loading; }, 10000),
                       "the test");
    }
    // Counts the loads of T-CBC alone; opening another test does not add to it.
    QList<test::RecordedRequest> loads() const { return m_h.stub.requestsTo(kTestPath + "LAB-001/T-CBC"); }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // Puts the harness back before each data row, since several tests replace the handler for
        // loading a test and do not restore it.
        m_h.reinstall();
        m_h.stub.clearRequests();
    }

    // The edit column holds a function that changes a bare test, which lets a row set just the
    // fields it is about.
    void tabSet_data()
    {
        QTest::addColumn<TestEdit>("edit");
        QTest::addColumn<QStringList>("titles");
        const QStringList fixed{"Mapping", "Overview", "Analytics"};
        QTest::newRow("nothing to tell: the three fixed tabs") << TestEdit([](LabTest &) {}) << fixed;
        // The text in the overview field gives the tab titled "Details". The fixed "Overview" tab
        // is there with or without it.
        QTest::newRow("everything: eight tabs in order") << TestEdit([](LabTest &t) {
            t.overview = QStringLiteral("o");
            t.usefulFor = QStringLiteral("u");
            t.specimen = QStringLiteral("2 ml");
            t.faq = QList<Faq>{{QStringLiteral("q"), QStringLiteral("a")}};
            t.parameters = QList<LabTestParameter>{{QStringLiteral("p"), {}, {}}};
        }) << fixed + QStringList{"Details", "Useful For", "Specimen", "FAQs", "Parameters"};
        // A field that was set to something empty has to behave like one that was not set at all,
        // otherwise the page would offer a blank tab.
        QTest::newRow("empty texts and lists give no tab") << TestEdit([](LabTest &t) {
            t.overview = QString();
            t.usefulFor = QString();
            t.faq = QList<Faq>();
            t.parameters = QList<LabTestParameter>();
        }) << fixed;
        QTest::newRow("specimen and parameters only") << TestEdit([](LabTest &t) {
            t.specimen = QStringLiteral("2 ml");
            t.parameters = QList<LabTestParameter>{{QStringLiteral("p"), {}, {}}};
        }) << fixed + QStringList{"Specimen", "Parameters"};
    }
    void tabSet()
    {
        QFETCH(TestEdit, edit);
        QFETCH(QStringList, titles);
        LabTest t = bareTest();
        edit(t);
        const auto tabs = testdetail::tabsOf(t);
        QCOMPARE(titlesOf(tabs), titles);
        // A text tab carries its own text.
        for (const auto &tab : tabs)
            if (tab.title == u"Specimen")
                QCOMPARE(tab.text, QStringLiteral("2 ml"));
    }

    // The expected text is the form that rowsText() writes, with "|" between rows. An empty string
    // means that the test gives no rows.
    void detailRows_data()
    {
        QTest::addColumn<TestEdit>("edit");
        QTest::addColumn<QString>("rows");
        QTest::newRow("nothing") << TestEdit([](LabTest &) {}) << "";
        QTest::newRow("only the prescription validity")
            << TestEdit([](LabTest &t) { t.prescriptionValidityDays = 30; }) << "Prescription Validity=30 days";
        // The type depends on requiresContrast, which is left unset here. The next row sets both
        // and gets both lines.
        QTest::newRow("a contrast type without contrast is no row")
            << TestEdit([](LabTest &t) { t.contrastType = EContrastType::barium; }) << "";
        QTest::newRow("contrast with its type") << TestEdit([](LabTest &t) {
            t.requiresContrast = true;
            t.contrastType = EContrastType::iodineBased;
        }) << "Contrast Required=Yes|Contrast Type=Iodine-Based Contrast";
        // Enumerations appear under their titles and not their names, and several report formats
        // share one row, joined by a comma and a space.
        QTest::newRow("titles of the enumerations")
            << TestEdit([](LabTest &t) {
                   t.workflowType = ELabOrderWorkflowType::deviceBased;
                   t.testSubType = ETestSubType::ecgPortable;
                   t.pregnancySafety = EPregnancySafety::dependsOnTrimester;
                   t.reportFormats = QList<EReportFormat>{EReportFormat::cd, EReportFormat::patientPortal};
               })
            << "Workflow=Device Based|Test Sub Type=ECG - Portable/Home|Pregnancy Safety=Depends on trimester|"
               "Report Formats=CD/DVD, Patient Portal";
        // The members are, in order, whether fasting is required, the hours, the instructions and
        // whether water is allowed. The hours are folded into the first row and get none of their
        // own.
        QTest::newRow("fasting with its hours, instructions and water") << TestEdit([](LabTest &t) {
            t.fastingDetails = FastingDetails{true, 12, QStringLiteral("Nothing after dinner"), true};
        }) << "Fasting Required=Yes (12 hours)|Fasting Instructions=Nothing after dinner|Allows Water=Yes";
        // Unlike the plain flags, which give no row when false, fasting that is known and not
        // required is stated as "No". Water is not mentioned then.
        QTest::newRow("fasting not required") << TestEdit([](LabTest &t) {
            t.fastingDetails = FastingDetails{false, {}, {}, false};
        }) << "Fasting Required=No";
        // Types and instructions are filled in but the flag is missing, so neither may show. With
        // the flag set in the next row all three appear.
        QTest::newRow("consents only with consent required") << TestEdit([](LabTest &t) {
            t.requiredConsentTypes = QList<EConsentType>{EConsentType::sedation};
            t.consentInstructions = QStringLiteral("Sign first");
        }) << "";
        QTest::newRow("consent with its types and instructions") << TestEdit([](LabTest &t) {
            t.consentRequired = true;
            t.requiredConsentTypes = QList<EConsentType>{EConsentType::mriSafety, EConsentType::general};
            t.consentInstructions = QStringLiteral("Sign first");
        }) << "Consent Required=Yes|Required Consents=MRI Safety Consent, General Consent|Consent Instructions=Sign first";
        // mayRequireSedation is set to false and leaves no trace in the expected text, while the
        // two flags set to true each give a "Yes".
        QTest::newRow("lists joined, flags only when true")
            << TestEdit([](LabTest &t) {
                   t.specialPreparations = QList<QString>{"A", "B"};
                   t.mayRequireSedation = false;
                   t.producesDigitalAssets = true;
                   t.ageRestrictions = QList<QString>{"Above 5 years"};
                   t.teleconsultationAvailable = true;
               })
            << "Special Preparations=A, B|Produces Digital Assets=Yes|Age Restrictions=Above 5 years|"
               "Teleconsultation Available=Yes";
        // The contraindications are assigned first but expected last, which shows that the order
        // comes from detailRows() and not from the order of filling in.
        QTest::newRow("contraindications as chips, last") << TestEdit([](LabTest &t) {
            t.contraindications = QList<EContraindication>{EContraindication::pacemaker,
                                                           EContraindication::recentContrastStudy};
            t.recommendedSpecialist = QStringLiteral("Radiologist");
        }) << "Recommended Specialist=Radiologist|Contraindications=Pacemaker/ICD+Recent Contrast Study (Wait 7 days)";
    }
    void detailRows()
    {
        QFETCH(TestEdit, edit);
        QFETCH(QString, rows);
        LabTest t = bareTest();
        edit(t);
        QCOMPARE(rowsText(testdetail::detailRows(t)), rows);
    }

    // The column is a plain int, so -1 marks the missing value. Zero is a real time and must read
    // "0 hours", not "N/A".
    void reportingTime_data()
    {
        QTest::addColumn<int>("hours"); // -1: none
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << -1 << "N/A";
        QTest::newRow("0") << 0 << "0 hours";
        QTest::newRow("1") << 1 << "1 hour";
        QTest::newRow("23") << 23 << "23 hours";
        // From 24 hours on the text changes to whole days, rounded to the nearest with halves
        // going up: 30 / 24 is 1.25 and gives 1 day, 36 / 24 is 1.5 and gives 2, 60 / 24 is 2.5
        // and gives 3.
        QTest::newRow("24") << 24 << "1 day";
        QTest::newRow("30") << 30 << "1 day";
        QTest::newRow("36 rounds up") << 36 << "2 days";
        QTest::newRow("60") << 60 << "3 days";
    }
    void reportingTime()
    {
        QFETCH(int, hours);
        QFETCH(QString, text);
        // Turns the -1 marker back into an empty optional before the call, so the function under
        // test does not see a negative number.
        QCOMPARE(testdetail::reportingTimeText(hours < 0 ? std::nullopt : std::optional<qint64>(hours)), text);
    }

    // The demo's blood count: its eight tabs, the lab's name over the master's, the chips,
    // every priced service type in the header, the mapping's rows and the overview's tiles.
    void showsATest()
    {
        auto c = opened(QStringLiteral("T-CBC"));
        QCOMPARE(c->state(), RecordScreenController::Shown);
        QCOMPARE(field(c->tabs(), "title"), (QStringList{"Mapping", "Overview", "Analytics", "Details", "Useful For",
                                                         "Specimen", "FAQs", "Parameters"}));
        const QVariantMap header = c->header();
        // The name the lab gave in its mapping replaces the catalogue's, which is still shown in
        // the line below as the source.
        QCOMPARE(header["name"].toString(), QStringLiteral("CBC (5-part differential)"));
        QCOMPARE(header["mappedFrom"].toString(), QStringLiteral("mapped from: Complete Blood Count"));
        QCOMPARE(field(header["chips"].toList(), "text"),
                 (QStringList{"Pathology", "Active", "Specimen Required", "Hematology"}));
        QCOMPARE(field(header["priceChips"].toList(), "price"), (QStringList{"₹350", "₹450"}));
        QVERIFY(header["canEdit"].toBool());

        const QVariantMap mapping = c->mappingView();
        QCOMPARE(mapping["statusText"].toString(), QStringLiteral("Active"));
        QCOMPARE(mapping["reportingTime"].toString(), QStringLiteral("12 hours"));
        QCOMPARE(field(mapping["pricingCards"].toList(), "code"), (QStringList{"LAB_VISIT", "HOME_COLLECTION"}));
        QCOMPARE(field(mapping["pricingCards"].toList(), "priority"), (QStringList{"Priority: 1", "Priority: 2"}));
        // Booleans read as text through field(): the first card shows an offer, the second does
        // not.
        QCOMPARE(field(mapping["pricingCards"].toList(), "showOffer"), (QStringList{"true", "false"}));
        QCOMPARE(mapping["parametersBadge"].toString(), QStringLiteral("1 item"));
        QCOMPARE(mapping["instructionsBadge"].toString(), QStringLiteral("1 item"));

        const QVariantMap overview = c->overviewView();
        QCOMPARE(field(overview["tiles"].toList(), "value"),
                 (QStringList{"ACTIVE", "Haematology", "Whole blood", "12 hours", "1 items"}));
        QCOMPARE(field(overview["sections"].toList(), "title"),
                 (QStringList{"Overview", "Useful For", "Pre-Test Information"}));
        // The second and third parameters have no code. Their empty strings keep the list at
        // three, in step with the parameters.
        QCOMPARE(field(c->parameterList(), "cpt"), (QStringList{"85018", "", ""}));
    }

    // The mapping tab offers the prices of the test's own service types only; the header
    // shows every priced one.
    void pricingOfOfferedTypesOnly_data()
    {
        // Holds a JSON fragment, not plain text, so that a list and a null can both be put into
        // the demo's answer.
        QTest::addColumn<QByteArray>("serviceTypes");
        QTest::addColumn<QString>("empty");
        QTest::newRow("a priced type the test no longer offers")
            << QByteArray(R"(["HOME_COLLECTION"])") << "No pricing configured for the available service types";
        QTest::newRow("no service types") << QByteArray("null") << "No service types defined for this test";
    }
    void pricingOfOfferedTypesOnly()
    {
        QFETCH(QByteArray, serviceTypes);
        QFETCH(QString, empty);
        // Taken before onPrefix() puts the new handler over the path, and copied into it, so the
        // changed answer is still built from the demo's.
        const test::StubHandler demo = m_h.stub.handler("GET", kTestPath + "LAB-001/T-XRAY-CHEST");
        m_h.stub.onPrefix("GET", kTestPath, [demo, serviceTypes](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            Json body = Json::parse(reply.body.toStdString());
            // Only the offered types are exchanged; the mapping keeps its LAB_VISIT price. That
            // price thus has no card on the mapping tab but remains in the header, which is what
            // the checks below compare.
            body["data"]["serviceTypes"] = Json::parse(serviceTypes.toStdString());
            reply.body = QByteArray::fromStdString(body.dump());
            return reply;
        });
        auto c = opened(QStringLiteral("T-XRAY-CHEST"));
        QCOMPARE(c->mappingView()["pricingEmpty"].toString(), empty);
        QVERIFY(c->mappingView()["pricingCards"].toList().isEmpty());
        QCOMPARE(field(c->header()["priceChips"].toList(), "code"), QStringList{"LAB_VISIT"});
    }

    void emptyTestIdSendsNothing()
    {
        // Without an id the page goes to Failed with no request, so settle() inside opened() has
        // nothing to wait for from the stub.
        auto c = opened(QString());
        QCOMPARE(c->state(), RecordScreenController::Failed);
        QCOMPARE(c->errorText(), QStringLiteral("Test not found"));
        QVERIFY(!c->hasTest());
        QVERIFY(m_h.stub.requests().isEmpty());
        // The analytics must not start either, or their indicator would be running on a page
        // without a test.
        QVERIFY(!c->analyticsLoading());
    }

    // Two loads out at once: the earlier answer, arriving last, is not shown.
    void onlyTheLatestLoadIsShown()
    {
        const test::StubHandler demo = m_h.stub.handler("GET", kTestPath + "LAB-001/T-CBC");
        // The counter is shared by pointer because the handler holds its captures by value. Copies
        // of the handler then still count the same calls.
        auto calls = std::make_shared<int>(0);
        m_h.stub.onPrefix("GET", kTestPath, [demo, calls](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            // Call 1 is the load in opened(), call 2 the first refresh and call 3 the second,
            // which is answered at once with the normal name.
            if (++*calls == 2) { // the first reload: slow, and under another name
                Json body = Json::parse(reply.body.toStdString());
                body["data"]["mapping"]["labTestName"] = "Stale name";
                reply.body = QByteArray::fromStdString(body.dump());
                reply.delayMs = 600;
            }
            return reply;
        });
        auto c = opened(QStringLiteral("T-CBC"));
        c->refresh();
        // Waiting for the request to be out before the next refresh keeps the call numbers fixed,
        // so the slow answer surely belongs to the earlier reload.
        QTRY_COMPARE(loads().size(), 2);
        c->refresh();
        QTRY_COMPARE(loads().size(), 3);
        settle(*c);
        // The page has settled on the third answer while the second is still delayed. Only after
        // that one is delivered does the name below prove that it was ignored.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), kTestPath + "LAB-001/T-CBC"));
        QCOMPARE(c->state(), RecordScreenController::Shown);
        QCOMPARE(c->header()["name"].toString(), QStringLiteral("CBC (5-part differential)"));
    }

    // A load that brings no test keeps the one shown and tells nothing; without one shown
    // the page says "Test not found".
    void loadWithoutATest_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("a test shown") << true;
        QTest::newRow("none shown") << false;
    }
    void loadWithoutATest()
    {
        QFETCH(bool, loadedBefore);
        std::unique_ptr<SingleTestScreenController> c;
        // The good load has to happen before the failing handler goes in, otherwise there would be
        // no test to keep.
        if (loadedBefore)
            c = opened(QStringLiteral("T-CBC"));
        m_h.stub.onPrefix("GET", kTestPath, [](const test::RecordedRequest &) {
            // The answer carries a message as well as an error status. The check for no toasts
            // below makes sure that this message is not shown.
            return test::StubReply::json(R"({"success":false,"message":"Catalogue is down"})", 503);
        });
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        if (loadedBefore) {
            // Tab 2 differs from the starting tab 0, so a reset of the tab by the failed load
            // would be noticed.
            c->setCurrentTab(2);
            c->refresh();
            settle(*c);
        } else {
            c = opened(QStringLiteral("T-CBC"));
        }
        QCOMPARE(c->state(), loadedBefore ? RecordScreenController::Shown : RecordScreenController::Failed);
        QCOMPARE(c->hasTest(), loadedBefore);
        QCOMPARE(c->currentTab(), loadedBefore ? 2 : 0); // a failed load leaves the tab alone
        QVERIFY(toasts.isEmpty());
    }

    // The switch names the catalogue test, shows the server's message and loads again,
    // back on the first tab; a test without a mapping offers nothing to switch.
    void toggleMapping()
    {
        auto c = opened(QStringLiteral("T-CBC"));
        // Moves away from the first tab so that the return to 0 after the reload can be seen.
        c->setCurrentTab(4);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        m_h.stub.clearRequests();
        c->toggleMapping();
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Mapping deactivated"));
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("success"));
        // The switch is the first request after clearing. The load that follows it comes second
        // and is not looked at here.
        QCOMPARE(m_h.stub.requests().first().path, QStringLiteral("/svc/catalog/toggleMapping/LAB-001/T-CBC"));
        // Polled because the toast comes before the reloaded test does. The new status is read
        // from the page once it has arrived.
        QTRY_COMPARE(c->mappingView()["statusText"].toString(), QStringLiteral("Inactive"));
        QCOMPARE(c->currentTab(), 0);

        auto unmapped = opened(QStringLiteral("T-TSH"));
        m_h.stub.clearRequests();
        unmapped->toggleMapping();
        // Gives a wrongly sent request time to arrive, since its absence cannot be waited for.
        QTest::qWait(50);
        QVERIFY(m_h.stub.requests().isEmpty());
    }

    // The form's body goes as it is; an accepted save closes the form before its message
    // and loads the test again, a refused one leaves the form open with the message.
    void saveMapping_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void saveMapping()
    {
        QFETCH(bool, accepted);
        auto c = opened(QStringLiteral("T-TSH"));
        // Put in place after the page has loaded, and only for the refused row. The accepted one
        // uses the demo's own handler.
        if (!accepted)
            m_h.stub.on("POST", QStringLiteral("/svc/catalog/mapLabTest"),
                        test::StubReply::json(R"({"success":false,"message":"Price too low"})"));
        LabTestFormController *form = c->openMappingForm();
        QVERIFY(form);
        QCOMPARE(form->title(), QStringLiteral("Add Mapping"));
        form->toggleServiceType(QStringLiteral("LAB_VISIT"));
        form->form()->setValue(QStringLiteral("LAB_VISIT:basePrice"), QStringLiteral("300"));
        form->updatePricing(QStringLiteral("LAB_VISIT"), QStringLiteral("basePrice"), QStringLiteral("300"));
        form->form()->setValue(QStringLiteral("reportingTime"), QStringLiteral("8"));

        // Both signals write into one list, because two separate spies would show that each came
        // but not which came first.
        QStringList order;
        // Passed as the context of both connections, which end when it is destroyed. As it is
        // declared after the list it goes first, so the shared WidgetHelper cannot write into a
        // list that no longer exists.
        QObject guard; // the recorders go with this test
        connect(form, &LabTestFormController::closeRequested, &guard, [&order] { order << "closed"; });
        connect(WidgetHelper::instance(), &WidgetHelper::toastRequested, &guard,
                [&order](const QString &text, const QString &kind) { order << kind + u':' + text; });
        m_h.stub.clearRequests();
        QVERIFY(form->submit());
        QTRY_VERIFY(!form->submitting());
        const auto posts = m_h.stub.requestsTo(QStringLiteral("/svc/catalog/mapLabTest"));
        QCOMPARE(posts.size(), 1);
        // The form still gives the same body after the save, so what was sent can be compared with
        // it directly, in the accepted case too.
        QCOMPARE(Json::parse(posts.first().body.toStdString()), form->body());
        if (accepted) {
            QCOMPARE(order, (QStringList{"closed", "success:Test mapped"}));
            // The form is closed and the message shown while the reload is still running, so the
            // mapping has to be waited for. The one price chip then matches the one service type
            // that was priced.
            QTRY_VERIFY(c->mappingView()["mapped"].toBool());
            QCOMPARE(c->header()["priceChips"].toList().size(), 1);
        } else {
            QCOMPARE(order, QStringList{"error:Price too low"});
            QVERIFY(!c->mappingView()["mapped"].toBool());
        }
    }

    // The analytics: the indicator for the whole wait, then the fixed figures as the tab
    // words them.
    void analytics()
    {
        // Built here instead of through opened(), which would shorten the delay. The page's own
        // wait is the thing measured.
        auto c = std::make_unique<SingleTestScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setTestId(QStringLiteral("T-CBC"));
        QElapsedTimer clock;
        // Started before componentComplete(), so the measured time covers the whole wait and
        // cannot come out too short.
        clock.start();
        c->componentComplete();
        QVERIFY(c->analyticsLoading());
        QVERIFY(c->analyticsView().isEmpty());
        // The limit of 5 seconds leaves slow machines room; the lower bound in the next line is
        // the actual requirement.
        QTRY_VERIFY_WITH_TIMEOUT(!c->analyticsLoading(), 5000);
        QVERIFY(clock.elapsed() >= 800);
        const QVariantMap view = c->analyticsView();
        QCOMPARE(field(view["keyMetrics"].toList(), "value"), (QStringList{"1245", "₹2458K", "876", "₹1975"}));
        QCOMPARE(field(view["orderStatus"].toList(), "count"), (QStringList{"1187", "23", "35"}));
        QCOMPARE(field(view["performance"].toList(), "value"), (QStringList{"12.5%", "4.2hrs", "34.8%", "2.8%"}));
        // The changes carry their own minus sign, and the "up" values below follow it: "-0.5%" and
        // "-0.3%" are the two that read false.
        QCOMPARE(field(view["performance"].toList(), "change"), (QStringList{"2.3%", "-0.5%", "5.2%", "-0.3%"}));
        QCOMPARE(field(view["performance"].toList(), "up"), (QStringList{"true", "false", "true", "false"}));
        QCOMPARE(TestAnalyticsMock::getMockAnalytics().monthlyOrders.size(), 12);
    }
};

// As the class is declared in this source file, its generated .moc file has to be included after
// it.
VELTO_TEST_MAIN(TestSingleTest)
#include "tst_single_test.moc"

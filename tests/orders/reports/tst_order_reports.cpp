/*
 * Runs the reports card controller and the report sheet controller against a stub server, then the
 * sheet itself in a window. orderOf and reportOf build the inputs; the naming, row and payload
 * tests need only those. The upload tests queue a file pick in the fake dialogs, let the
 * controller send it and read back the requests the stub recorded. Harness, dialogs and the PDF on
 * disk are shared by the whole run, so a test that replaces a stub handler puts the old state back
 * at its end.
 */
#include "fake_file_dialogs.h"
#include "fonts.h"
#include "generate_report_sheet_controller.h"
#include "lab_order_reports_card_controller.h"
#include "order/file_api.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_harness.h"
#include "test_main.h"
#include "theme.h"
#include "widget_helper.h"

#include "view_window.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

// Builds an order with one line per name, numbered from T1: {"CBC", "Lipid"} gives T1 for CBC and
// T2 for Lipid. The tests refer to lines by these ids. An empty list gives an order with an empty
// items array.
LabOrderItem orderOf(const QStringList &tests)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/demo_orders.json"));
    // The function returns a value, so QVERIFY, which leaves with a plain return, can't be used
    // here; qFatal ends the whole run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("order fixture missing");
    Json order = Json::parse(file.readAll().toStdString())["orders"][0];
    // deleteFailureReloads needs an id the demo server doesn't hold, and the request paths in that
    // test and in sheetView contain this one.
    order["id"] = "ORD-2026-001043";
    // Keeps the fixture's own reports and permissions out of the tests. cardRows relies on it when
    // it expects canGenerate and canView to be false.
    order["reports"] = nullptr;
    order["allowedEvents"] = nullptr;
    order["allowedActions"] = nullptr;
    Json items = Json::array();
    // A copy of the fixture's first line, used as the template: id and name change on each pass,
    // the other fields stay the same in all lines.
    Json line = order["items"][0];
    for (qsizetype i = 0; i < tests.size(); ++i) {
        line["labTestId"] = "T" + std::to_string(i + 1);
        line["testName"] = tests[i].toStdString();
        items.push_back(line);
    }
    order["items"] = items;
    return LabOrderItem::fromJson(order);
}

// Builds a PDF report with the fixed id RPT-1. Without `items` the list stays unset, which is not
// the same as an empty list: the file name and the card treat an unset list as "not partial". A
// null `created` leaves the date unset.
LabReport reportOf(const std::optional<QStringList> &items, const char *created)
{
    LabReport r;
    r.id = QStringLiteral("RPT-1");
    r.file.id = QStringLiteral("FILE-1");
    r.file.mime = QStringLiteral("application/pdf");
    if (items)
        r.items = QList<QString>(*items);
    if (created)
        r.dateCreated = DateTime::parse(QString::fromLatin1(created));
    return r;
}

} // namespace

// The reports card and the report sheet.
class TestOrderReports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, with initTestCase first and
    // cleanupTestCase last; a slot ending in _data supplies the rows for the slot named before it.
    void initTestCase();
    void cleanupTestCase();

    void fileName_data();
    void fileName();
    void cardRows();
    void payload();
    void sheetRules();
    void uploadAndSubmit();
    void uploadAnswers_data();
    void uploadAnswers();
    void deleteFailureReloads();
    void sheetView();
    void screenshots();

private:
    // Holds the stub server with its recorded requests, and the prompter whose queued answers
    // stand for the user's yes or no.
    test::OrderHarness m_harness;
    // `answers` queues what the next picks return, nullopt for a cancelled one; `openedWith`
    // collects the file extensions each pick asked for.
    test::FakeFileDialogs m_dialogs;
    QTemporaryDir m_dir;
    QString m_pdfPath;
};

void TestOrderReports::initTestCase()
{
    m_harness.start();
    test::installDemoOrderFiles(m_harness.stub);
    QVERIFY(loadApplicationFonts());
    // Only a pointer is registered, so the fake has to outlive its use; as a member it lasts for
    // all tests, and cleanupTestCase takes it out again.
    FileDialogs::setInstance(&m_dialogs);
    QVERIFY(m_dir.isValid());
    // The space in the name is deliberate test input: uploadAndSubmit expects it unchanged in the
    // form data, in the label and in the submitted report.
    m_pdfPath = m_dir.filePath(QStringLiteral("CBC result.pdf"));
    QFile pdf(m_pdfPath);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    // The file is closed and flushed when `pdf` goes out of scope. uploadAndSubmit compares the
    // downloaded bytes with this exact text, so the two must change together.
    pdf.write("%PDF-1.4\n% a test report\n%%EOF\n");
}

void TestOrderReports::cleanupTestCase()
{
    FileDialogs::setInstance(nullptr);
    m_harness.finish();
}

// A name is made of the tests the report covers, then "partial" if some of the order's tests are
// left out, then the date. Spaces become underscores and brackets go: "Lipid Profile (Fasting)"
// turns into Lipid_Profile_Fasting.
void TestOrderReports::fileName_data()
{
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<QVariant>("items"); // QStringList, or invalid for no list
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("name");
    const QStringList two{"Complete Blood Count", "Lipid Profile (Fasting)", "Thyroid"};
    // T1 and T2 out of three tests: both are named, and the missing T3 brings in "partial".
    QTest::newRow("partial, names cleaned") << two << QVariant(QStringList{"T1", "T2"}) << "2026-01-05T10:00:00Z"
                                            << "Complete_Blood_Count_Lipid_Profile_Fasting_partial_2026-01-05.pdf";
    // 23:30 at two hours behind UTC is 01:30 UTC on the next day, so the name carries 6 January
    // although the stamp reads the 5th.
    QTest::newRow("all tests") << two << QVariant(QStringList{"T1", "T2", "T3"}) << "2026-01-05T23:30:00-02:00"
                               << "Complete_Blood_Count_Lipid_Profile_Fasting_Thyroid_2026-01-06.pdf";
    // X9 belongs to no line, so there is no test name to use and "report" takes its place; the
    // list still doesn't cover the order, hence "partial".
    QTest::newRow("ids match nothing") << two << QVariant(QStringList{"X9"}) << "2026-01-05T10:00:00Z"
                                       << "report_partial_2026-01-05.pdf";
    // No list says nothing about tests left out: not partial.
    QTest::newRow("no items list") << two << QVariant() << "2026-01-05T10:00:00Z"
                                   << "report_2026-01-05.pdf";
    // Three names at most, then "etc" for the rest. The comma in "Vitamin D, 25-OH" is dropped
    // while the hyphen stays. All four ids are listed, so the name isn't partial.
    QTest::newRow("more than three, non-ASCII removed")
        << QStringList{"Vitamin D, 25-OH", "Ferritin", "HbA1c (Glycated)", "Crème Test"}
        << QVariant(QStringList{"T1", "T2", "T3", "T4"}) << "2026-03-01T00:00:00Z"
        << "Vitamin_D_25-OH_Ferritin_HbA1c_Glycated_etc_2026-03-01.pdf";
    // An empty text here means no date on the report; the name then takes the day that fileName
    // passes in as today, 14 December 2026.
    QTest::newRow("no date: today") << two << QVariant(QStringList{"T1", "T2", "T3"}) << ""
                                    << "Complete_Blood_Count_Lipid_Profile_Fasting_Thyroid_2026-12-14.pdf";
}

void TestOrderReports::fileName()
{
    QFETCH(QStringList, tests);
    QFETCH(QVariant, items);
    QFETCH(QString, created);
    QFETCH(QString, name);
    // The QByteArray made by toLatin1 lives until the end of this whole statement, so the pointer
    // is still valid while reportOf reads it. Storing the pointer in a variable first would leave
    // it dangling.
    const LabReport report = reportOf(items.isValid() ? std::optional<QStringList>(items.toStringList()) : std::nullopt,
                                      created.isEmpty() ? nullptr : created.toLatin1().constData());
    // Today is an argument, so the result doesn't depend on the day the tests run.
    QCOMPARE(LabOrderReportsCardController::_generateFileName(report, orderOf(tests), QDate(2026, 12, 14)), name);
}

void TestOrderReports::cardRows()
{
    LabOrderItem order = orderOf({"Complete Blood Count", "Lipid Profile"});
    LabReport partial = reportOf(QStringList{"T2"}, "2026-01-05T10:00:00Z");
    // With neither a list nor a date this report takes the fallbacks: the title "Untitled Report",
    // not partial, and an empty date text.
    LabReport untitled = reportOf(std::nullopt, nullptr);
    untitled.id = QStringLiteral("RPT-2");
    untitled.file.mime = QStringLiteral("image/png");
    order.reports = QList<LabReport>{partial, untitled};
    LabOrderReportsCardController card;
    card.setOrder(order);
    QCOMPARE(card.title(), QStringLiteral("Reports (2)"));
    const QVariantList rows = card.reports();
    // T2 is the second line of the order, so the row is titled with that line's test name; one of
    // two tests makes it partial.
    QCOMPARE(rows[0].toMap().value("title").toString(), QStringLiteral("Lipid Profile"));
    QVERIFY(rows[0].toMap().value("partial").toBool());
    QVERIFY(rows[0].toMap().value("pdf").toBool());
    QVERIFY(!rows[0].toMap().value("dateText").toString().isEmpty());
    QCOMPARE(rows[1].toMap().value("title").toString(), QStringLiteral("Untitled Report"));
    QVERIFY(!rows[1].toMap().value("partial").toBool());
    QVERIFY(!rows[1].toMap().value("pdf").toBool());
    QCOMPARE(rows[1].toMap().value("dateText").toString(), QString());
    // A missing list has to count as zero reports; setting the order again on the same controller
    // also shows that the earlier rows are gone.
    order.reports.reset();
    card.setOrder(order);
    QCOMPARE(card.title(), QStringLiteral("Reports (0)"));
    QVERIFY(!card.canGenerate() && !card.canView());
}

void TestOrderReports::payload()
{
    File file;
    file.id = QStringLiteral("FILE-9");
    file.mime = QStringLiteral("application/pdf");
    file.name = QStringLiteral("cbc.pdf");
    file.path = QStringLiteral("reports/cbc.pdf");
    file.ext = QStringLiteral("pdf");
    file.size = 2048;
    // Comparing the dumped text checks the order of the keys as well as their values. Unset file
    // fields are sent as null, not left out, and the ids keep the order given, T3 before T1.
    QCOMPARE(QString::fromStdString(GenerateReportSheetController::payload(file, {"T3", "T1"}).dump()),
             QStringLiteral(
                 R"({"file":{"id":"FILE-9","mime":"application/pdf","name":"cbc.pdf","path":"reports/cbc.pdf",)"
                 R"("provider":null,"url":null,"ext":"pdf","size":2048,"formats":null,"width":null,"height":null},)"
                 R"("readyTestIds":["T3","T1"]})"));
}

void TestOrderReports::sheetRules()
{
    GenerateReportSheetController sheet;
    sheet.setOrder(orders::toVariant(orderOf({"CBC", "Lipid", "Thyroid"})));
    // With neither a file nor a ticked test, the hint asks for the file first; uploadAndSubmit
    // checks the hint that follows once a file is there.
    QCOMPARE(sheet.hint(), QStringLiteral("Please upload the report file first"));
    QCOMPARE(sheet.selectAllText(), QStringLiteral("Select all"));
    // toggleAll ticks every test unless all are ticked already; then it clears them. The button
    // text tells which of the two comes next.
    sheet.toggleAll();
    QCOMPARE(sheet.selectAllText(), QStringLiteral("Clear all"));
    QCOMPARE(sheet.countText(), QStringLiteral("3 of 3 tests selected"));
    // Unticking one of three makes the text offer "Select all" again. Ticking T2 once more appends
    // it, so the ids read T1, T3, T2 and no longer follow the lines of the order.
    sheet.toggle(QStringLiteral("T2"));
    QCOMPARE(sheet.selectAllText(), QStringLiteral("Select all"));
    sheet.toggle(QStringLiteral("T2"));
    QCOMPARE(sheet.readyTestIds(), (QStringList{"T1", "T3", "T2"})); // order of ticking
    sheet.toggleAll();
    QVERIFY(sheet.readyTestIds().isEmpty());
    QCOMPARE(sheet.countText(), QString());

    GenerateReportSheetController one;
    one.setOrder(orders::toVariant(orderOf({"CBC"})));
    one.toggle(QStringLiteral("T1"));
    // The plural follows the total, not the number ticked: "1 of 1 test" here, but "1 of 14 tests"
    // in sheetView.
    QCOMPARE(one.countText(), QStringLiteral("1 of 1 test selected"));

    // No lines: nothing to tick, never submittable.
    GenerateReportSheetController none;
    none.setOrder(orders::toVariant(orderOf({})));
    QVERIFY(none.tests().isEmpty());
    QVERIFY(!none.canSubmit());
}

// ORD-2026-001048 is being processed: a PDF picked, uploaded as a multipart form, one test
// ticked, remarks of spaces left out, and the report submitted to the order.
void TestOrderReports::uploadAndSubmit()
{
    const auto loaded = test::await(
        LabOrderApi().getLabOrder(QStringLiteral("LAB-001"), QStringLiteral("ORD-2026-001048")));
    QVERIFY(loaded.data);
    GenerateReportSheetController sheet;
    sheet.setOrder(orders::toVariant(*loaded.data));
    // Forgets the request that loaded the order, so the checks below see only what the sheet
    // sends.
    m_harness.stub.clearRequests();

    // Cancelled: nothing changes.
    m_dialogs.answers = {std::nullopt};
    sheet.pickAndUpload();
    // The dialog is answered asynchronously, hence the wait. A count of 1 holds because no test
    // declared before this one opens a dialog.
    QTRY_COMPARE(m_dialogs.openedWith.size(), 1);
    QCOMPARE(m_dialogs.openedWith.first(), QStringList{"pdf"});
    QVERIFY(!sheet.uploading() && !sheet.hasFile());

    m_dialogs.answers = {m_pdfPath};
    sheet.pickAndUpload();
    QTRY_VERIFY(sheet.hasFile());
    QCOMPARE(sheet.fileLabel(), QStringLiteral("CBC result.pdf"));
    // The cancelled pick must not have sent anything: after both picks there is exactly one
    // upload.
    const auto uploads = m_harness.stub.requestsTo(QStringLiteral("/svc/file/upload"));
    QCOMPARE(uploads.size(), 1);
    const QByteArray body = uploads.first().body;
    QVERIFY(body.contains("name=\"file\"; filename=\"CBC result.pdf\""));
    QVERIFY(body.contains("%PDF-1.4\n% a test report"));
    // In a multipart form a blank line separates a part's header from its value. Searching for
    // name, blank line and value together ties each value to its own field, not just to somewhere
    // in the body.
    for (const QByteArray &field :
         {QByteArray("name=\"uploadType\"\r\n\r\nLAB_REPORT"), QByteArray("name=\"entity\"\r\n\r\nLAB_ORDER"),
          QByteArray("name=\"entityId\"\r\n\r\nORD-2026-001048")})
        QVERIFY2(body.contains(field), field.constData());
    QCOMPARE(sheet.hint(), QStringLiteral("Please select at least one test"));

    // The order comes from the demo server, so its line ids are its own and not the T1, T2 of
    // orderOf.
    sheet.toggle(loaded.data->items.first().labTestId);
    sheet.setRemarks(QStringLiteral("   "));
    QVERIFY(sheet.canSubmit());
    // The spy has to be connected before submit. wait() succeeds only on a signal that arrives
    // while it is waiting, so the test also relies on done being emitted from the event loop and
    // not from within submit.
    QSignalSpy done(&sheet, &GenerateReportSheetController::done);
    sheet.submit();
    QVERIFY(done.wait());
    const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001048/report");
    const Json sent = Json::parse(m_harness.lastBodyTo(path).toStdString());
    // The two keys are file and readyTestIds. Remarks of three spaces count as none, so the key is
    // left out and not sent as blank text.
    QCOMPARE(int(sent.size()), 2); // no remarks
    QCOMPARE(QString::fromStdString(sent["file"]["name"].get<std::string>()), QStringLiteral("CBC result.pdf"));
    QCOMPARE(QString::fromStdString(sent["readyTestIds"].dump()),
             QStringLiteral("[\"") + loaded.data->items.first().labTestId + QStringLiteral("\"]"));
    // done carries the updated order as its first argument. The checks go from the outside in, so
    // neither an unreadable order nor a missing report list is dereferenced.
    const auto order = orders::fromVariant(done.first().at(0));
    QVERIFY(order && order->reports && !order->reports->isEmpty());

    // The uploaded bytes open again from the demo.
    const auto content = test::await(FileApi().getFileBase64(order->reports->last().file.id));
    QVERIFY(content.data);
    QCOMPARE(QByteArray::fromBase64(content.data->base64.toLatin1()), QByteArray("%PDF-1.4\n% a test report\n%%EOF\n"));
}

// The upload may be answered with the file itself or with an envelope around it; both must give
// the same label. A refusal leaves the label empty and fills the error text instead.
void TestOrderReports::uploadAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("error");
    const QByteArray file = R"({"id":"F1","mime":"application/pdf","name":"bare.pdf","path":"p","ext":"pdf","size":1})";
    QTest::newRow("bare file") << file << "bare.pdf"
                               << "";
    QTest::newRow("envelope") << QByteArray(R"({"success":true,"message":"ok","data":)" + file + "}") << "bare.pdf"
                              << "";
    // The file is accepted but its name is empty, so the label falls back to a fixed text.
    QTest::newRow("envelope without a name")
        << QByteArray(
               R"({"success":true,"message":"ok","data":{"id":"F1","mime":"m","name":"","path":"p","ext":"pdf","size":1}})")
        << "Report uploaded"
        << "";
    QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"File too large","data":null})") << ""
                             << "File too large";
    // An empty message would leave the user without a reason, so a fixed text is expected here
    // too.
    QTest::newRow("refused without a message") << QByteArray(R"({"success":false,"message":"","data":null})") << ""
                                               << "Upload failed";
}

void TestOrderReports::uploadAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, label);
    QFETCH(QString, error);
    // Keeps the demo's upload handler to put back below, since the stub serves the other tests as
    // well.
    const test::StubHandler before = m_harness.stub.handler("POST", QStringLiteral("/svc/file/upload"));
    m_harness.stub.on("POST", QStringLiteral("/svc/file/upload"), StubReply::json(answer));
    GenerateReportSheetController sheet;
    sheet.setOrder(orders::toVariant(orderOf({"CBC"})));
    m_dialogs.answers = {m_pdfPath};
    sheet.pickAndUpload();
    QTRY_VERIFY(!m_dialogs.openedWith.isEmpty() && !sheet.uploading());
    QCOMPARE(sheet.fileLabel(), label);
    QCOMPARE(sheet.errorText(), error);
    m_harness.stub.on("POST", QStringLiteral("/svc/file/upload"), before);
    // Replaces the contents of the same object, so the pointer given to FileDialogs stays valid.
    // It also empties openedWith, which the wait above reads in the next row.
    m_dialogs = test::FakeFileDialogs();
}

void TestOrderReports::deleteFailureReloads()
{
    LabOrderItem order = orderOf({"CBC"});
    order.reports = QList<LabReport>{reportOf(QStringList{"T1"}, nullptr)};
    LabOrderReportsCardController card;
    card.setOrder(order);
    QSignalSpy updated(&card, &LabOrderReportsCardController::updated);
    // First the user says no. The queue running empty shows that the question was asked and
    // answered; only then does "no update" mean anything.
    m_harness.prompter.confirmAnswers = {false};
    card.deleteReport(QStringLiteral("RPT-1"));
    QTRY_VERIFY(m_harness.prompter.confirmAnswers.isEmpty());
    QCOMPARE(m_harness.prompter.asked.last().title, QStringLiteral("Delete Report"));
    QCOMPARE(updated.size(), 0);
    m_harness.prompter.confirmAnswers = {true};
    card.deleteReport(QStringLiteral("RPT-1"));
    // The deletion fails on the server, yet updated is still emitted, this time with an invalid
    // value in place of an order.
    QVERIFY(updated.wait());
    QVERIFY(!updated.first().at(0).isValid()); // the demo knows no such order: load it again
    QCOMPARE(m_harness.lastBodyTo(QStringLiteral("/svc/labOrder/deleteReport/LAB-001/ORD-2026-001043/RPT-1")),
             QByteArray("{}"));
    // The id of the report being deleted has to be cleared after a failure too, not only after a
    // success.
    QVERIFY(card.deletingId().isEmpty());
}

// The sheet on screen: it grows to 85 % of the window and scrolls beyond; the upload box,
// a ticked test and the two-line remarks, which Ctrl+Enter submits.
void TestOrderReports::sheetView()
{
    QStringList tests;
    // Fourteen lines make the content taller than the limit, so the height check below measures
    // the limit and not the content.
    for (int i = 1; i <= 14; ++i)
        tests << QStringLiteral("Test %1").arg(i);
    const LabOrderItem order = orderOf(tests);
    const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001043/report");
    // The demo doesn't hold this order, so the submit path gets its own answer here: the same
    // order back with a success message.
    m_harness.stub.on(
        "POST", path,
        StubReply::envelope(QByteArray::fromStdString(order.toJson().dump()), true, QStringLiteral("Report saved")));
    test::ViewWindow view;
    QString error;
    QQuickWindow *window = view.openInline(
        " property var order\n"
        " GenerateReportBottomSheet { objectName: \"sheet\"; width: parent.width; height: implicitHeight\n"
        "  order: window.order }",
        {520, 600}, &error, "import Velto.Orders\n", {{"order", orders::toVariant(order)}});
    QVERIFY2(window, qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto item = [&](const QString &name) { return view.item(name); };
    // 85 % of the 600 pixel window is 510.
    QCOMPARE(item(QStringLiteral("sheet"))->implicitHeight(), 0.85 * 600);

    // With keys only: Tab reaches the upload box, Enter picks the file; Tab reaches the
    // first test's box, Space ticks it; Tab goes on to the remarks below the fold.
    const auto tabTo = [&](QQuickItem *target) {
        // Presses Tab until the target has the focus and gives up after 30, so an item that can't
        // be reached fails the test instead of looping for ever. No key is sent when the focus is
        // already there.
        for (int tabs = 0; tabs < 30 && !target->hasActiveFocus(); ++tabs)
            QTest::keyClick(window, Qt::Key_Tab);
        return target->hasActiveFocus();
    };
    m_dialogs.answers = {m_pdfPath};
    QVERIFY(tabTo(item(QStringLiteral("uploadBox"))));
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(item(QStringLiteral("uploadedRow"))->isVisible());
    QVERIFY(tabTo(item(QStringLiteral("testCheck"))));
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_COMPARE(item(QStringLiteral("testCount"))->property("text").toString(), QString("1 of 14 tests selected"));

    QQuickItem *remarks = item(QStringLiteral("reportRemarks"));
    // The remarks field is a wrapper; the focus goes to the item behind its `input` property, so
    // that is the one to wait for.
    auto *input = qobject_cast<QQuickItem *>(remarks->property("input").value<QObject *>());
    QVERIFY(input);
    const auto type = [&](const QString &text) { view.type(text); };
    QVERIFY(tabTo(input)); // below the fold: the sheet scrolls
    QTRY_VERIFY(input->hasActiveFocus());
    type(QStringLiteral("Fasting"));
    QTest::keyClick(window, Qt::Key_Return); // a new line, not a submit
    type(QStringLiteral("sample"));
    // Gives a wrongly sent request time to reach the stub; checking at once could pass before it
    // arrived.
    QTest::qWait(50);
    QVERIFY(m_harness.stub.requestsTo(path).isEmpty());
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(m_harness.stub.requestsTo(path).size(), 1);
    const Json sent = Json::parse(m_harness.lastBodyTo(path).toStdString());
    QCOMPARE(QString::fromStdString(sent["remarks"].get<std::string>()), QString("Fasting\nsample"));

    // Enter on a test's box submits too, once the answer has come.
    QQuickItem *box = item(QStringLiteral("testCheck"));
    QTRY_VERIFY(item(QStringLiteral("submitReport"))->isEnabled());
    // This box comes before the remarks in the tab order, so Tab has to run past the last item and
    // start again from the top.
    QVERIFY(tabTo(box));
    QTest::keyClick(window, Qt::Key_Return);
    // Requests add up over the test: one from Ctrl+Enter and one from this key.
    QTRY_COMPARE(m_harness.stub.requestsTo(path).size(), 2);
    m_harness.stub.remove("POST", path);
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb): the reports card and the report sheet,
// light and dark, and the sheet alone at phone width.
void TestOrderReports::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    auto loaded = test::await(LabOrderApi().getLabOrder(QStringLiteral("LAB-001"), QStringLiteral("ORD-2026-001046")));
    QVERIFY(loaded.data);
    LabOrderItem order = *loaded.data;
    order.allowedEvents = QList<LabOrderEvent>{};
    // Declared before the components and windows that use it, so it is destroyed after them.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Controls\nimport Velto.Kit\nimport Velto.Shell\nimport Velto.Orders\n"
        "ApplicationWindow { id: window; visible: true; property var order; property var sheetOrder\n"
        " color: Theme.colors.scaffoldBackground\n"
        " Row { anchors.fill: parent; anchors.margins: 16; spacing: 16\n"
        "  LabOrderReportsCard { width: 440; order: window.order }\n"
        "  AppCard { width: 520; height: parent.height; padding: 0\n"
        "   GenerateReportBottomSheet { anchors.fill: parent; order: window.sheetOrder } } } }\n",
        QUrl(QStringLiteral("qrc:/test/ReportsWindow.qml")));
    const auto reportsOrder = test::await(
        LabOrderApi().getLabOrder(QStringLiteral("LAB-001"), QStringLiteral("ORD-2026-001042")));
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        // The order is passed as an initial property, so the bindings already see it while the
        // window is being created. The pointer destroys the window at the end of each pass, before
        // the theme changes again.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"width", 1020},
                                                   {"height", 720},
                                                   {"order", orders::toVariant(order)},
                                                   {"sheetOrder", orders::toVariant(*reportsOrder.data)}}));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // An exposed window may not have finished drawing, so the picture is taken a little later.
        QTest::qWait(300);
        QVERIFY(window->grabWindow().save(QDir(dir).filePath(dark ? QStringLiteral("order-reports-dark.png")
                                                                  : QStringLiteral("order-reports-light.png"))));
    }
    // The theme is shared by the whole process; the phone picture and whatever follows expect the
    // light one.
    Theme::instance()->setTheme(Theme::Light);

    // Phone width: the sheet as the bottom sheet shows it.
    QQmlComponent phone(&engine);
    // Unlike in the wide window, the card takes its height from the sheet and sits at the bottom
    // edge, so the picture shows the height the sheet asks for.
    phone.setData(
        "import QtQuick\nimport QtQuick.Controls\nimport Velto.Kit\nimport Velto.Shell\nimport Velto.Orders\n"
        "ApplicationWindow { id: window; visible: true; property var order\n"
        " color: Theme.colors.scaffoldBackground\n"
        " AppCard { anchors.bottom: parent.bottom; width: parent.width; height: sheet.implicitHeight; padding: 0\n"
        "  GenerateReportBottomSheet { id: sheet; anchors.fill: parent; order: window.order } } }\n",
        QUrl(QStringLiteral("qrc:/test/ReportPhoneWindow.qml")));
    std::unique_ptr<QObject> root(phone.createWithInitialProperties(
        {{"width", 390}, {"height", 844}, {"order", orders::toVariant(*reportsOrder.data)}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY2(window, qPrintable(phone.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);
    QVERIFY(window->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-report-sheet-phone.png"))));
}

VELTO_TEST_MAIN(TestOrderReports)
#include "tst_order_reports.moc"

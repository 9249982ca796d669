// The bulk mapping page against the demo catalogue: success rates and badges, the upload
// as the stub sees it, the guards before anything is sent, a refused import shown as a
// failure, the catalogue missing from the registry, and the exports saved through the save
// dialog and read back as a workbook.

#include "app_config.h"
#include "bulk_mapping_screen_controller.h"
#include "fake_file_dialogs.h"
#include "record_changes.h"
#include "test_main.h"

#include "async_wait.h"
#include "widget_helper.h"

#include "catalogue_harness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <limits>

using namespace velto;

// Makes the counts usable as a column type in the data tables below; addColumn and QFETCH need a
// declared metatype. The macro specialises a Qt template, so it must stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(velto::ImportCounts)

namespace {

// The import path without its query, for asking the stub whether anything was sent there at all.
// The tests that check the query compare the whole raw target instead.
const QString kImportPath = QStringLiteral("/svc/catalog/lab-test/mapping/import/LAB-001");
const QString kSheet = QStringLiteral(VELTO_TEST_DATA_DIR "/catalogue/lab_mappings_demo.xlsx");

// The entries of a zip whose entries are stored uncompressed, as the demo workbook's are.
QMap<QString, QByteArray> storedEntries(const QByteArray &zip)
{
    // The walk goes from one local file header to the next, starting at the first byte, and ends
    // at the first other signature, normally the central directory. One compressed entry empties
    // the whole answer, so a caller sees missing names rather than undecoded bytes.
    QMap<QString, QByteArray> out;
    qsizetype at = 0;
    // A local header has 30 fixed bytes before its name. Checking that they are all there is what
    // lets u16 and u32 read through raw pointers without running past the end.
    while (at + 30 <= zip.size() && zip.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
        // Offsets count from the current header, because `at` is captured by reference. Zip fields
        // are little-endian and may lie at odd addresses, which qFromLittleEndian copes with.
        const auto u16 = [&](qsizetype o) { return qFromLittleEndian<quint16>(zip.constData() + at + o); };
        const auto u32 = [&](qsizetype o) { return qFromLittleEndian<quint32>(zip.constData() + at + o); };
        if (u16(8) != 0) // compressed: not ours
            return {};
        // This is the compressed size, equal to the real one because the method is 0. It must be
        // filled in here, since nothing looks for a size written after the data.
        const quint32 size = u32(18);
        const quint16 nameLength = u16(26);
        const quint16 extraLength = u16(28);
        const QString name = QString::fromUtf8(zip.mid(at + 30, nameLength));
        // The data follows the name and the extra field. For "[Content_Types].xml", 19 bytes long,
        // with no extra field, it begins at 30 + 19 = 49 bytes past the header. In a truncated
        // file mid() returns what is left.
        out.insert(name, zip.mid(at + 30 + nameLength + extraLength, size));
        at += 30 + nameLength + extraLength + size;
    }
    return out;
}

// Takes passed before failed, as the table rows read, while the struct is filled with failed
// first: counts(10, 7, 3, 0, 0, 0) becomes {10, 3, 7, 0, 0, 0}. Swapping the two in either place
// would still compile.
ImportCounts counts(qint64 total, qint64 passed, qint64 failed, qint64 created, qint64 updated, qint64 skipped)
{
    return {total, failed, passed, created, updated, skipped};
}

} // namespace

// Every test builds its own controller through page() and shares the stub session and the fake
// dialogs, which init() resets. A typical test starts its signal spies, triggers a run, waits in
// settle(), then compares the toasts, the controller's result and what the stub recorded.
class TestBulkMapping : public QObject
{
    Q_OBJECT

    test::CatalogueHarness m_h;
    // FileDialogs is given this member's address for the whole run, so it is reset by assignment
    // and never replaced by another object.
    test::FakeFileDialogs m_dialogs;

    // Gives a controller for LAB-001, with the demo workbook already chosen unless `withFile` is
    // false. Choosing it uses the fake dialogs, so their record already holds one open call when a
    // test starts with a file.
    std::unique_ptr<BulkMappingScreenController> page(const QString &department = QStringLiteral("PATHOLOGY"),
                                                      bool withFile = true)
    {
        auto c = std::make_unique<BulkMappingScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setDepartment(department);
        if (withFile) {
            m_dialogs.answers = {kSheet};
            c->pickFile();
            // The dialog's answer may arrive later, through the event loop, so the file has to be
            // waited for. QVERIFY does not fit here: it returns without a value, and this function
            // must return one.
            test::mustCome(QTest::qWaitFor([&] { return c->hasFile(); }, 2000), "a file to be chosen");
        }
        return c;
    }
    // False means still busy after ten seconds, so callers wrap it in QVERIFY. It is true at once
    // for a controller that never became busy, which is why some tests check busy() right after
    // starting a run.
    static bool settle(BulkMappingScreenController &c)
    {
        return QTest::qWaitFor([&] { return !c.busy(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        FileDialogs::setInstance(&m_dialogs);
    }
    void cleanupTestCase()
    {
        // The fake is a member of this object, so it is unregistered before the object goes away.
        FileDialogs::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // The catalogue goes in before the record is cleared, so each test starts with the usual
        // replies, even after one that overrode them, and with an empty request list. Checks that
        // nothing was sent depend on that.
        m_h.reinstall();
        m_h.stub.clearRequests();
        m_dialogs = test::FakeFileDialogs();
    }

    // A validation rates the passed records, an import the created plus updated ones. With 10
    // records, 7 passed or 4 + 3 written both give 70.0%.
    void rateAndBadge_data()
    {
        QTest::addColumn<bool>("validation");
        QTest::addColumn<ImportCounts>("counts");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("badge");
        QTest::newRow("validation: 7 of 10 passed") << true << counts(10, 7, 3, 0, 0, 0) << 0 << "70.0%"
                                                    << "Partial";
        QTest::newRow("import: 4 created and 3 updated of 10") << false << counts(10, 0, 0, 4, 3, 2) << 0 << "70.0%"
                                                               << "Partial";
        QTest::newRow("import ignores the validation counts") << false << counts(5, 5, 0, 0, 0, 5) << 0 << "0.0%"
                                                              << "Partial";
        // A total of zero leaves nothing to divide by; the rate must still be a plain 0.0%, and
        // the sheet does not count as partial.
        QTest::newRow("no records: 0.0%, complete") << true << counts(0, 0, 0, 0, 0, 0) << 0 << "0.0%"
                                                    << "Complete";
        QTest::newRow("every record passed") << false << counts(3, 0, 0, 1, 2, 0) << 0 << "100.0%"
                                             << "Complete";
        QTest::newRow("errors win over the counts") << true << counts(3, 3, 0, 0, 0, 0) << 1 << "100.0%"
                                                    << "Has Errors";
        QTest::newRow("one decimal, halves up") << true << counts(3, 2, 1, 0, 0, 0) << 0 << "66.7%"
                                                << "Partial";
        // Created and updated add up to at most the largest count, never wrapping round.
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        QTest::newRow("created + updated at the limit") << false << counts(most, 0, 0, most - 1, 1, 0) << 0 << "100.0%"
                                                        << "Complete";
        // The plain sum would be one more than a qint64 holds. Capped at the largest value it
        // equals the total, giving 100.0%; wrapped round it would be negative.
        QTest::newRow("created + updated past the limit") << false << counts(most, 0, 0, most, 1, 0) << 0 << "100.0%"
                                                          << "Complete";
        QTest::newRow("both at the limit") << false << counts(most, 0, 0, most, most, 0) << 0 << "100.0%"
                                           << "Complete";
    }
    void rateAndBadge()
    {
        QFETCH(bool, validation);
        // From here on `counts` is the fetched value and hides the helper function of the same
        // name.
        QFETCH(ImportCounts, counts);
        QFETCH(int, errors);
        QFETCH(QString, rate);
        QFETCH(QString, badge);
        SheetResult sheet;
        // Assigns only the ImportCounts base of the sheet, leaving its error list empty for the
        // loop below to fill.
        static_cast<ImportCounts &>(sheet) = counts;
        for (int i = 0; i < errors; ++i)
            sheet.errors.append({std::nullopt, QStringLiteral("Bad row")});
        // The rate sees the counts alone and the badge sees the sheet with its errors, so a sheet
        // can be at 100.0% and still read "Has Errors".
        QCOMPARE(bulkmapping::rateText(bulkmapping::successRate(counts, validation)), rate);
        QCOMPARE(bulkmapping::sheetBadge(sheet, validation), badge);
    }

    // The server's created and updated counts add up within the range of a count.
    void importSuccessSaturates_data()
    {
        QTest::addColumn<qint64>("created");
        QTest::addColumn<qint64>("updated");
        QTest::addColumn<qint64>("success");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        QTest::newRow("up to the largest") << most - 1 << qint64(1) << most;
        QTest::newRow("one past the largest") << most << qint64(1) << most;
        QTest::newRow("largest twice") << most << most << most;
        QTest::newRow("one below the least") << least << qint64(-1) << least;
        QTest::newRow("least twice") << least << least << least;
        // Opposite signs cannot overflow, so this sum must come out exact: -2^63 + (2^63 - 1) =
        // -1. Capping either operand beforehand would spoil it.
        QTest::newRow("opposite ends") << least << most << qint64(-1);
    }
    void importSuccessSaturates()
    {
        QFETCH(qint64, created);
        QFETCH(qint64, updated);
        QFETCH(qint64, success);
        // Total and passed stay 0 and the flag is false, for an import, so the answer can come
        // only from created and updated.
        QCOMPARE(bulkmapping::successCount(counts(0, 0, 0, created, updated, 0), false), success);
    }

    // Validation then import: the file as the one part "file", the department and the flag
    // in the query, no service type; the import tells the list, the validation does not.
    void uploadAsTheStubSeesIt()
    {
        auto c = page();
        QCOMPARE(m_dialogs.openedWith, (QList<QStringList>{{"xlsx", "xls"}}));
        QCOMPARE(c->fileName(), QStringLiteral("lab_mappings_demo.xlsx"));
        // The spies start after page(), so choosing the file is not counted, and they span both
        // runs: one completion and one change at the end mean that the import alone sent them.
        QSignalSpy completed(c.get(), &BulkMappingScreenController::importCompleted);
        QSignalSpy told(RecordChanges::instance(), &RecordChanges::changed);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        c->validate();
        QVERIFY(c->busy());
        QVERIFY(settle(*c));
        auto r = m_h.stub.lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.rawTarget,
                 QByteArray("/svc/catalog/lab-test/mapping/import/LAB-001?department=PATHOLOGY&validateOnly=true"));
        QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(r.body.contains(R"(Content-Disposition: form-data; name="file"; filename="lab_mappings_demo.xlsx")"));
        // One disposition header in the body means one part, so the department and the flag are
        // not sent a second time as form fields.
        QCOMPARE(r.body.count("Content-Disposition"), 1);
        QVERIFY(!r.rawTarget.contains("serviceType"));
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Validation completed"));
        QCOMPARE(completed.size(), 0);
        QVariantMap result = c->resultView();
        QCOMPARE(result["title"].toString(), QStringLiteral("Validation Summary"));
        QCOMPARE(result["badge"].toString(), QStringLiteral("Has Errors"));
        QCOMPARE(result["thirdLabel"].toString(), QStringLiteral("Failed"));
        QCOMPARE(result["success"].toString(), QStringLiteral("10"));
        const QVariantMap sheet = result["sheets"].toList().first().toMap();
        QCOMPARE(sheet["errorCount"].toString(), QStringLiteral("2 error(s) found"));
        QCOMPARE(sheet["errors"].toStringList(),
                 (QStringList{"Row 7: Unknown master test id", "Row N/A: Sheet has an empty row"}));

        // The same controller goes on with the file it already holds; a validation does not use
        // the file up.
        c->importData();
        QVERIFY(settle(*c));
        QCOMPARE(m_h.stub.lastRequest().rawTarget,
                 QByteArray("/svc/catalog/lab-test/mapping/import/LAB-001?department=PATHOLOGY&validateOnly=false"));
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Import completed successfully"));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(0).toString(), QStringLiteral("labTestImport"));
        result = c->resultView();
        QCOMPARE(result["title"].toString(), QStringLiteral("Import Summary"));
        QCOMPARE(result["thirdLabel"].toString(), QStringLiteral("Skipped"));
        QCOMPARE(result["success"].toString(), QStringLiteral("10"));
        // Ten successes at 83.3% mean 12 records: 10 / 12 = 0.8333.
        QCOMPARE(result["rateText"].toString(), QStringLiteral("83.3%"));
    }

    // Each row leaves out just one thing, so the expected message belongs to that guard. The
    // missing file is worded differently for validating and importing.
    void guardsBeforeSending_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("validateOnly");
        QTest::addColumn<QString>("message");
        QTest::newRow("validate without a department") << "" << true << true << "Please select a department";
        QTest::newRow("import without a department") << "" << true << false << "Please select a department";
        QTest::newRow("validate without a file") << "RADIOLOGY" << false << true << "Please select a file to validate";
        QTest::newRow("import without a file") << "RADIOLOGY" << false << false << "Please select a file to import";
    }
    void guardsBeforeSending()
    {
        QFETCH(QString, department);
        QFETCH(bool, withFile);
        QFETCH(bool, validateOnly);
        QFETCH(QString, message);
        auto c = page(department, withFile);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        validateOnly ? c->validate() : c->importData();
        // There is no wait before this: a guard answers within the call itself, before the
        // controller turns busy.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), message);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("error"));
        QVERIFY(!c->busy());
        QVERIFY(m_h.stub.requestsTo(kImportPath).isEmpty());
    }

    // An answer that says "success": false is a failure even with counts in it: the message
    // shows, on the page too; the result shown before stays; the list hears of nothing.
    void refusedImportIsAFailure()
    {
        // The validation comes first so that there is an earlier result to keep. It uses the same
        // path as the import, so the refusing reply may be installed only after it has finished.
        auto c = page();
        c->validate();
        QVERIFY(settle(*c));
        QVERIFY(c->hasResult());
        const QString importPrefix = QStringLiteral("/svc/catalog/lab-test/mapping/import/");
        m_h.stub.onPrefix("POST", importPrefix, [](const test::RecordedRequest &) {
            return test::StubReply::json(
                R"({"success":false,"message":"Sheet PATHOLOGY was rejected","data":{"totalRecords":12,)"
                R"("validationFailedCount":0,"validationPassedCount":12,"createdCount":12,"updatedCount":0,)"
                R"("skippedCount":0,"results":[]}})");
        });
        QSignalSpy completed(c.get(), &BulkMappingScreenController::importCompleted);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->importData();
        QVERIFY(settle(*c));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Sheet PATHOLOGY was rejected"));
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(c->failureText(), QStringLiteral("Sheet PATHOLOGY was rejected"));
        // The refused reply carries 12 created of 12. The title still being the validation's shows
        // that those counts did not replace the earlier result.
        QCOMPARE(c->resultView()["title"].toString(), QStringLiteral("Validation Summary"));
        QCOMPARE(completed.size(), 0);

        // The next accepted run clears the failure.
        m_h.reinstall();
        // Puts the normal import reply back; a validation is enough to clear the failure, no
        // import is needed.
        c->validate();
        QVERIFY(settle(*c));
        QVERIFY(c->failureText().isEmpty());
    }

    // A new or removed file clears the result; another department keeps it.
    void fileAndDepartmentChoices()
    {
        auto c = page();
        c->validate();
        QVERIFY(settle(*c));
        c->setDepartment(QStringLiteral("RADIOLOGY"));
        QVERIFY(c->hasResult());
        m_dialogs.answers = {std::nullopt}; // cancelled: nothing changes
        c->pickFile();
        // A cancelled dialog gives no change to wait for, so the event loop runs briefly to let a
        // wrong one show up.
        QTest::qWait(20);
        QVERIFY(c->hasResult());
        QVERIFY(c->hasFile());
        m_dialogs.answers = {kSheet};
        // Choosing the same workbook again also drops the result, since its contents may have
        // changed on disk.
        c->pickFile();
        QTRY_VERIFY(!c->hasResult());
        c->validate();
        QVERIFY(settle(*c));
        c->clearFile();
        QVERIFY(!c->hasResult());
        QVERIFY(!c->hasFile());
    }

    // Without the catalogue in the registry nothing is sent: the import says why and an
    // export has nothing to save.
    void catalogueNotConfigured()
    {
        auto c = page();
        AppConfig::instance().clearDynamicConfigs();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->validate();
        QVERIFY(settle(*c));
        c->exportAllData();
        QVERIFY(settle(*c));
        // The registry is shared by the whole process, so it is loaded again before the
        // comparisons: a failing QCOMPARE leaves the function at once, and later tests would run
        // without endpoints.
        m_h.loadConfig();
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Catalog endpoint not configured"));
        QCOMPARE(toasts.at(1).at(0).toString(), QStringLiteral("Export failed or empty response"));
        QVERIFY(m_h.stub.requests().isEmpty());
        // No suggested name was recorded, so the export gave up before opening a save dialog.
        QVERIFY(m_dialogs.suggested.isEmpty());
    }

    // Each export is saved where the save dialog says, under its suggested name, and reads
    // back as the workbook the server sent.
    void exportSavedAndReadBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("template") << "template"
                                  << "lab_test_template_PATHOLOGY.xlsx";
        QTest::newRow("filled") << "filled"
                                << "lab_mappings_filled_PATHOLOGY.xlsx";
        QTest::newRow("all") << "all"
                             << "lab_mappings_all_PATHOLOGY.xlsx";
    }
    void exportSavedAndReadBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        auto c = page(QStringLiteral("PATHOLOGY"), false);
        QTemporaryDir dir;
        // The file name differs from every suggested one, which shows that the dialog's answer
        // decides where the workbook goes.
        const QString path = dir.filePath(QStringLiteral("saved.xlsx"));
        m_dialogs.answers = {path};
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // Any kind other than "template" and "filled" exports everything. The same word is a
        // segment of the request path checked below.
        kind == u"template" ? c->exportTemplate() : kind == u"filled" ? c->exportFilledData() : c->exportAllData();
        QVERIFY(c->busy());
        QVERIFY(settle(*c));
        QCOMPARE(m_h.stub.lastRequest().rawTarget,
                 "/svc/catalog/lab-test/mapping/export/" + kind.toUtf8() + "/LAB-001?department=PATHOLOGY");
        QCOMPARE(m_dialogs.suggested, QStringList{name});
        QCOMPARE(m_dialogs.titles, QStringList{"Save Excel file"});
        QCOMPARE(m_dialogs.groups.first().first().extensions, QStringList{"xlsx"});
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Saved to: ") + path);

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QMap<QString, QByteArray> book = storedEntries(saved.readAll());
        QVERIFY(book.contains(QStringLiteral("[Content_Types].xml")));
        QVERIFY(book.value(QStringLiteral("xl/workbook.xml")).contains(R"(<sheet name="PATHOLOGY")"));
        QVERIFY(book.value(QStringLiteral("xl/worksheets/sheet1.xml")).contains("<t>Complete Blood Count</t>"));
    }

    // A cancelled save dialog ends silently; an export without bytes says so.
    void exportWithoutASave()
    {
        auto c = page(QStringLiteral("CARDIOLOGY"), false);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->exportTemplate(); // no answer queued: cancelled
        QVERIFY(settle(*c));
        // The suggested name shows that the dialog did open, so the silence comes from the cancel
        // and not from an export that never ran.
        QCOMPARE(m_dialogs.suggested, QStringList{"lab_test_template_CARDIOLOGY.xlsx"});
        QVERIFY(toasts.isEmpty());

        m_h.stub.onPrefix("GET", QStringLiteral("/svc/catalog/lab-test/mapping/export/filled/"),
                          [](const test::RecordedRequest &) { return test::StubReply::json("", 500); });
        c->exportFilledData();
        QVERIFY(settle(*c));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Export failed or empty response"));
        // Still the one name from the cancelled template: the empty answer was caught before a
        // second dialog could open.
        QCOMPARE(m_dialogs.suggested.size(), 1);

        // Exports need a department as well, and the refusal comes within the call, so nothing is
        // waited for.
        c->setDepartment(QString());
        c->exportAllData();
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Please select a department"));
    }
};

VELTO_TEST_MAIN(TestBulkMapping)
#include "tst_bulk_mapping.moc"

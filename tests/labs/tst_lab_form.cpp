// The lab wizard against the demo labs: the fields' rules, the steps it may jump to, the
// documents step (upload rule, names, uploads, removal, the missing mandatory types),
// Submit's extra check, the lab body, and where create and edit lead; an edit page whose
// lab did not load never creates one.

#include "form_model.h"
#include "lab_documents.h"
#include "lab_form_controller.h"
#include "router.h"
#include "test_main.h"

#include "async_wait.h"
#include "demo_data.h"
#include "fake_file_dialogs.h"
#include "session_harness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Used in both directions: to read the body that was sent, and to prove that a blocked Submit or
// an edit sent nothing here.
const QString kCreatePath = QStringLiteral("/svc/lab/createLab");

// Gives each field a value that passes its rule. Documents and location are left out, so a form
// filled this way still fails Submit's extra check. The name keeps its outer spaces and a dash
// outside ASCII because the create test expects both unchanged in the body.
void fillValid(FormModel *form)
{
    const QVariantMap values{{"name", " Velto Labs – Baner "},
                             {"email", "baner@velto.demo"},
                             {"phone", "9876543210"},
                             {"address1", "Baner Road"},
                             {"address2", ""},
                             {"city", "Pune"},
                             {"state", "MH"},
                             {"country", "India"},
                             {"pinCode", "411045"}};
    // The map iterates in key order, so address1 is set first and not name; the fields must not
    // depend on the order in which they are filled.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        form->setValue(it.key(), it.value());
}

} // namespace

// Runs the controller without any page. The harness's stub backend records the requests, the fake
// dialogs answer the file picker, and both are shared by all tests, so init() clears their records
// before every row. Controllers are not shared: each test makes its own.
class TestLabForm : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;
    // "answers" holds the files the next dialogs will return, and "openedWith" records the filters
    // each dialog was opened with.
    test::FakeFileDialogs m_dialogs;
    QTemporaryDir m_files;

    // Gives back a controller that has finished loading: in create mode for an empty id, in edit
    // mode otherwise. The id has to be set before start(), which loads according to it.
    std::unique_ptr<LabFormController> started(const QString &labId = QString())
    {
        auto c = std::make_unique<LabFormController>();
        c->setLabId(labId);
        c->start();
        // Waits for the document rows as well as for loading to end. This also works for LAB-404:
        // its lab fails to load, but the document types still arrive. QVERIFY cannot be used here
        // because it returns without a value.
        test::mustCome(QTest::qWaitFor([&] { return !c->loading() && c->documents()->rowCount() > 0; }, 10000),
                       "the wizard to load");
        return c;
    }

    // Creates a real file for the upload to read. The QFile closes when the function ends, so the
    // content is on disk before the caller uses the path.
    QString file(const QString &name)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 demo");
        return path;
    }

    // Uploads a file for the type at `row` through the open dialog.
    bool upload(LabFormController &c, int row, const QString &name)
    {
        // Queued before upload() is called, since the dialog takes its answer when it opens.
        m_dialogs.answers << file(name);
        const qsizetype before = c.documents()->documents().size();
        c.documents()->upload(row);
        // An upload appends a document, so a larger count than before shows that it arrived, and
        // busy() must have dropped as well. A refused or failed upload shows as false after ten
        // seconds.
        return QTest::qWaitFor([&] { return c.documents()->documents().size() > before && !c.documents()->busy(); },
                               10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_h.start({}, [](test::StubBackend &stub) {
            test::installDemoOrders(stub); // the file upload
            test::installDemoLabs(stub);
        });
        FileDialogs::setInstance(&m_dialogs);
    }
    void cleanupTestCase()
    {
        // The pointer is taken back before m_dialogs is destroyed with the test object, so nothing
        // is left pointing at a dead object.
        FileDialogs::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // Tests check that a path got no request, or an exact number of them, which works only if
        // the traffic of earlier rows is forgotten.
        m_h.stub.clearRequests();
        m_dialogs.openedWith.clear();
    }

    // An empty message means the text is accepted. Most rules come as pairs around a limit, so a
    // rule that turns looser or stricter fails one side.
    void fieldRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank name") << "name"
                                    << "   "
                                    << "Lab Name is required";
        QTest::newRow("name") << "name"
                              << "Lab"
                              << "";
        QTest::newRow("email, one letter after the dot") << "email"
                                                         << "a@velto.c"
                                                         << "Enter a valid email";
        QTest::newRow("email, two letters") << "email"
                                            << "a@velto.co"
                                            << "";
        QTest::newRow("email, four letters") << "email"
                                             << "a.b@velto.demo"
                                             << "";
        QTest::newRow("blank email") << "email"
                                     << ""
                                     << "Email is required";
        QTest::newRow("phone") << "phone"
                               << "6123456789"
                               << "";
        // Differs from the accepted number above only in its first digit, so it is the leading 5
        // that is refused.
        QTest::newRow("phone starting with 5") << "phone"
                                               << "5123456789"
                                               << "Enter a valid Indian phone number";
        // Starts with a 9, so the length alone is at fault.
        QTest::newRow("phone of nine digits") << "phone"
                                              << "912345678"
                                              << "Enter a valid Indian phone number";
        QTest::newRow("blank address line 2") << "address2"
                                              << ""
                                              << "";
        QTest::newRow("blank city") << "city"
                                    << " "
                                    << "City is required";
        QTest::newRow("blank country") << "country"
                                       << ""
                                       << "Country is required";
        QTest::newRow("pin code") << "pinCode"
                                  << "560038"
                                  << "";
        QTest::newRow("pin code of five digits") << "pinCode"
                                                 << "56003"
                                                 << "Enter a valid 6-digit Indian Pin Code";
        // Still six characters long, so a check of the length alone would let it through.
        QTest::newRow("pin code with a letter") << "pinCode"
                                                << "56003a"
                                                << "Enter a valid 6-digit Indian Pin Code";
        QTest::newRow("blank pin code") << "pinCode"
                                        << ""
                                        << "Pin code is required";
    }
    void fieldRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The rules belong to the form from construction on; no start() and no backend are needed.
        LabFormController c;
        c.form()->setValue(key, text);
        c.form()->validateField(key);
        QCOMPARE(c.form()->error(key), message);
    }

    // Taken together, the rows give the rule: without a loaded lab uploads are open, both
    // verification states lock them, and an active lab locks its mandatory types but not its
    // optional ones. Failed, inactive and unknown states leave them open.
    void uploadAllowed_data()
    {
        QTest::addColumn<bool>("labLoaded");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("creating") << false << "" << true << true;
        // The optional type is the stronger case: if even that is locked, the lock does not hang
        // on the mandatory flag.
        QTest::newRow("pending") << true << "PENDING_VERIFICATION" << false << false;
        QTest::newRow("in progress") << true << "VERIFICATION_IN_PROGRESS" << false << false;
        QTest::newRow("active, mandatory") << true << "ACTIVE" << true << false;
        QTest::newRow("active, optional") << true << "ACTIVE" << false << true;
        QTest::newRow("failed, mandatory") << true << "VERIFICATION_FAILED" << true << true;
        QTest::newRow("inactive") << true << "INACTIVE" << true << true;
        QTest::newRow("no status") << true << "" << true << true;
    }
    void uploadAllowed()
    {
        QFETCH(bool, labLoaded);
        QFETCH(QString, status);
        QFETCH(bool, mandatory);
        QFETCH(bool, allowed);
        DocumentType type;
        type.mandatory = mandatory;
        // The table writes a lab without a status as an empty text; the function gets it as no
        // value at all, not as an empty status.
        QCOMPARE(
            LabDocuments::isUploadAllowed(labLoaded, status.isEmpty() ? std::nullopt : std::optional(status), type),
            allowed);
    }

    void uploadName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("slashes") << "/home/lab/scans/nabl.pdf"
                                 << "nabl.pdf";
        // The path must be cut at backslashes on every platform. QFileInfo treats them as
        // separators on Windows only, so it would keep the whole path as the name elsewhere.
        QTest::newRow("backslashes") << R"(C:\Users\lab\Documents\gst.png)"
                                     << "gst.png";
        QTest::newRow("a bare name") << "licence.jpeg"
                                     << "licence.jpeg";
    }
    void uploadName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(LabDocuments::uploadName(path), name);
    }

    // Create mode jumps back only; edit mode anywhere. Next and Previous stop at the ends.
    void steps()
    {
        // Neither controller is started: moving between steps needs no loaded data.
        LabFormController create;
        QVERIFY(!create.canGoToStep(3));
        // A refused jump changes nothing and leaves the wizard on its first step.
        create.goToStep(3);
        QCOMPARE(create.currentStep(), 0);
        create.nextStep();
        create.nextStep();
        // Two calls of nextStep() have led to step 2, so this is a jump back, which create mode
        // allows.
        create.goToStep(0);
        QCOMPARE(create.currentStep(), 0);
        create.previousStep();
        QCOMPARE(create.currentStep(), 0);
        // Five steps forward from 0 would reach 5; stopping at 3 shows that the steps run from 0
        // to 3.
        for (int i = 0; i < 5; ++i)
            create.nextStep();
        QCOMPARE(create.currentStep(), 3);

        LabFormController edit;
        // Having an id is enough for edit mode, so the jump refused above is allowed here before
        // any lab has loaded.
        edit.setLabId(QStringLiteral("LAB-001"));
        edit.goToStep(3);
        QCOMPARE(edit.currentStep(), 3);
    }

    // Submit stops at the first failing field without a request; then at the missing
    // documents and location, in one message.
    void submitChecks()
    {
        auto c = started();
        // The rows are document types and not documents: row 0 is the NABL certificate, row 1 the
        // GST certificate, and row 2 a licence, which is optional and so is not listed as missing
        // below.
        QCOMPARE(c->documents()->rowCount(), 3);
        c->submit();
        QCOMPARE(c->form()->error(QStringLiteral("name")), QStringLiteral("Lab Name is required"));

        fillValid(c->form());
        QCOMPARE(
            c->additionalFieldsMessage(),
            QStringLiteral("Missing required documents: NABL Certificate, GST Certificate.\nLocation is required."));
        c->submit();
        // Gives a request sent by mistake the time to reach the stub before the test looks for it.
        QTest::qWait(50);
        QVERIFY(m_h.stub.requestsTo(kCreatePath).isEmpty());

        QVERIFY(upload(*c, 0, QStringLiteral("nabl.pdf")));
        c->takeLocation(QVariantMap{{"latitude", 18.559}, {"longitude", 73.786}});
        // With a location taken, its sentence is gone, while the part about documents keeps its
        // closing line break.
        QCOMPARE(c->additionalFieldsMessage(), QStringLiteral("Missing required documents: GST Certificate.\n"));
        // Leaving the picker without a choice keeps the coordinates.
        c->takeLocation(QVariant());
        // Coordinates are written with six decimals, so 18.559 reads 18.559000.
        QCOMPARE(c->locationText(), QStringLiteral("Lat: 18.559000, Lng: 73.786000"));
    }

    // Uploads append documents of a type; "Remove" takes every one of it; a stored one
    // can be viewed, a new one not.
    void documents()
    {
        auto c = started();
        LabDocuments *docs = c->documents();
        QVERIFY(upload(*c, 2, QStringLiteral("licence.pdf")));
        QCOMPARE(m_dialogs.openedWith.last(), QStringList({"pdf", "png", "jpg", "jpeg"}));
        // Rows stand for types, so this index stays on the licence however many files are added to
        // it.
        const QModelIndex licence = docs->index(2);
        QCOMPARE(licence.data(LabDocuments::FileNameRole).toString(), QStringLiteral("licence.pdf"));
        QVERIFY(licence.data(LabDocuments::CanRemoveRole).toBool());
        // An uploaded file has a file id, but its document gets an id of its own only once the lab
        // is saved. Until then the card offers no view.
        QVERIFY(!licence.data(LabDocuments::HasIdRole).toBool());

        // The multipart form: the file under its name, DOCUMENT, LAB.
        const QByteArray form = m_h.stub.requestsTo(QStringLiteral("/svc/file/upload")).last().body;
        QVERIFY(form.contains("filename=\"licence.pdf\""));
        // In a multipart form an empty line parts a field's header from its value, hence the
        // doubled line break.
        QVERIFY(form.contains("name=\"uploadType\"\r\n\r\nDOCUMENT"));
        QVERIFY(form.contains("name=\"entity\"\r\n\r\nLAB"));

        QVERIFY(upload(*c, 2, QStringLiteral("licence-2.pdf")));
        QCOMPARE(docs->documents().size(), 2);
        // With two files of one type, the card goes on showing the first.
        QCOMPARE(licence.data(LabDocuments::FileNameRole).toString(), QStringLiteral("licence.pdf"));
        docs->remove(2);
        QVERIFY(docs->documents().isEmpty());

        // Nothing chosen: nothing sent.
        m_h.stub.clearRequests();
        // Each earlier upload used up its queued answer, so this dialog returns no file, as if the
        // user had cancelled it.
        docs->upload(1);
        QTest::qWait(50);
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/file/upload")).isEmpty());
    }

    // The create body: the lab writer's fourteen keys, texts as typed, the server's fields
    // null; a saved lab leads to the list.
    void createSendsTheLabAndGoesToTheList()
    {
        auto c = started();
        fillValid(c->form());
        QVERIFY(upload(*c, 0, QStringLiteral("nabl.pdf")));
        QVERIFY(upload(*c, 1, QStringLiteral("gst.pdf")));
        c->takeLocation(QVariantMap{{"latitude", 18.559}, {"longitude", 73.786}});
        // The ids are given out by the stub at upload time, so they are read here and put into the
        // expected body rather than written into the test.
        const QString nablId = c->documents()->documents().at(0).fileId;
        const QString gstId = c->documents()->documents().at(1).fileId;
        // Starts from another location, so that arriving at /labs shows that saving led there.
        Router::instance()->go(QStringLiteral("/lab/create"));

        c->submit();
        QVERIFY(QTest::qWaitFor([&] { return Router::instance()->currentLocation() == u"/labs"; }, 10000));
        // Compared as text and not as parsed JSON, which fixes the order of the keys, the explicit
        // nulls and the absence of extra keys too. Passing both ids in one arg() call fills %1 and
        // %2 in a single pass, so an id containing a percent sign is not substituted again.
        const QString expected =
            QStringLiteral(
                R"({"id":null,"name":" Velto Labs – Baner ","email":"baner@velto.demo","phone":"9876543210",)"
                R"("address":{"address1":"Baner Road","address2":"","city":"Pune","state":"MH","country":"India",)"
                R"("pinCode":"411045"},"location":{"altitude":null,"latitude":18.559,"longitude":73.786},)"
                R"("documents":[{"id":null,"documentType":"nabl-certificate","documentLabel":"NABL Certificate",)"
                R"("fileId":"%1","fileName":"nabl.pdf","verified":false},{"id":null,"documentType":)"
                R"("gst-certificate","documentLabel":"GST Certificate","fileId":"%2","fileName":"gst.pdf",)"
                R"("verified":false}],"active":true,"status":null,"providerId":null,"statusLabel":null,)"
                R"("logoPath":null,"createdAt":null,"departments":null})")
                .arg(nablId, gstId);
        QCOMPARE(QString::fromUtf8(m_h.stub.requestsTo(kCreatePath).last().body), expected);
        QVERIFY(!c->submitting());
    }

    // Editing keeps the loaded id and active, sends the stored documents back (also one
    // of no listed type) and leads to the lab's page.
    void editUpdatesAndGoesToTheLab()
    {
        auto c = started(QStringLiteral("LAB-004"));
        QCOMPARE(c->form()->text(QStringLiteral("name")), QStringLiteral("Velto Heart Care – Jayanagar"));
        QVERIFY(!c->hasLocation());
        // canSubmit() is about the lab having loaded, not about complete data: it is true here
        // although a document and the location are still missing.
        QVERIFY(c->canSubmit());
        // A failed lab: uploads are open; its stored documents can be viewed.
        QVERIFY(c->documents()->index(1).data(LabDocuments::HasIdRole).toBool());
        QVERIFY(c->documents()->index(1).data(LabDocuments::UploadAllowedRole).toBool());
        // The GST certificate is among the stored documents, so NABL is the only mandatory type
        // left.
        QCOMPARE(c->additionalFieldsMessage(),
                 QStringLiteral("Missing required documents: NABL Certificate.\nLocation is required."));
        QVERIFY(upload(*c, 0, QStringLiteral("nabl.pdf")));
        c->takeLocation(QVariantMap{{"latitude", 12.925}, {"longitude", 77.593}});
        Router::instance()->go(QStringLiteral("/labs/LAB-004/edit"));

        c->submit();
        QVERIFY(QTest::qWaitFor([&] { return Router::instance()->currentLocation() == u"/labs/LAB-004"; }, 10000));
        QVERIFY(m_h.stub.requestsTo(kCreatePath).isEmpty());
        // Parsed this time, because the test cares about single values and not about the layout of
        // the whole body.
        const Json body = Json::parse(
            m_h.stub.requestsTo(QStringLiteral("/svc/lab/updateLab/LAB-004")).last().body.toStdString());
        QCOMPARE(body["id"], "LAB-004");
        QCOMPARE(body["active"], true);
        // Two stored documents and the one just uploaded. The stored ones come first and keep
        // their ids, as the next check shows.
        QCOMPARE(body["documents"].size(), 3u);
        QCOMPARE(body["documents"][0]["id"], 341);
        // These stay null although the loaded lab has a status, so an edit cannot write the
        // server's own fields back.
        for (const char *key : {"status", "providerId", "statusLabel", "logoPath", "createdAt", "departments"})
            QVERIFY2(body[key].is_null(), key);
    }

    // The demo lab as the server holds it passes the wizard's rules: an edit that changes
    // nothing saves and leads to the lab's page.
    void editingTheDemoLabSaves()
    {
        auto c = started(QStringLiteral("LAB-001"));
        Router::instance()->go(QStringLiteral("/labs/LAB-001/edit"));
        c->submit();
        QVERIFY(QTest::qWaitFor([&] { return Router::instance()->currentLocation() == u"/labs/LAB-001"; }, 10000));
        // Exactly one update: Submit neither repeats the request nor skips it because nothing was
        // changed.
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/lab/updateLab/LAB-001")).size(), 1);
        QVERIFY(c->form()->errors().isEmpty());
    }

    // A lab under verification locks every card; stored documents still open in the viewer.
    void lockedWhileVerifying()
    {
        auto c = started(QStringLiteral("LAB-003"));
        QSignalSpy views(c->documents(), &LabDocuments::viewRequested);
        // All three types are checked, so the lock is seen to cover the optional one as well.
        for (int row = 0; row < 3; ++row)
            QVERIFY(!c->documents()->index(row).data(LabDocuments::UploadAllowedRole).toBool());
        c->documents()->upload(1);
        // The refusal comes before the file picker opens, so the user is not asked for a file that
        // could not be sent.
        QVERIFY(m_dialogs.openedWith.isEmpty());
        c->documents()->view(0);
        QCOMPARE(views.size(), 1);
        // The signal carries the file's id first and its name second.
        QCOMPARE(views.first().at(0).toString(), QStringLiteral("f-81ca"));
        QCOMPARE(views.first().at(1).toString(), QStringLiteral("nabl-koramangala.pdf"));
    }

    // An edit page whose lab cannot be loaded shows the failure and refuses Submit: it
    // never creates a lab in place of the one it was to edit. "Try again" loads again.
    void failedEditLoadBlocksSubmit()
    {
        auto c = started(QStringLiteral("LAB-404"));
        QVERIFY(!c->errorText().isEmpty());
        QVERIFY(!c->canSubmit());
        // Fields and location are given, so a blank one cannot be what holds Submit back.
        fillValid(c->form());
        c->takeLocation(QVariantMap{{"latitude", 1.0}, {"longitude", 2.0}});
        c->submit();
        QTest::qWait(100);
        QVERIFY(m_h.stub.requestsTo(kCreatePath).isEmpty());
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/lab/updateLab/LAB-404")).isEmpty());

        c->retryLoad();
        // This relies on retryLoad() raising loading() before it returns; otherwise the wait would
        // be over at once.
        QVERIFY(QTest::qWaitFor([&] { return !c->loading(); }, 10000));
        // One request from started() and one from the retry.
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/lab/getLab/LAB-404")).size(), 2);
    }

    // An answer is a map with the keys that takeLocation() reads. Unusable input gives an invalid
    // QVariant, the same value that takeLocation() treats as no choice.
    void coordinates_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("plain") << "12.5"
                               << "77.25" << QVariant(QVariantMap{{"latitude", 12.5}, {"longitude", 77.25}});
        // Longitude goes round the globe: 190 less 360 is -170. Latitude has no such wrap, so the
        // 91 in the next row is refused.
        QTest::newRow("longitude wrapped")
            << "-10"
            << "190" << QVariant(QVariantMap{{"latitude", -10.0}, {"longitude", -170.0}});
        QTest::newRow("latitude out of range") << "91"
                                               << "0" << QVariant();
        QTest::newRow("not a number") << "north"
                                      << "0" << QVariant();
        QTest::newRow("empty") << ""
                               << "" << QVariant();
    }
    void coordinates()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QVariant, answer);
        QCOMPARE(LabFormController::coordinatesFrom(latitude, longitude), answer);
    }
};

// As the class lives in a .cpp file, its moc output is included below, after the declaration it
// needs.
VELTO_TEST_MAIN(TestLabForm)
#include "tst_lab_form.moc"

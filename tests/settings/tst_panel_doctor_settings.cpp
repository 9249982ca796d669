// The panel doctor section against the stub backend: the save body, the search after the
// last key (from two characters), the form's refusal of a blank name and the permanent
// delete.

#include "form_model.h"
#include "lab_panel_doctor_settings_controller.h"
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

// The lab id is part of the list path, while the search carries it in the query. Edits and deletes
// add the doctor's id to their paths and are registered separately.
const QString kList = QStringLiteral("/svc/panelDoctor/lab/LAB-PD");
const QString kSearch = QStringLiteral("/svc/panelDoctor/search");
const QString kCreate = QStringLiteral("/svc/panelDoctor");

// The order matters: tests address doctors by row, so 0 is PD-1 and 1 is PD-2. The nulls in the
// second row check that a doctor without speciality or address still loads.
const char *kDoctors = R"([
 {"id":"PD-1","labId":"LAB-PD","name":"Dr. Meera Iyer","speciality":"Pathologist","address":"MG Road","isActive":true},
 {"id":"PD-2","labId":"LAB-PD","name":"Dr. Arjun Menon","speciality":null,"address":null,"isActive":true}])";

// The answer to a save or delete holds no doctor, so a changed list can come only from loading it
// again.
test::StubReply answerWith(bool success, const char *message)
{
    return test::StubReply::json(
        QByteArray::fromStdString(Json{{"success", success}, {"message", message}, {"data", nullptr}}.dump()));
}

} // namespace

// The tests count requests per path. init() clears the record and section() then makes the first
// list request, so later list counts start from 1.
class TestPanelDoctorSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Returns a controller with its first list loaded. The short search delay keeps the tests
    // quick, and the spy is attached before the lab id starts the load.
    std::unique_ptr<LabPanelDoctorSettingsController> section()
    {
        auto c = std::make_unique<LabPanelDoctorSettingsController>();
        c->setSearchDelay(40);
        QSignalSpy doctors(c.get(), &LabPanelDoctorSettingsController::doctorsChanged);
        c->setLabId(QStringLiteral("LAB-PD"));
        [&] { QVERIFY(doctors.wait(5000)); }();
        return c;
    }
    // Joins kind and text as "error:..." or "success:..." so one comparison covers both; an empty
    // string means no toast was shown.
    QString lastToast(const QSignalSpy &toasts) const
    {
        return toasts.isEmpty() ? QString() : toasts.last().at(1).toString() + u':' + toasts.last().at(0).toString();
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        m_h.stub.on("GET", kList, test::StubReply::json(kDoctors));
        // One doctor here against two in the full list, so the size of the shown list tells which
        // answer it came from.
        m_h.stub.on("GET", kSearch,
                    test::StubReply::json(R"([{"id":"PD-1","labId":"LAB-PD","name":"Dr. Meera Iyer"}])"));
        m_h.stub.on("POST", kCreate, answerWith(true, "Doctor added"));
        m_h.stub.on("PUT", QStringLiteral("/svc/panelDoctor/PD-1"), answerWith(true, "Doctor updated"));
        m_h.stub.on("DELETE", QStringLiteral("/svc/panelDoctor/hard/PD-2"), answerWith(true, "Doctor removed"));
    }
    void cleanupTestCase() { m_h.finish(); }
    void init() { m_h.stub.clearRequests(); }

    // Blank fields stay out of the body; texts are trimmed; an edit carries the id.
    void saveBody_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("speciality");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("name only") << "Dr. Rao"
                                   << ""
                                   << ""
                                   << "" << QByteArray(R"({"labId":"L","name":"Dr. Rao"})");
        // Spaces and a lone newline count as blank, so both keys are left out, while the name is
        // kept without its outer spaces.
        QTest::newRow("blank texts left out") << " Dr. Rao "
                                              << "   "
                                              << "\n"
                                              << "" << QByteArray(R"({"labId":"L","name":"Dr. Rao"})");
        QTest::newRow("all, trimmed")
            << "Dr. Rao"
            << " Cardiologist "
            << " MG Road\n"
            << "" << QByteArray(R"({"labId":"L","name":"Dr. Rao","speciality":"Cardiologist","address":"MG Road"})");
        QTest::newRow("edit without speciality")
            << "Dr. Rao"
            << ""
            << "Indiranagar"
            << "PD-9" << QByteArray(R"({"labId":"L","name":"Dr. Rao","address":"Indiranagar","id":"PD-9"})");
    }
    // Compares the compact dump byte for byte, so the key order is checked as well: labId, name,
    // speciality, address, then id.
    void saveBody()
    {
        QFETCH(QString, name);
        QFETCH(QString, speciality);
        QFETCH(QString, address);
        QFETCH(QString, id);
        QFETCH(QByteArray, body);
        // The table cannot hold an absent id, so an empty column is turned into one; an add then
        // has no "id" key.
        const Json sent = LabPanelDoctorSettingsController::saveBody(QStringLiteral("L"), name, speciality, address,
                                                                     id.isEmpty() ? std::nullopt : std::optional(id));
        QCOMPARE(QByteArray::fromStdString(sent.dump()), body);
    }

    // Quick keys send one search after the last; one character and an emptied field load
    // the whole list.
    void searchWaitsForTheLastKey()
    {
        auto c = section();
        QVERIFY(c);
        c->setQuery(QStringLiteral("m"));
        // No event loop runs between the two calls, so the delay of "m" cannot run out before "me"
        // replaces it.
        c->setQuery(QStringLiteral("me"));
        QSignalSpy shown(c.get(), &LabPanelDoctorSettingsController::doctorsChanged);
        QVERIFY(shown.wait(5000));
        QCOMPARE(m_h.stub.requestsTo(kSearch).size(), 1);
        QCOMPARE(m_h.stub.requestsTo(kSearch).first().query.toString(QUrl::FullyDecoded),
                 QStringLiteral("labId=LAB-PD&keyword=me"));
        QCOMPARE(c->doctorList().size(), 1);

        c->setQuery(QStringLiteral("m"));
        QVERIFY(shown.wait(5000));
        QCOMPARE(c->doctorList().size(), 2);
        QCOMPARE(m_h.stub.requestsTo(kSearch).size(), 1);
        // The first load and the return to one character make two. The search count staying at 1
        // shows that "m" did not go out as a keyword.
        QCOMPARE(m_h.stub.requestsTo(kList).size(), 2);

        c->setQuery(QStringLiteral("ar"));
        // Clearing comes before the delay of "ar" has run out. The pending search must be dropped,
        // or its single doctor could replace the full list.
        c->clearSearch();
        QVERIFY(shown.wait(5000));
        QCOMPARE(c->query(), QString());
        QCOMPARE(m_h.stub.requestsTo(kSearch).size(), 1); // the pending search was dropped
        QCOMPARE(c->doctorList().size(), 2);
    }

    // A name of spaces is blank. The refusal happens inside submitForm(), which returns false, so
    // the toast and the missing request can be checked without waiting.
    void blankNameIsRefusedAndNothingSent()
    {
        auto c = section();
        QVERIFY(c);
        // -1 opens an empty form for adding; a row number opens that doctor for editing.
        c->openForm(-1);
        c->form()->setValue(QStringLiteral("name"), QStringLiteral("   "));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(!c->submitForm());
        QCOMPARE(lastToast(toasts), QStringLiteral("error:Doctor name is required"));
        QVERIFY(m_h.stub.requestsTo(kCreate).isEmpty());
    }

    void addAndEditSendTheirBodies()
    {
        auto c = section();
        QVERIFY(c);
        c->openForm(-1);
        QVERIFY(!c->editing());
        c->form()->setValue(QStringLiteral("name"), QStringLiteral("Dr. Rao"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(c->submitForm());
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.lastBodyTo(kCreate), QByteArray(R"({"labId":"LAB-PD","name":"Dr. Rao"})"));
        // The toast is the section's own text, not the "Doctor added" of the answer.
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Doctor added to panel successfully"));
        // Waits for the reload request before a row is opened, since row 0 refers to the loaded
        // list.
        QTRY_COMPARE(m_h.stub.requestsTo(kList).size(), 2);

        c->openForm(0);
        QVERIFY(c->editing());
        QCOMPARE(c->form()->text(QStringLiteral("speciality")), QStringLiteral("Pathologist"));
        // Emptying a filled field removes its key from the body below: "speciality" is absent, not
        // sent as an empty string or null.
        c->form()->setValue(QStringLiteral("speciality"), QString());
        QVERIFY(c->submitForm());
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.lastBodyTo(QStringLiteral("/svc/panelDoctor/PD-1")),
                 QByteArray(R"({"labId":"LAB-PD","name":"Dr. Meera Iyer","address":"MG Road","id":"PD-1"})"));
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Doctor updated successfully"));
        QTRY_COMPARE(m_h.stub.requestsTo(kList).size(), 3); // the reload after the edit is back
    }

    // The second call arrives while the first delete is still running and must send nothing, hence
    // one request. Row 1 is PD-2, and the path is the "hard" one. The list is then loaded again,
    // its second request.
    void deleteRemovesForGoodAndReloads()
    {
        auto c = section();
        QVERIFY(c);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->deleteDoctor(1);
        c->deleteDoctor(1);
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/panelDoctor/hard/PD-2")).size(), 1);
        QCOMPARE(lastToast(toasts), QStringLiteral("success:Doctor permanently deleted"));
        QTRY_COMPARE(m_h.stub.requestsTo(kList).size(), 2);
    }
};

VELTO_TEST_GUILESS_MAIN(TestPanelDoctorSettings)
#include "tst_panel_doctor_settings.moc"

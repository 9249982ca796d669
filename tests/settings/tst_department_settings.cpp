// The department section against the stub backend, started from the hub's lab record:
// the search, the choice and Select All, the whole record sent back with the new
// departments, and the hub's record loaded again after a save so that the next opening
// starts from what was saved.

#include "lab_department_settings_controller.h"
#include "lab_settings_screen_controller.h"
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

// Both paths end in the lab id that hub() and section() set. The id has to match in all of these
// places, or the requests reach neither stub handler.
const QString kGetInDepartmentSettings = QStringLiteral("/svc/lab/getLab/LAB-D");
const QString kPut = QStringLiteral("/svc/lab/updateLab/LAB-D");

// The departments stand as RADIOLOGY, PATHOLOGY, the reverse of how filtered() lists these two, so
// the checks can tell the record's order from the list's. The null fields let the save test see
// that they go back as null.
const char *kLabInDepartmentSettings =
    R"({"id":"LAB-D","name":"Velto Diagnostics","email":"d@velto.demo","phone":"9845000001",
 "address":{"address1":"MG Road","address2":null,"city":"Bengaluru","state":"Karnataka","country":"India","pinCode":"560001"},
 "location":{"altitude":null,"latitude":12.97,"longitude":77.59},"documents":[],"active":true,"status":"ACTIVE",
 "providerId":"PRV-9","statusLabel":"Active","logoPath":null,"createdAt":"2024-01-05T10:00:00",
 "departments":["RADIOLOGY","PATHOLOGY"]})";

// Keeps the order of the list, so a comparison of the result checks the order of the departments
// as well as which ones are there.
QStringList wires(const QList<ELabDepartment> &departments)
{
    QStringList out;
    for (const ELabDepartment d : departments)
        out << enumWireText(d);
    return out;
}

} // namespace

// QtTest runs the private slots in the order they are declared: initTestCase() once, init() before
// each test function and each data row. Each case that needs a hub builds its own, while the stub
// and the stored record are shared.
class TestDepartmentSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;
    // The stub's copy of the lab: a GET answers with it and an accepted PUT overwrites it. The
    // handlers hold the same pointer, so a test must change the value behind it and not replace
    // the pointer.
    std::shared_ptr<Json> m_stored;

    // Returns once the lab has loaded, which section() relies on. QTRY_VERIFY leaves with a bare
    // return on failure, which a function that returns a value can't contain, hence the lambda
    // around it.
    std::unique_ptr<LabSettingsScreenController> hub()
    {
        auto h = std::make_unique<LabSettingsScreenController>();
        QSignalSpy loaded(h.get(), &LabSettingsScreenController::labChanged);
        h->setLabId(QStringLiteral("LAB-D"));
        [&] { QTRY_VERIFY(h->labLoaded()); }();
        return h;
    }
    // The section gets a plain pointer to the hub, so each test declares the hub first and the
    // section is destroyed before it. Tests read selected() right after this call without waiting,
    // because the choice comes from the record the hub already holds.
    static std::unique_ptr<LabDepartmentSettingsController> section(LabSettingsScreenController *hub)
    {
        auto c = std::make_unique<LabDepartmentSettingsController>();
        c->setHub(hub);
        c->setLabId(QStringLiteral("LAB-D"));
        return c;
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        m_stored = std::make_shared<Json>();
        // A local copy of the pointer lets the handlers capture it by value, without capturing the
        // test object.
        auto stored = m_stored;
        // The record is read when a request arrives, not when the handler is registered, so a load
        // after a save answers with the saved departments.
        m_h.stub.on("GET", kGetInDepartmentSettings, [stored](const test::RecordedRequest &) {
            return test::StubReply::json(
                QByteArray::fromStdString(Json{{"success", true}, {"message", ""}, {"data", *stored}}.dump()));
        });
        m_h.stub.on("PUT", kPut, [stored](const test::RecordedRequest &r) {
            *stored = Json::parse(r.body.toStdString());
            return test::StubReply::json(QByteArray::fromStdString(
                Json{{"success", true}, {"message", "Lab updated"}, {"data", *stored}}.dump()));
        });
    }
    void cleanupTestCase() { m_h.finish(); }
    // Assigns into the shared object, so the handlers registered in initTestCase() serve the fresh
    // record and no case sees an earlier one's save. Clearing the requests lets each case count
    // from zero.
    void init()
    {
        *m_stored = Json::parse(kLabInDepartmentSettings);
        m_h.stub.clearRequests();
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"PATHOLOGY", "RADIOLOGY", "CARDIOLOGY", "NEUROLOGY", "PULMONOLOGY", "GASTROENTEROLOGY"};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("logy matches all six") << "logy" << all;
        QTest::newRow("capitals") << "LOGY" << all;
        QTest::newRow("cardio") << "cardio" << QStringList{"CARDIOLOGY"};
        QTest::newRow("middle of a title") << "ology" << all;
        // Of the six names only NEUROLOGY and GASTROENTEROLOGY contain "ro", and they keep their
        // order from the full list.
        QTest::newRow("two") << "ro" << QStringList{"NEUROLOGY", "GASTROENTEROLOGY"};
        QTest::newRow("none") << "x" << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QCOMPARE(wires(LabDepartmentSettingsController::filtered(text)), shown);
    }

    void choiceCountsAsChangedOnlyWhenTheSetDiffers()
    {
        auto h = hub();
        QVERIFY(h);
        auto c = section(h.get());
        QCOMPARE(wires(c->selected()), QStringList({"RADIOLOGY", "PATHOLOGY"}));
        QCOMPARE(c->changeCount(), 0);
        // The swap leaves two departments chosen, as before, so comparing sizes would miss it.
        // PATHOLOGY goes and CARDIOLOGY comes, and that pair counts as one change.
        c->toggle(QStringLiteral("PATHOLOGY"));
        c->toggle(QStringLiteral("CARDIOLOGY"));
        QCOMPARE(c->changeCount(), 1); // one off, one on
        c->toggle(QStringLiteral("CARDIOLOGY"));
        c->toggle(QStringLiteral("PATHOLOGY"));
        QCOMPARE(c->changeCount(), 0); // the same set in another order
        // The departments already chosen keep their places and the four missing ones follow in
        // list order. Called again with all six chosen, it clears the choice.
        c->selectAll();
        QVERIFY(c->allSelected());
        QCOMPARE(wires(c->selected()),
                 QStringList({"RADIOLOGY", "PATHOLOGY", "CARDIOLOGY", "NEUROLOGY", "PULMONOLOGY", "GASTROENTEROLOGY"}));
        c->selectAll();
        QCOMPARE(c->selectedCount(), 0);
    }

    // The whole record goes back as loaded, its departments in the order of the choice;
    // the hub then loads the lab again, and a new section starts from the saved set, so a
    // second save does not bring the first one's departments back.
    void saveSendsTheRecordAndTheHubLoadsItAgain()
    {
        auto h = hub();
        QVERIFY(h);
        auto c = section(h.get());
        c->toggle(QStringLiteral("NEUROLOGY"));
        QSignalSpy saved(c.get(), &LabDepartmentSettingsController::saved);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        // Called while the first save is still running, this one sends nothing: a single PUT is
        // counted below.
        c->save();
        QVERIFY(saved.wait(5000));
        QCOMPARE(m_h.stub.requestsTo(kPut).size(), 1);
        Json expected = Json::parse(kLabInDepartmentSettings);
        expected["departments"] = Json::array({"RADIOLOGY", "PATHOLOGY", "NEUROLOGY"});
        QCOMPARE(Json::parse(m_h.lastBodyTo(kPut).toStdString()), expected);
        // The stub answers "Lab updated", so on success the section shows its own text and not the
        // server's message.
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Departments updated successfully"));

        h->reloadLab();
        // One load came from hub() and one from reloadLab(). A counted request may still be
        // waiting for its answer, so the next line also waits for the third department to show up
        // in the hub's record.
        QTRY_COMPARE(m_h.stub.requestsTo(kGetInDepartmentSettings).size(), 2);
        QTRY_COMPARE(h->lab()->departments->size(), 3);
        auto again = section(h.get());
        QCOMPARE(wires(again->selected()), QStringList({"RADIOLOGY", "PATHOLOGY", "NEUROLOGY"}));
        again->toggle(QStringLiteral("RADIOLOGY"));
        again->save();
        QTRY_VERIFY(!again->saving());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kPut).toStdString())["departments"],
                 Json::array({"PATHOLOGY", "NEUROLOGY"}));
    }

    void refusedSaveKeepsTheChoice()
    {
        auto h = hub();
        QVERIFY(h);
        auto c = section(h.get());
        // Takes the place of the storing handler, so the stored record stays untouched.
        m_h.stub.on("PUT", kPut, test::StubReply::json(R"({"success":false,"message":"Lab is archived","data":null})"));
        c->toggle(QStringLiteral("CARDIOLOGY"));
        QSignalSpy saved(c.get(), &LabDepartmentSettingsController::saved);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        // Waits on saving() because the saved signal must not come at all here.
        QTRY_VERIFY(!c->saving());
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Lab is archived"));
        QCOMPARE(saved.size(), 0);
        QCOMPARE(c->changeCount(), 1);
        // The PUT handler is registered once in initTestCase() and not in init(), so the storing
        // one is put back by hand.
        auto stored = m_stored;
        m_h.stub.on("PUT", kPut, [stored](const test::RecordedRequest &r) {
            *stored = Json::parse(r.body.toStdString());
            return test::StubReply::json(QByteArray::fromStdString(
                Json{{"success", true}, {"message", "Lab updated"}, {"data", *stored}}.dump()));
        });
    }
};

VELTO_TEST_GUILESS_MAIN(TestDepartmentSettings)
#include "tst_department_settings.moc"

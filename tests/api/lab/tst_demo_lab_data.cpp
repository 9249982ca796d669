// The demo backend's catalogue and lab data, walked through the real clients: every
// answer reads as its record and the app's changes stick.

#include "../catalogue/client_fixture.h"
#include "catalog_api.h"
#include "demo_data.h"
#include "lab_api.h"
#include "lab_test_list.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

class TestDemoLabData : public QObject
{
    Q_OBJECT
    ClientFixture m_fx;
    QTemporaryDir m_dir;

    CatalogApi catalog() { return CatalogApi(ApiService(), &m_fx.config); }
    LabApi labs() { return LabApi(ApiService(), &m_fx.config); }

    // mapped is a Json so that it can be null as well as a bool: null finds all 40 tests, true
    // only the 23 mapped ones. A null query is sent as null. A failed call returns an empty list,
    // so it shows up as a wrong count in the caller.
    QList<LabTestList> search(const Json &mapped, const char *query = nullptr)
    {
        // One page holds the whole catalogue.
        const Json body = {{"labId", "LAB-001"},      {"pageNumber", 1},
                           {"pageSize", 100},         {"queryString", query ? Json(query) : Json()},
                           {"mapped", mapped},        {"department", nullptr},
                           {"serviceTypes", nullptr}, {"status", nullptr},
                           {"sortOn", "name"},        {"sortOrder", "ASC"}};
        const auto page = test::await(catalog().getLabTests(body));
        return page.success ? page.data->rowsAs<LabTestList>() : QList<LabTestList>{};
    }

private slots:
    void initTestCase()
    {
        // A path that the demo data does not serve gets a 404, so a call to a wrong route fails
        // instead of reading a default answer.
        QVERIFY(m_fx.start(QStringLiteral("VeltoProviderTest-demo-lab-data"),
                           [](const RecordedRequest &) { return StubReply::json("{}", 404); }));
        installDemoCatalogue(m_fx.stub);
        installDemoLabs(m_fx.stub);
    }

    void catalogueReadsAndChanges()
    {
        const QList<LabTestList> all = search(nullptr);
        QCOMPARE(all.size(), 40);
        QCOMPARE(search(true).size(), 23);
        // value(0) gives a default row when nothing is found, so an empty result fails the
        // comparison instead of indexing past the end.
        QCOMPARE(search(nullptr, "hemo").value(0).id, QStringLiteral("T-CBC"));
        // Fetches each of the 40 tests singly and requires the same mapping as in its search row,
        // so the two answers cannot drift apart. The 54 is the number of keys the record writes
        // back.
        for (const LabTestList &row : all) {
            const auto test = test::await(catalog().getLabTest("LAB-001", row.id));
            QVERIFY2(test.success, qPrintable(row.id));
            QCOMPARE(test.data->mapping, row.mapping);
            QCOMPARE(test.data->toJson().size(), size_t(54));
        }
        // Lipid profile's prices come home collection first and stay so.
        const auto lipid = test::await(catalog().getLabTest("LAB-001", "T-LIPID"));
        // The comparison of lists depends on order, so the same two keys the other way round would
        // fail.
        QCOMPARE(lipid.data->mapping->pricing->keys(),
                 (QList<ELabServiceType>{ELabServiceType::HOME_COLLECTION, ELabServiceType::LAB_VISIT}));

        // Maps a test that has no mapping yet, then toggles and deletes it. The steps build on
        // each other: the mapped count goes from 23 to 24 and back to 23, and the toggle expects
        // the new mapping to start active.
        LabTestMappingRequest request;
        request.testId = QStringLiteral("T-TSH");
        request.labId = QStringLiteral("LAB-001");
        request.labTestName = QStringLiteral("TSH (3rd generation)");
        request.pricing.insert(ELabServiceType::LAB_VISIT, ServicePricing{300.0, 0.0, 300.0, true, 1});
        request.reportingTimeInHours = 8;
        QVERIFY(test::await(catalog().mapLabTest(request.toJson())).success);
        const auto tsh = test::await(catalog().getLabTest("LAB-001", "T-TSH")).data->mapping;
        // Both optionals are checked here because *tsh->id is used below; a failed QVERIFY leaves
        // the function first.
        QVERIFY(tsh && tsh->id);
        QCOMPARE(tsh->labTestName, std::optional<QString>(QStringLiteral("TSH (3rd generation)")));
        QCOMPARE(search(true).size(), 24);
        QVERIFY(test::await(catalog().toggleLabTestMapping("LAB-001", *tsh->id)).success);
        QCOMPARE(test::await(catalog().getLabTest("LAB-001", "T-TSH")).data->mapping->active,
                 std::optional<bool>(false));
        QVERIFY(test::await(catalog().deleteLabTestMapping("LAB-001", *tsh->id)).success);
        QCOMPARE(search(true).size(), 23);

        const QString sheet = m_dir.filePath(QStringLiteral("mappings.xlsx"));
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Not a real workbook: the demo backend gives its import answers without needing one.
        file.write("sheet");
        // Closed by hand because the client opens the file by its path while this object is still
        // in scope, and unflushed bytes would be missing.
        file.close();
        const auto validated = test::await(catalog().importMappings("LAB-001", "PATHOLOGY", sheet, true));
        QVERIFY(validated.success);
        QCOMPARE(validated.data->validationFailedCount, 2);
        // The second error belongs to no row, so its number has to stay unset and not become 0.
        QCOMPARE(validated.data->results.value(0).errors.value(1).row, std::nullopt);
        QCOMPARE(test::await(catalog().importMappings("LAB-001", "PATHOLOGY", sheet, false)).data->createdCount, 6);
        QVERIFY(!test::await(catalog().exportFilledData("LAB-001", "PATHOLOGY")).isEmpty());
    }

    void labsReadAndChange()
    {
        // The null entries are filters and sorting left open, so all six labs come back.
        const auto page = test::await(labs().getLabs(Json{{"pageNumber", 1},
                                                          {"pageSize", 15},
                                                          {"active", nullptr},
                                                          {"name", nullptr},
                                                          {"status", nullptr},
                                                          {"sortOn", nullptr},
                                                          {"sortOrder", nullptr}}));
        const QList<Lab> rows = page.data->rowsAs<Lab>();
        QCOMPARE(rows.size(), 6);
        const Lab lab = *test::await(labs().getLab("LAB-001")).data;
        // The list's first row and the single answer must be equal as whole records.
        QCOMPARE(lab, rows[0]);
        // with<> returns a changed copy and leaves lab as it was. The server's answer is then
        // compared with the copy, which shows that the update was taken over.
        const Lab changed = lab.with<&Lab::departments>(
            QList<ELabDepartment>{ELabDepartment::PATHOLOGY, ELabDepartment::NEUROLOGY});
        QCOMPARE(test::await(labs().updateLab("LAB-001", changed.toJson())).data->departments, changed.departments);
        QCOMPARE(test::await(labs().getDocumentTypes()).size(), 3);

        const auto payout = test::await(labs().getPayoutConfig("LAB-001")).data;
        QCOMPARE(payout->verificationStatus,
                 std::optional<EPayoutVerificationStatus>(EPayoutVerificationStatus::VERIFIED));
        LabPayoutUpdateRequest upi;
        // The stored payout was VERIFIED; saving a different method must set it back to PENDING.
        // The delete further down uses the id from this answer.
        upi.payoutMethod = EPayoutMethod::UPI;
        upi.upiId = QStringLiteral("velto@okbank");
        const auto saved = test::await(labs().createOrUpdatePayoutConfig("LAB-001", upi)).data;
        QCOMPARE(saved->verificationStatus,
                 std::optional<EPayoutVerificationStatus>(EPayoutVerificationStatus::PENDING));
        QVERIFY(test::await(labs().deletePayoutConfig("LAB-001", *saved->id)).success);
        const auto none = test::await(labs().getPayoutConfig("LAB-001"));
        // A lab without a payout config is a success with no data, not a failure, so both halves
        // are checked.
        QVERIFY(none.success && !none.data);

        QCOMPARE(test::await(labs().getAvailability("LAB-001")).data->acceptingOrders, true);
        const auto busy = test::await(labs().updateAvailability(
            "LAB-001", LabAvailabilityUpdateRequest::create("LAB-001", EOperationalStatus::BUSY, std::nullopt,
                                                            QStringLiteral("Rush hour"), DurationPreset::HOUR_1)));
        QCOMPARE(busy.data->currentStatus, EOperationalStatus::BUSY);
        QCOMPARE(busy.data->statusReason, std::optional<QString>(QStringLiteral("Rush hour")));

        QCOMPARE(test::await(labs().getLabPanelDoctors("LAB-001")).size(), 3);
        // "radio" is no part of the doctor's name, so the search has to match on another field as
        // well.
        QCOMPARE(test::await(labs().searchLabPanelDoctors("LAB-001", "radio")).value(0).name,
                 QStringLiteral("Dr. Arjun Menon"));
        // No isActive is sent, so the true checked below is set by the demo backend.
        const auto added =
            test::await(labs().createLabPanelDoctor(Json{{"labId", "LAB-001"}, {"name", "Dr. Neha Rao"}})).data;
        QCOMPARE(added->isActive, true);
        // The edit sends the name and lab id again along with the new speciality, and the id goes
        // both in the path and in the body.
        const auto edited = test::await(
            labs().updateLabPanelDoctor(*added->id, Json{{"labId", "LAB-001"},
                                                         {"name", "Dr. Neha Rao"},
                                                         {"speciality", "Neurologist"},
                                                         {"id", added->id->toStdString()}}));
        QCOMPARE(edited.data->speciality, std::optional<QString>(QStringLiteral("Neurologist")));
        QVERIFY(test::await(labs().hardDeleteLabPanelDoctor(*added->id)).success);
        // Back to the three doctors from before the add, so the delete removed the new one and
        // nothing else.
        QCOMPARE(test::await(labs().getLabPanelDoctors("LAB-001")).size(), 3);
    }
};

VELTO_TEST_GUILESS_MAIN(TestDemoLabData)
#include "tst_demo_lab_data.moc"

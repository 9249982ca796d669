// The filter and sort sheet of the test list: what counts as a change (a sheet opened
// without service types always does), the taps of each section, Reset All, the sort
// summary, and the values handed back on apply.

#include "lab_test_filter_controller.h"
#include "lab_test_query.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

// The list's values as the sheet is given them: absent ones undefined.
QVariantMap applied(const QVariant &mapped, const QVariant &department, const QVariant &serviceTypes,
                    const QVariant &sortOn, const QString &sortOrder = QStringLiteral("asc"))
{
    // All five keys are present even when a value is undefined; an absent filter is an invalid
    // QVariant under its key, not a missing key.
    return {{"mapped", mapped},
            {"department", department},
            {"serviceTypes", serviceTypes},
            {"sortOn", sortOn},
            {"sortOrder", sortOrder}};
}

QStringList chipTexts(const LabTestFilterController &sheet)
{
    QStringList out;
    for (const QVariant &chip : sheet.chips())
        out << chip.toMap().value("text").toString();
    return out;
}

} // namespace

// The tests drive the sheet as its user would: setValues() loads what the list has applied,
// choose(), setSortOrder() and removeChip() stand for taps, and the outcome is read from the
// chips, the summary and the applied values. Each run builds its own sheet, so no choice carries
// over.
class TestLabTestFilter : public QObject
{
    Q_OBJECT

private slots:
    void hasChanges_data()
    {
        QTest::addColumn<QVariantMap>("opened");
        QTest::addColumn<QStringList>("taps"); // "key=value", "order=desc", "reset"
        QTest::addColumn<bool>("changed");
        const QVariant none;
        const QVariant labVisit = QStringList{"LAB_VISIT"};
        // No tap is needed for this result: leaving out the service types is enough, whereas the
        // next row differs only in having one.
        QTest::newRow("opened without service types counts as changed")
            << applied(none, none, none, none) << QStringList{} << true;
        QTest::newRow("opened with service types, untouched")
            << applied(none, none, labVisit, none) << QStringList{} << false;
        // Service types toggle. Two taps on the same type bring the set back to what was opened,
        // so the answer depends on comparing values and not on whether anything was tapped.
        QTest::newRow("a type off and on again")
            << applied(none, none, labVisit, none) << QStringList{"serviceTypes=LAB_VISIT", "serviceTypes=LAB_VISIT"}
            << false;
        QTest::newRow("another type") << applied(none, none, labVisit, none)
                                      << QStringList{"serviceTypes=HOME_COLLECTION"} << true;
        // The sheet opens with the default order "asc", so switching to "desc" is a change even
        // though the sort field stays the same.
        QTest::newRow("the order alone") << applied(true, "RADIOLOGY", labVisit, "name") << QStringList{"order=desc"}
                                         << true;
        QTest::newRow("the mapping") << applied(true, none, labVisit, none) << QStringList{"mapped=all"} << true;
        // Tapping the chosen mapping does not clear it, unlike the department, where a second tap
        // does. Going back to no mapping filter takes the separate "all" value.
        QTest::newRow("the chosen mapping tapped again stays")
            << applied(true, none, labVisit, none) << QStringList{"mapped=true"} << false;
    }
    void hasChanges()
    {
        QFETCH(QVariantMap, opened);
        QFETCH(QStringList, taps);
        QFETCH(bool, changed);
        LabTestFilterController sheet;
        // The values go in before the taps, since they are the state the taps are measured
        // against.
        sheet.setValues(opened);
        // Each tap is split at its first equals sign into section and value. The sort order has
        // its own setter, so it is picked out before the rest goes to choose().
        for (const QString &tap : taps) {
            if (tap.startsWith(u"order="))
                sheet.setSortOrder(tap.section(u'=', 1));
            else
                sheet.choose(tap.section(u'=', 0, 0), tap.section(u'=', 1));
        }
        QCOMPARE(sheet.hasChanges(), changed);
    }

    void tapsAndChips()
    {
        LabTestFilterController sheet;
        sheet.setValues(applied({}, {}, {}, {}));
        QCOMPARE(sheet.tabs(), (QStringList{"Filter", "Service", "Sort"}));
        // The summary box is shown, empty.
        QVERIFY(sheet.hasChanges());
        QVERIFY(sheet.chips().isEmpty());

        sheet.choose("department", "PATHOLOGY");
        sheet.choose("department", "CARDIOLOGY"); // another replaces it
        sheet.choose("mapped", "false");
        sheet.choose("serviceTypes", "LAB_VISIT");
        // Service types add up instead of replacing each other, and their chips follow the order
        // of the taps: Lab Visit, then Home Collection.
        sheet.choose("serviceTypes", "HOME_COLLECTION");
        sheet.choose("sortOn", "dateCreated");
        sheet.setSortOrder("desc");
        // The chips are ordered by section, not by tap: the department was chosen before the
        // mapping, yet "Unmapped" comes first. The sort chip names only the field; the direction
        // appears in the summary.
        QCOMPARE(chipTexts(sheet),
                 (QStringList{"Unmapped", "Dept: Cardiology", "Lab Visit", "Home Collection", "Sort: Date Created"}));
        QCOMPARE(sheet.sortSummary(), QStringLiteral("Sorting by Date Created (DESC)"));
        sheet.choose("department", "CARDIOLOGY"); // the chosen one tapped again: none
        QVERIFY(!sheet.appliedValues().value("department").isValid());

        // A chip is removed by its section and code, not by the text it shows.
        sheet.removeChip("serviceTypes", "LAB_VISIT");
        sheet.removeChip("serviceTypes", "HOME_COLLECTION");
        // An emptied set goes back as none.
        QVERIFY(!sheet.appliedValues().value("serviceTypes").isValid());

        sheet.resetFilters();
        QCOMPARE(sheet.tempSortOrder(), QStringLiteral("asc"));
        // The summary falls back to Name when no sort field is set. That is display only: the
        // applied sortOn remains undefined, as checked below.
        QCOMPARE(sheet.sortSummary(), QStringLiteral("Sorting by Name (ASC)"));
        QVERIFY(!sheet.appliedValues().value("mapped").isValid());
        QVERIFY(!sheet.appliedValues().value("sortOn").isValid());
    }

    void applyAtOnce()
    {
        LabTestFilterController sheet;
        sheet.setValues(applied({}, {}, {}, {}));
        // The spy has to exist before apply(), because it records only signals sent after it is
        // connected.
        QSignalSpy appliedSpy(&sheet, &FilterSheetController::applied);
        sheet.apply();
        QCOMPARE(appliedSpy.size(), 1);
        const QVariantMap values = appliedSpy.first().first().toMap();
        // A key may be missing, invalid or null; all three count as no filter. The key is passed
        // as the message so that a failure tells which one was set.
        for (const char *key : {"mapped", "department", "serviceTypes", "sortOn"})
            QVERIFY2(!values.value(key).isValid() || values.value(key).isNull(), key);
        QCOMPARE(values.value("sortOrder").toString(), QStringLiteral("asc"));
    }

    void unknownSortFieldReadsAsName()
    {
        // Only the unknown field falls back; the direction given with it is kept, hence DESC and
        // not the default ASC.
        LabTestFilterController sheet;
        sheet.setValues(applied({}, {}, {}, "popularity", "desc"));
        QCOMPARE(sheet.sortSummary(), QStringLiteral("Sorting by Name (DESC)"));
    }
};

VELTO_TEST_MAIN(TestLabTestFilter)
#include "tst_lab_test_filter.moc"

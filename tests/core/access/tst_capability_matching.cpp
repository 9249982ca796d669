/*
 * Feeds lists of granted capabilities to the matching rules and checks the verdict for one
 * required capability, then does the same for the stricter explicit grants. A row of the first
 * table carries two verdicts, one for the static matcher and one for an authorizer built from the
 * same list, so a row where they differ shows what the authorizer adds. Qt Test calls a slot
 * ending in _data first and then repeats the slot of the same name once per row. The two are tied
 * by column names given as text, so a renamed column must change in both.
 */
#include "capability_authorizer.h"
#include "capability_helper.h"
#include "capability_matcher.h"
#include "test_main.h"

#include <QtTest>

using namespace velto;

class TstCapabilityMatching : public QObject
{
    Q_OBJECT

private slots:
    // "matcher" is the plain rule set; "authorizer" adds the provider qualification.
    void matching_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("required");
        QTest::addColumn<bool>("matcher");
        QTest::addColumn<bool>("authorizer");

        const QStringList providerView{"PDR:p1:LAB_ORDR:VIEW"};
        QTest::newRow("provider grant meets the unscoped requirement")
            << providerView << "LAB_ORDR:VIEW" << true << true;
        QTest::newRow("provider grant meets itself") << providerView << "PDR:p1:LAB_ORDR:VIEW" << true << true;
        QTest::newRow("provider grant does not meet another provider")
            << providerView << "PDR:p2:LAB_ORDR:VIEW" << false << false;
        QTest::newRow("provider grant does not meet another scope")
            << providerView << "SELF:LAB_ORDR:VIEW" << false << false;
        QTest::newRow("leading blank is not trimmed") << providerView << " LAB_ORDR:VIEW" << false << false;
        QTest::newRow("case counts") << QStringList{"lab_ordr:view"} << "LAB_ORDR:VIEW" << false << false;

        // The matcher refuses because "LAB_ORDR:VIEW" does not begin with "PDR:p1:". The
        // authorizer takes p1 from the grant and can ask for "PDR:p1:LAB_ORDR:VIEW" instead, which
        // the wildcard covers.
        const QStringList providerAll{"PDR:p1:*"};
        QTest::newRow("provider wildcard meets the requirement only once qualified")
            << providerAll << "LAB_ORDR:VIEW" << false << true;
        QTest::newRow("provider wildcard meets its own scoped form")
            << providerAll << "PDR:p1:LAB:READ" << true << true;
        QTest::newRow("a scoped requirement is not qualified") << providerAll << "SYS:LAB_ORDR:VIEW" << false << false;

        // Unlike the provider wildcard, this one names the resource, so the plain matcher already
        // accepts an unscoped action of LAB_ORDR without any qualification.
        const QStringList resourceAll{"PDR:p1:LAB_ORDR:*"};
        QTest::newRow("resource wildcard meets any action of its resource")
            << resourceAll << "LAB_ORDR:COLLECT_SAMPLE" << true << true;
        QTest::newRow("resource wildcard does not meet another resource")
            << resourceAll << "LAB:READ" << false << false;
        // The resource name is the same on both sides and only the scope differs, so this row
        // fails if the scope of a requirement is ever dropped before matching.
        QTest::newRow("resource wildcard is not a module for a scoped requirement")
            << resourceAll << "PTR:LAB_ORDR:VIEW" << false << false;
        QTest::newRow("unscoped wildcard") << QStringList{"LAB_ORDR:*"} << "LAB_ORDR:VIEW" << true << true;
        QTest::newRow("scope wildcard meets a requirement of that scope")
            << QStringList{"SYS:*"} << "SYS:LAB:READ" << true << true;
        QTest::newRow("scope wildcard does not meet another scope")
            << QStringList{"SYS:*"} << "PDR:p1:LAB:READ" << false << false;
        // Nothing stands before the wildcard here. Taken as a prefix, that empty text would match
        // every requirement.
        QTest::newRow("a bare \":*\" has no module") << QStringList{":*"} << "LAB:READ" << false << false;

        const QStringList all{"*"};
        QTest::newRow("star meets an unscoped requirement") << all << "LAB_ORDR:VIEW" << true << true;
        QTest::newRow("star meets a scoped requirement") << all << "PDR:p9:USER_MGMT:CREATE" << true << true;
        // Star accepts any requirement that is not blank as a whole, so the leading blank that
        // defeats an exact comparison does no harm here.
        QTest::newRow("star meets a requirement with a leading blank") << all << " LAB:READ" << true << true;
        QTest::newRow("star does not meet an empty requirement") << all << "" << false << false;
        QTest::newRow("star does not meet a blank requirement") << all << " \t " << false << false;

        QTest::newRow("nothing granted") << QStringList{} << "LAB_ORDR:VIEW" << false << false;
        QTest::newRow("nothing granted, star asked") << QStringList{} << "*" << false << false;
        QTest::newRow("exact unscoped grant") << QStringList{"LAB_ORDR:VIEW"} << "LAB_ORDR:VIEW" << true << true;

        // The provider is the second segment of the first "PDR:" string that has one.
        QTest::newRow("provider id skips an empty segment")
            << QStringList{"PDR::FACILITY", "PDR:p1:*"} << "LAB:READ" << false << true;
        // Order matters: p2 comes first, so "LAB:READ" is qualified as "PDR:p2:LAB:READ", which
        // "PDR:p1:*" does not cover. The second provider is not tried.
        QTest::newRow("provider id is the first provider's")
            << QStringList{"PDR:p2:LAB_ORDR:VIEW", "PDR:p1:*"} << "LAB:READ" << false << false;
    }

    void matching()
    {
        QFETCH(QStringList, granted);
        QFETCH(QString, required);
        QTEST(CapabilityMatcher::hasCapability(required, granted), "matcher");
        QTEST(CapabilityAuthorizer(granted).hasCapability(required), "authorizer");
    }

    void emptyAuthorizer()
    {
        const CapabilityAuthorizer none;
        QVERIFY(none.isEmpty());
        QVERIFY(!none.hasCapability(QStringLiteral("LAB_ORDR:VIEW")));
    }

    // Explicit grants ignore wildcards, "*" and the bare capability itself.
    void explicitGrants_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bare grant does not count")
            << QStringList{"LAB_ORDR:VIEW"} << QStringList{"LAB_ORDR:VIEW"} << false;
        QTest::newRow("provider grant counts")
            << QStringList{"PDR:p1:LAB_ORDR:VIEW"} << QStringList{"LAB_ORDR:VIEW"} << true;
        QTest::newRow("star does not count") << QStringList{"*"} << QStringList{"DEVICE:MAINTAIN"} << false;
        QTest::newRow("wildcard does not count")
            << QStringList{"PDR:p1:DEVICE:*"} << QStringList{"DEVICE:MAINTAIN"} << false;
        // The first capability asked for is missing, so the search has to go on past a miss.
        QTest::newRow("any of several, second held")
            << QStringList{"PDR:p1:DEVICE:CALIBRATE"} << QStringList{"DEVICE:MAINTAIN", "DEVICE:CALIBRATE"} << true;
        QTest::newRow("any of none") << QStringList{"PDR:p1:DEVICE:CALIBRATE"} << QStringList{} << false;
    }

    void explicitGrants()
    {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, asked);
        const CapabilityAuthorizer authorizer(granted);
        QTEST(CapabilityHelper::hasAnyExplicit(authorizer, asked), "expected");
        // Lists of one also go through the single form, which must agree with the list form. The
        // size check also keeps first() away from the empty list of the last row.
        if (asked.size() == 1)
            QTEST(CapabilityHelper::hasExplicit(authorizer, asked.first()), "expected");
    }
};

VELTO_TEST_GUILESS_MAIN(TstCapabilityMatching)
#include "tst_capability_matching.moc"

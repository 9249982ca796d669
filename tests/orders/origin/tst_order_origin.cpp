/*
 * Turns order origin codes into readable labels and compares the text: every row's code goes
 * through both pretty and channelLabel, which must give the same label.
 */
#include "order_origin_helper.h"
#include "test_main.h"

#include <QTest>

using velto::orders::OrderOriginHelper;

class TestOrderOrigin : public QObject
{
    Q_OBJECT
private slots:
    void pretty_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("two words") << "WHATSAPP_FLOW"
                                   << "Whatsapp Flow";
        QTest::newRow("one word") << "CONSUMER"
                                  << "Consumer";
        // Splitting at underscores leaves empty pieces at the start, in the middle and at the end;
        // none may add a space.
        QTest::newRow("empty pieces dropped") << "__PARTNER__APP_"
                                              << "Partner App";
        QTest::newRow("mixed case") << "cOnSuMeR_aPP"
                                    << "Consumer App";
        QTest::newRow("empty") << ""
                               << "";
    }
    void pretty()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(OrderOriginHelper::pretty(code), label);
        QCOMPARE(OrderOriginHelper::channelLabel(code), label);
    }
    // Stricter than the "empty" row: an empty but non-null string would pass there and fail here.
    void channelLabelOfNothingIsNothing() { QVERIFY(OrderOriginHelper::channelLabel(QString()).isNull()); }
};

VELTO_TEST_GUILESS_MAIN(TestOrderOrigin)
#include "tst_order_origin.moc"

/*
 * Exercises a list model of in-app notifications: equal entries show once, entries expire after
 * the life span, and QML can reach the list. The first three tests build their own list, set a
 * life span and let the event loop run, so expiry is measured in real time. The last one uses the
 * process-wide list and expects it to be empty at the start.
 */
#include "notification_notifier.h"
#include "test_main.h"
#include "websocket_service.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;

namespace {

// The default message makes two calls with the same type and title produce equal notifications.
InAppNotification note(const QString &type, std::optional<QString> title,
                       std::optional<QString> message = QStringLiteral("m"))
{
    return InAppNotification{type, std::move(title), std::move(message)};
}

} // namespace

class TestNotificationNotifier : public QObject
{
    Q_OBJECT

private slots:
    void equalOneShowsOnceAndKeepsItsExpiry()
    {
        NotificationNotifier list(nullptr);
        // The tester checks the model's signals and indexes as rows come and go, so a faulty
        // insertion or removal fails even where no assertion looks.
        QAbstractItemModelTester tester(&list);
        list.setLifeSpan(800);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QElapsedTimer clock;
        clock.start();
        list.addNotification(note("INFO", QStringLiteral("t")));
        QVERIFY(!removed.wait(200));
        // With the second arrival at about 200 ms, removal must fall between 790 and about 990 ms;
        // an expiry restarted by the duplicate would come near 1000 ms and fail.
        const qint64 secondAt = clock.elapsed();
        list.addNotification(note("INFO", QStringLiteral("t")));
        QCOMPARE(list.rowCount(), 1);
        QVERIFY(removed.wait());
        // 800 ms from the first arrival; the second did not extend it to its own 800.
        QVERIFY2(clock.elapsed() >= 790 && clock.elapsed() < secondAt + 790,
                 qPrintable(QStringLiteral("%1, second at %2").arg(clock.elapsed()).arg(secondAt)));
        QCOMPARE(list.rowCount(), 0);
        // Gone, so an equal one may come again.
        list.addNotification(note("INFO", QStringLiteral("t")));
        QCOMPARE(list.rowCount(), 1);
    }

    void notificationsThatDifferEachShow()
    {
        NotificationNotifier list(nullptr);
        QAbstractItemModelTester tester(&list);
        list.setLifeSpan(100);
        list.addNotification(note("SUCCESS", QStringLiteral("a")));
        list.addNotification(note("SUCCESS", QStringLiteral("b")));
        // With neither title nor message it is still a notification of its own and gets a row.
        list.addNotification(note("SUCCESS", std::nullopt, std::nullopt));
        QCOMPARE(list.rowCount(), 3);

        const QModelIndex first = list.index(0);
        QCOMPARE(list.data(first, NotificationNotifier::TypeRole).toString(), QStringLiteral("SUCCESS"));
        QCOMPARE(list.data(first, NotificationNotifier::TitleRole).toString(), QStringLiteral("a"));
        QCOMPARE(list.data(first, NotificationNotifier::MessageRole).toString(), QStringLiteral("m"));
        // An absent title reads as an invalid QVariant, not as an empty string.
        QVERIFY(!list.data(list.index(2), NotificationNotifier::TitleRole).isValid());
        QCOMPARE(list.roleNames().value(NotificationNotifier::MessageRole), QByteArray("message"));

        QTRY_COMPARE(list.rowCount(), 0);
    }

    void anEarlierExpiryLeavesALaterEqualEntry()
    {
        NotificationNotifier list(nullptr);
        list.setLifeSpan(600);
        const auto n = note("WARNING", QStringLiteral("t"));
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        list.addNotification(n);
        // Taken out by hand long before its 600 ms are over; whatever expiry is still pending must
        // not hit the equal entry added later.
        list.removeNotification(n);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QVERIFY(!removed.wait(100));
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        list.addNotification(n); // lives 600 ms from now, not until the first one's expiry
        // Measured rather than slept through, so a loaded machine's late wake-ups cannot fail it.
        QVERIFY(removed.wait(5000));
        // The difference of the clocks is how late the second entry came, normally about 100 ms.
        // Close to 600 ms the first expiry could fire before the second entry exists, and the run
        // would prove nothing.
        if (sinceFirst.elapsed() - sinceSecond.elapsed() > 550)
            QSKIP("The first entry's expiry had nearly passed before the second came");
        // A leftover expiry would remove the second entry after about 500 ms and miss this bound.
        QVERIFY2(sinceSecond.elapsed() >= 590, qPrintable(QString::number(sinceSecond.elapsed())));
        QCOMPARE(list.rowCount(), 0);
    }

    // The shell reaches the process-wide list and the channel's flag from QML.
    void reachableFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Velto.Core\nQtObject {\n"
                          "  property int shown: NotificationNotifier.count\n"
                          "  property bool same: WebSocketService.notifications === NotificationNotifier\n"
                          "  property bool connected: WebSocketService.connected\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("shown").toInt(), 0);
        // Strict equality proves identity: the service hands out the same object, not a second
        // list.
        QVERIFY(object->property("same").toBool());
        QCOMPARE(object->property("connected").toBool(), false);
        notificationProvider().addNotification(note("ERROR", QStringLiteral("Oops")));
        // No event loop turn lies between, so count must have changed and notified before
        // addNotification() returns.
        QCOMPARE(object->property("shown").toInt(), 1);
        QCOMPARE(notificationProvider().data(notificationProvider().index(0), NotificationNotifier::TypeRole),
                 QVariant(QStringLiteral("ERROR")));
    }
};

VELTO_TEST_GUILESS_MAIN(TestNotificationNotifier)
#include "tst_notification_notifier.moc"

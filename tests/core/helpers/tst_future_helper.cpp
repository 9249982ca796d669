/*
 * Checks how continueWith() passes the end of a future to handlers tied to an owner object. One
 * test goes through the ways a future can end, with the owner alive or already destroyed, and
 * records in a string which handler ran. The other looks at when and on which thread the handler
 * runs. Both hold the promise themselves, so they decide the moment at which the future finishes.
 */
#include "future_helper.h"
#include "test_main.h"

#include <QPromise>
#include <QThread>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace velto;

class TstFutureHelper : public QObject
{
    Q_OBJECT

private slots:
    // What reaches the owner's handlers for each way a future can end, with the owner alive
    // or destroyed while it runs.
    void outcomes_data()
    {
        QTest::addColumn<QString>("ending"); // value, failure, foreign failure, cancelled
        QTest::addColumn<bool>("ownerGone");
        QTest::addColumn<QString>("expected"); // "" when neither handler runs

        QTest::newRow("value") << "value" << false << "done: 7";
        QTest::newRow("failure") << "failure" << false << "failed: down";
        // The promise is given an int as its exception. The failure handler still receives a
        // std::exception, with a fixed text in place of a message.
        QTest::newRow("failure that is no std::exception") << "foreign failure" << false << "failed: unknown error";
        QTest::newRow("cancelled") << "cancelled" << false << "";
        QTest::newRow("owner gone before the value") << "value" << true << "";
        QTest::newRow("owner gone before the failure") << "failure" << true << "";
    }
    void outcomes()
    {
        QFETCH(QString, ending);
        QFETCH(bool, ownerGone);
        QFETCH(QString, expected);

        QPromise<int> promise;
        promise.start();
        // Held by a pointer so that it can be destroyed in the middle of the test, after the
        // handlers are attached.
        auto owner = std::make_unique<QObject>();
        QString seen;
        continueWith(
            promise.future(), owner.get(), [&seen](int value) { seen = QStringLiteral("done: %1").arg(value); },
            [&seen](const std::exception &e) { seen = QStringLiteral("failed: ") + QString::fromUtf8(e.what()); });
        // Must come after continueWith() and before the result is set: the row is about an owner
        // that disappears while the future is still running.
        if (ownerGone)
            owner.reset();
        if (ending == u"value")
            promise.addResult(7);
        else if (ending == u"failure")
            promise.setException(std::make_exception_ptr(std::runtime_error("down")));
        else if (ending == u"foreign failure")
            promise.setException(std::make_exception_ptr(42));
        else
            promise.future().cancel();
        // Needed for each ending, as the future is not finished by a result, an exception or a
        // cancel alone.
        promise.finish();
        // Gives handlers queued for this thread the chance to run. Without it, an empty string
        // could simply mean that nothing had been delivered yet.
        QCoreApplication::processEvents();
        QCOMPARE(seen, expected);
    }

    // A future that has already finished is continued at once; one finished on a worker is
    // continued on the application's thread.
    void timing()
    {
        QObject owner;
        bool ran = false;
        continueWith(QtFuture::makeReadyFuture(), &owner, [&ran] { ran = true; });
        // Checked with no event processing in between, so a handler that was merely queued would
        // fail here.
        QVERIFY(ran);

        QPromise<QString> promise;
        promise.start();
        QThread *ranOn = nullptr;
        continueWith(promise.future(), &owner, [&ranOn](const QString &) { ranOn = QThread::currentThread(); });
        // The worker uses the promise by reference. The wait below keeps the promise from being
        // destroyed while the worker is still running.
        std::unique_ptr<QThread> worker(QThread::create([&promise] {
            promise.addResult(QStringLiteral("answer"));
            promise.finish();
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        // wait() blocked this thread without processing events. QTRY_VERIFY runs the event loop,
        // so the queued handler can arrive.
        QTRY_VERIFY(ranOn);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
    }
};

VELTO_TEST_GUILESS_MAIN(TstFutureHelper)
#include "tst_future_helper.moc"

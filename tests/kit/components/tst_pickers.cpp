// The shared date and time pickers: the calendar's range, pages and keyboard moves, and
// both dialogs answering (or not) when shown offscreen.

#include "date_picker_controller.h"
#include "find_named.h"
#include "test_main.h"
#include "view_window.h"

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;

// The range and paging tests drive a bare DatePickerController and need no window; the two dialog
// tests load QML into m_view and reach its parts by object name.
class TestPickers : public QObject
{
    Q_OBJECT

    test::ViewWindow m_view;

    // Looks the name up afresh on each call and gives null while nothing carries it, so it can be
    // polled until a popup's items exist. Where several items share a name, the first one found is
    // used.
    QQuickItem *item(const QString &name) const
    {
        const QList<QQuickItem *> found = m_view.all(name);
        return found.isEmpty() ? nullptr : found.first();
    }

private slots:
    // Qt Test calls this after each data row as well as after each plain test, so no dialog window
    // is left over for the next one.
    void cleanup() { m_view.close(); }

    // Keyboard moves and presses stay inside the range; the arrows stop at its pages.
    void range_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("start"); // the chosen day before ("" for none)
        QTest::addColumn<int>("move");      // days, 0 for none
        QTest::addColumn<QString>("press"); // "yyyy-MM-dd" pressed after the move, "" for none
        QTest::addColumn<QString>("chosen");
        // Months count from 0 and the arrows are 1 for usable, 0 for not: "2025-1 0 1" is February
        // 2025 with the way back shut and the way forward open.
        QTest::addColumn<QString>("page"); // "year-month(0-11) previous next"

        // Seven days back from 5 March would be 26 February, before the first day, so the choice
        // lands on 4 March. Both ends of the range lie in March, hence no arrow either way.
        QTest::newRow("yesterday or today: a move back stops at the first day") << "2025-03-04"
                                                                                << "2025-03-05"
                                                                                << "2025-03-05" << -7 << ""
                                                                                << "2025-03-04"
                                                                                << "2025-2 0 0";
        // One day back leaves March, and the shown page must follow the choice to February. The
        // last day, 1 March, still keeps the next page reachable.
        QTest::newRow("across a month end") << "2025-02-28"
                                            << "2025-03-01"
                                            << "2025-03-01" << -1 << ""
                                            << "2025-02-28"
                                            << "2025-1 0 1";
        // There is no move here, so the press alone is tested: 3 March is one day before the range
        // and the earlier choice of the 5th stands.
        QTest::newRow("a press outside the range is ignored") << "2025-03-04"
                                                              << "2025-03-05"
                                                              << "2025-03-05" << 0 << "2025-03-03"
                                                              << "2025-03-05"
                                                              << "2025-2 0 0";
        QTest::newRow("a press inside it chooses") << "2025-03-04"
                                                   << "2025-03-05"
                                                   << "2025-03-05" << 0 << "2025-03-04"
                                                   << "2025-03-04"
                                                   << "2025-2 0 0";
        // With no start day there is nothing to add the 7 to: the choice becomes the last day
        // itself, 10 June, and the page is June (5) with nothing after it.
        QTest::newRow("no choice yet: the first move picks the range's end") << "2024-01-01"
                                                                             << "2024-06-10"
                                                                             << "" << 7 << ""
                                                                             << "2024-06-10"
                                                                             << "2024-5 1 0";
        // An empty last day sets no upper limit: 30 January plus 7 is 6 February, and the next
        // page stays open. January holds the first day, so there is one page to go back to.
        QTest::newRow("open ended: a move forward goes on") << "2026-01-01"
                                                            << ""
                                                            << "2026-01-30" << 7 << ""
                                                            << "2026-02-06"
                                                            << "2026-1 1 1";
    }

    void range()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, start);
        QFETCH(int, move);
        QFETCH(QString, press);
        QFETCH(QString, chosen);
        QFETCH(QString, page);

        // The range is set first, then the choice, then the move and the press, so each step acts
        // on the state left by the one before.
        DatePickerController days;
        days.setFirstDate(first);
        days.setLastDate(last);
        days.setSelectedDate(start);
        if (move != 0)
            days.move(move);
        if (!press.isEmpty()) {
            // QDate counts months from 1 and select() from 0, hence the minus one: "2025-03-03" is
            // passed on as 2025, 2, 3.
            const QDate d = DatePickerController::fromText(press);
            days.select(d.year(), d.month() - 1, d.day());
        }
        QCOMPARE(days.selectedDate(), chosen);
        // The page and both arrows are joined into one string, so a mismatch prints the whole
        // state at once.
        QCOMPARE(QStringLiteral("%1-%2 %3 %4")
                     .arg(days.shownYear())
                     .arg(days.shownMonth())
                     .arg(int(days.canShowPrevious()))
                     .arg(int(days.canShowNext())),
                 page);
    }

    void paging()
    {
        DatePickerController days;
        days.setFirstDate(QStringLiteral("2025-01-15"));
        days.setLastDate(QStringLiteral("2025-03-05"));
        QCOMPARE(days.shownMonth(), 2); // opens on the range's last page
        // Two steps lead from March to January; the third must leave the page where it is instead
        // of going on to December 2024.
        days.showPrevious();
        days.showPrevious();
        days.showPrevious(); // January holds the first day: no further
        QCOMPARE(days.shownMonth(), 0);
        QVERIFY(!days.canShowPrevious());
        // The January page is reachable, yet its days before the 15th are not: the limit holds for
        // days, not just for pages. The first day itself counts as inside.
        QVERIFY(!days.selectable(2025, 0, 14));
        QVERIFY(days.selectable(2025, 0, 15));
        // The name is taken from the current locale, so the check holds in other languages.
        // QLocale counts months from 1, so January is 1 here and 0 in shownMonth().
        QCOMPARE(days.monthTitle(), QLocale().standaloneMonthName(1) + QStringLiteral(" 2025"));
        // Until a day is chosen the headline is a prompt; after select() it is the chosen day.
        QCOMPARE(days.headline(), QString("Select date"));
        days.select(2025, 0, 20);
        QCOMPARE(days.headline(), QDate(2025, 1, 20).toString(QStringLiteral("ddd, d MMM")));
    }

    // Shown offscreen: a pressed day and OK answer it as text; a day outside the range
    // cannot be pressed; Cancel answers nothing.
    void datePickerDialog()
    {
        QString error;
        QVERIFY2(
            m_view.openInline("DatePickerDialog { id: picker; objectName: \"picker\"\n"
                              " firstDate: \"2025-03-04\"; lastDate: \"2025-03-05\"; selectedDate: \"2025-03-05\" }",
                              {420, 640}, &error),
            qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_view.window()));
        QObject *picker = findNamed(m_view.window(), QStringLiteral("picker"));
        QVERIFY(picker);
        // The picker is known here only as a QObject, so the signal is named by its text
        // signature. The spy is connected before the dialog opens and counts on through all three
        // openings.
        QSignalSpy picked(picker, SIGNAL(picked(QString)));
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(item(QStringLiteral("day:4")) && item(QStringLiteral("day:4"))->isVisible());
        QTRY_VERIFY(picker->property("opened").toBool());
        QCOMPARE(item(QStringLiteral("datePickerMonth"))->property("text").toString(),
                 QLocale().standaloneMonthName(3) + QStringLiteral(" 2025"));

        m_view.clickNow(item(QStringLiteral("day:3"))); // before the range
        // The ignored press left the choice alone, so OK answers the 5th set in the QML.
        m_view.clickNow(item(QStringLiteral("datePickerOk")));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QString("2025-03-05"));

        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());
        m_view.clickNow(item(QStringLiteral("day:4")));
        // Return answers like the OK button, now with the day just pressed.
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_COMPARE(picked.size(), 2);
        QCOMPARE(picked.last().first().toString(), QString("2025-03-04"));

        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());
        // The dialog gets a key press before Cancel; the count staying at 2 shows that neither of
        // them answers.
        QTest::keyClick(m_view.window(), Qt::Key_Right);
        m_view.clickNow(item(QStringLiteral("datePickerCancel")));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(picked.size(), 2);
    }

    void timePickerDialog()
    {
        QString error;
        QVERIFY2(
            m_view.openInline("TimePickerDialog { objectName: \"picker\"; hour: 9; minute: 7 }", {420, 640}, &error),
            qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_view.window()));
        QObject *picker = findNamed(m_view.window(), QStringLiteral("picker"));
        QSignalSpy picked(picker, SIGNAL(picked(int, int)));
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());
        // The index of each wheel equals its value, so 9 and 7 can be compared directly with the
        // hour and minute given.
        QCOMPARE(item(QStringLiteral("timePickerHours"))->property("currentIndex").toInt(), 9);
        QCOMPARE(item(QStringLiteral("timePickerMinutes"))->property("currentIndex").toInt(), 7);

        // Down takes the hour from 9 to 10, Tab hands the focus to the minutes, Up takes them from
        // 7 to 6, and Return answers with both.
        QTest::keyClick(m_view.window(), Qt::Key_Down); // the hour wheel has the focus
        QTest::keyClick(m_view.window(), Qt::Key_Tab);
        QTest::keyClick(m_view.window(), Qt::Key_Up);
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.first().at(0).toInt(), 10);
        QCOMPARE(picked.first().at(1).toInt(), 6);
    }
};

VELTO_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"

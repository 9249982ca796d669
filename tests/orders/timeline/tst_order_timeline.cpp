// The order timeline: which step is current, the time text of each step, step colours
// and markers, the steps in the order received; then the order page's timeline card and
// its full panel offscreen (side panel on desktop, bottom sheet at phone width).

#include "clock.h"
#include "find_named.h"
#include "fonts.h"
#include "icon_helper.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_timeline_widget_controller.h"
#include "test_main.h"
#include "theme.h"

#include "order_harness.h"
#include "order_views.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;
using Timeline = OrderTimelineWidgetController;

namespace {

// Every "now" of these tests: 14 March 2025, 16:00 (the tests run in UTC).
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2025-03-14T16:00:00Z"), Qt::ISODate).toLocalTime();

// "STATUS" or "STATUS@timestamp" or "STATUS/icon" per entry, titled "0", "1", ...
QList<OrderTimelineEntry> entries(const QStringList &shapes)
{
    QList<OrderTimelineEntry> out;
    for (const QString &shape : shapes) {
        // The title is the number of entries built so far, so it matches the index in the list.
        // section returns the whole text when the separator is missing, so a plain "PENDING"
        // passes through both cuts unchanged.
        Json e{{"title", std::to_string(out.size())},
               {"status", shape.section(u'@', 0, 0).section(u'/', 0, 0).toStdString()}};
        // Without an @ the key is left out altogether, which is how the tests express a step that
        // has no time.
        if (shape.contains(u'@'))
            e["timestamp"] = shape.section(u'@', 1).toStdString();
        if (shape.contains(u'/'))
            e["icon"] = shape.section(u'/', 1).toStdString();
        out << OrderTimelineEntry::fromJson(e);
    }
    return out;
}

// The controller takes a whole order, so the given steps are put into the smallest order fixture;
// an empty array gives an order without steps.
LabOrderItem orderWithTimeline(const Json &timeline)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/order_minimal.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("order fixture missing");
    Json order = Json::parse(file.readAll().toStdString());
    order["timeline"] = timeline;
    return LabOrderItem::fromJson(order);
}

} // namespace

// The first tests call static functions of the controller and pass kNow in. stepMaps sets Clock
// instead, because setOrder has no argument for the time. The later tests open the real order page
// in m_page and look its items up by name. Page, clock and theme are shared between tests, so
// cleanup resets all three.
class TestOrderTimeline : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    // One page at a time: the helpers below look only in this window, so a second openOrder must
    // not rely on items of the first.
    test::ViewWindow m_page;

    QObject *find(const QString &name) const { return m_page.find(name); }
    QQuickItem *item(const QString &name) const { return m_page.item(name); }
    bool shown(const QString &name) const { return m_page.shown(name); }
    void openOrder(const QString &orderId, int width, int height = 900)
    {
        QVERIFY(test::openOrderPage(m_page, orderId, width, height));
    }
    // Opens the full timeline from the card; the name of the frame it opened in.
    QString openPanel()
    {
        // An empty result means failure at any stage: no card, no panel within five seconds, or a
        // panel in neither of the known frames. Callers compare the result or check that it isn't
        // empty.
        QQuickItem *card = item("currentStepCard");
        if (!card)
            return QString();
        // mouseClick expects window coordinates, so the point, halfway across and 12 pixels below
        // the card's top edge, is mapped from the card to the scene.
        QTest::mouseClick(m_page.window(), Qt::LeftButton, {},
                          card->mapToScene(QPointF(card->width() / 2, 12)).toPoint());
        if (!QTest::qWaitFor([&] { return shown("orderTimelinePanel"); }, 5000))
            return QString();
        // The frames are popups, not items.
        return find("filterSidePanel") ? QStringLiteral("side")
               : find("filterSheet")   ? QStringLiteral("sheet")
                                       : QString();
    }
    QStringList stepTitles() const
    {
        QStringList out;
        // Counts up from 0 and stops at the first index that has no row, so the result follows the
        // row numbers and is empty when no panel is open.
        for (int i = 0; QObject *step = find(QStringLiteral("timelineStep:%1").arg(i)); ++i)
            out << step->property("step").toMap().value("title").toString();
        return out;
    }

private slots:
    void initTestCase() { m_h.startPages(); }
    void cleanupTestCase()
    {
        m_page.close();
        Clock::set(nullptr);
        m_h.finishSession();
    }
    // Qt Test calls this after every test function and every data row. A null clock ends the fixed
    // time set by stepMaps.
    void cleanup()
    {
        m_page.close();
        Clock::set(nullptr);
        Theme::instance()->setTheme(Theme::Light);
    }

    // The first active step wins; without one it is the last completed step, then the first step
    // of all, and -1 for an empty list.
    void currentStep_data()
    {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("current");
        QTest::newRow("the active one") << QStringList{"COMPLETED", "COMPLETED", "ACTIVE", "PENDING"} << 2;
        // Steps 0 and 2 are both active; the earlier one counts, even with a completed step after
        // it.
        QTest::newRow("the first active") << QStringList{"ACTIVE", "COMPLETED", "ACTIVE"} << 0;
        // Completed steps stand at 0 and 3. The pending and skipped ones between them don't stop
        // the search, so the answer is 3.
        QTest::newRow("else the last completed")
            << QStringList{"COMPLETED", "PENDING", "SKIPPED", "COMPLETED", "PENDING"} << 3;
        QTest::newRow("else the first") << QStringList{"PENDING", "SKIPPED"} << 0;
        // Lower-case codes match nothing, so the first step is taken. If case were ignored, the
        // step at index 1 would be current.
        QTest::newRow("codes compare exactly") << QStringList{"PENDING", "active", "completed"} << 0;
        QTest::newRow("no steps") << QStringList{} << -1;
    }
    void currentStep()
    {
        QFETCH(QStringList, statuses);
        QFETCH(int, current);
        // QCOMPARE needs both sides to have the same type, hence the conversion of the int column.
        QCOMPARE(Timeline::currentStepIndex(entries(statuses)), qsizetype(current));
    }

    // A step's own time comes first. Without one, a completed step borrows the nearest earlier
    // time or else reads "Completed"; pending and active steps read "Upcoming" and never borrow.
    void timestampDisplay_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("own time, today") << QStringList{"ACTIVE@2025-03-14T14:05:00Z"} << 0 << "Today 2:05 PM";
        QTest::newRow("pending without a time")
            << QStringList{"COMPLETED@2025-03-14T09:00:00Z", "PENDING"} << 1 << "Upcoming";
        QTest::newRow("active without a time") << QStringList{"ACTIVE"} << 0 << "Upcoming";
        // From index 3 the search goes back over the pending step, which has no time, to index 1:
        // 13 March, 20:15, the day before kNow. The older time at index 0 isn't reached.
        QTest::newRow("completed takes the nearest earlier time")
            << QStringList{"COMPLETED@2025-03-10T09:30:00Z", "COMPLETED@2025-03-13T20:15:00Z", "PENDING", "COMPLETED"}
            << 3 << "Yesterday 8:15 PM";
        QTest::newRow("completed first without a time")
            << QStringList{"COMPLETED", "COMPLETED@2025-03-14T09:00:00Z"} << 0 << "Completed";
        // Step 1 finds no time before it. The one at step 2 doesn't count, because a step can't be
        // said to have been completed at the time of a later one.
        QTest::newRow("never a later time")
            << QStringList{"COMPLETED", "COMPLETED", "ACTIVE@2025-03-14T09:00:00Z"} << 1 << "Completed";
    }
    void timestampDisplay()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(Timeline::timestampDisplay(entries(steps), index, kNow), text);
    }

    // "Today" and "Yesterday" go by calendar day, not by hours passed; other days, future ones
    // included, show the date.
    void formatTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("today afternoon") << "2025-03-14T14:05:00Z"
                                         << "Today 2:05 PM";
        QTest::newRow("today's first minute") << "2025-03-14T00:00:00Z"
                                              << "Today 12:00 AM";
        // Nearly eight hours after kNow, but still the same day.
        QTest::newRow("later today") << "2025-03-14T23:59:00Z"
                                     << "Today 11:59 PM";
        // Almost 40 hours before kNow and still "Yesterday". The next row is two minutes earlier,
        // falls on the day before and so turns into a date.
        QTest::newRow("yesterday's first minute") << "2025-03-13T00:01:00Z"
                                                  << "Yesterday 12:01 AM";
        QTest::newRow("two days ago") << "2025-03-12T23:59:00Z"
                                      << "12 Mar, 11:59 PM";
        // The day is padded to two digits, the hour isn't.
        QTest::newRow("older, two-digit day") << "2025-03-07T09:30:00Z"
                                              << "07 Mar, 9:30 AM";
        QTest::newRow("tomorrow reads as a date") << "2025-03-15T09:30:00Z"
                                                  << "15 Mar, 9:30 AM";
    }
    void formatTime()
    {
        QFETCH(QString, time);
        QFETCH(QString, text);
        // Both times are converted to local time, so their calendar days can be compared.
        QCOMPARE(Timeline::formatTime(QDateTime::fromString(time, Qt::ISODate).toLocalTime(), kNow), text);
    }

    // A colour token on the step comes first; otherwise the status decides. Completed and active
    // have colours of their own, and any other code looks like pending.
    void stepColor_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected"); // a semantic colour's name, or "accent-argument"
        QTest::newRow("completed") << "COMPLETED"
                                   << ""
                                   << "success";
        QTest::newRow("active") << "ACTIVE"
                                << ""
                                << "accent-argument";
        QTest::newRow("pending") << "PENDING"
                                 << ""
                                 << "textHint";
        QTest::newRow("other code") << "SKIPPED"
                                    << ""
                                    << "textHint";
        // This token is in upper case and the next row's in lower case; both must find the same
        // theme colour.
        QTest::newRow("token wins over completed") << "COMPLETED"
                                                   << "WARNING"
                                                   << "warning";
        QTest::newRow("token wins over active") << "ACTIVE"
                                                << "warning"
                                                << "warning";
        QTest::newRow("hex token") << "PENDING"
                                   << "#FF0000"
                                   << "#ff0000";
    }
    void stepColor()
    {
        QFETCH(QString, status);
        QFETCH(QString, token);
        QFETCH(QString, expected);
        Json e{{"title", "t"}, {"status", status.toStdString()}};
        // An empty column means the step has no colour key at all, not a key with empty text.
        if (!token.isEmpty())
            e["color"] = token.toStdString();
        const QColor accent(QStringLiteral("#123456"));
        const SemanticColors &c = Theme::instance()->colors();
        // The expected names are looked up in the current theme, so the rows don't repeat its
        // colour values. Anything else, such as "#ff0000", is read as a colour directly.
        const QColor want = expected == u"success"           ? c.success
                            : expected == u"accent-argument" ? accent
                            : expected == u"textHint"        ? c.textHint
                            : expected == u"warning"         ? c.warning
                                                             : QColor(expected);
        QCOMPARE(Timeline::stepColor(OrderTimelineEntry::fromJson(e), accent, c), want);
    }

    void markerIcon_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("family"); // "" for absent
        QTest::addColumn<QString>("glyph");  // family:code point, or "" for none
        // The expected code point comes from the same icon table the app uses, so a row breaks
        // when the wrong icon is chosen and not when the icon font is renumbered.
        const auto lucide = [](const char *name) {
            return QStringLiteral("Lucide:%1")
                .arg(IconHelper::getLucideIcon(QString::fromLatin1(name)).codePoint, 0, 16);
        };
        QTest::newRow("lucide by default") << "clock"
                                           << "" << lucide("clock");
        // The step says "Material" while the glyph's font family is "Material Icons"; the expected
        // text uses the latter.
        QTest::newRow("material")
            << "check"
            << "Material"
            << QStringLiteral("Material Icons:%1").arg(IconHelper::getIcon("check", "Material").codePoint, 0, 16);
        QTest::newRow("plain circle: nothing") << "circle"
                                               << ""
                                               << "";
        QTest::newRow("empty name: nothing") << ""
                                             << ""
                                             << "";
    }
    void markerIcon()
    {
        QFETCH(QString, icon);
        QFETCH(QString, family);
        QFETCH(QString, glyph);
        // The icon key is always present, even when empty, whereas the family is left out, so the
        // "empty name" row tests an empty icon and not a missing one.
        Json e{{"title", "t"}, {"status", "PENDING"}, {"icon", icon.toStdString()}};
        if (!family.isEmpty())
            e["iconFamily"] = family.toStdString();
        const std::optional<IconGlyph> got = Timeline::markerIcon(OrderTimelineEntry::fromJson(e));
        // No glyph becomes an empty text, so one text column covers both outcomes.
        QCOMPARE(got ? QStringLiteral("%1:%2").arg(got->family).arg(got->codePoint, 0, 16) : QString(), glyph);
    }

    // Steps stay in the order received; each map carries what its row shows.
    void stepMaps()
    {
        Clock::set([] { return kNow; });
        // orderSequence deliberately disagrees with the position: sorting by it would give
        // Collected, Report, Placed, and the title check below would fail.
        const Json timeline = Json::array({
            Json{{"title", "Placed"},
                 {"status", "COMPLETED"},
                 {"timestamp", "2025-03-14T09:00:00Z"},
                 {"orderSequence", 3}},
            Json{{"title", "Collected"},
                 {"status", "ACTIVE"},
                 {"orderSequence", 1},
                 {"icon", "test-tube"},
                 {"subtitle", "By Ravi"},
                 {"metadata", {{"date", "15 Mar 2025"}}}},
            Json{{"title", "Report"}, {"status", "PENDING"}, {"icon", "clock"}, {"subtitle", ""}, {"orderSequence", 2}},
        });
        Timeline timelineController;
        timelineController.setAccentColor(QColor(QStringLiteral("#123456")));
        timelineController.setOrder(orders::toVariant(orderWithTimeline(timeline)));
        QVERIFY(!timelineController.empty());
        const QVariantList steps = timelineController.steps();
        QCOMPARE(steps.size(), 3);
        QStringList titles;
        for (const QVariant &s : steps)
            titles << s.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"Placed", "Collected", "Report"}));
        const QVariantMap active = steps.at(1).toMap();
        // The second step is the only active one, so the current step must be the very same map as
        // its entry in the list.
        QCOMPARE(timelineController.currentStep(), active);
        QVERIFY(active.value("active").toBool());
        // The step before it has a time, but an active step doesn't borrow it, so the text is
        // "Upcoming" and muted.
        QCOMPARE(active.value("timeText").toString(), QString("Upcoming"));
        QVERIFY(active.value("timeMuted").toBool());
        QCOMPARE(active.value("subtitle").toString(), QString("By Ravi"));
        // The date comes from the step's metadata; a step without metadata, like the third, gets
        // an empty text.
        QCOMPARE(active.value("date").toString(), QString("15 Mar 2025"));
        QCOMPARE(active.value("color").value<QColor>(), QColor(QStringLiteral("#123456")));
        QVERIFY(!active.value("last").toBool());
        const QVariantMap pending = steps.at(2).toMap();
        QVERIFY(pending.value("upcoming").toBool());
        QVERIFY(pending.value("last").toBool());
        QCOMPARE(pending.value("icon").value<IconGlyph>(), IconHelper::getLucideIcon("clock"));
        QCOMPARE(pending.value("date").toString(), QString());
        const QVariantMap placed = steps.at(0).toMap();
        QCOMPARE(placed.value("timeText").toString(), QString("Today 9:00 AM"));
        QVERIFY(!placed.value("timeMuted").toBool());

        // Uses the same controller again, which shows that the three earlier steps and the current
        // one are dropped.
        timelineController.setOrder(orders::toVariant(orderWithTimeline(Json::array())));
        QVERIFY(timelineController.empty());
        QVERIFY(timelineController.currentStep().isEmpty());
    }

    // The page's card shows the current step without time or connector; a press opens
    // every step beside the page on desktop, in a bottom sheet at phone width.
    void panelFromThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("frame");
        QTest::newRow("desktop") << 1280 << "side";
        QTest::newRow("phone") << 420 << "sheet";
    }
    void panelFromThePage()
    {
        QFETCH(int, width);
        QFETCH(QString, frame);
        openOrder(QStringLiteral("ORD-2026-001048"), width);
        QTRY_VERIFY(shown("currentStep"));
        QQuickItem *current = item("currentStep");
        QCOMPARE(current->property("step").toMap().value("title").toString(), QString("Processing"));
        // Searched inside the card only, because each row of the full panel has items with these
        // names too.
        QVERIFY(!qobject_cast<QQuickItem *>(findNamed(current, "stepTime"))->isVisible());
        QVERIFY(!qobject_cast<QQuickItem *>(findNamed(current, "stepConnector"))->isVisible());

        QCOMPARE(openPanel(), frame);
        // Loads the same order through the API, so the expected titles follow the demo data and
        // aren't written out here.
        const LabOrderItem order = *test::await(LabOrderApi().getLabOrder("LAB-001", "ORD-2026-001048")).data;
        QStringList titles;
        for (const OrderTimelineEntry &e : *order.timeline)
            titles << e.title;
        QCOMPARE(stepTitles(), titles);
        // The connector leads from one step to the next, so the last row must hide its own while
        // the first shows it.
        QQuickItem *last = item(QStringLiteral("timelineStep:%1").arg(titles.size() - 1));
        QVERIFY(!qobject_cast<QQuickItem *>(findNamed(last, "stepConnector"))->isVisible());
        QVERIFY(qobject_cast<QQuickItem *>(findNamed(item("timelineStep:0"), "stepConnector"))->isVisible());
        QVERIFY(qobject_cast<QQuickItem *>(findNamed(item("timelineStep:0"), "stepTime"))->isVisible());

        QTest::keyClick(m_page.window(), Qt::Key_Escape);
        // Waits until the old panel is gone; otherwise the check after the key press could be met
        // by the panel that is still closing.
        QTRY_VERIFY(!find("orderTimelinePanel"));

        // From the keyboard: Enter on the focused card opens it again.
        item("currentStepCard")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_page.window(), Qt::Key_Return);
        QTRY_VERIFY(shown("orderTimelinePanel"));
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb), the full timeline panel.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        const struct
        {
            int width;
            bool dark;
            const char *name;
        } shots[] = {{1280, false, "order-timeline-panel-1280-light"},
                     {1280, true, "order-timeline-panel-1280-dark"},
                     {420, false, "order-timeline-panel-420-light"}};
        for (const auto &shot : shots) {
            // The theme is set before the page opens, so the page is built in the right colours
            // from the start.
            Theme::instance()->setTheme(shot.dark ? Theme::Dark : Theme::Light);
            openOrder(QStringLiteral("ORD-2026-001048"), shot.width, 860);
            QVERIFY(!openPanel().isEmpty());
            // Lets the panel come to rest before the picture is taken.
            QTest::qWait(500);
            QVERIFY(m_page.window()->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(shot.name) + ".png")));
            // Qt Test would call this only after the whole function, but each shot needs the
            // previous page closed and the theme reset first.
            cleanup();
        }
    }
};

VELTO_TEST_MAIN(TestOrderTimeline)
#include "tst_order_timeline.moc"

// The settings hub loaded offscreen against the demo settings: its grid at the width
// where it turns from two columns to three, the card that pushes a page, the dialog with
// each section, a refused slab edit, a saved configuration, saved notification switches,
// the holiday pickers' limits, the departments saved and shown again, and the panel
// doctor's two-step delete. With VELTO_SCREENSHOT_DIR set, pictures.

#include "api_service.h"
#include "async_wait.h"
#include "color_helper.h"
#include "demo_data.h"
#include "find_named.h"
#include "router.h"
#include "session_harness.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#include "wheel_events.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace velto;

namespace {
// The page under test, loaded from the QML module's compiled-in resources. open() hands it to the
// view for each test, so a moved or renamed screen has to be changed here alone.
const QUrl kHub(QStringLiteral("qrc:/qt/qml/Velto/Settings/qml/LabSettingsScreen.qml"));
} // namespace

// Qt Test runs the argument-less private slots in the order they are declared, with init() and
// cleanup() around each test and around each row of a _data table. m_view comes from the base
// class, while m_h holds the stub backend, which lives as long as the class. A typical test calls
// open(), then openCard(), waits for an item that shows the section has loaded, acts by click or
// key, and checks both the view and the requests the stub recorded.
class TestSettingsViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Loads the hub for LAB-001, the lab that init() also puts in the route, and returns once the
    // Bulk Discount card shows, so callers can look up cards without a wait of their own. A check
    // that fails in here returns from this helper and marks the test failed; the calling slot
    // still runs on. The default height suits tests that don't depend on scrolling.
    void open(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kHub, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY(shown(QStringLiteral("settingsCard:Bulk Discount")));
    }
    // Scrolls the hub so that `target` is in view.
    void reveal(QQuickItem *target)
    {
        // Mapping into the scroller's content item gives an offset that doesn't change with the
        // current scroll position, so the result is the same wherever the hub stood before the
        // call.
        QQuickItem *scroll = item(QStringLiteral("settingsScroll"));
        QVERIFY(scroll && target);
        auto *content = scroll->property("contentItem").value<QQuickItem *>();
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        // The furthest the content can scroll. Where the content is shorter than the viewport the
        // difference is negative, and std::clamp needs its upper bound no lower than its lower
        // one, hence the floor of zero.
        const qreal most = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        // Leaves 40 pixels above the target where there is room. With content 1400 high in a
        // viewport of 800, the limit is 600: a card at 700 asks for 660 and gets 600, one at 10
        // asks for -30 and gets 0.
        scroll->setProperty("contentY", std::clamp(top - 40, 0.0, most));
    }
    // The title serves twice, as the suffix of the card's object name and as the text expected in
    // the dialog's heading. This fits the cards that open the dialog; Bulk Discount pushes a page
    // instead, so its test clicks the card itself.
    void openCard(const QString &title)
    {
        // The click lands at a place in the window, so a card further down the grid has to be
        // scrolled into view first.
        reveal(item(QStringLiteral("settingsCard:") + title));
        click(item(QStringLiteral("settingsCard:") + title));
        QTRY_VERIFY(shown(QStringLiteral("settingsDialogTitle")));
        QCOMPARE(m_view.text(QStringLiteral("settingsDialogTitle")), title);
    }
    // The field `name` of slab card `position`.
    QQuickItem *slabField(int position, const QString &name) const
    {
        // The cards repeat the same field names, so the search is confined to one card. A position
        // with no card gives null, not a field of some other card.
        QQuickItem *card = item(QStringLiteral("slabCard:%1").arg(position));
        return card ? qobject_cast<QQuickItem *>(findNamed(card, name)) : nullptr;
    }

    // Keys only: the name of the nearest named item around the focused one (a form
    // field's inner input counts as its field).
    QString focusedName() const
    {
        // Climbs from the focused item through its parents. With focus in a "formFieldInput"
        // inside "configField", the inner name is passed over and "configField" is returned. With
        // no focus, or no named ancestor, the loop runs out and the result is empty, which matches
        // none of the names tabTo() is asked for.
        for (QQuickItem *at = m_view.window()->activeFocusItem(); at; at = at->parentItem()) {
            if (!at->objectName().isEmpty() && at->objectName() != u"formFieldInput")
                return at->objectName();
        }
        return {};
    }
    // Sent to the window, not to an item, so the key goes wherever the focus really is, as a typed
    // one would.
    void key(Qt::Key k) { QTest::keyClick(m_view.window(), k); }
    // Presses Tab until `name` has the focus; false after `most` presses.
    bool tabTo(const QString &name, int most = 60)
    {
        // Tab is pressed before the first check, so an item that already has the focus doesn't
        // count until the focus comes to it again. That lets two calls in a row with the same name
        // step from one item to the next of that name. The limit ends the search when the focus
        // circles without meeting the name.
        for (int i = 0; i < most; ++i) {
            key(Qt::Key_Tab);
            if (focusedName() == name)
                return true;
        }
        // The caller's QVERIFY reports just a false result; this tells where the focus had got to.
        qWarning() << "never reached" << name << "; last" << focusedName();
        return false;
    }
    // Counts by method and by the start of the path, for requests whose path ends in an id the
    // test doesn't spell out: the prefix "/svc/panelDoctor/hard/" counts a DELETE of
    // "/svc/panelDoctor/hard/PD-3". The count starts from zero in each test because init() clears
    // the record.
    int requestsTo(const QByteArray &method, const QString &prefix) const
    {
        // Kept in a local so that begin() and end() belong to one and the same list.
        const auto all = m_h.stub.requests();
        return int(std::count_if(all.begin(), all.end(), [&](const test::RecordedRequest &r) {
            return r.method == method && r.path.startsWith(prefix);
        }));
    }
    // A Qt Quick popup's "opened" is true once it is visible and its enter transition is over, and
    // false again as soon as it starts to close. Waiting on it therefore avoids sending keys to,
    // or reading colours from, a popup still in motion. A popup that can't be found counts as not
    // opened.
    bool opened(const QString &popup) const
    {
        QObject *p = find(popup);
        return p && p->property("opened").toBool();
    }

private slots:
    // The session is started once for the whole class. The demo answers are installed from the
    // callback, on the stub it is handed, and again by init() before each test.
    void initTestCase()
    {
        m_h.startPages({}, [](test::StubBackend &stub) {
            test::installDemoSettings(stub);
            test::installDemoLabs(stub);
        });
    }
    void cleanupTestCase()
    {
        // The view goes first, so that no page is still alive when the session it talks to is
        // ended.
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        // Tests save departments, delete a doctor and switch notifications, while others count on
        // the demo's starting values, such as 3 of 6 departments chosen. Installing the demo again
        // before each test and each row keeps them independent of the order they run in.
        test::installDemoSettings(m_h.stub);
        test::installDemoLabs(m_h.stub);
        // Checks such as "two loads of the lab" or "no request sent" count from here, so the
        // record must be empty when a test begins.
        m_h.stub.clearRequests();
        // One test leaves the router on the bulk discount page; each test starts from the settings
        // route again, and the card's push is then measured against a known location.
        Router::instance()->go(QStringLiteral("/labs/LAB-001/settings"));
    }
    void cleanup()
    {
        // Runs after a failed or skipped test as well. A failed check leaves its test slot at
        // once, so anything that must be undone whatever the result belongs here and not at the
        // end of the test.
        m_view.close();
        // payoutInksRead() and screenshots() switch to dark; without this the tests that follow
        // would inherit it.
        Theme::instance()->setTheme(Theme::Light);
        // A test's own payout answer gives way to the demo's again.
        m_h.stub.remove("GET", QStringLiteral("/svc/labPayout/getConfig/LAB-001"));
    }

    // One pixel apart, the two widths pin the breakpoint: 900 still belongs to the two-column
    // layout and 901 is the first with three. The ratio is a card's width to its height, which
    // changes along with the columns.
    void gridColumnsByWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("ratio");
        QTest::newRow("900") << 900 << 2 << 1.3;
        QTest::newRow("901") << 901 << 3 << 1.5;
    }
    void gridColumnsByWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(double, ratio);
        open(width);
        QQuickItem *grid = item(QStringLiteral("settingsGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->property("columns").toInt(), columns);
        QQuickItem *card = item(QStringLiteral("settingsCard:Order Notifications"));
        QVERIFY(card);
        // Compared in whole tenths, so a card whose size is rounded to pixels still passes: 293 by
        // 195 is 1.503, which gives 15, the same as the expected 1.5.
        QCOMPARE(qRound(card->width() / card->height() * 10), qRound(ratio * 10));
        // Ten cards, the tenth last in the grid.
        QQuickItem *last = item(QStringLiteral("settingsCard:Bulk Discount"));
        // The tenth card has nine before it, which makes 9 / 3 = 3 full rows above it in three
        // columns and 9 / 2 = 4 in two. Each row takes a card's height plus the 12 pixel gap, so
        // cards 200 high put it at 636 or at 848. A card added or taken away changes these row
        // counts.
        QCOMPARE(last->y(), (columns == 3 ? 3 : 4) * (card->height() + 12));
    }

    // The lab record feeds the sections only: the cards show with no loading or error view
    // over them even when the lab does not load.
    void cardsShowWhenTheLabFails()
    {
        const QString path = QStringLiteral("/svc/lab/getLab/LAB-001");
        // Must be in place before open(), since the hub asks for the lab as it loads.
        m_h.stub.on("GET", path, test::StubReply::json(R"({"success":false,"message":"Down"})", 503));
        open(1280);
        // First the request has to be out, then its answer delivered. Looking for an error view
        // any sooner would pass simply because the failure had not arrived yet.
        QTRY_VERIFY(!m_h.stub.requestsTo(path).isEmpty());
        // The outcome is kept and checked after the stub is restored, because a failing QVERIFY
        // here would return with the 503 answer still installed.
        const bool answered = test::lateAnswersDelivered(m_h.stub, &ApiService::network(), path);
        m_h.stub.remove("GET", path); // the demo's lab again for the tests after this one
        QVERIFY(answered);
        QVERIFY(shown(QStringLiteral("settingsCard:Order Notifications")));
        // Stricter than asking whether it is shown: no such item may exist, not even a hidden one.
        QVERIFY(!find(QStringLiteral("errorState")));
    }

    void bulkDiscountPushesItsPage()
    {
        // Done by hand, as openCard() would wait for a dialog title that this card does not bring
        // up.
        open(1280);
        reveal(item(QStringLiteral("settingsCard:Bulk Discount")));
        click(item(QStringLiteral("settingsCard:Bulk Discount")));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/bulk-discount"));
        QVERIFY(!shown(QStringLiteral("settingsDialogTitle")));
    }

    // Each row names a card, the section item expected in the dialog, and an item that appears
    // with the section's data. Distance Fees and Order Configuration are opened by tests of their
    // own further down.
    void cardsOpenTheirSections_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("loaded"); // an item shown once the section has loaded
        QTest::newRow("notifications") << "Order Notifications"
                                       << "notificationSettings"
                                       << "noEventChosen";
        QTest::newRow("slots") << "Appointment Slots"
                               << "slotSettings"
                               << "shiftCard:Morning";
        QTest::newRow("departments") << "Departments"
                                     << "departmentSettings"
                                     << "departmentTile:PATHOLOGY";
        QTest::newRow("payout") << "Payout Config"
                                << "payoutSettings"
                                << "payoutView";
        QTest::newRow("holidays") << "Holidays"
                                  << "holidaySettings"
                                  << "weeklyDay:SUNDAY";
        QTest::newRow("panel doctors") << "Panel Doctors"
                                       << "doctorSettings"
                                       << "doctorCard:Dr. Meera Iyer";
    }
    void cardsOpenTheirSections()
    {
        QFETCH(QString, card);
        QFETCH(QString, section);
        QFETCH(QString, loaded);
        open(1280);
        QTRY_VERIFY(find(QStringLiteral("labSettingsScreen")));
        openCard(card);
        // Two waits, because the section can be there before its data is: the first shows that the
        // right section was put in the dialog, the second that it got its answer from the backend.
        QTRY_VERIFY(shown(section));
        QTRY_VERIFY(shown(loaded));
        click(item(QStringLiteral("settingsDialogClose")));
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));
    }

    // A section in the dialog by keys and wheel: the keyboard is in the dialog as it opens
    // (the section's first control once it has loaded), the wheel scrolls the section in a
    // window too low for it, and Esc closes the dialog.
    void dialogByKeysAndWheel()
    {
        // The low window is what makes the section taller than its room, which the wheel part
        // below relies on.
        open(1280, 420);
        QTRY_VERIFY(find(QStringLiteral("labSettingsScreen")));
        openCard(QStringLiteral("Holidays"));
        QTRY_VERIFY(shown(QStringLiteral("weeklyDay:SUNDAY")));
        QQuickWindow *window = m_view.window();
        QQuickItem *frame = item(QStringLiteral("settingsDialogFrame"));
        QVERIFY(frame);
        // Climbs from the focused item until it meets the dialog's frame or runs out of parents.
        // Since the frame has been checked to exist, running out gives null and so false, which
        // also covers a window with no focused item.
        const auto focusInFrame = [window, frame] {
            QQuickItem *at = window->activeFocusItem();
            while (at && at != frame)
                at = at->parentItem();
            return at == frame;
        };
        QTRY_VERIFY(focusInFrame());

        QQuickItem *scroller = item(QStringLiteral("weeklyDay:SUNDAY"));
        // Finds the scroller by climbing from an item known to be inside it, so it needs no object
        // name. The class is tested by its meta-object name because Qt has no public C++ header
        // for Flickable; types derived from it match as well.
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);
        // The precondition for the wheel check: laid out, and with more content than fits. Were
        // everything in view, the wheel would have nothing to move and the check after it would
        // say nothing about wheel handling.
        QTRY_VERIFY(scroller->height() > 0 && scroller->height() < scroller->property("contentHeight").toReal());
        QVERIFY(test::wheelDown(scroller, 10));
        QTRY_VERIFY(scroller->property("contentY").toReal() > 20);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));
    }

    void notificationSwitchesAreSaved()
    {
        open(1280);
        openCard(QStringLiteral("Order Notifications"));
        QTRY_VERIFY(shown(QStringLiteral("noEventChosen")));
        QObject *controller = find(QStringLiteral("notificationSettings"))->property("controller").value<QObject *>();
        QVERIFY(controller);
        // The event is chosen through the section's controller, leaving the drop-down out of this
        // test; switchesAndSlotsByKeyboard() chooses one through the control. The method is called
        // by name, so a renamed one shows up as the wait for the row below running out.
        QMetaObject::invokeMethod(controller, "chooseEvent", Q_ARG(QString, QStringLiteral("SAMPLE_COLLECTED")));
        QTRY_VERIFY(shown(QStringLiteral("notificationRow:ns-2")));
        // Rows share the name of their switch, so it is looked up within its own row.
        click(qobject_cast<QQuickItem *>(
            findNamed(item(QStringLiteral("notificationRow:ns-2")), QStringLiteral("notificationSwitch"))));
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        QCOMPARE(m_view.text(QStringLiteral("saveChanges")), QStringLiteral("Save Changes (1)"));
        click(item(QStringLiteral("saveChanges")));
        // The bar going away is the sign that the save is done, so the request body is read after
        // it.
        QTRY_VERIFY(!shown(QStringLiteral("saveChangesBar")));
        // Compared byte for byte: the order of the keys counts, and the list holds just the switch
        // that was turned, not the other rows of the event.
        QCOMPARE(m_h.lastBodyTo(QStringLiteral("/svc/orderConfig/updateNotificationConfig")),
                 QByteArray(R"({"vertical":"LAB_TEST","entityId":"LAB-001","event":"SAMPLE_COLLECTED",)"
                            R"("values":[{"id":"ns-2","active":false}]})"));
    }

    // The start picker keeps to today .. today + 365 days and opens on this month, not on
    // the range's last; the end picker opens on the month of the start chosen by clicks.
    void holidayPickersKeepToTheirRange()
    {
        open(1280);
        openCard(QStringLiteral("Holidays"));
        QTRY_VERIFY(shown(QStringLiteral("addHoliday")));
        click(item(QStringLiteral("addHoliday")));
        // Start and end picker are two objects with equally named parts, which is why the lookups
        // below go through one picker at a time.
        QObject *picker = find(QStringLiteral("holidayStartPicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        const QDate today = QDate::currentDate();
        // The pickers expose their limits as ISO date strings, so the expected dates are formatted
        // the same way.
        QCOMPARE(picker->property("firstDate").toString(), today.toString(Qt::ISODate));
        QCOMPARE(picker->property("lastDate").toString(), today.addDays(365).toString(Qt::ISODate));
        const auto inPicker = [this](QObject *in, const QString &name) {
            return qobject_cast<QQuickItem *>(findNamed(in, name));
        };
        // Builds the heading as the picker should show it, month name then year, in the default
        // locale, so the test doesn't depend on the language of the machine.
        const auto monthOf = [](const QDate &date) {
            return QLocale().standaloneMonthName(date.month()) + u' ' + QString::number(date.year());
        };
        QCOMPARE(inPicker(picker, "datePickerMonth")->property("text").toString(), monthOf(today));

        const QDate later = today.addMonths(2);
        // The 15th exists in every month, and two months ahead is well within the 365 days. Year
        // and month come from the shifted date, so a run in November or December carries over into
        // the next year, matching the two clicks on Next.
        const QDate start(later.year(), later.month(), 15);
        click(inPicker(picker, "datePickerNext"));
        click(inPicker(picker, "datePickerNext"));
        QTRY_COMPARE(inPicker(picker, "datePickerMonth")->property("text").toString(), monthOf(start));
        click(inPicker(picker, "day:15"));
        click(inPicker(picker, "datePickerOk"));
        QObject *end = find(QStringLiteral("holidayEndPicker"));
        QVERIFY(end);
        QTRY_VERIFY(end->property("opened").toBool());
        // The chosen start becomes the earliest end, so the range can't finish before it begins.
        QCOMPARE(end->property("firstDate").toString(), start.toString(Qt::ISODate));
        QCOMPARE(inPicker(end, "datePickerMonth")->property("text").toString(), monthOf(start));
        QVERIFY(inPicker(end, "day:15")->isVisible());
    }

    // The payout section's words in a colour read in both themes: the status on its tinted
    // chip and message box, and the outlined Edit, Delete and the form's Cancel; each ink
    // as set against the ground as drawn just inside the top of its box, above the words.
    void payoutInksRead_data()
    {
        // Four states in two themes make eight rows. The row with an empty status stands for a
        // configuration that has no status at all, for which the title falls back to "Unknown".
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char *theme = dark ? "dark" : "light";
            QTest::addRow("pending, %s", theme) << "PENDING"
                                                << "Pending Verification" << dark;
            QTest::addRow("verified, %s", theme) << "VERIFIED"
                                                 << "Verified" << dark;
            QTest::addRow("failed, %s", theme) << "FAILED"
                                               << "Failed" << dark;
            QTest::addRow("absent, %s", theme) << ""
                                               << "Unknown" << dark;
        }
    }
    void payoutInksRead()
    {
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(bool, dark);
        // Set before the page is opened, so everything is drawn in this theme from the start;
        // cleanup() goes back to light.
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        using Json = nlohmann::ordered_json;
        // A bank account with a verification message, since the message box is one of the places
        // whose colours are measured.
        Json config{{"id", 7},
                    {"labId", "LAB-001"},
                    {"payoutMethod", "BANK"},
                    {"accountNumber", "50100012349012"},
                    {"verificationMessage", "A test transfer of 1 rupee is on its way"}};
        // Leaves the key out altogether instead of sending an empty string.
        if (!status.isEmpty())
            config["verificationStatus"] = status.toStdString();
        // Takes the place of the demo's answer and has to be there before the card is opened, as
        // the section loads on opening.
        m_h.stub.on("GET", QStringLiteral("/svc/labPayout/getConfig/LAB-001"),
                    test::StubReply::envelope(QByteArray::fromStdString(config.dump())));
        open(1280);
        openCard(QStringLiteral("Payout Config"));
        QTRY_VERIFY(shown(QStringLiteral("payoutMessage")));
        QCOMPARE(m_view.text(QStringLiteral("payoutStatusTitle")), title);
        QTRY_VERIFY(opened(QStringLiteral("settingsDialog"))); // not fading in any more
        // Takes the ink from the text's colour property, because the drawn edges of letters are
        // blended with what lies behind them. The ground is read from the picture instead, because
        // a tint or a see-through background gets its final colour only when drawn.
        const auto expectReadable = [this](QQuickItem *text, QQuickItem *box) {
            QVERIFY(text && box);
            // Scene positions are in logical pixels and the grabbed picture is in device pixels.
            // For a box 200 wide at (100, 50) the point is (200, 52); at a ratio of 2 it is read
            // at (400, 104).
            const QPointF at = box->mapToScene(QPointF(box->width() / 2, 2)) * m_view.window()->devicePixelRatio();
            const QColor ground = m_view.window()->grabWindow().pixelColor(at.toPoint());
            const QColor ink = text->property("color").value<QColor>();
            QVERIFY2(ColorHelper::contrast(ink, ground) >= 4.5,
                     qPrintable(text->objectName() + u' ' + ink.name() + QStringLiteral(" on ") + ground.name()));
        };
        // The tinted buttons name their label alike, so it is searched for inside the given
        // button.
        const auto label = [this](const QString &button) {
            return qobject_cast<QQuickItem *>(findNamed(item(button), QStringLiteral("toneLabel")));
        };
        // A control's background item is what draws its box, so its edges are the ones to measure
        // from.
        const auto backgroundOf = [this](const QString &button) {
            return item(button)->property("background").value<QQuickItem *>();
        };
        QQuickItem *message = item(QStringLiteral("payoutMessage"));
        expectReadable(item(QStringLiteral("payoutStatusTitle")), item(QStringLiteral("payoutStatus")));
        // The message's box has no name of its own here and is reached two parents up, so a change
        // in how the message is nested in the QML has to be followed here.
        expectReadable(message, message->parentItem()->parentItem());
        expectReadable(label(QStringLiteral("payoutEdit")), backgroundOf(QStringLiteral("payoutEdit")));
        expectReadable(label(QStringLiteral("payoutDelete")), backgroundOf(QStringLiteral("payoutDelete")));
        // Cancel belongs to the edit form, so it can be measured once Edit has opened it.
        click(item(QStringLiteral("payoutEdit")));
        QTRY_VERIFY(shown(QStringLiteral("payoutCancel")));
        expectReadable(label(QStringLiteral("payoutCancel")), backgroundOf(QStringLiteral("payoutCancel")));
    }

    // A save closes the dialog and the hub loads the lab again: reopened, the section
    // shows the saved departments.
    void departmentsSavedShowWhenReopened()
    {
        open(1280);
        openCard(QStringLiteral("Departments"));
        QTRY_VERIFY(shown(QStringLiteral("departmentTile:NEUROLOGY")));
        QCOMPARE(m_view.text(QStringLiteral("departmentCount")), QStringLiteral("3/6 selected"));
        click(item(QStringLiteral("departmentTile:NEUROLOGY")));
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        click(item(QStringLiteral("saveChanges")));
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));
        // One load from open() and one after the save. Waiting for the second before reopening
        // matters, because the section takes its departments from the lab record and would
        // otherwise start from the old one.
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/lab/getLab/LAB-001")).size(), 2);
        openCard(QStringLiteral("Departments"));
        // The reload has been asked for but may not be answered yet, so the count is waited for:
        // three chosen before, plus NEUROLOGY, makes four.
        QTRY_COMPARE(m_view.text(QStringLiteral("departmentCount")), QStringLiteral("4/6 selected"));
        // The saved choice is the new starting point, so nothing counts as changed.
        QVERIFY(!shown(QStringLiteral("saveChangesBar")));
    }

    // The delete goes out only once both questions are answered yes.
    void doctorDeleteAsksTwice()
    {
        open(1280);
        openCard(QStringLiteral("Panel Doctors"));
        QTRY_VERIFY(shown(QStringLiteral("doctorCard:Dr. Kavya Shah")));
        // Looked up at each use, so that a card rebuilt between the two rounds doesn't leave a
        // stale pointer behind.
        const auto deleteOf = [&] {
            return qobject_cast<QQuickItem *>(
                findNamed(item(QStringLiteral("doctorCard:Dr. Kavya Shah")), QStringLiteral("doctorDelete")));
        };
        click(deleteOf());
        QTRY_VERIFY(shown(QStringLiteral("doctorDeleteYes")));
        QCOMPARE(find(QStringLiteral("doctorDeleteDialog"))->property("text").toString(),
                 QStringLiteral("Delete Dr. Kavya Shah from panel?"));
        click(item(QStringLiteral("doctorDeleteYes")));
        QTRY_VERIFY(shown(QStringLiteral("doctorDeleteForGoodNo")));
        // Yes to the first question and No to the second must send nothing; a delete tied to the
        // first answer would show up in the check below.
        click(item(QStringLiteral("doctorDeleteForGoodNo")));
        QTRY_VERIFY(!shown(QStringLiteral("doctorDeleteForGoodNo")));
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/panelDoctor/hard/PD-3")).isEmpty());

        // After a refusal the whole sequence starts over: the first question is asked again, and
        // the earlier Yes does not carry over.
        click(deleteOf());
        QTRY_VERIFY(shown(QStringLiteral("doctorDeleteYes")));
        click(item(QStringLiteral("doctorDeleteYes")));
        QTRY_VERIFY(shown(QStringLiteral("doctorDeleteForGoodYes")));
        click(item(QStringLiteral("doctorDeleteForGoodYes")));
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/panelDoctor/hard/PD-3")).size(), 1);
        // Asks for the item itself to be gone, since the doctor should have left the list and not
        // merely be hidden.
        QTRY_VERIFY(!item(QStringLiteral("doctorCard:Dr. Kavya Shah")));
    }

    // The section is made when its dialog opens and discarded when it closes: a reopened
    // editor loads again and shows none of the edits left unsaved.
    void distanceEditorRefusesAnOverlapAndStartsFreshEachTime()
    {
        open(1280);
        openCard(QStringLiteral("Distance Fees"));
        QTRY_VERIFY(shown(QStringLiteral("slabCard:3")));
        QTRY_COMPARE(slabField(1, QStringLiteral("slabTo"))->property("text").toString(), QStringLiteral("5.0"));
        // Moving the upper bound from 5 to 6 would run into the next slab, which starts at 5, so
        // the stretch from 5 to 6 would belong to both.
        QVERIFY(m_view.typeInto(slabField(1, QStringLiteral("slabTo")), QStringLiteral("6")));
        QTRY_COMPARE(m_view.shownText(QStringLiteral("toastText")), QStringLiteral("Slab overlaps with '5 to 10 km'"));
        // A refused edit isn't counted as a change. The button further down confirms it: after a
        // slab is added it says 1, not 2.
        QVERIFY(!shown(QStringLiteral("saveChangesBar")));
        click(item(QStringLiteral("addSlab")));
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        QCOMPARE(m_view.text(QStringLiteral("saveChanges")), QStringLiteral("Save Changes (1)"));

        click(item(QStringLiteral("settingsDialogClose")));
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));
        openCard(QStringLiteral("Distance Fees"));
        QTRY_VERIFY(shown(QStringLiteral("slabCard:3")));
        // The slab added above was not saved, so a freshly loaded editor must not have it.
        QVERIFY(!item(QStringLiteral("slabCard:4")));
        QVERIFY(!shown(QStringLiteral("saveChangesBar")));
    }

    void orderConfigurationSavesAnEdit()
    {
        open(1280);
        openCard(QStringLiteral("Order Configuration"));
        QTRY_VERIFY(shown(QStringLiteral("orderConfig:max_orders_per_slot")));
        QQuickItem *field = qobject_cast<QQuickItem *>(
            findNamed(item(QStringLiteral("orderConfig:max_orders_per_slot")), QStringLiteral("configField")));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("6"));
        QVERIFY(m_view.typeInto(field, QStringLiteral("8")));
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        // No count in this label, unlike the notification and slab sections, which put the number
        // of changes in brackets.
        QCOMPARE(m_view.text(QStringLiteral("saveChanges")), QStringLiteral("Save Changes"));
        click(item(QStringLiteral("saveChanges")));
        QTRY_VERIFY(!shown(QStringLiteral("saveChangesBar")));
        // Searched for as a part of the body. The value goes out as a JSON string, "8" in quotes,
        // although it is a number to the user.
        QVERIFY(
            m_h.lastBodyTo(QStringLiteral("/svc/orderConfig/updateConfigs")).contains(R"({"id":"pc-1","value":"8"})"));
    }

    // Laid out at desktop and phone width, a slot's two fields and the payout rows each
    // keep to their own place.
    void fieldsAndRowsDoNotOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("420") << 420;
    }
    void fieldsAndRowsDoNotOverlap()
    {
        QFETCH(int, width);
        // Fields, cards and rows have different parents, so their own coordinates can't be
        // compared; scene rectangles can.
        const auto sceneRect = [](QQuickItem *it) { return it->mapRectToScene(it->boundingRect()); };
        open(width);
        openCard(QStringLiteral("Appointment Slots"));
        QTRY_VERIFY(shown(QStringLiteral("shiftCard:Morning")));
        // The slots come into view when their shift is unfolded.
        click(qobject_cast<QQuickItem *>(
            findNamed(item(QStringLiteral("shiftCard:Morning")), QStringLiteral("shiftHeader"))));
        QTRY_VERIFY(shown(QStringLiteral("slotCard:slot-0800")));
        for (const QString &name : {QStringLiteral("slotCard:slot-0700"), QStringLiteral("slotCard:slot-0800")}) {
            QQuickItem *slot = item(name);
            QVERIFY2(slot, qPrintable(name));
            auto *threshold = qobject_cast<QQuickItem *>(findNamed(slot, QStringLiteral("slotThreshold")));
            auto *fee = qobject_cast<QQuickItem *>(findNamed(slot, QStringLiteral("slotFee")));
            auto *toggle = qobject_cast<QQuickItem *>(findNamed(slot, QStringLiteral("slotAvailable")));
            // Unfolding may still be moving things, so the field and its place are waited for
            // before the plain checks that follow.
            QTRY_VERIFY(fee && fee->isVisible());
            // Rectangles that merely share an edge don't intersect, so fields set side by side
            // without a gap would pass.
            QTRY_VERIFY2(!sceneRect(threshold).intersects(sceneRect(fee)), qPrintable(name));
            QVERIFY(!sceneRect(fee).intersects(sceneRect(toggle)));
            QVERIFY(sceneRect(slot).contains(sceneRect(fee)));
            // Each wide enough for its label ("Order Threshold") inside the outline.
            QVERIFY(threshold->width() >= 160 && fee->width() >= 160);
        }
        // The dialog lies over the grid, so it must be closed before the next card can be clicked.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));

        openCard(QStringLiteral("Payout Config"));
        QTRY_VERIFY(shown(QStringLiteral("payoutView")));
        const QStringList rows{"Account Number", "IFSC Code", "Account Holder", "Account Type", "Name at Bank"};
        // Compares neighbours: if each row ends no lower than the next one begins, all five are
        // stacked in the listed order without overlap. Rows may touch.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QQuickItem *above = item(QStringLiteral("payoutRow:") + rows.at(i - 1));
            QQuickItem *below = item(QStringLiteral("payoutRow:") + rows.at(i));
            QVERIFY2(above && below, qPrintable(rows.at(i)));
            QVERIFY2(sceneRect(above).bottom() <= sceneRect(below).top(), qPrintable(rows.at(i)));
        }
    }

    // Every action of a section lies on the Tab path, in reading order.
    void actionsLieOnTheTabPath_data()
    {
        // The names in a path are looked for one after another, each search going on from where
        // the last one stopped. "shiftHeader" twice means two tab stops of that name, since
        // tabTo() moves on before it compares.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QStringList>("path");
        QTest::newRow("notifications") << "Order Notifications"
                                       << "noEventChosen" << QStringList{"notificationEvent"};
        QTest::newRow("slots") << "Appointment Slots"
                               << "shiftCard:Morning" << QStringList{"shiftHeader", "shiftHeader"};
        QTest::newRow("departments") << "Departments"
                                     << "departmentTile:PATHOLOGY"
                                     << QStringList{"departmentSearchOpen", "departmentSelectAll",
                                                    "departmentTile:PATHOLOGY", "departmentTile:GASTROENTEROLOGY"};
        QTest::newRow("payout") << "Payout Config"
                                << "payoutView" << QStringList{"payoutRefresh", "payoutEdit", "payoutDelete"};
        QTest::newRow("holidays") << "Holidays"
                                  << "weeklyDay:SUNDAY"
                                  << QStringList{"weeklyDay:MONDAY", "weeklyDay:SUNDAY", "addHoliday", "removeHoliday"};
        QTest::newRow("panel doctors") << "Panel Doctors"
                                       << "doctorCard:Dr. Meera Iyer"
                                       << QStringList{"doctorSearch", "addDoctor", "doctorEdit", "doctorDelete"};
    }
    void actionsLieOnTheTabPath()
    {
        QFETCH(QString, card);
        QFETCH(QString, loaded);
        QFETCH(QStringList, path);
        open(1280);
        openCard(card);
        QTRY_VERIFY(shown(loaded));
        for (const QString &name : path)
            QVERIFY2(tabTo(name), qPrintable(name));
        // Esc closes the dialog from wherever the keyboard is.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));
    }

    // With keys alone: switches turned with Space and saved with Enter; a slot opened,
    // edited and saved the same way.
    void switchesAndSlotsByKeyboard()
    {
        open(1280);
        openCard(QStringLiteral("Order Notifications"));
        QTRY_VERIFY(shown(QStringLiteral("noEventChosen")));
        QVERIFY(tabTo(QStringLiteral("notificationEvent")));
        // Down picks an event straight from the closed chooser, which is what brings up the
        // channel tabs and the switches.
        key(Qt::Key_Down); // the first event
        QTRY_VERIFY(shown(QStringLiteral("channelTabs")));
        QVERIFY(tabTo(QStringLiteral("notificationSwitch")));
        key(Qt::Key_Space);
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        QVERIFY(tabTo(QStringLiteral("saveChanges")));
        key(Qt::Key_Return);
        // Waits for the save to reach the backend before Esc, so that closing the dialog doesn't
        // come in ahead of it.
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/orderConfig/updateNotificationConfig")).size(), 1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("settingsDialogTitle")));

        openCard(QStringLiteral("Appointment Slots"));
        QTRY_VERIFY(shown(QStringLiteral("shiftCard:Morning")));
        QVERIFY(tabTo(QStringLiteral("shiftHeader")));
        key(Qt::Key_Space);
        // The slots' switches join the Tab path once Space has unfolded the shift.
        QVERIFY(tabTo(QStringLiteral("slotAvailable")));
        key(Qt::Key_Space);
        QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
        QVERIFY(tabTo(QStringLiteral("saveChanges")));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/orderConfig/updateLabSlots/LAB-001")).size(), 1);
    }

    // Each confirmation: Esc cancels and sends nothing, and the keyboard stays in the
    // section; Enter on the opener and then on each question sends the request once.
    void dialogsAnswerEnterAndEsc_data()
    {
        // "dialogs" lists the questions in the order they come up, and "request" is the start of
        // the path that answering them all leads to. The deletes end in a slash because an id
        // follows.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("request");
        QTest::newRow("payout delete") << "Payout Config"
                                       << "payoutView"
                                       << "payoutDelete" << QStringList{"payoutDeleteDialog"} << QByteArray("DELETE")
                                       << "/svc/labPayout/deleteConfig/LAB-001/";
        QTest::newRow("holiday remove") << "Holidays"
                                        << "weeklyDay:SUNDAY"
                                        << "removeHoliday" << QStringList{"removeHolidayDialog"} << QByteArray("DELETE")
                                        << "/svc/provider/deleteHoliday/LAB-001/";
        QTest::newRow("holiday add") << "Holidays"
                                     << "weeklyDay:SUNDAY"
                                     << "addHoliday"
                                     << QStringList{"holidayStartPicker", "holidayEndPicker", "confirmHolidayDialog"}
                                     << QByteArray("POST") << "/svc/provider/addScheduleHoliday";
        QTest::newRow("doctor delete") << "Panel Doctors"
                                       << "doctorCard:Dr. Meera Iyer"
                                       << "doctorDelete"
                                       << QStringList{"doctorDeleteDialog", "doctorDeleteForGoodDialog"}
                                       << QByteArray("DELETE") << "/svc/panelDoctor/hard/";
    }
    void dialogsAnswerEnterAndEsc()
    {
        QFETCH(QString, card);
        QFETCH(QString, loaded);
        QFETCH(QString, opener);
        QFETCH(QStringList, dialogs);
        QFETCH(QByteArray, method);
        QFETCH(QString, request);
        open(1280);
        openCard(card);
        QTRY_VERIFY(shown(loaded));
        QVERIFY(tabTo(opener));
        key(Qt::Key_Return);
        // Fully open, not just on its way, so that Esc goes to the question and not to the
        // settings dialog behind it.
        QTRY_VERIFY(opened(dialogs.first()));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!opened(dialogs.first()));
        QVERIFY(shown(QStringLiteral("settingsDialogTitle")));
        // Waited for, since the focus goes back as the question closes. The next Enter is sent
        // without any Tab, so it works only if the opener has the focus again.
        QTRY_COMPARE(focusedName(), opener);
        QCOMPARE(requestsTo(method, request), 0);

        key(Qt::Key_Return);
        for (const QString &dialog : dialogs) {
            // Each question must be fully open before it is answered and closed before the next is
            // looked at; otherwise one Enter could go to the wrong one. "holidayStartPicker" gets
            // Right and then Enter, "confirmHolidayDialog" just Enter.
            QTRY_VERIFY2(opened(dialog), qPrintable(dialog));
            if (dialog.endsWith(u"Picker"))
                key(Qt::Key_Right); // a day in the range
            key(Qt::Key_Return);
            QTRY_VERIFY(!opened(dialog));
        }
        QTRY_COMPARE(requestsTo(method, request), 1);
    }

    // The six sections, each loaded (and the notifications with an event chosen).
    void shootSections(int width, const QString &theme)
    {
        // Payout Config is listed twice, once as the view and once with its form open, so six
        // sections give seven pictures. This slot takes arguments, so Qt Test doesn't run it by
        // itself; screenshots() calls it for each width and theme.
        struct Shot
        {
            const char *card;
            const char *loaded;
            const char *name;
        };
        const Shot shots[] = {
            {"Order Notifications", "noEventChosen", "notifications"},
            {"Appointment Slots", "shiftCard:Morning", "slots"},
            {"Departments", "departmentTile:PATHOLOGY", "departments"},
            {"Payout Config", "payoutView", "payout"},
            {"Payout Config", "payoutView", "payout-form"},
            {"Holidays", "weeklyDay:SUNDAY", "holidays"},
            {"Panel Doctors", "doctorCard:Dr. Meera Iyer", "panel-doctors"},
        };
        for (const Shot &shot : shots) {
            // A fresh page for each picture, so no open dialog or unsaved change carries over from
            // the one before.
            open(width, 860);
            openCard(QString::fromLatin1(shot.card));
            QTRY_VERIFY(shown(QString::fromLatin1(shot.loaded)));
            if (QString::fromLatin1(shot.name) == u"notifications") {
                QObject *controller =
                    find(QStringLiteral("notificationSettings"))->property("controller").value<QObject *>();
                QMetaObject::invokeMethod(controller, "chooseEvent", Q_ARG(QString, QStringLiteral("ORDER_CONFIRMED")));
                QTRY_VERIFY(shown(QStringLiteral("notificationRow:nc-1")));
                // One switch is turned so that the save bar is in the picture as well. It isn't
                // saved, which leaves the demo's data as it was for the next picture.
                click(qobject_cast<QQuickItem *>(
                    findNamed(item(QStringLiteral("notificationRow:nc-2")), QStringLiteral("notificationSwitch"))));
                QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
            } else if (QString::fromLatin1(shot.name) == u"slots") {
                click(qobject_cast<QQuickItem *>(
                    findNamed(item(QStringLiteral("shiftCard:Morning")), QStringLiteral("shiftHeader"))));
                QTRY_VERIFY(shown(QStringLiteral("slotCard:slot-0800")));
            } else if (QString::fromLatin1(shot.name) == u"payout-form") {
                click(item(QStringLiteral("payoutEdit")));
                QTRY_VERIFY(shown(QStringLiteral("payoutForm")));
            }
            // The third name distinguishes the two payout pictures; one of them becomes
            // "settings-payout-form-420-dark".
            save(QStringLiteral("settings-%1-%2-%3").arg(QLatin1String(shot.name)).arg(width).arg(theme));
            m_view.close();
        }
    }

    void screenshots()
    {
        // A variable that is set but empty counts as not set, so an ordinary run reports this test
        // as skipped.
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            // Both sides of the column breakpoint and a phone width.
            for (const int width : {900, 901, 420}) {
                open(width, 860);
                save(QStringLiteral("lab-settings-%1-%2").arg(width).arg(theme));
                m_view.close();
            }
            for (const int width : {1280, 420}) {
                open(width, 860);
                openCard(QStringLiteral("Distance Fees"));
                QTRY_VERIFY(shown(QStringLiteral("slabCard:3")));
                // Provokes the refusal on purpose: the picture is meant to have the toast in it,
                // so it is taken as soon as the text is there.
                QVERIFY(m_view.typeInto(slabField(1, QStringLiteral("slabTo")), QStringLiteral("6")));
                QTRY_VERIFY(m_view.shownText(QStringLiteral("toastText")).contains(QStringLiteral("overlaps")));
                save(QStringLiteral("distance-fees-%1-%2").arg(width).arg(theme));
                m_view.close();

                open(width, 860);
                openCard(QStringLiteral("Cart Value Fees"));
                QTRY_VERIFY(shown(QStringLiteral("slabCard:3")));
                click(item(QStringLiteral("slabToggle")));
                // The same kind of refusal as for distances, here with an upper bound that runs
                // into the next cart value slab.
                QVERIFY(m_view.typeInto(slabField(1, QStringLiteral("slabTo")), QStringLiteral("500")));
                QTRY_VERIFY(m_view.shownText(QStringLiteral("toastText")).contains(QStringLiteral("overlaps")));
                save(QStringLiteral("cart-value-fees-%1-%2").arg(width).arg(theme));
                m_view.close();

                shootSections(width, theme);

                open(width, 860);
                openCard(QStringLiteral("Order Configuration"));
                QTRY_VERIFY(shown(QStringLiteral("orderConfig:max_orders_per_slot")));
                // Leaves an unsaved change, so the picture includes the save bar.
                click(qobject_cast<QQuickItem *>(findNamed(item(QStringLiteral("orderConfig:auto_confirm_orders")),
                                                           QStringLiteral("configSwitch"))));
                QTRY_VERIFY(shown(QStringLiteral("saveChanges")));
                save(QStringLiteral("order-configuration-%1-%2").arg(width).arg(theme));
                m_view.close();
            }
        }
    }
};

// The class has Q_OBJECT in a .cpp file, so the code moc generates for it is included below, after
// the full declaration it needs.
VELTO_TEST_MAIN(TestSettingsViews)
#include "tst_settings_views.moc"

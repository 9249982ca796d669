// The lab users page loaded offscreen against the demo users: the cards with the buttons
// the capabilities leave, the empty view's wording and button, the filter sheet applied
// through its buttons, and the user form in its dialog with its messages, the generated
// password and a save. With VELTO_SCREENSHOT_DIR set, pictures.

#include "color_helper.h"
#include "find_named.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#include "wheel_events.h"

#include "users_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace velto;

namespace {
// open() loads this page for every test; the user form and the filter sheet are reached from it by
// clicks.
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Users/qml/LabUsersScreen.qml"));
} // namespace

// init() resets the harness and grants every capability, open() sets the route and loads the page,
// and the test then finds items by name, clicks them and waits with QTRY macros, because the view
// updates asynchronously. The harness, the router and the theme outlive a single test, so whatever
// a test changes in them has to be reset in init() or cleanup().
class TestUsersViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::UsersHarness m_h;

    // Names such as "editUser" repeat in each card, so the search starts at the card of the given
    // user. The result is null while that card does not exist.
    QQuickItem *inCard(const QString &userId, const QString &name) const
    {
        QQuickItem *card = item(QStringLiteral("userCard:") + userId);
        return card ? qobject_cast<QQuickItem *>(findNamed(card, name)) : nullptr;
    }
    bool visibleInCard(const QString &userId, const QString &name) const
    {
        // A missing item counts as not visible, so this can be polled while cards are still being
        // created.
        QQuickItem *i = inCard(userId, name);
        return i && i->isVisible(); // visible with every item above it
    }
    void open(int width, int height = 900, const QString &location = QStringLiteral("/labs/LAB-001/users"))
    {
        // The route is set before the page loads, because filters travel only in its query;
        // openPage() is given just the lab id and the size.
        Router::instance()->go(location);
        QVERIFY(m_view.openPage(kListPage, {{"labId", "LAB-001"}}, {width, height}));
        // Either outcome ends the wait, the administrator's card or the empty view, so the helper
        // also serves routes whose filters match nobody. A failed check leaves only this helper,
        // not the test that called it.
        QTRY_VERIFY_WITH_TIMEOUT(shown("userCard:u-admin") || shown("usersEmpty"), 15000);
    }
    QQuickItem *input(const QString &field) const
    {
        // Every form field names its inner editor "formFieldInput", so the field's own item has to
        // narrow the search.
        return qobject_cast<QQuickItem *>(findNamed(item(field), "formFieldInput"));
    }
    void reveal(QQuickItem *target) { QVERIFY(m_view.reveal(target)); }
    void generate()
    {
        QQuickItem *button = item(QStringLiteral("generatePassword"));
        // The button can lie outside the visible part of the scrolling form, where a click would
        // miss it, so it is scrolled into view first.
        reveal(button);
        click(button);
    }
    QString message(const QString &field) const { return m_view.shownText("formFieldMessage", item(field)); }

private slots:
    void initTestCase() { m_h.startPages(); }
    void cleanupTestCase()
    {
        // The view is closed before the session ends, so no page is left running on a finished
        // session.
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        // Tests change the data and the capabilities: one adds a nineteenth user, another revokes
        // every grant. Starting afresh is what lets the others count on 18 users. Clearing the
        // requests comes last, so nothing recorded during the first two steps reaches the test.
        m_h.reinstall();
        m_h.grant(test::UsersHarness::allCapabilities());
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        // QtTest calls this after a failed test as well, so a dark theme never leaks into the next
        // one.
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void cardsAndCapabilities()
    {
        open(1280);
        QCOMPARE(find("appBarTitle")->property("text").toString(), QStringLiteral("Lab Users"));
        QTRY_COMPARE(find("totalUsers")->property("text").toString(), QStringLiteral("18 total users"));
        QCOMPARE(inCard("u-admin", "userName")->property("text").toString(), QStringLiteral("Asha Rao"));
        QCOMPARE(inCard("u-admin", "userInitials")->property("text").toString(), QStringLiteral("AR"));
        QCOMPARE(inCard("u-admin", "userContact")->property("text").toString(), QStringLiteral("admin@velto.demo"));
        QVERIFY(visibleInCard("u-admin", "roleChip:LAB_ADMIN"));
        QVERIFY(visibleInCard("u-admin", "roleChip:PATHOLOGIST"));
        QVERIFY(visibleInCard("u-admin", "editUser"));
        QVERIFY(visibleInCard("u-admin", "deleteUser"));
        QVERIFY(shown("addUser"));

        // The grants change while the page is open, and the buttons have to follow without a
        // reload. With UPDATE alone, editing stays while deleting and adding go.
        m_h.grant({QStringLiteral("USER_MGMT:UPDATE")});
        // Only this first check waits for the change to reach the view; the two after it then look
        // at the updated page.
        QTRY_VERIFY(!visibleInCard("u-admin", "deleteUser"));
        QVERIFY(visibleInCard("u-admin", "editUser"));
        QVERIFY(!shown("addUser"));
        m_h.grant({});
        QTRY_VERIFY(!visibleInCard("u-admin", "editUser"));
    }

    // The empty view offers "Clear filters" under filters, which also empties the search.
    void emptyViewWithFilters()
    {
        // The filters come from the route's query, so this also shows that a page opened by its
        // address applies them.
        open(1280, 900, QStringLiteral("/labs/LAB-001/users?role=RADIOLOGIST&status=SUSPENDED"));
        QTRY_VERIFY(shown("usersEmpty"));
        QCOMPARE(find("filterBadge")->property("visible").toBool(), true);
        QCOMPARE(m_view.shownText("emptyStateTitle"), QStringLiteral("No users found"));
        QVERIFY(shown("clearFilters"));
        save("users-empty-filtered-1280-light");
        QQuickItem *emptyView = item("usersEmpty");
        // The button is looked up inside the empty view, and pressing it has to bring back the
        // cards and remove the badge.
        click(qobject_cast<QQuickItem *>(findNamed(emptyView, "emptyStateAction")));
        QTRY_VERIFY(shown("userCard:u-admin"));
        QVERIFY(!find("filterBadge")->property("visible").toBool());
    }

    void filterSheetAppliesThroughItsButtons()
    {
        open(1280);
        click(item("filterButton"));
        QTRY_VERIFY(shown("UserFilter"));
        // The sheet can be shown before its options are, so the option is awaited separately
        // before it is clicked.
        QTRY_VERIFY(shown("status:SUSPENDED"));
        click(item("status:SUSPENDED"));
        click(item("filterApply"));
        QTRY_VERIFY(!shown("UserFilter"));
        // Two of the 18 demo users are suspended, and u-105 is one of them.
        QTRY_COMPARE(find("totalUsers")->property("text").toString(), QStringLiteral("2 total users"));
        QVERIFY(find("filterBadge")->property("visible").toBool());
        QTRY_VERIFY(shown("userCard:u-105"));
    }

    // Scrolled to its end, the list keeps its last card clear of the floating "Add User".
    void lastCardClearOfAddUser_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("420") << 420;
    }
    void lastCardClearOfAddUser()
    {
        QFETCH(int, width);
        // At a height of 600 the cards do not all fit, so the list really has to scroll.
        open(width, 600);
        QVERIFY(shown("addUser"));
        QQuickItem *list = item("usersList");
        QVERIFY(list);
        // Being at the end is not enough: the list can reach its current end before all 18 users
        // are in it, and then grow. Both conditions have to hold, and the limit of 20 turns keeps
        // a stuck list from looping for ever.
        for (int turn = 0; turn < 20 && !(list->property("count").toInt() == 18 && list->property("atYEnd").toBool());
             ++turn) {
            QVERIFY(test::wheelDown(list, 10));
            // The wheel sets off a movement that goes on after the event; the next turn has to
            // start from a resting list.
            QTRY_VERIFY(!list->property("moving").toBool());
        }
        QTRY_COMPARE(list->property("count").toInt(), 18);
        QTRY_VERIFY(list->property("atYEnd").toBool() && !list->property("moving").toBool());
        qreal lastBottom = 0;
        // The lambda calls itself, which a plain auto variable would not allow here, hence
        // std::function. It goes through the whole tree because cards need not be direct children
        // of the list, and it keeps the lowest bottom edge found, in scene coordinates.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *under) {
            for (QQuickItem *child : under->childItems()) {
                if (child->objectName().startsWith(QLatin1String("userCard:")) && child->isVisible())
                    lastBottom = std::max(
                        lastBottom, child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).bottom());
                walk(child);
            }
        };
        walk(list);
        // Without this check, finding no card would leave the value at 0 and the comparison below
        // would pass for nothing.
        QVERIFY(lastBottom > 0);
        // Scene coordinates grow downwards, so "clear of the button" means that the last card's
        // bottom is at most the button's top.
        QQuickItem *add = item("addUser");
        QVERIFY2(lastBottom <= add->mapToScene(QPointF(0, 0)).y(), qPrintable(QString::number(lastBottom)));
    }

    // Ten notches of the wheel over the form scroll it to its last field; the list behind stays.
    void userFormScrollsByWheel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1280 x 600") << 1280 << 600;
        QTest::newRow("420 x 600") << 420 << 600;
    }
    void userFormScrollsByWheel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        open(width, height);
        QQuickItem *list = item("usersList");
        // The offset is remembered before the form opens, to show later that the wheel did not
        // reach the list behind it.
        const qreal listAt = list ? list->property("contentY").toReal() : 0;
        click(item("addUser"));
        QTRY_VERIFY(shown("userForm"));
        QQuickItem *body = item("sheetBody");
        QVERIFY(body);
        // The last field must start out of view; otherwise the check after the wheel would pass
        // without any scrolling.
        QVERIFY(!test::wholeInView(input("confirmPassword"), body));
        QVERIFY(test::wheelDown(body, 10));
        QTRY_VERIFY(test::wholeInView(input("confirmPassword"), body));
        if (list)
            QCOMPARE(list->property("contentY").toReal(), listAt);
    }

    void userFormInItsDialog()
    {
        open(1280);
        click(item("addUser"));
        QTRY_VERIFY(shown("userForm"));
        QCOMPARE(find("sheetTitle")->property("text").toString(), QStringLiteral("Add New User"));
        click(item("formSubmit"));
        // The messages appear together, so waiting for the first one is enough and the others are
        // compared directly.
        QTRY_COMPARE(message("firstName"), QStringLiteral("First Name is required"));
        QCOMPARE(message("phone"), QStringLiteral("Phone is required"));
        QCOMPARE(message("password"), QStringLiteral("Password is required"));
        QVERIFY(shown("roleError"));
        QVERIFY(m_view.typeInto(input("firstName"), QStringLiteral("Zara")));
        reveal(input("phone"));
        QVERIFY(m_view.typeInto(input("phone"), QStringLiteral("9811000888")));
        reveal(item("roleOption:PHLEBOTOMIST"));
        click(item("roleOption:PHLEBOTOMIST"));
        // Choosing a role removes the error before the form is submitted again.
        QTRY_VERIFY(!shown("roleError"));
        generate();
        // Both password fields are filled by one press, so nothing is typed into either before the
        // form is sent.
        QTRY_COMPARE(input("password")->property("text").toString().size(), 10);
        QCOMPARE(input("confirmPassword")->property("text").toString(), input("password")->property("text").toString());
        save("user-form-generated-1280-light");
        click(item("formSubmit"));
        // The dialog closes only after the save has succeeded; then the toast appears and the
        // total goes from 18 to 19.
        QTRY_VERIFY(!shown("userForm"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QStringLiteral("User created successfully"));
        QTRY_COMPARE(find("totalUsers")->property("text").toString(), QStringLiteral("19 total users"));
    }

    // The form's outlined "Cancel" and the "Generate Password" text button read on the
    // dialog in both themes: each label's colour against the ground as drawn inside the
    // button, above its label.
    void formButtonsRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void formButtonsRead()
    {
        QFETCH(bool, dark);
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        open(1280);
        click(inCard("u-101", "editUser"));
        QTRY_VERIFY(shown("userForm"));
        for (const char *name : {"formCancel", "generatePassword"}) {
            QQuickItem *button = item(QLatin1String(name));
            reveal(button);
            // The label is the button's content item, and its colour property gives the text
            // colour exactly. Reading it from the picture would pick up smoothed edges.
            const QColor ink = button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
            const auto ground = [&] {
                // The point is halfway across the button and 3 units below its top edge, which
                // misses the label. Scene units are scaled to the picture's pixels: with a ratio
                // of 2, a button 80 wide at (100, 50) is sampled at (280, 106).
                const QPointF at = button->mapToScene(QPointF(button->width() / 2, 3)) *
                                   m_view.window()->devicePixelRatio();
                // The window is grabbed anew on each call, so every retry sees the current frame
                // and not one from the middle of the fade.
                return m_view.window()->grabWindow().pixelColor(at.toPoint());
            };
            // Retried while the sheet fades in over the dimmed page.
            QTRY_VERIFY2(
                ColorHelper::contrast(ink, ground()) >= 4.5,
                qPrintable(QLatin1String(name) + u' ' + ink.name() + QStringLiteral(" on ") + ground().name()));
        }
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        // Two themes, two widths and three views make twelve pictures, each with its own file
        // name.
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                open(width, 860);
                QTRY_VERIFY(shown("userCard:u-101"));
                save(QStringLiteral("users-%1-%2").arg(width).arg(theme));
                click(item("filterButton"));
                QTRY_VERIFY(shown("UserFilter"));
                QTRY_VERIFY(shown("status:ACTIVE"));
                save(QStringLiteral("user-filter-%1-%2").arg(width).arg(theme));
                // Closing the page here gets rid of the open filter sheet, so the form is pictured
                // over a fresh page. It also puts the light theme back, which is why the theme is
                // set again before the next open().
                cleanup();
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                open(width, 860);
                click(inCard("u-101", "editUser"));
                QTRY_VERIFY(shown("userForm"));
                // A generated password fills both fields, so the picture shows the form with
                // content in them.
                generate();
                save(QStringLiteral("user-form-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
    }
};

// These tests open Quick windows, which need a GUI application, so they use a different main macro
// from the GUILESS one of the other user tests.
VELTO_TEST_MAIN(TestUsersViews)
#include "tst_users_views.moc"

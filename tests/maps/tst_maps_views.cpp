// The tracker and the address picker on screen, offscreen, against the demo's maps: the
// tracker fills the arrival card from the directions answer, draws the route, moves the
// marker with each frame and hides its bar in full screen; the picker lists suggestions
// under its search field, takes one and answers its point; and their pictures.

#include "environment.h"
#include "icon_helper.h"
#include "location_tracker_screen_controller.h"
#include "position_provider.h"
#include "test_main.h"
#include "theme.h"
#include "tile_map_item.h"
#include "websocket_service.h"
#include "widget_helper.h"

#include "demo_data.h"
#include "session_harness.h"
#include "stomp_broker_stub.h"
#include "view_window.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;

namespace {

const QUrl kTracker(QStringLiteral("qrc:/qt/qml/Velto/Maps/qml/LocationTrackerScreen.qml"));
const QUrl kPicker(QStringLiteral("qrc:/qt/qml/Velto/Maps/qml/AddressPickerScreen.qml"));
// The demo data places this user and this order's destination; the coordinates expected in the
// tests below follow from these ids.
const QVariantMap kTrackerArgs{{"userId", "USR-PHL-204"}, {"entity", "LAB_ORDER"}, {"entityId", "ORD-2026-001044"}};

} // namespace

// Each test opens its page in the shared window through openTracker or openPicker, which return
// only once the page has settled, and then finds items by object name. The pages use the app's own
// channel instance and reach the stubs through the environment, so initTestCase has to set up both
// before the first page opens. cleanup closes the page again, so no test meets the state of
// another.
class TestMapsViews : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;
    test::ViewWindow m_view;
    std::unique_ptr<test::StompBrokerStub> m_broker;

    // Looked up anew on each call, because each page brings its own map; a pointer kept from it is
    // good only until the page closes. Null while no map is open.
    TileMapItem *map() const { return qobject_cast<TileMapItem *>(m_view.find(QStringLiteral("tileMap"))); }
    // Waits until every tile in view has its picture in the cache. An empty list counts as not
    // ready, since the loop would otherwise find nothing missing and pass before the map has its
    // size.
    bool tilesShown() const
    {
        return QTest::qWaitFor(
            [this] {
                if (!map() || map()->visibleTiles().isEmpty())
                    return false;
                for (const TileKey &key : map()->visibleTiles())
                    if (!map()->cache().image(key))
                        return false;
                return true;
            },
            10000);
    }
    // The waits follow the order in which the page fills: the journey card, then the arrival card,
    // which needs the directions answer, then the drawn path, which needs two points to be a line,
    // and finally the tiles.
    void openTracker(QSize size)
    {
        QVERIFY(m_view.openPage(kTracker, kTrackerArgs, size));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("journeyCard")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("arrivalCard")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(map()->path().size() >= 2, 10000);
        QVERIFY(tilesShown());
    }
    QObject *picker() const { return m_view.find(QStringLiteral("addressPickerScreen")); }
    void openPicker(QSize size)
    {
        QVERIFY(m_view.openPage(kPicker, {{"latitude", 12.9719}, {"longitude", 77.6412}}, size));
        // The address is looked up from the point given to the page. Once it shows, the opening
        // lookup is over and a test can make its own choice.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_view.text(QStringLiteral("selectedAddress")).startsWith(QLatin1String("Indiranagar")), 10000);
        QVERIFY(tilesShown());
    }
    // The suggestions are fetched after the typing, so the first row is waited for. Callers can
    // use "suggestion:0" straight away.
    void search(const QString &text)
    {
        QVERIFY(m_view.typeInto(m_view.item(QStringLiteral("searchField")), text));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("suggestion:0")), 5000);
    }

private slots:
    void initTestCase()
    {
        m_h.startPages({}, [](test::StubBackend &stub) {
            test::installDemoOrders(stub);
            test::installDemoMaps(stub);
        });
        m_broker = std::make_unique<test::StompBrokerStub>();
        QVERIFY(m_broker->start());
        const QByteArray base = m_h.stub.baseUrl().toUtf8();
        // All the services share the stub's address and are told apart by path, such as /ip for
        // the IP lookup and /tiles/{z}/{x}/{y}.png for the tiles.
        Environment::loadFromText("API_BASE_URL=" + base + "\nWEBSOCKET_URL=" + m_broker->url().toEncoded() +
                                  "\nMAPS_API_URL=" + base + "\nIP_LOCATION_URL=" + base + "/ip\nMAP_TILE_URL=" + base +
                                  "/tiles/{z}/{x}/{y}.png\nGOOGLE_MAP_API_KEY=views-key\n");
        // The pages connect this shared instance themselves, so its timings are set before any of
        // them is opened.
        WebSocketService::instance()->setTimings(test::fastStompTimings());
        // A factory that returns null stands for a machine without a position source. The results
        // then don't depend on where the tests run, and the picker has to use its fallback.
        PositionProvider::setSourceFactory([](QObject *) { return nullptr; });
    }
    void cleanupTestCase()
    {
        // The page goes first, while the channel and the stubs it uses are still there.
        m_view.close();
        WebSocketService::instance()->disconnect();
        m_h.finishSession();
    }
    void cleanup()
    {
        // Also called by screenshots between its pictures, and once more by the test framework
        // afterwards, so it has to cope with a page that is already closed. The theme belongs to
        // the whole process and would otherwise stay dark for the next test.
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void trackerFollowsFramesAlongTheRoute()
    {
        openTracker({1280, 800});
        QVERIFY(m_view.text(QStringLiteral("durationText")).endsWith(QLatin1String("min")) ||
                m_view.text(QStringLiteral("durationText")).endsWith(QLatin1String("mins")));
        QVERIFY(m_view.text(QStringLiteral("distanceText")).startsWith(QLatin1String("Distance: ")));
        QCOMPARE(m_view.text(QStringLiteral("currentText")), QStringLiteral("Current: 12.978400, 77.640800"));
        QCOMPARE(m_view.text(QStringLiteral("destinationText")), QStringLiteral("Destination: 12.960900, 77.638700"));
        QCOMPARE(map()->markers().size(), 2);
        // Both points are in view.
        for (const QVariant &m : map()->markers()) {
            // positionOf answers in the map item's own coordinates, so the rectangle starts at 0,
            // 0 and not at the item's place in the window.
            const QPointF at = map()->positionOf(m.toMap().value("latitude").toDouble(),
                                                 m.toMap().value("longitude").toDouble());
            QVERIFY(QRectF(0, 0, map()->width(), map()->height()).contains(at));
        }

        // The frame below reaches the page only if the broker already knows the subscription,
        // which comes some time after the page opens.
        QTRY_VERIFY(m_broker->subscriptions().contains(QStringLiteral("/topic/TRACK_USR-PHL-204")));
        // The route of the frame below goes out when the interval since the first one ends.
        auto *controller = m_view.window()->findChild<LocationTrackerScreenController *>();
        QVERIFY(controller);
        // Shortened before the frame is sent, so that its route comes within the test's wait. The
        // requests are then cleared, which leaves the frame's route as the one counted at the end.
        controller->setRouteInterval(200);
        m_h.stub.clearRequests();
        QCOMPARE(m_broker->sendMessage(
                     QStringLiteral("/topic/TRACK_USR-PHL-204"),
                     R"({"coords":{"latitude":12.97,"longitude":77.6398,"heading":180.0},"timestamp":1.0})"),
                 1);
        QTRY_COMPARE(m_view.text(QStringLiteral("currentText")), QStringLiteral("Current: 12.970000, 77.639800"));
        // The last marker is the moving one. It has to have moved by the time the text has
        // changed, so it is read without a wait.
        QCOMPARE(map()->markers().last().toMap().value("latitude").toDouble(), 12.97);
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/maps/api/directions/json")).size(), 1);
    }

    void fullScreenHidesTheBarAndComesBack()
    {
        openTracker({900, 700});
        QVERIFY(m_view.shown(QStringLiteral("mapAppBar")));
        QVERIFY(m_view.click(QStringLiteral("fullScreenButton")));
        QTRY_VERIFY(!m_view.shown(QStringLiteral("mapAppBar")));
        QVERIFY(m_view.click(QStringLiteral("exitFullScreenButton")));
        QTRY_VERIFY(m_view.shown(QStringLiteral("mapAppBar")));
    }

    // By keys: the full-screen button takes the bar away with itself, so the focus moves to
    // the button that brings it back, and back again.
    void fullScreenByKeys()
    {
        openTracker({900, 700});
        // The number limits the presses of Tab, so a button that cannot be reached fails the test
        // instead of looping on.
        QVERIFY(m_view.tabTo(QStringLiteral("fullScreenButton"), 20));
        // One button is pressed with Space and the other with Return, so both keys are covered.
        QTest::keyClick(m_view.window(), Qt::Key_Space);
        QTRY_VERIFY(!m_view.shown(QStringLiteral("mapAppBar")));
        QTRY_VERIFY(m_view.item(QStringLiteral("exitFullScreenButton"))->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_VERIFY(m_view.shown(QStringLiteral("mapAppBar")));
        QTRY_VERIFY(m_view.item(QStringLiteral("fullScreenButton"))->hasActiveFocus());
    }

    void pickerTakesASuggestionAndAnswers_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("clicked") << false;
        QTest::newRow("down and return") << true;
    }
    void pickerTakesASuggestionAndAnswers()
    {
        QFETCH(bool, byKeys);
        openPicker({1280, 800});
        QCOMPARE(m_view.text(QStringLiteral("mapAppBarTitle")), QStringLiteral("Change Location"));
        search(QStringLiteral("kora"));
        if (byKeys) {
            QTest::keyClick(m_view.window(), Qt::Key_Down);
            // Down moves the focus from the search field into the list. Return has to wait for
            // that, or the key would go to the field.
            QTRY_VERIFY(m_view.item(QStringLiteral("suggestionList"))->hasActiveFocus());
            QTest::keyClick(m_view.window(), Qt::Key_Return);
        } else {
            QVERIFY(m_view.click(QStringLiteral("suggestion:0")));
        }
        QTRY_COMPARE(m_view.text(QStringLiteral("selectedAddress")),
                     QStringLiteral("Koramangala, Bengaluru, Karnataka, India"));
        // Taking a suggestion also empties the search field.
        QTRY_COMPARE(m_view.text(QStringLiteral("searchField")), QString());
        // The signal is declared in QML and has no C++ member to point to, hence the text form.
        // The spy starts after the choice, so the single answer it counts comes from the confirm
        // button.
        QSignalSpy answered(picker(), SIGNAL(answered(QVariant)));
        QVERIFY(m_view.click(QStringLiteral("confirmLocation")));
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered[0][0].toMap(), (QVariantMap{{"latitude", 12.9352}, {"longitude", 77.6245}}));
    }

    void aClickOnTheMapPicksThatPoint()
    {
        openPicker({900, 700});
        TileMapItem *m = map();
        // 60 pixels right of the centre and 40 above it, so that the picked point differs from the
        // one the page opened with.
        const QPointF target(m->width() / 2 + 60, m->height() / 2 - 40);
        // Worked out before the click, because it holds only for the map as it stands now; a map
        // that moved would give another point for the same pixel.
        const QVariantMap expected = m->pointAt(target.x(), target.y());
        QTest::mouseClick(m_view.window(), Qt::LeftButton, Qt::NoModifier, m->mapToScene(target).toPoint());
        QSignalSpy answered(picker(), SIGNAL(answered(QVariant)));
        QVERIFY(m_view.click(QStringLiteral("confirmLocation")));
        QCOMPARE(answered.size(), 1);
        // The click lands on a whole pixel: a few metres either way.
        QVERIFY(qAbs(answered[0][0].toMap().value("latitude").toDouble() - expected.value("latitude").toDouble()) <
                1e-4);
        QVERIFY(qAbs(answered[0][0].toMap().value("longitude").toDouble() - expected.value("longitude").toDouble()) <
                1e-4);
    }

    // The picker by keys alone: Tab reaches the map, which draws its focus and a cross at
    // its centre; the arrows move the map under the cross, Enter drops the pin there, and
    // "Confirm Location" answers that point.
    void pickerByKeys()
    {
        openPicker({900, 700});
        QQuickWindow *window = m_view.window();
        TileMapItem *m = map();
        // Tab is pressed at most 12 times and stops as soon as the map has the focus; the check
        // below fails if it never got it.
        for (int i = 0; i < 12 && !m->hasActiveFocus(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(m->hasActiveFocus());
        const double startLatitude = m->centerLatitude();
        const double startLongitude = m->centerLongitude();
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Down);
        QVERIFY(m->centerLongitude() > startLongitude);
        QVERIFY(m->centerLatitude() < startLatitude);

        // Eight pixels right of the centre lies on the horizontal arm of the cross. The window is
        // grabbed again on each try, until the cross has been painted.
        const QPoint arm = m->mapToScene({m->width() / 2 + 8, m->height() / 2}).toPoint();
        QTRY_COMPARE(window->grabWindow().pixelColor(arm).rgb(), m->focusColor().rgb());

        QTest::keyClick(window, Qt::Key_Return);
        // With no marker yet, value(0) gives an empty map and the latitude reads as 0, so the
        // check below simply tries again.
        const auto pin = [m] { return m->markers().value(0).toMap(); };
        // Tighter than the 1e-4 after a mouse click, because the pin takes the map's centre itself
        // and no rounding to a pixel comes between.
        QTRY_VERIFY(qAbs(pin().value("latitude").toDouble() - m->centerLatitude()) < 1e-6);
        QVERIFY(qAbs(pin().value("longitude").toDouble() - m->centerLongitude()) < 1e-6);
        QSignalSpy answered(picker(), SIGNAL(answered(QVariant)));
        QVERIFY(m_view.tabTo(QStringLiteral("confirmLocation"), 12));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(answered.size(), 1);
        QVERIFY(qAbs(answered[0][0].toMap().value("latitude").toDouble() - m->centerLatitude()) < 1e-6);
        QVERIFY(qAbs(answered[0][0].toMap().value("longitude").toDouble() - m->centerLongitude()) < 1e-6);
    }

    // Without a device position the picker falls back to the IP service and asks for the
    // location services on an orange snack bar led by a pin.
    void locationPromptWithItsPin()
    {
        // Opened without a point, and the source factory gives no device position, so the picker
        // has nothing of its own to start from.
        QVERIFY(m_view.openPage(kPicker, {}, {900, 700}));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("toast")), 10000);
        QCOMPARE(m_view.text(QStringLiteral("toastText")),
                 QStringLiteral("Please enable location services for accurate results."));
        QVERIFY(m_view.shown(QStringLiteral("toastGlyph")));
        QCOMPARE(m_view.find(QStringLiteral("toastGlyph"))->property("glyph").value<IconGlyph>(),
                 IconHelper::getLucideIcon(QStringLiteral("map-pin")));
        // The colour is compared with the helper's answer for a warning in the current theme, so a
        // change of palette does not break the test.
        QCOMPARE(m_view.find(QStringLiteral("toast"))->property("color").value<QColor>(),
                 WidgetHelper::toastColor(QStringLiteral("warning"), Theme::instance()->data(), true));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        // Two themes, two sizes and three pages make twelve pictures, with names such as
        // tracker-1280-light.
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const QSize size : {QSize(1280, 800), QSize(420, 860)}) {
                // The theme is set before each page and not once for each round, because cleanup()
                // goes back to light; without this only the first picture of a dark round would be
                // dark.
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openTracker(size);
                QVERIFY(m_view.save(QStringLiteral("tracker-%1-%2").arg(size.width()).arg(theme)));
                cleanup();
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openPicker(size);
                // A short search, so that the picture shows the picker with its suggestions open.
                search(QStringLiteral("a"));
                QVERIFY(m_view.save(QStringLiteral("address-picker-%1-%2").arg(size.width()).arg(theme)));
                cleanup();
                // Without a device position: the prompt with its pin.
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                // No point is passed, as in locationPromptWithItsPin. The picture is taken once
                // the toast shows, without waiting for the tiles.
                QVERIFY(m_view.openPage(kPicker, {}, size));
                QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("toast")), 10000);
                QVERIFY(m_view.save(QStringLiteral("address-picker-prompt-%1-%2").arg(size.width()).arg(theme)));
                cleanup();
            }
        }
    }
};

VELTO_TEST_MAIN(TestMapsViews)
#include "tst_maps_views.moc"

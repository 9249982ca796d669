// The labs list and the lab wizard on screen, offscreen: the cards in one, two or three
// columns by width, the empty view leading to the wizard, a card leading to its lab, a
// logo from a file on this computer never read, and the wizard's steps; and their pictures.

#include "environment.h"
#include "position_provider.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"

#include "demo_data.h"
#include "session_harness.h"
#include "view_window.h"
#include "wheel_events.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <set>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

const QUrl kLabsPage(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/LabsScreen.qml"));
const QUrl kCreatePage(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/CreateLabScreen.qml"));
const QUrl kEditPage(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/EditLabScreen.qml"));
const QString kSearchPathInLabsViews = QStringLiteral("/svc/lab/searchLabs");

// Every warning printed while a page is open (QML's among them).
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.append(text);
    g_previousHandler(type, context, text);
}

// A search answer of the given labs.
test::StubReply labsAnswer(const Json &rows)
{
    const Json page = {
        {"pageNo", 1}, {"totalCount", rows.size()}, {"totalPages", rows.empty() ? 0 : 1}, {"rows", rows}};
    return test::StubReply::json(
        QByteArray::fromStdString(Json{{"success", true}, {"message", ""}, {"data", page}}.dump()));
}

} // namespace

class TestLabsViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::SessionHarness m_h;

    QList<QQuickItem *> shownCards() const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *card : m_view.all(QStringLiteral("labCard")))
            if (card->isVisible() && card->width() > 0 && card->parentItem() && card->parentItem()->isVisible())
                out << card;
        return out;
    }
    void open(int width, int height = 900) { QVERIFY(m_view.openPage(kLabsPage, {}, {width, height})); }
    // Presses the wizard's "Next" `times` times, each time until the next step has slid in.
    bool next(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QObject *slide = find(QStringLiteral("labStepSlide"));
            if (!slide || !m_view.click(QStringLiteral("nextStep")) ||
                !QTest::qWaitFor([slide] { return !slide->property("running").toBool(); }))
                return false;
        }
        return true;
    }
    // The wizard's location step, and its address picker opened over it.
    void openAddressPicker()
    {
        QVERIFY(m_view.openPage(kCreatePage, {}, {1280, 900}));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QVERIFY(next(3));
        QVERIFY(m_view.click(QStringLiteral("pickLocation")));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("confirmLocation")), 10000);
    }

    QQuickItem *frame() const { return item(QStringLiteral("locationPickerFrame")); }

private slots:
    void initTestCase()
    {
        m_h.startPages({}, [](test::StubBackend &stub) {
            test::installDemoOrders(stub);
            test::installDemoLabs(stub);
            test::installDemoMaps(stub);
        });
        // The location step's picker: no device position here, the IP location service answers.
        const QByteArray base = m_h.stub.baseUrl().toUtf8();
        Environment::loadFromText("API_BASE_URL=" + base + "\nMAPS_API_URL=" + base + "\nIP_LOCATION_URL=" + base +
                                  "/ip\nMAP_TILE_URL=" + base +
                                  "/tiles/{z}/{x}/{y}.png\nGOOGLE_MAP_API_KEY=labs-key\n");
        PositionProvider::setSourceFactory([](QObject *) { return static_cast<QGeoPositionInfoSource *>(nullptr); });
    }
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        test::installDemoLabs(m_h.stub);
        m_h.stub.clearRequests();
        g_warnings.clear();
        g_previousHandler = qInstallMessageHandler(keepWarnings);
    }
    void cleanup()
    {
        m_view.close();
        qInstallMessageHandler(g_previousHandler);
        Theme::instance()->setTheme(Theme::Light);
    }

    void columnsByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << 420 << 1;
        QTest::newRow("600 is narrow") << 600 << 1;
        QTest::newRow("tablet") << 760 << 2;
        QTest::newRow("900 is medium") << 900 << 2;
        QTest::newRow("901 is wide") << 901 << 3;
        QTest::newRow("desktop") << 1280 << 3;
    }
    void columnsByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        open(width, 1400);
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() >= 6, 15000);
        std::set<int> lefts;
        for (QQuickItem *card : shownCards())
            lefts.insert(qRound(card->mapToScene({0, 0}).x()));
        QCOMPARE(int(lefts.size()), columns);
        QCOMPARE(m_view.text("labsTotal"), QStringLiteral("6 labs found"));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // Beside the navigation rail (80 px, 240 px from a 900 px window) the columns, the
    // search hint and the filter button's word follow the window's width classes, not the
    // width the page has left.
    void layoutByTheWindowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("wide");
        QTest::newRow("760 is medium") << 760 << 2 << false;
        QTest::newRow("900 is medium") << 900 << 2 << false;
        QTest::newRow("901 is wide") << 901 << 3 << true;
        QTest::newRow("1000 is wide") << 1000 << 3 << true;
    }
    void layoutByTheWindowsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(bool, wide);
        const int rail = width >= 900 ? 240 : 80;
        QVERIFY(
            m_view.openStyled(QStringLiteral("Item { anchors.fill: parent\n"
                                             " LabsScreen { x: %1; width: parent.width - %1; height: parent.height }"
                                             " }")
                                  .arg(rail)
                                  .toUtf8(),
                              {width, 1400}, "import Velto.Labs\n"));
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() >= 6, 15000);
        std::set<int> lefts;
        for (QQuickItem *card : shownCards())
            lefts.insert(qRound(card->mapToScene({0, 0}).x()));
        QCOMPARE(int(lefts.size()), columns);
        QCOMPARE(item(QStringLiteral("labSearch"))->property("placeholderText").toString(),
                 wide ? QStringLiteral("Search labs by name, email, or location...")
                      : QStringLiteral("Search labs..."));
        // The word beside the filter icon.
        QList<QQuickItem *> pending{item(QStringLiteral("filterButton"))};
        bool word = false;
        while (!pending.isEmpty()) {
            QQuickItem *at = pending.takeLast();
            word = word || (at->isVisible() && at->property("text").toString() == u"Filter");
            pending << at->childItems();
        }
        QCOMPARE(word, wide);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // A press on a card goes to the lab's page.
    void cardLeadsToTheLab()
    {
        Router::instance()->go(QStringLiteral("/labs"));
        open(1280);
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() >= 6, 15000);
        QVERIFY(m_view.click(shownCards().first()));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001"));
    }

    // With no lab at all the empty view offers "Create Lab", which opens the wizard.
    void emptyLeadsToTheWizard()
    {
        m_h.stub.on("POST", kSearchPathInLabsViews, labsAnswer(Json::array()));
        Router::instance()->go(QStringLiteral("/labs"));
        open(1280);
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown("labsEmpty"), 15000);
        QCOMPARE(m_view.shownText(QStringLiteral("emptyStateTitle")), QStringLiteral("No labs yet"));
        QQuickItem *action = m_view.item(QStringLiteral("emptyStateAction"));
        QVERIFY(action);
        QCOMPARE(action->property("text").toString(), QStringLiteral("Create Lab"));
        QVERIFY(m_view.click(action));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/lab/create"));
    }

    // A logo that names a file on this computer is never loaded: the card shows the lab icon.
    void fileLogoIsNeverRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QImage(8, 8, QImage::Format_RGB32).save(path);
        Json lab = {{"id", "LAB-F"},
                    {"name", "File logo lab"},
                    {"active", true},
                    {"status", "ACTIVE"},
                    {"logoPath", QUrl::fromLocalFile(path).toString().toStdString()}};
        m_h.stub.on("POST", kSearchPathInLabsViews, labsAnswer(Json::array({lab})));
        open(1280);
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() == 1, 15000);
        QQuickItem *logo = m_view.item(QStringLiteral("labLogo"), shownCards().first());
        QVERIFY(logo);
        QCOMPARE(logo->property("source").toUrl(), QUrl());
        QCOMPARE(logo->property("status").toInt(), 0); // Image.Null: nothing was read
    }

    // The filter button opens the sheet; a tile and "Apply" filter the list, and the dot
    // shows on the button.
    void filterSheetFiltersTheList()
    {
        open(1280);
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() >= 6, 15000);
        QVERIFY(!m_view.shown(QStringLiteral("filterDot")));
        QVERIFY(m_view.click(QStringLiteral("filterButton")));
        QTRY_VERIFY(m_view.shown(QStringLiteral("LabFilter")));
        QVERIFY(m_view.click(QStringLiteral("status:VERIFICATION_FAILED")));
        QTRY_VERIFY(m_view.shown(QStringLiteral("filterValueBox")));
        QVERIFY(m_view.click(QStringLiteral("filterApply")));
        QTRY_COMPARE(shownCards().size(), 1);
        QTRY_VERIFY(m_view.shown(QStringLiteral("filterDot")));
        QVERIFY(m_h.stub.requestsTo(kSearchPathInLabsViews).last().body.contains(R"("status":"VERIFICATION_FAILED")"));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // The wizard walks its steps with Next and Previous; the indicator jumps back only
    // while creating; the last step offers Submit.
    void wizardSteps()
    {
        QVERIFY(m_view.openPage(kCreatePage, {}, {1280, 900}));
        QTRY_COMPARE(m_view.shownText(QStringLiteral("labFormTitle")), QStringLiteral("Create New Lab"));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QVERIFY(!m_view.shown(QStringLiteral("previousStep")));
        QVERIFY(!item(QStringLiteral("labStep3"))->isEnabled());
        QVERIFY(next(3));
        QTRY_VERIFY(m_view.shown(QStringLiteral("pickLocation")));
        QVERIFY(m_view.shown(QStringLiteral("submitLab")));
        QVERIFY(m_view.shown(QStringLiteral("locationRequired")));
        QVERIFY(m_view.click(QStringLiteral("labStep0")));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QTRY_VERIFY(m_view.all(QStringLiteral("documentCard")).size() == 3);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // Submit with a field out of its rule, pressed by keys on the last step, takes the user
    // to that field's step, puts the focus in the field and shows its message; nothing is
    // sent.
    void submitShowsTheFieldInError_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("phone with the country code") << "labPhoneField" << 0 << "+918040000001"
                                                     << "Enter a valid Indian phone number";
        QTest::newRow("pin code of five digits") << "labPinCodeField" << 1 << "56003"
                                                 << "Enter a valid 6-digit Indian Pin Code";
        QTest::newRow("blank city") << "labCityField" << 1 << ""
                                    << "City is required";
    }
    void submitShowsTheFieldInError()
    {
        QFETCH(QString, field);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(m_view.openPage(kEditPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("labNameField")), 15000);
        QTRY_VERIFY(m_view.all(QStringLiteral("documentCard")).size() == 3);
        click(QStringLiteral("labStep%1").arg(step));
        QQuickItem *input = item(QStringLiteral("formFieldInput"), item(field));
        QVERIFY(input);
        typeInto(input, text);

        // Next by keys to the last step, then Submit.
        QVERIFY(m_view.tabTo(QStringLiteral("nextStep"), 20));
        for (int i = step; i < 3; ++i)
            QTest::keyClick(m_view.window(), Qt::Key_Space);
        QTRY_VERIFY(m_view.shown(QStringLiteral("pickLocation")));
        QQuickItem *submit = item(QStringLiteral("submitLab"));
        QVERIFY(submit && submit->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Space);

        QTRY_VERIFY(m_view.shown(field));
        QTRY_VERIFY(input->hasActiveFocus());
        QVERIFY(!m_view.shown(QStringLiteral("pickLocation")));
        QCOMPARE(m_view.shownText(QStringLiteral("formFieldMessage"), item(field)), message);
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/lab/updateLab/LAB-001")).isEmpty());
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // Next and Previous slide the steps (300 ms), both steps in sight while they move; a
    // jump from the indicator shows its step at once.
    void stepsSlide()
    {
        QVERIFY(m_view.openPage(kCreatePage, {}, {1280, 900}));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QObject *slide = find(QStringLiteral("labStepSlide"));
        QVERIFY(slide);
        QCOMPARE(slide->property("duration").toInt(), 300);
        QSignalSpy started(slide, SIGNAL(started()));
        QSignalSpy stopped(slide, SIGNAL(stopped()));
        click(QStringLiteral("nextStep"));
        QTRY_COMPARE(started.size(), 1);
        QVERIFY(slide->property("running").toBool());
        QVERIFY(m_view.shown(QStringLiteral("labNameField")) && m_view.shown(QStringLiteral("labCityField")));
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(!m_view.shown(QStringLiteral("labNameField")));
        QVERIFY(m_view.shown(QStringLiteral("labCityField")));
        const QQuickItem *city = item(QStringLiteral("labCityField"));
        QVERIFY(city->mapToScene({0, 0}).x() >= 0 && city->mapToScene({0, 0}).x() < 1280);

        click(QStringLiteral("previousStep"));
        QTRY_COMPARE(started.size(), 2);
        QTRY_COMPARE(stopped.size(), 2);
        QVERIFY(m_view.shown(QStringLiteral("labNameField")));

        // Create mode jumps back only; an indicator press does not slide.
        click(QStringLiteral("nextStep"));
        QTRY_COMPARE(stopped.size(), 3);
        click(QStringLiteral("labStep0"));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QVERIFY(!m_view.shown(QStringLiteral("labCityField")));
        QCOMPARE(started.size(), 3);
    }

    // The location step opens the address picker over the wizard: leaving it changes
    // nothing, confirming hands its point to the form.
    void locationComesFromTheAddressPicker()
    {
        openAddressPicker();
        QVERIFY(m_view.click(item(QStringLiteral("sheetClose"), frame())));
        QTRY_VERIFY(!m_view.shown(QStringLiteral("addressPickerScreen")));
        QVERIFY(m_view.shown(QStringLiteral("locationRequired")));

        QVERIFY(m_view.click(QStringLiteral("pickLocation")));
        // The IP location service's point, once its address is in.
        QTRY_COMPARE_WITH_TIMEOUT(m_view.text(QStringLiteral("selectedAddress")),
                                  QStringLiteral("MG Road, Bengaluru, Karnataka, India"), 10000);
        QVERIFY(m_view.click(QStringLiteral("confirmLocation")));
        QTRY_VERIFY(!m_view.shown(QStringLiteral("addressPickerScreen")));
        QTRY_COMPARE(m_view.text(QStringLiteral("locationText")), QStringLiteral("Lat: 12.971600, Lng: 77.594600"));
        QVERIFY(!m_view.shown(QStringLiteral("locationRequired")));
    }

    // The address picker takes the keyboard from the wizard: typed keys go to its place
    // search, and Esc leaves it without a choice.
    void addressPickerByKeys()
    {
        openAddressPicker();
        QQuickItem *search = item(QStringLiteral("searchField"));
        QTRY_VERIFY(search->hasActiveFocus());
        m_view.type(QStringLiteral("kora"));
        QCOMPARE(search->property("text").toString(), QStringLiteral("kora"));
        QTest::keyClick(m_view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_view.shown(QStringLiteral("addressPickerScreen")));
        QVERIFY(m_view.shown(QStringLiteral("locationRequired")));
    }

    // The picker sits in the sheet frame, within the window: the frame's header names it
    // in place of the map page's own bar, the wheel over the map zooms the map (the body
    // around it does not scroll), Esc from the map leaves without a choice, and Enter
    // presses the focused "Confirm Location".
    void addressPickerInTheSheetFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1280, 900);
        QTest::newRow("narrow") << QSize(420, 860);
    }
    void addressPickerInTheSheetFrame()
    {
        QFETCH(QSize, size);
        QVERIFY(m_view.openPage(kCreatePage, {}, size));
        QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
        QVERIFY(next(3));
        QVERIFY(m_view.click(QStringLiteral("pickLocation")));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("confirmLocation")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_view.text(QStringLiteral("selectedAddress")),
                                  QStringLiteral("MG Road, Bengaluru, Karnataka, India"), 10000);

        QCOMPARE(item(QStringLiteral("sheetTitle"), frame())->property("text").toString(),
                 QStringLiteral("Pick a Location"));
        QVERIFY(!m_view.shown(QStringLiteral("mapAppBar")));
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QVERIFY(window.contains(frame()->mapRectToScene(QRectF(0, 0, frame()->width(), frame()->height()))));
        QVERIFY(test::wholeInView(item(QStringLiteral("confirmLocation")), frame()));

        QQuickItem *map = item(QStringLiteral("tileMap"));
        QQuickItem *body = item(QStringLiteral("sheetBody"), frame());
        QVERIFY(map && body);
        const int zoom = map->property("zoom").toInt();
        QVERIFY(test::wheelDown(map, 2));
        QTRY_VERIFY(map->property("zoom").toInt() < zoom);
        QCOMPARE(body->property("contentY").toReal(), 0.0);

        for (int i = 0; i < 12 && !map->hasActiveFocus(); ++i)
            QTest::keyClick(m_view.window(), Qt::Key_Tab);
        QVERIFY(map->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_view.shown(QStringLiteral("addressPickerScreen")));
        QVERIFY(m_view.shown(QStringLiteral("locationRequired")));

        QVERIFY(m_view.click(QStringLiteral("pickLocation")));
        QTRY_COMPARE_WITH_TIMEOUT(m_view.text(QStringLiteral("selectedAddress")),
                                  QStringLiteral("MG Road, Bengaluru, Karnataka, India"), 10000);
        QQuickItem *confirm = item(QStringLiteral("confirmLocation"));
        for (int i = 0; i < 16 && !confirm->hasActiveFocus(); ++i)
            QTest::keyClick(m_view.window(), Qt::Key_Tab);
        QVERIFY(confirm->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_VERIFY(!m_view.shown(QStringLiteral("addressPickerScreen")));
        QTRY_COMPARE(m_view.text(QStringLiteral("locationText")), QStringLiteral("Lat: 12.971600, Lng: 77.594600"));
    }

    // An edit page whose lab does not load shows the failure with "Try again", not an
    // empty wizard whose Submit would create a second lab.
    void failedEditLoadShowsTheError()
    {
        QVERIFY(m_view.openPage(kEditPage, {{"labId", "LAB-404"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("labFormLoadError")), 15000);
        QVERIFY(!m_view.shown(QStringLiteral("labSteps")));
        QVERIFY(!m_view.shown(QStringLiteral("submitLab")));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 760, 420}) {
                open(width, 860);
                QTRY_VERIFY_WITH_TIMEOUT(shownCards().size() >= 1, 15000);
                QTRY_COMPARE(m_view.item(QStringLiteral("labsList"))->opacity(), 1.0);
                QVERIFY(m_view.save(QStringLiteral("labs-list-%1-%2").arg(width).arg(theme)));
                if (width != 760) {
                    QVERIFY(m_view.click(QStringLiteral("filterButton")));
                    QTRY_VERIFY(m_view.shown(QStringLiteral("LabFilter")));
                    QVERIFY(m_view.click(QStringLiteral("active:true")));
                    QVERIFY(m_view.save(QStringLiteral("labs-filter-%1-%2").arg(width).arg(theme)));
                }
                m_view.close();
            }
            // The wizard's four steps, editing LAB-001 (its fields, documents and location filled).
            for (const int width : {1280, 420}) {
                QVERIFY(m_view.openPage(kEditPage, {{"labId", "LAB-001"}}, {width, 900}));
                QTRY_VERIFY_WITH_TIMEOUT(m_view.shown(QStringLiteral("labNameField")), 15000);
                QTRY_VERIFY(m_view.all(QStringLiteral("documentCard")).size() == 3);
                for (int step = 0; step < 4; ++step) {
                    QVERIFY(m_view.click(QStringLiteral("labStep%1").arg(step)));
                    QVERIFY(m_view.save(QStringLiteral("lab-wizard-step%1-%2-%3").arg(step).arg(width).arg(theme)));
                }
                m_view.close();
            }
            // Submit with an empty form: the first field in error, focused, with its message.
            for (const int width : {1280, 420}) {
                QVERIFY(m_view.openPage(kCreatePage, {}, {width, 900}));
                QTRY_VERIFY_WITH_TIMEOUT(m_view.all(QStringLiteral("documentCard")).size() == 3, 15000);
                QVERIFY(next(3));
                QVERIFY(m_view.click(QStringLiteral("submitLab")));
                QTRY_VERIFY(
                    item(QStringLiteral("formFieldInput"), item(QStringLiteral("labNameField")))->hasActiveFocus());
                QVERIFY(m_view.save(QStringLiteral("lab-wizard-submit-error-%1-%2").arg(width).arg(theme)));
                m_view.close();
            }
        }
        // Creating: the empty steps with the required marks and the location notice.
        Theme::instance()->setTheme(Theme::Light);
        QVERIFY(m_view.openPage(kCreatePage, {}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(m_view.all(QStringLiteral("documentCard")).size() == 3, 15000);
        QVERIFY(next(2));
        QVERIFY(m_view.save(QStringLiteral("lab-wizard-create-documents-1280-light")));
        QVERIFY(next());
        QVERIFY(m_view.save(QStringLiteral("lab-wizard-create-location-1280-light")));
        m_view.close();
        // The location step's picker over the wizard.
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(1280, 800), QSize(420, 860)}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                QVERIFY(m_view.openPage(kCreatePage, {}, size));
                QTRY_VERIFY(m_view.shown(QStringLiteral("labNameField")));
                QVERIFY(next(3));
                QVERIFY(m_view.click(QStringLiteral("pickLocation")));
                QTRY_COMPARE_WITH_TIMEOUT(m_view.text(QStringLiteral("selectedAddress")),
                                          QStringLiteral("MG Road, Bengaluru, Karnataka, India"), 10000);
                QVERIFY(m_view.save(
                    QStringLiteral("lab-location-picker-%1-%2").arg(size.width()).arg(dark ? "dark" : "light")));
                m_view.close();
            }
        }
    }
};

VELTO_TEST_MAIN(TestLabsViews)
#include "tst_labs_views.moc"

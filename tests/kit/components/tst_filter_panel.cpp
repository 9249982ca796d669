/*
 * Opens small QML screens in a window and drives them with key and mouse events, to check which
 * form a filter panel takes, how it closes and how a form field validates. Tests pass a QML body
 * to load(), look items up by objectName with one() and read the outcome from properties, such as
 * the completion counter raised by the callback given to show(). The window is shared, so
 * cleanup() closes it and restores the light theme after each test or row. Popups open and close
 * over time, which is why retrying checks precede the plain ones.
 */
#include "fonts.h"
#include "preferences.h"
#include "sheet_presenter.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using namespace velto;

namespace {
// A screen with a filter panel: `rail` px of navigation beside the content, the content
// holding FilterAdaptive; the panel has the header and an "Apply" button that closes it
// with a value. done() counts the completions and keeps the last value.
const QByteArray kScreen = R"(
    property int rail: 0
    property int completions: 0
    property var lastResult: "none yet"
    function openFilters() {
        filters.show(panel, 0.85, function(result) { window.completions++; window.lastResult = result })
    }
    Item {
        id: content
        x: window.rail
        width: window.width - window.rail
        height: window.height
        FilterAdaptive { id: filters }
    }
    Component {
        id: panel
        Column {
            FilterPanelHeader { objectName: "header"; width: parent.width; title: "Filter orders"; icon: IconHelper.lucide(57661) }
            Button {
                id: apply
                objectName: "apply"
                text: "Apply"
                onClicked: SheetPresenter.close(apply, { status: "PENDING" })
            }
        }
    }
)";
// Sends one key click per character to whatever item has the focus, so the target needs active
// focus first. Characters outside Latin-1 turn into 0, which limits the text to Latin-1.
void type(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
} // namespace

// FilterAdaptive, FilterPanelHeader and CustomTextFormField, offscreen.
class TestFilterPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void presentation_data();
    void presentation();
    void closing_data();
    void closing();
    void headerCloseOutsideAPanelDoesNothing();
    void textFormField_data();
    void textFormField();
    void digitsOnlyFilter();
    void screenshots();

private:
    void load(const QByteArray &body, int width = 1280, int height = 800);
    // Returns null both when no item has the name and when several do, so a non-null result also
    // proves that the name is unique. Callers that expect an item can pass the result straight on
    // after such a check.
    QQuickItem *one(const QString &name)
    {
        const QList<QQuickItem *> items = m_inline.all(name);
        return items.size() == 1 ? items.first() : nullptr;
    }

    // Holds the preferences file for the run, and is removed together with the test object.
    QTemporaryDir m_dir;
    test::ViewWindow m_inline;
};

void TestFilterPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Redirects the preferences before any window or theme is used, so that the tests neither read
    // nor change the user's own settings.
    Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(loadApplicationFonts());
    // Without a transition a theme change takes effect at once, and a picture taken soon after it
    // shows the final colours.
    Theme::instance()->setTransitionDuration(0);
}

// Qt Test runs this after every row, also after a failed one. Some tests have closed the window
// themselves by then, so close() may be called a second time.
void TestFilterPanel::cleanup()
{
    m_inline.close();
    Theme::instance()->setTheme(Theme::Light);
}

void TestFilterPanel::load(const QByteArray &body, int width, int height)
{
    QString error;
    QVERIFY2(m_inline.openInline(body, {width, height}, &error), qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_inline.window()));
}

// The form depends on the width left for the content, windowWidth - rail, with 600 as the first
// width that gets the side panel.
void TestFilterPanel::presentation_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("rail");
    QTest::addColumn<bool>("sheet");

    QTest::newRow("599 wide: bottom sheet") << 599 << 0 << true;
    QTest::newRow("600 wide: side panel") << 600 << 0 << false;
    // This row tells the content's width from the window's: 700 alone would give a side panel, but
    // 700 - 240 = 460 is below 600 and gives the sheet.
    QTest::newRow("700 window, 240 rail: 460 left, bottom sheet") << 700 << 240 << true;
    QTest::newRow("1280 window, 240 rail: side panel") << 1280 << 240 << false;
}

void TestFilterPanel::presentation()
{
    QFETCH(int, windowWidth);
    QFETCH(int, rail);
    QFETCH(bool, sheet);

    load(kScreen, windowWidth, 800);
    QQuickWindow *window = m_inline.window();
    // Set before the filters open, so that the content already has its reduced width when show()
    // runs.
    window->setProperty("rail", rail);
    QMetaObject::invokeMethod(window, "openFilters");

    const QString frame = sheet ? "filterSheet" : "filterSidePanel";
    QTRY_VERIFY(one("header"));
    QObject *popup = nullptr;
    // A Qt Quick popup is a QObject but not an item, so it is looked up in the object tree instead
    // of with one().
    for (QObject *o : window->findChildren<QObject *>(frame))
        popup = o;
    QVERIFY2(popup, qPrintable(frame));
    // The other form must not exist at all; being hidden would not be enough.
    QVERIFY(window->findChildren<QObject *>(sheet ? "filterSidePanel" : "filterSheet").isEmpty());
    // A popup reports opened only once its enter transition has finished, so the checks below see
    // it settled.
    QTRY_VERIFY(popup->property("opened").toBool());
    QVERIFY(popup->property("modal").toBool());
    QCOMPARE(one("filterPanelTitle")->property("text").toString(), QStringLiteral("Filter orders"));
    if (sheet) {
        // The factor of the window's height, the full width, the drag handle on top.
        QCOMPARE(popup->property("height").toReal(), 800 * 0.85);
        // The sheet spans the whole window, including the rail: with 700 and a rail of 240 it is
        // 700 wide, not 460. Its height is 800 * 0.85 = 680.
        QCOMPARE(popup->property("width").toReal(), qreal(windowWidth));
        QQuickItem *handle = one("sheetHandle");
        QCOMPARE(QSizeF(handle->width(), handle->height()), QSizeF(40, 4));
    } else {
        // 420 wide, the window's full height, against the right edge once slid in.
        QCOMPARE(popup->property("width").toReal(), 420.0);
        QCOMPARE(popup->property("height").toReal(), 800.0);
        // Retried because the panel slides in. At 1280 it comes to rest at x = 860, at 600 at x =
        // 180.
        QTRY_COMPARE(popup->property("x").toReal(), windowWidth - 420.0);
        QQuickItem *barrier = one("sheetBarrier");
        QVERIFY(barrier);
        QCOMPARE(barrier->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.4f));
    }
}

// Rows are built for one width on each side of the 600 limit; no rail is set, so window and
// content are equally wide. Only the Apply button passes a value, and the other ways out must
// complete without one.
void TestFilterPanel::closing_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QVariant>("expected"); // invalid: completes with no value

    for (int width : {500, 1280}) {
        const char *kind = width < 600 ? "sheet" : "panel";
        QTest::addRow("%s: header close", kind) << width << "header" << QVariant();
        QTest::addRow("%s: Esc", kind) << width << "escape" << QVariant();
        QTest::addRow("%s: closed with a value", kind)
            << width << "apply" << QVariant(QVariantMap{{"status", "PENDING"}});
    }
    QTest::newRow("panel: tap on the dimmed area") << 1280 << "barrier" << QVariant();
    QTest::newRow("sheet: tap above it") << 500 << "barrier" << QVariant();
}

void TestFilterPanel::closing()
{
    QFETCH(int, windowWidth);
    QFETCH(QString, how);
    QFETCH(QVariant, expected);

    // Nor does a window torn down with a sheet open print an error.
    test::failOnQmlErrors();
    load(kScreen, windowWidth, 800);
    QQuickWindow *window = m_inline.window();
    QMetaObject::invokeMethod(window, "openFilters");
    QTRY_VERIFY(one("header"));
    QObject *popup = window->findChild<QObject *>(windowWidth < 600 ? "filterSheet" : "filterSidePanel");
    // Input is sent only once the popup is fully open, so that a click meets items at their final
    // place.
    QTRY_VERIFY(popup->property("opened").toBool());

    // The last branch clicks at (20, 20), which is outside both forms: the side panel starts at x
    // = 1280 - 420 = 860, and the sheet, 680 high in a window of 800, starts at y = 120.
    if (how == "header")
        m_inline.clickNow(one("filterPanelClose"));
    else if (how == "apply")
        m_inline.clickNow(one("apply"));
    else if (how == "escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));

    QTRY_COMPARE(window->property("completions").toInt(), 1);
    const QVariant result = window->property("lastResult");
    // A callback called with undefined or null leaves an invalid or null variant. The starting
    // value "none yet" is neither, so this check also fails if the callback did not write the
    // result.
    if (expected.isValid())
        QCOMPARE(result.toMap(), expected.toMap());
    else
        QVERIFY2(!result.isValid() || result.isNull(), qPrintable(result.toString()));
    // The old content has to be gone before the filters open again; otherwise the next lookup
    // could find the old header and pass, or find two and return null.
    QTRY_VERIFY(!one("header"));
    // Each call opens a new one.
    QMetaObject::invokeMethod(window, "openFilters");
    QTRY_VERIFY(one("header"));
    m_inline.close();
}

void TestFilterPanel::headerCloseOutsideAPanelDoesNothing()
{
    load(R"(
    FilterPanelHeader { objectName: "header"; width: 400; title: "A very long title that does not fit on one line of four hundred pixels"; icon: IconHelper.lucide(57661) }
    )",
         600, 300);
    QQuickItem *header = one("header");
    QVERIFY(header);
    // The header stands directly in the window with no sheet around it, so there is nothing to
    // close and close() reports false. The click after it takes the same path through the button
    // and must leave the header visible.
    QVERIFY(!SheetPresenter::close(header));
    m_inline.clickNow(one("filterPanelClose"));
    QVERIFY(header->isVisible());
    QQuickItem *title = one("filterPanelTitle");
    QVERIFY(title->property("truncated").toBool()); // one line, with an ellipsis
}

// The label gets its " *" only when the field is both required and marked. The required check
// comes first and ignores spaces, so three spaces give "Email is required" and the validator is
// not called.
void TestFilterPanel::textFormField_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("validatorCalls");

    QTest::newRow("required, spaces only, validator would accept") << true << true << "   "
                                                                   << "Email *"
                                                                   << "Email is required" << 0;
    QTest::newRow("required, no marker, empty") << true << false << ""
                                                << "Email"
                                                << "Email is required" << 0;
    // The validator itself would reject an empty text, since indexOf gives -1. The result is valid
    // only because an empty optional field skips it, which the count of 0 confirms.
    QTest::newRow("not required, empty: valid, validator not asked") << false << true << ""
                                                                     << "Email"
                                                                     << "" << 0;
    QTest::newRow("filled, validator rejects") << true << true << "not-an-email"
                                               << "Email *"
                                               << "Enter a valid email" << 1;
    // A validator returns null to accept; here "@" is at index 1, which is greater than 0.
    QTest::newRow("filled, validator accepts") << false << true << "a@b.com"
                                               << "Email"
                                               << "" << 1;
}

void TestFilterPanel::textFormField()
{
    QFETCH(bool, required);
    QFETCH(bool, marker);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(int, validatorCalls);

    load(R"(
    property int calls: 0
    CustomTextFormField {
        objectName: "field"
        width: 400
        label: "Email"
        helperText: "We send the receipt here"
        validator: function(v) { window.calls++; return v.indexOf("@") > 0 ? null : "Enter a valid email" }
    }
    )",
         600, 300);
    QQuickItem *field = one("field");
    // These are set after the field has been created, so the label checked below must follow later
    // changes of both properties.
    field->setProperty("isRequired", required);
    field->setProperty("showRequiredMarker", marker);
    QQuickItem *input = one("formFieldInput");
    QCOMPARE(input->property("placeholderText").toString(), label);
    QCOMPARE(one("formFieldMessage")->property("text").toString(), QStringLiteral("We send the receipt here"));

    input->forceActiveFocus();
    type(m_inline.window(), typed);
    QCOMPARE(field->property("text").toString(), typed);
    bool valid = false;
    // Q_RETURN_ARG(bool) needs validate() to declare a bool return type. If the call fails, valid
    // keeps its false, which the rows that expect a valid field would catch.
    QMetaObject::invokeMethod(field, "validate", Q_RETURN_ARG(bool, valid));
    QCOMPARE(valid, message.isEmpty());
    QCOMPARE(field->property("errorText").toString(), message);
    QCOMPARE(m_inline.window()->property("calls").toInt(), validatorCalls);
    // Helper text and error share one item, and the error takes the helper's place while there is
    // one.
    QCOMPARE(one("formFieldMessage")->property("text").toString(),
             message.isEmpty() ? QStringLiteral("We send the receipt here") : message);
    QCOMPARE(input->property("hasError").toBool(), !message.isEmpty());
}

void TestFilterPanel::digitsOnlyFilter()
{
    load(R"(
    CustomTextFormField {
        objectName: "field"
        width: 400
        label: "Mobile"
        isRequired: true
        inputMethodHints: Qt.ImhDigitsOnly
        inputFilter: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    )",
         600, 300);
    QQuickItem *input = one("formFieldInput");
    input->forceActiveFocus();
    // The filter refuses key by key: "a", "-" and the space are dropped and the digits around them
    // stay, giving 987654. The input method hint does not do this, because it only advises
    // on-screen keyboards and does not restrict what is typed.
    type(m_inline.window(), "98a76-5 4");
    QCOMPARE(one("field")->property("text").toString(), QStringLiteral("987654"));
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb): the side panel and the sheet with a
// small filter form, light and dark.
void TestFilterPanel::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    const QByteArray form = R"(
    color: Theme.colors.scaffoldBackground
    function openFilters() { filters.show(panel, 0.9, null) }
    Text { x: 24; y: 24; text: "Orders"; font.pixelSize: 28; color: Theme.colors.textPrimary }
    FilterAdaptive { id: filters; anchors.fill: parent }
    Component {
        id: panel
        Column {
            spacing: 16
            FilterPanelHeader { width: parent.width; title: "Filter orders"; icon: IconHelper.getLucideIcon("filter") }
            CustomTextFormField {
                x: 16; width: parent.width - 32
                label: "Patient name"; isRequired: true
                prefixIcon: IconHelper.getLucideIcon("user")
                helperText: "As written on the order"
            }
            CustomTextFormField {
                x: 16; width: parent.width - 32
                label: "Mobile"; text: "98765"
                prefixIcon: IconHelper.getLucideIcon("phone")
            }
        }
    }
    )";
    for (const bool dark : {false, true}) {
        // Set before load(), so that the window is built in the theme of the picture.
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        // One width on each side of the 600 limit, so each theme yields a picture of the side
        // panel and one of the sheet.
        for (const int width : {1280, 480}) {
            load(form, width, 800);
            QMetaObject::invokeMethod(m_inline.window(), "openFilters");
            // A fixed wait lets the opening movement end before the picture is taken; no property
            // is checked here that could be polled instead.
            QTest::qWait(600);
            QVERIFY(m_inline.window()->grabWindow().save(QDir(dir).filePath(
                QStringLiteral("filter-%1-%2.png").arg(width < 600 ? "sheet" : "panel", dark ? "dark" : "light"))));
            m_inline.close();
        }
    }
}

VELTO_TEST_MAIN(TestFilterPanel)
#include "tst_filter_panel.moc"

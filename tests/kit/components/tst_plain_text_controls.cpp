// The controls that show server text, each given a label with markup and an image from
// a listener of the test's own: the label is shown as it is, in plain text, and the
// listener hears nothing. (A stock control reads the markup: its <img> crashes the
// process on Qt 6.4, or is fetched.) The kit's controls one by one, then the screens
// whose drop-downs show the server's labels, fed by the stub backend. The kit's last row
// shows that a label that does read markup is heard, so a quiet listener means something.

#include "fonts.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#ifdef VELTO_PLAIN_TEXT_SCREENS
#include "session_harness.h"
#include <nlohmann/json.hpp>
#endif

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

// The paths asked of it, one per connection; it answers none.
class MarkupListener : public QObject
{
public:
    QTcpServer server;
    QStringList paths;

    bool listen()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                paths << QStringLiteral("(connected)");
                const qsizetype at = paths.size() - 1;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, at] {
                    if (!socket->canReadLine())
                        return;
                    const QList<QByteArray> words = socket->readLine().split(' ');
                    paths[at] = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QStringLiteral("(unread)");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return server.listen(QHostAddress::LocalHost);
    }
};

// Every text item of the window and its popups whose text holds `mark`.
QList<QQuickItem *> textsShowing(QQuickWindow *window, const QString &mark)
{
    QList<QQuickItem *> out;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (at->inherits("QQuickText") && at->isVisible() && at->property("text").toString().contains(mark))
            out << at;
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return out;
}

QByteArray textFormatOf(const QQuickItem *text)
{
    const QMetaObject *meta = text->metaObject();
    const QMetaProperty format = meta->property(meta->indexOfProperty("textFormat"));
    return format.enumerator().valueToKey(format.read(text).toInt());
}

} // namespace

class TestPlainTextControls : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    MarkupListener m_listener;
    test::ViewWindow m_view;
    int m_row = 0;
#ifdef VELTO_PLAIN_TEXT_SCREENS
    test::SessionHarness m_h;
#endif

    QString port() const
    {
        return QString::number(m_listener.server.serverPort());
    }
    // The label of row `row`: bold markup and an image of its own at the listener.
    QString labelOf(int row) const
    {
        return QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:%1/x%2\">Order confirmed").arg(port()).arg(row);
    }

    // After `opener` (if any) is clicked, `shown` texts show the label as it is, in plain
    // text, and the listener has not been asked for its image.
    void expectPlain(QQuickWindow *window, const QString &opener, int shown, bool readsMarkup = false)
    {
        const QString label = labelOf(m_row);
        const QString image = QStringLiteral("/x%1").arg(m_row);
        if (!opener.isEmpty())
            QVERIFY(m_view.click(opener));

        QTRY_COMPARE(textsShowing(window, QStringLiteral("<b>x</b>")).size(), shown);
        for (QQuickItem *text : textsShowing(window, QStringLiteral("<b>x</b>"))) {
            QCOMPARE(text->property("text").toString(), label);
            if (!readsMarkup)
                QCOMPARE(textFormatOf(text), QByteArray("PlainText"));
        }
        if (readsMarkup) {
            QTRY_VERIFY(m_listener.paths.contains(image));
            return;
        }
        // An image asked for after the labels are laid out: once it is heard, a fetch
        // the labels started would have been heard before it.
        const QString sentinel = QStringLiteral("/sentinel%1").arg(m_row);
        QQmlComponent component(m_view.engine());
        component.setData("import QtQuick\nImage { source: \"http://127.0.0.1:" + port().toUtf8() + sentinel.toUtf8() +
                              "\" }",
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(probe.get())->setParentItem(window->contentItem());
        QTRY_VERIFY(m_listener.paths.contains(sentinel));
        QVERIFY2(!m_listener.paths.contains(image), qPrintable(m_listener.paths.join(u' ')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_listener.listen());
#ifdef VELTO_PLAIN_TEXT_SCREENS
        // Every screen row's label comes from the server: the rows after the kit's.
        QVERIFY(loadApplicationFonts());
        Theme::instance()->setTransitionDuration(0);
        m_h.start({}, [this](test::StubBackend &stub) {
            using Json = nlohmann::ordered_json;
            const int first = 100;
            stub.on("GET", QStringLiteral("/svc/orderConfig/notificationEvents"),
                    test::StubReply::json(
                        QByteArray::fromStdString(Json::array({Json{{"label", labelOf(first).toStdString()},
                                                                    { "value",
                                                                      "A" }},
                                                               Json {
                                                                   {"label", "Report ready"},
                                                                   { "value",
                                                                     "B" }
                                                               }})
                                                      .dump())));
            stub.on("GET", QStringLiteral("/svc/orderConfig/notificationChannels"), test::StubReply::json("[]"));
            const Json departments{{"name", "labDepartments"},
                                   { "options",
                                     Json::array({Json {
                                         {"label", labelOf(first + 1).toStdString()},
                                         { "value",
                                           "PATHOLOGY" }
                                     }}) }};
            stub.on("GET", QStringLiteral("/svc/catalog/data/options/labTest"),
                    test::StubReply::json(QByteArray::fromStdString(Json::array({departments}).dump())));
        });
#else
        QVERIFY(m_dir.isValid());
        Preferences::setStorePath(m_dir.filePath("preferences.ini"));
        QVERIFY(loadApplicationFonts());
        Theme::instance()->setTransitionDuration(0);
#endif
    }
    void cleanup()
    {
        m_view.close();
    }
#ifdef VELTO_PLAIN_TEXT_SCREENS
    void cleanupTestCase()
    {
        m_h.finish();
    }
#endif

    void labelShownAsItIs_data()
    {
        QTest::addColumn<QByteArray>("body");  // the window's items; `window.label` is the label
        QTest::addColumn<QString>("opener");   // clicked to show the label, or ""
        QTest::addColumn<int>("shown");        // text items that show the label once open
        QTest::addColumn<bool>("readsMarkup"); // the control row: a label that reads markup

        QTest::newRow("drop-down box") << QByteArray("OutlinedDropdown { model: [window.label] }") << "" << 1 << false;
        QTest::newRow("drop-down list")
            << QByteArray("OutlinedDropdown { objectName: 'open'; width: 300; model: ['Any', window.label] }") << "open"
            << 1 << false;
        QTest::newRow("drop-down with a text role")
            << QByteArray("OutlinedDropdown { objectName: 'open'; width: 300; textRole: 'label'; valueRole: 'value'\n"
                          " model: [{ label: window.label, value: 'A' }]; currentIndex: 0 }")
            << "open" << 2 << false;
        QTest::newRow("drop-down of a list model")
            << QByteArray("onLabelChanged: entries.append({ label: window.label })\n"
                          "ListModel { id: entries }\n"
                          "PlainComboBox { objectName: 'open'; width: 300; textRole: 'label'; model: entries\n"
                          " currentIndex: count - 1 }")
            << "open" << 2 << false;
        QTest::newRow("menu entry") << QByteArray(
                                           "AppButton { objectName: 'open'; text: 'Open'; onClicked: menu.open()\n"
                                           " Menu { id: menu; PlainMenuItem { text: window.label }\n"
                                           "  PlainMenuItem { text: window.label; checkable: true } } }")
                                    << "open" << 2 << false;
        QTest::newRow("tab") << QByteArray("TabBar { width: 300; PlainTabButton { text: window.label }\n"
                                           " PlainTabButton { text: window.label } }")
                             << "" << 2 << false;
        QTest::newRow("check box") << QByteArray("PlainCheckBox { text: window.label }") << "" << 1 << false;
        QTest::newRow("button") << QByteArray("AppButton { text: window.label }") << "" << 1 << false;
        QTest::newRow("tool tip") << QByteArray("Item { width: 200; height: 40; y: 100\n"
                                                " PlainToolTip { visible: true; text: window.label } }")
                                  << "" << 1 << false;
        QTest::newRow("icon button's tip, made on a hover")
            << QByteArray("ToolIconButton { objectName: 'open'; y: 100; glyph: IconHelper.lucide(0xE038);"
                          " label: window.label }")
            << "open" << 1 << false;
        QTest::newRow("confirmation message") << QByteArray("ConfirmDialog { title: 'Delete user'; text: window.label\n"
                                                            " Component.onCompleted: open() }")
                                              << "" << 1 << false;
        QTest::newRow("confirmation title and answer")
            << QByteArray("ConfirmDialog { title: window.label; text: 'Sure?'; acceptText: window.label\n"
                          " Component.onCompleted: open() }")
            << "" << 2 << false;
        QTest::newRow("sheet title")
            << QByteArray("SheetFrame { width: 400; height: 300; title: window.label; subtitle: window.label }") << ""
            << 2 << false;
        QTest::newRow("a label that reads markup is heard")
            << QByteArray("Text { text: window.label }") << "" << 1 << true;
    }

    void labelShownAsItIs()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, opener);
        QFETCH(int, shown);
        QFETCH(bool, readsMarkup);

        ++m_row;
        QQuickWindow *window = m_view.openStyled(" property string label\n" + body, {480, 480},
                                                 "import QtQuick.Layouts\n", {{"label", labelOf(m_row)}});
        QVERIFY(window);
        expectPlain(window, opener, shown, readsMarkup);
    }

#ifdef VELTO_PLAIN_TEXT_SCREENS
    void screenLabelShownAsItIs_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("imports");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("row"); // the label's row in initTestCase

        QTest::newRow("Order Notifications: the event drop-down")
            << QByteArray("OrderNotificationSettings { width: 480; labId: 'LAB-N' }")
            << QByteArray("import Velto.Settings\n") << "notificationEvent" << 100;
        QTest::newRow("bulk discount: the department list")
            << QByteArray("BulkDiscountApplyTab { width: 480; height: 800; labId: 'LAB-001' }")
            << QByteArray("import Velto.Finance\n") << "departmentChoice" << 101;
    }

    void screenLabelShownAsItIs()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, imports);
        QFETCH(QString, opener);
        QFETCH(int, row);

        m_row = row;
        QQuickWindow *window = m_view.openStyled(body, {480, 800}, imports);
        QVERIFY(window);
        QTRY_VERIFY(m_view.item(opener) && m_view.item(opener)->property("count").toInt() >= 2);
        expectPlain(window, opener, 1);
    }
#endif
};

VELTO_TEST_MAIN(TestPlainTextControls)
#include "tst_plain_text_controls.moc"

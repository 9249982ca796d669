// The application's file dialogs, shown offscreen over a styled window (Qt Quick's own
// dialog, as wherever the platform has none): what they offer, Enter and Esc, and the
// answer without a window.
#include "file_dialogs.h"
#include "quick_file_dialog.h"
#include "test_main.h"
#include "view_window.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

class TestFileDialogs : public QObject
{
    Q_OBJECT

    test::ViewWindow m_view;

    // The dialog once it is open over the window.
    QObject *openDialog() const
    {
        QObject *dialog = nullptr;
        const bool open = QTest::qWaitFor([&] {
            dialog = m_view.find(QStringLiteral("fileDialog"));
            return dialog && dialog->property("visible").toBool();
        });
        return open ? dialog : nullptr;
    }

    static bool answered(const QFuture<std::optional<QString>> &future)
    {
        return QTest::qWaitFor([&] { return future.isFinished(); });
    }

private slots:
    void init() { QVERIFY(m_view.openStyled("Item { anchors.fill: parent }", QSize(900, 700))); }
    void cleanup() { m_view.close(); }

    // A save offers its name in the documents folder; a name typed over it is taken with Enter.
    void saveOffersTheNameAndEnterTakesIt()
    {
        const QFuture<std::optional<QString>> chosen = FileDialogs::instance()->saveFile(
            QStringLiteral("report.csv"), {{QStringLiteral("CSV"), {QStringLiteral("csv")}}},
            QStringLiteral("Save report"));
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save report"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("CSV (*.csv)")});
        QCOMPARE(dialog->property("defaultSuffix").toString(), QStringLiteral("csv"));
        QCOMPARE(dialog->property("acceptLabel").toString(), QStringLiteral("Save"));
        QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QStringLiteral("report.csv"));

        QQuickItem *name = nullptr;
        QTRY_VERIFY((name = m_view.all(QStringLiteral("fileNameTextField")).value(0)));
        if (qEnvironmentVariableIsSet("VELTO_SCREENSHOT_DIR")) // to look at it under a display
            QVERIFY(test::saveWindow(m_view.window(), QStringLiteral("file-dialog-save")));
        QVERIFY(m_view.typeInto(name, QStringLiteral("other.csv")));
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QVERIFY(answered(chosen));
        QVERIFY(chosen.result().has_value());
        QCOMPARE(QFileInfo(*chosen.result()).fileName(), QStringLiteral("other.csv"));
        QVERIFY(QFileInfo(*chosen.result()).isAbsolute());
        QTRY_VERIFY(!m_view.find(QStringLiteral("fileDialog")));
    }

    // An open offers the extensions and answers the file taken; Esc cancels.
    void openAnswersTheFileOrNothing()
    {
        QFuture<std::optional<QString>> chosen = FileDialogs::instance()->openFile(
            {QStringLiteral("xlsx"), QStringLiteral("xls")});
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("*.xlsx *.xls")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tests.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The folder's only file, taken with Enter.
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = m_view.all(QStringLiteral("fileDialogDelegate0")).value(0)) &&
                    entry->property("fileUrl").toUrl() == QUrl::fromLocalFile(path));
        QVERIFY(m_view.click(entry));
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QVERIFY(answered(chosen));
        QCOMPARE(chosen.result(), std::optional<QString>(path));

        chosen = FileDialogs::instance()->openFile({QStringLiteral("pdf")});
        QVERIFY(openDialog());
        QTest::keyClick(m_view.window(), Qt::Key_Escape);
        QVERIFY(answered(chosen));
        QCOMPARE(chosen.result(), std::nullopt);
        QTRY_VERIFY(!m_view.find(QStringLiteral("fileDialog")));
    }

    // With no window to open over, the answer is none at once, and the log says why.
    void noWindowAnswersNothing()
    {
        m_view.close();
        QTest::ignoreMessage(QtWarningMsg, "No application window to open a file dialog over");
        const QFuture<std::optional<QString>> chosen = FileDialogs::instance()->openFile({QStringLiteral("pdf")});
        QVERIFY(chosen.isFinished());
        QCOMPARE(chosen.result(), std::nullopt);
    }
};

VELTO_TEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"

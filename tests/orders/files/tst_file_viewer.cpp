/*
 * Takes files from stubbed server replies to the screen and to disk. FileViewerController loads a
 * file as base64, decodes it, picks the content by MIME type and saves it under a cleaned name
 * through a dialog. The naming and decoding tests call its static functions, some loading tests
 * use a bare controller, and the others open the FileViewer page and find the controller in its
 * window. initTestCase() has to run first: it installs the fake dialogs and serves the PDF that
 * later tests compare with. Between tests cleanup() resets the window, the dialogs and the theme.
 */
#include "fake_file_dialogs.h"
#include "file_viewer_controller.h"
#include "fonts.h"
#include "order_harness.h"
#include "test_main.h"
#include "theme.h"

#include "file_name_fuzz.h"
#include "view_window.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/QQmlExtensionPlugin>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

// A two-page PDF written here, so the viewer shows what the test made.
QByteArray makePdf()
{
    // The buffer writes straight into this array, so it is declared first and outlives the buffer,
    // the writer and the painter.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit is one point. The rectangle below runs from x 60 to 460
    // and so fits the width of an A4 page, which is 595 points.
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("Lipid Profile"));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(60, 80, QStringLiteral("Lipid Profile - page 1"));
    painter.drawRect(60, 120, 400, 200);
    // Starts the second page; the page count of 2 in pdfShownAndSaved() depends on it.
    writer.newPage();
    painter.drawText(60, 80, QStringLiteral("Lipid Profile - page 2"));
    // Ending the painter completes the document. It has to happen before bytes is returned, or the
    // array would hold a PDF without its closing part.
    painter.end();
    return bytes;
}

// Wraps the content in the success envelope of the file service. The base64 text is passed on
// unchecked, which lets a test serve a broken one.
QByteArray answer(const QString &mime, const QString &base64)
{
    return QByteArray::fromStdString(
        Json{{"success", true},
             {"message", ""},
             {"data", Json{{"mimeType", mime.toStdString()}, {"base64", base64.toStdString()}}}}
            .dump());
}

} // namespace

// The file page: loading, the content by type, the error views and saving.
class TestFileViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void saveName_data();
    void saveName();
    void saveNameFuzz_data();
    void saveNameFuzz();
    void decoding_data();
    void decoding();
    void contentByType_data();
    void contentByType();
    void pdfShownAndSaved();
    void imageShownWithPanAndZoom();
    void corruptBase64WritesNothing();
    void failedLoad();
    void failedWrite();
    void screenshots();

private:
    // Registers the reply for one file id. It has to be called before the viewer starts loading
    // that id.
    void serve(const QString &id, const QString &mime, const QString &base64);
    QQuickWindow *open(const QString &fileId, const QString &fileName, int width = 900, int height = 700);
    // Null when nothing has the name or when the object found is not a visual item.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(m_view.find(name)); }
    // Finds the controller the page created, among the objects below the window. A new window
    // brings a new controller, so a pointer taken before close() must not be used after it.
    FileViewerController *viewerController() const
    {
        return m_view.window() ? m_view.window()->findChild<FileViewerController *>() : nullptr;
    }

    test::OrderHarness m_harness;
    // FileDialogs keeps a pointer to this member, so it has to stay at its address for the whole
    // run. answers holds what the dialog will return, suggested and groups what it was asked.
    test::FakeFileDialogs m_dialogs;
    QTemporaryDir m_out;
    // The exact bytes of the served PDF, kept so that the saved file can be compared with them.
    QByteArray m_pdf;
    test::ViewWindow m_view;
};

void TestFileViewer::initTestCase()
{
    m_harness.start();
    test::installDemoOrderFiles(m_harness.stub);
    QVERIFY(loadApplicationFonts());
    QVERIFY(m_out.isValid());
    // Has to be in place before the first download, or the viewer would ask through the real
    // dialogs and wait for a user.
    FileDialogs::setInstance(&m_dialogs);
    m_pdf = makePdf();
    // Served once for the whole run; both the test that saves the PDF and the one whose write
    // fails load it under this id.
    serve(QStringLiteral("FILE-T-PDF"), QStringLiteral("application/pdf"), QString::fromLatin1(m_pdf.toBase64()));
}

void TestFileViewer::cleanupTestCase()
{
    // The pointer is withdrawn while m_dialogs still exists, so nothing is left pointing at it
    // once the test object is gone.
    FileDialogs::setInstance(nullptr);
    m_harness.finish();
}

void TestFileViewer::cleanup()
{
    m_view.close();
    // Assigned in place, not replaced by another object: the recorded calls and unused answers go,
    // while the pointer held by FileDialogs stays valid.
    m_dialogs = test::FakeFileDialogs();
    Theme::instance()->setTheme(Theme::Light);
}

void TestFileViewer::serve(const QString &id, const QString &mime, const QString &base64)
{
    m_harness.stub.on("GET", QStringLiteral("/svc/file/getBase64/") + id, StubReply::json(answer(mime, base64)));
}

// Opens the page in a new window and returns null when the QML does not load, after printing why,
// or when the window does not get exposed. Callers check the result before they look for items.
QQuickWindow *TestFileViewer::open(const QString &fileId, const QString &fileName, int width, int height)
{
    QString error;
    // The id and name are set as window properties and the page binds to them. They are written
    // with the window's id in front, because a plain "fileId: fileId" would bind the property to
    // itself. Loading starts on completion, when both have their values.
    QQuickWindow *window = m_view.openInline(
        " property string fileId\n property string fileName\n"
        " FileViewer { id: viewer; fileId: window.fileId; fileName: window.fileName }\n"
        " Component.onCompleted: viewer.open()",
        {width, height}, &error, "import Velto.Orders\n", {{"fileId", fileId}, {"fileName", fileName}});
    if (!window) {
        qWarning().noquote() << error;
        return nullptr;
    }
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void TestFileViewer::saveName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mime");
    QTest::addColumn<QString>("suggested");
    // Only what follows the last dot counts as the extension: "Report.final.pdf" as a JPEG loses
    // ".pdf", keeps ".final" and gets ".jpg".
    QTest::newRow("extension replaced") << "Report.final.pdf"
                                        << "image/jpeg"
                                        << "Report.final.jpg";
    QTest::newRow("no dot") << "report"
                            << "application/pdf"
                            << "report.pdf";
    // A dot at the very start does not begin an extension. Cutting there would leave an empty
    // name, so ".hidden" stays whole and gets ".png" added.
    QTest::newRow("only dot first") << ".hidden"
                                    << "image/png"
                                    << ".hidden.png";
    QTest::newRow("gif") << "scan.jpeg"
                         << "image/gif"
                         << "scan.gif";
    // For a type without a known extension the name keeps its own, here ".txt"; the next row
    // expects the same for an empty type.
    QTest::newRow("type outside the table") << "notes.txt"
                                            << "text/plain"
                                            << "notes.txt";
    QTest::newRow("no type") << "notes.txt"
                             << ""
                             << "notes.txt";
    // The server's name never picks the folder nor carries characters Windows refuses.
    QTest::newRow("path separators") << "../../etc/passwd.pdf"
                                     << "application/pdf"
                                     << "....etcpasswd.pdf";
    // The separators and the colon are taken out and the letters between them stay, so the folders
    // run together with the file name instead of being cut off.
    QTest::newRow("windows path") << "C:\\Users\\lab\\cbc.pdf"
                                  << "application/pdf"
                                  << "CUserslabcbc.pdf";
    QTest::newRow("forbidden characters") << "a<b>|c*?\"d\t.png"
                                          << "image/png"
                                          << "abcd.png";
    // Dots and blanks at the end go together until neither is left: "report. . " shrinks to
    // "report", not to "report.".
    QTest::newRow("trailing dots and spaces") << "report. . "
                                              << "text/plain"
                                              << "report";
    // When cleaning removes every character, "file" takes the place of the name and the extension
    // of the type is added to it.
    QTest::newRow("nothing left") << "/\\:"
                                  << "application/pdf"
                                  << "file.pdf";
    // The part before the dot decides: "CON" is reserved on Windows with an extension too, so the
    // base is replaced and the type's ".pdf" is added.
    QTest::newRow("a Windows device") << "CON.pdf"
                                      << "application/pdf"
                                      << "file.pdf";
    // The blanks around the word and its lower case do not hide it. Here the whole name becomes
    // "file": the old ".txt" goes too, and text/plain adds none.
    QTest::newRow("a Windows device behind blanks") << " nul .txt"
                                                    << "text/plain"
                                                    << "file";
    // Control and format characters of any range go: a DEL, C1 controls, a right-to-left
    // override that would show "fdp.exe" as "exe.pdf", zero-width and tag characters.
    QTest::newRow("DEL and C1 controls") << "lab\x7f\u0085\u009breport.pdf"
                                         << "application/pdf"
                                         << "labreport.pdf";
    // The characters behind ".pdf" have to go before the extension is looked for; otherwise the
    // name would not end in ".pdf" as expected here.
    QTest::newRow("format characters") << "cbc\u202eexe.pdf\u200b\ufeff"
                                       << "application/pdf"
                                       << "cbcexe.pdf";
    // This character lies beyond U+FFFF and takes two UTF-16 units, so cleaning has to look at
    // whole code points; neither half alone shows what it is.
    QTest::newRow("a tag character") << "x\U000E0041.png"
                                     << "image/png"
                                     << "x.png";
    // Put together from parts, because a plain text literal converted to QString would end at the
    // NUL and the row would test "cbc" alone.
    QTest::newRow("NUL") << QString("cbc") + QChar(0) + "x.pdf"
                         << "application/pdf"
                         << "cbcx.pdf";
    // Cleaned once to the end: a blank a trailing dot hid is removed as well.
    QTest::newRow("blank behind a dot") << "report. \u00a0."
                                        << "text/plain"
                                        << "report";
}

void TestFileViewer::saveName()
{
    QFETCH(QString, name);
    QFETCH(QString, mime);
    QFETCH(QString, suggested);
    QCOMPARE(FileViewerController::suggestedName(name, mime), suggested);
}

// Whatever the server names a file, the save name is fit for a file and cleaning it again
// changes nothing; so is the suggestion with its extension.
void TestFileViewer::saveNameFuzz_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = velto::test::fuzzFileNames(300, 20261215);
    // The row carries its index, so a failing name can be run again by itself through its row
    // name.
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("fuzz %d", i) << names[i];
}

void TestFileViewer::saveNameFuzz()
{
    QFETCH(QString, name);
    const QString safe = FileViewerController::safeName(name);
    // The name must not be empty, must have no problem by the shared checker, where an empty text
    // means none, and must come out of a second cleaning unchanged. The last point shows that one
    // pass removes everything.
    QVERIFY(!safe.isEmpty());
    QCOMPARE(velto::test::fileNameProblem(safe), QString());
    QCOMPARE(FileViewerController::safeName(safe), safe);
    const QString suggested = FileViewerController::suggestedName(name, QStringLiteral("application/pdf"));
    QCOMPARE(velto::test::fileNameProblem(suggested), QString());
    // The suggestion is fed back in with the same type: ".pdf" is then replaced by ".pdf", so the
    // extension does not pile up.
    QCOMPARE(FileViewerController::suggestedName(suggested, QStringLiteral("application/pdf")), suggested);
}

// A missing record and a record with empty text give the same error; text that cannot be decoded
// gives another. In each failing row the bytes stay empty, so nothing half decoded gets through.
void TestFileViewer::decoding_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("base64");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("no record") << false << "" << QByteArray() << "Invalid file data";
    QTest::newRow("empty text") << true << "" << QByteArray() << "Invalid file data";
    // The eight characters, one of them padding, decode to the five bytes of "hello".
    QTest::newRow("valid") << true << "aGVsbG8=" << QByteArray("hello") << "";
    QTest::newRow("not base64") << true << "%%not*base64%%" << QByteArray() << "Invalid base64 data";
}

void TestFileViewer::decoding()
{
    QFETCH(bool, present);
    QFETCH(QString, base64);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // The flag chooses between a record and none at all, a difference the base64 column alone
    // could not express. The type is fixed, as decoding is judged here by the text.
    const auto decoded = FileViewerController::decode(
        present ? std::optional<FileBase64>(FileBase64{QStringLiteral("application/pdf"), base64}) : std::nullopt);
    QCOMPARE(decoded.bytes, bytes);
    QCOMPARE(decoded.error, error);
}

void TestFileViewer::contentByType_data()
{
    QTest::addColumn<QString>("mime");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("error");
    // Empty bytes in a row stand for the PDF made at the start; contentByType() puts it in their
    // place.
    QTest::newRow("pdf") << "application/pdf" << QByteArray() << "pdf"
                         << "";
    // The type is matched as a whole. With a parameter behind it the file counts as unsupported,
    // although the bytes served are the same valid PDF.
    QTest::newRow("pdf with parameters") << "application/pdf; charset=binary" << QByteArray() << "unsupported"
                                         << "";
    QTest::newRow("text") << "text/plain" << QByteArray("hello") << "unsupported"
                          << "";
    // The type says image but the bytes are none, so the error appears when the image is decoded,
    // after the base64 has been read without trouble.
    QTest::newRow("image that does not decode") << "image/png" << QByteArray("not a png") << "error"
                                                << "Failed to load image";
}

// Uses a bare controller without a window, because the choice of content is made there. Each row
// serves its own reply under the same id before the load starts.
void TestFileViewer::contentByType()
{
    QFETCH(QString, mime);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, content);
    QFETCH(QString, error);
    serve(QStringLiteral("FILE-T-TYPE"), mime, QString::fromLatin1((bytes.isEmpty() ? m_pdf : bytes).toBase64()));
    FileViewerController viewer;
    viewer.setFileId(QStringLiteral("FILE-T-TYPE"));
    QSignalSpy loading(&viewer, &FileViewerController::loadingChanged);
    viewer.start();
    QTRY_VERIFY(!viewer.loading());
    QCOMPARE(viewer.content(), content);
    QCOMPARE(viewer.errorText(), error);
}

// A PDF made here, shown from memory with its pages and saved through the dialog.
void TestFileViewer::pdfShownAndSaved()
{
    // The name ends in ".final", which counts as its extension. The suggestion checked below is
    // therefore "Lipid Profile.pdf", while the title shows the name unchanged.
    QVERIFY(open(QStringLiteral("FILE-T-PDF"), QStringLiteral("Lipid Profile.final")));
    FileViewerController *viewer = viewerController();
    QVERIFY(viewer);
    QTRY_VERIFY(!viewer->loading());
    QCOMPARE(viewer->content(), QStringLiteral("pdf"));
    QCOMPARE(viewer->pageCount(), 2);
    QCOMPARE(viewer->pdf()->status(), QPdfDocument::Status::Ready);
    QVERIFY(item(QStringLiteral("filePdfView"))->isVisible());
    // The page item is made after the document is ready, so it may not exist at first. The height
    // shows that it has been laid out and is not an empty placeholder.
    QTRY_VERIFY(item(QStringLiteral("pdfPage")) && item(QStringLiteral("pdfPage"))->height() > 100);
    QCOMPARE(item(QStringLiteral("fileViewerTitle"))->property("text").toString(),
             QStringLiteral("Lipid Profile.final"));

    // Cancelled: no snack bar, the button comes back.
    QSignalSpy messages(viewer, &FileViewerController::message);
    // An empty answer stands for a dialog that was cancelled. The viewer has to end the download
    // quietly, as a message here would be counted below.
    m_dialogs.answers = {std::nullopt};
    viewer->download();
    QTRY_VERIFY(!viewer->downloading());
    QCOMPARE(messages.size(), 0);

    const QString path = m_out.filePath(QStringLiteral("saved.pdf"));
    m_dialogs.answers = {path};
    // The second download goes through the button on the page, so the link from the button to the
    // controller is tested too. The point is ten pixels inside its corner.
    QTest::mouseClick(m_view.window(), Qt::LeftButton, {},
                      item(QStringLiteral("fileViewerDownload"))->mapToScene(QPointF(10, 10)).toPoint());
    // The dialog may answer at once: the save can end before the click returns.
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("success"));
    QCOMPARE(messages.last().at(1).toString(), QStringLiteral("File downloaded successfully"));
    // Two entries, one for the cancelled dialog and one for the saved file: the name is suggested
    // anew each time the dialog is opened.
    QCOMPARE(m_dialogs.suggested, (QStringList{"Lipid Profile.pdf", "Lipid Profile.pdf"}));
    QCOMPARE(m_dialogs.groups.first().first().label, QStringLiteral("PDF or Images"));
    QCOMPARE(m_dialogs.groups.first().first().extensions, (QStringList{"pdf", "png", "jpg", "jpeg", "gif"}));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Equal to the bytes written in makePdf(), so the way through base64, the viewer and the disk
    // changed nothing.
    QCOMPARE(saved.readAll(), m_pdf);
    QVERIFY(!viewer->downloading());
    QTRY_VERIFY(item(QStringLiteral("fileViewerSnack"))->isVisible());
}

// The demo's PNG report: shown in the pan and zoom view; the wheel zooms in.
void TestFileViewer::imageShownWithPanAndZoom()
{
    // This id is not served by a test here; it comes from the demo files installed in
    // initTestCase().
    QVERIFY(open(QStringLiteral("FILE-88103"), QStringLiteral("ORD-2026-001046-Lipid-scan.png")));
    FileViewerController *viewer = viewerController();
    QTRY_VERIFY(!viewer->loading());
    QCOMPARE(viewer->content(), QStringLiteral("image"));
    QCOMPARE(viewer->image().size(), QSize(640, 420));
    QQuickItem *view = item(QStringLiteral("fileImageView"));
    QQuickItem *image = item(QStringLiteral("fileImage"));
    QVERIFY(view->isVisible());
    // Taken after loading, when the image has its starting size in the view; the zoom is measured
    // against this width and not against the 640 pixels of the picture.
    const qreal before = image->width();
    QVERIFY(before > 0);
    const QPoint centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
    // One step of 120 is one notch of a common mouse wheel. For five of them to pass a factor of
    // 1.4, each has to enlarge the image by about 7 percent if the steps multiply, as 1.07 to the
    // fifth power is 1.40.
    for (int i = 0; i < 5; ++i) {
        QWheelEvent wheel(centre, m_view.window()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.window(), &wheel);
    }
    QTRY_VERIFY(image->width() > before * 1.4);
    // Wider than the view now: it pans.
    QTRY_VERIFY(view->property("contentWidth").toReal() > view->width());
}

void TestFileViewer::corruptBase64WritesNothing()
{
    // The text begins like base64 and then holds characters outside its alphabet. The whole file
    // has to be refused, not shown or saved up to that point.
    serve(QStringLiteral("FILE-T-BAD"), QStringLiteral("application/pdf"), QStringLiteral("JVBERi0x%%broken**"));
    QVERIFY(open(QStringLiteral("FILE-T-BAD"), QStringLiteral("broken.pdf")));
    FileViewerController *viewer = viewerController();
    QTRY_VERIFY(!viewer->loading());
    QCOMPARE(viewer->content(), QStringLiteral("error"));
    QCOMPARE(viewer->errorText(), QStringLiteral("Error: Invalid base64 data"));
    QVERIFY(item(QStringLiteral("fileErrorView"))->isVisible());
    QSignalSpy messages(viewer, &FileViewerController::message);
    m_dialogs.answers = {m_out.filePath(QStringLiteral("broken.pdf"))};
    viewer->download();
    // Compared at once, without waiting: the download has to give up on the bad text before
    // anything asynchronous begins.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.last().at(1).toString(), QStringLiteral("Failed to download file: Invalid base64 data"));
    QVERIFY(m_dialogs.suggested.isEmpty()); // not even asked where
    QVERIFY(!QFile::exists(m_out.filePath(QStringLiteral("broken.pdf"))));
    QVERIFY(!viewer->downloading());
}

// Two ways to end without a file: the server refuses, or it reports success and sends no record.
// Both leave the viewer on an error, but with different messages.
void TestFileViewer::failedLoad()
{
    m_harness.stub.on("GET", QStringLiteral("/svc/file/getBase64/FILE-T-GONE"),
                      StubReply::json(R"({"success": false, "message": "File not found", "data": null})"));
    FileViewerController viewer;
    viewer.setFileId(QStringLiteral("FILE-T-GONE"));
    QSignalSpy messages(&viewer, &FileViewerController::message);
    viewer.start();
    QTRY_VERIFY(!viewer.loading());
    QCOMPARE(messages.size(), 1);
    // The message quotes the server, while the error on the page comes from decoding a record that
    // is not there. The two texts therefore differ for one failure.
    QCOMPARE(messages.first().at(1).toString(), QStringLiteral("Failed to load file: File not found"));
    QCOMPARE(viewer.errorText(), QStringLiteral("Error: Invalid file data"));
    viewer.download();
    // With nothing loaded the download stops before the dialog opens, and its message differs from
    // the one for a file that cannot be decoded.
    QCOMPARE(messages.last().at(1).toString(), QStringLiteral("No file to download"));
    QVERIFY(m_dialogs.suggested.isEmpty());

    // A success without a record counts as a thrown error.
    m_harness.stub.on("GET", QStringLiteral("/svc/file/getBase64/FILE-T-EMPTY"),
                      StubReply::json(R"({"success": true, "message": "", "data": null})"));
    FileViewerController empty;
    empty.setFileId(QStringLiteral("FILE-T-EMPTY"));
    QSignalSpy emptyMessages(&empty, &FileViewerController::message);
    empty.start();
    QTRY_VERIFY(!empty.loading());
    QCOMPARE(emptyMessages.first().at(1).toString(), QStringLiteral("An error occurred while loading the file."));
    QCOMPARE(empty.content(), QStringLiteral("error"));
}

// The dialog returns a path in a folder that does not exist, so decoding succeeds and the failure
// comes from writing. The loaded file has to survive it.
void TestFileViewer::failedWrite()
{
    FileViewerController viewer;
    viewer.setFileId(QStringLiteral("FILE-T-PDF"));
    viewer.start();
    QTRY_VERIFY(!viewer.loading());
    QSignalSpy messages(&viewer, &FileViewerController::message);
    m_dialogs.answers = {m_out.filePath(QStringLiteral("no/such/folder/out.pdf"))};
    viewer.download();
    QTRY_COMPARE(messages.size(), 1);
    // Checks the start of the message alone; the reason behind it is left open.
    QVERIFY(messages.last().at(1).toString().startsWith(QStringLiteral("Failed to download file: ")));
    QVERIFY(!viewer.downloading());
    QCOMPARE(viewer.content(), QStringLiteral("pdf")); // still shown, can be saved again
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb): the page on a PDF and on an image.
void TestFileViewer::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    // The narrow row shows the phone layout; open() below gives widths up to 600 a height of 844
    // and the others 760.
    const struct
    {
        const char *id;
        const char *name;
        const char *shot;
        bool dark;
        int width;
    } shots[] = {{"FILE-88102", "ORD-2026-001046-Lipid.pdf", "file-viewer-pdf-light", false, 1100},
                 {"FILE-88102", "ORD-2026-001046-Lipid.pdf", "file-viewer-pdf-dark", true, 1100},
                 {"FILE-88103", "ORD-2026-001046-Lipid-scan.png", "file-viewer-image-light", false, 1100},
                 {"FILE-88103", "ORD-2026-001046-Lipid-scan.png", "file-viewer-image-phone", false, 390},
                 {"FILE-T-BAD", "broken.pdf", "file-viewer-error-light", false, 1100}};
    // Served again here, so that this test can run alone, without the one that registers the same
    // broken file earlier.
    serve(QStringLiteral("FILE-T-BAD"), QStringLiteral("application/pdf"), QStringLiteral("JVBERi0x%%broken**"));
    for (const auto &s : shots) {
        Theme::instance()->setTheme(s.dark ? Theme::Dark : Theme::Light);
        QVERIFY(open(QString::fromLatin1(s.id), QString::fromLatin1(s.name), s.width, s.width > 600 ? 760 : 844));
        QTRY_VERIFY(!viewerController()->loading());
        QVERIFY(m_view.save(QString::fromLatin1(s.shot)));
        // Closed before the next picture, so that viewerController() finds the controller of the
        // new window and the wait is for the right load.
        m_view.close();
    }
}

// The page is drawn in real windows, so this is the main for views. The moc output follows because
// the class with Q_OBJECT lives in this .cpp file.
VELTO_TEST_MAIN(TestFileViewer)
#include "tst_file_viewer.moc"

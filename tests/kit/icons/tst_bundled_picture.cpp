// The kit's picture of a built-in file: which file it reads at a pixel ratio, that it draws
// the picture fitted and whole without Qt's picture plugins, and a picture that is missing.
#include "bundled_picture.h"
#include "test_main.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using velto::BundledPicture;

namespace {

// Whether any of Qt's picture plugins is loaded in this process (reading or writing a
// picture the usual way loads all of them).
bool picturePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The largest difference of any colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            largest = std::max(
                {largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestBundledPicture : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // First: nothing in this process has read a picture yet.
    // Drawn fitted into a wider item (aspect kept, centred), pixel for pixel at its own
    // height; another source replaces it. Read with the built-in reader: no picture plugin
    // is loaded for it.
    void drawsFittedWithoutPicturePlugins()
    {
        QVERIFY2(!picturePluginLoaded(), "a picture plugin was loaded before the test");
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The kit's logo is 380 × 150: shown at its height in an item 40 px wider.
        component.setData(R"(
            import QtQuick
            import Velto.Kit
            Window {
                width: 420; height: 150; color: "white"; visible: true
                BundledPicture { objectName: "picture"; width: 420; height: 150 }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        auto *picture = window->findChild<BundledPicture *>(QStringLiteral("picture"));
        QVERIFY(picture);
        QCOMPARE(picture->status(), BundledPicture::Null);

        QSignalSpy status(picture, &BundledPicture::statusChanged);
        picture->setSource(QUrl(QStringLiteral("qrc:/velto/images/logo_light.png")));
        QCOMPARE(picture->status(), BundledPicture::Ready);
        QCOMPARE(status.count(), 1);
        QCOMPARE(picture->sourceSize(), QSize(380, 150));
        QCOMPARE(picture->implicitWidth(), 380.0);
        QCOMPARE(picture->implicitHeight(), 150.0);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->effectiveDevicePixelRatio(), 1.0);

        const auto expected = [](const QString &file) {
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            QImage over(reader.size(), QImage::Format_ARGB32);
            over.fill(Qt::white);
            QPainter(&over).drawImage(0, 0, reader.read());
            return over;
        };
        const auto drawnMatches = [&](const QString &file) {
            const QImage shot = window->grabWindow();
            const QImage margins[] = {shot.copy(0, 0, 20, 150), shot.copy(400, 0, 20, 150)};
            for (const QImage &margin : margins) {
                QImage white(margin.size(), QImage::Format_ARGB32);
                white.fill(Qt::white);
                if (largestDifference(margin, white) != 0)
                    return false;
            }
            return largestDifference(shot.copy(20, 0, 380, 150), expected(file)) <= 2;
        };
        QTRY_VERIFY(drawnMatches(QStringLiteral(":/velto/images/logo_light.png")));

        picture->setSource(QUrl(QStringLiteral("qrc:/velto/images/logo_dark.png")));
        QCOMPARE(status.count(), 2);
        QTRY_VERIFY(drawnMatches(QStringLiteral(":/velto/images/logo_dark.png")));
        QVERIFY(!picturePluginLoaded());
    }

    void fileAtRatio_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("read");

        QTest::newRow("1x screen") << "pic.png" << 1.0 << "pic.png";
        QTest::newRow("2x screen") << "pic.png" << 2.0 << "pic@2x.png";
        QTest::newRow("1.5x screen takes 2x") << "pic.png" << 1.5 << "pic@2x.png";
        QTest::newRow("no 2x file") << "single.png" << 2.0 << "single.png";
        QTest::newRow("no suffix") << "nosuffix" << 2.0 << "nosuffix";
    }
    void fileAtRatio()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QString, read);
        QVERIFY(m_dir.isValid());
        // Only the files' being there counts.
        for (const char *file : {"pic.png", "pic@2x.png", "single.png", "nosuffix"}) {
            QFile touched(path(QString::fromLatin1(file)));
            QVERIFY(touched.open(QIODevice::WriteOnly));
        }
        QCOMPARE(BundledPicture::fileFor(QUrl::fromLocalFile(path(name)), ratio), path(read));
    }

    // Only built-in or local files: a network address reads nothing.
    void networkAddressReadsNothing()
    {
        QVERIFY(BundledPicture::fileFor(QUrl(QStringLiteral("https://example.com/pic.png")), 1.0).isEmpty());
    }

    // A picture that cannot be read is an error with no size, said once in the log.
    void missingPicture()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Velto.Kit\nBundledPicture {}", QUrl());
        std::unique_ptr<QObject> root(component.create());
        auto *picture = qobject_cast<BundledPicture *>(root.get());
        QVERIFY2(picture, qPrintable(component.errorString()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Could not read the picture .*gone\\.png")));
        picture->setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.png"))));
        QCOMPARE(picture->status(), BundledPicture::Error);
        QVERIFY(picture->sourceSize().isEmpty());
        QCOMPARE(picture->implicitWidth(), 0.0);
        // Nor is one from the network read.
        QTest::ignoreMessage(QtWarningMsg, "Not a built-in or local picture: https://example.com/pic.png");
        picture->setSource(QUrl(QStringLiteral("https://example.com/pic.png")));
        QCOMPARE(picture->status(), BundledPicture::Error);
        picture->setSource(QUrl());
        QCOMPARE(picture->status(), BundledPicture::Null);
    }
};

VELTO_TEST_MAIN(TestBundledPicture)
#include "tst_bundled_picture.moc"

#include "bundled_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThread>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBundledPicture, "velto.pictures")

namespace velto {

namespace {

// Decoded pictures by file, kept for the run: the program has a handful, shown again and
// again (the sign-in logo in two places of each auth page). GUI thread only.
QImage decoded(const QString &file)
{
    static QHash<QString, QImage> pictures;
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    if (const auto found = pictures.constFind(file); found != pictures.constEnd())
        return *found;
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) {
        qCWarning(lcBundledPicture).noquote() << "Could not read the picture" << file << device.errorString();
        return {};
    }
    // Read as its suffix names it: left to find the format itself, the reader would first
    // load every picture plugin of the system to ask each whether it reads the file.
    QImageReader reader(&device, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull())
        qCWarning(lcBundledPicture).noquote() << "Could not read the picture" << file << reader.errorString();
    else
        pictures.insert(file, picture);
    return picture;
}

// Device pixels per point of a picture file: 2 for an "@2x" one.
qreal ratioOf(const QString &file)
{
    return file.contains(QLatin1String("@2x.")) ? 2.0 : 1.0;
}

} // namespace

BundledPicture::BundledPicture(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void BundledPicture::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    if (isComponentComplete())
        load();
    emit sourceChanged();
}

void BundledPicture::setMipmap(bool mipmap)
{
    if (m_mipmap == mipmap)
        return;
    m_mipmap = mipmap;
    m_pictureChanged = true;
    update();
    emit mipmapChanged();
}

QString BundledPicture::fileFor(const QUrl &resolved, qreal devicePixelRatio)
{
    const QString file = QQmlFile::urlToLocalFileOrQrc(resolved);
    if (file.isEmpty() || devicePixelRatio <= 1.0)
        return file;
    const qsizetype dot = file.lastIndexOf(u'.');
    const qsizetype slash = file.lastIndexOf(u'/');
    if (dot <= slash + 1)
        return file;
    const QString twice = file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
    return QFile::exists(twice) ? twice : file;
}

qreal BundledPicture::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
}

void BundledPicture::load()
{
    const QQmlContext *context = qmlContext(this);
    const QUrl resolved = context ? context->resolvedUrl(m_source) : m_source;
    const QString file = m_source.isEmpty() ? QString() : fileFor(resolved, pixelRatio());
    // The same file again (another window of the same pixel ratio): nothing to read or draw anew.
    if (!file.isEmpty() && file == m_file && m_status == Ready)
        return;
    m_file = file;
    if (file.isEmpty() && !m_source.isEmpty())
        qCWarning(lcBundledPicture).noquote() << "Not a built-in or local picture:" << resolved.toString();
    m_picture = file.isEmpty() ? QImage() : decoded(file);
    m_pictureChanged = true;
    const Status status = m_source.isEmpty() ? Null : m_picture.isNull() ? Error : Ready;
    setImplicitSize(m_picture.width() / ratioOf(file), m_picture.height() / ratioOf(file));
    update();
    if (status != m_status || status == Ready) {
        m_status = status;
        emit statusChanged();
    }
}

void BundledPicture::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void BundledPicture::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Another window or screen may take the other file.
    if (isComponentComplete() &&
        ((change == ItemSceneChange && value.window) || change == ItemDevicePixelRatioHasChanged))
        load();
    QQuickItem::itemChange(change, value);
}

QSGNode *BundledPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // Another picture gets a node of its own: the node owns its texture, and takes it along.
    if (node && m_pictureChanged) {
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_picture, m_mipmap ? QQuickWindow::TextureHasMipmaps
                                                                              : QQuickWindow::CreateTextureOptions()));
        node->setOwnsTexture(true);
        m_pictureChanged = false;
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setMipmapFiltering(m_mipmap ? QSGTexture::Linear : QSGTexture::None);
    // Fitted: the whole picture in the item, its aspect kept, centred.
    const QSizeF shown = QSizeF(m_picture.size()) / ratioOf(m_file);
    const qreal scale = std::min(width() / shown.width(), height() / shown.height());
    const QSizeF fitted = shown * scale;
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    return node;
}

} // namespace velto

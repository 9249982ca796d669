#include "tile_cache.h"

#include "maps_web_client.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcTiles, "velto.maps")

// Failed tiles are not asked again in this run; the set is forgotten before it grows large.
constexpr int kFailedLimit = 1024;

// The tile's image as drawn, or a null image when the data is no image. Runs on a worker.
QImage decodeTile(const QByteArray &data)
{
    QImage image;
    if (!image.loadFromData(data))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

size_t qHash(const TileKey &key, size_t seed)
{
    return ::qHash((quint64(quint32(key.zoom)) << 48) ^ (quint64(quint32(key.x)) << 24) ^ quint64(quint32(key.y)),
                   seed);
}

TileCache::TileCache(QObject *parent) : QObject(parent)
{
    m_images.setMaxCost(kDefaultCapacity);
}

TileCache::~TileCache()
{
    for (QNetworkReply *reply : std::as_const(m_inFlight)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void TileCache::setNetworkAccessManager(QNetworkAccessManager *network)
{
    m_network = network;
}

void TileCache::setUrlTemplate(const QString &urlTemplate)
{
    if (urlTemplate == m_template)
        return;
    m_template = urlTemplate;
    m_images.clear();
    m_failed.clear();
    m_queue.clear();
    m_decoding.clear();
    ++m_generation;
    m_templateUsable = templateUsable();
    // The template itself is not printed: a tile service's key may ride in it.
    if (!urlTemplate.isEmpty() && !m_templateUsable)
        qCWarning(lcTiles).noquote()
            << "Map tiles: the tile address is not a usable https address with {z}, {x} and {y} in its path; none are fetched";
}

void TileCache::setCapacity(int tiles)
{
    m_images.setMaxCost(qMax(1, tiles));
}

bool TileCache::templateUsable() const
{
    // Judge the addresses that will be fetched: two tiles' addresses, substituted, must be
    // valid, safe, free of leftover braces, and on the same server (a placeholder in the
    // host would send each tile to another computer).
    const QUrl first(tileUrl({1, 0, 1}), QUrl::StrictMode);
    const QUrl second(tileUrl({12, 2925, 1710}), QUrl::StrictMode);
    for (const QUrl &url : {first, second}) {
        const QString text = url.toString();
        if (!url.isValid() || url.host().isEmpty() || !isSafeMapsAddress(url) || text.contains(QLatin1Char('{')) ||
            text.contains(QLatin1Char('}')) || text.contains(QLatin1String("%7B"), Qt::CaseInsensitive) ||
            text.contains(QLatin1String("%7D"), Qt::CaseInsensitive))
            return false;
    }
    return first.scheme() == second.scheme() && first.authority() == second.authority();
}

QString TileCache::tileUrl(const TileKey &key) const
{
    QString url = m_template;
    url.replace(QLatin1String("{z}"), QString::number(key.zoom));
    url.replace(QLatin1String("{x}"), QString::number(key.x));
    url.replace(QLatin1String("{y}"), QString::number(key.y));
    return url;
}

const QImage *TileCache::image(const TileKey &key)
{
    return m_images.object(key);
}

void TileCache::want(const QList<TileKey> &keys)
{
    m_queue.clear();
    if (!m_templateUsable || !m_network)
        return;
    for (const TileKey &key : keys) {
        if (!m_images.contains(key) && !m_inFlight.contains(key) && !m_decoding.contains(key) &&
            !m_failed.contains(key))
            m_queue.append(key);
    }
    startNext();
}

void TileCache::startNext()
{
    while (m_inFlight.size() < kParallelRequests && !m_queue.isEmpty() && m_network) {
        const TileKey key = m_queue.takeFirst();
        // A plain request: the tile server is no business of the backend's session.
        QNetworkRequest request{QUrl(tileUrl(key))};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        m_inFlight.insert(key, reply);
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
    }
}

void TileCache::finished(QNetworkReply *reply, const TileKey &key)
{
    reply->deleteLater();
    m_inFlight.remove(key);
    // An answer for a template since replaced says nothing of this one's tiles. (The
    // address asked, not the one a redirect ended at.)
    const bool current = !m_template.isEmpty() && reply->request().url() == QUrl(tileUrl(key));
    if (current && reply->error() != QNetworkReply::NoError) {
        failed(key);
    } else if (current) {
        m_decoding.insert(key);
        // Continued through a watcher of this cache's own, not through the application: a
        // decode that ends as the program closes then leaves nothing queued on the
        // application, and one that ends after the cache has gone is dropped with it.
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key, generation = m_generation] {
            watcher->deleteLater();
            decoded(key, generation, watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(&decodeTile, reply->readAll()));
    }
    startNext();
}

void TileCache::decoded(const TileKey &key, quint64 generation, const QImage &image)
{
    // A tile of a template since replaced is no longer this cache's.
    if (generation != m_generation)
        return;
    m_decoding.remove(key);
    if (image.isNull()) {
        failed(key);
        return;
    }
    m_images.insert(key, new QImage(image));
    emit tileReady(key);
}

void TileCache::failed(const TileKey &key)
{
    if (m_failed.size() >= kFailedLimit)
        m_failed.clear();
    m_failed.insert(key);
}

} // namespace velto

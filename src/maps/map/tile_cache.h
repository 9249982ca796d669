#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace velto {

// One tile of the map: zoom level and column/row at that level.
struct TileKey
{
    int zoom = 0;
    int x = 0;
    int y = 0;
    bool operator==(const TileKey &) const = default;
};
size_t qHash(const TileKey &key, size_t seed = 0);

// The map's tiles in memory: at most `capacity` decoded images, the least recently used
// going first, fetched from a URL template ("{z}", "{x}", "{y}") through the network
// access it is given. Tile requests carry no header of the backend (no token, no device
// id); a template whose tile addresses are not https (other than to this computer), keep a
// stray brace, or change server from tile to tile fetches nothing, with one console line.
// Only the tiles last asked for are fetched, a few at a time, so a fast pan across the
// world does not queue every tile it passed. A fetched tile is decoded on a worker thread,
// so the frames a pan draws meanwhile do not wait for it.
class TileCache : public QObject
{
    Q_OBJECT
public:
    explicit TileCache(QObject *parent = nullptr);
    ~TileCache() override;

    void setNetworkAccessManager(QNetworkAccessManager *network);
    void setUrlTemplate(const QString &urlTemplate);
    QString urlTemplate() const { return m_template; }
    void setCapacity(int tiles);
    int capacity() const { return int(m_images.maxCost()); }

    // The image of a tile when it is held (the tile counts as just used), else null.
    const QImage *image(const TileKey &key);
    // The tiles a view shows now, most wanted first: those not held are fetched; requests
    // for tiles no longer wanted that have not started are forgotten.
    void want(const QList<TileKey> &keys);

    int heldCount() const { return int(m_images.count()); }
    // Tiles being fetched (a decode in progress is not a request).
    int inFlightCount() const { return int(m_inFlight.size()); }
    int decodingCount() const { return int(m_decoding.size()); }
    QString tileUrl(const TileKey &key) const;

    static constexpr int kDefaultCapacity = 160;
    static constexpr int kParallelRequests = 6;

signals:
    void tileReady(const velto::TileKey &key);

private:
    bool templateUsable() const;
    void startNext();
    void finished(QNetworkReply *reply, const TileKey &key);
    void decoded(const TileKey &key, quint64 generation, const QImage &image);
    void failed(const TileKey &key);

    QPointer<QNetworkAccessManager> m_network;
    QString m_template;
    bool m_templateUsable = false;
    QCache<TileKey, QImage> m_images;
    QHash<TileKey, QNetworkReply *> m_inFlight;
    QList<TileKey> m_queue;
    QSet<TileKey> m_failed;
    QSet<TileKey> m_decoding;
    // Bumped when the template changes: decodes begun before it belong to other tiles.
    quint64 m_generation = 0;
};

} // namespace velto

#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velto {

// A picture built into the program (a resource or a local file, never one from the network),
// decoded on the GUI thread when its source is set and drawn fitted into the item (aspect
// kept, centred). On a screen of more than one device pixel per point, the picture's "@2x"
// file is taken where there is one, as Image does.
//
// Image would do, but its loader loads every picture plugin the system has (to learn their
// file suffixes) before its first picture, on a thread of its own: milliseconds of processor
// time at the start, whose only picture is the sign-in logo. This reads a file in the format
// its suffix names, with that format's reader alone (Qt's own for PNG), and draws the
// decoded picture as one texture.
class BundledPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // Drawn with mipmaps where the renderer has them, as Image's property (smoothing is the
    // item's own `smooth`).
    Q_PROPERTY(bool mipmap READ mipmap WRITE setMipmap NOTIFY mipmapChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // The decoded picture's size in pixels (the "@2x" file's where that was taken).
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY statusChanged)

public:
    // As Image's, so that a page can wait for it the same way (it is never Loading).
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit BundledPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool mipmap() const { return m_mipmap; }
    void setMipmap(bool mipmap);
    Status status() const { return m_status; }
    QSize sourceSize() const { return m_picture.size(); }

    // The file the picture is read from at this pixel ratio: "name@2x.ext" above 1 where it
    // exists, else the file itself; empty for a source that is not a built-in or local file.
    static QString fileFor(const QUrl &resolved, qreal devicePixelRatio);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

signals:
    void sourceChanged();
    void mipmapChanged();
    void statusChanged();

private:
    void load();
    qreal pixelRatio() const;

    QUrl m_source;
    QString m_file;
    QImage m_picture;
    Status m_status = Null;
    bool m_mipmap = false;
    bool m_pictureChanged = false;
};

} // namespace velto

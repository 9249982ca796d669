#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The frame's views that the kit's pages show, lent by the frame before any page loads.
// QML: FrameViews.appBar, the URL of the app bar (it takes `title`, `drawer` and `actions`);
// empty where the program holds no frame.
class FrameViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl appBar READ appBar CONSTANT)

public:
    explicit FrameViews(QObject *parent = nullptr) : QObject(parent) {}

    static void setAppBar(const QUrl &view);
    QUrl appBar() const;
};

} // namespace velto

#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velto {

class RouteStackModel;

// One page on a stack: a routed screen, or the shell page holding a stack of its own.
struct RouteEntry
{
    QString key; // equal keys mean the same page: screen and matched path
    QString screen;
    QString location;                 // the location this page shows, query included
    QVariantMap arguments;            // path parameters the screen is built with
    RouteStackModel *pages = nullptr; // the shell's own stack; null for other pages
};

// A page stack, bottom first. Roles (QML names):
//   key, screen, location, arguments (map), query (map: the location's query, each key's
//   first value decoded), pageUrl (the QML page to build), placeholder (pageUrl is the
//   generic placeholder), pages (the shell's stack or null).
class RouteStackModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the Router")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ScreenRole,
        LocationRole,
        ArgumentsRole,
        QueryRole,
        PageUrlRole,
        PlaceholderRole,
        PagesRole,
    };

    explicit RouteStackModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The query of a location as a map: "a=1&b=x%20y" gives {a: "1", b: "x y"}; a key
    // given twice keeps its first value.
    static QVariantMap queryOf(const QString &location);

    // All roles of a row as a map (QML's way to read a row outside a view).
    Q_INVOKABLE QVariantMap get(int row) const;

    const RouteEntry &at(int row) const { return m_entries.at(row); }
    const RouteEntry &top() const { return m_entries.constLast(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Keeps the leading rows whose keys equal those of `entries` (updating their location;
    // a kept shell row keeps its own stack), drops the rest and appends what follows.
    // The stacks of dropped rows are deleted. Answers how many rows were kept.
    int replaceFrom(const QList<RouteEntry> &entries);
    void append(const RouteEntry &entry);
    void removeLast();
    void setTopLocation(const QString &location);

signals:
    void countChanged();

private:
    void setLocation(int row, const QString &location);

    QList<RouteEntry> m_entries;
};

} // namespace velto

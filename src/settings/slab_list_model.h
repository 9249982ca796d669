#pragma once

#include "slab_policy.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// One card of the slab editor: the slab as it will be saved and the four texts its fields
// show. The texts may differ from the slab while an edit fails its checks.
struct SlabRow
{
    Slab slab;
    QString nameText;
    QString fromText;
    QString toText;
    QString feeText;
};

// The slabs of the editor in the order shown, each with its field texts, and the change
// set: the names of the slabs changed since the last load or save, in the order first
// changed. Two slabs of one name share one entry.
//
// Roles: position (from 1), slabName, nameText, fromText, toText, feeText, active,
// changed (the change set holds the slab's name).
class SlabListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the slab editor")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PositionRole = Qt::UserRole + 1,
        SlabNameRole,
        NameTextRole,
        FromTextRole,
        ToTextRole,
        FeeTextRole,
        ActiveRole,
        ChangedRole,
    };
    enum class Field { Name, From, To, Fee };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const SlabRow &at(int row) const { return m_rows.at(row); }
    QList<Slab> slabs() const;

    void reset(const QList<SlabRow> &rows);
    void append(const SlabRow &row);
    void remove(int row);
    void replaceSlab(int row, const Slab &slab);
    void setText(int row, Field field, const QString &text);
    // Orders the rows by start, keeping the order of equal starts; texts move with them.
    void sortByFrom();

    // The change set.
    void record(const QString &name);
    void forget(const QString &name);
    void clearChanges();
    int changeCount() const { return int(m_changed.size()); }
    const QStringList &changedNames() const { return m_changed; }

signals:
    void countChanged();
    void changesChanged();

private:
    void changedRolesChanged();

    QList<SlabRow> m_rows;
    QStringList m_changed;
};

} // namespace velto

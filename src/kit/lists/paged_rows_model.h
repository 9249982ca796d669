#pragma once

#include "paged_list_model.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <utility>

namespace velto {

// A paged list whose rows are records with a key (an id): the role table, a row by its
// key, a row replaced in place and the busy flags of a row's actions. Subclass it through
// PagedRows<Row>, which keeps the rows.
//
// Busy flags are kept by row key and action code, so they survive the row being replaced
// by an action's answer and are gone when the screen forgets them; changing one
// notifies the row's busy roles (the roles whose values show the flags).
class PagedRowsModel : public PagedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the screens' paged row models")

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roles; }

    // The row of a key, or -1.
    int rowOf(const QString &key) const;
    QString keyAt(int row) const { return keyOfRow(row); }

    // An action of a row has its request in flight (or no longer).
    void setBusy(const QString &key, const QString &code, bool busy);
    // Forgets the busy actions of a row.
    void clearBusy(const QString &key);
    QSet<QString> busyCodes(const QString &key) const { return m_busy.value(key); }

    // Only a user holding it may load ("" lets everybody); asked before each request.
    void setCapability(const QString &capability) { m_capability = capability; }
    QString capability() const { return m_capability; }

protected:
    // roles: the role table; busyRoles: the roles that change with a row's busy flags.
    PagedRowsModel(QHash<int, QByteArray> roles, QList<int> busyRoles, QObject *parent);

    bool canLoad() const override;
    virtual int rowsSize() const = 0;
    virtual QString keyOfRow(int row) const = 0;
    // One role of a valid row.
    virtual QVariant roleData(int row, int role) const = 0;

    // Tells the views a row has new values (all roles, or the given ones).
    void rowChanged(int row, const QList<int> &roles = {});
    // Tells the views every row has new values of the given roles (a new style, say).
    void allRowsChanged(const QList<int> &roles);

private:
    QHash<int, QByteArray> m_roles;
    QList<int> m_busyRoles;
    QHash<QString, QSet<QString>> m_busy; // row key → action codes in flight
    QString m_capability;
};

// The rows of one record type. A subclass says how a page's rows read and what each role
// of a row is; rows are replaced, never edited in place.
//
// A page's rows are read on a worker thread by a plain function of the page (a static
// member or a free function): it can hold no model, QObject or other state that the UI
// thread changes meanwhile.
template <class Row>
class PagedRows : public PagedRowsModel
{
public:
    // Reads a page's rows; throws at a row that does not read.
    using RowReader = QList<Row> (*)(const SearchResponse &page);

    const Row &at(int row) const { return m_rows.at(row); }
    const QList<Row> &rows() const { return m_rows; }
    // A row takes a new value; the views hear of it.
    void replace(int row, Row value)
    {
        m_rows[row] = std::move(value);
        rowChanged(row);
    }

protected:
    PagedRows(QHash<int, QByteArray> roles, QList<int> busyRoles, RowReader readRows, QObject *parent)
        : PagedRowsModel(std::move(roles), std::move(busyRoles), parent), m_readRows(readRows)
    {
    }
    // The key of a row: its id unless the record has none.
    virtual QString keyOf(const Row &row) const
    {
        if constexpr (requires { QString(row.id); })
            return row.id;
        else
            return QString();
    }
    virtual QVariant roleOf(const Row &row, int role) const = 0;

    int rowsSize() const override { return int(m_rows.size()); }
    QString keyOfRow(int row) const override { return keyOf(m_rows.at(row)); }
    QVariant roleData(int row, int role) const override { return roleOf(m_rows.at(row), role); }
    PageReading pageReading() const override
    {
        return [readRows = m_readRows](const SearchResponse &page) -> std::shared_ptr<PageRows> {
            auto read = std::make_shared<ReadRows>();
            read->rows = readRows(page);
            return read;
        };
    }
    qsizetype stageRows(PageRows &read) override
    {
        m_staged = std::move(static_cast<ReadRows &>(read).rows);
        return m_staged.size();
    }
    void commitStagedRows() override
    {
        m_rows.append(std::move(m_staged));
        m_staged.clear();
    }
    void clearRows() override { m_rows.clear(); }

private:
    struct ReadRows : PageRows
    {
        QList<Row> rows;
    };

    RowReader m_readRows;
    QList<Row> m_rows;
    QList<Row> m_staged;
};

} // namespace velto

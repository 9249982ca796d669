#pragma once

#include "lab.h"
#include "lab_list_query.h"
#include "paged_rows_model.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The provider's labs, fifteen to a page, in the order of the pages. Each load asks the
// lab search with the query its screen set.
//
// Roles: labId, name, email and phone ("Not provided" when absent), address (the card's
// one line of it), status (the code, null when absent), logo (an http(s) URL or ""),
// documents ("" or "<n> document(s)"), row (the whole lab as a map).
class LabListModel : public PagedRows<Lab>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the labs screen")

public:
    enum Role {
        LabIdRole = Qt::UserRole + 1,
        NameRole,
        EmailRole,
        PhoneRole,
        AddressRole,
        StatusRole,
        LogoRole,
        DocumentsRole,
        RowRole
    };

    explicit LabListModel(QObject *parent = nullptr);

    void setQuery(const LabListQuery &query) { m_query = query; }
    const LabListQuery &query() const { return m_query; }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<Lab> readRows(const SearchResponse &page);
    QString keyOf(const Lab &row) const override { return row.id.value_or(QString()); }
    QVariant roleOf(const Lab &row, int role) const override;
    QString thrownErrorMessage(const QString &error) const override;

private:
    LabListQuery m_query;
};

} // namespace velto

#pragma once

#include "paged_rows_model.h"
#include "reagent.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// A lab's reagents, twenty to a page, searched by name.
// Roles: reagentId, name, stockText ("12 ml").
class ReagentListModel : public PagedRows<Reagent>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reagents screen")

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, StockRole };

    explicit ReagentListModel(QObject *parent = nullptr);

    QString labId;
    std::optional<QString> search;

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<Reagent> readRows(const SearchResponse &page) { return page.rowsAs<Reagent>(); }
    QVariant roleOf(const Reagent &row, int role) const override;
};

} // namespace velto

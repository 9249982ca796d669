#pragma once

#include "json_fwd.h"
#include "list_filter_values.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace velto {

// One request of the lab search, built afresh from the list's state.
struct LabListQuery
{
    int pageSize = 15;
    qint64 pageNumber = 1;
    std::optional<QString> name;      // the search text, sent as typed
    std::optional<bool> active;       // true: active labs only, false: inactive only
    std::optional<QString> status;    // one verification status code
    std::optional<QString> sortField; // "sortOn": name, createdAt, status or email
    QString sortOrder = QStringLiteral("asc");

    // pageNumber, pageSize, active, name, status, sortOn, sortOrder, in this order, the
    // absent ones as null.
    Json body() const;
};

// The labs list's filters as the list screen sees them: the account and verification
// status (counted) and the sort pair that the sheet edits with them ("Clear filters"
// keeps the order). The sheet's map is keyed active, status, sortField, sortOrder.
class LabListFilterValues : public ListFilterValues
{
public:
    explicit LabListFilterValues(LabListQuery &query) : m_query(query) {}

    int appliedCount() const override;
    bool anySet() const override { return appliedCount() > 0; }
    void clear() override;
    // The labs list takes no presets from its location.
    void presetFrom(const QString &) override {}
    QVariantMap sheetValues() const override;
    void takeSheetValues(const QVariantMap &values) override;
    void addTo(Json &body) const override;

private:
    LabListQuery &m_query;
};

} // namespace velto

#pragma once

#include "record_fwd.h"

#include <functional>

namespace velto {

// One page of a server-side search. The rows stay JSON as decoded: each caller reads
// them with its own row reader, so a bad row fails that caller's step, not the page.
struct SearchResponse
{
    qint64 pageNo = 0;
    qint64 totalCount = 0;
    qint64 totalPages = 0;
    std::optional<QList<JsonValue>> rows;

    VELTO_RECORD(SearchResponse);

    // The rows read with `reader` (empty when the page has none). Throws the reader's
    // ReadError, with the row's index in its path, at the first row that does not read.
    template <class Row>
    QList<Row> rowsAs(const std::function<Row(const nlohmann::ordered_json &)> &reader) const
    {
        QList<Row> out;
        if (!rows)
            return out;
        out.reserve(rows->size());
        for (qsizetype i = 0; i < rows->size(); ++i) {
            try {
                out.append(reader((*rows)[i].json()));
            } catch (ReadError &e) {
                e.prependIndex(i);
                e.prependKey("rows");
                e.setRecord(recordName);
                throw;
            }
        }
        return out;
    }
    // The same with the row record's own reader: page.rowsAs<User>().
    template <Record Row>
    QList<Row> rowsAs() const
    {
        return rowsAs<Row>(std::function<Row(const nlohmann::ordered_json &)>(&Row::fromJson));
    }
};

} // namespace velto

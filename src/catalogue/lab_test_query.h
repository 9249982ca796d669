#pragma once

#include "filter_values.h"
#include "json_fwd.h"

#include <QString>

#include <optional>

namespace velto {

// The filters and sort of the lab test list and its sheet, in the sheet's order: the
// mapping state (a flag the location's "mapped" presets; not on the badge), the
// department, the service types and the sort field with its order.
const FilterSpecs &labTestFilterSpecs();

namespace labtestkeys {
inline const QString mapped = QStringLiteral("mapped");
inline const QString department = QStringLiteral("department");
inline const QString serviceTypes = QStringLiteral("serviceTypes");
inline const QString sortOn = QStringLiteral("sortOn");
} // namespace labtestkeys

// One search of the lab's catalogue: the ten keys of the body, always all of them, in
// their order; what is not set travels as null.
struct LabTestQuery
{
    static constexpr int pageSize = 15;

    QString labId;
    qint64 pageNumber = 1;
    std::optional<QString> queryString;
    FilterValues filters{labTestFilterSpecs()};

    Json body() const;
};

} // namespace velto

#pragma once

#include "filter_sheet_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The labs list's filters and sort as the filter kit describes them: the account status
// (All, Active, Inactive; "active" in the search, null when not set), one verification
// status ("status", null when not set) and the sort field and order ("sortOn",
// "sortOrder"). Their keys are those of the list's sheet values: active, status,
// sortField, sortOrder.
const FilterSpecs &labFilterSpecs();

// The filter and sort sheet of the labs list: the kit's sheet over labFilterSpecs().
// QML input: values, the four values the list applies now (LabsScreenController.filters).
class LabFilterController : public velto::FilterSheetController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LabFilterController(QObject *parent = nullptr);
};

} // namespace velto

#pragma once

#include "filter_sheet_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The filter and sort sheet of the lab test list: the kit's sheet over the test filters
// (labTestFilterSpecs) in three tabs, "Filter" (mapping status, department), "Service"
// (service types) and "Sort".
//
// QML input: values, the values the list holds (LabTestsScreenController.filters:
// mapped, department, serviceTypes, sortOn, sortOrder; absent ones undefined).
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabTestFilterController : public velto::FilterSheetController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LabTestFilterController(QObject *parent = nullptr);
};

} // namespace velto

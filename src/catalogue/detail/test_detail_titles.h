#pragma once

// The display titles of the catalogue's enumerations, as the test page shows them.

#include "enums.h"

#include <QString>

namespace velto::testtitles {

QString subType(ETestSubType value);
QString workflow(ELabOrderWorkflowType value);
QString contrast(EContrastType value);
QString pregnancySafety(EPregnancySafety value);
QString reportFormat(EReportFormat value);
QString consent(EConsentType value);
QString contraindication(EContraindication value);

} // namespace velto::testtitles

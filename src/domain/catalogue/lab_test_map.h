#pragma once

// A lab's mapping of one master test of the catalogue, with its prices per service type.

#include "enums.h"
#include "record_fwd.h"

namespace velto {

// One parameter of a test: the master test's own, or the lab's override in a mapping.
struct LabTestParameter
{
    QString name;
    std::optional<QString> cptCode;
    std::optional<bool> calculated;

    VELTO_RECORD(LabTestParameter);
};

// The prices of one service type within a mapping. effectivePrice is stored as sent:
// the mapping form decides it, the record computes nothing.
struct ServicePricing
{
    std::optional<double> basePrice;
    std::optional<double> offerPrice;
    std::optional<double> effectivePrice;
    std::optional<bool> available;
    std::optional<qint64> serviceTypePriority;

    VELTO_RECORD(ServicePricing);
};

// At most one entry per service type; the entries keep the order they came in.
using ServicePricingMap = OrderedMap<ELabServiceType, ServicePricing>;

struct LabTestMap
{
    std::optional<QString> id;
    std::optional<QString> testId;
    std::optional<QString> labId;
    std::optional<QString> testName;
    std::optional<QString> labTestName;
    std::optional<bool> active;
    std::optional<QList<QString>> instructions;
    std::optional<ServicePricingMap> pricing;
    std::optional<qint64> reportingTimeInHours;
    std::optional<QList<LabTestParameter>> parameters;

    VELTO_RECORD(LabTestMap);
};

// The body that maps a test to a lab (or edits the mapping): eight keys in a fixed
// order, then "id" only when an existing mapping with an id is edited. It never
// carries the master test's name.
struct LabTestMappingRequest
{
    QString testId;
    QString labId;
    QString labTestName; // trimmed when written
    QList<QString> instructions;
    ServicePricingMap pricing;
    qint64 reportingTimeInHours = 0;
    bool active = true;
    QList<LabTestParameter> parameters;
    std::optional<QString> id;

    nlohmann::ordered_json toJson() const;
};

} // namespace velto

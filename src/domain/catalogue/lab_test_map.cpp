/*
 * Gives the mapping records their JSON key tables and writes the request that creates or edits a
 * mapping. The records go through the shared record macro, while the request is written by hand
 * because its text is trimmed and one key is conditional.
 */
#include "lab_test_map.h"
#include "record.h"

namespace velto {

auto LabTestParameter::fields()
{
    return std::tuple{
        field(&LabTestParameter::name, "name"),
        field(&LabTestParameter::cptCode, "cptCode"),
        field(&LabTestParameter::calculated, "calculated"),
    };
}
VELTO_DEFINE_RECORD(LabTestParameter)

auto ServicePricing::fields()
{
    return std::tuple{
        field(&ServicePricing::basePrice, "basePrice"),
        field(&ServicePricing::offerPrice, "offerPrice"),
        field(&ServicePricing::effectivePrice, "effectivePrice"),
        field(&ServicePricing::available, "available"),
        field(&ServicePricing::serviceTypePriority, "serviceTypePriority"),
    };
}
VELTO_DEFINE_RECORD(ServicePricing)

auto LabTestMap::fields()
{
    return std::tuple{
        field(&LabTestMap::id, "id"),
        field(&LabTestMap::testId, "testId"),
        field(&LabTestMap::labId, "labId"),
        field(&LabTestMap::testName, "testName"),
        field(&LabTestMap::labTestName, "labTestName"),
        field(&LabTestMap::active, "active"),
        field(&LabTestMap::instructions, "instructions"),
        field(&LabTestMap::pricing, "pricing"),
        field(&LabTestMap::reportingTimeInHours, "reportingTimeInHours"),
        field(&LabTestMap::parameters, "parameters"),
    };
}
VELTO_DEFINE_RECORD(LabTestMap)

nlohmann::ordered_json LabTestMappingRequest::toJson() const
{
    using detail::Codec;
    // The ordered object keeps keys in insertion order, so the order of the assignments below is
    // the order of the body.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["testId"] = testId.toStdString();
    body["labId"] = labId.toStdString();
    // Outer white space is dropped: "  CBC " is sent as "CBC", and a name of spaces alone as an
    // empty text.
    body["labTestName"] = labTestName.trimmed().toStdString();
    body["instructions"] = Codec<QList<QString>>::write(instructions);
    body["pricing"] = Codec<ServicePricingMap>::write(pricing);
    body["reportingTimeInHours"] = reportingTimeInHours;
    body["active"] = active;
    body["parameters"] = Codec<QList<LabTestParameter>>::write(parameters);
    // The test is for presence, not content: an id that is set but empty is still written.
    if (id)
        body["id"] = id->toStdString();
    return body;
}

} // namespace velto

/*
 * Gives each catalogue record the table that pairs its members with their keys. The four small
 * records come first and LabTest, which nests them, comes last. A member that is left out of its
 * table still compiles but has no key, so header and table have to be edited together.
 */
#include "lab_test.h"
#include "record.h"

namespace velto {

// All three members are optional, so a condition without a stated period can stay apart from one
// with an empty text.
auto SpecimenStability::fields()
{
    return std::tuple{
        field(&SpecimenStability::frozen, "frozen"),
        field(&SpecimenStability::refrigerator, "refrigerator"),
        field(&SpecimenStability::roomTemperature, "roomTemperature"),
    };
}
// fields() has a deduced return type, which C++ can use only once the body has been seen. This
// line therefore stays below the body, here and for the other records.
VELTO_DEFINE_RECORD(SpecimenStability)

auto Faq::fields()
{
    // Both members are plain texts and no orDefault is given, so this table names no substitute
    // for an entry that lacks one of them.
    return std::tuple{
        field(&Faq::question, "question"),
        field(&Faq::answer, "answer"),
    };
}
VELTO_DEFINE_RECORD(Faq)

auto FastingDetails::fields()
{
    // The key "required" belongs to this nested record and is separate from "fastingRequired" in
    // LabTest. Nothing here keeps the two in step.
    return std::tuple{
        field(&FastingDetails::required, "required"),
        field(&FastingDetails::durationHours, "durationHours"),
        field(&FastingDetails::instructions, "instructions"),
        field(&FastingDetails::allowsWater, "allowsWater"),
    };
}
VELTO_DEFINE_RECORD(FastingDetails)

auto PackageComposition::fields()
{
    // includedTestIds is an optional list, so "no list" and "an empty list" are different values.
    // Whether the test is a package at all is a key of LabTest, "isPackage".
    return std::tuple{
        field(&PackageComposition::includedTestIds, "includedTestIds"),
        field(&PackageComposition::packageType, "packageType"),
        field(&PackageComposition::displayComposition, "displayComposition"),
        field(&PackageComposition::mandatoryAsPackage, "mandatoryAsPackage"),
    };
}
VELTO_DEFINE_RECORD(PackageComposition)

auto LabTest::fields()
{
    // The order of the entries matters, as it is the order in which the record is written. A new
    // field needs a member in the header and an entry at the matching place here. The key is a
    // text of its own: renaming a member does not rename the key, and changing the key changes the
    // data format.
    return std::tuple{
        field(&LabTest::id, "id"),
        field(&LabTest::parentId, "parentId"),
        field(&LabTest::name, "name"),
        field(&LabTest::aliases, "aliases"),
        field(&LabTest::availableSeparately, "availableSeparately"),
        field(&LabTest::status, "status"),
        field(&LabTest::specimenRequired, "specimenRequired"),
        field(&LabTest::fastingRequired, "fastingRequired"),
        field(&LabTest::appointmentRequired, "appointmentRequired"),
        field(&LabTest::slug, "slug"),
        field(&LabTest::specimen, "specimen"),
        field(&LabTest::sampleType, "sampleType"),
        field(&LabTest::parameters, "parameters"),
        field(&LabTest::stability, "stability"),
        field(&LabTest::overview, "overview"),
        field(&LabTest::method, "method"),
        field(&LabTest::usefulFor, "usefulFor"),
        field(&LabTest::preTestInfo, "preTestInfo"),
        field(&LabTest::reportFrequency, "reportFrequency"),
        field(&LabTest::homeCollection, "homeCollection"),
        field(&LabTest::category, "category"),
        field(&LabTest::faq, "faq"),
        field(&LabTest::isPackage, "isPackage"),
        field(&LabTest::department, "department"),
        field(&LabTest::mapping, "mapping"),
        field(&LabTest::iconFamily, "iconFamily"),
        field(&LabTest::iconName, "iconName"),
        field(&LabTest::serviceTypes, "serviceTypes"),
        field(&LabTest::workflowType, "workflowType"),
        field(&LabTest::testSubType, "testSubType"),
        field(&LabTest::estimatedDurationMinutes, "estimatedDurationMinutes"),
        field(&LabTest::contraindications, "contraindications"),
        field(&LabTest::requiredEquipment, "requiredEquipment"),
        field(&LabTest::requiresContrast, "requiresContrast"),
        field(&LabTest::contrastType, "contrastType"),
        field(&LabTest::pregnancySafety, "pregnancySafety"),
        field(&LabTest::specialPreparations, "specialPreparations"),
        field(&LabTest::mayRequireSedation, "mayRequireSedation"),
        field(&LabTest::homeServiceInstructions, "homeServiceInstructions"),
        field(&LabTest::producesDigitalAssets, "producesDigitalAssets"),
        field(&LabTest::reportFormats, "reportFormats"),
        field(&LabTest::fastingDetails, "fastingDetails"),
        field(&LabTest::ageRestrictions, "ageRestrictions"),
        field(&LabTest::packageComposition, "packageComposition"),
        field(&LabTest::clinicalIndications, "clinicalIndications"),
        field(&LabTest::interpretationGuidelines, "interpretationGuidelines"),
        field(&LabTest::prescriptionRequired, "prescriptionRequired"),
        field(&LabTest::consentRequired, "consentRequired"),
        field(&LabTest::requiredConsentTypes, "requiredConsentTypes"),
        field(&LabTest::consentFormTemplates, "consentFormTemplates"),
        field(&LabTest::consentInstructions, "consentInstructions"),
        field(&LabTest::prescriptionValidityDays, "prescriptionValidityDays"),
        field(&LabTest::teleconsultationAvailable, "teleconsultationAvailable"),
        field(&LabTest::recommendedSpecialist, "recommendedSpecialist"),
    };
}
// Comes after the tables of SpecimenStability, Faq, FastingDetails and PackageComposition, since
// LabTest has members of all four types.
VELTO_DEFINE_RECORD(LabTest)

} // namespace velto

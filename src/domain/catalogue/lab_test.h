/*
 * Holds a catalogue test as plain data, with four small records nested in it. Nearly everything is
 * optional, which keeps "not stated" apart from false, 0 or an empty list, so a reader has to
 * check for a value before using it.
 */
#pragma once

// The full record of one master test of the catalogue as one lab sees it.

#include "lab_test_map.h"

namespace velto {

// How long a specimen keeps, by storage condition.
struct SpecimenStability
{
    // The periods are texts, not numbers, so they can be shown as they are but not compared or
    // added up without parsing.
    std::optional<QString> frozen;
    std::optional<QString> refrigerator;
    std::optional<QString> roomTemperature;

    // Declares fields(), whose body is in the .cpp file and must name each member above.
    VELTO_RECORD(SpecimenStability);
};

struct Faq
{
    QString question;
    QString answer;

    VELTO_RECORD(Faq);
};

struct FastingDetails
{
    // Three states: no value, false and true. A bare test of the optional asks only whether a
    // value is held, so a held false passes it; value_or(false) asks for the flag itself.
    std::optional<bool> required;
    // Whole hours, whereas LabTest::estimatedDurationMinutes counts minutes: twelve hours is 12
    // here and would be 720 there.
    std::optional<qint64> durationHours;
    std::optional<QString> instructions;
    std::optional<bool> allowsWater;

    VELTO_RECORD(FastingDetails);
};

struct PackageComposition
{
    // Ids only, so the names of the included tests have to be looked up elsewhere.
    std::optional<QList<QString>> includedTestIds;
    std::optional<QString> packageType;
    std::optional<QString> displayComposition;
    std::optional<bool> mandatoryAsPackage;

    VELTO_RECORD(PackageComposition);
};

// 54 fields; the writer emits every one of them, nulls included, in this order.
struct LabTest
{
    QString id;
    std::optional<QString> parentId;
    QString name;
    std::optional<QList<QString>> aliases;
    std::optional<bool> availableSeparately;
    std::optional<QString> status;
    std::optional<bool> specimenRequired;
    // Held independently of fastingDetails, which has its own required flag; the struct does not
    // make them agree.
    std::optional<bool> fastingRequired;
    std::optional<bool> appointmentRequired;
    std::optional<QString> slug;
    std::optional<QString> specimen;
    std::optional<QString> sampleType;
    std::optional<QList<LabTestParameter>> parameters;
    std::optional<SpecimenStability> stability;
    std::optional<QString> overview;
    std::optional<QString> method;
    std::optional<QString> usefulFor;
    std::optional<QString> preTestInfo;
    std::optional<QString> reportFrequency;
    std::optional<bool> homeCollection;
    std::optional<QString> category;
    std::optional<QList<Faq>> faq;
    std::optional<bool> isPackage;
    std::optional<ELabDepartment> department;
    std::optional<LabTestMap> mapping; // null while the lab has not mapped the test
    // Unlike their neighbours, the two icon texts are not optional: when unset they are empty, so
    // test them with isEmpty().
    QString iconFamily;
    QString iconName;
    std::optional<QList<ELabServiceType>> serviceTypes;
    std::optional<ELabOrderWorkflowType> workflowType;
    std::optional<ETestSubType> testSubType;
    std::optional<qint64> estimatedDurationMinutes;
    // No value means that nothing is stated, while an empty list states that there are none. Check
    // for a value before looping.
    std::optional<QList<EContraindication>> contraindications;
    std::optional<QString> requiredEquipment;
    std::optional<bool> requiresContrast;
    std::optional<EContrastType> contrastType;
    std::optional<EPregnancySafety> pregnancySafety;
    std::optional<QList<QString>> specialPreparations;
    std::optional<bool> mayRequireSedation;
    std::optional<QList<QString>> homeServiceInstructions;
    std::optional<bool> producesDigitalAssets;
    std::optional<QList<EReportFormat>> reportFormats;
    std::optional<FastingDetails> fastingDetails;
    std::optional<QList<QString>> ageRestrictions;
    std::optional<PackageComposition> packageComposition;
    std::optional<QString> clinicalIndications;
    std::optional<QString> interpretationGuidelines;
    std::optional<bool> prescriptionRequired;
    std::optional<bool> consentRequired;
    std::optional<QList<EConsentType>> requiredConsentTypes;
    // A QMap would sort the entries by key and so lose that order when the record is written
    // again.
    std::optional<OrderedMap<QString, QString>> consentFormTemplates; // texts only, in sent order
    std::optional<QString> consentInstructions;
    std::optional<qint64> prescriptionValidityDays;
    std::optional<bool> teleconsultationAvailable;
    std::optional<QString> recommendedSpecialist;

    VELTO_RECORD(LabTest);
};

} // namespace velto

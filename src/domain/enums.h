/*
 * Ties sets of backend values to their texts: each enum is followed by an EnumTraits
 * specialisation whose constexpr table pairs every enumerator with its strings. Code elsewhere
 * reaches a table by naming the enum type to the templates of enum_traits.h. Enumerators, rows and
 * the written array size have to change together, and enums.cpp runs enumTableInOrder on the
 * tables at compile time. The records of bulk_discount.h hold some of these enums as fields. Two
 * functions at the end read a status text and put a default in place of an unknown one.
 */
#pragma once

// The closed value sets that backend records carry. Each enum lists its values in
// declaration order (their index and the order screens list them in); its table gives
// the wire string, and where users see the value a title (and for settlements a colour
// token). Look-ups and texts come from enum_traits.h.

#include "enum_traits.h"

#include <QString>

#include <optional>

namespace velto {

// How a test is delivered.
enum class ELabServiceType {
    // First in the list, so it has index 0 and is what ELabServiceType{} gives.
    // BulkDiscountRequest has one discount amount for each of these three values; a fourth service
    // type would have no amount there until a field is added.
    HOME_COLLECTION,
    LAB_VISIT,
    HOME_VISIT_WITH_EQUIPMENT,
};

// A full specialisation must be declared before anything makes the compiler instantiate EnumTraits
// for that enum. Keeping it straight after the enum gives that order to every file that includes
// this header.
template <>
struct EnumTraits<ELabServiceType>
{
    // A literal that the compiler does not tie to the enum: after a rename of the enum, this text
    // stays as it was until it is changed by hand.
    static constexpr std::string_view typeName = "ELabServiceType";
    // A row reads: enumerator, its own spelling, wire string, title. The 3 is written out, so a
    // fourth row does not compile until it is raised, while a row left out does not break the
    // array by itself and leaves a last entry made from empty braces. The outer braces are for
    // std::array, the inner ones for the array inside it.
    static constexpr std::array<EnumValue<ELabServiceType>, 3> values{{
        {ELabServiceType::HOME_COLLECTION, "HOME_COLLECTION", "HOME_COLLECTION", "Home Collection"},
        {ELabServiceType::LAB_VISIT, "LAB_VISIT", "LAB_VISIT", "Lab Visit"},
        {ELabServiceType::HOME_VISIT_WITH_EQUIPMENT, "HOME_VISIT_WITH_EQUIPMENT", "HOME_VISIT_WITH_EQUIPMENT",
         "Home Visit with Equipment"},
    }};
};

// The department of a lab or a test.
enum class ELabDepartment {
    // A discount log holds its department as this enum, but BulkDiscountRequest sends a department
    // as plain text, so the compiler does not notice on the request side when a value is renamed
    // here.
    PATHOLOGY,
    RADIOLOGY,
    CARDIOLOGY,
    NEUROLOGY,
    PULMONOLOGY,
    GASTROENTEROLOGY,
};

template <>
struct EnumTraits<ELabDepartment>
{
    static constexpr std::string_view typeName = "ELabDepartment";
    static constexpr std::array<EnumValue<ELabDepartment>, 6> values{{
        {ELabDepartment::PATHOLOGY, "PATHOLOGY", "PATHOLOGY", "Pathology"},
        {ELabDepartment::RADIOLOGY, "RADIOLOGY", "RADIOLOGY", "Radiology"},
        {ELabDepartment::CARDIOLOGY, "CARDIOLOGY", "CARDIOLOGY", "Cardiology"},
        {ELabDepartment::NEUROLOGY, "NEUROLOGY", "NEUROLOGY", "Neurology"},
        {ELabDepartment::PULMONOLOGY, "PULMONOLOGY", "PULMONOLOGY", "Pulmonology"},
        {ELabDepartment::GASTROENTEROLOGY, "GASTROENTEROLOGY", "GASTROENTEROLOGY", "Gastroenterology"},
    }};
};

// The modality or discipline of a test.
enum class ETestSubType {
    // These enumerators are in camel case and their wire strings in upper case, so the two texts
    // of a value differ: petCt is named "petCt" but travels as "PET_CT". A look-up by name and one
    // by wire string are not interchangeable for this enum.
    xray,
    ct,
    mri,
    usg,
    mammogram,
    dexa,
    fluoroscopy,
    petCt,
    ecg,
    ecgPortable,
    echo,
    tmt,
    holter,
    abpm,
    stressEcho,
    hematology,
    biochemistry,
    microbiology,
    hormone,
    genetic,
    immunology,
    toxicology,
    // procedure and consultation also exist in ELabOrderWorkflowType, with the same spelling and
    // wire string. The types keep them apart in code, but a bare text "PROCEDURE" does not tell
    // which enum it belongs to; the field it came from has to decide.
    procedure,
    consultation,
};

template <>
struct EnumTraits<ETestSubType>
{
    static constexpr std::string_view typeName = "ETestSubType";
    // The rows end after the wire string, so title and colour keep what EnumValue gives to members
    // left out, and code that shows a sub-type cannot count on a title from here. Both texts are
    // literals: changing one does not change the other.
    static constexpr std::array<EnumValue<ETestSubType>, 24> values{{
        {ETestSubType::xray, "xray", "XRAY"},
        {ETestSubType::ct, "ct", "CT"},
        {ETestSubType::mri, "mri", "MRI"},
        {ETestSubType::usg, "usg", "USG"},
        {ETestSubType::mammogram, "mammogram", "MAMMOGRAM"},
        {ETestSubType::dexa, "dexa", "DEXA"},
        {ETestSubType::fluoroscopy, "fluoroscopy", "FLUOROSCOPY"},
        {ETestSubType::petCt, "petCt", "PET_CT"},
        {ETestSubType::ecg, "ecg", "ECG"},
        {ETestSubType::ecgPortable, "ecgPortable", "ECG_PORTABLE"},
        {ETestSubType::echo, "echo", "ECHO"},
        {ETestSubType::tmt, "tmt", "TMT"},
        {ETestSubType::holter, "holter", "HOLTER"},
        {ETestSubType::abpm, "abpm", "ABPM"},
        {ETestSubType::stressEcho, "stressEcho", "STRESS_ECHO"},
        {ETestSubType::hematology, "hematology", "HEMATOLOGY"},
        {ETestSubType::biochemistry, "biochemistry", "BIOCHEMISTRY"},
        {ETestSubType::microbiology, "microbiology", "MICROBIOLOGY"},
        {ETestSubType::hormone, "hormone", "HORMONE"},
        {ETestSubType::genetic, "genetic", "GENETIC"},
        {ETestSubType::immunology, "immunology", "IMMUNOLOGY"},
        {ETestSubType::toxicology, "toxicology", "TOXICOLOGY"},
        {ETestSubType::procedure, "procedure", "PROCEDURE"},
        {ETestSubType::consultation, "consultation", "CONSULTATION"},
    }};
};

// How an order of the test is carried out.
enum class ELabOrderWorkflowType {
    // The indexes have no link with those of ETestSubType: procedure is 3 here and 22 there. A
    // cast between the two enums would give an unrelated value.
    sampleBased,
    imaging,
    deviceBased,
    procedure,
    consultation,
};

template <>
struct EnumTraits<ELabOrderWorkflowType>
{
    static constexpr std::string_view typeName = "ELabOrderWorkflowType";
    static constexpr std::array<EnumValue<ELabOrderWorkflowType>, 5> values{{
        {ELabOrderWorkflowType::sampleBased, "sampleBased", "SAMPLE_BASED"},
        {ELabOrderWorkflowType::imaging, "imaging", "IMAGING"},
        {ELabOrderWorkflowType::deviceBased, "deviceBased", "DEVICE_BASED"},
        {ELabOrderWorkflowType::procedure, "procedure", "PROCEDURE"},
        {ELabOrderWorkflowType::consultation, "consultation", "CONSULTATION"},
    }};
};

// How a report is delivered.
enum class EReportFormat {
    // Plain ordinals, not bit flags. Several formats at once need a list of values: dicom is 1 and
    // cd is 2, and combined as bits they would give 3, which is email.
    pdf,
    dicom,
    cd,
    email,
    whatsapp,
    patientPortal,
    printedCopy,
    usbDrive,
};

template <>
struct EnumTraits<EReportFormat>
{
    static constexpr std::string_view typeName = "EReportFormat";
    static constexpr std::array<EnumValue<EReportFormat>, 8> values{{
        {EReportFormat::pdf, "pdf", "PDF"},
        {EReportFormat::dicom, "dicom", "DICOM"},
        {EReportFormat::cd, "cd", "CD"},
        {EReportFormat::email, "email", "EMAIL"},
        {EReportFormat::whatsapp, "whatsapp", "WHATSAPP"},
        {EReportFormat::patientPortal, "patientPortal", "PATIENT_PORTAL"},
        {EReportFormat::printedCopy, "printedCopy", "PRINTED_COPY"},
        {EReportFormat::usbDrive, "usbDrive", "USB_DRIVE"},
    }};
};

// A consent that a test requires.
enum class EConsentType {
    // general is 0, so EConsentType{} already stands for a consent. That no consent is required
    // has no value of its own and must be said outside the enum, for instance by an empty list.
    general,
    contrastMedia,
    sedation,
    invasiveProcedure,
    radiationExposure,
    geneticTesting,
    mriSafety,
    holterMonitoring,
};

template <>
struct EnumTraits<EConsentType>
{
    static constexpr std::string_view typeName = "EConsentType";
    static constexpr std::array<EnumValue<EConsentType>, 8> values{{
        {EConsentType::general, "general", "GENERAL"},
        {EConsentType::contrastMedia, "contrastMedia", "CONTRAST_MEDIA"},
        {EConsentType::sedation, "sedation", "SEDATION"},
        {EConsentType::invasiveProcedure, "invasiveProcedure", "INVASIVE_PROCEDURE"},
        {EConsentType::radiationExposure, "radiationExposure", "RADIATION_EXPOSURE"},
        {EConsentType::geneticTesting, "geneticTesting", "GENETIC_TESTING"},
        {EConsentType::mriSafety, "mriSafety", "MRI_SAFETY"},
        {EConsentType::holterMonitoring, "holterMonitoring", "HOLTER_MONITORING"},
    }};
};

// A condition that rules a test out or calls for care.
enum class EContraindication {
    // A value put in after asthma, index 27, moves the 30 values behind it up by one, and its
    // table row has to go in at the same place. Code that goes by enumerator or text still works,
    // but a bare index kept anywhere would then name another condition.
    pregnancy,
    pregnancyFirstTrimester,
    breastfeeding,
    pacemaker,
    acuteMi,
    acuteMiComplications,
    unstableAngina,
    severeAorticStenosis,
    severeHypertension,
    hypertrophicCardiomyopathy,
    leftMainDisease,
    criticalCoronaryStenosis,
    decompensatedHeartFailure,
    uncontrolledHeartFailure,
    irregularHeartbeat,
    heartBlock,
    bradycardia,
    metalImplants,
    hipReplacement,
    recentContrastStudy,
    kidneyDisease,
    bloodThinners,
    bleedingDiathesis,
    contrastAllergy,
    // This value and the next have a TO in their wire strings that the enumerators lack:
    // SKIN_ALLERGY_TO_ADHESIVE and SKIN_ALLERGY_TO_ELECTRODES. A wire string built from the
    // enumerator's words would miss it.
    skinAllergyAdhesive,
    skinAllergyElectrodes,
    severeCopd,
    asthma,
    poorLungFunction,
    suspectedPerforation,
    bowelObstruction,
    toxicMegacolon,
    diverticulitis,
    acuteColitis,
    esophagealVarices,
    esophagealStricture,
    esophagealObstruction,
    recentGiSurgery,
    ascites,
    rightToLeftShunt,
    vascularTumor,
    activeInfection,
    // acuteUti and utiActive have their own rows and wire strings, ACUTE_UTI and UTI_ACTIVE. Code
    // that cares about either has to test for both, since nothing here treats them as the same.
    acuteUti,
    utiActive,
    pelvicInfection,
    jointInfection,
    claustrophobia,
    anxietyDisorder,
    increasedIcp,
    diabetesMetformin,
    uncontrolledDiabetes,
    hipFracture,
    forearmFracture,
    recentBiopsy,
    loculatedEffusion,
    weightRestriction,
    previousReaction,
    activeBleeding,
};

template <>
struct EnumTraits<EContraindication>
{
    static constexpr std::string_view typeName = "EContraindication";
    // The 58 must equal the number of enumerators; the last one, activeBleeding, has index 57.
    static constexpr std::array<EnumValue<EContraindication>, 58> values{{
        {EContraindication::pregnancy, "pregnancy", "PREGNANCY"},
        {EContraindication::pregnancyFirstTrimester, "pregnancyFirstTrimester", "PREGNANCY_FIRST_TRIMESTER"},
        {EContraindication::breastfeeding, "breastfeeding", "BREASTFEEDING"},
        {EContraindication::pacemaker, "pacemaker", "PACEMAKER"},
        {EContraindication::acuteMi, "acuteMi", "ACUTE_MI"},
        {EContraindication::acuteMiComplications, "acuteMiComplications", "ACUTE_MI_COMPLICATIONS"},
        {EContraindication::unstableAngina, "unstableAngina", "UNSTABLE_ANGINA"},
        {EContraindication::severeAorticStenosis, "severeAorticStenosis", "SEVERE_AORTIC_STENOSIS"},
        {EContraindication::severeHypertension, "severeHypertension", "SEVERE_HYPERTENSION"},
        {EContraindication::hypertrophicCardiomyopathy, "hypertrophicCardiomyopathy", "HYPERTROPHIC_CARDIOMYOPATHY"},
        {EContraindication::leftMainDisease, "leftMainDisease", "LEFT_MAIN_DISEASE"},
        {EContraindication::criticalCoronaryStenosis, "criticalCoronaryStenosis", "CRITICAL_CORONARY_STENOSIS"},
        {EContraindication::decompensatedHeartFailure, "decompensatedHeartFailure", "DECOMPENSATED_HEART_FAILURE"},
        {EContraindication::uncontrolledHeartFailure, "uncontrolledHeartFailure", "UNCONTROLLED_HEART_FAILURE"},
        {EContraindication::irregularHeartbeat, "irregularHeartbeat", "IRREGULAR_HEARTBEAT"},
        {EContraindication::heartBlock, "heartBlock", "HEART_BLOCK"},
        {EContraindication::bradycardia, "bradycardia", "BRADYCARDIA"},
        {EContraindication::metalImplants, "metalImplants", "METAL_IMPLANTS"},
        {EContraindication::hipReplacement, "hipReplacement", "HIP_REPLACEMENT"},
        {EContraindication::recentContrastStudy, "recentContrastStudy", "RECENT_CONTRAST_STUDY"},
        {EContraindication::kidneyDisease, "kidneyDisease", "KIDNEY_DISEASE"},
        {EContraindication::bloodThinners, "bloodThinners", "BLOOD_THINNERS"},
        {EContraindication::bleedingDiathesis, "bleedingDiathesis", "BLEEDING_DIATHESIS"},
        {EContraindication::contrastAllergy, "contrastAllergy", "CONTRAST_ALLERGY"},
        {EContraindication::skinAllergyAdhesive, "skinAllergyAdhesive", "SKIN_ALLERGY_TO_ADHESIVE"},
        {EContraindication::skinAllergyElectrodes, "skinAllergyElectrodes", "SKIN_ALLERGY_TO_ELECTRODES"},
        {EContraindication::severeCopd, "severeCopd", "SEVERE_COPD"},
        {EContraindication::asthma, "asthma", "ASTHMA"},
        {EContraindication::poorLungFunction, "poorLungFunction", "POOR_LUNG_FUNCTION"},
        {EContraindication::suspectedPerforation, "suspectedPerforation", "SUSPECTED_PERFORATION"},
        {EContraindication::bowelObstruction, "bowelObstruction", "BOWEL_OBSTRUCTION"},
        {EContraindication::toxicMegacolon, "toxicMegacolon", "TOXIC_MEGACOLON"},
        {EContraindication::diverticulitis, "diverticulitis", "DIVERTICULITIS"},
        {EContraindication::acuteColitis, "acuteColitis", "ACUTE_COLITIS"},
        {EContraindication::esophagealVarices, "esophagealVarices", "ESOPHAGEAL_VARICES"},
        {EContraindication::esophagealStricture, "esophagealStricture", "ESOPHAGEAL_STRICTURE"},
        {EContraindication::esophagealObstruction, "esophagealObstruction", "ESOPHAGEAL_OBSTRUCTION"},
        {EContraindication::recentGiSurgery, "recentGiSurgery", "RECENT_GI_SURGERY"},
        {EContraindication::ascites, "ascites", "ASCITES"},
        {EContraindication::rightToLeftShunt, "rightToLeftShunt", "RIGHT_TO_LEFT_SHUNT"},
        {EContraindication::vascularTumor, "vascularTumor", "VASCULAR_TUMOR"},
        {EContraindication::activeInfection, "activeInfection", "ACTIVE_INFECTION"},
        {EContraindication::acuteUti, "acuteUti", "ACUTE_UTI"},
        {EContraindication::utiActive, "utiActive", "UTI_ACTIVE"},
        {EContraindication::pelvicInfection, "pelvicInfection", "PELVIC_INFECTION"},
        {EContraindication::jointInfection, "jointInfection", "JOINT_INFECTION"},
        {EContraindication::claustrophobia, "claustrophobia", "CLAUSTROPHOBIA"},
        {EContraindication::anxietyDisorder, "anxietyDisorder", "ANXIETY_DISORDER"},
        {EContraindication::increasedIcp, "increasedIcp", "INCREASED_ICP"},
        {EContraindication::diabetesMetformin, "diabetesMetformin", "DIABETES_METFORMIN"},
        {EContraindication::uncontrolledDiabetes, "uncontrolledDiabetes", "UNCONTROLLED_DIABETES"},
        {EContraindication::hipFracture, "hipFracture", "HIP_FRACTURE"},
        {EContraindication::forearmFracture, "forearmFracture", "FOREARM_FRACTURE"},
        {EContraindication::recentBiopsy, "recentBiopsy", "RECENT_BIOPSY"},
        {EContraindication::loculatedEffusion, "loculatedEffusion", "LOCULATED_EFFUSION"},
        {EContraindication::weightRestriction, "weightRestriction", "WEIGHT_RESTRICTION"},
        {EContraindication::previousReaction, "previousReaction", "PREVIOUS_REACTION"},
        {EContraindication::activeBleeding, "activeBleeding", "ACTIVE_BLEEDING"},
    }};
};

// Whether a test is safe in pregnancy.
enum class EPregnancySafety {
    // Index 0, so EPregnancySafety{} reads as safe. A test without a stated answer has to be kept
    // apart from that, for instance as an empty optional, or it would look cleared for pregnancy.
    safe,
    safeWithPrecaution,
    notRecommended,
    contraindicated,
    // The order is no scale of risk: this value and notApplicable come after contraindicated, so a
    // comparison such as "at least contraindicated" would take in both.
    dependsOnTrimester,
    notApplicable,
};

template <>
struct EnumTraits<EPregnancySafety>
{
    static constexpr std::string_view typeName = "EPregnancySafety";
    static constexpr std::array<EnumValue<EPregnancySafety>, 6> values{{
        {EPregnancySafety::safe, "safe", "SAFE"},
        {EPregnancySafety::safeWithPrecaution, "safeWithPrecaution", "SAFE_WITH_PRECAUTION"},
        {EPregnancySafety::notRecommended, "notRecommended", "NOT_RECOMMENDED"},
        {EPregnancySafety::contraindicated, "contraindicated", "CONTRAINDICATED"},
        {EPregnancySafety::dependsOnTrimester, "dependsOnTrimester", "DEPENDS_ON_TRIMESTER"},
        {EPregnancySafety::notApplicable, "notApplicable", "NOT_APPLICABLE"},
    }};
};

// The contrast medium a test uses.
enum class EContrastType {
    // iodineBased and iodineOral are two values, as are barium and bariumAir, so a check for
    // iodine has to name both of its values. EContrastType{} is iodineBased; notApplicable has
    // index 6 and must be set by name.
    iodineBased,
    gadoliniumBased,
    barium,
    microbubble,
    iodineOral,
    bariumAir,
    notApplicable,
};

template <>
struct EnumTraits<EContrastType>
{
    static constexpr std::string_view typeName = "EContrastType";
    static constexpr std::array<EnumValue<EContrastType>, 7> values{{
        {EContrastType::iodineBased, "iodineBased", "IODINE_BASED"},
        {EContrastType::gadoliniumBased, "gadoliniumBased", "GADOLINIUM_BASED"},
        {EContrastType::barium, "barium", "BARIUM"},
        {EContrastType::microbubble, "microbubble", "MICROBUBBLE"},
        {EContrastType::iodineOral, "iodineOral", "IODINE_ORAL"},
        {EContrastType::bariumAir, "bariumAir", "BARIUM_AIR"},
        {EContrastType::notApplicable, "notApplicable", "NOT_APPLICABLE"},
    }};
};

// Who prescribed the tests of an order.
enum class PrescriberType {
    // Index 0 and what PrescriberType{} gives, so an unknown prescriber needs an optional, or it
    // would count as SELF.
    SELF,
    DOCTOR,
};

template <>
struct EnumTraits<PrescriberType>
{
    static constexpr std::string_view typeName = "PrescriberType";
    static constexpr std::array<EnumValue<PrescriberType>, 2> values{{
        {PrescriberType::SELF, "SELF", "SELF"},
        {PrescriberType::DOCTOR, "DOCTOR", "DOCTOR"},
    }};
};

// How a lab is paid out.
enum class EPayoutMethod {
    BANK,
    UPI,
};

template <>
struct EnumTraits<EPayoutMethod>
{
    static constexpr std::string_view typeName = "EPayoutMethod";
    // The title of UPI equals its wire string but is still written out, so the row does not depend
    // on the default for a missing title.
    static constexpr std::array<EnumValue<EPayoutMethod>, 2> values{{
        {EPayoutMethod::BANK, "BANK", "BANK", "Bank Account"},
        {EPayoutMethod::UPI, "UPI", "UPI", "UPI"},
    }};
};

// The verification state of a lab's payout account.
enum class EPayoutVerificationStatus {
    // FAILED and INVALID are separate values, so a test for FAILED alone passes over accounts in
    // INVALID. To ask whether an account was verified, compare with VERIFIED, the one value that
    // says so.
    PENDING,
    VERIFIED,
    FAILED,
    INVALID,
};

template <>
struct EnumTraits<EPayoutVerificationStatus>
{
    static constexpr std::string_view typeName = "EPayoutVerificationStatus";
    // PENDING is titled "Pending Verification" here but "Pending" in ESettlementStatus, so a title
    // has to be looked up through the enum that the text was read as.
    static constexpr std::array<EnumValue<EPayoutVerificationStatus>, 4> values{{
        {EPayoutVerificationStatus::PENDING, "PENDING", "PENDING", "Pending Verification"},
        {EPayoutVerificationStatus::VERIFIED, "VERIFIED", "VERIFIED", "Verified"},
        {EPayoutVerificationStatus::FAILED, "FAILED", "FAILED", "Failed"},
        {EPayoutVerificationStatus::INVALID, "INVALID", "INVALID", "Invalid"},
    }};
};

// Whether a lab takes orders now. Lab availability reads it with
// operationalStatusFromJson, which never fails.
enum class EOperationalStatus {
    // Index 0 and also the fallback of operationalStatusFromJson, so EOperationalStatus{} and an
    // unknown status text agree.
    ACCEPTING_ORDERS,
    TEMPORARILY_UNAVAILABLE,
    BUSY,
    CLOSED,
    HOLIDAY,
    MAINTENANCE,
    EMERGENCY,
};

template <>
struct EnumTraits<EOperationalStatus>
{
    static constexpr std::string_view typeName = "EOperationalStatus";
    // operationalStatusFromJson matches the spelling and not the wire string. The two are equal in
    // every row; if a wire string alone were changed, the backend's new text would quietly read as
    // ACCEPTING_ORDERS.
    static constexpr std::array<EnumValue<EOperationalStatus>, 7> values{{
        {EOperationalStatus::ACCEPTING_ORDERS, "ACCEPTING_ORDERS", "ACCEPTING_ORDERS"},
        {EOperationalStatus::TEMPORARILY_UNAVAILABLE, "TEMPORARILY_UNAVAILABLE", "TEMPORARILY_UNAVAILABLE"},
        {EOperationalStatus::BUSY, "BUSY", "BUSY"},
        {EOperationalStatus::CLOSED, "CLOSED", "CLOSED"},
        {EOperationalStatus::HOLIDAY, "HOLIDAY", "HOLIDAY"},
        {EOperationalStatus::MAINTENANCE, "MAINTENANCE", "MAINTENANCE"},
        {EOperationalStatus::EMERGENCY, "EMERGENCY", "EMERGENCY"},
    }};
};

// How long a temporary status lasts; only ever written.
enum class DurationPreset {
    // The number follows the unit because a C++ identifier cannot start with a digit. The index is
    // not a length: HOURS_6 has index 2, and DAYS_2, which is 48 hours, has index 5.
    MINUTES_30,
    HOUR_1,
    HOURS_6,
    HOURS_12,
    HOURS_24,
    DAYS_2,
    // The one value whose name gives no length; code that turns presets into times needs the time
    // for it from another source.
    CUSTOM,
};

template <>
struct EnumTraits<DurationPreset>
{
    static constexpr std::string_view typeName = "DurationPreset";
    static constexpr std::array<EnumValue<DurationPreset>, 7> values{{
        {DurationPreset::MINUTES_30, "MINUTES_30", "MINUTES_30"},
        {DurationPreset::HOUR_1, "HOUR_1", "HOUR_1"},
        {DurationPreset::HOURS_6, "HOURS_6", "HOURS_6"},
        {DurationPreset::HOURS_12, "HOURS_12", "HOURS_12"},
        {DurationPreset::HOURS_24, "HOURS_24", "HOURS_24"},
        {DurationPreset::DAYS_2, "DAYS_2", "DAYS_2"},
        {DurationPreset::CUSTOM, "CUSTOM", "CUSTOM"},
    }};
};

// The state of a settlement; colorToken names a semantic theme colour.
enum class ESettlementStatus {
    // DRAFT is index 0 and therefore ESettlementStatus{}, while settlementStatusFromJson falls
    // back on PENDING, index 1. A default-built status and an unknown text read from JSON thus
    // differ.
    DRAFT,
    PENDING,
    PROCESSING,
    COMPLETED,
    FAILED,
    CANCELLED,
};

template <>
struct EnumTraits<ESettlementStatus>
{
    static constexpr std::string_view typeName = "ESettlementStatus";
    // The fifth column is the colour token. DRAFT and CANCELLED share "neutral", so a colour alone
    // does not identify a status.
    static constexpr std::array<EnumValue<ESettlementStatus>, 6> values{{
        {ESettlementStatus::DRAFT, "DRAFT", "DRAFT", "Draft", "neutral"},
        {ESettlementStatus::PENDING, "PENDING", "PENDING", "Pending", "warning"},
        {ESettlementStatus::PROCESSING, "PROCESSING", "PROCESSING", "Processing", "info"},
        {ESettlementStatus::COMPLETED, "COMPLETED", "COMPLETED", "Completed", "success"},
        {ESettlementStatus::FAILED, "FAILED", "FAILED", "Failed", "error"},
        {ESettlementStatus::CANCELLED, "CANCELLED", "CANCELLED", "Cancelled", "neutral"},
    }};
};

// Who pays whom in a settlement.
enum class ESettlementDirection {
    VELTO_TO_LAB,
    LAB_TO_VELTO,
    // Index 2 despite its name: ESettlementDirection{} is VELTO_TO_LAB, so ZERO has to be set by
    // name.
    ZERO,
};

template <>
struct EnumTraits<ESettlementDirection>
{
    static constexpr std::string_view typeName = "ESettlementDirection";
    static constexpr std::array<EnumValue<ESettlementDirection>, 3> values{{
        {ESettlementDirection::VELTO_TO_LAB, "VELTO_TO_LAB", "VELTO_TO_LAB", "Velto pays lab"},
        {ESettlementDirection::LAB_TO_VELTO, "LAB_TO_VELTO", "LAB_TO_VELTO", "Lab pays Velto"},
        {ESettlementDirection::ZERO, "ZERO", "ZERO", "No payment"},
    }};
};

// How a bulk discount is expressed.
enum class EDiscountType {
    // BulkDiscountRequest starts out with PERCENTAGE. The type has to go along with the amounts
    // because they are bare numbers: a labVisitDiscount of 10 is ten percent under PERCENTAGE and
    // an amount of 10 under FIXED.
    PERCENTAGE,
    FIXED,
};

template <>
struct EnumTraits<EDiscountType>
{
    static constexpr std::string_view typeName = "EDiscountType";
    static constexpr std::array<EnumValue<EDiscountType>, 2> values{{
        {EDiscountType::PERCENTAGE, "PERCENTAGE", "PERCENTAGE", "Percentage"},
        {EDiscountType::FIXED, "FIXED", "FIXED", "Fixed Amount"},
    }};
};

// Lenient look-ups for the few places that must never fail on a status text.
// By value name, exactly; anything else (null included) gives ACCEPTING_ORDERS.
EOperationalStatus operationalStatusFromJson(const std::optional<QString> &currentStatus);
// Null gives null; a text naming no value gives PENDING.
std::optional<ESettlementStatus> settlementStatusFromJson(const std::optional<QString> &value);

} // namespace velto

/*
 * Turns catalogue enumeration values into their English display titles. Each public function hands
 * its value and its own constant table to titleOf(), which takes the value's index and returns the
 * title at that position. No state is kept between calls, so the functions can be called in any
 * order. Position alone links a value to its title: the compiler compares the number of titles
 * with the number of enumeration values, while their order has to be kept by hand.
 */
#include "test_detail_titles.h"

#include <array>
#include <string_view>

namespace velto::testtitles {

namespace {

// One title per value, in the enumeration's order; the sizes are checked against the
// enumerations' tables.
template <Enumeration E, std::size_t N>
QString titleOf(E value, const std::array<std::string_view, N> &titles)
{
    // Evaluated when a function below instantiates the template, so a table that no function uses
    // would go unchecked. It compares counts only: a 25th sub type without a 25th slot stops the
    // build, but two swapped titles compile. The reference is stripped because tuple_size is not
    // defined for reference types, which decltype yields if enumValues() returns one.
    static_assert(N == std::tuple_size_v<std::remove_cvref_t<decltype(enumValues<E>())>>);
    // Views with their lengths: GCC 12 at -O3 misread a scan for the end of a C string in
    // these tables as reading past them (-Warray-bounds).
    const std::string_view title = titles[enumIndex(value)];
    // The length is passed because a string_view need not end in a null character; the cast goes
    // from unsigned size_t to Qt's signed size. fromUtf8() makes its own UTF-16 copy, so the
    // returned string does not refer to the table.
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

// The titles run in blocks: imaging at 0 to 7, heart and blood pressure at 8 to 14, laboratory
// work at 15 to 21, then two single entries. A new title must go at the index of its enumeration
// value, whichever block that falls in. Raise the array size only together with the list: a size
// of 25 with 24 titles still compiles against 25 values and leaves the last title empty.
constexpr std::array<std::string_view, 24> kSubTypes{"X-Ray",
                                                     "CT Scan",
                                                     "MRI Scan",
                                                     "Ultrasound",
                                                     "Mammogram",
                                                     "DEXA Scan",
                                                     "Fluoroscopy",
                                                     "PET CT",
                                                     "ECG - Resting",
                                                     "ECG - Portable/Home",
                                                     "Echocardiography",
                                                     "Treadmill Test",
                                                     "Holter Monitoring",
                                                     "Ambulatory BP Monitoring",
                                                     "Stress Echo",
                                                     "Hematology",
                                                     "Biochemistry",
                                                     "Microbiology",
                                                     "Hormone Testing",
                                                     "Genetic Testing",
                                                     "Immunology",
                                                     "Toxicology",
                                                     "Procedure",
                                                     "Consultation"};

// "Procedure" and "Consultation" are also in kSubTypes, at 22 and 23 where they are 3 and 4 here,
// so a title cannot be traced back to a value without knowing its enumeration.
constexpr std::array<std::string_view, 5> kWorkflows{"Sample Based", "Imaging", "Device Based", "Procedure",
                                                     "Consultation"};

// Entries count left to right, then down, so "Oral Iodine" is index 4. The last value has a real
// title, "Not Applicable", and so yields text, not an empty string; a caller that wants to leave
// it out has to test the value itself.
constexpr std::array<std::string_view, 7> kContrasts{
    "Iodine-Based Contrast", "Gadolinium-Based Contrast", "Barium Contrast", "Microbubble Contrast",
    "Oral Iodine",           "Double Contrast Barium",    "Not Applicable"};

// Neighbouring titles differ in severity, so a slip of one position changes the advice. With the
// first title moved to the end, the value at index 2 would read "Contraindicated" instead of "Not
// recommended", and the size check would still pass.
constexpr std::array<std::string_view, 6> kPregnancy{"Safe during pregnancy", "Safe with precaution", "Not recommended",
                                                     "Contraindicated",       "Depends on trimester", "Not Applicable"};

// This table and kConsents both hold 8 titles, so the size check cannot tell them apart:
// reportFormat() given the other one would still compile and return consent titles.
constexpr std::array<std::string_view, 8> kReportFormats{"PDF Report", "DICOM Images",   "CD/DVD",       "Email",
                                                         "WhatsApp",   "Patient Portal", "Printed Copy", "USB Drive"};

constexpr std::array<std::string_view, 8> kConsents{"General Consent",
                                                    "Contrast Media Consent",
                                                    "Sedation Consent",
                                                    "Invasive Procedure Consent",
                                                    "Radiation Exposure Consent",
                                                    "Genetic Testing Consent",
                                                    "MRI Safety Consent",
                                                    "Holter Monitoring Consent"};

// Several entries read almost alike, such as "Acute UTI" at 42 and "Active UTI" at 43, or the two
// acute infarction titles at 4 and 5, so a swap is easily missed; compare with the enumeration
// when editing. The 7 days in the title at 19 are wording only, and no code here works with them.
constexpr std::array<std::string_view, 58> kContraindications{"Pregnancy",
                                                              "Pregnancy - First Trimester",
                                                              "Breastfeeding",
                                                              "Pacemaker/ICD",
                                                              "Acute Myocardial Infarction",
                                                              "Acute MI with Complications",
                                                              "Unstable Angina",
                                                              "Severe Aortic Stenosis",
                                                              "Severe Hypertension",
                                                              "Hypertrophic Cardiomyopathy",
                                                              "Left Main Coronary Artery Disease",
                                                              "Critical Coronary Stenosis",
                                                              "Decompensated Heart Failure",
                                                              "Uncontrolled Heart Failure",
                                                              "Irregular Heartbeat",
                                                              "Heart Block",
                                                              "Bradycardia",
                                                              "Metal Implants",
                                                              "Hip Replacement",
                                                              "Recent Contrast Study (Wait 7 days)",
                                                              "Kidney Disease",
                                                              "Blood Thinners Medication",
                                                              "Bleeding Diathesis",
                                                              "Allergy to Contrast Media",
                                                              "Skin Allergy to Adhesive",
                                                              "Skin Allergy to Electrodes",
                                                              "Severe COPD",
                                                              "Asthma",
                                                              "Poor Lung Function",
                                                              "Suspected Perforation",
                                                              "Bowel Obstruction",
                                                              "Toxic Megacolon",
                                                              "Diverticulitis",
                                                              "Acute Colitis",
                                                              "Esophageal Varices",
                                                              "Esophageal Stricture",
                                                              "Esophageal Obstruction",
                                                              "Recent GI Surgery",
                                                              "Ascites",
                                                              "Right-to-Left Shunt",
                                                              "Vascular Tumor",
                                                              "Active Infection",
                                                              "Acute UTI",
                                                              "Active UTI",
                                                              "Pelvic Infection",
                                                              "Joint Infection",
                                                              "Claustrophobia",
                                                              "Anxiety Disorder",
                                                              "Increased Intracranial Pressure",
                                                              "Diabetes on Metformin",
                                                              "Uncontrolled Diabetes",
                                                              "Hip Fracture",
                                                              "Forearm Fracture",
                                                              "Recent Biopsy",
                                                              "Loculated Effusion",
                                                              "Weight Restriction (Equipment Limitation)",
                                                              "Previous Adverse Reaction",
                                                              "Active Bleeding"};

} // namespace

QString subType(ETestSubType value)
{
    // Both template arguments are deduced, the enumeration from the value and the size from the
    // table. The lookup by operator[] has no bounds check at run time, so the value must be one of
    // the declared ones, not a number cast to the type.
    return titleOf(value, kSubTypes);
}
QString workflow(ELabOrderWorkflowType value)
{
    return titleOf(value, kWorkflows);
}
QString contrast(EContrastType value)
{
    return titleOf(value, kContrasts);
}
QString pregnancySafety(EPregnancySafety value)
{
    // Takes a plain value, as its siblings do, so a caller holding an optional has to deal with
    // the unset case first; "Not Applicable" is the title of a value, not a fallback for a missing
    // one.
    return titleOf(value, kPregnancy);
}
QString reportFormat(EReportFormat value)
{
    return titleOf(value, kReportFormats);
}
QString consent(EConsentType value)
{
    return titleOf(value, kConsents);
}
QString contraindication(EContraindication value)
{
    // Gives one title for one value; a caller with a list of contraindications calls it once for
    // each.
    return titleOf(value, kContraindications);
}

} // namespace velto::testtitles

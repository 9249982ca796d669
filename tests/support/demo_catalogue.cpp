// The demo lab's test catalogue: forty master tests across the departments and service
// types (three pages of the list), the mappings of LAB-001 with prices per service type,
// and the bulk mapping calls. Mappings change as the app maps, toggles
// and deletes them; everything is kept in memory for the life of the demo backend.
#include "demo_data.h"
#include "demo_wire.h"

#include "stub_backend.h"

#include <QFile>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Six complete master records, in the order the list shows them by default. T-TSH has a second
// role: it is the shape for the rows of kMoreTests, so its id must stay and its keys must be
// complete. A field added to one record and read by the list must be added to the others too. The
// mappings here use the numbers M-101 to M-104.
const char *kTests = R"json([
 {"id":"T-CBC","parentId":null,"name":"Complete Blood Count","aliases":["CBC","Hemogram"],"availableSeparately":true,
  "status":"ACTIVE","specimenRequired":true,"fastingRequired":false,"appointmentRequired":false,"slug":"complete-blood-count",
  "specimen":"2 ml EDTA whole blood","sampleType":"Whole blood",
  "parameters":[{"name":"Haemoglobin","cptCode":"85018","calculated":false},{"name":"Total leucocyte count","cptCode":null,"calculated":false},
                {"name":"MCHC","cptCode":null,"calculated":true}],
  "stability":{"frozen":"Not recommended","refrigerator":"48 hours","roomTemperature":"24 hours"},
  "overview":"Counts the red cells, white cells and platelets of the blood.","method":"Flow cytometry",
  "usefulFor":"Anaemia, infection, general health check","preTestInfo":"No preparation needed","reportFrequency":"Daily",
  "homeCollection":true,"category":"Haematology","faq":[{"question":"Is fasting needed?","answer":"No."}],"isPackage":false,
  "department":"PATHOLOGY","mapping":{"id":"M-101","testId":"T-CBC","labId":"LAB-001","testName":"Complete Blood Count",
  "labTestName":"CBC (5-part differential)","active":true,"instructions":["Drink water as usual"],
  "pricing":{"LAB_VISIT":{"basePrice":400.0,"offerPrice":350.0,"effectivePrice":350.0,"available":true,"serviceTypePriority":1},
             "HOME_COLLECTION":{"basePrice":450.0,"offerPrice":0.0,"effectivePrice":450.0,"available":true,"serviceTypePriority":2}},
  "reportingTimeInHours":12,"parameters":[{"name":"Haemoglobin","cptCode":"85018","calculated":false}]},
  "iconFamily":"Health","iconName":"blood","serviceTypes":["LAB_VISIT","HOME_COLLECTION"],"workflowType":"SAMPLE_BASED",
  "testSubType":"HEMATOLOGY","estimatedDurationMinutes":10,"contraindications":[],"requiredEquipment":null,"requiresContrast":false,
  "contrastType":"NOT_APPLICABLE","pregnancySafety":"SAFE","specialPreparations":[],"mayRequireSedation":false,
  "homeServiceInstructions":["Keep the arm relaxed"],"producesDigitalAssets":false,"reportFormats":["PDF","WHATSAPP"],
  "fastingDetails":{"required":false,"durationHours":null,"instructions":null,"allowsWater":true},"ageRestrictions":null,
  "packageComposition":null,"clinicalIndications":"Fatigue, fever, bleeding","interpretationGuidelines":"Compare with the reference ranges",
  "prescriptionRequired":false,"consentRequired":false,"requiredConsentTypes":[],"consentFormTemplates":null,
  "consentInstructions":null,"prescriptionValidityDays":null,"teleconsultationAvailable":false,"recommendedSpecialist":"Haematologist"},
 {"id":"T-LIPID","parentId":null,"name":"Lipid Profile","aliases":["Cholesterol test"],"availableSeparately":true,"status":"ACTIVE",
  "specimenRequired":true,"fastingRequired":true,"appointmentRequired":false,"slug":"lipid-profile","specimen":"3 ml serum",
  "sampleType":"Serum","parameters":[{"name":"Total cholesterol","cptCode":"82465","calculated":false},
  {"name":"LDL cholesterol","cptCode":null,"calculated":true}],"stability":{"frozen":"30 days","refrigerator":"7 days","roomTemperature":"1 day"},
  "overview":"Measures the fats in the blood.","method":"Enzymatic","usefulFor":"Heart disease risk","preTestInfo":"Fast for 10 to 12 hours",
  "reportFrequency":"Daily","homeCollection":true,"category":"Biochemistry","faq":[],"isPackage":false,"department":"PATHOLOGY",
  "mapping":{"id":"M-102","testId":"T-LIPID","labId":"LAB-001","testName":"Lipid Profile","labTestName":"Lipid Profile",
  "active":true,"instructions":["Fast for 10 to 12 hours","Water is allowed"],
  "pricing":{"HOME_COLLECTION":{"basePrice":700.0,"offerPrice":599.0,"effectivePrice":599.0,"available":true,"serviceTypePriority":1},
             "LAB_VISIT":{"basePrice":650.0,"offerPrice":0.0,"effectivePrice":650.0,"available":true,"serviceTypePriority":2}},
  "reportingTimeInHours":24,"parameters":[]},
  "iconFamily":"Lucide","iconName":"flask-conical","serviceTypes":["HOME_COLLECTION","LAB_VISIT"],"workflowType":"SAMPLE_BASED",
  "testSubType":"BIOCHEMISTRY","estimatedDurationMinutes":10,"contraindications":null,"requiredEquipment":null,"requiresContrast":false,
  "contrastType":null,"pregnancySafety":"SAFE","specialPreparations":["Fasting"],"mayRequireSedation":false,
  "homeServiceInstructions":null,"producesDigitalAssets":false,"reportFormats":["PDF","EMAIL"],
  "fastingDetails":{"required":true,"durationHours":12,"instructions":"Nothing to eat after dinner","allowsWater":true},
  "ageRestrictions":null,"packageComposition":null,"clinicalIndications":null,"interpretationGuidelines":null,
  "prescriptionRequired":false,"consentRequired":false,"requiredConsentTypes":null,"consentFormTemplates":null,
  "consentInstructions":null,"prescriptionValidityDays":null,"teleconsultationAvailable":null,"recommendedSpecialist":"Cardiologist"},
 {"id":"T-TSH","parentId":null,"name":"Thyroid Stimulating Hormone","aliases":["TSH"],"availableSeparately":true,"status":"ACTIVE",
  "specimenRequired":true,"fastingRequired":false,"appointmentRequired":false,"slug":"tsh","specimen":"2 ml serum","sampleType":"Serum",
  "parameters":[{"name":"TSH","cptCode":"84443","calculated":false}],"stability":null,"overview":"Screens the thyroid gland.",
  "method":"CLIA","usefulFor":"Hypothyroidism, hyperthyroidism","preTestInfo":null,"reportFrequency":"Daily","homeCollection":true,
  "category":"Hormones","faq":null,"isPackage":false,"department":"PATHOLOGY","mapping":null,"iconFamily":"Lucide","iconName":"activity",
  "serviceTypes":["HOME_COLLECTION","LAB_VISIT"],"workflowType":"SAMPLE_BASED","testSubType":"HORMONE","estimatedDurationMinutes":null,
  "contraindications":null,"requiredEquipment":null,"requiresContrast":null,"contrastType":null,"pregnancySafety":"SAFE",
  "specialPreparations":null,"mayRequireSedation":null,"homeServiceInstructions":null,"producesDigitalAssets":null,"reportFormats":["PDF"],
  "fastingDetails":null,"ageRestrictions":null,"packageComposition":null,"clinicalIndications":null,"interpretationGuidelines":null,
  "prescriptionRequired":false,"consentRequired":false,"requiredConsentTypes":null,"consentFormTemplates":null,"consentInstructions":null,
  "prescriptionValidityDays":null,"teleconsultationAvailable":null,"recommendedSpecialist":"Endocrinologist"},
 {"id":"T-XRAY-CHEST","parentId":null,"name":"X-Ray Chest PA View","aliases":["Chest X-ray"],"availableSeparately":true,"status":"ACTIVE",
  "specimenRequired":false,"fastingRequired":false,"appointmentRequired":true,"slug":"xray-chest-pa","specimen":null,"sampleType":null,
  "parameters":null,"stability":null,"overview":"An image of the lungs and heart.","method":"Digital radiography","usefulFor":"Cough, chest pain",
  "preTestInfo":"Remove metal objects","reportFrequency":"Same day","homeCollection":false,"category":"Imaging","faq":null,"isPackage":false,
  "department":"RADIOLOGY","mapping":{"id":"M-103","testId":"T-XRAY-CHEST","labId":"LAB-001","testName":"X-Ray Chest PA View",
  "labTestName":"Chest X-Ray (PA)","active":false,"instructions":["Bring earlier films"],
  "pricing":{"LAB_VISIT":{"basePrice":500.0,"offerPrice":450.0,"effectivePrice":450.0,"available":true,"serviceTypePriority":1}},
  "reportingTimeInHours":6,"parameters":null},
  "iconFamily":"Lucide","iconName":"scan-line","serviceTypes":["LAB_VISIT"],"workflowType":"IMAGING","testSubType":"XRAY",
  "estimatedDurationMinutes":15,"contraindications":["PREGNANCY"],"requiredEquipment":"X-ray unit","requiresContrast":false,
  "contrastType":"NOT_APPLICABLE","pregnancySafety":"NOT_RECOMMENDED","specialPreparations":null,"mayRequireSedation":false,
  "homeServiceInstructions":null,"producesDigitalAssets":true,"reportFormats":["PDF","DICOM"],"fastingDetails":null,"ageRestrictions":null,
  "packageComposition":null,"clinicalIndications":"Suspected pneumonia","interpretationGuidelines":null,"prescriptionRequired":true,
  "consentRequired":true,"requiredConsentTypes":["RADIATION_EXPOSURE"],
  "consentFormTemplates":{"RADIATION_EXPOSURE":"I understand that the test uses a small dose of radiation."},
  "consentInstructions":"Sign before the scan","prescriptionValidityDays":30,"teleconsultationAvailable":false,"recommendedSpecialist":"Radiologist"},
 {"id":"T-ECG","parentId":null,"name":"Electrocardiogram","aliases":["ECG","EKG"],"availableSeparately":true,"status":"ACTIVE",
  "specimenRequired":false,"fastingRequired":false,"appointmentRequired":true,"slug":"ecg","specimen":null,"sampleType":null,
  "parameters":null,"stability":null,"overview":"Records the heart's electrical activity.","method":"12-lead ECG","usefulFor":"Palpitations, chest pain",
  "preTestInfo":null,"reportFrequency":"Same day","homeCollection":true,"category":"Cardiac","faq":null,"isPackage":false,
  "department":"CARDIOLOGY","mapping":{"id":"M-104","testId":"T-ECG","labId":"LAB-001","testName":"Electrocardiogram","labTestName":"ECG at home",
  "active":true,"instructions":[],"pricing":{"HOME_VISIT_WITH_EQUIPMENT":{"basePrice":800.0,"offerPrice":0.0,"effectivePrice":800.0,
  "available":true,"serviceTypePriority":1}},"reportingTimeInHours":4,"parameters":null},
  "iconFamily":"Lucide","iconName":"heart-pulse","serviceTypes":["HOME_VISIT_WITH_EQUIPMENT","LAB_VISIT"],"workflowType":"DEVICE_BASED",
  "testSubType":"ECG_PORTABLE","estimatedDurationMinutes":20,"contraindications":["SKIN_ALLERGY_TO_ELECTRODES"],"requiredEquipment":"Portable ECG",
  "requiresContrast":false,"contrastType":null,"pregnancySafety":"SAFE","specialPreparations":null,"mayRequireSedation":false,
  "homeServiceInstructions":["Wear a loose shirt"],"producesDigitalAssets":true,"reportFormats":["PDF"],"fastingDetails":null,
  "ageRestrictions":null,"packageComposition":null,"clinicalIndications":null,"interpretationGuidelines":null,"prescriptionRequired":false,
  "consentRequired":false,"requiredConsentTypes":null,"consentFormTemplates":null,"consentInstructions":null,"prescriptionValidityDays":null,
  "teleconsultationAvailable":true,"recommendedSpecialist":"Cardiologist"},
 {"id":"T-MRI-BRAIN","parentId":null,"name":"MRI Brain Plain","aliases":["MRI Head"],"availableSeparately":true,"status":"INACTIVE",
  "specimenRequired":false,"fastingRequired":false,"appointmentRequired":true,"slug":"mri-brain","specimen":null,"sampleType":null,
  "parameters":null,"stability":null,"overview":"Detailed images of the brain.","method":"1.5 T MRI","usefulFor":"Headache, seizures",
  "preTestInfo":"Tell us about any implant","reportFrequency":"Next day","homeCollection":false,"category":"Neuro imaging","faq":null,
  "isPackage":false,"department":"RADIOLOGY","mapping":null,"iconFamily":"Lucide","iconName":"brain","serviceTypes":["LAB_VISIT"],
  "workflowType":"IMAGING","testSubType":"MRI","estimatedDurationMinutes":45,"contraindications":["PACEMAKER","METAL_IMPLANTS","CLAUSTROPHOBIA"],
  "requiredEquipment":"MRI scanner","requiresContrast":false,"contrastType":"NOT_APPLICABLE","pregnancySafety":"DEPENDS_ON_TRIMESTER",
  "specialPreparations":null,"mayRequireSedation":true,"homeServiceInstructions":null,"producesDigitalAssets":true,"reportFormats":["PDF","DICOM","CD"],
  "fastingDetails":null,"ageRestrictions":["Above 5 years"],"packageComposition":null,"clinicalIndications":null,"interpretationGuidelines":null,
  "prescriptionRequired":true,"consentRequired":true,"requiredConsentTypes":["MRI_SAFETY"],"consentFormTemplates":null,
  "consentInstructions":null,"prescriptionValidityDays":30,"teleconsultationAvailable":false,"recommendedSpecialist":"Neurologist"}
])json";

// More master tests across the departments and service types, so the list has pages:
// name, alias, department, category, health icon, service types (comma-separated), fasting,
// specimen, the master status, and the lab's mapping: its prices per service type in the
// order given (base/offer; an offer of 0 is none), reporting hours and active flag.
// Rows without prices are not mapped.
struct MoreTest
{
    // Must be unique, since lookups take the first match. In lower case it also becomes the slug:
    // "T-HBA1C" gives "t-hba1c".
    const char *id;
    const char *name;
    // A single alias, stored as an array of one; the text search looks through it as well as the
    // name.
    const char *alias;
    // "RADIOLOGY" also makes the workflow an imaging one, so the spelling matters beyond display
    // and filtering.
    const char *department;
    const char *category;
    const char *icon;
    // Split at the commas exactly as written, so a space after a comma would become part of the
    // type's name.
    const char *serviceTypes;
    bool fasting;
    // Outside radiology this chooses between a sample-based and a device-based workflow.
    bool specimen;
    const char *status;
    const char *prices; // "HOME_COLLECTION=300/250,LAB_VISIT=280/0"; "" when not mapped
    // Used for mapped rows only, as is the active flag; rows without prices carry 0 and false as
    // fillers.
    int hours;
    bool active;
};

// The order matters twice: it is the default order of the list, and it decides the mapping
// numbers, which start at 120 and advance for each row, mapped or not. T-HBA1C gets M-120, T-FBS
// M-121, the unmapped T-PPBS uses up 122 and T-LFT gets M-123. A row inserted in the middle shifts
// the numbers after it. The 34 rows and the six full records make forty tests.
const MoreTest kMoreTests[] = {
    {"T-HBA1C", "Glycated Haemoglobin (HbA1c)", "HbA1c", "PATHOLOGY", "Diabetes", "diabetes",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "HOME_COLLECTION=550/499,LAB_VISIT=500/0", 24, true},
    {"T-FBS", "Fasting Blood Sugar", "FBS", "PATHOLOGY", "Diabetes", "diabetes", "HOME_COLLECTION,LAB_VISIT", true,
     true, "ACTIVE", "HOME_COLLECTION=150/0,LAB_VISIT=120/0", 6, true},
    {"T-PPBS", "Post Prandial Blood Sugar", "PPBS", "PATHOLOGY", "Diabetes", "diabetes", "HOME_COLLECTION,LAB_VISIT",
     false, true, "ACTIVE", "", 0, false},
    {"T-LFT", "Liver Function Test", "LFT", "PATHOLOGY", "Biochemistry", "liver", "HOME_COLLECTION,LAB_VISIT", true,
     true, "ACTIVE", "HOME_COLLECTION=900/749,LAB_VISIT=850/0", 24, true},
    {"T-KFT", "Kidney Function Test", "KFT", "PATHOLOGY", "Biochemistry", "kidney", "HOME_COLLECTION,LAB_VISIT", false,
     true, "ACTIVE", "LAB_VISIT=800/0", 24, true},
    {"T-URINE", "Urine Routine Examination", "Urine R/E", "PATHOLOGY", "Clinical pathology", "urine",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "", 0, false},
    {"T-VITD", "Vitamin D (25-OH)", "Vit D", "PATHOLOGY", "Vitamins", "vitamin", "HOME_COLLECTION,LAB_VISIT", false,
     true, "ACTIVE", "HOME_COLLECTION=1500/1199", 48, true},
    {"T-B12", "Vitamin B12", "Cobalamin", "PATHOLOGY", "Vitamins", "b12-def", "HOME_COLLECTION,LAB_VISIT", false, true,
     "ACTIVE", "", 0, false},
    {"T-CRP", "C-Reactive Protein", "CRP", "PATHOLOGY", "Immunology", "inflammatory", "HOME_COLLECTION,LAB_VISIT",
     false, true, "ACTIVE", "HOME_COLLECTION=450/0,LAB_VISIT=400/0", 12, false},
    {"T-DENGUE", "Dengue NS1 Antigen", "NS1", "PATHOLOGY", "Serology", "virus", "HOME_COLLECTION,LAB_VISIT", false,
     true, "ACTIVE", "", 0, false},
    {"T-T3T4", "Thyroid Profile (T3, T4, TSH)", "Thyroid panel", "PATHOLOGY", "Hormones", "thyroid",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "HOME_COLLECTION=650/549,LAB_VISIT=600/499", 24, true},
    {"T-IRON", "Iron Studies", "Serum iron", "PATHOLOGY", "Biochemistry", "anemia", "LAB_VISIT", true, true, "INACTIVE",
     "", 0, false},
    {"T-XRAY-KNEE", "X-Ray Knee AP/Lateral", "Knee X-ray", "RADIOLOGY", "Imaging", "x-ray", "LAB_VISIT", false, false,
     "ACTIVE", "LAB_VISIT=600/0", 6, true},
    {"T-USG-ABD", "Ultrasound Whole Abdomen", "USG abdomen", "RADIOLOGY", "Imaging", "ultrasound", "LAB_VISIT", true,
     false, "ACTIVE", "LAB_VISIT=1400/1199", 4, true},
    {"T-CT-HEAD", "CT Scan Head Plain", "CT brain", "RADIOLOGY", "Imaging", "ct-scan", "LAB_VISIT", false, false,
     "ACTIVE", "", 0, false},
    {"T-MAMMO", "Mammography Bilateral", "Mammogram", "RADIOLOGY", "Imaging", "mammogram", "LAB_VISIT", false, false,
     "ACTIVE", "", 0, false},
    {"T-DEXA", "DEXA Bone Density Scan", "BMD", "RADIOLOGY", "Imaging", "dexa-scan", "LAB_VISIT", false, false,
     "ACTIVE", "LAB_VISIT=2200/0", 24, false},
    {"T-ECHO", "2D Echocardiography", "Echo", "CARDIOLOGY", "Cardiac", "echocardiography",
     "LAB_VISIT,HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE",
     "LAB_VISIT=2000/1800,HOME_VISIT_WITH_EQUIPMENT=2600/0", 24, true},
    {"T-TMT", "Treadmill Test", "TMT", "CARDIOLOGY", "Cardiac", "treadmill-test", "LAB_VISIT", false, false, "ACTIVE",
     "", 0, false},
    {"T-HOLTER", "Holter Monitoring (24 Hours)", "Holter", "CARDIOLOGY", "Cardiac", "holter-monitoring",
     "HOME_VISIT_WITH_EQUIPMENT,LAB_VISIT", false, false, "ACTIVE", "HOME_VISIT_WITH_EQUIPMENT=3000/2799", 36, true},
    {"T-ABPM", "Ambulatory Blood Pressure Monitoring", "ABPM", "CARDIOLOGY", "Cardiac", "ambulatory-bp-monitoring",
     "HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE", "", 0, false},
    {"T-TROP", "Troponin I", "Trop I", "CARDIOLOGY", "Cardiac markers", "cardiac", "HOME_COLLECTION,LAB_VISIT", false,
     true, "ACTIVE", "HOME_COLLECTION=1100/0", 6, true},
    {"T-EEG", "Electroencephalogram", "EEG", "NEUROLOGY", "Neurophysiology", "neurology",
     "LAB_VISIT,HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE",
     "LAB_VISIT=1800/0,HOME_VISIT_WITH_EQUIPMENT=2500/2300", 48, true},
    {"T-NCV", "Nerve Conduction Velocity", "NCV", "NEUROLOGY", "Neurophysiology", "nervous", "LAB_VISIT", false, false,
     "ACTIVE", "", 0, false},
    {"T-EMG", "Electromyography", "EMG", "NEUROLOGY", "Neurophysiology", "nervous", "LAB_VISIT", false, false, "ACTIVE",
     "", 0, false},
    {"T-VEP", "Visual Evoked Potential", "VEP", "NEUROLOGY", "Neurophysiology", "scan-eye", "LAB_VISIT", false, false,
     "INACTIVE", "LAB_VISIT=1600/0", 72, false},
    {"T-PFT", "Pulmonary Function Test", "Spirometry", "PULMONOLOGY", "Respiratory", "lungs",
     "LAB_VISIT,HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE",
     "LAB_VISIT=900/0,HOME_VISIT_WITH_EQUIPMENT=1300/1100", 2, true},
    {"T-SLEEP", "Sleep Study (Polysomnography)", "PSG", "PULMONOLOGY", "Respiratory", "respiratory",
     "HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE", "", 0, false},
    {"T-ABG", "Arterial Blood Gas", "ABG", "PULMONOLOGY", "Respiratory", "blood", "LAB_VISIT", false, true, "ACTIVE",
     "", 0, false},
    {"T-SPO2", "Overnight Oximetry", "Oximetry", "PULMONOLOGY", "Respiratory", "pulmonology",
     "HOME_VISIT_WITH_EQUIPMENT", false, false, "ACTIVE", "HOME_VISIT_WITH_EQUIPMENT=1200/0", 24, true},
    {"T-HPYLORI", "H. Pylori Breath Test", "Urea breath test", "GASTROENTEROLOGY", "Gastro", "gastroenterology",
     "LAB_VISIT", true, false, "ACTIVE", "LAB_VISIT=1700/1500", 24, true},
    {"T-STOOL", "Stool Routine Examination", "Stool R/E", "GASTROENTEROLOGY", "Clinical pathology", "gi-tract",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "", 0, false},
    {"T-OCCULT", "Stool Occult Blood", "FOBT", "GASTROENTEROLOGY", "Clinical pathology", "gi-system",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "HOME_COLLECTION=300/0,LAB_VISIT=250/0", 24, true},
    {"T-AMYLASE", "Serum Amylase", "Amylase", "GASTROENTEROLOGY", "Biochemistry", "pancreas",
     "HOME_COLLECTION,LAB_VISIT", false, true, "ACTIVE", "", 0, false},
};

// A full master test record for a row of kMoreTests, on the shape of the thyroid test.
Json moreTest(const Json &shape, const MoreTest &m, int mappingNumber)
{
    // Starts from a copy, so the record has every key of a full one. Keys not set below keep the
    // thyroid test's value, for example availableSeparately true and appointmentRequired false.
    Json t = shape;
    t["id"] = m.id;
    t["name"] = m.name;
    t["aliases"] = Json::array({m.alias});
    t["slug"] = QString::fromLatin1(m.id).toLower().toStdString();
    t["department"] = m.department;
    t["category"] = m.category;
    // The icon names in the table belong to this family, whereas the shape uses another one.
    t["iconFamily"] = "Health";
    t["iconName"] = m.icon;
    t["fastingRequired"] = m.fasting;
    t["specimenRequired"] = m.specimen;
    t["status"] = m.status;
    t["overview"] = std::string(m.name) + ".";
    // The parameters and the sub type describe the thyroid test itself, so they are cleared
    // instead of inherited.
    t["parameters"] = nullptr;
    t["testSubType"] = nullptr;
    Json types = Json::array();
    for (const QString &type : QString::fromLatin1(m.serviceTypes).split(u','))
        types.push_back(type.toStdString());
    t["serviceTypes"] = types;
    // A visit with equipment does not count as home collection: T-ECHO, with LAB_VISIT and
    // HOME_VISIT_WITH_EQUIPMENT, gets false.
    t["homeCollection"] = QString::fromLatin1(m.serviceTypes).contains(QLatin1String("HOME_COLLECTION"));
    // Wrapped in a std::string because comparing the bare pointers would compare addresses instead
    // of text.
    const bool imaging = std::string(m.department) == "RADIOLOGY";
    // T-ECHO needs no specimen and is not radiology, so it is device based; T-TROP, also
    // cardiology, needs a specimen and is sample based; T-XRAY-KNEE is imaging whatever its
    // specimen flag says.
    const bool device = !m.specimen && !imaging;
    t["workflowType"] = imaging ? "IMAGING" : device ? "DEVICE_BASED" : "SAMPLE_BASED";
    // An unmapped row ends here with an explicit null. The key must exist, because the list, the
    // filters and the price sort read it without asking whether it is there.
    if (*m.prices == '\0') {
        t["mapping"] = nullptr;
        return t;
    }
    Json pricing = Json::object();
    // The order in the prices text is the priority, starting at 1: for T-ECHO, LAB_VISIT is 1 and
    // HOME_VISIT_WITH_EQUIPMENT is 2.
    int priority = 1;
    for (const QString &entry : QString::fromLatin1(m.prices).split(u',')) {
        const QString type = entry.section(u'=', 0, 0);
        // For "HOME_COLLECTION=550/499" the part after the equals sign is "550/499", so the base
        // is 550 and the offer below is 499, which becomes the effective price. "LAB_VISIT=500/0"
        // has no offer, so its effective price is the base of 500. Text that is not a number would
        // read as 0.
        const double base = entry.section(u'=', 1).section(u'/', 0, 0).toDouble();
        const double offer = entry.section(u'/', 1).toDouble();
        pricing[type.toStdString()] = {{"basePrice", base},
                                       {"offerPrice", offer},
                                       {"effectivePrice", offer > 0 ? offer : base},
                                       {"available", true},
                                       {"serviceTypePriority", priority++}};
    }
    // Repeats the test's id and name, so code that renames a test must change them here too, as
    // the Catalogue constructor does for its copies. The lab's own name is left empty.
    t["mapping"] = {{"id", "M-" + std::to_string(mappingNumber)},
                    {"testId", m.id},
                    {"labId", "LAB-001"},
                    {"testName", m.name},
                    {"labTestName", ""},
                    {"active", m.active},
                    {"instructions", Json::array()},
                    {"pricing", pricing},
                    {"reportingTimeInHours", m.hours},
                    {"parameters", Json::array()}};
    return t;
}

// The lowest effective price of a test's mapping; unmapped tests sort after every price.
double lowestPrice(const Json &test)
{
    // Starting from the largest double makes a test without a usable price come last in ascending
    // order. For T-CBC the effective prices are 350 and 450, so the result is 350. The active flag
    // plays no part.
    double low = std::numeric_limits<double>::max();
    if (test["mapping"].is_object() && test["mapping"]["pricing"].is_object())
        for (const auto &[type, p] : test["mapping"]["pricing"].items())
            if (p.value("effectivePrice", Json()).is_number())
                low = std::min(low, p["effectivePrice"].get<double>());
    return low;
}

// The list row's keys, taken from the full record.
const char *kRowKeys[] = {"id",
                          "category",
                          "parentId",
                          "name",
                          "aliases",
                          "availableSeparately",
                          "specimenRequired",
                          "fastingRequired",
                          "appointmentRequired",
                          "status",
                          "department",
                          "mapping",
                          "iconFamily",
                          "iconName",
                          "serviceTypes",
                          "workflowType",
                          "testSubType"};

using demo::envelope;

// The short answer without a data member, used by the mapping calls and for some refused requests,
// where the app gets a bare success flag and message instead of the envelope.
QByteArray raw(bool success, const std::string &message)
{
    return QByteArray::fromStdString(Json{{"success", success}, {"message", message}}.dump());
}

// The data that the search and mapping handlers share. A mapping lives inside its test's record,
// so a test has at most one, and mapping or unmapping never changes the length of the array.
// Pointers from test and byMapping therefore stay valid once the constructor is done.
struct Catalogue
{
    // This parse throws on malformed text, unlike those of request bodies, so a mistake in the
    // literal shows as soon as the catalogue is built.
    Json tests = Json::parse(kTests);
    // The number for the first mapping made by the app, M-200. It lies above the built-in ones,
    // which end at M-153.
    int nextMapping = 200;

    // Adds the table's rows and then extraTests copies of them, for a longer list. With 0 the
    // catalogue keeps its forty tests.
    explicit Catalogue(int extraTests)
    {
        // Copied by value on purpose: the appends below can move the array's elements, and a
        // pointer or reference to the thyroid record would then dangle. The record must exist,
        // since the result is dereferenced unchecked.
        const Json shape = *test("T-TSH");
        int mapping = 120;
        for (const MoreTest &m : kMoreTests)
            tests.push_back(moreTest(shape, m, mapping++));
        const std::size_t demoRows = std::size(kMoreTests);
        for (int i = 0; i < extraTests; ++i) {
            // Goes round the table again and again: copy 0 comes from T-HBA1C and, with 34 rows,
            // so does copy 34. Their mapping numbers are 1000 and 1034, apart from those of the
            // table.
            Json copy = moreTest(shape, kMoreTests[std::size_t(i) % demoRows], 1000 + i);
            // The running number starts at 1 and keeps copies of the same row distinct: copies 0
            // and 34 become T-HBA1C-1 and T-HBA1C-35.
            const std::string n = std::to_string(i + 1);
            copy["id"] = copy["id"].get<std::string>() + "-" + n;
            copy["name"] = copy["name"].get<std::string>() + " " + n;
            // The mapping was built with the row's own id and name, so both are brought in line
            // with the copy. Copies of unmapped rows have a null mapping and nothing to adjust.
            if (copy["mapping"].is_object()) {
                copy["mapping"]["testId"] = copy["id"];
                copy["mapping"]["testName"] = copy["name"];
            }
            tests.push_back(std::move(copy));
        }
    }

    // Searches from the front and answers null for an unknown id. The pointer leads to the stored
    // record, so writing through it changes the catalogue.
    Json *test(const std::string &id)
    {
        for (auto &t : tests)
            if (t["id"] == id)
                return &t;
        return nullptr;
    }
    // Accepts the mapping's id or the test's own id, so M-101 and T-CBC find the same record. A
    // test without a mapping is not found by either, which is why deleting the same mapping twice
    // ends in a 404.
    Json *byMapping(const std::string &mappingId)
    {
        for (auto &t : tests)
            if (t["mapping"].is_object() && (t["mapping"]["id"] == mappingId || t["id"] == mappingId))
                return &t;
        return nullptr;
    }
};

// The criteria are combined: a test must pass each one that is given. A criterion that is missing,
// null, empty or of the wrong type does not filter, so an empty search object matches the whole
// catalogue.
bool testMatches(const Json &test, const Json &search)
{
    const auto text = [&](const char *key) {
        const auto it = search.find(key);
        return it != search.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    if (const QString q = text("queryString"); !q.isEmpty()) {
        // Looks for the text anywhere in the name or in an alias, whatever the case. "cbc" is not
        // part of "Complete Blood Count" but finds it through its alias.
        bool hit = QString::fromStdString(test["name"].get<std::string>()).contains(q, Qt::CaseInsensitive);
        if (test["aliases"].is_array())
            for (const auto &a : test["aliases"])
                hit = hit || QString::fromStdString(a.get<std::string>()).contains(q, Qt::CaseInsensitive);
        if (!hit)
            return false;
    }
    // True keeps the mapped tests and false the unmapped ones; without a boolean both kinds pass.
    // An inactive mapping still counts as mapped.
    if (const auto mapped = search.find("mapped"); mapped != search.end() && mapped->is_boolean())
        if (mapped->get<bool>() != test["mapping"].is_object())
            return false;
    // Department and status must match exactly, case included, unlike the free text above.
    if (const QString d = text("department"); !d.isEmpty() && test["department"] != d.toStdString())
        return false;
    if (const QString s = text("status"); !s.isEmpty() && test["status"] != s.toStdString())
        return false;
    // One shared service type is enough: a search for HOME_COLLECTION and LAB_VISIT also finds the
    // chest X-ray, which offers LAB_VISIT alone. An empty list does not filter.
    if (const auto types = search.find("serviceTypes"); types != search.end() && types->is_array() && !types->empty()) {
        bool any = false;
        for (const auto &t : *types)
            for (const auto &own : test["serviceTypes"])
                any = any || own == t;
        if (!any)
            return false;
    }
    return true;
}

} // namespace

// Registers the catalogue's calls on the backend. Search, details, mapping, toggling and deleting
// work on one shared catalogue, so a change shows in the next search; import and export give
// prepared answers and leave it alone.
void installDemoCatalogue(StubBackend &backend, int extraTests)
{
    // Captured by value in the handlers that need it, which keeps the catalogue alive after this
    // function returns.
    auto state = std::make_shared<Catalogue>(extraTests);

    // Filters, sorts, reverses and then cuts out the page. The order is essential: the total must
    // count the matches before the cut, and a page must be taken from the sorted list.
    backend.on("POST", QStringLiteral("/svc/catalog/searchLabTest"), [state](const RecordedRequest &r) {
        const Json search = Json::parse(r.body.toStdString(), nullptr, false);
        if (!search.is_object())
            return StubReply::json(raw(false, "Invalid search"), 400);
        // The catalogue's order (the date of creation) unless a field is named.
        std::vector<const Json *> found;
        // Collects pointers instead of copies, since a full record is large. They stay valid
        // because nothing changes the catalogue while the search is answered.
        for (const auto &t : state->tests)
            if (testMatches(t, search))
                found.push_back(&t);
        // Checks the type first, so a sortOn that is null or missing becomes an empty name and
        // leaves the catalogue's order as it is.
        const std::string sortOn = search.value("sortOn", Json()).is_string() ? search["sortOn"].get<std::string>()
                                                                              : "";
        // Views the text inside the record without copying it, which matters because a sort calls
        // this for each comparison. A field that is not text counts as empty and comes first.
        const auto textOf = [&sortOn](const Json &t) {
            const auto it = t.find(sortOn);
            return it != t.end() && it->is_string() ? std::string_view(it->get_ref<const std::string &>())
                                                    : std::string_view();
        };
        // The stable sort keeps the catalogue's order between tests of equal price, so paging
        // gives the same sequence on each request. Unmapped tests come last here.
        if (sortOn == "price")
            std::stable_sort(found.begin(), found.end(),
                             [](const Json *a, const Json *b) { return lowestPrice(*a) < lowestPrice(*b); });
        else if (sortOn == "name" || sortOn == "category" || sortOn == "status")
            std::stable_sort(found.begin(), found.end(),
                             [&](const Json *a, const Json *b) { return textOf(*a) < textOf(*b); });
        // Descending order turns the finished list round, ties included. For the price this puts
        // unmapped tests first, and without a sort field it shows the catalogue from its end.
        const Json order = search.value("sortOrder", Json());
        if (order.is_string() &&
            QString::fromStdString(order.get<std::string>()).compare(u"desc", Qt::CaseInsensitive) == 0)
            std::reverse(found.begin(), found.end());
        // At least 1, because the size divides the total below. A missing or non-numeric size
        // means 15.
        const int size = std::max(1,
                                  search.value("pageSize", Json(15)).is_number() ? search["pageSize"].get<int>() : 15);
        // Pages count from 1; zero, a negative number or a missing one gives the first page.
        const int page = std::max(1, search.value("pageNumber", Json(1)).is_number() ? search["pageNumber"].get<int>()
                                                                                     : 1);
        // Only the asked page's rows are built: the answer costs by the page, not by the catalogue.
        const int total = int(found.size());
        Json pageRows = Json::array();
        // Computed in 64 bits because a large page number times the size can exceed an int. With
        // 40 matches and a size of 15, page 3 covers the indexes 30 to 39, and page 4 would start
        // at 45 and so has no rows.
        for (qint64 i = qint64(page - 1) * size; i < total && i < qint64(page) * size; ++i) {
            Json row = Json::object();
            // The record is read through a const pointer, where a missing key is not allowed, so a
            // key added to kRowKeys must be present in every record.
            for (const char *key : kRowKeys)
                row[key] = (*found[size_t(i)])[key];
            pageRows.push_back(std::move(row));
        }
        // The page count is rounded up: 40 matches at 15 a page give (40 + 14) / 15 = 3, and no
        // matches give 0.
        return StubReply::json(envelope(Json{
            {"pageNo", page}, {"totalCount", total}, {"totalPages", (total + size - 1) / size}, {"rows", pageRows}}));
    });

    backend.onPrefix("GET", QStringLiteral("/svc/catalog/getLabTest/"), [state](const RecordedRequest &r) {
        const QStringList parts = r.path.split(u'/');
        // The test id is the last part of the path. The answer is the whole record with its
        // mapping, not the shortened list row, and an unknown or empty id gives a 404.
        const Json *t = state->test(parts.value(parts.size() - 1).toStdString());
        return t ? StubReply::json(envelope(*t)) : StubReply::json(envelope(nullptr, false, "Test not found"), 404);
    });

    backend.on("POST", QStringLiteral("/svc/catalog/mapLabTest"), [state](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // The test is found by testId, also when an existing mapping is edited; the mapping's own
        // id is not used for the lookup.
        Json *t = body.is_object() && body.contains("testId") ? state->test(body["testId"].get<std::string>())
                                                              : nullptr;
        if (!t)
            return StubReply::json(raw(false, "Unknown test"), 400);
        // A body with an id is an edit and keeps that id; one without is a new mapping and takes
        // the next number, first M-200.
        const bool editing = body.contains("id");
        // Builds the mapping anew instead of merging, so a field that an edit leaves out becomes
        // null, except active, which becomes true. The test's name comes from the catalogue and
        // not from the request.
        Json mapping = {{"id", editing ? body["id"] : Json("M-" + std::to_string(state->nextMapping++))},
                        {"testId", body["testId"]},
                        {"labId", body.value("labId", Json())},
                        {"testName", (*t)["name"]},
                        {"labTestName", body.value("labTestName", Json())},
                        {"active", body.value("active", Json(true))},
                        {"instructions", body.value("instructions", Json())},
                        {"pricing", body.value("pricing", Json())},
                        {"reportingTimeInHours", body.value("reportingTimeInHours", Json())},
                        {"parameters", body.value("parameters", Json())}};
        (*t)["mapping"] = mapping;
        return StubReply::json(raw(true, editing ? "Mapping updated" : "Test mapped"));
    });

    backend.onPrefix("PUT", QStringLiteral("/svc/catalog/toggleMapping/"), [state](const RecordedRequest &r) {
        // The id is whatever follows the last slash of the path.
        Json *t = state->byMapping(r.path.section(u'/', -1).toStdString());
        if (!t)
            return StubReply::json(raw(false, "Mapping not found"), 404);
        // A reference into the stored record, so the assignment below changes the catalogue
        // itself.
        auto &active = (*t)["mapping"]["active"];
        // Anything other than a plain true, such as a null left by an edit, counts as inactive and
        // is switched on.
        active = !(active.is_boolean() && active.get<bool>());
        return StubReply::json(raw(true, active.get<bool>() ? "Mapping activated" : "Mapping deactivated"));
    });

    backend.onPrefix("DELETE", QStringLiteral("/svc/catalog/deleteLabTestMapping/"), [state](const RecordedRequest &r) {
        // Deleting sets the mapping to null and keeps the key and the test: it then counts as
        // unmapped in the filter, sorts last by price and can be mapped again.
        Json *t = state->byMapping(r.path.section(u'/', -1).toStdString());
        if (!t)
            return StubReply::json(raw(false, "Mapping not found"), 404);
        (*t)["mapping"] = nullptr;
        return StubReply::json(raw(true, "Mapping deleted"));
    });

    // Answers fixed figures whatever the sheet holds and changes no mapping, so no catalogue is
    // captured here.
    backend.onPrefix("POST", QStringLiteral("/svc/catalog/lab-test/mapping/import/"), [](const RecordedRequest &r) {
        // Only the exact text "true" asks for a check without an import; any other value, or none,
        // is answered as an import.
        const bool validateOnly = r.query.queryItemValue(QStringLiteral("validateOnly")) == u"true";
        const std::string department = r.query.queryItemValue(QStringLiteral("department")).toStdString();
        // An uploaded file announces its name in the header of its multipart section, so this text
        // shows that one was sent. The contents are not read.
        if (!r.body.contains("filename="))
            return StubReply::json(raw(false, "No file received"), 400);
        // Two errors, matching the failed count below. The second has neither row nor test id, so
        // the app also meets an error that belongs to no particular row.
        Json errors = Json::array(
            {Json{{"row", 7}, {"masterTestId", "T-UNKNOWN"}, {"errorMessage", "Unknown master test id"}},
             Json{{"row", nullptr}, {"masterTestId", nullptr}, {"errorMessage", "Sheet has an empty row"}}});
        // The figures agree with each other: of 12 records 10 pass and 2 fail, and an import
        // creates 6 and updates 4 of the 10 and skips the other 2. A check alone reports 0 for
        // these last three.
        Json sheet = {{"sheet", department},
                      {"totalRecords", 12},
                      {"validationFailedCount", 2},
                      {"validationPassedCount", 10},
                      {"createdCount", validateOnly ? 0 : 6},
                      {"updatedCount", validateOnly ? 0 : 4},
                      {"skippedCount", validateOnly ? 0 : 2},
                      {"errors", errors}};
        // With a single sheet its figures are also the totals, so the summary is a copy without
        // the sheet's name and errors. More sheets would need their figures added up.
        Json result = sheet;
        result.erase("sheet");
        result.erase("errors");
        result["results"] = Json::array({sheet});
        return StubReply::json(envelope(result, true, validateOnly ? "Validation complete" : "Import complete"));
    });

    // The app saves the bytes as they come; every export answers one small workbook
    // (scripts/make_demo_mappings_sheet.py writes it).
    QFile sheet(QStringLiteral(VELTO_TEST_DATA_DIR "/catalogue/lab_mappings_demo.xlsx"));
    // Read once, when the handlers are installed. If the file cannot be opened the bytes are
    // empty, and the exports answer with an empty body instead of failing.
    const QByteArray workbook = sheet.open(QIODevice::ReadOnly) ? sheet.readAll() : QByteArray();
    // The three kinds of export differ only in their path here; what follows the kind in the path
    // is not looked at.
    for (const char *kind : {"template", "filled", "all"}) {
        backend.onPrefix("GET", QStringLiteral("/svc/catalog/lab-test/mapping/export/%1/").arg(QLatin1String(kind)),
                         [workbook](const RecordedRequest &) {
                             // The helper is used to wrap the bytes, and the content type is then
                             // replaced so that the answer is announced as a workbook and not as
                             // JSON.
                             StubReply reply = StubReply::json(workbook);
                             reply.contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
                             return reply;
                         });
    }
}

} // namespace velto::test

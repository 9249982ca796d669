// The health icon names and the family-aware app icon lookup of IconHelper.
#include "app_icon_data.h"
#include "custom_icon.h"
#include "icon_helper.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velto {

namespace {

// Drawing first, then the names that show it, separated by spaces.
struct HealthRow
{
    // Looked up through VeltoIconData::named(), which answers an unknown drawing with a null
    // record. A misspelt drawing therefore still gives its names a WidgetIcon, but one whose icon
    // isNull(), and VeltoIcon paints nothing for it.
    const char *drawing;
    // Split at every single space, so a doubled, leading or trailing space would put an empty name
    // into the map.
    const char *names;
};
// The two columns are separate sets of words that overlap: the name "gastroenterology" shows the
// drawing "stomach", while the drawing "gastroenterology" is shown by "gi-system" and "gi-tract".
// A name should stand in one row only, since the map keeps one entry per name and a later row
// would replace an earlier one.
const HealthRow healthNames[] = {
    {"blood_drop",
     "droplets droplet blood hematology biochemistry serum plasma capillary-blood cord-blood abo blood-cancer leukemia"},
    {"clinical_a", "flask-conical sample-based urine acute-phase amyloidosis metabolic"},
    {"eye", "scan-eye"},
    {"stethoscope", "stethoscope consultation checkup"},
    {"microscope", "microscope pathology device-based microbiology tissue-biopsy skin-scraping"},
    {"dna", "dna genetic-testing buccal-swab covid genetic-material"},
    {"neurology", "brain neurology alzheimer cns"},
    {"heart_organ", "heart echocardiography stress-echo cardiac"},
    {"heartbeat", "heart-pulse cardiology ecg-resting ecg-portable-home treadmill-test holter-monitoring"},
    {"syringe",
     "syringe procedure csf ascitic-fluid pleural-fluid synovial-fluid amniotic-fluid pericardial-fluid bone-marrow-aspirate immunization"},
    {"pill_1", "pill"},
    {"thermometer", "thermometer"},
    {"lungs", "lungs pulmonology respiratory"},
    {"kidneys", "kidneys kidney"},
    {"tooth", "tooth"},
    {"ear", "ear"},
    {"weight", "weight"},
    {"bandage_adhesive", "bandage"},
    {"ultrasound_scanner", "usg-scanner ultrasound"},
    {"tac", "ct-scan imaging mri-scan mammogram dexa-scan fluoroscopy pet-ct ambulatory-bp-monitoring"},
    {"hospital", "hospital"},
    {"ambulance", "ambulance"},
    {"radiology", "radiology x-ray"},
    {"stomach", "gastroenterology"},
    {"thyroid", "hormone-testing adrenal hormone thyroid gland"},
    {"antibody", "immunology"},
    {"outbreak", "toxicology"},
    {"vih", "aids"},
    {"pregnant", "abortions pregnancy"},
    {"allergies", "allergy"},
    {"blood_bag", "anemia"},
    {"ancv", "antenatal"},
    {"back_pain", "arthritis"},
    {"people", "association"},
    {"autoimmune_disease", "autoimmune"},
    {"malnutrition", "b12-def malnutrition"},
    {"joints", "bone"},
    {"orthopaedics", "bone-mineral"},
    {"ribbon", "cancer"},
    {"gluten", "celiac gluten wheat"},
    {"liver", "cirrhosis liver"},
    {"blood_cells", "clotting clot"},
    {"diabetes", "diabetes"},
    {"bio_pharma", "drug"},
    {"alcohol", "drug-abuse"},
    {"blister_pills_oval_x1", "drug-monitor"},
    {"medicines", "drugs"},
    {"lactose", "electrolyte"},
    {"enzyme", "enzyme enzyme-def"},
    {"fever", "fever"},
    {"gastroenterology", "gi-system gi-tract"},
    {"blood_pressure", "hypertension"},
    {"virus_alt", "infections"},
    {"sperm", "infertility"},
    {"virus", "inflammatory virus"},
    {"lymphoma", "lymphoma"},
    {"poison", "metal-poison poison"},
    {"nervous", "nervous"},
    {"nutrition", "nutrition"},
    {"female_reproductive_system", "ovarian reproductive ovary"},
    {"pancreas", "pancreas"},
    {"endocrinology", "pituitary"},
    {"pneumonia", "pneumonia typhoid"},
    {"animal_spider", "poisoning"},
    {"male_and_female", "prenatal"},
    {"skin_cancer", "skin"},
    {"running", "sports activity"},
    {"tb", "tb"},
    {"contraceptive_voucher", "trace"},
    {"general_surgery", "transplant"},
    {"pain", "trauma"},
    {"baby_formula", "vitamins protein vitamin"},
    {"baby_0203m", "baby"},
    {"bacteria", "bacteria worm"},
    {"hazardous", "biohazard"},
    {"bandaged", "injury"},
    {"lymph_nodes", "lymph-node"},
    {"health", "shield"},
    {"virus_shield", "shield-off"},
    {"gallbladder", "stone"},
    {"syringe_vaccine", "vaccine"},
};

// Compared with case: "health" is another family and goes to getIcon().
const QString healthFamily = u"Health"_s;

} // namespace

// The static local makes the first call safe from several threads: one builds the map while the
// others wait. The returned reference stays good until the program's statics are destroyed.
const QHash<QString, std::shared_ptr<const WidgetIcon>> &IconHelper::healthIconsMap()
{
    // Built once at first use (the test list starts it on a worker) and only read after;
    // every name has its own WidgetIcon.
    static const QHash<QString, std::shared_ptr<const WidgetIcon>> map = [] {
        QHash<QString, std::shared_ptr<const WidgetIcon>> all;
        for (const HealthRow &row : healthNames) {
            // Refers to a record in the static drawing store, or to its static null record, so the
            // builders below can keep the reference after this loop has ended.
            const VeltoIconData &icon = VeltoIconData::named(QString::fromLatin1(row.drawing));
            const QStringList names = QString::fromLatin1(row.names).split(QLatin1Char(' '));
            for (const QString &name : names) {
                // AppIconData compares widgets by pointer, so "heart" and "cardiac" are unequal
                // icons although both draw "heart_organ".
                all.insert(name,
                           std::make_shared<const WidgetIcon>([&icon](const QColor &colour, qreal size,
                                                                      const QColor &primary, const QColor &secondary) {
                               // The view's fields are filled by position, and size comes last
                               // there although it is the builder's second argument.
                               return VeltoIconView{icon, colour, primary, secondary, size};
                           }));
            }
        }
        return all;
    }();
    return map;
}

AppIconData IconHelper::getAppIconData(const QString &name, const QString &iconFamily)
{
    if (iconFamily == healthFamily) {
        const auto &map = healthIconsMap();
        const auto it = map.constFind(name);
        // Copies the pointer, not the WidgetIcon, so two lookups of the same name compare equal.
        if (it != map.constEnd())
            return AppIconData(*it);
        // Asks the Lucide table directly, because getIcon() would treat "Health" as an unknown
        // family and give the Material help glyph whatever the name.
        return AppIconData(IconDataIcon{getLucideIcon(name)});
    }
    // "Lucide", "Material" and any other family: as getIcon.
    return AppIconData(IconDataIcon{getIcon(name, iconFamily)});
}

AppIconData IconHelper::getAppIconData(const CustomIcon &icon)
{
    // An absent family becomes an empty string, which is not "Health", so the lookup ends in
    // getIcon().
    return getAppIconData(icon.name.value_or(QString()), icon.iconFamily.value_or(QString()));
}

} // namespace velto

/*
 * Loads one catalogue test and turns it into the plain maps and lists that the QML page shows. A
 * load runs through fetch() to takeTest(), which stores m_test; the views are built from it on
 * each read, so testChanged() is enough to refresh them. Analytics follow their own path, from a
 * timer to m_analytics. The two writes, switching the mapping and saving the mapping form, do not
 * patch m_test: after an accepted answer they load the test again.
 */
#include "single_test_screen_controller.h"

#include "action_runner.h"
#include "catalog_api.h"
#include "catalogue/lab_test_list.h"
#include "display_format.h"
#include "enum_traits.h"
#include "future_helper.h"
#include "icon_helper.h"
#include "lab_order_ui_config_notifier.h"
#include "lab_test_card_row.h"
#include "lab_test_form_controller.h"
#include "material_tones.h"
#include "money_format.h"
#include "test_detail_titles.h"
#include "theme.h"
#include "uiconfig_resolver.h"
#include "widget_helper.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cmath>

// Takes the cause of a failed load, which the page itself is not told.
Q_LOGGING_CATEGORY(lcTestDetail, "velto.catalogue.detail")

namespace velto {

namespace {

// Shared by the switch and the form, so failures of both writes begin alike.
const QString kTestErrorPrefix = QStringLiteral("An error occurred: ");
// The key of the switch in the action runner. toggleMapping() runs under it and toggling() asks
// for it, so both must use this one constant.
const QString kToggle = QStringLiteral("toggle");

// Primary shades of the Material palette that the page's chips and tiles use.

bool filled(const std::optional<QString> &text)
{
    // Text that is present but empty counts as missing, which keeps empty tabs, rows and sections
    // off the page.
    return text && !text->isEmpty();
}

// The same rule for lists: an empty list is treated like an absent one.
template <typename T>
bool filled(const std::optional<QList<T>> &list)
{
    return list && !list->isEmpty();
}

// A flag that was not sent counts as no.
bool yes(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

QString yesText()
{
    return QStringLiteral("Yes");
}

// Gives "1 item", but "0 items" and "2 items".
QString countBadge(qsizetype n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

// Keeps the order of the list; the title function is passed in because each enum has its own.
template <typename E>
QString joinedTitles(const QList<E> &values, QString (*title)(E))
{
    QStringList out;
    for (const E v : values)
        out << title(v);
    return out.join(QStringLiteral(", "));
}

// Lets the views below be written as literal key and value pairs. QVariantMap sorts by key, so the
// written order is lost; whatever needs an order goes into a list. Of two equal keys, the later
// one wins.
QVariantMap entry(std::initializer_list<std::pair<const char *, QVariant>> fields)
{
    QVariantMap m;
    for (const auto &[key, value] : fields)
        m.insert(QString::fromLatin1(key), value);
    return m;
}

// Asked from the theme at each use, so a view read after a theme change gets the new colours.
const SemanticColors &colours()
{
    return Theme::instance()->data().colors;
}

// The order UI configuration decides the colour when there is one; until then the built-in colours
// of the lab tests serve.
QColor serviceColour(const std::optional<UIConfigResolver> &resolver, const QString &wire)
{
    return resolver ? resolver->getServiceTypeColor(wire, Theme::instance()->data())
                    : labtests::serviceTypeColour(wire);
}

// Halves go up, also below zero: 45.5 gives 46 and -2.5 gives -2, where std::round would give -3.
qint64 roundHalfUp(double value)
{
    return qint64(std::floor(value + 0.5));
}

} // namespace

namespace testdetail {

// The first three tabs are there for every test, the others only when the test has content for
// them. A "text" tab carries its own text, while the other keys name views that the page fills
// from this controller. Mapping must stay first, as takeTest() goes back to index 0.
QList<Tab> tabsOf(const LabTest &test)
{
    QList<Tab> tabs{{QStringLiteral("Mapping"), QStringLiteral("mapping"), {}},
                    {QStringLiteral("Overview"), QStringLiteral("overview"), {}},
                    {QStringLiteral("Analytics"), QStringLiteral("analytics"), {}}};
    const QString text = QStringLiteral("text");
    if (filled(test.overview))
        tabs.append({QStringLiteral("Details"), text, *test.overview});
    if (filled(test.usefulFor))
        tabs.append({QStringLiteral("Useful For"), text, *test.usefulFor});
    if (filled(test.specimen))
        tabs.append({QStringLiteral("Specimen"), text, *test.specimen});
    if (filled(test.faq))
        tabs.append({QStringLiteral("FAQs"), QStringLiteral("faq"), {}});
    if (filled(test.parameters))
        tabs.append({QStringLiteral("Parameters"), QStringLiteral("parameters"), {}});
    return tabs;
}

// Shared by the mapping view and the overview tile, so that the same hours read alike in both.
QString reportingTimeText(const std::optional<qint64> &hours)
{
    return hours ? labtests::formatReportingTime(*hours) : QStringLiteral("N/A");
}

// Makes the rows in a fixed order and leaves out those the test has no value for, so the result
// may be empty. Most rows carry a text value; contraindications carry chips instead.
QList<DetailRow> detailRows(const LabTest &t)
{
    QList<DetailRow> rows;
    // The chips stay empty here, which marks the row as a text row.
    const auto add = [&rows](const char *label, const QString &value) {
        rows.append({QString::fromLatin1(label), value, {}});
    };
    const auto joined = [](const QList<QString> &items) { return QStringList(items).join(QStringLiteral(", ")); };
    if (t.workflowType)
        add("Workflow", testtitles::workflow(*t.workflowType));
    if (t.testSubType)
        add("Test Sub Type", testtitles::subType(*t.testSubType));
    if (t.estimatedDurationMinutes)
        add("Est. Duration", QString::number(*t.estimatedDurationMinutes) + QStringLiteral(" minutes"));
    if (filled(t.requiredEquipment))
        add("Equipment", *t.requiredEquipment);
    // The contrast type is listed only under a required contrast; a type sent without the flag
    // does not show.
    if (yes(t.requiresContrast)) {
        add("Contrast Required", yesText());
        if (t.contrastType)
            add("Contrast Type", testtitles::contrast(*t.contrastType));
    }
    if (t.pregnancySafety)
        add("Pregnancy Safety", testtitles::pregnancySafety(*t.pregnancySafety));
    if (filled(t.specialPreparations))
        add("Special Preparations", joined(*t.specialPreparations));
    if (yes(t.mayRequireSedation))
        add("May Require Sedation", yesText());
    if (filled(t.homeServiceInstructions))
        add("Home Service Instructions", joined(*t.homeServiceInstructions));
    if (yes(t.producesDigitalAssets))
        add("Produces Digital Assets", yesText());
    if (filled(t.reportFormats))
        add("Report Formats", joinedTitles(*t.reportFormats, &testtitles::reportFormat));
    // Unlike the plain flags, fasting details give a row even when fasting is not required, and it
    // then reads "No". A required fast of 8 hours reads "Yes (8 hours)".
    if (t.fastingDetails) {
        const FastingDetails &f = *t.fastingDetails;
        // Without a duration the row says only "Yes".
        add("Fasting Required",
            yes(f.required) ? (f.durationHours ? QStringLiteral("Yes (%1 hours)").arg(*f.durationHours) : yesText())
                            : QStringLiteral("No"));
        if (filled(f.instructions))
            add("Fasting Instructions", *f.instructions);
        if (yes(f.allowsWater))
            add("Allows Water", yesText());
    }
    if (filled(t.ageRestrictions))
        add("Age Restrictions", joined(*t.ageRestrictions));
    if (filled(t.clinicalIndications))
        add("Clinical Indications", *t.clinicalIndications);
    if (filled(t.interpretationGuidelines))
        add("Interpretation", *t.interpretationGuidelines);
    if (yes(t.prescriptionRequired))
        add("Prescription Required", yesText());
    // Consent types and instructions depend on this flag in the same way as the contrast type
    // above.
    if (yes(t.consentRequired)) {
        add("Consent Required", yesText());
        if (filled(t.requiredConsentTypes))
            add("Required Consents", joinedTitles(*t.requiredConsentTypes, &testtitles::consent));
        if (filled(t.consentInstructions))
            add("Consent Instructions", *t.consentInstructions);
    }
    if (t.prescriptionValidityDays)
        add("Prescription Validity", QString::number(*t.prescriptionValidityDays) + QStringLiteral(" days"));
    if (yes(t.teleconsultationAvailable))
        add("Teleconsultation Available", yesText());
    if (filled(t.recommendedSpecialist))
        add("Recommended Specialist", *t.recommendedSpecialist);
    // Each contraindication becomes a chip of its own, so the value stays empty and add() is not
    // used.
    if (filled(t.contraindications)) {
        QStringList chips;
        for (const EContraindication c : *t.contraindications)
            chips << testtitles::contraindication(c);
        rows.append({QStringLiteral("Contraindications"), QString(), chips});
    }
    return rows;
}

} // namespace testdetail

SingleTestScreenController::SingleTestScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent), m_analyticsWait(new QTimer(this)),
      m_runner(new ActionRunner(this))
{
    m_runner->setMarkedMessages(true);
    m_analyticsWait->setSingleShot(true);
    m_analyticsWait->setInterval(800);
    // A coarse timer may fire up to 5 % early; the wait is a promise of at least 800 ms.
    m_analyticsWait->setTimerType(Qt::PreciseTimer);
    // Both members are set before the signal, so the page never sees new figures together with a
    // running wait.
    connect(m_analyticsWait, &QTimer::timeout, this, [this] {
        m_analytics = TestAnalyticsMock::getMockAnalytics();
        m_analyticsLoading = false;
        emit analyticsChanged();
    });
    // toggling() reads the runner, so the runner's signal is passed on as the controller's own.
    // saveMapping() emits the same signal for m_saving.
    connect(m_runner, &ActionRunner::busyChanged, this, &SingleTestScreenController::busyChanged);
    // The looks follow the theme and the order UI configuration.
    connect(Theme::instance(), &Theme::themeChanged, this, &SingleTestScreenController::testChanged);
    // The analytics view carries the theme's primary colour and must be read again too.
    connect(Theme::instance(), &Theme::themeChanged, this, &SingleTestScreenController::analyticsChanged);
    connect(LabOrderUIConfigNotifier::instance(), &LabOrderUIConfigNotifier::stateChanged, this,
            &SingleTestScreenController::testChanged);
}

void SingleTestScreenController::setLabId(const QString &id)
{
    if (m_labId == id)
        return;
    m_labId = id;
    emit inputChanged();
}

void SingleTestScreenController::setTestId(const QString &id)
{
    if (m_testId == id)
        return;
    m_testId = id;
    emit inputChanged();
}

// On a timer that is already running, Qt starts the wait over with the new interval.
void SingleTestScreenController::setAnalyticsDelay(int ms)
{
    m_analyticsWait->setInterval(ms);
}

// QML calls this after the page's initial properties are set, so m_testId can be tested here.
// Without an id there is nothing to show figures for.
void SingleTestScreenController::componentComplete()
{
    RecordScreenController::componentComplete();
    if (!m_testId.isEmpty())
        fetchTestAnalytics();
}

void SingleTestScreenController::refresh()
{
    reloadTest();
    fetchTestAnalytics();
}

// Leaves m_analytics alone, so figures from an earlier load stay readable while the new wait runs.
void SingleTestScreenController::fetchTestAnalytics()
{
    // Restarted by each load, so every load waits its full time.
    m_analyticsLoading = true;
    m_analyticsWait->start();
    emit analyticsChanged();
}

// Answers with a RecordLoad in each case: a missing id, a refused answer and a failed call all
// become "Test not found", so the base class has one kind of failure to handle.
QFuture<RecordLoad> SingleTestScreenController::fetch()
{
    // A load that brings no test keeps the one shown.
    const RecordLoad notLoaded = RecordLoad::nothing(QStringLiteral("Test not found"));
    // Without an id no request is sent; the future is finished at once.
    if (m_testId.isEmpty())
        return QtFuture::makeReadyFuture(notLoaded);
    return CatalogApi()
        .getLabTest(m_labId, m_testId)
        .then([this, notLoaded](const ApiResponse<LabTest> &answer) {
            if (!answer.success || !answer.data)
                return notLoaded;
            // The continuation does not touch the members itself. It wraps a copy of the test in a
            // closure that calls takeTest(), and whoever receives the load decides when to run it.
            return RecordLoad::record([this, test = *answer.data] { takeTest(test); });
        })
        .onFailed([notLoaded](const std::exception &e) {
            // The page shows only the general message, so the cause is kept in the log.
            qCWarning(lcTestDetail) << "Loading the test failed:" << e.what();
            return notLoaded;
        });
}

// Goes back to the first tab because the tabs depend on the test. A fully described test has eight
// tabs and a bare one three, so index 7 of the former would point past the end of the latter.
// Loading again after a write returns to the first tab as well.
void SingleTestScreenController::takeTest(const LabTest &test)
{
    m_test = test;
    emit testChanged();
    setCurrentTab(0);
}

void SingleTestScreenController::setCurrentTab(int index)
{
    if (m_currentTab == index)
        return;
    m_currentTab = index;
    emit currentTabChanged();
}

QVariantList SingleTestScreenController::tabs() const
{
    QVariantList out;
    // Before the first load there are no tabs at all, not even the fixed three.
    if (!m_test)
        return out;
    for (const testdetail::Tab &tab : testdetail::tabsOf(*m_test))
        out.append(entry({{"title", tab.title}, {"key", tab.key}, {"text", tab.text}}));
    return out;
}

// Prefers the lab's own name for the test. A test "CBC" that the lab calls "Blood Count" is headed
// "Blood Count" with "mapped from: CBC" below; without a lab name the heading is "CBC" and the
// second line is empty.
QVariantMap SingleTestScreenController::header() const
{
    if (!m_test)
        return {};
    const LabTest &t = *m_test;
    const std::optional<UIConfigResolver> resolver = LabOrderUIConfigNotifier::instance()->resolver();
    // A missing mapping and a mapping without a name both end as an empty string, which is tested
    // once below.
    const QString labName = t.mapping ? t.mapping->labTestName.value_or(QString()) : QString();

    QVariantList chips;
    // Appends to the list, so the chips appear in the order of the calls below.
    const auto chip = [&chips](const QString &text, const QColor &color) {
        chips.append(entry({{"text", text}, {"color", color}}));
    };
    if (t.department) {
        const QString wire = enumWireText(*t.department);
        chip(enumTitle(*t.department),
             resolver ? resolver->getDepartmentColor(wire, Theme::instance()->data()) : QColor(tones::purple));
    }
    // A test without a mapping gets neither chip, while a mapping whose active flag is missing
    // counts as inactive.
    if (t.mapping)
        yes(t.mapping->active) ? chip(QStringLiteral("Active"), QColor(tones::green))
                               : chip(QStringLiteral("Inactive"), QColor(tones::grey));
    if (yes(t.fastingRequired))
        chip(QStringLiteral("Fasting Required"), QColor(tones::orange));
    if (yes(t.specimenRequired))
        chip(QStringLiteral("Specimen Required"), QColor(tones::purple));
    if (yes(t.isPackage))
        chip(QStringLiteral("Package"), QColor(tones::amber));
    if (t.testSubType)
        chip(testtitles::subType(*t.testSubType), QColor(tones::teal));
    if (yes(t.prescriptionRequired))
        chip(QStringLiteral("Prescription Required"), QColor(tones::red));

    // Every priced service type, whether or not the test still offers it.
    QVariantList prices;
    if (t.mapping && t.mapping->pricing) {
        for (const auto &[type, pricing] : *t.mapping->pricing) {
            const QString wire = enumWireText(type);
            prices.append(entry({{"code", wire},
                                 {"title", enumTitle(type)},
                                 {"price", money::formatWhole(pricing.effectivePrice.value_or(0.0))},
                                 {"color", serviceColour(resolver, wire)},
                                 {"glyph", QVariant::fromValue(resolver ? resolver->getServiceTypeIcon(wire)
                                                                        : labtests::serviceTypeIcon(wire))}}));
        }
    }
    // Editing is offered only for a test that already has a mapping, and that is independent of
    // whether the mapping is active.
    return entry({{"name", labName.isEmpty() ? t.name : labName},
                  {"mappedFrom", labName.isEmpty() ? QString() : QStringLiteral("mapped from: ") + t.name},
                  {"icon", QVariant::fromValue(IconHelper::getAppIconData(t.iconName, t.iconFamily))},
                  {"chips", chips},
                  {"canEdit", t.mapping.has_value()},
                  {"priceChips", prices}});
}

// Describes the lab's mapping of the test. Pricing cards come from the mapping's prices, narrowed
// to the service types that the test offers.
QVariantMap SingleTestScreenController::mappingView() const
{
    // Only "mapped" is present in this case, so the page must check it before it reads another
    // key.
    if (!m_test || !m_test->mapping)
        return entry({{"mapped", false}});
    const LabTest &t = *m_test;
    const LabTestMap &m = *t.mapping;
    const std::optional<UIConfigResolver> resolver = LabOrderUIConfigNotifier::instance()->resolver();
    const bool active = yes(m.active);
    // A missing list is treated like an empty one, which leads to the "No service types" text
    // below.
    const QList<ELabServiceType> offered = t.serviceTypes.value_or(QList<ELabServiceType>());

    QVariantList cards;
    if (m.pricing) {
        for (const auto &[type, p] : *m.pricing) {
            // A price for a type that is no longer offered gets no card here, although header()
            // still shows a chip for it.
            if (!offered.contains(type))
                continue;
            const QString wire = enumWireText(type);
            // A missing offer and an offer of 0 both mean that there is none, so "showOffer" is
            // false for either.
            const double offer = p.offerPrice.value_or(0.0);
            cards.append(entry({{"code", wire},
                                {"title", enumTitle(type)},
                                {"color", serviceColour(resolver, wire)},
                                {"priority", p.serviceTypePriority ? QStringLiteral("Priority: ") +
                                                                         QString::number(*p.serviceTypePriority)
                                                                   : QString()},
                                {"base", p.basePrice.value_or(0.0)},
                                {"offer", offer},
                                {"showOffer", offer > 0},
                                {"effective", p.effectivePrice.value_or(0.0)}}));
        }
    }
    QString pricingEmpty;
    // Tells the two causes apart. With no offered types the test itself is the reason; with
    // offered types but no price for them the lab's pricing is.
    if (cards.isEmpty())
        pricingEmpty = offered.isEmpty() ? QStringLiteral("No service types defined for this test")
                                         : QStringLiteral("No pricing configured for the available service types");

    QVariantList parameters;
    // These are the mapping's parameters; those of the catalogue test itself come from
    // parameterList().
    for (const LabTestParameter &p : m.parameters.value_or(QList<LabTestParameter>()))
        parameters.append(entry({{"name", p.name}, {"calculated", yes(p.calculated)}}));
    const QStringList instructions = m.instructions.value_or(QList<QString>());
    return entry({{"mapped", true},
                  {"active", active},
                  {"statusText", active ? QStringLiteral("Active") : QStringLiteral("Inactive")},
                  {"statusColor", active ? QColor(tones::green) : QColor(tones::red)},
                  {"reportingTime", testdetail::reportingTimeText(m.reportingTimeInHours)},
                  {"pricingCards", cards},
                  {"pricingEmpty", pricingEmpty},
                  {"parameters", parameters},
                  {"parametersBadge", countBadge(parameters.size())},
                  {"instructions", instructions},
                  {"instructionsBadge", countBadge(instructions.size())}});
}

// Gathers the tiles, the detail rows and the text sections of the Overview tab. There are three
// tiles for an unmapped test and five for a mapped one.
QVariantMap SingleTestScreenController::overviewView() const
{
    if (!m_test)
        return {};
    const LabTest &t = *m_test;
    const QColor primary = colours().primary;
    // Replaces only a missing text; one that is present but empty stays empty.
    const auto orNa = [](const std::optional<QString> &text) { return text.value_or(QStringLiteral("N/A")); };

    QVariantList tiles;
    const auto tile = [&tiles](const QString &label, const QString &value, const QColor &color) {
        tiles.append(entry({{"label", label}, {"value", value}, {"color", color}}));
    };
    // Only the exact upper-case code reads as active.
    tile(QStringLiteral("Status"), orNa(t.status),
         t.status == QStringLiteral("ACTIVE") ? QColor(tones::green) : QColor(tones::red));
    tile(QStringLiteral("Category"), orNa(t.category), primary);
    tile(QStringLiteral("Sample Type"), orNa(t.sampleType), QColor(tones::purple));
    if (t.mapping) {
        tile(QStringLiteral("Reporting Time"), testdetail::reportingTimeText(t.mapping->reportingTimeInHours),
             QColor(tones::blue));
        // Always the plural here, as the tile has always read.
        tile(QStringLiteral("Instructions"),
             QString::number(t.mapping->instructions.value_or(QList<QString>()).size()) + QStringLiteral(" items"),
             QColor(tones::orange));
    }

    QVariantList details;
    for (const testdetail::DetailRow &row : testdetail::detailRows(t))
        details.append(entry({{"label", row.label}, {"value", row.value}, {"chips", row.chips}}));

    QVariantList sections;
    // Skips a section without text, so the list holds only what can be shown, in the order of the
    // calls below.
    const auto section = [&sections](const char *title, const std::optional<QString> &text, const QColor &color,
                                     const char *icon) {
        if (filled(text))
            sections.append(
                entry({{"title", QString::fromLatin1(title)},
                       {"text", *text},
                       {"color", color},
                       {"glyph", QVariant::fromValue(IconHelper::getLucideIcon(QString::fromLatin1(icon)))}}));
    };
    section("Overview", t.overview, primary, "file-text");
    section("Useful For", t.usefulFor, colours().secondary, "star");
    section("Pre-Test Information", t.preTestInfo, QColor(tones::orange), "clipboard-list");
    return entry({{"tiles", tiles}, {"details", details}, {"sections", sections}});
}

// Lists the catalogue test's own parameters with their CPT codes; a missing code becomes an empty
// string.
QVariantList SingleTestScreenController::parameterList() const
{
    QVariantList out;
    if (!m_test || !m_test->parameters)
        return out;
    for (const LabTestParameter &p : *m_test->parameters)
        out.append(
            entry({{"name", p.name}, {"cpt", p.cptCode.value_or(QString())}, {"calculated", yes(p.calculated)}}));
    return out;
}

QVariantList SingleTestScreenController::faqList() const
{
    QVariantList out;
    if (!m_test || !m_test->faq)
        return out;
    for (const Faq &f : *m_test->faq)
        out.append(entry({{"question", f.question}, {"answer", f.answer}}));
    return out;
}

// Turns the figures into ready texts, colours and glyphs. The map is empty until the wait started
// by fetchTestAnalytics() has ended for the first time.
QVariantMap SingleTestScreenController::analyticsView() const
{
    if (!m_analytics)
        return {};
    const testanalytics::OrderStats &s = m_analytics->orderStats;
    const auto glyph = [](const char *name) {
        return QVariant::fromValue(IconHelper::getLucideIcon(QString::fromLatin1(name)));
    };
    // Revenue is shown in whole thousands, rounded half up: 45500 / 1000 is 45.5 and reads "₹46K".
    const QVariantList keyMetrics{
        entry({{"label", QStringLiteral("Total Orders")},
               {"value", QString::number(s.totalOrders)},
               {"color", colours().primary},
               {"glyph", glyph("shopping-cart")}}),
        entry({{"label", QStringLiteral("Revenue")},
               {"value", QStringLiteral("₹%1K").arg(roundHalfUp(s.totalRevenue / 1000.0))},
               {"color", QColor(tones::green)},
               {"glyph", glyph("indian-rupee")}}),
        entry({{"label", QStringLiteral("Patients")},
               {"value", QString::number(s.totalPatients)},
               {"color", QColor(tones::blue)},
               {"glyph", glyph("users")}}),
        entry({{"label", QStringLiteral("Avg. Value")},
               {"value", money::formatWhole(s.averageOrderValue)},
               {"color", QColor(tones::orange)},
               {"glyph", QVariant::fromValue(IconHelper::lucide(0xE191))}}), // trending-up
    };
    const QVariantList orderStatus{
        entry({{"label", QStringLiteral("Completed")},
               {"count", QString::number(s.completedOrders)},
               {"color", QColor(tones::green)}}),
        entry({{"label", QStringLiteral("Pending")},
               {"count", QString::number(s.pendingOrders)},
               {"color", QColor(tones::orange)}}),
        entry({{"label", QStringLiteral("Cancelled")},
               {"count", QString::number(s.cancelledOrders)},
               {"color", QColor(tones::red)}}),
    };
    QVariantList performance;
    for (const TestPerformance &p : m_analytics->performanceMetrics) {
        // No change counts as up: a change of 0 gets the upward mark and green.
        performance.append(entry({{"name", p.name},
                                  {"value", display_format::fixed(p.value, 1) + p.unit},
                                  {"change", display_format::fixed(p.change, 1) + u'%'},
                                  {"up", p.change >= 0},
                                  {"color", p.change >= 0 ? QColor(tones::green) : QColor(tones::red)}}));
    }
    return entry({{"keyMetrics", keyMetrics},
                  {"orderStatus", orderStatus},
                  {"performance", performance},
                  {"statusColor", QColor(tones::purple)},
                  {"performanceColor", QColor(tones::teal)}});
}

// Hands QML the same fixed tones that the views use; they do not depend on the theme.
QVariantMap SingleTestScreenController::palette()
{
    return entry({{"green", QColor(tones::green)},
                  {"blue", QColor(tones::blue)},
                  {"purple", QColor(tones::purple)},
                  {"orange", QColor(tones::orange)},
                  {"grey", QColor(tones::grey)},
                  {"red", QColor(tones::red)},
                  {"teal", QColor(tones::teal)},
                  {"amber", QColor(tones::amber)}});
}

bool SingleTestScreenController::toggling() const
{
    return m_runner->isBusy(kToggle);
}

// Asks the server to switch the mapping and changes nothing on the page until the test has been
// loaded again.
void SingleTestScreenController::toggleMapping()
{
    if (!m_test || !m_test->mapping)
        return;
    // The catalogue test's id names the mapping on this call.
    const QString labId = m_labId;
    // The ids are copied into the call, so it does not depend on what the controller shows by the
    // time it runs.
    const QString testId = m_test->id;
    Action action;
    // The optional text that the runner passes is not needed for a switch and is ignored.
    action.call = [labId, testId](const std::optional<QString> &) {
        return answerOf(CatalogApi().toggleLabTestMapping(labId, testId));
    };
    action.errorPrefix = kTestErrorPrefix;
    m_runner->run(kToggle, action, [this](ActionRunner::Outcome outcome, const ActionAnswer &) {
        // After a failure the page goes on showing the state it had.
        if (outcome == ActionRunner::Succeeded)
            reloadTest();
    });
}

// Returns null before a test is loaded. Otherwise the form is both announced by the signal and
// returned, and it belongs to this controller until discardMappingForm() or the controller's own
// end.
LabTestFormController *SingleTestScreenController::openMappingForm()
{
    if (!m_test)
        return nullptr;
    const LabTest &t = *m_test;
    // The form starts from a list row; this page has no workflow type or sub-type for it.
    const LabTestList row{t.id,
                          t.category,
                          t.parentId,
                          t.name,
                          t.aliases,
                          t.availableSeparately.value_or(false),
                          t.specimenRequired.value_or(false),
                          t.fastingRequired.value_or(false),
                          t.appointmentRequired.value_or(false),
                          t.status,
                          t.department,
                          t.mapping,
                          t.iconFamily,
                          t.iconName,
                          t.serviceTypes,
                          std::nullopt,
                          std::nullopt};
    // The parent keeps the form alive after this method returns and also keeps the QML engine from
    // collecting it.
    auto *form = new LabTestFormController(row, m_labId, this);
    // The plain pointer is enough here: the form is the sender, so the connection ends with it.
    connect(form, &LabTestFormController::submitted, this, [this, form] { saveMapping(form); });
    emit mappingFormOpened(form);
    return form;
}

// Accepts only a form that this controller made, and ignores null. The deletion is deferred
// because the request may come from a handler of the form itself.
void SingleTestScreenController::discardMappingForm(LabTestFormController *form)
{
    if (form && form->parent() == this)
        form->deleteLater();
}

// Sends the form's body and reports the end to the form through finishSubmit(). m_saving covers
// the time between, and each change of it is followed by busyChanged().
void SingleTestScreenController::saveMapping(LabTestFormController *form)
{
    m_saving = true;
    emit busyChanged();
    // The page may discard the form while the request is under way; the guarded pointer then turns
    // null and the form is left alone.
    const QPointer<LabTestFormController> kept(form);
    // The common end of an accepted, a refused and a failed save. It clears the busy state even
    // when the form is gone.
    const auto end = [this, kept](bool accepted) {
        m_saving = false;
        emit busyChanged();
        if (kept)
            kept->finishSubmit(accepted);
    };
    // The body goes as the form made it.
    continueWith(
        CatalogApi().mapLabTest(form->body()), this,
        [this, kept, end](const ApiResponse<Json> &answer) {
            end(answer.success);
            // The form is not asked to close after a refusal, so the user's entries remain for
            // another try.
            if (!answer.success) {
                WidgetHelper::instance()->showMessage(answer.message, QStringLiteral("error"));
                return;
            }
            // The dialog closes before the message shows.
            if (kept)
                emit kept->closeRequested();
            WidgetHelper::instance()->showMessage(answer.message, QStringLiteral("success"));
            // The server's version of the mapping replaces the shown one; the form's values are
            // not copied into m_test.
            reloadTest();
        },
        [end](const std::exception &e) {
            // A failed call ends like a refusal, with the form still open, but the message comes
            // from the exception.
            end(false);
            WidgetHelper::instance()->showMessage(kTestErrorPrefix + QString::fromUtf8(e.what()),
                                                  QStringLiteral("error"));
        });
}

} // namespace velto

/*
 * Drives the lab test list page, keeping the query and filters, feeding them to the list model and
 * running the mapping actions of the cards. A filter change edits m_filters, emits queryChanged
 * and reloads; prepareLoad() copies the search and the filters into m_query and hands that to the
 * model. Toggle, delete and save go through one ActionRunner and reload the list only when they
 * succeed. The lab id has to be set first, since the query, the routes and the server calls carry
 * it. Card styling runs apart from loading.
 */
#include "lab_tests_screen_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "action_runner.h"
#include "app_context.h"
#include "capability_service.h"
#include "catalog_api.h"
#include "enum_traits.h"
#include "icon_helper.h"
#include "lab_order_ui_config_notifier.h"
#include "lab_test_card_row.h"
#include "lab_test_form_controller.h"
#include "navigator.h"
#include "record_changes.h"
#include "router.h"
#include "theme.h"
#include "theme_data.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

const QString kViewTest = QStringLiteral("FACILITY:VIEW");
// Gates adding and editing alike, since canEdit() returns canAdd().
const QString kUpdate = QStringLiteral("FACILITY:UPDATE");
const QString kDelete = QStringLiteral("FACILITY:DELETE");
const QString kErrorPrefix = QStringLiteral("An error occurred: ");

// The key and value are what removeFilterChip() takes to undo the chip; the text and colour are
// only for drawing. The value matters for service types alone, where several chips share one key.
QVariantMap chip(const QString &key, const QString &value, const QString &text, const QColor &colour)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), text},
            {QStringLiteral("color"), colour}};
}

} // namespace

LabTestsScreenController::LabTestsScreenController(QObject *parent)
    : LabTestsScreenController(new LabTestListModel, parent)
{
}

// The base gets the address of m_filters before that member is constructed, so the base
// constructor may store the pointer but must not read through it.
LabTestsScreenController::LabTestsScreenController(LabTestListModel *model, QObject *parent)
    // No capability gates the list itself: only the cards' actions are gated.
    : PagedListController(model, &m_filters, QString(), QString(), parent), m_model(model),
      m_runner(new ActionRunner(this))
{
    m_runner->setMarkedMessages(true);
    m_model->setLoadAhead(200);
    connect(LabOrderUIConfigNotifier::instance(), &LabOrderUIConfigNotifier::stateChanged, this,
            &LabTestsScreenController::restyle);
    connect(Theme::instance(), &Theme::themeChanged, this, &LabTestsScreenController::restyle);
    // The two signals above tell only of later changes. Without this call the cards would keep the
    // light theme the model starts with until one of them fires.
    restyle();
    // The bulk page tells of an accepted import of this lab's mappings.
    connect(RecordChanges::instance(), &RecordChanges::changed, this,
            [this](const QString &kind, const QVariant &labId) {
                // The lab id is read when the signal arrives, not when it is connected, so the
                // check follows a later setLabId(). Imports for other labs are ignored.
                if (kind == u"labTestImport" && labId.toString() == m_query.labId)
                    reload();
            });
}

QList<TextSample> LabTestsScreenController::cardStyles()
{
    // As LabTestCard.qml draws them; most of them neither the page's header nor its
    // skeleton draws, and each new one would cost the first cards its engine, fontconfig's
    // match and the glyphs they show. A style of the rows' own words draws the common
    // characters ahead (made while the user signs in, not with the cards); one of known
    // characters (amounts, fixed words, icons) those alone.
    QList<TextSample> samples;
    const QString words = commonCharacters();
    const auto text = [&samples](int pixelSize, QFont::Weight weight, const QString &characters = {}) {
        QFont font(themeFontFamily());
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        samples.append({font, characters});
    };
    const QString amounts = QStringLiteral("\u20b90123456789 -");
    text(16, QFont::DemiBold, words);                              // the name
    text(11, QFont::Normal, words);                                // "mapped from", the aliases, the reporting time
    text(9, QFont::DemiBold, words);                               // the chips
    text(11, QFont::Medium, words);                                // a service type's title
    text(15, QFont::Bold, amounts);                                // the price
    text(10, QFont::Bold, amounts);                                // a service type's price
    text(10, QFont::Normal, QStringLiteral("0123456789 options")); // the price options
    text(11, QFont::DemiBold, QStringLiteral("Unmapped"));
    // Puts all the glyphs of one size into a single sample. The font family is taken from the
    // first glyph, so the list must not be empty and its glyphs must share one family.
    const auto icons = [&samples](int pixelSize, const QList<IconGlyph> &glyphs) {
        QFont font(glyphs.constFirst().family);
        font.setPixelSize(pixelSize);
        QString characters;
        for (const IconGlyph &glyph : glyphs)
            characters += glyph.text();
        samples.append({font, characters});
    };
    const auto lucide = [](const char *name) { return IconHelper::getLucideIcon(QString::fromLatin1(name)); };
    icons(11, {lucide("tag"), lucide("clock")});
    // The service types' own icons (a lab's configuration may name others).
    icons(12, {labtests::serviceTypeIcon(QStringLiteral("HOME_COLLECTION")),
               labtests::serviceTypeIcon(QStringLiteral("LAB_VISIT")), labtests::serviceTypeIcon(QString())});
    icons(14, {lucide("plus"), lucide("notebook-pen"), lucide("circle-x")});
    // A test's own icon, when a glyph: the engine alone, for any of the many a test may name.
    QFont ownIcon(IconHelper::lucideFamily());
    ownIcon.setPixelSize(18);
    samples.append({ownIcon, {}});
    return samples;
}

void LabTestsScreenController::openBulkMapping()
{
    // The location is checked before the navigator is touched: an empty one leaves the user on
    // this page.
    const QString to = RouteTable::location(QStringLiteral("BulkMappingScreen"), {{"labId", m_query.labId}});
    if (!to.isEmpty())
        ScreenContext::currentNavigator()->push(to);
}

// Reads both the configuration and the theme afresh whichever of them changed, so the order of
// their signals does not matter. The model only marks its card role as changed; nothing is
// fetched.
void LabTestsScreenController::restyle()
{
    m_model->setCardStyle(LabOrderUIConfigNotifier::instance()->resolver(), Theme::instance()->data());
}

void LabTestsScreenController::setLabId(const QString &labId)
{
    // Writing the same id again emits nothing. A new id is handed to the model at once, but no
    // load is started here.
    if (m_query.labId == labId)
        return;
    m_query.labId = labId;
    m_model->setQuery(m_query);
    emit labIdChanged();
}

// Without a current AppContext the answer is no, so the card actions are off and rowLocation()
// gives no page to open.
bool LabTestsScreenController::holds(const QString &capability) const
{
    AppContext *context = AppContext::current();
    return context && context->capabilities().hasCapability(capability);
}

bool LabTestsScreenController::canViewTest() const
{
    return holds(kViewTest);
}
bool LabTestsScreenController::canAdd() const
{
    return holds(kUpdate);
}
bool LabTestsScreenController::canDelete() const
{
    return holds(kDelete);
}

QVariant LabTestsScreenController::mapped() const
{
    const std::optional<bool> flag = m_filters.values().flag(labtestkeys::mapped);
    return flag ? QVariant(*flag) : QVariant();
}

QVariantList LabTestsScreenController::filterChips() const
{
    const FilterValues &v = m_filters.values();
    QVariantList out;
    // The test is whether the flag is set, not what it holds: a flag of false still makes a chip,
    // "Unmapped".
    if (const std::optional<bool> flag = v.flag(labtestkeys::mapped)) {
        out.append(*flag
                       ? chip(labtestkeys::mapped, QString(), QStringLiteral("Mapped"), labtests::mappedColour())
                       : chip(labtestkeys::mapped, QString(), QStringLiteral("Unmapped"), labtests::unmappedColour()));
    }
    if (const std::optional<QString> department = v.text(labtestkeys::department)) {
        const std::optional<ELabDepartment> known = enumFromWire<ELabDepartment>(*department);
        // An unknown department reads as the first one.
        const QString title = enumTitle(known.value_or(ELabDepartment::PATHOLOGY));
        out.append(
            chip(labtestkeys::department, *department, QStringLiteral("Dept: ") + title, labtests::departmentColour()));
    }
    // One chip for each chosen code. Unlike a department, an unknown type shows its raw code, so a
    // code "X" gives a chip reading "X". The code is also the chip's value, which lets that one
    // type be removed.
    for (const QString &code : v.list(labtestkeys::serviceTypes).value_or(QStringList())) {
        const std::optional<ELabServiceType> type = enumFromWire<ELabServiceType>(code);
        out.append(
            chip(labtestkeys::serviceTypes, code, type ? enumTitle(*type) : code, labtests::serviceTypeColour(code)));
    }
    return out;
}

// Takes a snapshot, so filter edits made afterwards reach the model only with the next load. The
// lab id is already in m_query, and the page number is replaced by the model on each fetch.
void LabTestsScreenController::prepareLoad()
{
    m_query.queryString = appliedSearch();
    m_query.filters = m_filters.values();
    m_model->setQuery(m_query);
}

// An empty location means the card leads nowhere. The row must exist, since its test id is read
// directly once the capability is granted.
QString LabTestsScreenController::rowLocation(int row) const
{
    if (!canViewTest())
        return {};
    return RouteTable::location(QStringLiteral("SingleTestScreen"),
                                {{"labId", m_query.labId}, {"testId", m_model->at(row).id}});
}

// Looks at the same two things clearEmptyFilters() removes, so the empty view's words and its
// button agree. With only a department chosen it returns false.
bool LabTestsScreenController::filtered() const
{
    return appliedSearch().has_value() || m_filters.values().isSet(labtestkeys::mapped);
}

// QML reads mapped and filterChips again on queryChanged, so the values are cleared before it is
// emitted.
void LabTestsScreenController::resetAllFilters()
{
    m_filters.clear();
    setAppliedFilterCount(0);
    emit queryChanged();
    reload();
}

void LabTestsScreenController::clearEmptyFilters()
{
    clearSearchState();
    m_filters.values().clear(labtestkeys::mapped);
    setAppliedFilterCount(0);
    emit queryChanged();
    reload();
}

// Only a real boolean sets the filter. Anything else, such as undefined or the string "true",
// becomes an invalid QVariant and takes the filter off.
void LabTestsScreenController::setMappedFilter(const QVariant &value)
{
    // The mapping filter is not on the badge, so the badge stays as it is.
    m_filters.values().set(labtestkeys::mapped, value.typeId() == QMetaType::Bool ? value : QVariant());
    emit queryChanged();
    reload();
}

void LabTestsScreenController::removeFilterChip(const QString &key, const QString &value)
{
    FilterValues &v = m_filters.values();
    if (key == labtestkeys::serviceTypes) {
        // Works on a copy and stores it back. Taking LAB_VISIT from HOME_COLLECTION and LAB_VISIT
        // leaves one code; taking the last one stores an invalid QVariant, so the filter counts as
        // unset and not as an empty list.
        QStringList codes = v.list(key).value_or(QStringList());
        codes.removeAll(value);
        v.set(key, codes.isEmpty() ? QVariant() : QVariant(codes));
    } else if (key == labtestkeys::mapped || key == labtestkeys::department) {
        v.clear(key);
    } else {
        // Any other key, the sort's included, changes nothing and causes no reload.
        return;
    }
    recountFilters();
    emit queryChanged();
    reload();
}

void LabTestsScreenController::toggleMapping(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The master test's id names the mapping on these calls.
    const QString testId = m_model->at(row).id;
    // The ids are copied now because the call may run after a reload has moved the rows or the
    // page has changed its lab.
    const QString labId = m_query.labId;
    Action action;
    action.call = [labId, testId](const std::optional<QString> &) {
        return answerOf(CatalogApi().toggleLabTestMapping(labId, testId));
    };
    action.errorPrefix = kErrorPrefix;
    // The key joins the action and the test, so test 42 gives "toggle:42" here and "delete:42" for
    // the removal, and the two are told apart.
    m_runner->run(QStringLiteral("toggle:") + testId, action,
                  [this](ActionRunner::Outcome outcome, const ActionAnswer &) {
                      if (outcome == ActionRunner::Succeeded)
                          reload();
                  });
}

void LabTestsScreenController::deleteMapping(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QString testId = m_model->at(row).id;
    const QString labId = m_query.labId;
    Action action;
    // Of the three mapping actions only the removal carries a prompt; toggle and save leave the
    // confirmation unset.
    action.confirmation = ActionPrompt{QStringLiteral("Remove Mapping"),
                                       QStringLiteral("Are you sure you want to remove this mapping?"), true};
    action.call = [labId, testId](const std::optional<QString> &) {
        return answerOf(CatalogApi().deleteLabTestMapping(labId, testId));
    };
    action.errorPrefix = kErrorPrefix;
    m_runner->run(QStringLiteral("delete:") + testId, action,
                  [this](ActionRunner::Outcome outcome, const ActionAnswer &) {
                      if (outcome == ActionRunner::Succeeded)
                          reload();
                  });
}

LabTestFormController *LabTestsScreenController::openMappingForm(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    // A copy, so the form keeps its test even if a reload replaces the rows while it is open.
    const LabTestList test = m_model->at(row);
    // The parent matters: an object without one, returned from an invokable, would belong to the
    // QML engine and could be garbage collected while the dialog still uses it.
    auto *form = new LabTestFormController(test, m_query.labId, this);
    connect(form, &LabTestFormController::submitted, this,
            [this, form, testId = test.id] { saveMapping(form, testId); });
    emit mappingFormOpened(form);
    return form;
}

void LabTestsScreenController::discardMappingForm(LabTestFormController *form)
{
    // Null and forms of another parent are left alone. deleteLater() lets a handler of the form
    // that is still running finish first.
    if (form && form->parent() == this)
        form->deleteLater();
}

void LabTestsScreenController::saveMapping(LabTestFormController *form, const QString &testId)
{
    // The action captures this body by value, so what is sent is the form as it stood at submit,
    // whatever is typed afterwards.
    Json body = form->body();
    // The ids this screen owns win over the form's.
    body["labId"] = m_query.labId.toStdString();
    body["testId"] = testId.toStdString();
    Action action;
    action.call = [body](const std::optional<QString> &) { return answerOf(CatalogApi().mapLabTest(body)); };
    action.errorPrefix = kErrorPrefix;
    // The form may be discarded while the request runs. The guarded pointer is then null: an
    // accepted save still reloads the list, and only the calls on the form are skipped.
    const QPointer<LabTestFormController> kept(form);
    const bool started = m_runner->run(QStringLiteral("save:") + testId, action,
                                       [this, kept](ActionRunner::Outcome outcome, const ActionAnswer &) {
                                           const bool accepted = outcome == ActionRunner::Succeeded;
                                           if (accepted)
                                               reload();
                                           if (kept) {
                                               // The submit is ended on either outcome, but the
                                               // form is asked to close only after success, so a
                                               // failed save leaves the entries in place for
                                               // another try.
                                               kept->finishSubmit(accepted);
                                               if (accepted)
                                                   emit kept->closeRequested();
                                           }
                                       });
    // When the runner does not start the action, the form's submit is ended here as failed, so
    // that it does not stay waiting.
    if (!started)
        form->finishSubmit(false);
}

} // namespace velto

/*
 * Gathers a discount type, three form values and an optional scope, and sends them as one
 * BulkDiscountRequest. The scope is stored as option values, while labels and positions are worked
 * out from the loaded option sets on each read, so loading the sets must also signal the
 * properties that depend on them. submit() validates the form, builds the request, demands a
 * positive value and then sends it. The answer ends the submitting state and, on success, replaces
 * the stored result.
 */
#include "apply_discount_tab_controller.h"

#include "catalog_api.h"
#include "future_helper.h"
#include "order/data_api.h"
#include "widget_helper.h"

#include <cmath>

namespace velto {

namespace {

// These texts are the form's field keys, used both to register the fields and to read them back in
// request().
const QString kHomeCollection = QStringLiteral("homeCollectionDiscount");
const QString kLabVisit = QStringLiteral("labVisitDiscount");
const QString kHomeVisit = QStringLiteral("homeVisitWithEquipmentDiscount");

// The text without its surrounding blanks as a real number; none when it reads as none.
std::optional<double> parse(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A field's value as sent: blank is 0.
double valueOf(const QString &text)
{
    // Unreadable text also becomes 0. submit() has validated the form by then, so this matters
    // only when request() is called directly.
    return text.trimmed().isEmpty() ? 0 : parse(text).value_or(0);
}

void toggle(QStringList &set, const QString &value, bool selected)
{
    // A set in the order of choosing: choosing again keeps the first place.
    if (!selected)
        set.removeAll(value);
    else if (!set.contains(value))
        set.append(value);
}

std::optional<QList<QString>> listOrNone(const QStringList &set)
{
    // An empty choice means no restriction, so it is passed on as no value instead of an empty
    // list.
    return set.isEmpty() ? std::nullopt : std::optional<QList<QString>>(set);
}

void toast(const QString &text, bool error)
{
    WidgetHelper::instance()->showMessage(text, error ? QStringLiteral("error") : QStringLiteral("success"));
}

} // namespace

ApplyDiscountTabController::ApplyDiscountTabController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    // The rule reads m_type when it runs, so one registration serves both types: 150 passes as
    // FIXED and fails as PERCENTAGE.
    const FormRule rule = [this](const QString &text, const QVariantMap &) { return validateDiscount(text); };
    for (const QString &key : {kHomeCollection, kLabVisit, kHomeVisit})
        m_form->addField(key, rule);
}

void ApplyDiscountTabController::setLabId(const QString &labId)
{
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

QString ApplyDiscountTabController::discountType() const
{
    return enumWireText(m_type);
}

void ApplyDiscountTabController::setDiscountType(const QString &type)
{
    // Text that names no known type is ignored without a signal. Values already typed are not
    // checked here; the new limit applies at the next validation.
    const auto value = enumFromWire<EDiscountType>(type);
    if (!value || *value == m_type)
        return;
    m_type = *value;
    emit discountTypeChanged();
}

QString ApplyDiscountTabController::suffix() const
{
    return m_type == EDiscountType::PERCENTAGE ? QStringLiteral("%") : QString();
}

QString ApplyDiscountTabController::validateDiscount(const QString &text) const
{
    // Blank has to pass, since a user may discount just one of the three service types. A
    // percentage of 100 is accepted and 100.5 is not; a fixed amount has no upper limit.
    if (text.trimmed().isEmpty())
        return {};
    const auto value = parse(text);
    if (!value || !std::isfinite(*value))
        return QStringLiteral("Enter a valid number");
    if (*value < 0)
        return QStringLiteral("Cannot be negative");
    if (m_type == EDiscountType::PERCENTAGE && *value > 100)
        return QStringLiteral("Max 100%");
    return {};
}

QList<Option> ApplyDiscountTabController::optionsNamed(const QString &name) const
{
    // Sets not loaded yet and an unknown name both give an empty list. If two sets share a name,
    // the first one wins.
    if (m_optionSets) {
        for (const OptionCollection &set : *m_optionSets) {
            if (set.name == name)
                return set.options;
        }
    }
    return {};
}

QStringList ApplyDiscountTabController::departmentChoices() const
{
    // "Any" takes row 0, which shifts each department one row down from its place in the options.
    QStringList out{QStringLiteral("Any")};
    for (const Option &option : optionsNamed(QStringLiteral("labDepartments")))
        out << option.label;
    return out;
}

int ApplyDiscountTabController::departmentIndex() const
{
    if (!m_department)
        return 0;
    // The second option, at position 1, is shown as index 2. A stored value that the options lack
    // reads as 0.
    const QList<Option> options = optionsNamed(QStringLiteral("labDepartments"));
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i).value == *m_department)
            return int(i) + 1;
    }
    return 0;
}

void ApplyDiscountTabController::setDepartmentIndex(int index)
{
    // Undoes the shift: index 2 picks options.at(1). Index 0, a negative one or one past the end
    // clears the department.
    const QList<Option> options = optionsNamed(QStringLiteral("labDepartments"));
    const std::optional<QString> department = index >= 1 && index <= options.size()
                                                  ? std::optional<QString>(options.at(index - 1).value)
                                                  : std::nullopt;
    if (department == m_department)
        return;
    m_department = department;
    emit departmentChanged();
}

QVariantList ApplyDiscountTabController::chips(const QString &setName, const QStringList &selected) const
{
    // With options A and B both of value "x", two chips result, both labelled A and both selected
    // together, because selection is compared by value.
    const QList<Option> options = optionsNamed(setName);
    QVariantList out;
    for (const Option &option : options) {
        // A value is named by the first option that carries it.
        QString label = option.value;
        for (const Option &named : options) {
            if (named.value == option.value) {
                label = named.label;
                break;
            }
        }
        out << QVariantMap{{QStringLiteral("value"), option.value},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("selected"), selected.contains(option.value)}};
    }
    return out;
}

QVariantList ApplyDiscountTabController::serviceTypeChips() const
{
    return chips(QStringLiteral("labServiceTypes"), m_serviceTypes);
}

QVariantList ApplyDiscountTabController::testSubTypeChips() const
{
    return chips(QStringLiteral("testSubTypes"), m_testSubTypes);
}

QVariantList ApplyDiscountTabController::selectedMappings() const
{
    QVariantList out;
    // An id without a stored label is shown as itself.
    for (const QString &id : m_mappingIds)
        out << QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("label"), m_mappingLabels.value(id, id)}};
    return out;
}

QVariantMap ApplyDiscountTabController::result() const
{
    // The map is empty until a first success; a later failed attempt leaves the earlier result in
    // place.
    if (!m_result)
        return {};
    // Counts missing from the answer read as 0, and the error list becomes one text with a line
    // per error.
    return {{QStringLiteral("total"), m_result->totalMappings.value_or(0)},
            {QStringLiteral("updated"), m_result->updatedMappings.value_or(0)},
            {QStringLiteral("skipped"), m_result->skippedMappings.value_or(0)},
            {QStringLiteral("errors"), QStringList(m_result->errors.value_or(QList<QString>())).join(u'\n')}};
}

void ApplyDiscountTabController::fetchOptions()
{
    continueWith(
        DataApi().getCatalogOptions(), this,
        [this](const QList<OptionCollection> &sets) {
            // Three signals are needed because the choices, the department index and the chips
            // each notify through a different one. The choices go first, so a bound list has its
            // rows before its index is read again.
            m_optionSets = sets;
            emit optionsChanged();
            emit departmentChanged();
            emit scopeChanged();
        },
        [this](const std::exception &) {
            // Without options the scope offers nothing to choose; a discount still applies.
            m_optionSets = QList<OptionCollection>();
            emit optionsChanged();
            emit departmentChanged();
            emit scopeChanged();
        });
}

void ApplyDiscountTabController::toggleServiceType(const QString &value, bool selected)
{
    toggle(m_serviceTypes, value, selected);
    emit scopeChanged();
}

void ApplyDiscountTabController::toggleTestSubType(const QString &value, bool selected)
{
    toggle(m_testSubTypes, value, selected);
    emit scopeChanged();
}

void ApplyDiscountTabController::toggleMapping(const QString &id, const QString &label, bool selected)
{
    // The id list and the label map change together, so a label exists just for chosen ids.
    // Choosing an id again keeps its place but takes the new label.
    toggle(m_mappingIds, id, selected);
    if (selected)
        m_mappingLabels.insert(id, label);
    else
        m_mappingLabels.remove(id);
    emit mappingsChanged();
}

BulkDiscountRequest ApplyDiscountTabController::request() const
{
    BulkDiscountRequest r;
    r.labId = m_labId;
    r.discountType = m_type;
    // No department, like an empty list below, leaves the scope open in that respect.
    r.department = m_department;
    r.serviceTypes = listOrNone(m_serviceTypes);
    r.testSubTypes = listOrNone(m_testSubTypes);
    r.mappingIds = listOrNone(m_mappingIds);
    r.homeCollectionDiscount = valueOf(m_form->text(kHomeCollection));
    r.labVisitDiscount = valueOf(m_form->text(kLabVisit));
    r.homeVisitWithEquipmentDiscount = valueOf(m_form->text(kHomeVisit));
    return r;
}

void ApplyDiscountTabController::setSubmitting(bool on)
{
    if (on == m_submitting)
        return;
    m_submitting = on;
    emit submittingChanged();
}

void ApplyDiscountTabController::submit()
{
    // The busy check comes first, so a second click neither sends again nor reruns the field
    // checks.
    if (m_submitting || !m_form->validate())
        return;
    const BulkDiscountRequest body = request();
    // Blank and 0 pass the field rule, so a form with nothing to apply is caught here. One
    // positive value is enough: 0, 0 and 5 goes out.
    if (!(body.homeCollectionDiscount > 0 || body.labVisitDiscount > 0 || body.homeVisitWithEquipmentDiscount > 0)) {
        toast(QStringLiteral("Please enter at least one discount value"), true);
        return;
    }
    // Set before the call starts, so that a quick answer cannot clear the flag before it is
    // raised.
    setSubmitting(true);
    continueWith(
        CatalogApi().applyBulkDiscount(body), this,
        [this](const ApiResponse<BulkDiscountResult> &answer) {
            // Cleared ahead of the early return below, so a refused request also frees the form
            // for another try.
            setSubmitting(false);
            // Success without data counts as a failure, since there would be no result to show.
            if (!answer.success || !answer.data) {
                toast(answer.message.isEmpty() ? QStringLiteral("Failed to apply discount") : answer.message, true);
                return;
            }
            // The result is stored and signalled before applied(), so a listener to applied()
            // already finds the new counts.
            m_result = answer.data;
            emit resultChanged();
            toast(answer.message.isEmpty() ? QStringLiteral("Discount applied successfully") : answer.message, false);
            emit applied();
        },
        [this](const std::exception &e) {
            // A call that throws never reaches the handler above, so the flag has to be cleared
            // here as well.
            setSubmitting(false);
            toast(QStringLiteral("Error applying discount: ") + QString::fromUtf8(e.what()), true);
        });
}

} // namespace velto

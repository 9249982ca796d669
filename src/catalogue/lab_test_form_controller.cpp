/*
 * Edits a mapping held in two places: the FormModel keeps the texts as typed, while m_pricing
 * keeps the numbers that the rules and body() use. The constructor fills both, and later price
 * edits reach m_pricing only through updatePricing, so a view must call it besides changing the
 * field. The reporting time and the lab's name are read straight from the form. A save runs
 * through submit(), which checks and then locks the form; the opener takes body() and releases the
 * lock with finishSubmit().
 */
#include "lab_test_form_controller.h"

#include "enum_traits.h"
#include "form_model.h"
#include "money_format.h"
#include "widget_helper.h"

#include <QLocale>

#include <nlohmann/json.hpp>

#include <cmath>

namespace velto {

namespace labtestform {

double readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString decimalText(double value)
{
    // Whole values below 1e15 take the fixed form, so 150 gives "150.0"; 99.5, larger values and
    // non-finite ones go on to the shortest form.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace labtestform

namespace {

const QString kBase = QStringLiteral("basePrice");
const QString kOffer = QStringLiteral("offerPrice");
const QString kPriority = QStringLiteral("priority");

// An empty result keeps unreadable text apart from a real 0. Decimals are refused, so "24.5" fails
// here though numberRule accepts it.
std::optional<qint64> readInteger(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString numberRule(const QString &text)
{
    // Price fields may stay empty. The test comes before trimming, so a text of blanks only is not
    // empty and fails as a number.
    if (text.isEmpty())
        return {};
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok ? QString() : QStringLiteral("Please enter a valid number");
}

} // namespace

LabTestFormController::LabTestFormController(const LabTestList &test, const QString &labId, QObject *parent)
    : QObject(parent), m_test(test), m_labId(labId), m_form(new FormModel(this))
{
    // Filled first, because the price fields and the filter on stored prices below both go by it.
    m_allowed = test.serviceTypes.value_or(QList<ELabServiceType>());
    const std::optional<LabTestMap> &mapping = test.mapping;

    m_form->addField(
        QStringLiteral("reportingTime"),
        [](const QString &text, const QVariantMap &) {
            if (text.isEmpty())
                return QStringLiteral("Reporting time is required");
            return readInteger(text) ? QString() : QStringLiteral("Please enter a valid number");
        },
        QString::number(mapping ? mapping->reportingTimeInHours.value_or(24) : 24));
    m_form->addField(QStringLiteral("labTestName"), {}, mapping ? mapping->labTestName.value_or(QString()) : QString());
    // Each offered type gets its fields, even when switched off, so toggling only has to set
    // values. The check looks the type up when it runs, and so follows later toggles.
    for (const ELabServiceType type : m_allowed) {
        for (const QString &field : {kBase, kOffer, kPriority}) {
            // A switched-off type's fields are not shown, so they are not checked either.
            m_form->addField(fieldKey(type, field), [this, type](const QString &text, const QVariantMap &) {
                return indexOf(type) >= 0 ? numberRule(text) : QString();
            });
        }
    }

    if (mapping) {
        m_isActive = mapping->active.value_or(true);
        m_instructions = mapping->instructions.value_or(QList<QString>());
        m_parameters = mapping->parameters.value_or(QList<LabTestParameter>());
        // Prices of a service type the test no longer offers are dropped.
        if (mapping->pricing) {
            for (const auto &[type, prices] : *mapping->pricing) {
                // The indexOf test keeps one entry per type, which the first-match lookups rely
                // on.
                if (m_allowed.contains(type) && indexOf(type) < 0)
                    m_pricing.append({type, prices});
            }
        }
    }
    for (const auto &[type, prices] : m_pricing) {
        m_form->setValue(fieldKey(type, kBase), labtestform::decimalText(prices.basePrice.value_or(0.0)));
        // An offer of 0 means no offer and shows as an empty field: base 500 with offer 0 gives
        // "500.0" and "".
        m_form->setValue(fieldKey(type, kOffer), prices.offerPrice.value_or(0.0) > 0
                                                     ? labtestform::decimalText(*prices.offerPrice)
                                                     : QString());
        m_form->setValue(fieldKey(type, kPriority),
                         prices.serviceTypePriority ? QString::number(*prices.serviceTypePriority) : QString());
    }
}

QString LabTestFormController::fieldKey(ELabServiceType type, const QString &field)
{
    return enumWireText(type) + u':' + field;
}

QString LabTestFormController::title() const
{
    return editing() ? QStringLiteral("Edit Mapping") : QStringLiteral("Add Mapping");
}

// Being in m_pricing is what makes a type switched on; -1 means it is off.
int LabTestFormController::indexOf(ELabServiceType type) const
{
    for (qsizetype i = 0; i < m_pricing.size(); ++i) {
        if (m_pricing[i].first == type)
            return int(i);
    }
    return -1;
}

const ServicePricing *LabTestFormController::pricingOf(ELabServiceType type) const
{
    const int i = indexOf(type);
    // Points into m_pricing, so use it before the list changes again.
    return i < 0 ? nullptr : &m_pricing[i].second;
}

QStringList LabTestFormController::serviceCodes() const
{
    QStringList out;
    for (const ELabServiceType type : m_allowed)
        out.append(enumWireText(type));
    return out;
}

QVariantList LabTestFormController::serviceCards() const
{
    QVariantList out;
    // Goes by m_allowed, not m_pricing, so the cards keep their places whatever order types are
    // switched on in.
    for (const ELabServiceType type : m_allowed) {
        const ServicePricing *prices = pricingOf(type);
        const bool offer = prices && prices->offerPrice.value_or(0.0) > 0;
        out.append(QVariantMap{
            {QStringLiteral("code"), enumWireText(type)},
            {QStringLiteral("title"), enumTitle(type)},
            {QStringLiteral("on"), prices != nullptr},
            {QStringLiteral("effectiveText"), money::formatWhole(prices ? prices->effectivePrice.value_or(0.0) : 0.0)},
            {QStringLiteral("offerActive"), offer},
        });
    }
    return out;
}

QVariantList LabTestFormController::parameterList() const
{
    QVariantList out;
    for (const LabTestParameter &p : m_parameters)
        out.append(QVariantMap{{QStringLiteral("name"), p.name},
                               {QStringLiteral("calculated"), p.calculated.value_or(false)}});
    return out;
}

void LabTestFormController::setActive(bool on)
{
    // Setting the same value emits nothing, which keeps a bound switch from causing needless
    // updates.
    if (m_isActive == on)
        return;
    m_isActive = on;
    emit changed();
}

void LabTestFormController::toggleServiceType(const QString &code)
{
    const std::optional<ELabServiceType> type = enumFromWire<ELabServiceType>(code);
    // Unknown codes and types the test does not offer are ignored, so m_pricing stays within
    // m_allowed.
    if (!type || !m_allowed.contains(*type))
        return;
    if (const int i = indexOf(*type); i >= 0) {
        // The prices go with the entry; switching the type on again appends a fresh one at the
        // end.
        m_pricing.removeAt(i);
    } else {
        m_pricing.append({*type, ServicePricing{0.0, 0.0, 0.0, true, 1}});
        // Switched on again, the fields start over.
        m_form->setValue(fieldKey(*type, kBase), labtestform::decimalText(0.0));
        m_form->setValue(fieldKey(*type, kOffer), QString());
        m_form->setValue(fieldKey(*type, kPriority), QStringLiteral("1"));
    }
    emit changed();
}

void LabTestFormController::updatePricing(const QString &code, const QString &field, const QString &text)
{
    const std::optional<ELabServiceType> type = enumFromWire<ELabServiceType>(code);
    const int i = type ? indexOf(*type) : -1;
    if (i < 0)
        return;
    // Edits a copy, so an unknown field name leaves the entry untouched and emits nothing.
    ServicePricing p = m_pricing[i].second;
    const double number = labtestform::readNumber(text);
    if (field == kBase) {
        p.basePrice = number;
        const double offer = p.offerPrice.value_or(0.0);
        // A positive offer wins over the base: with offer 400, changing the base from 500 to 600
        // leaves 400 in effect. Clearing the offer reads as 0 and brings the base back.
        p.effectivePrice = offer > 0 ? offer : number;
    } else if (field == kOffer) {
        p.offerPrice = number;
        p.effectivePrice = number > 0 ? number : p.basePrice.value_or(0.0);
    } else if (field == kPriority) {
        // Truncated toward zero; a number without an integer form counts as 0.
        p.serviceTypePriority = std::isfinite(number) ? qint64(std::trunc(number)) : 0;
    } else {
        return;
    }
    m_pricing[i].second = p;
    emit changed();
}

void LabTestFormController::addInstruction(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // Duplicates are kept; entries are told apart by index, not by text.
    m_instructions.append(trimmed);
    emit changed();
}

void LabTestFormController::removeInstruction(int index)
{
    if (index < 0 || index >= m_instructions.size())
        return;
    m_instructions.removeAt(index);
    emit changed();
}

void LabTestFormController::addParameter(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    m_parameters.append(LabTestParameter{trimmed, std::nullopt, false});
    emit changed();
}

void LabTestFormController::removeParameter(int index)
{
    if (index < 0 || index >= m_parameters.size())
        return;
    m_parameters.removeAt(index);
    emit changed();
}

void LabTestFormController::toggleParameterCalculated(int index)
{
    if (index < 0 || index >= m_parameters.size())
        return;
    LabTestParameter &p = m_parameters[index];
    // Name and code carry over. An unset flag counts as false, so the first toggle makes it true.
    p = LabTestParameter{p.name, p.cptCode, !p.calculated.value_or(false)};
    emit changed();
}

QString LabTestFormController::validateFormMessage(QString *kind) const
{
    *kind = QStringLiteral("error");
    if (m_pricing.isEmpty()) {
        *kind = QStringLiteral("warning");
        return QStringLiteral("Please configure at least one service type");
    }
    // Follows the order switched on, so that order decides which message comes first. A missing
    // price counts as 0 and passes.
    for (const auto &[type, prices] : m_pricing) {
        if (prices.basePrice.value_or(0.0) < 0)
            return enumTitle(type) + QStringLiteral(" base price cannot be negative");
        if (prices.offerPrice.value_or(0.0) < 0)
            return enumTitle(type) + QStringLiteral(" offer price cannot be negative");
    }
    // Unreadable text counts as 0 and passes here, since submit() has the field checks refuse it
    // beforehand.
    if (readInteger(m_form->text(QStringLiteral("reportingTime"))).value_or(0) < 0)
        return QStringLiteral("Reporting time cannot be negative");
    return {};
}

QString LabTestFormController::validateForm() const
{
    QString kind;
    return validateFormMessage(&kind);
}

bool LabTestFormController::submit()
{
    // The flag is tested first, so a second press during a save neither checks the fields again
    // nor emits.
    if (m_submitting || !m_form->validate())
        return false;
    QString kind;
    if (const QString message = validateFormMessage(&kind); !message.isEmpty()) {
        WidgetHelper::instance()->showMessage(message, kind);
        return false;
    }
    // Set before submitted() goes out: an opener that answers from inside the signal would
    // otherwise find no save under way, and finishSubmit() would return without effect.
    m_submitting = true;
    emit submittingChanged();
    emit submitted();
    return true;
}

Json LabTestFormController::body() const
{
    LabTestMappingRequest request;
    request.testId = m_test.id;
    request.labId = m_labId;
    request.labTestName = m_form->text(QStringLiteral("labTestName"));
    request.instructions = m_instructions;
    // Only switched-on types are sent; an offered type that is off is simply absent.
    for (const auto &[type, prices] : m_pricing)
        request.pricing.insert(type, prices);
    request.reportingTimeInHours = readInteger(m_form->text(QStringLiteral("reportingTime"))).value_or(0);
    request.active = m_isActive;
    request.parameters = m_parameters;
    // A new mapping, or a stored one without an id, goes out with no id set.
    if (m_test.mapping && m_test.mapping->id)
        request.id = m_test.mapping->id;
    return request.toJson();
}

void LabTestFormController::finishSubmit(bool accepted)
{
    Q_UNUSED(accepted);
    // A late or repeated answer does nothing. Success and failure both free the form for another
    // save.
    if (!m_submitting)
        return;
    m_submitting = false;
    emit submittingChanged();
}

} // namespace velto

#include "lab_order_filter_controller.h"

#include "future_helper.h"
#include "order/data_api.h"
#include "order_filter_tables.h"
#include "order_list_query.h"
#include "theme.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcOrderFilter, "velto.orders.filter")

namespace velto {

using namespace orderfilter;

namespace {

// "all" is no filter; archive and breach read "true" and "false" as flags.
std::optional<bool> flagChoice(const QString &value)
{
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<QString> textChoice(const QString &value)
{
    return value == QLatin1String("all") ? std::nullopt : std::optional<QString>(value);
}

QString optionLabel(const QList<Option> &options, const QString &code)
{
    for (const Option &o : options) {
        if (o.value == code)
            return o.label;
    }
    return code;
}

QList<Option> optionsByCollectionName(const QList<OptionCollection> &collections, const QString &name)
{
    for (const OptionCollection &c : collections) {
        if (c.name == name)
            return c.options;
    }
    return {};
}

bool sameCodes(QStringList a, QStringList b)
{
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

QVariantMap choice(const QString &label, const QString &value, bool selected)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("selected"), selected}};
}

template <typename T, typename Convert>
QVariantList choicesOf(const QList<Choice> &list, const std::optional<T> &current, Convert convert)
{
    QVariantList out;
    for (const Choice &c : list) {
        const QString value = QString::fromLatin1(c.value);
        out.append(choice(QString::fromLatin1(c.label), value, convert(value) == current));
    }
    return out;
}

QVariantList tilesOf(const QList<Option> &options, const std::function<bool(const QString &)> &selected,
                     QColor (*colour)(const QString &), IconGlyph (*icon)(const QString &), const QColor &fallback)
{
    QVariantList out;
    for (const Option &o : options) {
        QVariantMap tile = choice(o.label, o.value, selected(o.value));
        const QColor c = colour(o.value);
        tile.insert(QStringLiteral("color"), c.isValid() ? c : fallback);
        tile.insert(QStringLiteral("icon"), QVariant::fromValue(icon(o.value)));
        out.append(tile);
    }
    return out;
}

QVariantMap chip(const QString &key, const QString &value, const QString &text, const QColor &colour)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), text},
            {QStringLiteral("color"), colour}};
}

QColor orGrey(const QColor &colour) { return colour.isValid() ? colour : unlistedChipColor(); }

} // namespace

LabOrderFilterController::LabOrderFilterController(QObject *parent) : QObject(parent)
{
    // Tiles and chips fall back to the theme's semantic colours.
    connect(Theme::instance(), &Theme::themeChanged, this, &LabOrderFilterController::changed);
}

LabOrderFilterController::Values LabOrderFilterController::parse(const QVariantMap &values)
{
    const OrderSheetValues sheet = OrderSheetValues::fromMap(values);
    const OrderListFilters &f = sheet.filters;
    return Values{f.archived,    f.slaBreached,   f.statuses.value_or(QStringList()), f.stages.value_or(QStringList()),
                  f.department,  f.serviceType,   f.paymentOption,                    f.appointment,
                  sheet.sortField, sheet.sortOrder};
}

void LabOrderFilterController::setValues(const QVariantMap &values)
{
    m_values = values;
    m_inputs = parse(values);
    if (!m_initialised) {
        m_temp = m_inputs;
        m_initialised = true;
    }
    emit valuesChanged();
    emit changed();
}

void LabOrderFilterController::edit(const std::function<void(Values &)> &change)
{
    change(m_temp);
    emit changed();
}

void LabOrderFilterController::start()
{
    if (m_started)
        return;
    m_started = true;
    fetchOptions();
}

void LabOrderFilterController::fetchOptions()
{
    m_isLoadingOptions = true;
    emit changed();
    // The answer is dropped once the sheet has closed.
    continueWith(
        DataApi().getOrderOptions(), this,
        [this](const QList<OptionCollection> &collections) {
            if (!collections.isEmpty()) {
                m_statusOptions = optionsByCollectionName(collections, QStringLiteral("labOrderStatuses"));
                m_stageOptions = optionsByCollectionName(collections, QStringLiteral("labOrderStages"));
                m_departmentOptions = optionsByCollectionName(collections, QStringLiteral("labDepartments"));
                m_serviceTypeOptions = optionsByCollectionName(collections, QStringLiteral("labServiceTypes"));
                m_paymentOptions = optionsByCollectionName(collections, QStringLiteral("paymentOptions"));
            }
            m_isLoadingOptions = false;
            emit changed();
        },
        [this](const std::exception &error) {
            qCWarning(lcOrderFilter).noquote() << QStringLiteral("Error fetching options: ") + QString::fromUtf8(error.what());
            m_isLoadingOptions = false;
            emit changed();
        });
}

QVariantList LabOrderFilterController::archivedChoices() const
{
    return choicesOf(archivedOptions(), m_temp.archived, flagChoice);
}

QVariantList LabOrderFilterController::slaBreachedChoices() const
{
    return choicesOf(slaBreachedOptions(), m_temp.slaBreached, flagChoice);
}

QVariantList LabOrderFilterController::appointmentChoices() const
{
    return choicesOf(appointmentOptions(), m_temp.appointment, textChoice);
}

QVariantList LabOrderFilterController::sortFieldChoices() const
{
    QVariantList out;
    for (const Choice &c : sortFieldOptions())
        out.append(choice(QString::fromLatin1(c.label), QString::fromLatin1(c.value),
                          m_temp.sortField == QString::fromLatin1(c.value)));
    return out;
}

QVariantList LabOrderFilterController::paymentChoices() const
{
    QVariantList out;
    for (const Option &o : m_paymentOptions)
        out.append(choice(o.label, o.value, m_temp.paymentOption == o.value));
    return out;
}

QVariantList LabOrderFilterController::statusTiles() const
{
    return tilesOf(m_statusOptions, [this](const QString &v) { return m_temp.statuses.contains(v); }, statusColor,
                   statusIcon, Theme::instance()->colors().primary);
}

QVariantList LabOrderFilterController::stageTiles() const
{
    return tilesOf(m_stageOptions, [this](const QString &v) { return m_temp.stages.contains(v); }, statusColor,
                   statusIcon, Theme::instance()->colors().primary);
}

QVariantList LabOrderFilterController::departmentTiles() const
{
    return tilesOf(m_departmentOptions, [this](const QString &v) { return m_temp.department == v; }, departmentColor,
                   departmentIcon, Theme::instance()->colors().info);
}

QVariantList LabOrderFilterController::serviceTypeTiles() const
{
    return tilesOf(m_serviceTypeOptions, [this](const QString &v) { return m_temp.serviceType == v; },
                   serviceTypeColor, serviceTypeIcon, Theme::instance()->colors().warning);
}

QString LabOrderFilterController::sortSummary() const
{
    return QStringLiteral("Sorting by ") + sortFieldLabel(m_temp.sortField) + QStringLiteral(" (") +
           m_temp.sortOrder.toUpper() + QLatin1Char(')');
}

bool LabOrderFilterController::hasChanges() const
{
    // The appointment is not compared: changing only it shows no box of current values.
    const Values &t = m_temp;
    const Values &in = m_inputs;
    return !(t.archived == in.archived && t.slaBreached == in.slaBreached && sameCodes(t.statuses, in.statuses) &&
             sameCodes(t.stages, in.stages) && t.department == in.department && t.serviceType == in.serviceType &&
             t.paymentOption == in.paymentOption && t.sortField == in.sortField && t.sortOrder == in.sortOrder);
}

QVariantList LabOrderFilterController::chips() const
{
    QVariantList out;
    const SemanticColors colours = Theme::instance()->colors();
    const auto yesNo = [](bool flag) { return flag ? QStringLiteral("Yes") : QStringLiteral("No"); };
    if (m_temp.archived)
        out.append(chip(QStringLiteral("archived"), QString(), QStringLiteral("Archived: ") + yesNo(*m_temp.archived),
                        colours.accent));
    if (m_temp.slaBreached)
        out.append(chip(QStringLiteral("slaBreached"), QString(),
                        QStringLiteral("SLA Breached: ") + yesNo(*m_temp.slaBreached), colours.error));
    for (const QString &code : m_temp.statuses)
        out.append(chip(QStringLiteral("status"), code, QStringLiteral("Status: ") + optionLabel(m_statusOptions, code),
                        orGrey(statusColor(code))));
    for (const QString &code : m_temp.stages)
        out.append(chip(QStringLiteral("stage"), code, QStringLiteral("Stage: ") + optionLabel(m_stageOptions, code),
                        orGrey(statusColor(code))));
    if (m_temp.department)
        out.append(chip(QStringLiteral("department"), *m_temp.department,
                        QStringLiteral("Dept: ") + optionLabel(m_departmentOptions, *m_temp.department),
                        orGrey(departmentColor(*m_temp.department))));
    if (m_temp.serviceType)
        out.append(chip(QStringLiteral("serviceType"), *m_temp.serviceType,
                        QStringLiteral("Service: ") + optionLabel(m_serviceTypeOptions, *m_temp.serviceType),
                        orGrey(serviceTypeColor(*m_temp.serviceType))));
    if (m_temp.paymentOption)
        out.append(chip(QStringLiteral("paymentOption"), *m_temp.paymentOption,
                        QStringLiteral("Payment: ") + optionLabel(m_paymentOptions, *m_temp.paymentOption),
                        colours.success));
    return out;
}

void LabOrderFilterController::chooseArchived(const QString &value)
{
    edit([&](Values &t) { t.archived = t.archived == flagChoice(value) ? std::nullopt : flagChoice(value); });
}

void LabOrderFilterController::chooseSlaBreached(const QString &value)
{
    edit([&](Values &t) { t.slaBreached = t.slaBreached == flagChoice(value) ? std::nullopt : flagChoice(value); });
}

void LabOrderFilterController::chooseAppointment(const QString &value)
{
    edit([&](Values &t) { t.appointment = t.appointment == textChoice(value) ? std::nullopt : textChoice(value); });
}

void LabOrderFilterController::chooseDepartment(const QString &value)
{
    edit([&](Values &t) { t.department = t.department == value ? std::nullopt : std::optional<QString>(value); });
}

void LabOrderFilterController::chooseServiceType(const QString &value)
{
    edit([&](Values &t) { t.serviceType = t.serviceType == value ? std::nullopt : std::optional<QString>(value); });
}

void LabOrderFilterController::choosePaymentOption(const QString &value)
{
    edit([&](Values &t) {
        t.paymentOption = t.paymentOption == value ? std::nullopt : std::optional<QString>(value);
    });
}

void LabOrderFilterController::toggleStatusSelection(const QString &value)
{
    edit([&](Values &t) {
        if (!t.statuses.removeOne(value))
            t.statuses.append(value);
    });
}

void LabOrderFilterController::toggleStageSelection(const QString &value)
{
    edit([&](Values &t) {
        if (!t.stages.removeOne(value))
            t.stages.append(value);
    });
}

void LabOrderFilterController::setSortField(const QString &value)
{
    edit([&](Values &t) { t.sortField = value; });
}

void LabOrderFilterController::setSortOrder(const QString &value)
{
    edit([&](Values &t) { t.sortOrder = value; });
}

void LabOrderFilterController::removeChip(const QString &key, const QString &value)
{
    edit([&](Values &t) {
        if (key == QLatin1String("archived"))
            t.archived.reset();
        else if (key == QLatin1String("slaBreached"))
            t.slaBreached.reset();
        else if (key == QLatin1String("status"))
            t.statuses.removeAll(value);
        else if (key == QLatin1String("stage"))
            t.stages.removeAll(value);
        else if (key == QLatin1String("department"))
            t.department.reset();
        else if (key == QLatin1String("serviceType"))
            t.serviceType.reset();
        else if (key == QLatin1String("paymentOption"))
            t.paymentOption.reset();
    });
}

void LabOrderFilterController::resetFilters()
{
    edit([](Values &t) {
        const std::optional<QString> appointment = t.appointment;
        t = Values();
        t.appointment = appointment;
        t.sortOrder = QStringLiteral("asc");
    });
}

QVariantMap LabOrderFilterController::appliedValues() const
{
    const auto list = [](const QStringList &codes) {
        return codes.isEmpty() ? std::nullopt : std::optional<QStringList>(codes);
    };
    OrderSheetValues sheet;
    sheet.filters = OrderListFilters{list(m_temp.statuses), list(m_temp.stages), m_temp.department,
                                     m_temp.serviceType,    m_temp.paymentOption, m_temp.archived,
                                     m_temp.slaBreached,    m_temp.appointment};
    sheet.sortField = m_temp.sortField;
    sheet.sortOrder = m_temp.sortOrder;
    return sheet.toMap();
}

void LabOrderFilterController::apply()
{
    emit applied(appliedValues());
}

} // namespace velto

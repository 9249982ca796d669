/*
 * Edits the lab's order settings, whose descriptions come from the server in m_configs. The values
 * live apart from them in two keyed lists: m_current, which setText() and setFlag() change through
 * store(), and m_loaded, the baseline that changeCount() compares it with. load() fills all three,
 * and save() sends every current value and then makes it the new baseline. Keys join the lists,
 * but the server is given each setting's id.
 */
#include "lab_order_settings_controller.h"

#include "future_helper.h"
#include "order_api.h"

#include <QDebug>

#include <nlohmann/json.hpp>

namespace velto {

LabOrderSettingsController::LabOrderSettingsController(QObject *parent) : SettingsSection(parent) {}

// A linear search that answers -1 for an absent key; callers test for that before indexing.
qsizetype LabOrderSettingsController::indexOf(const Values &values, const QString &key)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i].first == key)
            return i;
    }
    return -1;
}

// The pointer leads into m_configs, so use it at once and do not keep it across a load(), which
// replaces that list.
const ProviderConfig *LabOrderSettingsController::configOf(const QString &key) const
{
    for (const ProviderConfig &config : m_configs) {
        if (config.configKey == key)
            return &config;
    }
    return nullptr;
}

QVariantList LabOrderSettingsController::configs() const
{
    QVariantList out;
    for (const ProviderConfig &config : m_configs) {
        // The value is the edited one from m_current, not the config's own configValue, so unsaved
        // edits survive when the rows are rebuilt.
        const OrderConfigValue value = current(config.configKey);
        out.append(QVariantMap{
            {QStringLiteral("key"), config.configKey},
            {QStringLiteral("label"), config.configLabel},
            {QStringLiteral("description"), config.configDescription.value_or(QString())},
            {QStringLiteral("editor"), OrderConfigValue::editorOf(config.valueType)},
            {QStringLiteral("text"), value.toText()},
            {QStringLiteral("on"), value.kind == OrderConfigValue::Kind::Flag && value.flag},
        });
    }
    return out;
}

// Counts settings, not edits: with a=1 and b=2 loaded, changing b to 3 and then 4 gives 1, and
// typing 2 again gives 0. The second loop looks only for keys that are gone, so no key is counted
// twice.
int LabOrderSettingsController::changeCount() const
{
    int changed = 0;
    for (const auto &[key, value] : m_current) {
        const qsizetype i = indexOf(m_loaded, key);
        if (i < 0 || !(m_loaded[i].second == value))
            ++changed;
    }
    for (const auto &[key, value] : m_loaded) {
        if (indexOf(m_current, key) < 0)
            ++changed;
    }
    return changed;
}

OrderConfigValue LabOrderSettingsController::current(const QString &key) const
{
    const qsizetype i = indexOf(m_current, key);
    return i < 0 ? OrderConfigValue() : m_current[i].second;
}

void LabOrderSettingsController::load()
{
    const quint64 generation = ++m_generation;
    setLoading(true);
    continueWith(
        OrderApi().getLabConfigs(labId()), this,
        [this, generation](const QList<ProviderConfig> &configs) {
            if (generation != m_generation)
                return;
            m_configs = configs;
            for (const ProviderConfig &config : configs) {
                const OrderConfigValue value = OrderConfigValue::parse(config.configValue, config.valueType);
                // A known key is updated in place and keeps its position, and an unsaved edit to
                // it gives way to the server's value.
                const qsizetype i = indexOf(m_current, config.configKey);
                if (i < 0)
                    m_current.append({config.configKey, value});
                else
                    m_current[i].second = value;
            }
            // Taken after the merge and before the signals, so changeCount() is already 0 when
            // listeners ask.
            m_loaded = m_current;
            setLoading(false);
            emit configsChanged();
            emit changeCountChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            // The section keeps showing that it loads; there is nothing to edit.
            setLoading(false);
            qWarning().noquote() << "Error fetching configs:" << QString::fromUtf8(error.what());
        });
}

// Signals only when the count moves: the second keystroke in a field leaves it at 1 and stays
// silent. configsChanged is not emitted, so rows are not rebuilt while the user types. An unknown
// key is ignored.
void LabOrderSettingsController::store(const QString &key, const OrderConfigValue &value)
{
    const qsizetype i = indexOf(m_current, key);
    if (i < 0)
        return;
    const int before = changeCount();
    m_current[i].second = value;
    if (changeCount() != before)
        emit changeCountChanged();
}

// Answers the text after filtering, which can differ from what was typed, so that the caller can
// show what was really kept. Number and decimal editors store a parsed number, the others the text
// itself.
QString LabOrderSettingsController::setText(const QString &key, const QString &text)
{
    const ProviderConfig *config = configOf(key);
    if (!config)
        return text;
    const QString editor = OrderConfigValue::editorOf(config->valueType);
    const QString kept = OrderConfigValue::filterInput(editor, text);
    if (editor == u"number" || editor == u"decimal") {
        store(key, OrderConfigValue::readNumber(kept));
    } else {
        OrderConfigValue value;
        value.text = kept;
        store(key, value);
    }
    return kept;
}

// No config is looked up here; store() drops a key that was never loaded.
void LabOrderSettingsController::setFlag(const QString &key, bool on)
{
    OrderConfigValue value;
    value.kind = OrderConfigValue::Kind::Flag;
    value.flag = on;
    store(key, value);
}

// Sends all the values, changed or not, each as text whatever its kind.
Json LabOrderSettingsController::body() const
{
    Json configs = Json::array();
    for (const auto &[key, value] : m_current) {
        const ProviderConfig *config = configOf(key);
        configs.push_back(
            Json{{"id", config ? config->id.toStdString() : std::string()}, {"value", value.toText().toStdString()}});
    }
    return Json{{"scope", "LAB"}, {"entityId", labId().toStdString()}, {"group", "ORDER"}, {"configs", configs}};
}

void LabOrderSettingsController::save()
{
    if (saving())
        return;
    runSave([this] { return OrderApi().updateOrderConfigs(body()); },
            [this] {
                // The current values become the baseline without another fetch, which brings
                // changeCount() back to 0.
                m_loaded = m_current;
                emit changeCountChanged();
            });
}

} // namespace velto

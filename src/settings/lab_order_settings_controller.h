#pragma once

#include "json_fwd.h"
#include "order_config_records.h"
#include "order_config_value.h"
#include "settings_section.h"

#include <QList>
#include <QPair>
#include <QVariantList>

namespace velto {

// The lab's order configuration: loads the lab's ORDER settings, keeps each one's value
// by its key as its editor changes it, tells whether anything differs from what was
// loaded or last saved, and saves every value in one request.
//
// QML (besides SettingsSection's):
//   configs      one entry per setting, in the server's order: {key, label, description,
//                editor ("switch", "number", "decimal" or "text"), text (the value's text
//                form, to fill the field once), on (a switch's state)}; empty until loaded
//   hasChanges   a value differs from the loaded one (changeCount counts them)
// Invokables: setText(key, text) answers the text the field keeps (digits only for
// "number", at most one point for "decimal"); setFlag(key, on); save().
class LabOrderSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList configs READ configs NOTIFY configsChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changeCountChanged)

public:
    explicit LabOrderSettingsController(QObject *parent = nullptr);

    QVariantList configs() const;
    bool hasChanges() const { return changeCount() > 0; }
    int changeCount() const override;

    void load() override;
    void save() override;

    Q_INVOKABLE QString setText(const QString &key, const QString &text);
    Q_INVOKABLE void setFlag(const QString &key, bool on);

    // The value kept under a key now.
    OrderConfigValue current(const QString &key) const;
    // The save body: every value, changed or not, in the order the keys were loaded.
    Json body() const;

signals:
    void configsChanged();

private:
    using Values = QList<QPair<QString, OrderConfigValue>>;
    static qsizetype indexOf(const Values &values, const QString &key);
    const ProviderConfig *configOf(const QString &key) const;
    void store(const QString &key, const OrderConfigValue &value);

    QList<ProviderConfig> m_configs;
    Values m_current; // by key, in the order first loaded
    Values m_loaded;
    quint64 m_generation = 0;
};

} // namespace velto

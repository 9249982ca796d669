#pragma once

#include "option.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velto {

// The filter and sort sheet of the order list. It edits working copies of the ten values
// it was opened with, loads the server's option sets for statuses, stages, departments,
// service types and payment, and hands all ten back at once on apply().
//
// QML input: values, the ten values the list holds (LabOrdersScreenController.filters:
// archived, slaBreached, statuses, stages, department, serviceType, paymentOption,
// appointment, sortField, sortOrder; absent ones undefined or null). The working copies
// are taken from the first values set; later values only change what counts as a change.
// start() loads the option sets once.
//
// State for QML (all notify changed()):
//   isLoadingOptions   the option sets are being loaded (true until start()'s answer)
//   archivedChoices, slaBreachedChoices, appointmentChoices, sortFieldChoices,
//   paymentChoices     [{label, value, selected}]
//   statusTiles, stageTiles, departmentTiles, serviceTypeTiles
//                      [{label, value, selected, color, icon}]: the tile's colour, its
//                      table entry or the section's semantic colour
//   tempSortOrder      "asc" or "desc"; sortAscending; sortSummary ("Sorting by ...")
//   hasChanges         the working values differ from the inputs (the current-values box)
//   chips              [{key, value, text, color}] of the current-values box
// Invokables: the choice taps (chooseArchived, chooseSlaBreached, chooseAppointment,
// chooseDepartment, chooseServiceType, choosePaymentOption, toggleStatusSelection,
// toggleStageSelection, setSortField, setSortOrder), removeChip(key, value),
// resetFilters() (Reset All), appliedValues(), apply() (emits applied(values)).
class LabOrderFilterController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(bool isLoadingOptions READ isLoadingOptions NOTIFY changed)
    Q_PROPERTY(QVariantList archivedChoices READ archivedChoices NOTIFY changed)
    Q_PROPERTY(QVariantList slaBreachedChoices READ slaBreachedChoices NOTIFY changed)
    Q_PROPERTY(QVariantList appointmentChoices READ appointmentChoices NOTIFY changed)
    Q_PROPERTY(QVariantList sortFieldChoices READ sortFieldChoices NOTIFY changed)
    Q_PROPERTY(QVariantList paymentChoices READ paymentChoices NOTIFY changed)
    Q_PROPERTY(QVariantList statusTiles READ statusTiles NOTIFY changed)
    Q_PROPERTY(QVariantList stageTiles READ stageTiles NOTIFY changed)
    Q_PROPERTY(QVariantList departmentTiles READ departmentTiles NOTIFY changed)
    Q_PROPERTY(QVariantList serviceTypeTiles READ serviceTypeTiles NOTIFY changed)
    Q_PROPERTY(QString tempSortOrder READ tempSortOrder NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(QString sortSummary READ sortSummary NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)

public:
    explicit LabOrderFilterController(QObject *parent = nullptr);

    QVariantMap values() const { return m_values; }
    void setValues(const QVariantMap &values);

    bool isLoadingOptions() const { return m_isLoadingOptions; }
    QVariantList archivedChoices() const;
    QVariantList slaBreachedChoices() const;
    QVariantList appointmentChoices() const;
    QVariantList sortFieldChoices() const;
    QVariantList paymentChoices() const;
    QVariantList statusTiles() const;
    QVariantList stageTiles() const;
    QVariantList departmentTiles() const;
    QVariantList serviceTypeTiles() const;
    QString tempSortOrder() const { return m_temp.sortOrder; }
    bool sortAscending() const { return m_temp.sortOrder == QLatin1String("asc"); }
    QString sortSummary() const;
    bool hasChanges() const;
    QVariantList chips() const;

    const QList<Option> &statusOptions() const { return m_statusOptions; }
    const QList<Option> &stageOptions() const { return m_stageOptions; }
    const QList<Option> &departmentOptions() const { return m_departmentOptions; }
    const QList<Option> &serviceTypeOptions() const { return m_serviceTypeOptions; }
    const QList<Option> &paymentOptions() const { return m_paymentOptions; }

    // Loads the option sets (once).
    Q_INVOKABLE void start();

    // A choice tapped: the selected one deselects to absent, another selects its value
    // ("all" meaning absent; "true"/"false" as flags for archive and breach).
    Q_INVOKABLE void chooseArchived(const QString &value);
    Q_INVOKABLE void chooseSlaBreached(const QString &value);
    Q_INVOKABLE void chooseAppointment(const QString &value);
    Q_INVOKABLE void chooseDepartment(const QString &value);
    Q_INVOKABLE void chooseServiceType(const QString &value);
    Q_INVOKABLE void choosePaymentOption(const QString &value);
    // Adds the code at the end or removes it.
    Q_INVOKABLE void toggleStatusSelection(const QString &value);
    Q_INVOKABLE void toggleStageSelection(const QString &value);
    Q_INVOKABLE void setSortField(const QString &value);
    Q_INVOKABLE void setSortOrder(const QString &value);
    // The close mark of a current-values chip: key as in chips().
    Q_INVOKABLE void removeChip(const QString &key, const QString &value);
    // Reset All: filters absent, lists empty, no sort field, "asc"; the appointment stays.
    Q_INVOKABLE void resetFilters();
    // The ten values to hand over; emptied lists are absent.
    Q_INVOKABLE QVariantMap appliedValues() const;
    Q_INVOKABLE void apply();

signals:
    void valuesChanged();
    void changed();
    void applied(const QVariantMap &values);

private:
    // The ten values of the sheet, as the inputs or as the working copies.
    struct Values
    {
        std::optional<bool> archived;
        std::optional<bool> slaBreached;
        QStringList statuses; // absent counts as empty
        QStringList stages;
        std::optional<QString> department;
        std::optional<QString> serviceType;
        std::optional<QString> paymentOption;
        std::optional<QString> appointment;
        std::optional<QString> sortField;
        QString sortOrder = QStringLiteral("desc");
    };

    static Values parse(const QVariantMap &values);
    void edit(const std::function<void(Values &)> &change);
    void fetchOptions();

    QVariantMap m_values;
    Values m_inputs;
    Values m_temp;
    bool m_initialised = false;
    bool m_started = false;
    bool m_isLoadingOptions = true;
    QList<Option> m_statusOptions;
    QList<Option> m_stageOptions;
    QList<Option> m_departmentOptions;
    QList<Option> m_serviceTypeOptions;
    QList<Option> m_paymentOptions;
};

} // namespace velto

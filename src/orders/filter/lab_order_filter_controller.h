#pragma once

#include "filter_sheet_controller.h"
#include "option.h"

namespace velto {

// The filter and sort sheet of the order list: the kit's sheet over the order filters
// (orderFilterSpecs), whose statuses, stages, departments, service types and payment
// methods come from the lab order option sets.
//
// QML input: values, the ten values the list holds (LabOrdersScreenController.filters:
// archived, slaBreached, statuses, stages, department, serviceType, paymentOption,
// appointment, sortField, sortOrder; absent ones undefined or null).
// Besides the kit's state, each section's choices by name for the order views and tests:
//   archivedChoices, slaBreachedChoices, appointmentChoices, sortFieldChoices,
//   paymentChoices     [{label, value, selected}]
//   statusTiles, stageTiles, departmentTiles, serviceTypeTiles
//                      [{label, value, selected, color, icon}]
// and the taps by name (chooseArchived, ..., toggleStatusSelection, setSortField).
class LabOrderFilterController : public velto::FilterSheetController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList archivedChoices READ archivedChoices NOTIFY changed)
    Q_PROPERTY(QVariantList slaBreachedChoices READ slaBreachedChoices NOTIFY changed)
    Q_PROPERTY(QVariantList appointmentChoices READ appointmentChoices NOTIFY changed)
    Q_PROPERTY(QVariantList sortFieldChoices READ sortFieldChoices NOTIFY changed)
    Q_PROPERTY(QVariantList paymentChoices READ paymentChoices NOTIFY changed)
    Q_PROPERTY(QVariantList statusTiles READ statusTiles NOTIFY changed)
    Q_PROPERTY(QVariantList stageTiles READ stageTiles NOTIFY changed)
    Q_PROPERTY(QVariantList departmentTiles READ departmentTiles NOTIFY changed)
    Q_PROPERTY(QVariantList serviceTypeTiles READ serviceTypeTiles NOTIFY changed)

public:
    explicit LabOrderFilterController(QObject *parent = nullptr);

    QVariantList archivedChoices() const { return choices(QStringLiteral("archived")); }
    QVariantList slaBreachedChoices() const { return choices(QStringLiteral("slaBreached")); }
    QVariantList appointmentChoices() const { return choices(QStringLiteral("appointment")); }
    QVariantList sortFieldChoices() const { return choices(QStringLiteral("sortField")); }
    QVariantList paymentChoices() const { return choices(QStringLiteral("paymentOption")); }
    QVariantList statusTiles() const { return choices(QStringLiteral("statuses")); }
    QVariantList stageTiles() const { return choices(QStringLiteral("stages")); }
    QVariantList departmentTiles() const { return choices(QStringLiteral("department")); }
    QVariantList serviceTypeTiles() const { return choices(QStringLiteral("serviceType")); }

    QList<Option> statusOptions() const { return options(QStringLiteral("labOrderStatuses")); }
    QList<Option> stageOptions() const { return options(QStringLiteral("labOrderStages")); }
    QList<Option> departmentOptions() const { return options(QStringLiteral("labDepartments")); }
    QList<Option> serviceTypeOptions() const { return options(QStringLiteral("labServiceTypes")); }
    QList<Option> paymentOptions() const { return options(QStringLiteral("paymentOptions")); }

    Q_INVOKABLE void chooseArchived(const QString &value) { choose(QStringLiteral("archived"), value); }
    Q_INVOKABLE void chooseSlaBreached(const QString &value) { choose(QStringLiteral("slaBreached"), value); }
    Q_INVOKABLE void chooseAppointment(const QString &value) { choose(QStringLiteral("appointment"), value); }
    Q_INVOKABLE void chooseDepartment(const QString &value) { choose(QStringLiteral("department"), value); }
    Q_INVOKABLE void chooseServiceType(const QString &value) { choose(QStringLiteral("serviceType"), value); }
    Q_INVOKABLE void choosePaymentOption(const QString &value) { choose(QStringLiteral("paymentOption"), value); }
    Q_INVOKABLE void toggleStatusSelection(const QString &value) { choose(QStringLiteral("statuses"), value); }
    Q_INVOKABLE void toggleStageSelection(const QString &value) { choose(QStringLiteral("stages"), value); }
    Q_INVOKABLE void setSortField(const QString &value) { choose(QStringLiteral("sortField"), value); }
};

} // namespace velto

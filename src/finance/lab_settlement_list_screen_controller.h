#pragma once

#include "list_filters.h"
#include "paged_list_controller.h"
#include "settlement_list_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The settlement list's status filter: All, Pending, Processing, Completed, Failed; All
// ("") unsets it.
const FilterSpecs &settlementFilterSpecs();

// The paged settlement list of one lab with its status chips, on the list kit: the page
// sets labId; the start, refresh and the next pages are the kit's. The chips are the one
// filter of settlementFilterSpecs(); a status chosen does not change the empty view's
// words (filtered() stays false).
//
// Properties for QML besides the kit's:
//   model    the rows (SettlementListModel)
//   status   the chosen status's wire value, "" for all
//   chips    [{label, value, selected}]: All, Pending, Processing, Completed, Failed
// Invokables besides the kit's: changeStatus(value): that status (or all for ""), from
// page 1 again, also when it is the one already chosen.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabSettlementListScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::SettlementListModel *model READ model CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY queryChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY queryChanged)

public:
    explicit LabSettlementListScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    SettlementListModel *model() const { return m_model; }
    QString title() const override { return QStringLiteral("Settlements"); }
    QString status() const;
    QVariantList chips() const;

    Q_INVOKABLE void changeStatus(const QString &value);
    bool filtered() const override { return false; }

signals:
    void labIdChanged();

protected:
    void prepareLoad() override;
    QString rowLocation(int row) const override;

private:
    // The model made by the public constructor, kept typed.
    LabSettlementListScreenController(SettlementListModel *model, QObject *parent);

    QString m_labId;
    ListFilters m_filters;
    SettlementListModel *m_model;
};

} // namespace velto

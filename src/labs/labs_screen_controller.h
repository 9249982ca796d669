#pragma once

#include "lab_list_model.h"
#include "lab_list_query.h"
#include "list_filters.h"
#include "paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The provider's labs on the list screen kit: the search (sent as "name"), the account
// and verification status filters and the sort (labFilterSpecs()), and the labs fifteen
// at a time. "Clear filters" drops the sort field too and keeps the order.
//
// Properties for QML besides the kit's:
//   model          the rows (LabListModel)
//   sortMenuIndex  the sort menu's entry: 0 name (also when no sort is set), 1 date,
//                  2 status, -1 for a sort the menu does not offer (e-mail)
// Invokables besides the kit's: chooseSort(field), openLab(row) (goes to the lab's
// page), createLab() (pushes the wizard, so that back returns here).
class LabsScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::LabListModel *model READ model CONSTANT)
    Q_PROPERTY(int sortMenuIndex READ sortMenuIndex NOTIFY queryChanged)

public:
    explicit LabsScreenController(QObject *parent = nullptr);

    LabListModel *model() const { return m_model; }
    QString title() const override { return QStringLiteral("Labs"); }
    int sortMenuIndex() const;
    const LabListQuery &query() const { return m_query; }
    void resetAllFilters() override;

    // Sets the sort field only (the order stays) and loads again from the first page.
    Q_INVOKABLE void chooseSort(const QString &field);
    Q_INVOKABLE void openLab(int row);
    Q_INVOKABLE void createLab();

protected:
    void prepareLoad() override;
    QString rowLocation(int row) const override;

private:
    // The model made by the public constructor, kept typed.
    LabsScreenController(LabListModel *model, QObject *parent);

    LabListQuery m_query;
    ListFilters m_filters;
    LabListModel *m_model;
};

} // namespace velto

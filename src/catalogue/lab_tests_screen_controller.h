#pragma once

#include "fonts.h"
#include "lab_test_form_controller.h"
#include "lab_test_list_model.h"
#include "lab_test_query.h"
#include "list_filters.h"
#include "paged_list_controller.h"

#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

class ActionRunner;

// The lab's view of the test catalogue on the list screen kit: the page sets labId; the
// delayed search, the gate and the start are the kit's. Besides, the mapping quick switch,
// the applied filters as removable chips, and the mapping actions of the cards: the form,
// the active switch and the removal, each reloading page 1 once the server has taken it.
//
// Properties for QML besides the kit's:
//   model                          the rows (LabTestListModel)
//   mapped                         the mapping filter: true, false or undefined (all)
//   filterChips                    [{key, value, text, color}] of the applied filters
//   canViewTest, canAdd, canEdit, canDelete   the cards' capability flags
// Invokables besides the kit's: setMappedFilter(value), removeFilterChip(key, value),
// toggleMapping(row), deleteMapping(row), openMappingForm(row), discardMappingForm(form),
// openBulkMapping() (pushes the lab's bulk mapping page; an import accepted there loads
// page 1 again).
// mappingFormOpened(form) asks the page to show the form in its dialog; the form's
// closeRequested() closes it.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabTestsScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::LabTestListModel *model READ model CONSTANT)
    Q_PROPERTY(QVariant mapped READ mapped NOTIFY queryChanged)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY queryChanged)
    Q_PROPERTY(bool canViewTest READ canViewTest NOTIFY accessChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY accessChanged)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY accessChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY accessChanged)

public:
    explicit LabTestsScreenController(QObject *parent = nullptr);

    QString labId() const { return m_query.labId; }
    void setLabId(const QString &labId);
    LabTestListModel *model() const { return m_model; }
    QString title() const override { return QStringLiteral("Lab Tests"); }

    QVariant mapped() const;
    QVariantList filterChips() const;
    const FilterValues &filterValues() const { return m_filters.values(); }
    bool canViewTest() const;
    bool canAdd() const;
    bool canEdit() const { return canAdd(); }
    bool canDelete() const;

    // The summary bar's "Clear filters": mapping, department and service types go; the
    // search and the sort stay; the badge reads 0 until the next count.
    void resetAllFilters() override;
    // The empty view's: the search and the mapping filter go, the others stay.
    void clearEmptyFilters() override;
    // The empty view words itself by the search and the mapping filter only.
    bool filtered() const override;

    Q_INVOKABLE void setMappedFilter(const QVariant &value);
    Q_INVOKABLE void removeFilterChip(const QString &key, const QString &value);
    Q_INVOKABLE void toggleMapping(int row);
    Q_INVOKABLE void deleteMapping(int row);
    // Makes the mapping form of a row (kept by the controller until discarded).
    Q_INVOKABLE velto::LabTestFormController *openMappingForm(int row);
    Q_INVOKABLE void discardMappingForm(velto::LabTestFormController *form);
    Q_INVOKABLE void openBulkMapping();
    // The cards' text styles: each size and weight a test card draws on a desktop-wide
    // window, and its icons' glyphs. The catalogue registers them at the start, and the
    // shell makes them before the list first opens (registerTextStyles()).
    static QList<TextSample> cardStyles();

signals:
    void labIdChanged();
    void mappingFormOpened(velto::LabTestFormController *form);

protected:
    void prepareLoad() override;
    QString rowLocation(int row) const override;

private:
    // The model made by the public constructor, kept typed.
    LabTestsScreenController(LabTestListModel *model, QObject *parent);

    bool holds(const QString &capability) const;
    void saveMapping(LabTestFormController *form, const QString &testId);
    void restyle();

    LabTestQuery m_query;
    ListFilters m_filters{labTestFilterSpecs()};
    LabTestListModel *m_model;
    ActionRunner *m_runner;
};

} // namespace velto

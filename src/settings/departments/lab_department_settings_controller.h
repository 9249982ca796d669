#pragma once

#include "enums.h"
#include "lab_settings_screen_controller.h"
#include "settings_section.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

namespace velto {

// Which of the six departments the lab offers. There is no departments service: the
// choice is saved by sending the hub's lab record back with its departments replaced.
// The section starts from the hub's record; a successful save asks the dialog to close
// with true, and the hub then loads the lab again so that the next opening starts from
// what was saved.
//
// QML (besides SettingsSection's; `changeCount` is 1 while the choice differs, as a set,
// from the record's):
//   hub            the LabSettingsScreenController holding the lab record
//   search         the search text; departments whose title contains it (any case) show
//   departments    [{value, title, colour, icon (a Lucide name)}] of the search, in
//                  their fixed order (remade only when the search changes)
//   selectedValues the chosen departments' wire names, in the order sent
//   selectedCount, total (6), allSelected
// Invokables: toggle(value), selectAll() (or clears all when all are selected), save().
// Signal: saved() after a successful save.
class LabDepartmentSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::LabSettingsScreenController *hub READ hub WRITE setHub NOTIFY hubChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QVariantList departments READ departments NOTIFY searchChanged)
    Q_PROPERTY(QStringList selectedValues READ selectedValues NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(int total READ total CONSTANT)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)

public:
    explicit LabDepartmentSettingsController(QObject *parent = nullptr);

    LabSettingsScreenController *hub() const { return m_hub; }
    void setHub(LabSettingsScreenController *hub);
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    QVariantList departments() const;
    const QList<ELabDepartment> &selected() const { return m_selected; }
    QStringList selectedValues() const;
    int selectedCount() const { return int(m_selected.size()); }
    static int total();
    bool allSelected() const { return selectedCount() == total(); }
    int changeCount() const override;

    void load() override;
    void save() override;
    Q_INVOKABLE void toggle(const QString &value);
    Q_INVOKABLE void selectAll();

    // The departments whose title contains the text, in any letter case, in their order.
    static QList<ELabDepartment> filtered(const QString &text);

signals:
    void hubChanged();
    void searchChanged();
    void selectionChanged();
    void saved();

private:
    QList<ELabDepartment> recorded() const;

    QPointer<LabSettingsScreenController> m_hub;
    QString m_search;
    QList<ELabDepartment> m_selected; // in the record's order, then as added
};

} // namespace velto

/*
 * Edits the lab's choice of departments as a local list, which toggle() and selectAll() change and
 * save() sends inside a copy of the hub's lab record. That record is the baseline: load() copies
 * its departments into m_selected, and changeCount() compares the two lists, so nothing is fetched
 * here. setHub() runs load() itself. While there is no hub or no lab in it, the recorded choice
 * reads as empty and save() does nothing. The search text narrows the tiles shown but leaves the
 * selection alone.
 */
#include "lab_department_settings_controller.h"

#include "material_tones.h"

#include "future_helper.h"
#include "lab_api.h"
#include "lab_settings_screen_controller.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QHash>

#include <algorithm>

namespace velto {

LabDepartmentSettingsController::LabDepartmentSettingsController(QObject *parent) : SettingsSection(parent) {}

int LabDepartmentSettingsController::total()
{
    return int(enumValues<ELabDepartment>().size());
}

// Setting the same hub again returns early, so it does not throw away the user's unsaved choice; a
// different hub, or null, restarts the selection through load().
void LabDepartmentSettingsController::setHub(LabSettingsScreenController *hub)
{
    if (m_hub == hub)
        return;
    m_hub = hub;
    emit hubChanged();
    load();
}

void LabDepartmentSettingsController::setSearch(const QString &text)
{
    if (m_search == text)
        return;
    m_search = text;
    emit searchChanged();
}

QList<ELabDepartment> LabDepartmentSettingsController::filtered(const QString &text)
{
    QList<ELabDepartment> out;
    for (const auto &entry : enumValues<ELabDepartment>()) {
        if (text.isEmpty() || enumTitle(entry.value).toLower().contains(text.toLower()))
            out.append(entry.value);
    }
    return out;
}

QVariantList LabDepartmentSettingsController::departments() const
{
    // Each tile's colour (a Material palette primary colour) and Lucide icon name.
    static const QHash<ELabDepartment, QPair<QRgb, const char *>> looks = {
        {ELabDepartment::PATHOLOGY, {tones::purple, "microscope"}},
        {ELabDepartment::RADIOLOGY, {tones::blue, "scan-line"}},
        {ELabDepartment::CARDIOLOGY, {tones::red, "heart-pulse"}},
        {ELabDepartment::NEUROLOGY, {tones::indigo, "brain"}},
        {ELabDepartment::PULMONOLOGY, {tones::teal, "activity"}},
        {ELabDepartment::GASTROENTEROLOGY, {tones::orange, "pill"}},
    };
    QVariantList out;
    for (const ELabDepartment department : filtered(m_search)) {
        // A department without an entry in the table would get a default pair, which shows as
        // black with an empty icon name.
        const auto look = looks.value(department);
        out.append(QVariantMap{{QStringLiteral("value"), enumWireText(department)},
                               {QStringLiteral("title"), enumTitle(department)},
                               {QStringLiteral("colour"), QColor::fromRgb(look.first)},
                               {QStringLiteral("icon"), QString::fromLatin1(look.second)}});
    }
    return out;
}

QStringList LabDepartmentSettingsController::selectedValues() const
{
    QStringList out;
    for (const ELabDepartment department : m_selected)
        out << enumWireText(department);
    return out;
}

// m_hub is a QPointer and turns null when the hub is destroyed, so it is tested on each call. No
// hub, no lab and a lab without departments all give an empty list.
QList<ELabDepartment> LabDepartmentSettingsController::recorded() const
{
    if (!m_hub || !m_hub->lab())
        return {};
    return m_hub->lab()->departments.value_or(QList<ELabDepartment>());
}

int LabDepartmentSettingsController::changeCount() const
{
    // Compared as sets: the order of the choice is not a change.
    const QList<ELabDepartment> record = recorded();
    const auto within = [](const QList<ELabDepartment> &a, const QList<ELabDepartment> &b) {
        return std::all_of(a.begin(), a.end(), [&](ELabDepartment d) { return b.contains(d); });
    };
    // Both directions are needed. With A and B recorded and only A selected, the second test
    // passes but the first fails, so the answer is 1; B then A selected passes both and gives 0.
    return within(record, m_selected) && within(m_selected, record) ? 0 : 1;
}

void LabDepartmentSettingsController::load()
{
    // Nothing to fetch: the hub's record is where the section starts.
    m_selected.clear();
    for (const ELabDepartment department : recorded()) {
        // Duplicates are dropped because allSelected() only compares the list's size with total().
        if (!m_selected.contains(department))
            m_selected.append(department);
    }
    emit selectionChanged();
    emit changeCountChanged();
}

void LabDepartmentSettingsController::toggle(const QString &value)
{
    const std::optional<ELabDepartment> department = enumFromWire<ELabDepartment>(value);
    if (!department)
        return;
    // removeOne() answers whether it found the department, so one call both tests and unticks.
    // Ticking it again puts it at the end: A, B becomes B, A after two toggles of A.
    if (!m_selected.removeOne(*department))
        m_selected.append(*department);
    emit selectionChanged();
    emit changeCountChanged();
}

// Works on every department, including those the search hides. Missing ones are appended, so those
// already chosen keep their places.
void LabDepartmentSettingsController::selectAll()
{
    if (allSelected()) {
        m_selected.clear();
    } else {
        for (const auto &entry : enumValues<ELabDepartment>()) {
            if (!m_selected.contains(entry.value))
                m_selected.append(entry.value);
        }
    }
    emit selectionChanged();
    emit changeCountChanged();
}

void LabDepartmentSettingsController::save()
{
    if (saving() || !m_hub || !m_hub->lab())
        return;
    // The whole record is sent with one field replaced; the hub's own record is not assigned here.
    const Lab copy = m_hub->lab()->with<&Lab::departments>(std::optional(m_selected));
    setSaving(true);
    continueWith(
        LabApi().updateLab(labId(), copy.toJson()), this,
        [this](const ApiResponse<Lab> &answer) {
            setSaving(false);
            if (answer.success) {
                showSuccess(QStringLiteral("Departments updated successfully"));
                emit saved();
            } else {
                showError(answer.message);
            }
        },
        [this](const std::exception &error) {
            setSaving(false);
            showError(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()));
        });
}

} // namespace velto

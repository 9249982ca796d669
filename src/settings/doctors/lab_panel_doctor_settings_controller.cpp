/*
 * Shows the lab's panel doctors and runs the searches, edits and deletions on them. load() and
 * search() both replace the same m_doctors list, and each takes a new m_generation number so that
 * show() can drop an answer that a later request has overtaken. Typing only restarts a timer,
 * whose timeout picks between the two. For an edit, openForm() has to run before submitForm(),
 * because the doctor it stores in m_editing decides between an update and a creation. A successful
 * save or delete fetches the list again instead of patching it.
 */
#include "lab_panel_doctor_settings_controller.h"

#include "form_model.h"
#include "future_helper.h"
#include "lab_api.h"

#include <QDebug>

#include <nlohmann/json.hpp>

namespace velto {

LabPanelDoctorSettingsController::LabPanelDoctorSettingsController(QObject *parent)
    : SettingsSection(parent), m_form(new FormModel(this))
{
    // Single shot, so one pause in typing gives one search; each setQuery() starts the wait again.
    m_timer.setSingleShot(true);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &LabPanelDoctorSettingsController::search);
    for (const char *key : {"name", "speciality", "address"})
        m_form->addField(QString::fromLatin1(key));
}

void LabPanelDoctorSettingsController::setSearchDelay(int ms)
{
    if (m_timer.interval() == ms)
        return;
    m_timer.setInterval(ms);
    emit searchDelayChanged();
}

QVariantList LabPanelDoctorSettingsController::doctors() const
{
    QVariantList out;
    for (const LabPanelDoctor &doctor : m_doctors) {
        out.append(QVariantMap{{QStringLiteral("id"), doctor.id.value_or(QString())},
                               {QStringLiteral("name"), doctor.name},
                               {QStringLiteral("speciality"), doctor.speciality.value_or(QString())},
                               {QStringLiteral("address"), doctor.address.value_or(QString())}});
    }
    return out;
}

// Answers an empty string for an index outside the list, so a row that has just gone is harmless
// to ask for.
QString LabPanelDoctorSettingsController::doctorName(int index) const
{
    return index >= 0 && index < m_doctors.size() ? m_doctors.at(index).name : QString();
}

// Example: a load takes generation 1 and a search then takes 2. If the load's answer arrives last,
// 1 no longer equals m_generation and the search results stay.
void LabPanelDoctorSettingsController::show(quint64 generation, const QList<LabPanelDoctor> &doctors)
{
    if (generation != m_generation)
        return;
    m_doctors = doctors;
    emit doctorsChanged();
}

void LabPanelDoctorSettingsController::load()
{
    const quint64 generation = ++m_generation;
    setLoading(true);
    continueWith(
        LabApi().getLabPanelDoctors(labId()), this,
        [this, generation](const QList<LabPanelDoctor> &doctors) {
            show(generation, doctors);
            setLoading(false);
        },
        [this](const std::exception &error) {
            setLoading(false);
            showError(thrownText("Error fetching panel doctors: ", error));
        });
}

// The timer restarts even when the text is unchanged, so the same query can be run again; only the
// signal depends on a real change.
void LabPanelDoctorSettingsController::setQuery(const QString &text)
{
    if (m_query != text) {
        m_query = text;
        emit queryChanged();
    }
    m_timer.start();
}

void LabPanelDoctorSettingsController::search()
{
    // One character is too little to search by: the whole list shows instead.
    if (m_query.size() < 2) {
        load();
        return;
    }
    // The loading flag is left alone here, unlike in load(), so neither handler has to reset it. A
    // failed search keeps the doctors already listed.
    const quint64 generation = ++m_generation;
    continueWith(
        LabApi().searchLabPanelDoctors(labId(), m_query), this,
        [this, generation](const QList<LabPanelDoctor> &doctors) { show(generation, doctors); },
        [](const std::exception &error) {
            qWarning().noquote() << "Search error:" << QString::fromUtf8(error.what());
            showError(thrownText("Error searching doctors: ", error));
        });
}

void LabPanelDoctorSettingsController::clearSearch()
{
    // A search still waiting on the timer would otherwise run after the load below. One already
    // sent is dropped by the new generation that load() takes.
    m_timer.stop();
    m_query.clear();
    emit queryChanged();
    load();
}

void LabPanelDoctorSettingsController::openForm(int index)
{
    // Reset comes first so that a new doctor does not start with the values of the last one
    // edited.
    m_form->reset();
    if (index >= 0 && index < m_doctors.size()) {
        // A copy, so a reload that replaces m_doctors while the form is open does not change which
        // doctor is being edited.
        m_editing = m_doctors.at(index);
        m_form->setValue(QStringLiteral("name"), m_editing->name);
        m_form->setValue(QStringLiteral("speciality"), m_editing->speciality.value_or(QString()));
        m_form->setValue(QStringLiteral("address"), m_editing->address.value_or(QString()));
    } else {
        m_editing.reset();
    }
    emit editingChanged();
}

Json LabPanelDoctorSettingsController::saveBody(const QString &labId, const QString &name, const QString &speciality,
                                                const QString &address, const std::optional<QString> &id)
{
    // The body has two keys for a new doctor with only a name, and five for an edit with
    // everything filled in. A speciality of spaces counts as blank.
    Json body{{"labId", labId.toStdString()}, {"name", name.trimmed().toStdString()}};
    if (!speciality.trimmed().isEmpty())
        body["speciality"] = speciality.trimmed().toStdString();
    if (!address.trimmed().isEmpty())
        body["address"] = address.trimmed().toStdString();
    if (id)
        body["id"] = id->toStdString();
    return body;
}

bool LabPanelDoctorSettingsController::submitForm()
{
    if (m_form->text(QStringLiteral("name")).trimmed().isEmpty()) {
        showError(QStringLiteral("Doctor name is required"));
        return false;
    }
    if (saving())
        return false;
    const std::optional<LabPanelDoctor> editing = m_editing;
    // An update is addressed by id, so this check must come before editing->id is dereferenced
    // below. It answers true, which closes the dialog, since nothing typed in the form could
    // supply an id.
    if (editing && !editing->id) {
        showError(QStringLiteral("Error saving doctor: the doctor has no id"));
        return true;
    }
    const Json body = saveBody(labId(), m_form->text(QStringLiteral("name")),
                               m_form->text(QStringLiteral("speciality")), m_form->text(QStringLiteral("address")),
                               editing ? editing->id : std::nullopt);
    setSaving(true);
    const auto call = editing ? LabApi().updateLabPanelDoctor(*editing->id, body) : LabApi().createLabPanelDoctor(body);
    // Chosen now and captured by value, because the handler runs after this method has returned.
    const QString done = editing ? QStringLiteral("Doctor updated successfully")
                                 : QStringLiteral("Doctor added to panel successfully");
    continueWith(
        call, this,
        [this, done](const ApiResponse<LabPanelDoctor> &answer) {
            if (answer.success) {
                // The form is cleared only on success; after a refusal or an exception the typed
                // values stay in it.
                m_form->reset();
                load();
                showSuccess(done);
            } else {
                showError(answer.message);
            }
            setSaving(false);
        },
        [this](const std::exception &error) {
            showError(thrownText("Error saving doctor: ", error));
            setSaving(false);
        });
    return true;
}

void LabPanelDoctorSettingsController::deleteDoctor(int index)
{
    if (saving() || index < 0 || index >= m_doctors.size())
        return;
    // The index is turned into an id before the request starts, so a list that changes meanwhile
    // cannot redirect the deletion.
    const std::optional<QString> id = m_doctors.at(index).id;
    if (!id) {
        showError(QStringLiteral("Error deleting doctor: the doctor has no id"));
        return;
    }
    setSaving(true);
    continueWith(
        LabApi().hardDeleteLabPanelDoctor(*id), this,
        [this](const ApiResponse<Json> &answer) {
            if (answer.success) {
                load();
                showSuccess(QStringLiteral("Doctor permanently deleted"));
            } else {
                showError(answer.message);
            }
            setSaving(false);
        },
        [this](const std::exception &error) {
            showError(thrownText("Error deleting doctor: ", error));
            setSaving(false);
        });
}

} // namespace velto

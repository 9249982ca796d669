#pragma once

#include "form_model.h"
#include "lab_panel_doctor.h"
#include "settings_section.h"

#include <QTimer>
#include <QVariantList>

namespace velto {

// The doctors on the lab's panel: the whole list, a search by name 500 ms after the last
// key (from two characters), the add/edit form and the permanent delete (which the view
// confirms twice before calling deleteDoctor). Each load or search carries a generation:
// only the latest one's answer is shown.
//
// QML (besides SettingsSection's; `saving` is the busy flag of a save or delete):
//   doctors      [{id, name, speciality, address}] in the server's order
//   query        the search text
//   searchDelay  ms after the last key before searching (500)
//   form         the FormModel of "name", "speciality", "address"
//   editing      the form edits a doctor (else it adds one)
// Invokables: setQuery(text), clearSearch(), openForm(index) (-1 for a new doctor),
// submitForm() (answers false and says why when the name is blank; else starts the save
// and answers true so the dialog closes), deleteDoctor(index), doctorName(index).
class LabPanelDoctorSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList doctors READ doctors NOTIFY doctorsChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(int searchDelay READ searchDelay WRITE setSearchDelay NOTIFY searchDelayChanged)
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)

public:
    explicit LabPanelDoctorSettingsController(QObject *parent = nullptr);

    QVariantList doctors() const;
    const QList<LabPanelDoctor> &doctorList() const { return m_doctors; }
    QString query() const { return m_query; }
    int searchDelay() const { return m_timer.interval(); }
    void setSearchDelay(int ms);
    FormModel *form() const { return m_form; }
    bool editing() const { return m_editing.has_value(); }
    int changeCount() const override { return 0; }

    void load() override;
    void save() override { submitForm(); }
    Q_INVOKABLE void setQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void openForm(int index);
    Q_INVOKABLE bool submitForm();
    Q_INVOKABLE void deleteDoctor(int index);
    Q_INVOKABLE QString doctorName(int index) const;

    // The save body: labId and the trimmed name; the speciality and the address only when
    // not blank; the id on an edit.
    static Json saveBody(const QString &labId, const QString &name, const QString &speciality, const QString &address,
                         const std::optional<QString> &id);

signals:
    void doctorsChanged();
    void queryChanged();
    void searchDelayChanged();
    void editingChanged();

private:
    void search();
    void show(quint64 generation, const QList<LabPanelDoctor> &doctors);

    QList<LabPanelDoctor> m_doctors;
    QString m_query;
    QTimer m_timer;
    FormModel *m_form;
    std::optional<LabPanelDoctor> m_editing;
    quint64 m_generation = 0;
};

} // namespace velto

#pragma once

#include "form_model.h"
#include "lab.h"
#include "lab_documents.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class ActionRunner;

// The lab wizard (Basic Info, Address, Documents, Location) that creates a lab, or edits
// the one named by labId. Made by its page, it loads the lab to edit and the document
// types once the page is complete; C++ calls start() itself.
//
// A lab that is to be edited is never created instead: Submit waits until it has loaded,
// and a failed load shows its error with a retry.
//
// Properties for QML:
//   labId, editMode      the lab to edit ("" creates one)
//   form                 the nine text fields (FormModel, keys name, email, phone,
//                        address1, address2, city, state, country, pinCode), checked at Submit
//   documents            the documents step (LabDocuments)
//   currentStep          0 to 3; lastReachableStep, the indicator's last pressable step
//   stepSlides           the last change of step came from Next or Previous (the page
//                        slides); a jump from the indicator or to a field in error does not
//   loading, errorText   the lab to edit is loading / failed to load ("" when not)
//   canSubmit            Submit may run: not while loading, saving, or without the lab to edit
//   submitting           a create or update is out
//   hasLocation, locationText ("Lat: <lat>, Lng: <lng>" with six decimals)
// Invokables: start(), retryLoad(), nextStep(), previousStep(), goToStep(step) (edit mode:
// any step; create mode: this one or an earlier one), canGoToStep(step), pickLocation()
// (emits locationRequested with the current coordinates), takeLocation(answer) (the
// picker's {"latitude", "longitude"} map, or nothing when left without a choice), submit().
// Signals: locationRequested(latitude, longitude) (each a number or undefined);
// fieldInvalid(key): Submit found the field `key` out of its rule and has gone to its step,
// for the page to put the focus there.
class LabFormController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY labIdChanged)
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(velto::LabDocuments *documents READ documents CONSTANT)
    Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
    Q_PROPERTY(int lastReachableStep READ lastReachableStep NOTIFY currentStepChanged)
    Q_PROPERTY(bool stepSlides READ stepSlides NOTIFY currentStepChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY locationChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY locationChanged)

public:
    explicit LabFormController(QObject *parent = nullptr);
    ~LabFormController() override;

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool editMode() const { return !m_labId.isEmpty(); }
    FormModel *form() const { return m_form; }
    LabDocuments *documents() const { return m_documents; }
    int currentStep() const { return m_step; }
    // The last step the indicator may jump to: any while editing, else none past this one.
    int lastReachableStep() const { return editMode() ? 3 : m_step; }
    bool stepSlides() const { return m_slides; }
    // The step that holds the form field `key` (-1 for none).
    static int stepOfField(const QString &key);
    bool loading() const { return m_loading; }
    QString errorText() const { return m_loadError; }
    bool canSubmit() const;
    bool submitting() const;
    bool hasLocation() const { return m_latitude.has_value() && m_longitude.has_value(); }
    QString locationText() const;
    const std::optional<Lab> &loadedLab() const { return m_loadedLab; }

    // The body of the create or update: the lab as its writer gives it, from the form,
    // the location and the documents; id and active from the loaded lab (null and true
    // when creating), the six server-side fields null.
    Lab labBody() const;
    // What Submit's check finds beyond the fields: the missing mandatory documents and
    // the location ("" when nothing is missing).
    QString additionalFieldsMessage() const;
    // Where a saved lab leads: the list after a create, the lab's page after an edit.
    QString savedLocation() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void retryLoad();
    Q_INVOKABLE void nextStep();
    Q_INVOKABLE void previousStep();
    Q_INVOKABLE bool canGoToStep(int step) const;
    Q_INVOKABLE void goToStep(int step);
    Q_INVOKABLE void pickLocation();
    Q_INVOKABLE void takeLocation(const QVariant &answer);
    Q_INVOKABLE void submit();
    // The coordinates dialog's answer for two typed texts: {"latitude", "longitude"} when
    // both are numbers and the latitude lies within -90 to 90 (the longitude is brought
    // into -180 up to 180), else undefined.
    Q_INVOKABLE static QVariant coordinatesFrom(const QString &latitude, const QString &longitude);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void labIdChanged();
    void currentStepChanged();
    void stateChanged();
    void locationChanged();
    void locationRequested(const QVariant &latitude, const QVariant &longitude);
    void fieldInvalid(const QString &key);

private:
    void fetchLab();
    void fill(const Lab &lab);
    void save(const Lab &body);
    void setStep(int step, bool slides = false);

    QString m_labId;
    FormModel *m_form;
    LabDocuments *m_documents;
    int m_step = 0;
    bool m_slides = false;
    bool m_started = false;
    bool m_loading = false;
    QString m_loadError;
    ActionRunner *m_actions;
    std::optional<Lab> m_loadedLab;
    std::optional<double> m_latitude;
    std::optional<double> m_longitude;
};

} // namespace velto

/*
 * Runs the four-step lab form: it loads the lab to edit, holds the typed fields, the location and
 * the documents, checks them and sends the create or update. componentComplete() leads to start(),
 * which in edit mode calls fetchLab(), whose good reply goes to fill(), the one place that sets
 * m_loadedLab. submit() runs the field rules, then additionalFieldsMessage(), and hands labBody()
 * to save(). Whether m_labId is empty decides between create and update, and canSubmit() holds an
 * edit back until m_loadedLab is set, because save() reads it without checking.
 */
#include "lab_form_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "action_runner.h"
#include "app_context.h"
#include "form_model.h"
#include "future_helper.h"
#include "lab_api.h"
#include "lab_documents.h"
#include "log_masking.h"
#include "navigator.h"
#include "router.h"
#include "validation_helper.h"
#include "widget_helper.h"

#include <QLoggingCategory>
#include <QTimer>

#include <cmath>

#include <nlohmann/json.hpp>

Q_DECLARE_LOGGING_CATEGORY(lcLabList)
Q_DECLARE_LOGGING_CATEGORY(lcLabsBody)

namespace velto {

namespace {

constexpr int kLastStep = 3;

// Gives a number only for a value that is present and converts. Null is tested apart from the
// conversion, so that a missing coordinate cannot pass as 0, which is a real latitude and
// longitude.
std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional<double>(number) : std::nullopt;
}

constexpr auto kSave = "save";

} // namespace

LabFormController::LabFormController(QObject *parent)
    : QObject(parent), m_form(new FormModel(this)), m_documents(new LabDocuments(this)),
      m_actions(new ActionRunner(this))
{
    // submitting() and canSubmit() both read the runner's busy state, so its change has to be
    // passed on for their QML bindings to update.
    connect(m_actions, &ActionRunner::busyChanged, this, &LabFormController::stateChanged);
    using FormRules::labelled;
    m_form->addField(QStringLiteral("name"), labelled(QStringLiteral("Lab Name"), true));
    m_form->addField(QStringLiteral("email"),
                     labelled(QStringLiteral("Email"), true, &ValidationHelper::validateEmail));
    m_form->addField(QStringLiteral("phone"),
                     labelled(QStringLiteral("Phone"), true, &ValidationHelper::validatePhone));
    m_form->addField(QStringLiteral("address1"), labelled(QStringLiteral("Address Line 1"), true));
    m_form->addField(QStringLiteral("address2"), labelled(QStringLiteral("Address Line 2"), false));
    m_form->addField(QStringLiteral("city"), labelled(QStringLiteral("City"), true));
    m_form->addField(QStringLiteral("state"), labelled(QStringLiteral("State"), true));
    m_form->addField(QStringLiteral("country"), labelled(QStringLiteral("Country"), true));
    m_form->addField(QStringLiteral("pinCode"),
                     labelled(QStringLiteral("Pin code"), true, &ValidationHelper::validatePincode));
}

LabFormController::~LabFormController() = default;

// Sets the id without loading anything; start() or retryLoad() does that. The step signal is sent
// although m_step stays, because lastReachableStep() depends on the edit mode: at step 1 it goes
// from 1 to 3 when an id is set. canSubmit() depends on it too, hence stateChanged().
void LabFormController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
    emit currentStepChanged();
    emit stateChanged();
}

bool LabFormController::submitting() const
{
    return m_actions->isBusy(QLatin1String(kSave));
}

bool LabFormController::canSubmit() const
{
    // An edit needs its loaded lab here, so after a failed load this stays false even though
    // m_loading is false again. A create has no such condition.
    return !m_loading && !submitting() && (!editMode() || m_loadedLab.has_value());
}

QString LabFormController::locationText() const
{
    if (!hasLocation())
        return QString();
    return QStringLiteral("Lat: %1, Lng: %2").arg(*m_latitude, 0, 'f', 6).arg(*m_longitude, 0, 'f', 6);
}

void LabFormController::componentComplete()
{
    // On the next turn: the page's first frame does not wait for the requests.
    QTimer::singleShot(0, this, &LabFormController::start);
}

void LabFormController::start()
{
    // Both the timer of componentComplete() and a direct call can arrive here; the flag lets the
    // first one load and makes later calls do nothing.
    if (m_started)
        return;
    m_started = true;
    if (editMode())
        fetchLab();
    m_documents->fetchTypes();
}

void LabFormController::retryLoad()
{
    // Does nothing while a load is out or once one has succeeded, so a second press cannot refill
    // the form over the user's changes.
    if (editMode() && !m_loading && !m_loadedLab)
        fetchLab();
}

void LabFormController::fetchLab()
{
    m_loading = true;
    m_loadError.clear();
    emit stateChanged();
    // Shared by an unsuccessful reply and a thrown error. An empty error gets a standard text,
    // because an empty errorText() means that nothing failed.
    const auto failed = [this](const QString &error) {
        qCWarning(lcLabList).noquote() << "Error fetching lab details: " + error;
        m_loadError = error.isEmpty() ? QStringLiteral("Error fetching data") : error;
        m_loading = false;
        emit stateChanged();
    };
    continueWith(
        LabApi().getLab(m_labId), this,
        [this, failed](const ApiResponse<Lab> &reply) {
            if (!reply.success || !reply.data)
                return failed(reply.message);
            // Filled before loading ends, so that the stateChanged() below finds m_loadedLab set
            // and canSubmit() can turn true with it.
            fill(*reply.data);
            m_loading = false;
            emit stateChanged();
        },
        [failed](const std::exception &e) { failed(QString::fromUtf8(e.what())); });
}

void LabFormController::fill(const Lab &lab)
{
    // Keeps the whole lab besides the form's copy of its texts: labBody() later takes the id and
    // the active flag from it, which no field holds. Absent values become empty texts, so every
    // field is overwritten.
    m_loadedLab = lab;
    const std::optional<Address> &a = lab.address;
    const auto set = [this](const char *key, const QString &value) { m_form->setValue(QLatin1String(key), value); };
    set("name", lab.name);
    set("email", lab.email.value_or(QString()));
    set("phone", lab.phone.value_or(QString()));
    set("address1", a ? a->address1 : QString());
    set("address2", a ? a->address2.value_or(QString()) : QString());
    set("city", a ? a->city.value_or(QString()) : QString());
    set("state", a ? a->state : QString());
    set("country", a ? a->country : QString());
    set("pinCode", a ? a->pinCode : QString());
    m_latitude = lab.location ? std::optional<double>(lab.location->latitude) : std::nullopt;
    m_longitude = lab.location ? std::optional<double>(lab.location->longitude) : std::nullopt;
    m_documents->setLab(lab.documents.value_or(QList<Document>()), lab.status);
    emit locationChanged();
}

void LabFormController::setStep(int step, bool slides)
{
    // Clamping also covers the -1 that stepOfField() gives for an unknown key, which leads to step
    // 0.
    step = std::clamp(step, 0, kLastStep);
    if (m_step == step)
        return;
    m_step = step;
    // Set before the signal, since stepSlides is announced by currentStepChanged() too and the
    // page reads both on it.
    m_slides = slides;
    emit currentStepChanged();
}

void LabFormController::nextStep()
{
    if (m_step < kLastStep)
        setStep(m_step + 1, true);
}

void LabFormController::previousStep()
{
    if (m_step > 0)
        setStep(m_step - 1, true);
}

// Maps a field to its step by fixed lists: name gives 0, city gives 1, any other key -1. A field
// added in the constructor needs its key here as well, or submit() would go to step 0 for its
// error.
int LabFormController::stepOfField(const QString &key)
{
    static const QStringList basic{QStringLiteral("name"), QStringLiteral("email"), QStringLiteral("phone")};
    static const QStringList address{QStringLiteral("address1"), QStringLiteral("address2"), QStringLiteral("city"),
                                     QStringLiteral("state"),    QStringLiteral("country"),  QStringLiteral("pinCode")};
    return basic.contains(key) ? 0 : address.contains(key) ? 1 : -1;
}

bool LabFormController::canGoToStep(int step) const
{
    return step >= 0 && step <= lastReachableStep();
}

void LabFormController::goToStep(int step)
{
    // A step out of reach is ignored, not clamped: when creating at step 1, asking for 3 leaves
    // the wizard at 1. setStep() is called without slides, which marks this as a jump.
    if (canGoToStep(step))
        setStep(step);
}

void LabFormController::pickLocation()
{
    emit locationRequested(m_latitude ? QVariant(*m_latitude) : QVariant(),
                           m_longitude ? QVariant(*m_longitude) : QVariant());
}

void LabFormController::takeLocation(const QVariant &answer)
{
    const QVariantMap map = answer.toMap();
    const std::optional<double> latitude = numberOf(map.value(QStringLiteral("latitude")));
    const std::optional<double> longitude = numberOf(map.value(QStringLiteral("longitude")));
    // One missing coordinate is treated like no answer at all, and the location chosen earlier
    // stays. Both members are therefore replaced together or not at all.
    if (!latitude || !longitude) {
        qCInfo(lcLabList) << "Location selection was cancelled.";
        return;
    }
    qCInfo(lcLabList) << "Location selected.";
    m_latitude = latitude;
    m_longitude = longitude;
    emit locationChanged();
}

QVariant LabFormController::coordinatesFrom(const QString &latitude, const QString &longitude)
{
    bool latOk = false;
    bool lngOk = false;
    const double lat = latitude.trimmed().toDouble(&latOk);
    double lng = longitude.trimmed().toDouble(&lngOk);
    // The finite checks come before the wrapping below, as fmod of an infinity is NaN. A latitude
    // out of range is refused, because it has no wrapped equivalent as a longitude has.
    if (!latOk || !lngOk || !std::isfinite(lat) || !std::isfinite(lng) || lat < -90 || lat > 90)
        return QVariant();
    // Shifts to a range from 0, wraps, and shifts back. The inner fmod keeps the sign of its
    // input, so 360 is added and wrapped again: -190 gives -10, then 350, then 170. 190 gives 10,
    // then 370 wraps to 10, then -170. 180 itself becomes -180.
    lng = std::fmod(std::fmod(lng + 180.0, 360.0) + 360.0, 360.0) - 180.0;
    return QVariantMap{{QStringLiteral("latitude"), lat}, {QStringLiteral("longitude"), lng}};
}

QString LabFormController::additionalFieldsMessage() const
{
    QString message;
    const QStringList missing = m_documents->missingMandatory();
    if (!missing.isEmpty())
        message += QStringLiteral("Missing required documents: ") + missing.join(QStringLiteral(", ")) +
                   QStringLiteral(".\n");
    if (!hasLocation())
        message += QStringLiteral("Location is required.");
    return message;
}

Lab LabFormController::labBody() const
{
    const auto text = [this](const char *key) { return m_form->text(QLatin1String(key)); };
    Lab lab;
    // Stays null when creating. In edit mode save() falls back to m_labId for the request if the
    // loaded lab has no id.
    lab.id = m_loadedLab ? m_loadedLab->id : std::nullopt;
    lab.name = text("name");
    lab.email = text("email");
    lab.phone = text("phone");
    Address address;
    address.address1 = text("address1");
    address.address2 = text("address2");
    address.city = text("city");
    address.state = text("state");
    address.country = text("country");
    address.pinCode = text("pinCode");
    lab.address = address;
    if (hasLocation()) {
        Location location;
        location.latitude = *m_latitude;
        location.longitude = *m_longitude;
        lab.location = location;
    }
    lab.documents = m_documents->documents();
    lab.active = m_loadedLab ? m_loadedLab->active : true;
    return lab;
}

QString LabFormController::savedLocation() const
{
    return editMode() ? RouteTable::location(QStringLiteral("SingleLabScreen"), {{"labId", m_labId}})
                      : RouteTable::location(QStringLiteral("LabsScreen"));
}

void LabFormController::submit()
{
    // Checked again here, so that a second call while a save is out sends nothing, whatever the
    // button shows.
    if (!canSubmit())
        return;
    if (!m_form->validate()) {
        qCInfo(lcLabList) << "Form validation failed.";
        // The fields of the other steps are out of sight: take the user to the first field
        // in error, or Submit would seem to do nothing.
        const QVariantMap errors = m_form->errors();
        for (const QString &key : m_form->keys()) {
            if (!errors.contains(key))
                continue;
            // The step changes before fieldInvalid(), so that the page can focus a field whose
            // step is already the current one. Only the first key in error, in the order of
            // keys(), is reported.
            setStep(stepOfField(key));
            emit fieldInvalid(key);
            break;
        }
        return;
    }
    const QString missing = additionalFieldsMessage();
    if (!missing.isEmpty()) {
        WidgetHelper::instance()->showToast(missing, QStringLiteral("error"));
        qCInfo(lcLabList) << "Form validation failed.";
        return;
    }
    const Lab body = labBody();
    qCInfo(lcLabList) << "Generated Payload";
    if (lcLabsBody().isDebugEnabled())
        qCDebug(lcLabsBody).noquote() << "Generated Payload: " + maskedJson(body.toJson());
    save(body);
}

void LabFormController::save(const Lab &body)
{
    // The edit page only ever updates, and only once its lab has loaded (canSubmit).
    const QString id = editMode() ? m_loadedLab->id.value_or(m_labId) : QString();
    // The id and the body are copied into the action, so the request does not depend on what the
    // form holds when the action is called.
    const Json json = body.toJson();
    Action action;
    action.call = [id, json](const std::optional<QString> &) {
        QFuture<ApiResponse<Lab>> request = id.isEmpty() ? LabApi().createLab(json) : LabApi().updateLab(id, json);
        // An answer without the saved lab is no success.
        return request.then([](const ApiResponse<Lab> &reply) {
            return ActionAnswer{reply.success && reply.data.has_value(), reply.message, {}};
        });
    };
    action.errorPrefix = QStringLiteral("An error occurred: ");
    // Only success leaves the page; after any other outcome the form stays with what was typed,
    // ready for another Submit.
    m_actions->run(QLatin1String(kSave), action, [this](ActionRunner::Outcome outcome, const ActionAnswer &) {
        if (outcome == ActionRunner::Succeeded)
            ScreenContext::currentNavigator()->go(savedLocation());
    });
}

} // namespace velto

/*
 * Runs a completion form whose fields, required keys, wording and request body all follow the
 * order's workflow type. The texts live in the form model, while the biopsy switch, collection
 * time and readings live in m_form; form() merges the two before a payload is built. An order must
 * be set before submit() does anything. Submitting validates, raises the busy flag, posts the
 * payload and hands the answer to a shared handler, with callbacks that report completion and
 * lower the flag.
 */
#include "complete_service_controller.h"
#include "clock.h"

#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

const QString kSample = QStringLiteral("SAMPLE_BASED");
const QString kImaging = QStringLiteral("IMAGING");
const QString kDevice = QStringLiteral("DEVICE_BASED");
const QString kProcedure = QStringLiteral("PROCEDURE");

struct Texts
{
    const char *title;
    const char *subtitle;
    const char *submit;
};

// Takes the raw workflow type, not the field set, so an unknown type is headed "Complete Service"
// although it shows the sample fields.
Texts textsFor(const QString &type)
{
    if (type == kSample)
        return {"Complete Sample Collection", "Record the collected sample details.", "Mark Sample Collected"};
    if (type == kImaging)
        return {"Complete Scan", "Record the scan reference and details.", "Mark Scan Complete"};
    if (type == kDevice)
        return {"Complete Test", "Record device readings for this test.", "Mark Test Complete"};
    if (type == kProcedure)
        return {"Complete Procedure", "Record the procedure outcome.", "Mark Procedure Complete"};
    return {"Complete Service", "Record service completion details.", "Complete Service"};
}

// Writes the key even for an empty text, unlike putOptional, which leaves the key out of the
// request.
void putText(Json &payload, const char *key, const QString &text)
{
    payload[key] = text.toStdString();
}

void putOptional(Json &payload, const char *key, const QString &text)
{
    if (!text.isEmpty())
        payload[key] = text.toStdString();
}

} // namespace

// Trimming here means a text of only spaces counts as empty for the payload; an unknown key also
// gives an empty string.
QString CompletionForm::text(const char *key) const
{
    return texts.value(QString::fromLatin1(key)).toString().trimmed();
}

CompleteServiceController::CompleteServiceController(QObject *parent) : QObject(parent), m_fields(new FormModel(this))
{
    const QStringList keys{QStringLiteral("sampleId"),        QStringLiteral("sampleType"),
                           QStringLiteral("sampleVolume"),    QStringLiteral("sampleHandlingNotes"),
                           QStringLiteral("scanReferenceId"), QStringLiteral("scanType"),
                           QStringLiteral("scanRegion"),      QStringLiteral("deviceId"),
                           QStringLiteral("deviceModel"),     QStringLiteral("procedureNotes"),
                           QStringLiteral("biopsySite"),      QStringLiteral("remarks")};
    for (const QString &key : keys) {
        // Required only where the workflow type (and the biopsy switch) asks for it.
        m_fields->addField(key, FormRules::when(
                                    [this, key](const QVariantMap &) {
                                        // The condition looks up the type and the switch when the
                                        // rule runs, since neither is settled while the
                                        // constructor adds the fields. A key that requiredFields
                                        // never returns, such as remarks, stays optional.
                                        return requiredFields(fieldSet(), m_form.biopsyTaken).contains(key);
                                    },
                                    FormRules::required()));
    }
    connect(m_fields, &FormModel::valuesChanged, this, &CompleteServiceController::formChanged);
    connect(m_fields, &FormModel::errorsChanged, this, &CompleteServiceController::errorsChanged);
}

CompletionForm CompleteServiceController::form() const
{
    // The texts in m_form are not kept up to date, so the copy takes them from the field model.
    CompletionForm form = m_form;
    form.texts = m_fields->values();
    return form;
}

QVariant CompleteServiceController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void CompleteServiceController::setOrder(const QVariant &order)
{
    // A value that does not decode is ignored, and the order set before it stays in place.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void CompleteServiceController::setOrder(const LabOrderItem &order)
{
    m_order = order;
    // The type constants are upper case and compared exactly, so "imaging" has to become "IMAGING"
    // to match.
    m_workflowType = order.workflowType.toUpper();
    emit orderChanged();
}

QString CompleteServiceController::fieldSet() const
{
    // A type the sheet does not know gets the sample form, and sends what it shows.
    if (m_workflowType == kImaging || m_workflowType == kDevice || m_workflowType == kProcedure)
        return m_workflowType;
    return kSample;
}

QString CompleteServiceController::headerTitle() const
{
    return QString::fromUtf8(textsFor(m_workflowType).title);
}

QString CompleteServiceController::headerSubtitle() const
{
    return QString::fromUtf8(textsFor(m_workflowType).subtitle);
}

QString CompleteServiceController::submitLabel() const
{
    return QString::fromUtf8(textsFor(m_workflowType).submit);
}

void CompleteServiceController::setBiopsyTaken(bool on)
{
    if (m_form.biopsyTaken == on)
        return;
    m_form.biopsyTaken = on;
    emit formChanged();
}

QString CompleteServiceController::formatCollectionTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("d/M/yyyy  HH:mm"));
}

QString CompleteServiceController::collectionTimeText() const
{
    return m_form.collectionTime ? formatCollectionTime(*m_form.collectionTime) : QStringLiteral("Tap to select");
}

QDate CompleteServiceController::firstCollectionDate()
{
    // Goes back 86400 seconds, which is 24 hours, and drops the time: 10:00 on 5 March gives 4
    // March.
    return Clock::now().addSecs(-86400).date();
}

QDate CompleteServiceController::lastCollectionDate()
{
    return Clock::today();
}

QString CompleteServiceController::firstCollectionDay()
{
    return firstCollectionDate().toString(Qt::ISODate);
}

QString CompleteServiceController::lastCollectionDay()
{
    return lastCollectionDate().toString(Qt::ISODate);
}

void CompleteServiceController::chooseCollectionTime(const QString &date, int hour, int minute)
{
    setCollectionTime(QDate::fromString(date, Qt::ISODate), hour, minute);
}

QVariantList CompleteServiceController::readings() const
{
    QVariantList out;
    for (const CompletionForm::Reading &r : m_form.readings)
        out.append(QVariantMap{{QStringLiteral("key"), r.key}, {QStringLiteral("value"), r.value}});
    return out;
}

void CompleteServiceController::setText(const QString &key, const QString &text)
{
    m_fields->setValue(key, text);
}

void CompleteServiceController::setCollectionTime(const QDate &date, int hour, int minute)
{
    // An unparsable date string arrives here as an invalid QDate, so it leaves the earlier choice
    // untouched, as does an hour or minute out of range.
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    m_form.collectionTime = QDateTime(date, QTime(hour, minute));
    emit formChanged();
}

void CompleteServiceController::addReading()
{
    m_form.readings.append(CompletionForm::Reading());
    emit readingsChanged();
}

void CompleteServiceController::removeReading(int row)
{
    // The last row cannot be removed, so the form keeps at least one reading to type into.
    if (m_form.readings.size() <= 1 || row < 0 || row >= m_form.readings.size())
        return;
    m_form.readings.removeAt(row);
    emit readingsChanged();
}

void CompleteServiceController::setReading(int row, const QString &key, const QString &value)
{
    if (row < 0 || row >= m_form.readings.size())
        return;
    // Typing does not rebuild the rows under the fields being edited.
    m_form.readings[row] = {key, value};
}

QStringList CompleteServiceController::requiredFields(const QString &fieldSet, bool biopsyTaken)
{
    if (fieldSet == kImaging)
        return {QStringLiteral("scanReferenceId"), QStringLiteral("scanType"), QStringLiteral("scanRegion")};
    if (fieldSet == kDevice)
        return {QStringLiteral("deviceId")};
    // The biopsy site is required only with the switch on: procedureNotes alone when off,
    // procedureNotes then biopsySite when on.
    if (fieldSet == kProcedure) {
        QStringList keys{QStringLiteral("procedureNotes")};
        if (biopsyTaken)
            keys << QStringLiteral("biopsySite");
        return keys;
    }
    return {QStringLiteral("sampleId"), QStringLiteral("sampleType")};
}

Json CompleteServiceController::buildPayload(const QString &fieldSet, const CompletionForm &form)
{
    Json payload = Json::object();
    if (fieldSet == kImaging) {
        putText(payload, "scanReferenceId", form.text("scanReferenceId"));
        putText(payload, "scanType", form.text("scanType"));
        putText(payload, "scanRegion", form.text("scanRegion"));
    } else if (fieldSet == kDevice) {
        putText(payload, "deviceId", form.text("deviceId"));
        putOptional(payload, "deviceModel", form.text("deviceModel"));
        Json readings = Json::object();
        // A row counts only when both sides have text after trimming: " pulse " with "72" is sent
        // as "pulse": "72", while a key without a value is dropped.
        for (const CompletionForm::Reading &r : form.readings) {
            const QString key = r.key.trimmed();
            const QString value = r.value.trimmed();
            if (!key.isEmpty() && !value.isEmpty())
                readings[key.toStdString()] = value.toStdString(); // a later row replaces, in place
        }
        // With no complete row the key is left out, so the request carries no empty object.
        if (!readings.empty())
            payload["deviceReadings"] = readings;
    } else if (fieldSet == kProcedure) {
        putText(payload, "procedureNotes", form.text("procedureNotes"));
        payload["biopsyTaken"] = form.biopsyTaken;
        // A site typed before the switch was turned off stays in the form but is not sent.
        if (form.biopsyTaken)
            putOptional(payload, "biopsySite", form.text("biopsySite"));
    } else {
        putText(payload, "sampleId", form.text("sampleId"));
        putText(payload, "sampleType", form.text("sampleType"));
        putOptional(payload, "sampleVolume", form.text("sampleVolume"));
        if (form.collectionTime) {
            // The chosen time is local and is sent in UTC: 14:30 at UTC+5:30 goes out as
            // 09:00:00.000Z on the same day.
            payload["collectionTime"] =
                form.collectionTime->toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
        }
        putOptional(payload, "sampleHandlingNotes", form.text("sampleHandlingNotes"));
    }
    return payload;
}

bool CompleteServiceController::submit()
{
    // Validation comes last, so a second tap during a running request returns before the fields
    // are checked again.
    if (!m_order || m_submitting || !m_fields->validate())
        return false;
    m_submitting = true;
    emit submittingChanged();
    const CompletionForm filled = form();
    // Uses fieldSet(), the same choice the required rules use, so the body matches the fields that
    // were validated.
    const Json payload = buildPayload(fieldSet(), filled);
    const QString remarksText = filled.text("remarks");
    // Remarks travel as their own argument, not in the payload, and blank ones are passed as no
    // value.
    const std::optional<QString> remarks = remarksText.isEmpty() ? std::nullopt : std::optional<QString>(remarksText);
    const QPointer<CompleteServiceController> self(this);
    // Nothing else lowers the flag, so submit() keeps returning false until this callback has run.
    const auto done = [self] {
        self->m_submitting = false;
        emit self->submittingChanged();
    };
    orders::handleOrderAnswer(
        LabOrderApi().callTypedEndpoint(m_order->labId, m_order->id, QStringLiteral("complete"), remarks, &payload),
        this, QStringLiteral("Error: "),
        [self](const ApiResponse<LabOrderItem> &answer) {
            emit self->completed(answer.data ? orders::toVariant(*answer.data) : QVariant());
        },
        done);
    // The outcome is not known from this result; a success is announced later through completed.
    return true;
}

} // namespace velto

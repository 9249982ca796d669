#pragma once

#include "form_model.h"
#include "json_fwd.h"
#include "order/lab_order_item.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// What the complete-service form holds; the payload is built from it.
struct CompletionForm
{
    struct Reading
    {
        QString key;
        QString value;
    };
    QVariantMap texts; // field key ("sampleId", "scanType", ...) -> typed text
    std::optional<QDateTime> collectionTime;
    bool biopsyTaken = false;
    QList<Reading> readings{Reading()};

    QString text(const char *key) const;
};

// The complete-service sheet: the form of the order's workflow type (sample, scan,
// device readings or procedure), validated on submit and posted to the typed
// "complete" endpoint.
//
// QML input: order (an opaque order value). State: workflowType (upper-cased; a type the
// sheet does not know shows and sends the sample fields), headerTitle, headerSubtitle,
// submitLabel, fields (the texts as a form, for the fields to bind to), texts (field key ->
// text), errors (field key -> "Required"), biopsyTaken,
// collectionTimeText ("Tap to select" while none), readings (maps {key, value}),
// canRemoveReading, submitting.
// setText(key, text), setBiopsyTaken(on), chooseCollectionTime(date, hour, minute) with
// the date as "yyyy-MM-dd" (the date picker's range: firstCollectionDay(),
// lastCollectionDay()), addReading(), removeReading(row), setReading(row, key, value), submit().
// Signals: completed(order) after a success (an invalid value when none came back).
class CompleteServiceController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString workflowType READ workflowType NOTIFY orderChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY orderChanged)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY orderChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY orderChanged)
    Q_PROPERTY(QString fieldSet READ fieldSet NOTIFY orderChanged)
    Q_PROPERTY(velto::FormModel *fields READ fields CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY formChanged)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool biopsyTaken READ biopsyTaken WRITE setBiopsyTaken NOTIFY formChanged)
    Q_PROPERTY(QString collectionTimeText READ collectionTimeText NOTIFY formChanged)
    Q_PROPERTY(bool hasCollectionTime READ hasCollectionTime NOTIFY formChanged)
    Q_PROPERTY(QVariantList readings READ readings NOTIFY readingsChanged)
    Q_PROPERTY(bool canRemoveReading READ canRemoveReading NOTIFY readingsChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    explicit CompleteServiceController(QObject *parent = nullptr);

    QVariant order() const;
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    QString workflowType() const { return m_workflowType; }
    // The fields shown: "SAMPLE_BASED", "IMAGING", "DEVICE_BASED" or "PROCEDURE".
    QString fieldSet() const;
    QString headerTitle() const;
    QString headerSubtitle() const;
    QString submitLabel() const;
    FormModel *fields() const { return m_fields; }
    QVariantMap texts() const { return m_fields->values(); }
    QVariantMap errors() const { return m_fields->errors(); }
    bool biopsyTaken() const { return m_form.biopsyTaken; }
    void setBiopsyTaken(bool on);
    QString collectionTimeText() const;
    bool hasCollectionTime() const { return m_form.collectionTime.has_value(); }
    QVariantList readings() const;
    bool canRemoveReading() const { return m_form.readings.size() > 1; }
    bool submitting() const { return m_submitting; }
    CompletionForm form() const;

    // The keys of the required fields of a field set, in the form's order.
    static QStringList requiredFields(const QString &fieldSet, bool biopsyTaken);
    // The body of the completion request for the field set (remarks excluded).
    static Json buildPayload(const QString &fieldSet, const CompletionForm &form);
    // "d/M/yyyy  HH:mm".
    static QString formatCollectionTime(const QDateTime &time);
    // The earliest and latest day the collection date picker offers (yesterday, today).
    static QDate firstCollectionDate();
    static QDate lastCollectionDate();
    // The same as "yyyy-MM-dd", as the date picker takes them.
    Q_INVOKABLE static QString firstCollectionDay();
    Q_INVOKABLE static QString lastCollectionDay();

    Q_INVOKABLE void setText(const QString &key, const QString &text);
    void setCollectionTime(const QDate &date, int hour, int minute);
    // The date picker's answer ("yyyy-MM-dd") with the time picker's.
    Q_INVOKABLE void chooseCollectionTime(const QString &date, int hour, int minute);
    Q_INVOKABLE void addReading();
    Q_INVOKABLE void removeReading(int row);
    Q_INVOKABLE void setReading(int row, const QString &key, const QString &value);
    // True when the form passed validation and the request went out.
    Q_INVOKABLE bool submit();

signals:
    void orderChanged();
    void formChanged();
    void errorsChanged();
    void readingsChanged();
    void submittingChanged();
    void completed(const QVariant &order);

private:
    std::optional<LabOrderItem> m_order;
    QString m_workflowType;
    CompletionForm m_form; // its texts live in m_fields
    FormModel *m_fields;
    bool m_submitting = false;
};

} // namespace velto

#pragma once

#include "json_fwd.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The report sheet: upload a PDF, tick the tests it covers, submit it to the order.
//
// QML:
//   order            the order (an opaque value)
//   remarks          the remarks field's text (set by the view)
//   hasFile, fileLabel ("Report uploaded" without a name), uploading, errorText
//   tests            [{labTestId, testName, ticked}] of the order's lines
//   selectAllText    "Clear all" when every test is ticked, else "Select all"
//   countText        "1 of 3 tests selected" ("" while nothing is ticked)
//   canSubmit, submitting, hint ("" when it can be submitted)
// pickAndUpload(), toggle(labTestId), toggleAll(), submit(). Signals: done(order) after a
// successful submit; close() is for the view's close button.
class GenerateReportSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(QString remarks READ remarks WRITE setRemarks NOTIFY remarksChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(QString fileLabel READ fileLabel NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QVariantList tests READ tests NOTIFY changed)
    Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    explicit GenerateReportSheetController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &remarks);
    bool hasFile() const { return m_file.has_value(); }
    QString fileLabel() const;
    bool uploading() const { return m_uploading; }
    QString errorText() const { return m_uploadError; }
    QVariantList tests() const;
    QString selectAllText() const;
    QString countText() const;
    bool canSubmit() const { return m_file && !m_ready.isEmpty(); }
    bool submitting() const { return m_submitting; }
    QString hint() const;
    QStringList readyTestIds() const { return m_ready; }

    // The submit body: the file record with its eleven keys (absent ones as null), then
    // the ticked ids in the order they were ticked.
    static Json payload(const File &file, const QStringList &readyTestIds);

    Q_INVOKABLE void pickAndUpload();
    Q_INVOKABLE void toggle(const QString &labTestId);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void submit();

signals:
    void changed();
    void remarksChanged();
    void done(const QVariant &order);
    void close();

private:
    void upload(const QString &path);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    QString m_remarks;
    std::optional<File> m_file;
    bool m_uploading = false;
    QString m_uploadError;
    QStringList m_ready;
    bool m_submitting = false;
};

} // namespace velto

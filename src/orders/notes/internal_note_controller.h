#pragma once

#include "form_model.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The internal-note sheet: the order's note, edited and saved whole.
//
// QML input: order (an opaque order value; its note fills the field). State: form (the
// key "note", for the field to bind to), note, error ("Required" after a blank save),
// saving. submit(); saved(order) after a success.
class InternalNoteController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit InternalNoteController(QObject *parent = nullptr);

    QVariant order() const;
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);
    FormModel *form() const { return m_form; }
    QString note() const { return m_form->text(QStringLiteral("note")); }
    void setNote(const QString &note) { m_form->setValue(QStringLiteral("note"), note); }
    QString error() const { return m_form->error(QStringLiteral("note")); }
    bool saving() const { return m_saving; }

    Q_INVOKABLE bool submit();

signals:
    void orderChanged();
    void noteChanged();
    void errorChanged();
    void savingChanged();
    void saved(const QVariant &order);

private:
    std::optional<LabOrderItem> m_order;
    FormModel *m_form;
    bool m_saving = false;
};

// The read-only instructions sheet: the order's special instructions, trimmed.
// QML input: instructions. State: text (trimmed), empty (blank or absent: the sheet
// shows emptyText, "No instructions available").
class InstructionsSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString instructions READ instructions WRITE setInstructions NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    using QObject::QObject;

    QString instructions() const { return m_instructions; }
    void setInstructions(const QString &text);
    QString text() const { return m_instructions.trimmed(); }
    bool isEmpty() const { return text().isEmpty(); }
    static QString emptyText() { return QStringLiteral("No instructions available"); }

signals:
    void changed();

private:
    QString m_instructions;
};

} // namespace velto

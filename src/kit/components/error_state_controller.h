#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velto {

// What an error view says about a failed load. The raw error is never shown: its text
// form picks one of three descriptions (offline, no permission, try again later).
//
// QML (ErrorState makes one):
//   error        any value; only its text form is read (undefined or null: empty text)
//   description  the description of `error`
class ErrorStateController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(QString description READ description NOTIFY errorChanged)

public:
    using QObject::QObject;

    QVariant error() const { return m_error; }
    void setError(const QVariant &error);
    QString description() const { return describe(m_error); }

    // The text form of an error value: a JavaScript value's own text, else the variant's.
    static QString textOf(const QVariant &error);
    static QString describe(const QVariant &error);

signals:
    void errorChanged();

private:
    QVariant m_error;
};

} // namespace velto

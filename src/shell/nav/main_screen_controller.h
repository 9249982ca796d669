#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The shell page's wait for the stored sign-in record (read once and kept by the session).
// Without an application context (a view loaded on its own) there is nothing to wait for.
//   status     Loading, Error or Ready (the record is there and published to the session)
//   errorText  "Error: " and the failure's text form, when status is Error
// prepareTextStyles(), once the landing's page is drawn: prepares the styles the features
// registered (registerTextStyles()), one an event-loop turn, when the sign-in page has not
// (a start with a stored session); each style already prepared is passed over.
class MainScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)

public:
    enum Status { Loading, Error, Ready };
    Q_ENUM(Status)

    explicit MainScreenController(QObject *parent = nullptr);

    Status status() const { return m_status; }
    QString errorText() const { return m_errorText; }

    Q_INVOKABLE void prepareTextStyles();

signals:
    void statusChanged();

private:
    void finish(Status status, const QString &errorText = {});

    Status m_status = Loading;
    QString m_errorText;
};

} // namespace velto

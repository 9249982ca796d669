#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The start-up decision of the splash page: once per page, when the page is built, it runs
// the application context's start (restore capabilities, check or renew the stored token,
// then land or sign out locally and go to "/login"). The start ends on a page whatever
// happens: any failure prints one line and goes to the sign-in page. It shows nothing itself.
class SplashScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)

public:
    explicit SplashScreenController(QObject *parent = nullptr);

    bool started() const { return m_started; }
    Q_INVOKABLE void checkLoginStatus();

    void classBegin() override {}
    void componentComplete() override { checkLoginStatus(); }

signals:
    void startedChanged();

private:
    bool m_started = false;
};

} // namespace velto

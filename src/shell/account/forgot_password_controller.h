#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The forgot-password screen: the verification modes the backend offers, the chosen
// mode, the e-mail address or mobile number, and the request for a security code. QML:
//   modes          [{label, value}] in the order received; loadingModes while they load
//   selectedMode   the chosen mode code ("" until one is chosen); selectMode(code)
//   principal      the entry; principalLabel, principalHelper, mobileMode (digits only)
//   submitting, errorText
//   submit()       checks the entry's format, then asks for a code; on success the
//                  router goes to "/auth/reset-password/<user id>"
//   snack bars ("success" or "error") go through WidgetHelper
// The modes load when the QML object is complete, or with fetchVerificationOptions().
class ForgotPasswordController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList modes READ modes NOTIFY modesChanged)
    Q_PROPERTY(bool loadingModes READ loadingModes NOTIFY modesChanged)
    Q_PROPERTY(QString selectedMode READ selectedMode NOTIFY selectedModeChanged)
    Q_PROPERTY(bool mobileMode READ mobileMode NOTIFY selectedModeChanged)
    Q_PROPERTY(QString principalLabel READ principalLabel NOTIFY selectedModeChanged)
    Q_PROPERTY(QString principalHelper READ principalHelper NOTIFY selectedModeChanged)
    Q_PROPERTY(QString principal READ principal WRITE setPrincipal NOTIFY principalChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit ForgotPasswordController(QObject *parent = nullptr);

    QVariantList modes() const { return m_modes; }
    bool loadingModes() const { return m_loadingModes; }
    QString selectedMode() const { return m_selectedMode; }
    bool mobileMode() const { return m_selectedMode == QLatin1String("MOBILE"); }
    QString principalLabel() const;
    QString principalHelper() const;
    QString principal() const { return m_principal; }
    void setPrincipal(const QString &principal);
    bool submitting() const { return m_submitting; }
    QString errorText() const { return m_errorText; }

    Q_INVOKABLE void fetchVerificationOptions();
    // Chooses a mode; empties the entry and the error.
    Q_INVOKABLE void selectMode(const QString &code);
    Q_INVOKABLE void submit();

    static bool isValidEmail(const QString &text);
    static bool isValidMobile(const QString &text);

    void classBegin() override {}
    void componentComplete() override { fetchVerificationOptions(); }

signals:
    void modesChanged();
    void selectedModeChanged();
    void principalChanged();
    void submittingChanged();
    void errorTextChanged();

private:
    void validatePrinciple(const QString &principle);
    void setSubmitting(bool submitting);
    void setErrorText(const QString &text);

    QVariantList m_modes;
    bool m_loadingModes = true;
    QString m_selectedMode;
    QString m_principal;
    bool m_submitting = false;
    QString m_errorText;
};

} // namespace velto

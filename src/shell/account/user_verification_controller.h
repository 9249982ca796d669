#pragma once

#include "verification_card_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>

class QTimer;

namespace velto {

// The verification panel: the pending verifications of a user for one type ("SIGNUP"
// or "PASSWORD_RESET") as cards, each with a six-digit code, "Verify Code", a resend
// with a 30-second cooldown and the attempts left. QML:
//   userId            the user; empty: the stored session's user
//   verificationType  "SIGNUP" or "PASSWORD_RESET"
//   loading           true until the first list arrives or nothing can be fetched
//   cards             VerificationCardModel
//   setDigit(id, box, text)  stores one box's entry; answers the box to focus next or -1
//   submitVerification(id), resendCode(id)
//   success()         nothing is pending any more (the host moves on)
//   snack bars ("success" or "error") go through WidgetHelper
// The load starts when the QML object is complete, or with start().
class UserVerificationController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString verificationType READ verificationType WRITE setVerificationType NOTIFY verificationTypeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(velto::VerificationCardModel *cards READ cards CONSTANT)

public:
    static constexpr int cooldownSeconds = 30;

    explicit UserVerificationController(QObject *parent = nullptr);
    ~UserVerificationController() override;

    QString userId() const { return m_userId; }
    void setUserId(const QString &userId);
    QString verificationType() const { return m_type; }
    void setVerificationType(const QString &type);
    bool loading() const { return m_loading; }
    VerificationCardModel *cards() const { return m_cards; }
    // The user id the requests carry (the given one, else the session's once read).
    QString userIdInUse() const { return m_userIdInUse; }

    // The length of one cooldown step (one second); tests shorten it.
    void setTickInterval(int ms) { m_tickMs = ms; }

    // Reads the user (when none is given) and fetches the pending list.
    Q_INVOKABLE void start();
    Q_INVOKABLE int setDigit(qint64 id, int box, const QString &text);
    // The six entries of a card joined in order.
    Q_INVOKABLE QString getOtp(qint64 id) const;
    Q_INVOKABLE void submitVerification(qint64 id);
    Q_INVOKABLE void resendCode(qint64 id);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void userIdChanged();
    void verificationTypeChanged();
    void loadingChanged();
    void success();

private:
    void fetchVerifications();
    void clearOtpFields(qint64 id);
    void startResendTimer(qint64 id);
    void setLoading(bool loading);

    QString m_userId;
    QString m_type;
    QString m_userIdInUse;
    bool m_loading = true;
    int m_tickMs = 1000;
    VerificationCardModel *m_cards;
    std::map<qint64, QTimer *> m_timers;
};

} // namespace velto

/*
 * Loads a user's pending verifications into the card model and runs the verify and resend requests
 * for each card. start() settles the user id, and the fetched list either fills the cards or, when
 * empty, ends the panel with success(). Commands and their replies address a card by verification
 * id rather than by row or pointer, because a new fetch can replace the cards while a request is
 * under way. Each card's flags keep a second identical request from starting, and one timer per id
 * counts down the resend cooldown.
 */
#include "user_verification_controller.h"

#include "account_form.h"
#include "future_helper.h"
#include "local_storage.h"
#include "user_api.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <QTimer>

namespace velto {

UserVerificationController::UserVerificationController(QObject *parent)
    : QObject(parent), m_cards(new VerificationCardModel(this))
{
}

UserVerificationController::~UserVerificationController() = default; // timers are children

// Storing the id starts no load; a change after the first load takes effect with the next start().
void UserVerificationController::setUserId(const QString &userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    emit userIdChanged();
}

void UserVerificationController::setVerificationType(const QString &type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit verificationTypeChanged();
}

// QML calls this after the initial properties are set, so the load sees both userId and
// verificationType, whatever their order in the QML source.
void UserVerificationController::componentComplete()
{
    start();
}

void UserVerificationController::start()
{
    setLoading(true);
    if (!m_userId.isEmpty()) {
        // The id for requests is kept apart from the property, so a user read from the session
        // does not show up as a given userId.
        m_userIdInUse = m_userId;
        fetchVerifications();
        return;
    }
    continueWith(
        LocalStorage::getUserId(), this,
        [this](const QString &userId) {
            m_userIdInUse = userId;
            fetchVerifications();
        },
        [this](const std::exception &e) {
            // No session and no user given: nothing can be fetched. Show no card rather
            // than a loading view that never ends; the host still offers a way out.
            qCInfo(lcAccount).noquote() << e.what();
            setLoading(false);
        });
}

void UserVerificationController::fetchVerifications()
{
    continueWith(
        UserApi().getPendingVerifications(m_userIdInUse, m_type), this,
        [this](const QList<Verification> &list) {
            // Nothing pending counts as success. Loading is left as it is, so on a first load no
            // empty card list appears before the host moves on.
            if (list.isEmpty()) {
                emit success();
                return;
            }
            m_cards->reset(list);
            // After a verified code the list is fetched without setting loading to true, so the
            // old cards stay in view until this reply.
            setLoading(false);
        },
        [this](const std::exception &e) {
            qCInfo(lcAccount).noquote() << "Pending verifications:" << e.what();
            setLoading(false);
        });
}

// Stores one box and answers where the focus goes. "a47" in box 2 stores "4" and gives 3; a digit
// in box 5 gives -1, as there is no next box. Text without a digit empties the box and steps back,
// from 3 to 2, while box 0 gives -1.
int UserVerificationController::setDigit(qint64 id, int box, const QString &text)
{
    if (box < 0 || box > 5 || !m_cards->card(id))
        return -1;
    // Digits only, one per box: of a pasted text only the first digit stays.
    QString digit;
    for (const QChar c : text) {
        // The explicit range admits ASCII digits only; QChar::isDigit() would also accept digits
        // of other scripts.
        if (c >= u'0' && c <= u'9') {
            digit = c;
            break;
        }
    }
    m_cards->update(id, [&](VerificationCardModel::Card &card) { card.digits[box] = digit; });
    if (!digit.isEmpty())
        return box < 5 ? box + 1 : -1;
    return box > 0 ? box - 1 : -1;
}

// Empty boxes add nothing, so a gap shows only as a shorter code: five filled boxes give five
// characters, which submitVerification() turns down.
QString UserVerificationController::getOtp(qint64 id) const
{
    const auto *card = m_cards->card(id);
    return card ? card->digits.join(QString()) : QString();
}

void UserVerificationController::clearOtpFields(qint64 id)
{
    m_cards->update(id, [](VerificationCardModel::Card &card) { card.digits = QStringList(6, QString()); });
}

void UserVerificationController::submitVerification(qint64 id)
{
    const auto *card = m_cards->card(id);
    // The submitting flag guards against a double click sending the same code twice.
    if (!card || card->submitting)
        return;
    const QString code = getOtp(id);
    if (code.size() < 6) {
        WidgetHelper::instance()->showMarkedToast(QStringLiteral("Please enter a valid 6-digit code"), false);
        return;
    }
    // Copied because the card pointer refers into the model's list, which the update below may
    // change.
    const Verification v = card->verification;
    m_cards->update(id, [](VerificationCardModel::Card &c) { c.submitting = true; });
    continueWith(
        UserApi().verifyCode(code, m_userIdInUse, v.verificationMode.value, v.verificationType.value), this,
        [this, id](const ApiResponse<Json> &response) {
            if (response.success) {
                WidgetHelper::instance()->showMarkedToast(response.message, true);
                clearOtpFields(id);
                // The backend decides what is still pending: the new list drops the finished card
                // or leads to success().
                fetchVerifications();
            } else {
                WidgetHelper::instance()->showMarkedToast(response.message, false);
                clearOtpFields(id);
                m_cards->update(id, [](VerificationCardModel::Card &c) {
                    // A refusal fetches no new list, so the count is lowered here, for instance
                    // from 3 to 2.
                    c.verification = c.verification.with<&Verification::remainingAttempt>(
                        c.verification.remainingAttempt - 1);
                });
            }
            // Runs for both answers; if the flag stayed set, the guard above would block this
            // card's next try. A card that is gone by now is skipped by update().
            m_cards->update(id, [](VerificationCardModel::Card &c) { c.submitting = false; });
        },
        [this, id](const std::exception &e) {
            // A failed request costs no attempt and keeps the digits, so the same code can be sent
            // again.
            WidgetHelper::instance()->showMarkedToast(AccountForm::errorOccurred(e), false);
            m_cards->update(id, [](VerificationCardModel::Card &c) { c.submitting = false; });
        });
}

void UserVerificationController::resendCode(qint64 id)
{
    const auto *card = m_cards->card(id);
    if (!card || card->resending || card->cooldown > 0 || card->verification.remainingResendAttempt <= 0)
        return;
    const Verification v = card->verification;
    const auto countResend = [this, id](qint64 delta) {
        m_cards->update(id, [delta](VerificationCardModel::Card &c) {
            c.verification = c.verification.with<&Verification::remainingResendAttempt>(
                c.verification.remainingResendAttempt + delta);
        });
    };
    m_cards->update(id, [](VerificationCardModel::Card &c) { c.resending = true; });
    // The attempt is taken off before the reply, so the shown count reacts at once: 3 becomes 2,
    // and a refusal or failure puts it back to 3.
    countResend(-1);
    continueWith(
        UserApi().resendVerification(m_userIdInUse, v.verificationMode.value, v.verificationType.value), this,
        [this, id, countResend](const ApiResponse<Json> &response) {
            if (response.success) {
                WidgetHelper::instance()->showMarkedToast(response.message, true);
                // The cooldown must start before resending is cleared below, otherwise the button
                // would be enabled for a moment between the two.
                startResendTimer(id);
            } else {
                WidgetHelper::instance()->showMarkedToast(response.message, false);
                countResend(+1); // the attempt was not used
            }
            m_cards->update(id, [](VerificationCardModel::Card &c) { c.resending = false; });
        },
        [this, id, countResend](const std::exception &e) {
            WidgetHelper::instance()->showMarkedToast(AccountForm::errorOccurred(e), false);
            countResend(+1);
            m_cards->update(id, [](VerificationCardModel::Card &c) { c.resending = false; });
        });
}

void UserVerificationController::startResendTimer(qint64 id)
{
    m_cards->update(id, [](VerificationCardModel::Card &c) { c.cooldown = cooldownSeconds; });
    // The reference points at the map's own slot, so the timer made below is kept there and reused
    // by later resends of the same id.
    QTimer *&timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] {
            const auto *card = m_cards->card(id);
            // At 0, or once the card is gone, the timer stops itself. A cooldown of 30 reaches 0
            // on the 30th tick, and the next tick ends it.
            if (!card || card->cooldown < 1) {
                m_timers[id]->stop();
                return;
            }
            m_cards->update(id, [](VerificationCardModel::Card &c) { --c.cooldown; });
        });
    }
    timer->setInterval(m_tickMs);
    timer->start(); // restarts a running one
}

void UserVerificationController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

} // namespace velto

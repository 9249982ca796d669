#pragma once

#include "verification.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The cards of the verification panel, one per pending verification, in the order the
// backend listed them, with each card's own state. Roles:
//   verificationId  the verification's id (the key of the panel's commands)
//   title           the mode's label + " Verification"
//   subtitle        "Enter the 6-digit code sent to your email" (or "phone")
//   emailMode       the mode is "EMAIL" (mail glyph, else the phone glyph)
//   attemptExceeded no entry and no buttons: "Too many attempts"
//   attemptsText    the attempts strip; attemptsLow: 2 or fewer left (orange strip)
//   digits          the six one-digit entries
//   submitting, resending
//   showResend      resend attempts are left
//   resendEnabled   not resending and no cooldown running
//   resendText      "Resend Code (n attempts left)" or "Resend Code in ns"
//   cooldown        seconds left before the next resend
class VerificationCardModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UserVerificationController")

public:
    enum Role {
        VerificationIdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        EmailModeRole,
        AttemptExceededRole,
        RemainingAttemptRole,
        AttemptsTextRole,
        AttemptsLowRole,
        DigitsRole,
        SubmittingRole,
        ResendingRole,
        ShowResendRole,
        ResendEnabledRole,
        ResendTextRole,
        CooldownRole,
    };

    struct Card
    {
        Verification verification;
        QStringList digits = QStringList(6, QString());
        bool submitting = false;
        bool resending = false;
        int cooldown = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every card: fresh entries, flags and cooldowns.
    void reset(const QList<Verification> &verifications);
    // The card of a verification id, or null.
    const Card *card(qint64 id) const;
    // Changes the card of `id` (nothing when it is gone) and announces the change.
    template <typename F>
    void update(qint64 id, F &&change)
    {
        const int row = rowOf(id);
        if (row < 0)
            return;
        change(m_cards[row]);
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
    }

    static QString attemptsText(qint64 remaining);
    static QString resendText(qint64 remainingResend, int cooldown);

private:
    int rowOf(qint64 id) const;

    QList<Card> m_cards;
};

} // namespace velto

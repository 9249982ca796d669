/*
 * Holds the verification cards as a flat list and turns each one into the texts and flags its QML
 * delegate binds to. Texts and button states are worked out in data() on every read, so a change
 * to a card needs only the dataChanged of update(). Cards are found by verification id, and
 * reset() is the one way that rows come and go.
 */
#include "verification_card_model.h"

namespace velto {

namespace {
// " attempt" with "s" only for two or more.
QString attempts(qint64 count)
{
    return QString::number(count) + (count >= 2 ? QStringLiteral(" attempts") : QStringLiteral(" attempt"));
}
} // namespace

QString VerificationCardModel::attemptsText(qint64 remaining)
{
    // From 3 up the count stands alone; 2 gives "Only 2 attempts remaining" and 1 gives "Only 1
    // attempt remaining". The limit matches the one of AttemptsLowRole, so wording and strip
    // colour change together.
    if (remaining > 2)
        return QString::number(remaining) + QStringLiteral(" attempts remaining");
    return QStringLiteral("Only ") + attempts(remaining) + QStringLiteral(" remaining");
}

QString VerificationCardModel::resendText(qint64 remainingResend, int cooldown)
{
    // A running cooldown takes precedence over the count: 12 gives "Resend Code in 12s", and 0
    // with 3 left gives "Resend Code (3 attempts left)".
    if (cooldown > 0)
        return QStringLiteral("Resend Code in %1s").arg(cooldown);
    return QStringLiteral("Resend Code (") + attempts(remainingResend) + QStringLiteral(" left)");
}

int VerificationCardModel::rowCount(const QModelIndex &parent) const
{
    // In a list only the invisible root has children, so a valid parent must report none.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant VerificationCardModel::data(const QModelIndex &index, int role) const
{
    // Rejects a stale or foreign index before at() is reached, which requires a row within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Card &c = m_cards.at(index.row());
    const Verification &v = c.verification;
    const bool email = v.verificationMode.value == QLatin1String("EMAIL");
    switch (role) {
    case VerificationIdRole: return v.id;
    case TitleRole: return v.verificationMode.label + QStringLiteral(" Verification");
    case SubtitleRole:
        return QStringLiteral("Enter the 6-digit code sent to your ") +
               (email ? QStringLiteral("email") : QStringLiteral("phone"));
    case EmailModeRole: return email;
    case AttemptExceededRole: return v.attemptExceeded;
    case RemainingAttemptRole: return v.remainingAttempt;
    case AttemptsTextRole: return attemptsText(v.remainingAttempt);
    case AttemptsLowRole: return v.remainingAttempt <= 2;
    case DigitsRole: return c.digits;
    case SubmittingRole: return c.submitting;
    case ResendingRole: return c.resending;
    case ShowResendRole: return v.remainingResendAttempt > 0;
    // Uses the same flags as the guard in resendCode(), so an enabled button is not refused
    // because of them.
    case ResendEnabledRole: return !c.resending && c.cooldown <= 0;
    case ResendTextRole: return resendText(v.remainingResendAttempt, c.cooldown);
    case CooldownRole: return c.cooldown;
    }
    return {};
}

QHash<int, QByteArray> VerificationCardModel::roleNames() const
{
    // Delegates bind by these names; a new role needs an entry here as well as a case in data().
    return {{VerificationIdRole, "verificationId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {EmailModeRole, "emailMode"},
            {AttemptExceededRole, "attemptExceeded"},
            {RemainingAttemptRole, "remainingAttempt"},
            {AttemptsTextRole, "attemptsText"},
            {AttemptsLowRole, "attemptsLow"},
            {DigitsRole, "digits"},
            {SubmittingRole, "submitting"},
            {ResendingRole, "resending"},
            {ShowResendRole, "showResend"},
            {ResendEnabledRole, "resendEnabled"},
            {ResendTextRole, "resendText"},
            {CooldownRole, "cooldown"}};
}

void VerificationCardModel::reset(const QList<Verification> &verifications)
{
    // The begin and end calls must enclose the whole swap, so that views drop their old rows and
    // read the new ones.
    beginResetModel();
    m_cards.clear();
    for (const Verification &v : verifications)
        m_cards.append(Card{v});
    endResetModel();
}

// The pointer leads into the list and is good only until the cards change; look it up again after
// a reset().
const VerificationCardModel::Card *VerificationCardModel::card(qint64 id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_cards.at(row);
}

int VerificationCardModel::rowOf(qint64 id) const
{
    // A linear search; if an id occurred twice, the first row would be the one found and changed.
    for (int row = 0; row < m_cards.size(); ++row)
        if (m_cards.at(row).verification.id == id)
            return row;
    return -1;
}

} // namespace velto

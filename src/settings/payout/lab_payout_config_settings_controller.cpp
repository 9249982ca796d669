/*
 * Shows, edits, saves and deletes the lab's payout destination, which is either a bank account or
 * a UPI id. The held config feeds the read-only view, while separate form fields hold what is
 * being typed; fillFromConfig() copies from the first to the second on load and on cancel. Saving
 * goes through check(), then request(), then send(), which deletion also uses and which updates
 * the config only from a successful answer. refreshStatus() replaces the config alone and leaves
 * the form as it is.
 */
#include "lab_payout_config_settings_controller.h"

#include "date_time.h"
#include "future_helper.h"
#include "lab_api.h"

#include <QRegularExpression>

namespace velto {

namespace {

// Only a missing text gets the fallback; one that is present but empty stays empty.
QString textOr(const std::optional<QString> &text, const QString &fallback)
{
    return text ? *text : fallback;
}

QVariantMap row(const QString &label, const QString &value, bool divider = false)
{
    return QVariantMap{
        {QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("divider"), divider}};
}

// Drops the refused characters wherever they stand and keeps the rest in order: with the digit
// test, "12-34 5" gives "12345".
QString keep(const QString &text, bool (*allowed)(QChar))
{
    QString out;
    for (const QChar c : text) {
        if (allowed(c))
            out.append(c);
    }
    return out;
}

// The plain range test is deliberate in effect: QChar::isDigit() would also accept digits of other
// scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

LabPayoutConfigSettingsController::LabPayoutConfigSettingsController(QObject *parent) : SettingsSection(parent) {}

QString LabPayoutConfigSettingsController::method() const
{
    return enumWireText(m_method);
}

// Shows the last four characters behind a fixed mask, so "123456789" gives "XXXXXX6789" whatever
// its length was. A text that already starts with the mask is returned as it is, so it is not
// masked twice, and so is one of fewer than five characters.
QString LabPayoutConfigSettingsController::formatAccountNumber(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return QString();
    if (text->startsWith(QStringLiteral("XXXXXX")) || text->size() < 5)
        return *text;
    return QStringLiteral("XXXXXX") + text->right(4);
}

QString LabPayoutConfigSettingsController::formatDate(const std::optional<QString> &text)
{
    // A missing date gives an empty text, while one that cannot be parsed is shown as received.
    if (!text)
        return QString();
    const std::optional<DateTime> time = DateTime::parse(*text);
    if (!time)
        return *text;
    // A zoned time is held in UTC, an unzoned one as written: its parts are what to show.
    const DateTime::Parts p = time->parts();
    return QStringLiteral("%1/%2/%3 %4:%5").arg(p.day).arg(p.month).arg(p.year).arg(p.hour).arg(p.minute);
}

QVariantMap LabPayoutConfigSettingsController::view() const
{
    if (!m_config)
        return {};
    const LabPayoutConfig &c = *m_config;
    // Comparing the optional directly makes a missing method count as not bank, so such a config
    // takes the UPI row and glyph below, with an empty method title.
    const bool bank = c.payoutMethod == EPayoutMethod::BANK;
    QVariantList rows;
    if (bank) {
        rows << row(QStringLiteral("Account Number"), formatAccountNumber(c.accountNumber))
             << row(QStringLiteral("IFSC Code"), textOr(c.ifscCode, QStringLiteral("-")))
             << row(QStringLiteral("Account Holder"), textOr(c.accountHolderName, QStringLiteral("-")));
        if (c.accountType)
            rows << row(QStringLiteral("Account Type"), *c.accountType);
    } else {
        rows << row(QStringLiteral("UPI ID"), textOr(c.upiId, QStringLiteral("-")));
    }
    // The rows come in groups, and the divider flag marks the first row of each later group. The
    // match score is shown only with a bank name, and the verifier only with a verification date.
    if (c.bankResponseName) {
        rows << row(QStringLiteral("Name at Bank"), *c.bankResponseName, true);
        if (c.nameMatchScore)
            rows << row(QStringLiteral("Name Match"), QString::number(*c.nameMatchScore) + u'%');
    }
    if (c.verifiedAt) {
        rows << row(QStringLiteral("Verified On"), formatDate(c.verifiedAt), true);
        if (c.verifierName)
            rows << row(QStringLiteral("Verified By"), *c.verifierName);
    }
    // The starting glyph stands for a missing status, shown as "Unknown". Verified and pending
    // have their own, and any other status that is present shares the last one.
    int statusGlyph = 57474;
    if (c.verificationStatus == EPayoutVerificationStatus::VERIFIED)
        statusGlyph = 57468;
    else if (c.verificationStatus == EPayoutVerificationStatus::PENDING)
        statusGlyph = 57479;
    else if (c.verificationStatus)
        statusGlyph = 57463;
    return QVariantMap{
        {QStringLiteral("methodTitle"), c.payoutMethod ? enumTitle(*c.payoutMethod) : QString()},
        {QStringLiteral("methodGlyph"), bank ? 57914 : 57860},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("status"), c.verificationStatus ? enumWireText(*c.verificationStatus) : QString()},
        {QStringLiteral("statusTitle"),
         c.verificationStatus ? enumTitle(*c.verificationStatus) : QStringLiteral("Unknown")},
        {QStringLiteral("statusGlyph"), statusGlyph},
        {QStringLiteral("message"), c.verificationMessage.value_or(QString())},
    };
}

// An unknown wire text is ignored. Only the choice changes: what was typed for the other method
// stays in its fields, and request() leaves it out.
void LabPayoutConfigSettingsController::setMethod(const QString &method)
{
    const std::optional<EPayoutMethod> chosen = enumFromWire<EPayoutMethod>(method);
    if (!chosen || *chosen == m_method)
        return;
    m_method = *chosen;
    emit fieldsChanged();
}

// Returns the filtered text so that the caller can put it back into the field, which would
// otherwise go on showing the refused characters.
QString LabPayoutConfigSettingsController::setAccountNumber(const QString &text)
{
    m_accountNumber = keep(text, &isAsciiDigit);
    emit fieldsChanged();
    return m_accountNumber;
}

QString LabPayoutConfigSettingsController::setIfscCode(const QString &text)
{
    // Letter case is kept as typed; check() and request() each raise it to upper case for
    // themselves.
    m_ifscCode = keep(text, &isAsciiLetterOrDigit);
    emit fieldsChanged();
    return m_ifscCode;
}

void LabPayoutConfigSettingsController::setHolderName(const QString &text)
{
    m_holderName = text;
    emit fieldsChanged();
}

void LabPayoutConfigSettingsController::setUpiId(const QString &text)
{
    m_upiId = text;
    emit fieldsChanged();
}

void LabPayoutConfigSettingsController::setAccountType(const QString &type)
{
    m_accountType = type;
    emit fieldsChanged();
}

void LabPayoutConfigSettingsController::setConsent(bool on)
{
    m_consent = on;
    emit fieldsChanged();
}

void LabPayoutConfigSettingsController::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

// Needs a held config, as it dereferences m_config without a test. When the config names no
// method, a load keeps the method chosen in the form, while a cancel goes back to bank. Only one
// method's fields are refilled, and the other's are left as they were.
void LabPayoutConfigSettingsController::fillFromConfig(bool onCancel)
{
    const LabPayoutConfig &c = *m_config;
    if (onCancel)
        m_method = c.payoutMethod.value_or(EPayoutMethod::BANK);
    else if (c.payoutMethod)
        m_method = *c.payoutMethod;
    // On cancel the bank fields are refilled only from a bank destination.
    const bool bank = onCancel ? c.payoutMethod == EPayoutMethod::BANK : m_method == EPayoutMethod::BANK;
    if (bank) {
        m_accountNumber = c.accountNumber.value_or(QString());
        m_ifscCode = c.ifscCode.value_or(QString());
        m_holderName = c.accountHolderName.value_or(QString());
        m_accountType = c.accountType.value_or(QStringLiteral("CURRENT"));
    } else {
        m_upiId = c.upiId.value_or(QString());
    }
    emit fieldsChanged();
}

void LabPayoutConfigSettingsController::load()
{
    setLoading(true);
    continueWith(
        LabApi().getPayoutConfig(labId()), this,
        [this](const ApiResponse<LabPayoutConfig> &answer) {
            if (answer.success && answer.data) {
                // The config has to be stored first, since fillFromConfig() reads it from the
                // member. An answer without success or data changes nothing and shows no error.
                m_config = *answer.data;
                fillFromConfig(false);
                emit configChanged();
                // Emitted although m_editing has not changed here, because a config has just
                // arrived.
                emit editingChanged();
            }
            setLoading(false);
        },
        [this](const std::exception &error) {
            showError(thrownText("Error fetching config: ", error));
            setLoading(false);
        });
}

void LabPayoutConfigSettingsController::startEditing()
{
    setEditing(true);
}

void LabPayoutConfigSettingsController::cancelEditing()
{
    setEditing(false);
    if (m_config) {
        fillFromConfig(true);
    } else {
        m_method = EPayoutMethod::BANK;
        m_upiId.clear();
    }
    // Consent is withdrawn whether or not there is a config, so the next save needs it given
    // again.
    m_consent = false;
    // fillFromConfig() has already emitted this, but before the consent changed, so it is needed
    // once more.
    emit fieldsChanged();
}

// Returns the first problem found, or an empty text when the form can be sent. Only the chosen
// method's fields are looked at, so leftovers of the other method cannot block a save.
QString LabPayoutConfigSettingsController::check() const
{
    if (m_method == EPayoutMethod::BANK) {
        if (m_accountNumber.isEmpty())
            return QStringLiteral("Account number is required");
        // Nine characters are the least accepted: "12345678" is refused and "123456789" passes.
        if (m_accountNumber.size() < 9)
            return QStringLiteral("Invalid account number");
        if (m_ifscCode.isEmpty())
            return QStringLiteral("IFSC code is required");
        // Eleven characters: four letters, a zero, then six letters or digits. "abcd0123456"
        // passes because it is matched in upper case, and "abcd1123456" fails on its fifth
        // character.
        static const QRegularExpression ifsc(QStringLiteral("^[A-Z]{4}0[A-Z0-9]{6}$"));
        if (!ifsc.match(m_ifscCode.toUpper()).hasMatch())
            return QStringLiteral("Invalid IFSC code format");
        if (m_holderName.isEmpty())
            return QStringLiteral("Account holder name is required");
    } else {
        if (m_upiId.isEmpty())
            return QStringLiteral("UPI ID is required");
        if (!m_upiId.contains(u'@'))
            return QStringLiteral("Invalid UPI ID format");
    }
    if (!m_consent)
        return QStringLiteral("Please provide consent for verification");
    return QString();
}

// Fills only the chosen method's fields and leaves the other's unset.
LabPayoutUpdateRequest LabPayoutConfigSettingsController::request() const
{
    LabPayoutUpdateRequest request;
    request.payoutMethod = m_method;
    if (m_method == EPayoutMethod::BANK) {
        request.accountNumber = m_accountNumber;
        request.ifscCode = m_ifscCode.toUpper();
        request.accountHolderName = m_holderName;
        request.accountType = m_accountType;
    } else {
        request.upiId = m_upiId;
    }
    // Written as a constant, so it holds only because save() runs check() first, and that refuses
    // a form without consent. A new caller must do the same.
    request.consentObtained = true;
    return request;
}

void LabPayoutConfigSettingsController::save()
{
    if (saving())
        return;
    const QString problem = check();
    if (!problem.isEmpty()) {
        showError(problem);
        return;
    }
    // The request is built at this point, so typing while it is under way does not alter what is
    // sent.
    send(
        LabApi().createOrUpdatePayoutConfig(labId(), request()),
        [this](const ApiResponse<LabPayoutConfig> &answer) {
            // Answering false makes send() show the server's message, and the held config stays as
            // it was.
            if (!answer.success || !answer.data)
                return false;
            m_config = *answer.data;
            return true;
        },
        QStringLiteral("Payout config saved successfully"));
}

void LabPayoutConfigSettingsController::deleteConfig()
{
    // canDelete() must imply both a held config and an id in it, since the call below dereferences
    // the two without another test.
    if (saving() || !canDelete())
        return;
    send(
        LabApi().deletePayoutConfig(labId(), *m_config->id),
        [this](const ApiResponse<LabPayoutConfig> &answer) {
            // Success alone is enough here; unlike a save, a deletion needs no data in the answer.
            if (!answer.success)
                return false;
            m_config.reset();
            return true;
        },
        QStringLiteral("Payout config deleted"));
}

// The shared course of save and delete. The caller has already started the call; take judges the
// answer, updates m_config and says whether it was accepted. On a refusal or an exception the
// editing state and the typed fields stay, so the user can correct them and try again.
void LabPayoutConfigSettingsController::send(const QFuture<ApiResponse<LabPayoutConfig>> &call,
                                             std::function<bool(const ApiResponse<LabPayoutConfig> &)> take,
                                             const QString &doneText)
{
    setSaving(true);
    continueWith(
        call, this,
        [this, take = std::move(take), doneText](const ApiResponse<LabPayoutConfig> &answer) {
            // take must run before the signals, because their handlers read the config it has just
            // replaced or removed.
            if (take(answer)) {
                // The view (or, without a destination, the form) shows.
                emit configChanged();
                setEditing(false);
                emit editingChanged();
                showSuccess(doneText);
            } else {
                showError(answer.message);
            }
            // Cleared last, after the new state has been announced; until then save() and
            // deleteConfig() return at once.
            setSaving(false);
        },
        [this](const std::exception &error) {
            showError(thrownText("An error occurred: ", error));
            setSaving(false);
        });
}

void LabPayoutConfigSettingsController::refreshStatus()
{
    // Has a flag of its own, separate from loading and saving, and a second call while one is
    // running is ignored.
    if (m_refreshing)
        return;
    m_refreshing = true;
    emit refreshingChanged();
    // Both outcomes end through this helper. They capture it by value because this function has
    // returned by the time an answer arrives.
    const auto done = [this] {
        m_refreshing = false;
        emit refreshingChanged();
    };
    continueWith(
        LabApi().getPayoutConfig(labId()), this,
        [this, done](const ApiResponse<LabPayoutConfig> &answer) {
            if (answer.success && answer.data) {
                // Only the config is replaced: without fillFromConfig() here, a refresh does not
                // overwrite what is being typed.
                m_config = *answer.data;
                emit configChanged();
                showSuccess(QStringLiteral("Status refreshed"));
            } else {
                showError(answer.message);
            }
            done();
        },
        [this, done](const std::exception &error) {
            showError(thrownText("Error refreshing: ", error));
            done();
        });
}

} // namespace velto

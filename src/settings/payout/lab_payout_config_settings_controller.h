#pragma once

#include "lab_payout_config.h"
#include "settings_section.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velto {

// Where the lab receives its settlement payouts: the loaded destination with its
// verification, the bank or UPI form with its checks and consent, the refresh of the
// status and the delete. A save or delete under way refuses further presses: each would
// start another test transfer or request.
//
// QML (besides SettingsSection's; `saving` covers a save and a delete):
//   hasConfig, editing, refreshing
//   showForm        no destination yet, or editing
//   view            the destination as shown: {methodTitle, methodGlyph, rows: [{label,
//                   value, divider (a divider goes above it)}], status ("VERIFIED", ...,
//                   "" when absent), statusTitle ("Unknown" when absent), statusGlyph,
//                   message ("" when absent)}
//   method          "BANK" or "UPI"
//   accountNumber, ifscCode, holderName, upiId, accountType ("CURRENT"/"SAVINGS"), consent
// Invokables: setMethod, setAccountNumber (keeps digits), setIfscCode (keeps letters and
// digits), setHolderName, setUpiId, setAccountType, setConsent; startEditing(),
// cancelEditing(), save(), canDelete(), deleteConfig() (after the user confirmed),
// refreshStatus().
class LabPayoutConfigSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY configChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool showForm READ showForm NOTIFY editingChanged)
    Q_PROPERTY(QVariant view READ viewValue NOTIFY configChanged)
    Q_PROPERTY(QString method READ method NOTIFY fieldsChanged)
    Q_PROPERTY(QString accountNumber READ accountNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString ifscCode READ ifscCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString holderName READ holderName NOTIFY fieldsChanged)
    Q_PROPERTY(QString upiId READ upiId NOTIFY fieldsChanged)
    Q_PROPERTY(QString accountType READ accountType NOTIFY fieldsChanged)
    Q_PROPERTY(bool consent READ consent NOTIFY fieldsChanged)

public:
    explicit LabPayoutConfigSettingsController(QObject *parent = nullptr);

    bool hasConfig() const { return m_config.has_value(); }
    const std::optional<LabPayoutConfig> &config() const { return m_config; }
    bool editing() const { return m_editing; }
    bool refreshing() const { return m_refreshing; }
    bool showForm() const { return !m_config || m_editing; }
    QVariantMap view() const;
    QVariant viewValue() const { return view(); }
    QString method() const;
    QString accountNumber() const { return m_accountNumber; }
    QString ifscCode() const { return m_ifscCode; }
    QString holderName() const { return m_holderName; }
    QString upiId() const { return m_upiId; }
    QString accountType() const { return m_accountType; }
    bool consent() const { return m_consent; }
    int changeCount() const override { return 0; }

    Q_INVOKABLE void setMethod(const QString &method);
    Q_INVOKABLE QString setAccountNumber(const QString &text);
    Q_INVOKABLE QString setIfscCode(const QString &text);
    Q_INVOKABLE void setHolderName(const QString &text);
    Q_INVOKABLE void setUpiId(const QString &text);
    Q_INVOKABLE void setAccountType(const QString &type);
    Q_INVOKABLE void setConsent(bool on);

    void load() override;
    void save() override;
    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void cancelEditing();
    Q_INVOKABLE bool canDelete() const { return m_config && m_config->id; }
    Q_INVOKABLE void deleteConfig();
    Q_INVOKABLE void refreshStatus();

    // The message of the first failing check of the form, "" when it passes.
    QString check() const;
    // The request a save sends.
    LabPayoutUpdateRequest request() const;
    // "XXXXXX" and the last four characters; short or already masked texts unchanged.
    static QString formatAccountNumber(const std::optional<QString> &text);
    // "5/3/2024 9:7": day/month/year hour:minute without leading zeros, in UTC when the
    // text has a zone; a text that does not read is answered unchanged.
    static QString formatDate(const std::optional<QString> &text);

signals:
    void configChanged();
    void editingChanged();
    void refreshingChanged();
    void fieldsChanged();

private:
    void setEditing(bool editing);
    // Marks the section saving until `call` answers; `take` keeps an accepted answer and
    // says whether it was one, and the form then gives way with `doneText` shown.
    void send(const QFuture<ApiResponse<LabPayoutConfig>> &call,
              std::function<bool(const ApiResponse<LabPayoutConfig> &)> take, const QString &doneText);
    void fillFromConfig(bool onCancel);

    std::optional<LabPayoutConfig> m_config;
    bool m_editing = false;
    bool m_refreshing = false;
    EPayoutMethod m_method = EPayoutMethod::BANK;
    QString m_accountNumber;
    QString m_ifscCode;
    QString m_holderName;
    QString m_upiId;
    QString m_accountType = QStringLiteral("CURRENT");
    bool m_consent = false;
};

} // namespace velto

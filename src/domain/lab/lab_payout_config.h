#pragma once

// A lab's payout account and the state of its verification (a one-rupee test transfer
// whose outcome the server records).

#include "enums.h"
#include "record_fwd.h"

namespace velto {

struct LabPayoutConfig
{
    std::optional<qint64> id; // the payout section deletes the configuration by it
    QString labId;
    std::optional<QString> labName;
    std::optional<EPayoutMethod> payoutMethod;
    std::optional<QString> accountNumber;
    std::optional<QString> ifscCode;
    std::optional<QString> accountHolderName;
    std::optional<QString> accountType; // "CURRENT" or "SAVINGS"
    std::optional<QString> upiId;
    std::optional<EPayoutVerificationStatus> verificationStatus;
    std::optional<QString> verificationReference;
    std::optional<QString> verificationMessage;
    std::optional<QString> verifiedAt;
    std::optional<QString> verifiedBy;
    std::optional<QString> verifierName;
    std::optional<QString> pennyDropUtr;
    std::optional<double> pennyDropAmount;
    std::optional<QString> pennyDropInitiatedAt;
    std::optional<QString> pennyDropCompletedAt;
    std::optional<QString> bankResponseName;
    std::optional<QString> bankResponseIfsc;
    std::optional<QString> bankResponseAccount;
    std::optional<QString> nameMatchResult;
    std::optional<qint64> nameMatchScore; // percent
    std::optional<bool> active;           // stays null when absent
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    VELTO_RECORD(LabPayoutConfig);
};

// The payout details a user saves; the other method's fields are null. Consent to the
// test transfer is required before saving, so every request carries it as true.
struct LabPayoutUpdateRequest
{
    EPayoutMethod payoutMethod = EPayoutMethod::BANK;
    std::optional<QString> accountNumber;
    std::optional<QString> ifscCode;
    std::optional<QString> accountHolderName;
    std::optional<QString> accountType;
    std::optional<QString> upiId;
    bool consentObtained = true;

    VELTO_RECORD(LabPayoutUpdateRequest);
};

} // namespace velto

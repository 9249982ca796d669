/*
 * Describes two payout records to the record code: the stored configuration with its verification
 * trail, and the smaller request that saves new details. The six account fields go by the same
 * names in both, so a rename on the wire has to be made in both lists.
 */
#include "lab_payout_config.h"
#include "record.h"

namespace velto {

auto LabPayoutConfig::fields()
{
    // No field here has an orDefault, so missing optional values stay null. This keeps "active" in
    // three states: true, false and not sent. Code that tests it must decide what null means,
    // since an optional holding false still converts to true in a condition.
    return std::tuple{
        field(&LabPayoutConfig::id, "id"),
        field(&LabPayoutConfig::labId, "labId"),
        field(&LabPayoutConfig::labName, "labName"),
        field(&LabPayoutConfig::payoutMethod, "payoutMethod"),
        field(&LabPayoutConfig::accountNumber, "accountNumber"),
        field(&LabPayoutConfig::ifscCode, "ifscCode"),
        field(&LabPayoutConfig::accountHolderName, "accountHolderName"),
        field(&LabPayoutConfig::accountType, "accountType"),
        field(&LabPayoutConfig::upiId, "upiId"),
        field(&LabPayoutConfig::verificationStatus, "verificationStatus"),
        field(&LabPayoutConfig::verificationReference, "verificationReference"),
        field(&LabPayoutConfig::verificationMessage, "verificationMessage"),
        field(&LabPayoutConfig::verifiedAt, "verifiedAt"),
        field(&LabPayoutConfig::verifiedBy, "verifiedBy"),
        field(&LabPayoutConfig::verifierName, "verifierName"),
        field(&LabPayoutConfig::pennyDropUtr, "pennyDropUtr"),
        field(&LabPayoutConfig::pennyDropAmount, "pennyDropAmount"),
        field(&LabPayoutConfig::pennyDropInitiatedAt, "pennyDropInitiatedAt"),
        field(&LabPayoutConfig::pennyDropCompletedAt, "pennyDropCompletedAt"),
        field(&LabPayoutConfig::bankResponseName, "bankResponseName"),
        field(&LabPayoutConfig::bankResponseIfsc, "bankResponseIfsc"),
        field(&LabPayoutConfig::bankResponseAccount, "bankResponseAccount"),
        field(&LabPayoutConfig::nameMatchResult, "nameMatchResult"),
        field(&LabPayoutConfig::nameMatchScore, "nameMatchScore"),
        field(&LabPayoutConfig::active, "active"),
        field(&LabPayoutConfig::createdAt, "createdAt"),
        field(&LabPayoutConfig::updatedAt, "updatedAt"),
    };
}
VELTO_DEFINE_RECORD(LabPayoutConfig)

auto LabPayoutUpdateRequest::fields()
{
    // payoutMethod is a plain value here but optional in the configuration, so copying it from a
    // stored configuration needs a choice for null. For a BANK request the account fields are
    // filled and upiId is null.
    return std::tuple{
        field(&LabPayoutUpdateRequest::payoutMethod, "payoutMethod"),
        field(&LabPayoutUpdateRequest::accountNumber, "accountNumber"),
        field(&LabPayoutUpdateRequest::ifscCode, "ifscCode"),
        field(&LabPayoutUpdateRequest::accountHolderName, "accountHolderName"),
        field(&LabPayoutUpdateRequest::accountType, "accountType"),
        field(&LabPayoutUpdateRequest::upiId, "upiId"),
        field(&LabPayoutUpdateRequest::consentObtained, "consentObtained"),
    };
}
VELTO_DEFINE_RECORD(LabPayoutUpdateRequest)

} // namespace velto

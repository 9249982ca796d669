/*
 * Defines the field lists of the option, user, verification and login records. Beyond plain name
 * pairs, two modifiers matter here: orDefault() supplies a value for an absent field, and masked()
 * hides a secret in the record's text form. Option is the building block, nested in Verification
 * and in the option sets that screens offer.
 */
#include "login_response.h"
#include "option.h"
#include "record.h"
#include "user.h"
#include "verification.h"

namespace velto {

auto Option::fields()
{
    // Label is what a user sees and value is what requests carry; the discount tab relies on this
    // split.
    return std::tuple{
        field(&Option::label, "label"),
        field(&Option::value, "value"),
    };
}
VELTO_DEFINE_RECORD(Option)

auto EntityOption::fields()
{
    return std::tuple{
        field(&EntityOption::name, "name"),
        field(&EntityOption::options, "options"),
    };
}
VELTO_DEFINE_RECORD(EntityOption)

auto User::fields()
{
    // roles is a plain list without an absent state, so orDefault({}) turns a missing entry into
    // an empty list. The password is masked so that printing a User does not reveal it.
    return std::tuple{
        field(&User::id, "id"),
        field(&User::name, "name"),
        field(&User::firstName, "firstName"),
        field(&User::lastName, "lastName"),
        field(&User::email, "email"),
        field(&User::phone, "phone"),
        field(&User::status, "status"),
        field(&User::roles, "roles").orDefault({}),
        field(&User::password, "password").masked(),
        field(&User::roleLabel, "roleLabel"),
    };
}
VELTO_DEFINE_RECORD(User)

auto Verification::fields()
{
    // verificationMode and verificationType are Option records, each with its own label and value,
    // not bare texts.
    return std::tuple{
        field(&Verification::id, "id"),
        field(&Verification::verificationMode, "verificationMode"),
        field(&Verification::verificationType, "verificationType"),
        field(&Verification::editable, "editable"),
        field(&Verification::attemptExceeded, "attemptExceeded"),
        field(&Verification::nextAttempt, "nextAttempt"),
        field(&Verification::remainingAttempt, "remainingAttempt"),
        field(&Verification::remainingResendAttempt, "remainingResendAttempt"),
    };
}
VELTO_DEFINE_RECORD(Verification)

auto LoginResponse::fields()
{
    // Both tokens are masked, and any further secret added here needs the same mark. capabilities
    // and roles fall back to empty lists when absent; authorities has no such default.
    return std::tuple{
        field(&LoginResponse::token, "token").masked(),
        field(&LoginResponse::type, "type"),
        field(&LoginResponse::refreshToken, "refreshToken").masked(),
        field(&LoginResponse::id, "id"),
        field(&LoginResponse::name, "name"),
        field(&LoginResponse::email, "email"),
        field(&LoginResponse::phone, "phone"),
        field(&LoginResponse::authorities, "authorities"),
        field(&LoginResponse::capabilities, "capabilities").orDefault({}),
        field(&LoginResponse::roles, "roles").orDefault({}),
        field(&LoginResponse::entity, "entity"),
        field(&LoginResponse::entityId, "entityId"),
        field(&LoginResponse::status, "status"),
        field(&LoginResponse::layout, "layout"),
    };
}
VELTO_DEFINE_RECORD(LoginResponse)

} // namespace velto

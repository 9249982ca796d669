#pragma once

#include "record_fwd.h"

namespace velto {

// The sign-in record that the backend answers to a sign-in and a token renewal.
// `token` and `refreshToken` are credentials: the text form and the QML map mask them.
struct LoginResponse
{
    QString token;
    QString type;
    QString refreshToken;
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QList<QString>> authorities; // stays null when absent
    QList<QString> capabilities;               // empty when absent
    QList<QString> roles;                      // empty when absent
    std::optional<QString> entity;
    std::optional<QString> entityId;
    QString status;
    std::optional<QString> layout;

    VELTO_RECORD(LoginResponse);
};

} // namespace velto

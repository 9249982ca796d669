#pragma once

#include <QFuture>
#include <QString>

namespace velto {

// The identifier of this installation, sent with every request.
class DeviceHelper
{
public:
    // The stored identifier, or a new version-4 UUID (36 lower-case characters) made
    // and stored when none can be read. Calls started together answer the same
    // identifier. Fails (std::runtime_error) only when a new identifier cannot be
    // stored.
    static QFuture<QString> getDeviceId();

    // The identifier every request of this session carries: read (and decrypted) from
    // storage once, then kept in memory until forgetSessionDeviceId().
    static QFuture<QString> getSessionDeviceId();
    // A session ends or a new one starts: the next request reads the identifier again, so
    // nothing read for an earlier session outlives it.
    static void forgetSessionDeviceId();
};

} // namespace velto

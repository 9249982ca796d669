#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <optional>

namespace velto {

// Keeps the device identifier in the preference store under "device_id", encrypted
// so that the stored text does not show it.
//
// Stored form: the JSON text {"iv": Base64 of 16 bytes, "value": Base64 of the
// ciphertext}. Cipher: AES-256 in counter mode (the iv is the first counter block)
// over the PKCS7-padded UTF-8 text. Key: SHA-256 of
//   QCoreApplication::applicationName() + "::" + the salt text,
// where the salt ("secure_storage_salt") is 64 lower-case hex digits made once.
// The application name ("VeltoProvider") and the separator must never change:
// either change makes every stored identifier unreadable, and a new one is made.
//
// The preference store answers at once, so every operation here runs to its end
// before it returns and answers a finished future; that is what keeps the salt and
// the identifier single when several callers ask together.
class SecureStorageHelper
{
public:
    // Encrypts value and stores it under "device_id". Fails (std::runtime_error) when
    // the preference store cannot be written or no random bytes are available.
    static QFuture<void> writeEncrypted(const QString &value);
    // The decrypted "device_id"; none when absent or unreadable in any way. Never fails.
    static QFuture<std::optional<QString>> readEncrypted();
    // The 32-byte cipher key; makes and stores the salt on first need (fails as
    // writeEncrypted does when that store fails).
    static QFuture<QByteArray> _getKey();
    // A new salt: 32 random bytes as 64 lower-case hex digits.
    static QString generateRandomSalt();
    // 16 new random bytes.
    static QByteArray _generateRandomIV();

    // The cipher itself: AES-256-CTR over PKCS7-padded data, and back. decrypt answers
    // none for a key, iv or length that does not fit, or a padding that does not read.
    static QByteArray encrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain);
    static std::optional<QByteArray> decrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &cipher);

    static constexpr const char *deviceIdKey = "device_id";
    static constexpr const char *saltKey = "secure_storage_salt";
};

} // namespace velto

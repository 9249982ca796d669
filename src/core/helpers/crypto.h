#pragma once

#include <QByteArray>

// OpenSSL's libcrypto for the device id's storage and the password generator, bound on
// first use: linked into the program, binding it cost every start a few milliseconds
// before main() for functions that most runs never call.
// Each call throws std::runtime_error when the library cannot be bound or the operation
// fails.
namespace velto::crypto {

// `count` cryptographically secure random bytes from OpenSSL's shared generator.
QByteArray randomBytes(int count);
// AES-256 in counter mode, its own inverse; the 16-byte iv is the first counter block,
// stepped as one big-endian number.
QByteArray aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &input);
// The 32-byte SHA-256 digest of `data`.
QByteArray sha256(const QByteArray &data);

} // namespace velto::crypto

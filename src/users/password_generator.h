#pragma once

#include <QString>

#include <functional>

namespace velto {

// Passwords drawn from the operating system's cryptographic source (OpenSSL RAND_bytes).
namespace passwordgen {

// The 72 characters a generated password is drawn from.
QString alphabet();

// `length` characters, each uniform over the alphabet: a random byte at or above the
// largest multiple of the alphabet's size that fits in a byte is thrown away, so no
// character is likelier than another. Empty when the random source fails.
QString draw(int length = 10);

// Draws until `accepts` answers true (at most `attempts` times); empty when the source
// fails or no draw was accepted.
QString drawUntil(const std::function<bool(const QString &)> &accepts, int length = 10, int attempts = 1000);

} // namespace passwordgen

} // namespace velto

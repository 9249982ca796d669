/*
 * Builds passwords by turning random bytes into alphabet characters, and throws away the bytes
 * that would skew the odds. drawUntil repeats whole draws rather than patching a rejected one, so
 * an accepted password is still a plain random draw.
 */
#include "password_generator.h"

#include "crypto.h"

#include <stdexcept>

namespace velto::passwordgen {

namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()";
constexpr int kSize = int(sizeof(kAlphabet)) - 1;
// 216 for 72 characters: bytes 216..255 would favour the first 40 characters.
constexpr int kLimit = 256 - 256 % kSize;

} // namespace

QString alphabet()
{
    return QString::fromLatin1(kAlphabet, kSize);
}

QString draw(int length)
{
    QString out;
    out.reserve(length);
    while (out.size() < length) {
        QByteArray bytes;
        try {
            bytes = crypto::randomBytes(32);
        } catch (const std::runtime_error &) {
            return {};
        }
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            // 215 % 72 is 71, the last character; 216 would wrap round to index 0, so it is
            // skipped and the outer loop fetches more bytes if needed.
            if (byte >= kLimit)
                continue;
            out += QLatin1Char(kAlphabet[byte % kSize]);
            if (out.size() == length)
                break;
        }
    }
    return out;
}

QString drawUntil(const std::function<bool(const QString &)> &accepts, int length, int attempts)
{
    for (int i = 0; i < attempts; ++i) {
        const QString password = draw(length);
        // Emptiness is draw's failure signal, so the remaining attempts are given up.
        if (password.isEmpty())
            return {};
        if (accepts(password))
            return password;
    }
    return {};
}

} // namespace velto::passwordgen

/*
 * Encrypts one text value into a JSON record in the preference store and turns that record back
 * into text. Writing pads and encrypts under a key derived from a stored salt, then saves iv and
 * ciphertext together; reading undoes those steps in reverse and gives up with none at the first
 * one that does not fit. The helpers in the unnamed namespace report trouble by throwing, and the
 * public calls turn that into a failed future or, for reading, into none.
 */
#include "secure_storage_helper.h"

#include "crypto.h"
#include "preferences.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSettings>
#include <QStringDecoder>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velto {

namespace {

constexpr int keyLength = 32;
constexpr int ivLength = 16;
constexpr int blockLength = 16;
constexpr int saltLength = 32;
// Joins the application name and the salt in the key text; fixed for all releases.
constexpr const char *keySeparator = "::";

// The future shares its state with the promise, so it outlives the local promise. Calling finish()
// completes it; a promise destroyed unfinished would cancel the future instead.
template <typename T>
QFuture<T> failedFuture(std::exception_ptr error)
{
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    promise.setException(error);
    promise.finish();
    return future;
}

void storePreference(const char *key, const QString &value)
{
    const auto settings = Preferences::open();
    settings->setValue(QLatin1String(key), value);
    // QSettings buffers changes and setValue() reports nothing, so sync() has to come before
    // status() for a failed write to show up here.
    settings->sync();
    if (settings->status() != QSettings::NoError)
        throw std::runtime_error(std::string("Could not write the preference \"") + key + "\"");
}

std::optional<QString> readPreference(const char *key)
{
    const auto settings = Preferences::open();
    const QVariant value = settings->value(QLatin1String(key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

// A new salt is stored before any key is derived from it. If storing throws, no key is handed out,
// so nothing gets encrypted under a salt that would be lost.
QByteArray cipherKey()
{
    std::optional<QString> salt = readPreference(SecureStorageHelper::saltKey);
    if (!salt) {
        salt = SecureStorageHelper::generateRandomSalt();
        storePreference(SecureStorageHelper::saltKey, *salt);
    }
    return crypto::sha256((QCoreApplication::applicationName() + QLatin1String(keySeparator) + *salt).toUtf8());
}

std::optional<QByteArray> fromBase64(const std::string &text)
{
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<QString> readDeviceId()
{
    const std::optional<QString> stored = readPreference(SecureStorageHelper::deviceIdKey);
    if (!stored)
        return std::nullopt;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in none below.
    const auto json = nlohmann::json::parse(stored->toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto iv = json.find("iv");
    const auto value = json.find("value");
    if (iv == json.end() || value == json.end() || !iv->is_string() || !value->is_string())
        return std::nullopt;
    const auto ivBytes = fromBase64(iv->get<std::string>());
    const auto cipher = fromBase64(value->get<std::string>());
    if (!ivBytes || !cipher)
        return std::nullopt;
    // If the record exists but its salt is gone, cipherKey() makes a new salt here, and the old
    // ciphertext then meets a different key.
    const auto plain = SecureStorageHelper::decrypt(cipherKey(), *ivBytes, *cipher);
    if (!plain)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(*plain);
    // The decoder works when its result is converted to QString, so the error flag means something
    // only after that line.
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

void writeDeviceId(const QString &value)
{
    // Counter mode must not reuse an iv under the same key, so each write draws a new one, even
    // for an unchanged value.
    const QByteArray iv = SecureStorageHelper::_generateRandomIV();
    const QByteArray cipher = SecureStorageHelper::encrypt(cipherKey(), iv, value.toUtf8());
    nlohmann::ordered_json json;
    json["iv"] = iv.toBase64().toStdString();
    json["value"] = cipher.toBase64().toStdString();
    storePreference(SecureStorageHelper::deviceIdKey, QString::fromStdString(json.dump()));
}

} // namespace

QFuture<void> SecureStorageHelper::writeEncrypted(const QString &value)
{
    try {
        writeDeviceId(value);
        return QtFuture::makeReadyFuture();
    } catch (...) {
        return failedFuture<void>(std::current_exception());
    }
}

QFuture<std::optional<QString>> SecureStorageHelper::readEncrypted()
{
    std::optional<QString> value;
    try {
        value = readDeviceId();
    } catch (...) {
        // Reading never fails: a value that cannot be read is made anew by the caller.
    }
    return QtFuture::makeReadyFuture(value);
}

QFuture<QByteArray> SecureStorageHelper::_getKey()
{
    try {
        return QtFuture::makeReadyFuture(cipherKey());
    } catch (...) {
        return failedFuture<QByteArray>(std::current_exception());
    }
}

QString SecureStorageHelper::generateRandomSalt()
{
    return QString::fromLatin1(crypto::randomBytes(saltLength).toHex());
}

QByteArray SecureStorageHelper::_generateRandomIV()
{
    return crypto::randomBytes(ivLength);
}

QByteArray SecureStorageHelper::encrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain)
{
    if (key.size() != keyLength || iv.size() != ivLength)
        throw std::invalid_argument("AES-256-CTR needs a 32-byte key and a 16-byte iv");
    // Padding is 1 to 16 bytes and is never left out: 36 bytes of text get 12 bytes of value 12,
    // making 48, while 32 bytes get a full block of 16.
    const int padding = blockLength - int(plain.size() % blockLength);
    return crypto::aes256Ctr(key, iv, plain + QByteArray(padding, char(padding)));
}

std::optional<QByteArray> SecureStorageHelper::decrypt(const QByteArray &key, const QByteArray &iv,
                                                       const QByteArray &cipher)
{
    // The empty check also protects plain.back() below, which needs at least one byte.
    if (key.size() != keyLength || iv.size() != ivLength || cipher.isEmpty() || cipher.size() % blockLength != 0)
        return std::nullopt;
    // Counter mode XORs the data with a key stream, so the same call both encrypts and decrypts.
    QByteArray plain = crypto::aes256Ctr(key, iv, cipher);
    const int padding = static_cast<unsigned char>(plain.back());
    if (padding < 1 || padding > blockLength)
        return std::nullopt;
    for (qsizetype i = plain.size() - padding; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != padding)
            return std::nullopt;
    }
    plain.chop(padding);
    return plain;
}

} // namespace velto

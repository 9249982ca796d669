/*
 * Tells whether a JWT is still unexpired: the middle of its three parts is decoded from Base64url
 * to UTF-8 to a JSON object, whose "exp" is compared with the given time. A step that fails logs
 * its reason and answers false.
 */
#include "data_helper.h"

#include <QLoggingCategory>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

namespace velto {

Q_LOGGING_CATEGORY(lcToken, "velto.auth")

bool DataHelper::isValidToken(const QString &token, const QDateTime &now)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3) {
        qCInfo(lcToken).noquote() << "Invalid JWT format";
        return false;
    }
    // The error text never quotes the token: it is a credential.
    const auto reject = [](const char *why) {
        qCInfo(lcToken).noquote() << "Error decoding token:" << why;
        return false;
    };
    QByteArray payload = parts[1].toLatin1();
    if (payload.size() % 4 == 1)
        return reject("the payload has an impossible Base64 length");
    // Restores dropped padding: 10 characters get two '='; the outer % 4 makes a length of 12 get
    // none instead of four.
    payload.append(QByteArray((4 - payload.size() % 4) % 4, '='));
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::Base64UrlEncoding |
                                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return reject("the payload is not Base64");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*decoded);
    if (utf8.hasError())
        return reject("the payload is not UTF-8");
    // With exceptions off, malformed text yields a discarded value instead of throwing.
    const auto json = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return reject("the payload is not a JSON object");
    const auto exp = json.find("exp");
    if (exp == json.end() || !exp->is_number_integer())
        return reject("the payload has no whole-number \"exp\"");
    constexpr qint64 limitMs = 8'640'000'000'000'000;
    // Capping before the cast keeps a huge unsigned value from turning negative; the capped value
    // still fails the range check below.
    const qint64 seconds = exp->is_number_unsigned() ? qint64(std::min<quint64>(exp->get<quint64>(), quint64(limitMs)))
                                                     : exp->get<qint64>();
    if (seconds > limitMs / 1000 || seconds < -limitMs / 1000)
        return reject("\"exp\" is out of range");
    // The range check keeps this product from overflowing. At the exact expiry moment the token
    // already counts as expired.
    return seconds * 1000 > now.toMSecsSinceEpoch();
}

} // namespace velto

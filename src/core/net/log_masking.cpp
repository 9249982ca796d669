#include "log_masking.h"

#include "json_limits.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velto {

namespace {
// Credentials; the payout account a lab is paid to (its own, as a settlement's bank
// transfer names it, and as the bank echoed it back) and its holder; positions.
constexpr std::string_view kSecretKeys[] = {
    "token",
    "refreshToken",
    "password",
    "otp",
    "code",
    "account",
    "accountNumber",
    "accountNo",
    "ifsc",
    "ifscCode",
    "upi",
    "upiId",
    "holder",
    "holderName",
    "accountHolder",
    "accountHolderName",
    "bankResponseAccount",
    "bankResponseIfsc",
    "bankResponseName",
    "payoutAccountNumber",
    "payoutIfsc",
    "payoutHolder",
    "payoutUpi",
    "latitude",
    "longitude",
    "lat",
    "lng",
    "lon",
    "coordinates",
};

// The pattern of a masked member in text that is not JSON, made from the same keys.
QString secretKeyAlternatives()
{
    QStringList keys;
    for (const std::string_view key : kSecretKeys)
        keys << QString::fromLatin1(key.data(), qsizetype(key.size()));
    keys << QStringLiteral("base64");
    return keys.join(u'|');
}
} // namespace

bool isSecretKey(const std::string &key)
{
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), std::string_view(key)) != std::end(kSecretKeys);
}

namespace {
// A file's content (the base64 text of a file answer) is shown as its length.
bool isFileContentKey(const std::string &key)
{
    return key == "base64";
}

QString contentMask(qsizetype length)
{
    return QStringLiteral("(%1 characters)").arg(length);
}

// Objects that describe a bank account: their "name" is the account holder's.
bool isBankAccountKey(const std::string &key)
{
    return key == "bankTransfer" || key == "bankAccount" || key == "bankDetails";
}

void maskInPlace(Json &value, bool bankAccount = false)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretKey(it.key()) || (bankAccount && it.key() == "name"))
                it.value() = kMask;
            else if (isFileContentKey(it.key()))
                it.value() = contentMask(it.value().is_string()
                                             ? qsizetype(it.value().get_ref<const std::string &>().size())
                                             : qsizetype(it.value().dump().size()))
                                 .toStdString();
            else
                maskInPlace(it.value(), isBankAccountKey(it.key()));
        }
    } else if (value.is_array()) {
        for (Json &element : value)
            maskInPlace(element);
    }
}
} // namespace

QString maskedJson(const Json &value)
{
    Json copy = value;
    maskInPlace(copy);
    return QString::fromStdString(copy.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString maskedBody(const QByteArray &body)
{
    Json parsed = parseOutsideJson(body);
    if (!parsed.is_discarded())
        return maskedJson(parsed);
    // Not JSON (or nested too deep to walk): still never print something that looks like
    // a masked member.
    static const QRegularExpression maskedPair(
        QStringLiteral(R"re("(%1)"\s*:\s*("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re").arg(secretKeyAlternatives()));
    const QString text = QString::fromUtf8(body);
    QString out;
    qsizetype from = 0;
    for (auto it = maskedPair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart(2) - from);
        const QString value = m.captured(2);
        const qsizetype length = value.startsWith(u'"') ? value.size() - 2 : value.size();
        out += u'"';
        out += isFileContentKey(m.captured(1).toStdString()) ? contentMask(length) : QString::fromLatin1(kMask);
        out += u'"';
        from = m.capturedEnd(2);
    }
    out += QStringView(text).mid(from);
    return out;
}

QString maskedUrl(const QUrl &url, bool everyValue)
{
    if (!url.hasQuery())
        return url.toString(QUrl::RemoveUserInfo);
    static const QStringList positionNames = {QStringLiteral("origin"), QStringLiteral("destination"),
                                              QStringLiteral("latlng"), QStringLiteral("location"),
                                              QStringLiteral("query")};
    QUrlQuery query(url);
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    for (auto &[name, value] : items) {
        if (everyValue || positionNames.contains(name) || isSecretKey(name.toStdString()))
            value = QString::fromLatin1(kMask);
    }
    query.setQueryItems(items);
    QUrl shown = url;
    shown.setQuery(query);
    return shown.toString(QUrl::RemoveUserInfo);
}

QString withUrlMasked(QString text, const QUrl &url)
{
    if (!url.hasQuery() && url.userInfo().isEmpty())
        return text;
    const QString masked = maskedUrl(url, true);
    for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        text.replace(form, masked);
    return text;
}

} // namespace velto

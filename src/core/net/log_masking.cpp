#include "log_masking.h"

#include "json_limits.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace velto {

bool isSecretKey(const std::string &key)
{
    // Credentials, and the payout account a lab is paid to (its own, and as the bank
    // echoed it back).
    return key == "token" || key == "refreshToken" || key == "password" || key == "otp" ||
           key == "code" || key == "accountNumber" || key == "ifscCode" || key == "upiId" ||
           key == "bankResponseAccount" || key == "bankResponseIfsc";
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

void maskInPlace(Json &value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretKey(it.key()))
                it.value() = kMask;
            else if (isFileContentKey(it.key()))
                it.value() = contentMask(it.value().is_string() ? qsizetype(it.value().get_ref<const std::string &>().size())
                                                                : qsizetype(it.value().dump().size()))
                                 .toStdString();
            else
                maskInPlace(it.value());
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
    static const QRegularExpression maskedPair(QStringLiteral(
        R"re("(token|refreshToken|password|otp|code|accountNumber|ifscCode|upiId|bankResponseAccount|bankResponseIfsc|base64)"\s*:\s*("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re"));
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

} // namespace velto

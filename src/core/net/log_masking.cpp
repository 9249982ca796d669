#include "log_masking.h"

#include "json_limits.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace velto {

bool isSecretKey(const std::string &key)
{
    return key == "token" || key == "refreshToken" || key == "password" || key == "otp" ||
           key == "code";
}

namespace {
void maskInPlace(Json &value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretKey(it.key()))
                it.value() = kMask;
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
    // a credential member.
    static const QRegularExpression secretPair(
        QStringLiteral(R"re(("(?:token|refreshToken|password|otp|code)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re"));
    QString text = QString::fromUtf8(body);
    text.replace(secretPair, QStringLiteral("\\1\"%1\"").arg(QLatin1String(kMask)));
    return text;
}

} // namespace velto

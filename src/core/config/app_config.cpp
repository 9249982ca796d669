/*
 * Settings come from two places: the Environment store, and a remote configuration held as flat
 * text settings (m_dynamicConfigs) plus the endpoint registry (m_dto). load() fills Environment
 * first, then loadStored() brings back the copy kept in Preferences. loadFromDto() and
 * clearDynamicConfigs() change the two members and then call saveToPrefs(), which writes whatever
 * they hold at that moment. The endpoint getters read only the registry, so they answer nullopt
 * until one has been stored or fetched.
 */
#include "app_config.h"

#include "environment.h"
#include "preferences.h"

#include <QLoggingCategory>
#include <QSettings>

#include <nlohmann/json.hpp>

namespace velto {

// Defined once here; config_api.cpp declares the same category and logs through it.
Q_LOGGING_CATEGORY(lcConfig, "velto.config")

AppConfig &AppConfig::instance()
{
    static AppConfig config;
    return config;
}

QFuture<void> AppConfig::load(const QString &envFilePath)
{
    QString error;
    // A failed read returns before loadStored(), so the held remote settings stay as they were.
    // Damage in the stored copy is only logged and does not make this future fail.
    if (!Environment::load(envFilePath, &error)) {
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error(error.toStdString())));
    }
    loadStored();
    return QtFuture::makeReadyFuture();
}

void AppConfig::loadStored()
{
    const QString stored = Preferences::open()->value(QString::fromLatin1(storeKey)).toString();
    if (stored.isNull())
        return;
    // The stored form is only ever written by saveToPrefs, but a damaged file must not
    // keep the app from starting: it then starts with no remote configuration.
    const std::string text = stored.toStdString();
    // The false argument turns exceptions off: bad text gives a discarded value, which the next
    // test catches.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        qCWarning(lcConfig).noquote() << "Stored app configuration is not a JSON object; ignoring it";
        return;
    }
    // The registry is read before any member changes, so one that does not read leaves both
    // m_dynamicConfigs and m_dto untouched. saveToPrefs() writes it as JSON text inside a string,
    // hence the second parse; a plain object is accepted as well.
    std::optional<AppConfigDTO> dto;
    if (const auto it = object.find("_dto"); it != object.end()) {
        try {
            const Json dtoJson = Json::parse(it->is_string() ? it->get<std::string>() : it->dump());
            dto = AppConfigDTO::fromJson(dtoJson);
        } catch (const std::exception &e) {
            qCWarning(lcConfig).noquote()
                << "Stored endpoint registry does not read; ignoring the stored configuration:" << e.what();
            return;
        }
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        const Json &value = member.value();
        // Text is taken as it is and anything else as its JSON form, so 5 becomes "5" and true
        // becomes "true". Keys already held but not in the copy stay.
        m_dynamicConfigs[QString::fromStdString(member.key())] = QString::fromStdString(
            value.is_string() ? value.get<std::string>() : value.dump());
    }
    if (dto)
        m_dto = std::move(dto);
}

std::optional<QString> AppConfig::get(const QString &key) const
{
    if (Environment::isLoaded()) {
        // Tests presence, not content: a line "KEY=" in the environment file gives an empty
        // string, which still hides a remote setting of that name.
        if (auto value = Environment::value(key))
            return value;
    } else {
        qCWarning(lcConfig).noquote() << "Environment file not loaded; dynamicConfigs serves as fallback for" << key;
    }
    if (const auto it = m_dynamicConfigs.find(key); it != m_dynamicConfigs.end())
        return it->second;
    return std::nullopt;
}

std::optional<QString> AppConfig::getEndpoint(const QString &serviceKey) const
{
    if (!m_dto)
        return std::nullopt;
    const auto it = m_dto->endpoints.find(serviceKey);
    if (it == m_dto->endpoints.end())
        return std::nullopt;
    // Works on a copy, so the registry keeps its slash. One slash goes at most: "/orders/" gives
    // "/orders", "/orders//" gives "/orders/".
    QString base = it->second.serviceEndpoint;
    if (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

std::optional<QString> AppConfig::getSubEndpoint(const QString &serviceKey, const QString &subKey) const
{
    if (!m_dto)
        return std::nullopt;
    const auto it = m_dto->endpoints.find(serviceKey);
    if (it == m_dto->endpoints.end())
        return std::nullopt;
    const auto sub = it->second.endpoints.find(subKey);
    if (sub == it->second.endpoints.end())
        return std::nullopt;
    return sub->second;
}

std::optional<QString> AppConfig::getFullEndpoint(const QString &serviceKey, const QString &subKey) const
{
    const auto base = getEndpoint(serviceKey);
    const auto sub = getSubEndpoint(serviceKey, subKey);
    if (!base || !sub)
        return std::nullopt;
    // No separator is added, so the sub-path has to bring its own slash: "/a/" and "/b/" join as
    // "/a" + "/b/" and end as "/a/b", while "/a" and "b" would give "/ab".
    QString full = *base + *sub;
    if (full.endsWith(u'/'))
        full.chop(1);
    return full;
}

QFuture<void> AppConfig::loadFromDto(const AppConfigDTO &dto)
{
    m_dto = dto;
    // Later maps overwrite earlier ones: a key present in all three ends with its serviceConfigs
    // value, and layoutConfigs wins over thirdPartyKeys.
    std::map<QString, QString> merged = dto.thirdPartyKeys;
    for (const auto *map : {&dto.layoutConfigs, &dto.serviceConfigs})
        for (const auto &[key, value] : *map)
            merged[key] = value;
    // Settings from an earlier configuration that the new one lacks remain until
    // clearDynamicConfigs().
    for (const auto &[key, value] : merged)
        m_dynamicConfigs[key] = value;
    saveToPrefs();
    return QtFuture::makeReadyFuture();
}

void AppConfig::clearDynamicConfigs()
{
    m_dynamicConfigs.clear();
    m_dto.reset();
    saveToPrefs();
}

void AppConfig::saveToPrefs() const
{
    Json copy = Json::object();
    for (const auto &[key, value] : m_dynamicConfigs)
        copy[key.toStdString()] = value.toStdString();
    // Set after the loop so that the current registry replaces a "_dto" entry that loadStored()
    // copied into m_dynamicConfigs.
    if (m_dto)
        copy["_dto"] = m_dto->toJson().dump();
    auto prefs = Preferences::open();
    const QString text = QString::fromStdString(copy.dump());
    // Every sign-out clears the copy, at each signed-out start too: the file is written (and
    // flushed to disk) only when the copy changes. No copy reads as an empty one.
    const QVariant stored = prefs->value(QString::fromLatin1(storeKey));
    // With nothing stored, toString() is empty and differs from "{}", so the second test is needed
    // to keep an empty copy from being written.
    if (stored.toString() == text || (!stored.isValid() && copy.empty()))
        return;
    prefs->setValue(QString::fromLatin1(storeKey), text);
    prefs->sync();
}

} // namespace velto

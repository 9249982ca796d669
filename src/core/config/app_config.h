#pragma once

#include "app_config_dto.h"

#include <QFuture>
#include <QString>

#include <map>
#include <optional>

namespace velto {

// The single configuration object: environment settings, remote settings and the
// endpoint registry through which every REST client finds its paths.
class AppConfig
{
public:
    static AppConfig &instance();

    // Reads the environment file, then the stored remote configuration of the last
    // sign-in. Fails (the future carries the error) when the environment file cannot be read.
    QFuture<void> load(const QString &envFilePath);
    // Re-reads only the stored remote configuration (the environment stays as loaded).
    void loadStored();

    // Environment value first, then the remote settings.
    std::optional<QString> get(const QString &key) const;
    std::optional<QString> getEndpoint(const QString &serviceKey) const;
    std::optional<QString> getSubEndpoint(const QString &serviceKey, const QString &subKey) const;
    std::optional<QString> getFullEndpoint(const QString &serviceKey, const QString &subKey) const;

    // Holds the remote configuration, merges its settings and stores both.
    QFuture<void> loadFromDto(const AppConfigDTO &dto);
    void clearDynamicConfigs();

    const std::map<QString, QString> &dynamicConfigs() const { return m_dynamicConfigs; }
    const std::optional<AppConfigDTO> &dto() const { return m_dto; }

    static constexpr const char *storeKey = "app_configs";

    AppConfig() = default; // tests build their own; the app uses instance()

private:
    void saveToPrefs() const;

    std::map<QString, QString> m_dynamicConfigs;
    std::optional<AppConfigDTO> m_dto;
};

} // namespace velto

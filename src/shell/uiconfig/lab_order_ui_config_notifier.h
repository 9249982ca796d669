#pragma once

#include "entity_ui_config.h"
#include "uiconfig_resolver.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace velto {

class AppConfig;

// The order UI configuration for the whole run: loading, data or error. The process-wide
// holder starts its first fetch when it is first used (the post-sign-in step's refresh()
// when that is the first use); the post-sign-in step calls refresh() after each sign-in
// and renewal. Sign-out leaves it as it is.
//
// QML (LabOrderUIConfigNotifier singleton):
//   state     Loading, Data or Error
//   errorText the failure's message while in Error, else empty
//   resolver  a UIConfigResolver while the state holds data, else null
class LabOrderUIConfigNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(velto::UIConfigResolverObject *resolver READ resolverObject NOTIFY stateChanged)

public:
    enum State { Loading, Data, Error };
    Q_ENUM(State)

    static constexpr const char *nullDataMessage = "UI config response returned null data";

    // Starts idle in Loading; start() or refresh() fetches. `config` is the process-wide
    // configuration when null.
    explicit LabOrderUIConfigNotifier(AppConfig *config = nullptr, QObject *parent = nullptr);

    // The process-wide holder, made (and fetching) on first use.
    static LabOrderUIConfigNotifier *instance();
    static LabOrderUIConfigNotifier *create(QQmlEngine *, QJSEngine *);

    State state() const { return m_state; }
    QString errorText() const { return m_error; }
    const std::optional<LabOrderUIConfig> &config() const { return m_config; }
    // Present exactly while the state holds data.
    std::optional<UIConfigResolver> resolver() const;
    UIConfigResolverObject *resolverObject() const { return m_resolverObject; }

    // What the process-wide holder does when first used: fetch, from the event loop, unless
    // refresh() is called first (then that fetch is the only one).
    void startOnFirstUse();

    // Loading (the previous configuration dropped), then the fetched configuration or the
    // failure. Of overlapping calls the last started one sets the state; the answers of
    // earlier ones are dropped. The future never fails.
    QFuture<void> refresh();

signals:
    void stateChanged();

private:
    // The configuration, or a failure with nullDataMessage whatever went wrong.
    QFuture<LabOrderUIConfig> fetch() const;
    void setState(State state, std::optional<LabOrderUIConfig> config, const QString &error);

    AppConfig *m_appConfig = nullptr;
    State m_state = Loading;
    std::optional<LabOrderUIConfig> m_config;
    QString m_error;
    QPointer<UIConfigResolverObject> m_resolverObject;
    quint64 m_generation = 0;
    bool m_firstFetchDue = false;
};

} // namespace velto

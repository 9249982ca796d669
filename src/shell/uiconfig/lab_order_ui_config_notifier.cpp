#include "lab_order_ui_config_notifier.h"

#include "entity_order_ui_config_api.h"

#include <QJSEngine>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUiConfig, "velto.uiconfig")

namespace velto {

LabOrderUIConfigNotifier::LabOrderUIConfigNotifier(AppConfig *config, QObject *parent)
    : QObject(parent), m_appConfig(config)
{
}

LabOrderUIConfigNotifier *LabOrderUIConfigNotifier::instance()
{
    static LabOrderUIConfigNotifier *holder = [] {
        auto *h = new LabOrderUIConfigNotifier(nullptr, nullptr);
        h->startOnFirstUse();
        return h;
    }();
    return holder;
}

void LabOrderUIConfigNotifier::startOnFirstUse()
{
    // Started from the event loop: the post-sign-in step reads the holder only to call
    // refresh(), and that one fetch serves both (two identical requests at once would
    // only load the backend and the landing).
    m_firstFetchDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_firstFetchDue)
                refresh();
        },
        Qt::QueuedConnection);
}

LabOrderUIConfigNotifier *LabOrderUIConfigNotifier::create(QQmlEngine *, QJSEngine *)
{
    LabOrderUIConfigNotifier *h = instance();
    QJSEngine::setObjectOwnership(h, QJSEngine::CppOwnership);
    return h;
}

std::optional<UIConfigResolver> LabOrderUIConfigNotifier::resolver() const
{
    if (m_state != Data || !m_config)
        return std::nullopt;
    return UIConfigResolver(*m_config);
}

QFuture<LabOrderUIConfig> LabOrderUIConfigNotifier::fetch() const
{
    return EntityOrderUiConfigApi(ApiService(m_appConfig))
        .fetchLabOrderConfig()
        .then([](const ApiResponse<LabOrderUIConfig> &response) {
            // A refused request, an unreadable body and an envelope without data all
            // arrive here without data.
            if (!response.data)
                throw std::runtime_error(nullDataMessage);
            return *response.data;
        });
}

QFuture<void> LabOrderUIConfigNotifier::refresh()
{
    // A fetch started earlier may finish later; only the last started one may set the
    // state, or an older failure could wipe newer data.
    m_firstFetchDue = false;
    const quint64 generation = ++m_generation;
    setState(Loading, std::nullopt, {});
    return fetch()
        .then(this,
              [this, generation](const LabOrderUIConfig &config) {
                  if (generation == m_generation)
                      setState(Data, config, {});
              })
        .onFailed(this,
                  [this, generation](const std::exception &e) {
                      qCInfo(lcUiConfig).noquote() << "Order UI configuration not loaded:" << e.what();
                      if (generation == m_generation)
                          setState(Error, std::nullopt, QString::fromUtf8(e.what()));
                  })
        .onFailed(this, [this, generation] {
            if (generation == m_generation)
                setState(Error, std::nullopt, QStringLiteral("unknown error"));
        });
}

void LabOrderUIConfigNotifier::setState(State state, std::optional<LabOrderUIConfig> config, const QString &error)
{
    if (m_resolverObject)
        m_resolverObject->deleteLater();
    m_state = state;
    m_config = std::move(config);
    m_error = error;
    m_resolverObject = m_config ? new UIConfigResolverObject(UIConfigResolver(*m_config), this) : nullptr;
    emit stateChanged();
}

} // namespace velto

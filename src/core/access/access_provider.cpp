/*
 * Fetches access descriptors and caches them, one for the user as a whole and one for each entity
 * and id. The caches hold the futures themselves, so callers that ask during a fetch share it, and
 * an empty result is kept like any other. m_current is the last accepted user-wide value, read
 * through descriptorMap() and announced by descriptorChanged.
 */
#include "access_provider.h"

#include "user_api.h"

#include <QLoggingCategory>

namespace velto {

Q_LOGGING_CATEGORY(lcAccess, "velto.access")

AccessProvider::AccessProvider(AppConfig *config, QObject *parent) : QObject(parent), m_config(config) {}

QFuture<AccessProvider::Value> AccessProvider::descriptor()
{
    if (m_descriptor)
        return *m_descriptor;
    // Ties the answer to the moment of asking. If the fetch starts at generation 3 and an
    // invalidation makes it 4, its callers still get their value, but m_current is left alone.
    const quint64 generation = m_generation;
    m_descriptor = UserApi(ApiService(m_config), m_config)
                       .getAccessDescriptor()
                       .then(this,
                             [this, generation](const ApiResponse<AccessDescriptor> &response) -> Value {
                                 Value value;
                                 // A descriptor with empty navigation counts as none; context()
                                 // makes no such check.
                                 if (response.success && response.data && !response.data->navigation.isEmpty())
                                     value = response.data;
                                 if (generation == m_generation) {
                                     m_current = value;
                                     emit descriptorChanged();
                                 }
                                 return value;
                             })
                       .onFailed(this, [](const std::exception &e) -> Value {
                           // An exception gives the callers an empty value but, unlike an
                           // unsuccessful answer, leaves m_current as it was and emits nothing.
                           qCWarning(lcAccess).noquote()
                               << QStringLiteral("[Access] descriptor fetch failed: ") + QString::fromUtf8(e.what());
                           return std::nullopt;
                       });
    return *m_descriptor;
}

void AccessProvider::invalidateDescriptor()
{
    // A fetch still under way must not overwrite what the next one brings.
    ++m_generation;
    // m_current and the contexts stay, so descriptorMap() keeps giving the old value until the
    // next answer arrives.
    m_descriptor.reset();
}

QFuture<AccessProvider::Value> AccessProvider::context(const QString &entity, const QString &entityId)
{
    const QPair<QString, QString> key(entity, entityId);
    if (const auto it = m_contexts.constFind(key); it != m_contexts.cend())
        return *it;
    const QFuture<Value> fetch = UserApi(ApiService(m_config), m_config)
                                     .getAccessDescriptor(entity, entityId)
                                     .then(this,
                                           [](const ApiResponse<AccessDescriptor> &response) -> Value {
                                               return response.success ? response.data : std::nullopt;
                                           })
                                     .onFailed(this, [](const std::exception &e) -> Value {
                                         qCWarning(lcAccess).noquote()
                                             << QStringLiteral("[Access] context descriptor fetch failed: ") +
                                                    QString::fromUtf8(e.what());
                                         return std::nullopt;
                                     });
    m_contexts.insert(key, fetch);
    return fetch;
}

void AccessProvider::clear()
{
    // Stops a fetch still under way from bringing a descriptor back after the clear.
    ++m_generation;
    m_descriptor.reset();
    m_contexts.clear();
    // Emits only when there was a value to lose, and after the reset, so listeners already read an
    // empty map.
    if (m_current) {
        m_current.reset();
        emit descriptorChanged();
    }
}

QVariantMap AccessProvider::descriptorMap() const
{
    return m_current ? m_current->toVariantMap() : QVariantMap();
}

} // namespace velto

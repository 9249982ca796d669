/*
 * Holds the capabilities and roles in memory, mirrors them as one JSON text in the preference
 * store, and derives the authorizer from them. init() fills memory from the store,
 * loadCapabilities() from the backend; both end in rebuild(), which is where the authorizer
 * changes.
 */
#include "capability_auth.h"

#include "api_service.h"
#include "capabilities_client.h"
#include "preferences.h"

#include <QSettings>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velto {

namespace {
const QString kStoreKey = QString::fromLatin1(CapabilityAuth::storeKey);

// setValue() and remove() report no failure themselves, so the change is flushed with sync() and
// the status asked afterwards.
void checkWritten(QSettings &settings, const char *what)
{
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(std::string("The preference store could not be written (") + what + ")");
}
} // namespace

CapabilityAuth::CapabilityAuth(AppConfig *config, QObject *parent) : QObject(parent), m_config(config) {}

QFuture<void> CapabilityAuth::init()
{
    Stored stored = read();
    m_capabilities = std::move(stored.capabilities);
    m_roles = std::move(stored.roles);
    rebuild();
    return QtFuture::makeReadyFuture();
}

QFuture<void> CapabilityAuth::loadCapabilities(const QStringList &roles)
{
    const CapabilitiesClient client(ApiService(m_config), QString::fromLatin1(capabilitiesPath));
    return client.fetchCapabilities().then(this, [this, roles](const QStringList &capabilities) {
        m_capabilities = capabilities;
        m_roles = roles;
        // persist() writes the members, so they are assigned first. It throws when the write
        // fails, which skips rebuild() and leaves the authorizer as it was.
        persist();
        rebuild();
    });
}

QFuture<void> CapabilityAuth::clear()
{
    m_capabilities.clear();
    m_roles.clear();
    // Memory and authorizer are emptied before the store is touched, so a failing removal cannot
    // keep the old answers alive here.
    rebuild();
    try {
        clearPersisted();
    } catch (...) {
        // This runs in the caller's own call, not in a continuation, so the exception has to be
        // turned into a failed future by hand.
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
    return QtFuture::makeReadyFuture();
}

CapabilityAuth::Stored CapabilityAuth::read()
{
    const QString text = Preferences::open()->value(kStoreKey).toString();
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    // With exceptions switched off, a broken text comes back as a discarded value instead of
    // throwing.
    const Json json = Json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return {};
    Stored stored;
    for (auto [key, list] : {std::pair{"capabilities", &stored.capabilities}, std::pair{"roles", &stored.roles}}) {
        const auto it = json.find(key);
        if (it == json.end())
            continue;
        // A missing key leaves its list empty, but a key of the wrong type drops both lists:
        // {"capabilities": ["A"], "roles": 5} restores nothing, not "A".
        if (!it->is_array())
            return {};
        *list = CapabilitiesClient::textForms(*it);
    }
    return stored;
}

void CapabilityAuth::persist() const
{
    Json stored = Json::object();
    stored["capabilities"] = Json::array();
    for (const QString &c : m_capabilities)
        stored["capabilities"].push_back(c.toStdString());
    stored["roles"] = Json::array();
    for (const QString &r : m_roles)
        stored["roles"].push_back(r.toStdString());
    const auto settings = Preferences::open();
    settings->setValue(kStoreKey, QString::fromStdString(stored.dump()));
    checkWritten(*settings, "capabilities");
}

void CapabilityAuth::rebuild()
{
    m_authorizer = CapabilityAuthorizer(m_capabilities);
}

void CapabilityAuth::clearPersisted()
{
    const auto settings = Preferences::open();
    settings->remove(kStoreKey);
    checkWritten(*settings, "capabilities removal");
}

} // namespace velto

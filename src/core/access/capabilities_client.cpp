/*
 * Fetches the user's capability list over HTTP and reduces each answer to plain strings. The
 * continuation in fetchCapabilities() first sorts out the failure kinds, then hands a JSON object
 * to parseCapabilities(), which passes its "data" array to textForms(). An exception thrown in the
 * continuation fails the future the caller holds.
 */
#include "capabilities_client.h"

#include <nlohmann/json.hpp>

namespace velto {

CapabilitiesClient::CapabilitiesClient(ApiService client, QString path)
    : m_client(std::move(client)), m_path(std::move(path))
{
}

QFuture<QStringList> CapabilitiesClient::fetchCapabilities() const
{
    return m_client.send(ApiService::Method::Get, m_path).then([](const HttpResult &r) {
        switch (r.failure) {
        case HttpResult::Failure::None: break;
        case HttpResult::Failure::BadBody:
            throw ApiError(QStringLiteral("Capabilities answer does not read: ") + r.errorText);
        default: // the request did not get through or the server refused it
            return QStringList();
        }
        // An empty body and a JSON null both count as nothing granted, while {} passes on and also
        // gives an empty list because it has no "data".
        if (!r.json || r.json->is_null())
            return parseCapabilities(nullptr);
        if (!r.json->is_object())
            throw ApiError(QStringLiteral("Capabilities answer is not a JSON object"));
        return parseCapabilities(r.json.get());
    });
}

QStringList CapabilitiesClient::parseCapabilities(const Json *body)
{
    if (!body || !body->is_object())
        return {};
    const auto data = body->find("data");
    if (data == body->end() || !data->is_array())
        return {};
    return textForms(*data);
}

QStringList CapabilitiesClient::textForms(const Json &array)
{
    QStringList out;
    out.reserve(qsizetype(array.size()));
    // Texts are taken out directly because dump() would keep the JSON quotes: "A" would become
    // "\"A\"", while true rightly becomes "true".
    for (const Json &element : array)
        out << (element.is_string() ? QString::fromStdString(element.get<std::string>())
                                    : QString::fromStdString(element.dump()));
    return out;
}

} // namespace velto

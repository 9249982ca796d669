#pragma once

#include "api_service.h"
#include "json_fwd.h"

#include <QFuture>
#include <QString>
#include <QStringList>

namespace velto {

// Fetches the signed-in user's capability strings. The answer is {"data": [...]}, read
// here directly (it is not an envelope).
class CapabilitiesClient
{
public:
    CapabilitiesClient(ApiService client, QString path);

    // A transport failure or an HTTP error status answers the empty list. A successful
    // answer that is not a JSON object fails the future with ApiError.
    QFuture<QStringList> fetchCapabilities() const;

    // The text form of each element of "data" when it is an array; none or any other
    // shape answers the empty list.
    static QStringList parseCapabilities(const Json *body);
    // The text form of each element of an array: texts as they are, numbers in decimal
    // (1 stays "1", 1.5 is "1.5"), anything else as its JSON text.
    static QStringList textForms(const Json &array);

private:
    ApiService m_client;
    QString m_path;
};

} // namespace velto

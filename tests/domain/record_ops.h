#pragma once

// Runs the record engine on a record chosen by name, so that tables of cases can name
// the record in a column.

#include "access_descriptor.h"
#include "custom_icon.h"
#include "in_app_notification.h"
#include "login_response.h"
#include "option.h"
#include "record.h"
#include "search_response.h"
#include "shared_records.h"
#include "user.h"
#include "verification.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QString>

#include <functional>

namespace velto::test {

using Json = nlohmann::ordered_json;

struct RecordOps
{
    // Reads the JSON and writes the record back (throws ReadError).
    std::function<Json(const Json &)> readWrite;
    // Reads, writes and reads again: true when the two records are equal and hash alike.
    std::function<bool(const Json &)> stable;
    std::function<QString(const Json &)> text;
    // Reads and writes straight to JSON text.
    std::function<std::string(const Json &)> jsonText;
};

template <class T>
RecordOps opsFor()
{
    // The free reader, handed on as a plain function the way clients do.
    const std::function<T(const Json &)> read = &velto::fromJson<T>;
    return RecordOps{
        [read](const Json &j) { return velto::toJson(read(j)); },
        [read](const Json &j) {
            const T a = read(j);
            const T b = read(a.toJson());
            return a == b && qHash(a) == qHash(b);
        },
        [read](const Json &j) { return velto::toString(read(j)); },
        [read](const Json &j) { return read(j).toJsonText(); },
    };
}

inline const RecordOps &recordOps(const QString &name)
{
    static const QHash<QString, RecordOps> all{
        {"Location", opsFor<Location>()},
        {"LiveLocation", opsFor<LiveLocation>()},
        {"File", opsFor<File>()},
        {"FileBase64", opsFor<FileBase64>()},
        {"Document", opsFor<Document>()},
        {"DocumentType", opsFor<DocumentType>()},
        {"Address", opsFor<Address>()},
        {"OptionCollection", opsFor<OptionCollection>()},
        {"Invoice", opsFor<Invoice>()},
        {"SupportTicketResponse", opsFor<SupportTicketResponse>()},
        {"Option", opsFor<Option>()},
        {"EntityOption", opsFor<EntityOption>()},
        {"User", opsFor<User>()},
        {"Verification", opsFor<Verification>()},
        {"LoginResponse", opsFor<LoginResponse>()},
        {"NavItem", opsFor<NavItem>()},
        {"AccessDescriptor", opsFor<AccessDescriptor>()},
        {"InAppNotification", opsFor<InAppNotification>()},
        {"CustomIcon", opsFor<CustomIcon>()},
        {"SearchResponse", opsFor<SearchResponse>()},
    };
    static const RecordOps none;
    const auto it = all.constFind(name);
    return it == all.cend() ? none : *it;
}

} // namespace velto::test

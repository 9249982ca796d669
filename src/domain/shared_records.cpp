/*
 * Lists the named fields of the small records that other parts share, one fields() tuple per
 * struct, each followed by the macro that defines its record functions. Records nest: Invoice
 * holds a File and OptionCollection holds a list of Option, so a renamed field in an inner record
 * changes the outer one too. Members of type std::optional can tell a missing value from an empty
 * or zero one.
 */
#include "shared_records.h"
#include "record.h"

namespace velto {

auto Location::fields()
{
    // A missing altitude stays distinct from an altitude of 0, while latitude and longitude have
    // no such state and start at 0.
    return std::tuple{
        field(&Location::altitude, "altitude"),
        field(&Location::latitude, "latitude"),
        field(&Location::longitude, "longitude"),
    };
}
VELTO_DEFINE_RECORD(Location)

auto LiveLocation::fields()
{
    // The list is written out in full, as LiveLocation does not derive from Location; a change to
    // the shared coordinates has to be made in both.
    return std::tuple{
        field(&LiveLocation::altitude, "altitude"),
        field(&LiveLocation::latitude, "latitude"),
        field(&LiveLocation::longitude, "longitude"),
        field(&LiveLocation::accuracy, "accuracy"),
        field(&LiveLocation::altitudeAccuracy, "altitudeAccuracy"),
        field(&LiveLocation::heading, "heading"),
        field(&LiveLocation::speed, "speed"),
        field(&LiveLocation::timestamp, "timestamp"),
    };
}
VELTO_DEFINE_RECORD(LiveLocation)

auto File::fields()
{
    // formats is an optional list, so "no formats given" and "an empty list of formats" are two
    // different states.
    return std::tuple{
        field(&File::id, "id"),       field(&File::mime, "mime"),         field(&File::name, "name"),
        field(&File::path, "path"),   field(&File::provider, "provider"), field(&File::url, "url"),
        field(&File::ext, "ext"),     field(&File::size, "size"),         field(&File::formats, "formats"),
        field(&File::width, "width"), field(&File::height, "height"),
    };
}
VELTO_DEFINE_RECORD(File)

auto FileBase64::fields()
{
    return std::tuple{
        field(&FileBase64::mimeType, "mimeType"),
        field(&FileBase64::base64, "base64"),
    };
}
VELTO_DEFINE_RECORD(FileBase64)

auto Document::fields()
{
    // documentType matches the slug entry of DocumentType below, not its title.
    return std::tuple{
        field(&Document::id, "id"),
        field(&Document::documentType, "documentType"),
        field(&Document::documentLabel, "documentLabel"),
        field(&Document::fileId, "fileId"),
        field(&Document::fileName, "fileName"),
        field(&Document::verified, "verified"),
    };
}
VELTO_DEFINE_RECORD(Document)

auto DocumentType::fields()
{
    return std::tuple{
        field(&DocumentType::title, "title"),
        field(&DocumentType::slug, "slug"),
        field(&DocumentType::mandatory, "mandatory"),
    };
}
VELTO_DEFINE_RECORD(DocumentType)

auto Address::fields()
{
    return std::tuple{
        field(&Address::address1, "address1"), field(&Address::address2, "address2"),
        field(&Address::city, "city"),         field(&Address::state, "state"),
        field(&Address::country, "country"),   field(&Address::pinCode, "pinCode"),
    };
}
VELTO_DEFINE_RECORD(Address)

auto OptionCollection::fields()
{
    // The name is a lookup key: the discount tab finds its choices by names such as
    // "labDepartments", so its text has to match exactly.
    return std::tuple{
        field(&OptionCollection::name, "name"),
        field(&OptionCollection::options, "options"),
    };
}
VELTO_DEFINE_RECORD(OptionCollection)

auto Invoice::fields()
{
    // The file entry is a whole File record, nested under its own name.
    return std::tuple{
        field(&Invoice::id, "id"),
        field(&Invoice::entity, "entity"),
        field(&Invoice::entityId, "entityId"),
        field(&Invoice::file, "file"),
    };
}
VELTO_DEFINE_RECORD(Invoice)

auto SupportTicketResponse::fields()
{
    // All nine members are optional, so a ticket with none of them set is still a valid value of
    // this type.
    return std::tuple{
        field(&SupportTicketResponse::id, "id"),
        field(&SupportTicketResponse::ticketNumber, "ticketNumber"),
        field(&SupportTicketResponse::subject, "subject"),
        field(&SupportTicketResponse::status, "status"),
        field(&SupportTicketResponse::priority, "priority"),
        field(&SupportTicketResponse::departmentId, "departmentId"),
        field(&SupportTicketResponse::webUrl, "webUrl"),
        field(&SupportTicketResponse::createdTime, "createdTime"),
        field(&SupportTicketResponse::modifiedTime, "modifiedTime"),
    };
}
VELTO_DEFINE_RECORD(SupportTicketResponse)

} // namespace velto

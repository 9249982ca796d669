/*
 * Describes the filters of the users list and builds the body of a search request. One shared set
 * of specs holds the role, status and sort definitions; the filter sheet is constructed from it,
 * and each UserQuery creates its filter values over it. A change to a spec therefore affects both
 * what the sheet offers and what is sent.
 */
#include "user_query.h"

#include "material_tones.h"

#include "semantic_colors.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// fromRgba keeps the alpha bits, so a tone must carry its own: 0xff0000ff is opaque blue, while
// 0x000000ff would be fully transparent.
FilterLook look(QRgb colour)
{
    return {QColor::fromRgba(colour), QStringLiteral("circle")};
}

FilterSpecs makeSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;

    // The key and the wire name differ here: the filter is "role" inside the app and in the
    // location, but "roles" in the request.
    FilterSpec role{
        .key = userkeys::role, .kind = Kind::Single, .wire = QStringLiteral("roles"), .label = QStringLiteral("Role")};
    role.optionSet = userkeys::rolesSet;
    role.icon = QStringLiteral("badge-check");
    role.fallbackIcon = QStringLiteral("badge-check");
    role.layout = Layout::Rows;
    role.chipPrefix = QStringLiteral("Role: ");
    role.chipTint = &SemanticColors::primary;
    role.queryKeys = {{QStringLiteral("role")}};
    role.wireAsList = true; // absent: the key is left out

    // The server spells its statuses as it likes; the colours go by the lower-cased value.
    FilterSpec status{
        .key = userkeys::status, .kind = Kind::Single, .wire = userkeys::status, .label = QStringLiteral("Status")};
    status.optionSet = userkeys::statusSet;
    status.icon = QStringLiteral("circle");
    status.fallbackIcon = QStringLiteral("circle");
    status.tint = &SemanticColors::secondary;
    status.choiceTint = &SemanticColors::info;
    status.looksIgnoreCase = true;
    // Keys are written in lower case to go with looksIgnoreCase. The colours of active, pending
    // verification, suspended and archived repeat those in usercard::statusColour, so change both
    // together to keep the sheet and the cards alike.
    status.looks = {{QStringLiteral("active"), look(tones::green)},
                    {QStringLiteral("pending"), look(tones::orange)},
                    {QStringLiteral("pending verification"), look(tones::orange)},
                    {QStringLiteral("suspended"), look(tones::red)},
                    {QStringLiteral("archived"), look(tones::grey)}};
    status.layout = Layout::Rows;
    status.chipPrefix = QStringLiteral("Status: ");
    status.chipTint = &SemanticColors::info;
    status.queryKeys = {{QStringLiteral("status")}};
    status.absent = FilterSpec::Absent::Null;

    FilterSpec sort{
        .key = userkeys::sortOn, .kind = Kind::Sort, .wire = userkeys::sortOn, .label = QStringLiteral("Sort By")};
    sort.choices = {{QStringLiteral("First Name"), QStringLiteral("firstName")},
                    {QStringLiteral("Email"), QStringLiteral("email")},
                    {QStringLiteral("Role"), QStringLiteral("role")},
                    {QStringLiteral("Status"), QStringLiteral("status")}};
    sort.tab = QStringLiteral("Sort");
    sort.icon = QStringLiteral("list-ordered");
    sort.layout = Layout::Rows;
    sort.tapClears = false; // only Reset All goes back to no sort field
    sort.chip = false;
    sort.absent = FilterSpec::Absent::Null;

    return FilterSpecs({role, status, sort});
}

} // namespace

const FilterSpecs &userFilterSpecs()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // callers that keep it.
    static const FilterSpecs specs = makeSpecs();
    return specs;
}

// The fixed keys go in first and the filters then add theirs to the same object. The second page
// is sent as pageNumber 2 with pageSize 15, a page number and not a row offset.
Json UserQuery::body() const
{
    Json body = Json::object();
    body["entity"] = "LAB";
    body["entityId"] = labId.toStdString();
    body["pageNumber"] = pageNumber;
    body["pageSize"] = pageSize;
    // Without a search text the key is still sent, as null; a text that is present but empty goes
    // out as "".
    body["queryString"] = queryString ? Json(queryString->toStdString()) : Json();
    filters.writeBody(body);
    return body;
}

} // namespace velto

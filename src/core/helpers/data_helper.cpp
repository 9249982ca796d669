/*
 * Turns order status codes into palette colours and picks one named option list out of several.
 * Both lookups only read and answer with a fallback instead of failing: grey for an unlisted code,
 * an empty list for an unknown name.
 */
#include "data_helper.h"

#include "material_tones.h"

#include <QHash>

namespace velto {

namespace {

const QHash<QString, QRgb> &statusColours()
{
    // Built on first use and only read afterwards. Codes of one phase share a tone, and both word
    // orders of the partial report code are listed with the same purple. A new code needs its own
    // row here, or it shows grey.
    static const QHash<QString, QRgb> table = {
        {QStringLiteral("INITIATED"), tones::blueGrey},
        {QStringLiteral("PLACED"), tones::blueGrey},
        {QStringLiteral("PENDING_PAYMENT"), tones::amber},
        {QStringLiteral("PAYMENT_FAILED"), tones::deepOrangeAccent},
        {QStringLiteral("PENDING_SLOT_SELECTION"), tones::lightBlue},
        {QStringLiteral("SLOT_SELECTED"), tones::lightBlue},
        {QStringLiteral("PENDING_PROVIDER_CONFIRMATION"), tones::lightBlue},
        {QStringLiteral("PROVIDER_CONFIRMED"), tones::lightBlue},
        {QStringLiteral("PENDING_PHLEBOTOMIST_ASSIGNMENT"), tones::orange},
        {QStringLiteral("PHLEBOTOMIST_ASSIGNED"), tones::orange},
        {QStringLiteral("PENDING_TECHNICIAN_ASSIGNMENT"), tones::orange},
        {QStringLiteral("TECHNICIAN_ASSIGNED"), tones::orange},
        {QStringLiteral("OUT_FOR_SERVICE"), tones::green},
        {QStringLiteral("SERVICE_IN_PROGRESS"), tones::green},
        {QStringLiteral("OUT_FOR_SAMPLE_COLLECTION"), tones::green},
        {QStringLiteral("SAMPLE_COLLECTED"), tones::green},
        {QStringLiteral("SERVICE_COMPLETED"), tones::teal},
        {QStringLiteral("SAMPLE_RECEIVED"), tones::teal},
        {QStringLiteral("SAMPLE_RECEIVED_AT_LAB"), tones::teal},
        {QStringLiteral("PROCESSING_IN_PROGRESS"), tones::purple},
        {QStringLiteral("INVESTIGATION_IN_PROGRESS"), tones::purple},
        {QStringLiteral("QUALITY_CHECK"), tones::purple},
        {QStringLiteral("REPORT_PENDING"), tones::amber},
        {QStringLiteral("REPORT_PARTIALLY_GENERATED"), tones::purple},
        {QStringLiteral("PARTIAL_REPORT_GENERATED"), tones::purple},
        {QStringLiteral("REPORT_GENERATED"), tones::cyan},
        {QStringLiteral("REPORT_COLLECTED"), tones::cyan},
        {QStringLiteral("REPORT_REVIEWED"), tones::lightGreen},
        {QStringLiteral("REPORT_DELIVERED"), tones::lightGreen},
        {QStringLiteral("COMPLETED"), tones::cyan},
        {QStringLiteral("CANCELLED"), tones::deepOrangeAccent},
        {QStringLiteral("ARCHIVED"), tones::deepOrangeAccent},
        {QStringLiteral("FAILED"), tones::deepOrangeAccent},
    };
    return table;
}
} // namespace

QColor DataHelper::getLabOrderStatusColor(const QString &status)
{
    // PLACED finds 0xFF607D8B and gives red 96, green 125, blue 139; "placed" in lower case finds
    // nothing and gives grey. fromRgb ignores the alpha byte, so the colour is opaque whatever the
    // table holds.
    return QColor::fromRgb(statusColours().value(status, tones::grey));
}

QList<Option> DataHelper::parseOptions(const QList<EntityOption> &collections, const QString &name)
{
    // The first match ends the search even when its options are empty, so a later collection of
    // the same name is not reached.
    for (const EntityOption &collection : collections)
        if (collection.name == name)
            return collection.options;
    return {};
}

} // namespace velto

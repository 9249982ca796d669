#include "data_helper.h"

#include <QHash>

namespace velto {

namespace {
// Primary shades of the Material palette.
constexpr QRgb blueGrey = 0xFF607D8B;
constexpr QRgb amber = 0xFFFFC107;
constexpr QRgb deepOrangeAccent = 0xFFFF6E40;
constexpr QRgb lightBlue = 0xFF03A9F4;
constexpr QRgb orange = 0xFFFF9800;
constexpr QRgb green = 0xFF4CAF50;
constexpr QRgb teal = 0xFF009688;
constexpr QRgb purple = 0xFF9C27B0;
constexpr QRgb cyan = 0xFF00BCD4;
constexpr QRgb lightGreen = 0xFF8BC34A;
constexpr QRgb grey = 0xFF9E9E9E;

const QHash<QString, QRgb> &statusColours()
{
    static const QHash<QString, QRgb> table = {
        {QStringLiteral("INITIATED"), blueGrey},
        {QStringLiteral("PLACED"), blueGrey},
        {QStringLiteral("PENDING_PAYMENT"), amber},
        {QStringLiteral("PAYMENT_FAILED"), deepOrangeAccent},
        {QStringLiteral("PENDING_SLOT_SELECTION"), lightBlue},
        {QStringLiteral("SLOT_SELECTED"), lightBlue},
        {QStringLiteral("PENDING_PROVIDER_CONFIRMATION"), lightBlue},
        {QStringLiteral("PROVIDER_CONFIRMED"), lightBlue},
        {QStringLiteral("PENDING_PHLEBOTOMIST_ASSIGNMENT"), orange},
        {QStringLiteral("PHLEBOTOMIST_ASSIGNED"), orange},
        {QStringLiteral("PENDING_TECHNICIAN_ASSIGNMENT"), orange},
        {QStringLiteral("TECHNICIAN_ASSIGNED"), orange},
        {QStringLiteral("OUT_FOR_SERVICE"), green},
        {QStringLiteral("SERVICE_IN_PROGRESS"), green},
        {QStringLiteral("OUT_FOR_SAMPLE_COLLECTION"), green},
        {QStringLiteral("SAMPLE_COLLECTED"), green},
        {QStringLiteral("SERVICE_COMPLETED"), teal},
        {QStringLiteral("SAMPLE_RECEIVED"), teal},
        {QStringLiteral("SAMPLE_RECEIVED_AT_LAB"), teal},
        {QStringLiteral("PROCESSING_IN_PROGRESS"), purple},
        {QStringLiteral("INVESTIGATION_IN_PROGRESS"), purple},
        {QStringLiteral("QUALITY_CHECK"), purple},
        {QStringLiteral("REPORT_PENDING"), amber},
        {QStringLiteral("REPORT_PARTIALLY_GENERATED"), purple},
        {QStringLiteral("PARTIAL_REPORT_GENERATED"), purple},
        {QStringLiteral("REPORT_GENERATED"), cyan},
        {QStringLiteral("REPORT_COLLECTED"), cyan},
        {QStringLiteral("REPORT_REVIEWED"), lightGreen},
        {QStringLiteral("REPORT_DELIVERED"), lightGreen},
        {QStringLiteral("COMPLETED"), cyan},
        {QStringLiteral("CANCELLED"), deepOrangeAccent},
        {QStringLiteral("ARCHIVED"), deepOrangeAccent},
        {QStringLiteral("FAILED"), deepOrangeAccent},
    };
    return table;
}
} // namespace

QColor DataHelper::getLabOrderStatusColor(const QString &status)
{
    return QColor::fromRgb(statusColours().value(status, grey));
}

QList<Option> DataHelper::parseOptions(const QList<EntityOption> &collections, const QString &name)
{
    for (const EntityOption &collection : collections)
        if (collection.name == name)
            return collection.options;
    return {};
}

} // namespace velto

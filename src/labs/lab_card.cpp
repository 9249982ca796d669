/*
 * Works out the display texts of a lab card and the label and colour of its status chip. The
 * functions keep no state: absent values become fallback texts here, and the QML entry point
 * converts its loose value before using the same status table as C++.
 */
#include "lab_card.h"

#include "material_tones.h"

#include "semantic_colors.h"
#include "server_links.h"
#include "theme_data.h"

#include <QStringList>

namespace velto {

ChipConfig StatusChip::config(const std::optional<QString> &status, const SemanticColors &colors, bool light)
{
    const QColor grey = light ? QColor(tones::grey) : QColor(0xFFBDBDBD);
    // An absent status becomes INACTIVE here, while "archive" becomes ARCHIVE and matches the last
    // entry.
    const QString code = status.value_or(QStringLiteral("INACTIVE")).toUpper();
    if (code == u"ACTIVE")
        return {QStringLiteral("Active"), colors.success};
    if (code == u"INACTIVE")
        return {QStringLiteral("Inactive"), grey};
    if (code == u"PENDING_VERIFICATION")
        return {QStringLiteral("Pending"), colors.warning};
    if (code == u"VERIFICATION_IN_PROGRESS")
        return {QStringLiteral("In Progress"), colors.info};
    if (code == u"VERIFICATION_FAILED")
        return {QStringLiteral("Failed"), colors.error};
    if (code == u"ARCHIVE")
        return {QStringLiteral("Archived"), light ? QColor(tones::brown) : QColor(0xFFA1887F)};
    // Reading the optional is valid here because an absent status has already returned as
    // INACTIVE. An empty string that is present does get this far and gives an empty label.
    return {*status, grey};
}

QString LabCard::formatAddress(const std::optional<Address> &address)
{
    if (!address)
        return QStringLiteral("Not provided");
    // An empty part is skipped together with its separator: "12 Main", no city and "Kent" give "12
    // Main, Kent".
    QStringList parts;
    for (const QString &part : {address->address1, address->city.value_or(QString()), address->state})
        if (!part.isEmpty())
            parts.append(part);
    return parts.isEmpty() ? QStringLiteral("Not provided") : parts.join(QStringLiteral(", "));
}

QString LabCard::documentsText(const std::optional<QList<Document>> &documents)
{
    if (!documents || documents->isEmpty())
        return QString();
    const qsizetype n = documents->size();
    return QString::number(n) + (n == 1 ? QStringLiteral(" document") : QStringLiteral(" documents"));
}

QString LabCard::logoUrl(const std::optional<QString> &logoPath)
{
    return logoPath ? server_links::imageAddress(*logoPath) : QString();
}

QVariantMap LabCardStyle::statusChip(const QVariant &status, const ThemeData &theme) const
{
    // Undefined arrives as an invalid variant and null as a null one. Without this test both would
    // turn into an empty string and show a blank chip instead of "Inactive".
    const bool absent = !status.isValid() || status.isNull();
    const ChipConfig chip = StatusChip::config(absent ? std::nullopt : std::optional<QString>(status.toString()),
                                               theme.colors, !theme.dark);
    return {{QStringLiteral("label"), chip.label}, {QStringLiteral("color"), chip.colour}};
}

} // namespace velto

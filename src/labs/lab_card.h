#pragma once

#include "shared_records.h"
#include "theme_data.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// What a status chip shows: its label and colour.
struct ChipConfig
{
    QString label;
    QColor colour;
};

// The chip of a lab's verification status.
class StatusChip
{
public:
    // The status is compared upper-cased; a lab without one reads as INACTIVE, and a code
    // outside the table shows its own text (as received) in the grey of INACTIVE.
    static ChipConfig config(const std::optional<QString> &status, const SemanticColors &colors, bool light);
};

// The texts of a lab card, worked out once per row by the list model.
class LabCard
{
public:
    // address1, city and state where not empty, joined with ", "; "Not provided" when
    // nothing is left (the other parts are not shown).
    static QString formatAddress(const std::optional<Address> &address);
    // "" without documents, else "<n> document" or "<n> documents".
    static QString documentsText(const std::optional<QList<Document>> &documents);
    // The logo's address when it is an http or https URL with a host, else "": a logo
    // from anywhere else (a file on this computer, a resource) is never read.
    static QString logoUrl(const std::optional<QString> &logoPath);
};

// QML face of the status chip: LabCardStyle.statusChip(status, Theme.data) gives
// {label, color}; passing Theme.data makes the binding follow the theme.
class LabCardStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // status: a code, or null/undefined for a lab without one.
    Q_INVOKABLE QVariantMap statusChip(const QVariant &status, const velto::ThemeData &theme) const;
};

} // namespace velto

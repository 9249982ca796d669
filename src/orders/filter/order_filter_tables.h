#pragma once

#include "icon_glyph.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace velto::orderfilter {

// One built-in choice of the filter sheet: what it reads and the value it stands for.
struct Choice
{
    const char *label;
    const char *value;
};

// The sort fields, in the order the sheet lists them.
const QList<Choice> &sortFieldOptions();
// Archive and breach choices: "all", "true" or "false".
const QList<Choice> &archivedOptions();
const QList<Choice> &slaBreachedOptions();
// "all" or an appointment window code.
const QList<Choice> &appointmentOptions();

// "Order Placed" unless `field` is one of the sort fields.
QString sortFieldLabel(const std::optional<QString> &field);

// The sheet's own colours and icons per code (Material palette colours); an unlisted
// code has no colour (invalid) and the fallback icon. Statuses and stages share one table.
QColor statusColor(const QString &code);
IconGlyph statusIcon(const QString &code);
QColor departmentColor(const QString &code);
IconGlyph departmentIcon(const QString &code);
QColor serviceTypeColor(const QString &code);
IconGlyph serviceTypeIcon(const QString &code);

// The grey of a chip whose code has no colour.
QColor unlistedChipColor();

} // namespace velto::orderfilter

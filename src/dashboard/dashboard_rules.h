#pragma once

// The small rules of the lab home and its role dashboards, for the controllers and, as
// the QML singleton DashboardRules, for the views that lay the cards out.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "semantic_colors.h"

namespace velto {

class JsonObject;

namespace dashboard_rules {

// Widths of the window (not the page): wide above 900, medium above 600 up to 900.
bool isWide(qreal windowWidth);
bool isMedium(qreal windowWidth);
// Columns of a stat grid of `count` items: wide 2..4, medium up to 3, else 2.
int statGridColumns(int count, bool wide, bool medium);
// The role chip: "Lab Administrator" for "LAB_ADMIN" and so on; any other role as it is.
QString roleDisplayName(const QString &role);
// "Confirmation Pending" for "CONFIRMATION_PENDING".
QString statusLabel(const QString &status);
// The colour role of a recent order's status: "accent", "warning", "error" or "caption".
QString statusColorRole(const QString &status);
// A Material palette colour ("purple", "blue", "red", "teal", "green", "orange", "grey")
// at a shade (300 ... 700); an unknown name is grey.
QColor material(const QString &name, int shade);
// The metadata line of a field task by its kind; "" for none.
QString formatTaskMetadata(const JsonObject *metadata, const QString &taskType);
// The badge of a task kind: label, colour name, badge and metadata glyph code points.
QVariantMap taskTypeInfo(const QString &taskType);
// The banner of a specialization: colour name, glyph code point and description.
QVariantMap specializationInfo(const QString &specialization);
// Investigation colours: priority ("error", "warning", "success" or "grey") and
// category (a Material colour name, "grey" for any other).
QString priorityColorRole(const QString &priority);
QString categoryColorName(const QString &category);
// A report's urgency by the days left: "error" below 1, "warning" below 3, else "success".
QString urgencyRole(qint64 daysLeft);

} // namespace dashboard_rules

// QML: DashboardRules.isWide(w), .isMedium(w), .statGridColumns(n, wide, medium),
// .material(name, shade), .colorOf(role, theme colours) helpers.
class DashboardRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool isWide(qreal w) { return dashboard_rules::isWide(w); }
    Q_INVOKABLE static bool isMedium(qreal w) { return dashboard_rules::isMedium(w); }
    Q_INVOKABLE static int statGridColumns(int count, bool wide, bool medium)
    {
        return dashboard_rules::statGridColumns(count, wide, medium);
    }
    Q_INVOKABLE static QColor material(const QString &name, int shade)
    {
        return dashboard_rules::material(name, shade);
    }
    // The colour of a role that the views name: "success", "warning", "error", "primary",
    // "accent" (brand accent), "info", "tertiary", "caption", or a Material colour name
    // (shade 700 in the light theme, 300 in the dark; grey 600 and 400).
    Q_INVOKABLE static QColor roleColor(const QString &role, const velto::SemanticColors &colors, bool dark);
};

} // namespace velto

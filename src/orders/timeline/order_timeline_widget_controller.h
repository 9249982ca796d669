#pragma once

#include "icon_glyph.h"
#include "order/order_workflow.h"
#include "semantic_colors.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velto {

// The order's timeline as the backend sent it, in the order received: the current step
// for the page's card and every step for the full timeline panel.
//
// QML:
//   order        the shown order (an opaque value from the page)
//   accentColor  the colour of an ACTIVE step without a colour of its own
//   empty        the order has no steps
//   currentStep  the step map of the current step (empty map without steps)
//   steps        every step map, in list order; the last one has last = true
// A step map: {title, subtitle ("" when none), status, active, completed, upcoming,
// color, icon (a glyph, or undefined for no icon), timeText, timeMuted (the time text
// takes the hint colour), date (the metadata's "date", "" when none), last}.
class OrderTimelineWidgetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QVariantMap currentStep READ currentStep NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)

public:
    explicit OrderTimelineWidgetController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    QColor accentColor() const { return m_accent; }
    void setAccentColor(const QColor &color);
    bool empty() const { return m_entries.isEmpty(); }
    QVariantMap currentStep() const;
    QVariantList steps() const;

    // The first ACTIVE entry, else the last COMPLETED one, else the first; -1 without entries.
    static qsizetype currentStepIndex(const QList<OrderTimelineEntry> &entries);
    // The entry's colour token when it has one, else success (COMPLETED), the accent
    // (ACTIVE) or the hint colour.
    static QColor stepColor(const OrderTimelineEntry &entry, const QColor &accent, const SemanticColors &colors);
    // PENDING with no timestamp.
    static bool isUpcoming(const OrderTimelineEntry &entry);
    // The marker glyph of a step that is neither ACTIVE nor COMPLETED: nothing without an
    // icon name or when it resolves to the plain circle.
    static std::optional<IconGlyph> markerIcon(const OrderTimelineEntry &entry);
    // The entry's own time; "Upcoming" without one unless COMPLETED, which takes the time
    // of the nearest earlier entry that has one, or "Completed".
    static QString timestampDisplay(const QList<OrderTimelineEntry> &entries, qsizetype index, const QDateTime &now);
    // "Today 2:05 PM", "Yesterday 9:30 AM" or "07 Mar, 9:30 AM" for a local time.
    static QString formatTime(const QDateTime &time, const QDateTime &now);

    // The time that "Today" and "Yesterday" are measured from (the Clock's).
    static QDateTime now();

signals:
    void orderChanged();
    void changed();

private:
    QVariantMap stepMap(qsizetype index, const QDateTime &now) const;

    QList<OrderTimelineEntry> m_entries;
    QVariant m_orderValue;
    QColor m_accent;
};

} // namespace velto

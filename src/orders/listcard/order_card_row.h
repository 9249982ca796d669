#pragma once

#include "icon_glyph.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

struct LabOrderEvent;
struct LabOrderListItem;
struct ThemeData;
class UIConfigResolver;

// One small chip of an order card: a glyph and a label in one colour on a tint of it.
// `shown` is false for an origin chip whose code the row lacks.
struct OrderCardChip
{
    Q_GADGET
    QML_VALUE_TYPE(orderCardChip)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(velto::IconGlyph glyph MEMBER glyph CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
public:
    bool shown = false;
    QString label;
    IconGlyph glyph;
    QColor color;
    QColor tint;
    bool operator==(const OrderCardChip &) const = default;
};

// One event button of an order card. Filled buttons run a gradient from `color` to
// `gradientEnd` with white ink; the others are `tint` with a `border`, ink in `color`.
// `ink` is that ink made to read on its ground (4.5:1) where it would not as it is.
// While `busy` the button is a spinner in `color` that takes no press.
struct OrderCardEvent
{
    Q_GADGET
    QML_VALUE_TYPE(orderCardEvent)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(velto::IconGlyph glyph MEMBER glyph CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QColor gradientEnd MEMBER gradientEnd CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(bool filled MEMBER filled CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
public:
    QString code;
    QString label;
    IconGlyph glyph;
    QColor color;
    QColor gradientEnd;
    QColor tint;
    QColor border;
    QColor ink;
    bool filled = false;
    bool busy = false;

    // Only the two strongest kinds are filled on a list card.
    static bool isFilled(const QString &actionType);
    static OrderCardEvent of(const LabOrderEvent &event, const ThemeData &theme, bool busy);
    bool operator==(const OrderCardEvent &) const = default;
};

// Everything an order card shows, worked out once per row so that the card only lays it
// out: the header, the chips, the time and appointment lines, the tests box and the card's
// own colours (the breach marking).
struct OrderCardRow
{
    Q_GADGET
    QML_VALUE_TYPE(orderCardRow)
    Q_PROPERTY(QString orderId MEMBER orderId CONSTANT)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel CONSTANT)
    Q_PROPERTY(QColor statusColor MEMBER statusColor CONSTANT)
    Q_PROPERTY(QColor statusTint MEMBER statusTint CONSTANT)
    Q_PROPERTY(bool breached MEMBER breached CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(velto::OrderCardChip department MEMBER department CONSTANT)
    Q_PROPERTY(velto::OrderCardChip serviceType MEMBER serviceType CONSTANT)
    Q_PROPERTY(velto::OrderCardChip balance MEMBER balance CONSTANT)
    Q_PROPERTY(velto::OrderCardChip channel MEMBER channel CONSTANT)
    Q_PROPERTY(velto::OrderCardChip checkoutSource MEMBER checkoutSource CONSTANT)
    Q_PROPERTY(velto::OrderCardChip partnerType MEMBER partnerType CONSTANT)
    Q_PROPERTY(QString ordered MEMBER ordered CONSTANT)
    Q_PROPERTY(QString appointment MEMBER appointment CONSTANT)
    Q_PROPERTY(QString testsTitle MEMBER testsTitle CONSTANT)
    Q_PROPERTY(QString firstTest MEMBER firstTest CONSTANT)
    Q_PROPERTY(QString secondTest MEMBER secondTest CONSTANT)
    Q_PROPERTY(QString moreTests MEMBER moreTests CONSTANT)
public:
    QString orderId;
    QString statusLabel;
    QColor statusColor;
    QColor statusTint;
    bool breached = false;
    QColor background;
    QColor border;
    OrderCardChip department;
    OrderCardChip serviceType;
    OrderCardChip balance;
    OrderCardChip channel;
    OrderCardChip checkoutSource;
    OrderCardChip partnerType;
    QString ordered;     // "Ordered: " and the creation time
    QString appointment; // "" without both appointment date and slot
    QString testsTitle;
    QString firstTest;
    QString secondTest;
    QString moreTests; // "" with two tests or fewer

    // `resolver` is the order UI configuration when it has loaded (null: fixed colours and
    // icons); `now` decides the creation time's wording.
    static OrderCardRow of(const LabOrderListItem &row, const UIConfigResolver *resolver, const ThemeData &theme,
                           const QDateTime &now);
    bool operator==(const OrderCardRow &) const = default;
};

// The wordings of an order card.
class OrderCardText
{
public:
    // "0 Test", "1 Test", "2 Tests", ...
    static QString testsTitle(qsizetype count);
    // "+3 more" past the two names shown, else "".
    static QString moreTests(qsizetype count);
    // "₹250" for an amount owed (rounded to whole rupees), else "Paid".
    static QString balance(double balance);
    // "Home" for home collection, "Lab" for every other service type.
    static QString serviceType(const QString &value);
    // The first word of the department's label.
    static QString department(const QString &label);
};

} // namespace velto

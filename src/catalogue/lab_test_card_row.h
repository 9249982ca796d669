#pragma once

#include "app_icon_data.h"
#include "icon_glyph.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

struct LabTestList;
struct ThemeData;
class UIConfigResolver;

// A small pill of a test card: the text in its colour on a faint tint of it.
struct LabTestChip
{
    Q_GADGET
    QML_VALUE_TYPE(labTestChip)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
public:
    QString text;
    QColor color;
    bool operator==(const LabTestChip &) const = default;
};

// One service type a mapping prices: its title and "₹<price>" in white on its colour.
struct LabTestServiceChip
{
    Q_GADGET
    QML_VALUE_TYPE(labTestServiceChip)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(velto::IconGlyph glyph MEMBER glyph CONSTANT)
public:
    QString code;
    QString title;
    QString price;
    QColor color;
    IconGlyph glyph;
    bool operator==(const LabTestServiceChip &) const = default;
};

// What a card of the test list shows of its row, worked out once per row and style:
//   testId, name (the lab's name when it has one), mappedFrom (the master name under the
//   lab's, else ""), icon, chips (department, mapping state, master inactive, fasting,
//   specimen), priceText ("₹400 - ₹500", "" without a price range), optionsText
//   ("2 options", "" for one), aliasesText, serviceChips, reportingTime ("" when none),
//   mapped, active (the mapping's switch).
struct LabTestCardRow
{
    Q_GADGET
    QML_VALUE_TYPE(labTestCardRow)
    Q_PROPERTY(QString testId MEMBER testId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString mappedFrom MEMBER mappedFrom CONSTANT)
    Q_PROPERTY(velto::AppIconData icon MEMBER icon CONSTANT)
    Q_PROPERTY(QVariantList chips READ chipList CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString optionsText MEMBER optionsText CONSTANT)
    Q_PROPERTY(QString aliasesText MEMBER aliasesText CONSTANT)
    Q_PROPERTY(QVariantList serviceChips READ serviceChipList CONSTANT)
    Q_PROPERTY(QString reportingTime MEMBER reportingTime CONSTANT)
    Q_PROPERTY(bool mapped MEMBER mapped CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)
public:
    QString testId;
    QString name;
    QString mappedFrom;
    AppIconData icon;
    QList<LabTestChip> chips;
    QString priceText;
    QString optionsText;
    QString aliasesText;
    QList<LabTestServiceChip> serviceChips;
    QString reportingTime;
    bool mapped = false;
    bool active = false;

    QVariantList chipList() const;
    QVariantList serviceChipList() const;
    bool operator==(const LabTestCardRow &) const = default;

    // The row with the order UI configuration's colours and icons (none: the fixed ones).
    static LabTestCardRow of(const LabTestList &row, const UIConfigResolver *resolver, const ThemeData &theme);
};

namespace labtests {

// "0 hours", "1 hour", "23 hours"; from 24 on whole days, halves up: "1 day", "2 days".
QString formatReportingTime(qint64 hours);

// The prices of a mapping as its card shows them: how many service types it prices, and
// the lowest and highest effective price among those that have one.
struct PriceSummary
{
    int options = 0;
    std::optional<double> low;
    std::optional<double> high;
};
PriceSummary priceSummary(const LabTestList &row);
// "₹500", or "₹400 - ₹500"; "" without a price range.
QString priceText(const PriceSummary &prices);

// The fixed looks when no order UI configuration is loaded, and the list's own colours.
QColor serviceTypeColour(const QString &wire);
IconGlyph serviceTypeIcon(const QString &wire);
QColor departmentColour();
QColor mappedColour();   // green
QColor unmappedColour(); // orange
QColor neutralColour();  // grey

} // namespace labtests

} // namespace velto

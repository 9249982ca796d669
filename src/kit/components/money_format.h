#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The one way amounts are written: "₹" and the amount with no thousands separator,
// "-₹" and the absolute value when negative. Cut decimals round halves up, away from zero,
// judged on the exact stored value (never banker's rounding, never rounded twice).
namespace money {

// The absolute value with `decimals` digits after the point ("12.13" for 12.125).
QString digits(double amount, int decimals);
// "₹249.60", "-₹50.00".
QString format(double amount);
// "₹250", "-₹88": a figure shown without decimals.
QString formatWhole(double amount);

} // namespace money

// The formatter for QML views: Money.format(amount), Money.whole(amount).
class MoneyFormat : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Money)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString format(double amount) { return money::format(amount); }
    Q_INVOKABLE static QString whole(double amount) { return money::formatWhole(amount); }
};

} // namespace velto

/*
 * Rounds amounts on their exact decimal text and puts the minus and rupee signs in front.
 */
#include "money_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velto::money {

namespace {

const QString kRupee = QStringLiteral("\u20B9");

} // namespace

QString digits(double amount, int decimals)
{
    if (!std::isfinite(amount))
        return QString::number(amount);
    // Every finite double has a finite decimal expansion (at most 1074 fractional
    // digits), so this text is the exact value; rounding is done on it by hand.
    char buffer[1500];
    // At most 309 whole digits, the point and 1100 decimals make 1410 characters, so the text fits
    // the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount), std::chars_format::fixed,
                                      1100);
    std::string text(buffer, result.ptr);
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Keeps one digit past the cut, padding with zeros if needed; `decimals` must not be negative.
    // That digit alone decides the rounding: 1.005 is stored as 1.00499..., so two decimals give
    // "1.00".
    fraction.resize(size_t(decimals) + 1, '0');
    const bool up = fraction[size_t(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, size_t(decimals));
    if (up) {
        // Carries through trailing nines: 9.996 to two decimals goes from "999" to "1000", and the
        // longer whole part makes it "10.00".
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9')
            kept[size_t(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    const size_t intDigits = kept.size() - size_t(decimals);
    QString out = QString::fromLatin1(kept.data(), qsizetype(intDigits));
    if (decimals > 0)
        out += QLatin1Char('.') + QString::fromLatin1(kept.data() + intDigits, decimals);
    return out;
}

QString format(double amount)
{
    return (amount < 0 ? QStringLiteral("-") : QString()) + kRupee + digits(amount, 2);
}

QString formatWhole(double amount)
{
    // Rounds from the amount itself: 249.496 gives 249, where rounding the two-decimal 249.50
    // again would give 250.
    return (amount < 0 ? QStringLiteral("-") : QString()) + kRupee + digits(amount, 0);
}

} // namespace velto::money

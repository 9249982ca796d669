/*
 * Converts a setting between its stored text and a typed value that can be edited and compared.
 * parse() reads what the server stored, filterInput() trims what is typed, readNumber() reads a
 * number field's text, and toText() gives the form to show and send. Both number readers share one
 * routine that prefers a whole number to a real one.
 */
#include "order_config_value.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace velto {

namespace {

bool isNumberType(const QString &valueType)
{
    return valueType == u"NUMERIC" || valueType == u"AMOUNT" || valueType == u"FLOAT";
}

// "15" becomes Whole, while "2.5" and "2.0" fail the integer read and become Real. Digits too long
// for 64 bits also fall through to Real.
std::optional<OrderConfigValue> readAsNumber(const QString &text)
{
    OrderConfigValue value;
    bool ok = false;
    value.whole = text.toLongLong(&ok);
    if (ok) {
        value.kind = OrderConfigValue::Kind::Whole;
        return value;
    }
    value.real = text.toDouble(&ok);
    // The finite check turns away texts such as "inf" or "nan", which can convert without being
    // usable numbers.
    if (ok && std::isfinite(value.real)) {
        value.kind = OrderConfigValue::Kind::Real;
        return value;
    }
    return std::nullopt;
}

} // namespace

QString OrderConfigValue::editorOf(const QString &valueType)
{
    if (valueType == u"BOOLEAN")
        return QStringLiteral("switch");
    if (valueType == u"NUMERIC" || valueType == u"AMOUNT")
        return QStringLiteral("number");
    if (valueType == u"FLOAT")
        return QStringLiteral("decimal");
    return QStringLiteral("text");
}

OrderConfigValue OrderConfigValue::parse(const QString &stored, const QString &valueType)
{
    OrderConfigValue value;
    if (isNumberType(valueType)) {
        if (const auto number = readAsNumber(stored))
            return *number;
        value.kind = Kind::Stored;
        value.text = stored;
    } else if (valueType == u"BOOLEAN") {
        value.kind = Kind::Flag;
        value.flag = stored.toLower() == u"true";
    } else {
        value.text = stored;
    }
    return value;
}

// There is no Stored result here, unlike in parse(): a typed text has no earlier stored form to
// preserve.
OrderConfigValue OrderConfigValue::readNumber(const QString &text)
{
    if (const auto number = readAsNumber(text))
        return *number;
    OrderConfigValue zero;
    zero.kind = Kind::Whole;
    return zero;
}

// The two number editors treat a stray character differently. "number" drops it and goes on, so
// "12a3" gives "123"; "decimal" keeps only the leading part that fits, so "12a3" gives "12" and
// "1.2.3" gives "1.2". A minus sign survives in neither.
QString OrderConfigValue::filterInput(const QString &editor, const QString &text)
{
    if (editor == u"number") {
        QString digits;
        for (const QChar c : text) {
            if (c >= u'0' && c <= u'9')
                digits.append(c);
        }
        return digits;
    }
    if (editor == u"decimal") {
        static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
        return leading.match(text).captured(0);
    }
    return text;
}

QString OrderConfigValue::toText() const
{
    switch (kind) {
    case Kind::Whole: return QString::number(whole);
    case Kind::Real: {
        // A real without a fraction keeps one decimal, so 2.0 is written "2.0" and reads back as
        // Real. Others use the shortest digits that give the same double again.
        if (real == std::trunc(real) && std::abs(real) < 1e15)
            return QString::number(real, 'f', 1);
        return QString::number(real, 'g', QLocale::FloatingPointShortest);
    }
    case Kind::Flag: return flag ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Text:
    case Kind::Stored: return text;
    }
    return text;
}

bool OrderConfigValue::operator==(const OrderConfigValue &other) const
{
    const auto numeric = [](const OrderConfigValue &v) { return v.kind == Kind::Whole || v.kind == Kind::Real; };
    if (numeric(*this) && numeric(other)) {
        const double a = kind == Kind::Whole ? double(whole) : real;
        const double b = other.kind == Kind::Whole ? double(other.whole) : other.real;
        return a == b;
    }
    // Outside numbers the kind must match too, so the text "5" differs from the number 5, whereas
    // 2.0 equals 2.
    if (kind != other.kind)
        return false;
    return kind == Kind::Flag ? flag == other.flag : text == other.text;
}

} // namespace velto

#pragma once

#include <QString>

namespace velto {

// One order configuration value as the section edits it: a whole number, a real number,
// a yes/no value or a text, read from its stored text by the configuration's value type.
// A number type whose stored text reads as no number keeps that text unchanged (Stored),
// so that saving other edits sends it back as it was instead of 0.
struct OrderConfigValue
{
    enum class Kind { Whole, Real, Flag, Text, Stored };

    Kind kind = Kind::Text;
    qint64 whole = 0;
    double real = 0;
    bool flag = false;
    QString text; // Text and Stored

    // The editor a value type gets: "switch", "number" (digits only), "decimal" (digits
    // with at most one point) or "text".
    static QString editorOf(const QString &valueType);
    // A stored text read by its value type (compared exactly): NUMERIC, AMOUNT and FLOAT
    // as a whole number, else a real number, else kept as stored; BOOLEAN true when its
    // lower case is "true"; anything else as text.
    static OrderConfigValue parse(const QString &stored, const QString &valueType);
    // A number field's text: a whole number, else a real number, else 0 (an emptied field).
    static OrderConfigValue readNumber(const QString &text);
    // What an editor of that kind keeps of a typed text.
    static QString filterInput(const QString &editor, const QString &text);

    // The text form shown in a field and sent on save: 15, 2.5, 2.0, true, a text.
    QString toText() const;

    // Numbers compare by value (5 equals 5.0); a kept stored text equals only itself.
    bool operator==(const OrderConfigValue &other) const;
};

} // namespace velto

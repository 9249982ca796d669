#include "import_result.h"

#include "read_error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace velto {

namespace {

using Json = nlohmann::ordered_json;

// The member under key, or nullptr when it is absent or null.
const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void fail(const char *key, const char *expected)
{
    ReadError error(std::string("expected ") + expected);
    error.prependKey(key);
    throw error;
}

// A count or row number: the server may write 3 as 3.0, so a whole real reads like the
// integer; a fraction, a negative, a non-finite or an out-of-range value is a miswritten
// answer and fails the read rather than show as a clean import.
qint64 wholeCount(const Json &v, const char *key)
{
    if (v.is_number_unsigned()) {
        if (v.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(v.get<quint64>());
    } else if (v.is_number_integer()) {
        if (v.get<qint64>() >= 0)
            return v.get<qint64>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 itself is out of range; every double below it converts exactly.
        if (std::isfinite(d) && d >= 0 && d < 9223372036854775808.0 && std::trunc(d) == d)
            return qint64(d);
    }
    fail(key, "a whole number from 0");
}

qint64 counter(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    return v ? wholeCount(*v, key) : 0;
}

QString text(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v)
        return QString();
    if (!v->is_string())
        fail(key, "a text");
    return QString::fromStdString(v->get<std::string>());
}

void readCounts(ImportCounts &out, const Json &json)
{
    out.totalRecords = counter(json, "totalRecords");
    out.validationFailedCount = counter(json, "validationFailedCount");
    out.validationPassedCount = counter(json, "validationPassedCount");
    out.createdCount = counter(json, "createdCount");
    out.updatedCount = counter(json, "updatedCount");
    out.skippedCount = counter(json, "skippedCount");
}

template <class T>
QList<T> objects(const Json &json, const char *key)
{
    QList<T> out;
    const Json *v = member(json, key);
    if (!v)
        return out;
    if (!v->is_array())
        fail(key, "a list");
    qsizetype i = 0;
    for (const auto &element : *v) {
        try {
            if (!element.is_object())
                throw ReadError("expected an object");
            out.append(T::fromJson(element));
        } catch (ReadError &e) {
            e.prependIndex(i);
            e.prependKey(key);
            throw;
        }
        ++i;
    }
    return out;
}

void requireObject(const Json &json, std::string_view record)
{
    if (!json.is_object()) {
        ReadError error("expected an object");
        error.setRecord(record);
        throw error;
    }
}

} // namespace

ImportError ImportError::fromJson(const Json &json)
{
    requireObject(json, "ImportError");
    ImportError out;
    if (const Json *row = member(json, "row"))
        out.row = wholeCount(*row, "row");
    text(json, "masterTestId"); // checked, not kept
    out.errorMessage = text(json, "errorMessage");
    return out;
}

SheetResult SheetResult::fromJson(const Json &json)
{
    requireObject(json, "SheetResult");
    SheetResult out;
    out.sheet = text(json, "sheet");
    readCounts(out, json);
    out.errors = objects<ImportError>(json, "errors");
    return out;
}

ImportResult ImportResult::fromJson(const Json &json)
{
    requireObject(json, "ImportResult");
    if (const Json *success = member(json, "success"); success && !success->is_boolean())
        fail("success", "true or false");
    text(json, "message"); // checked, not kept
    ImportResult out;
    readCounts(out, json);
    out.results = objects<SheetResult>(json, "results");
    return out;
}

} // namespace velto

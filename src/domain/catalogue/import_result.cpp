#include "import_result.h"

#include "read_error.h"

#include <nlohmann/json.hpp>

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

qint64 counter(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v)
        return 0;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_unsigned() && v->get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v->get<quint64>());
    fail(key, "an integer"); // 3.0 included: a count written as a real is a miswritten answer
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
    if (const Json *row = member(json, "row")) {
        if (!row->is_number_integer())
            fail("row", "an integer");
        out.row = row->get<qint64>();
    }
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

#pragma once

#include "json_fwd.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace velto {

// Turns a JSON object into a record; throws when it does not read.
template <typename T>
using Reader = std::function<T(const Json &)>;

// The envelope of every REST answer. Envelope calls never throw: a failure is an
// ApiResponse with success false and a fixed message.
template <typename T>
struct ApiResponse
{
    bool success = false;
    QString message;
    std::optional<T> data;

    static ApiResponse failure(const QString &message) { return {false, message, std::nullopt}; }
};

// The error that the raw verbs (getAny, postAny, getList) and the raw-body callers
// raise; its text form is "Exception: " followed by the message.
class ApiError : public std::runtime_error
{
public:
    explicit ApiError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
    QString text() const { return QStringLiteral("Exception: ") + message(); }
};

namespace envelope {

// The parts of an envelope body that do not depend on the record type.
struct Parts
{
    bool success = false;
    QString message;
    const Json *data = nullptr; // the "data" member when it is a JSON object
};

// Reads "meta"/"success"/"message"/"errors" and prints the raw-answer lines.
// Throws std::runtime_error when the body does not read as an envelope.
Parts read(const Json &body);

// The raw reader: "success" (boolean) and "message" (text) are required; "data" is
// answered as it is (null when absent). Prints nothing.
Parts readRaw(const Json &body, const Json **rawData);

} // namespace envelope

// Reads an envelope body with a record reader (the reader applies to "data" objects only).
template <typename T>
ApiResponse<T> readEnvelope(const Json &body, const Reader<T> &reader)
{
    const envelope::Parts parts = envelope::read(body);
    ApiResponse<T> out{parts.success, parts.message, std::nullopt};
    if (parts.data && reader)
        out.data = reader(*parts.data);
    return out;
}

// Reads an envelope body without a reader: data is the "data" member unconverted.
ApiResponse<Json> readRawEnvelope(const Json &body);

} // namespace velto

#pragma once

#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <string_view>

namespace velto {

// Raised by every record reader when a JSON value does not fit the record.
// message() is the bare reason; what() adds where it happened, for example
// "Verification.verificationMode.label: a required value is absent or null".
class ReadError : public std::runtime_error
{
public:
    explicit ReadError(std::string message);

    const std::string &message() const noexcept { return m_message; }
    // JSON keys and list indexes from the outermost record down, e.g. "navigation[2].id".
    const std::string &path() const noexcept { return m_path; }
    // The outermost record being read when the error left it.
    const std::string &record() const noexcept { return m_record; }

    const char *what() const noexcept override { return m_what.c_str(); }

    // Readers add context while the error travels outward.
    void prependKey(std::string_view key);
    void prependIndex(qsizetype index);
    void setRecord(std::string_view name);

private:
    void rebuild();

    std::string m_message;
    std::string m_path;
    std::string m_record;
    std::string m_what;
};

} // namespace velto

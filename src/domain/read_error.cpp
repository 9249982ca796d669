/*
 * Builds the place and the text of a read error while the exception travels outward: each level
 * puts its key or index in front of the path, and rebuild() renews the text that what() returns. A
 * bad id in a list grows from "id" to "[2].id" to "navigation[2].id".
 */
#include "read_error.h"

namespace velto {

// The base class is initialised first and copies the message, so moving it into m_message
// afterwards is in order.
ReadError::ReadError(std::string message) : std::runtime_error(message), m_message(std::move(message))
{
    rebuild();
}

void ReadError::prependKey(std::string_view key)
{
    if (m_path.empty() || m_path.front() == '[')
        m_path.insert(0, key);
    else
        m_path.insert(0, std::string(key) + '.');
    rebuild();
}

void ReadError::prependIndex(qsizetype index)
{
    const std::string segment = '[' + std::to_string(index) + ']';
    if (m_path.empty() || m_path.front() == '[')
        m_path.insert(0, segment);
    else
        m_path.insert(0, segment + '.');
    rebuild();
}

void ReadError::setRecord(std::string_view name)
{
    m_record = name;
    rebuild();
}

void ReadError::rebuild()
{
    std::string where = m_record;
    if (!m_path.empty()) {
        if (!where.empty() && m_path.front() != '[')
            where += '.';
        where += m_path;
    }
    m_what = where.empty() ? m_message : where + ": " + m_message;
}

} // namespace velto

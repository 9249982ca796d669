/*
 * Replaces the held filter values wholesale, reading the new ones against the specs of the old.
 */
#include "list_filters.h"

namespace velto {

void ListFilters::presetFrom(const QString &location)
{
    m_values = FilterValues::fromQuery(*m_values.specs(), location);
}

void ListFilters::takeSheetValues(const QVariantMap &values)
{
    m_values = FilterValues::fromMap(*m_values.specs(), values);
}

} // namespace velto

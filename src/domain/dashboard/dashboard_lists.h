#pragma once

// The dashboards draw a bounded number of each list's entries, so their records keep only
// the first kDashboardEntriesKept entries of a list read from an answer, with the number
// the answer held beside it (`<list>Total`, 0 when the list is whole). Every entry is
// still read: one that does not read fails the answer as before.

#include <QList>

#include <algorithm>
#include <optional>

namespace velto {

inline constexpr qsizetype kDashboardEntriesKept = 50;

// How many entries the answer's list held.
template <class T>
qsizetype entryCount(const QList<T> &kept, qsizetype total)
{
    return std::max(kept.size(), total);
}

template <class T>
qsizetype entryCount(const std::optional<QList<T>> &kept, qsizetype total)
{
    return kept ? entryCount(*kept, total) : 0;
}

} // namespace velto

#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

namespace velto {

// The time the app reads wherever a result depends on it (ages, deadlines, "Today",
// default dates): the system clock, or a time a test sets.
class Clock
{
public:
    static QDateTime now();
    static QDateTime nowUtc();
    static QDate today();

    // Tests: the time answered from now on; an empty function goes back to the system clock.
    static void set(std::function<QDateTime()> now);
};

} // namespace velto

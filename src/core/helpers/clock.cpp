/*
 * now() and nowUtc() ask one replaceable function on each call and fall back to the system clock
 * while it is empty.
 */
#include "clock.h"

namespace velto {

namespace {

std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}

} // namespace

QDateTime Clock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

QDateTime Clock::nowUtc()
{
    return source() ? source()().toUTC() : QDateTime::currentDateTimeUtc();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(std::function<QDateTime()> now)
{
    source() = std::move(now);
}

} // namespace velto

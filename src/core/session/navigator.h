#pragma once

#include <QString>

namespace velto {

// Page navigation by location ("/labs/7/orders?status=NEW"). The application's router
// implements it; services that move the user (sign-in, sign-out) hold only this.
class Navigator
{
public:
    virtual ~Navigator() = default;

    // Replaces the page stack with the pages of the location.
    virtual void go(const QString &location) = 0;
    // Adds the location's page on top of the current ones.
    virtual void push(const QString &location) = 0;
    // Removes the top page; does nothing when only the root page is left.
    virtual void pop() = 0;
    virtual bool canPop() const = 0;
    // The location of the page on top.
    virtual QString currentLocation() const = 0;
};

} // namespace velto

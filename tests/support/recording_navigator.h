#pragma once

#include "navigator.h"

#include <QStringList>

namespace velto::test {

// A navigator that only records where it was sent (go and push alike).
class RecordingNavigator : public Navigator
{
public:
    QStringList visited;
    void go(const QString &location) override { visited << location; }
    void push(const QString &location) override { visited << location; }
    void pop() override {}
    bool canPop() const override { return false; }
    QString currentLocation() const override { return visited.value(visited.size() - 1); }
};

} // namespace velto::test

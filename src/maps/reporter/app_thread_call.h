#pragma once

#include <QFuture>
#include <QString>
#include <functional>

namespace velto {

// Runs `read` on the application's thread and answers its outcome, for a caller on a worker
// thread. For state that has one owner there (the stored session): only the call and its
// answer cross.
QFuture<QString> askAppThread(std::function<QFuture<QString>()> read);

} // namespace velto

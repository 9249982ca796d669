#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// The operating system's per-user store for secrets (Secret Service on Linux,
// Credential Manager on Windows), keyed by text.
//
// Secrets never go anywhere else. When no store is reachable, reads answer none,
// writes and removals fail, and one console line (once per process) says that the
// session is kept in memory for this run only (LocalStorage does that).
//
// Credential Manager refuses entries above 2560 bytes, and a sign-in record can be
// longer. A value whose UTF-8 form exceeds the chunk size is therefore kept as pieces
// under "key#1" … "key#N" (each at most the chunk size, split between characters),
// with "key" itself holding the piece count. Reading understands both forms whatever
// the chunk size, so the size may change between releases.
//
// Failures: a future of write() or remove() that did not succeed carries a
// std::runtime_error whose message says why (continue with onFailed()).
class ProtectedStore
{
public:
    // The largest stored entry on this platform, in UTF-8 bytes; 0 = no limit.
#ifdef Q_OS_WIN
    static constexpr int platformChunkSize = 2048;
#else
    static constexpr int platformChunkSize = 0;
#endif
    // Smallest accepted chunk size: a piece must hold any character and the count entry.
    static constexpr int minimumChunkSize = 16;

    // "VeltoProvider", the service under which the application's entries are kept.
    static QString defaultService();

    // chunkSize: 0 or less stores every value whole; a positive size below
    // minimumChunkSize is raised to it.
    explicit ProtectedStore(const QString &service = defaultService(), int chunkSize = platformChunkSize);

    // The value under key; none when nothing is stored, a piece is missing, or the
    // store is unreachable. Never fails.
    QFuture<std::optional<QString>> read(const QString &key) const;
    // Completes once the value (all of its pieces) is stored; fails otherwise.
    QFuture<void> write(const QString &key, const QString &value) const;
    // Removes the value and its pieces; removing a missing key succeeds.
    QFuture<void> remove(const QString &key) const;

    // Whether some job of this process has failed for another reason than a missing
    // entry: the store is not reachable (or refuses us) in this run.
    static bool failedThisRun();

    // What this process has asked of the store so far: searches of the service over the
    // session bus (a read asks one first where the service may answer it) and keychain jobs
    // started. For tests.
    struct Traffic
    {
        int searches = 0;
        int jobs = 0;
    };
    static Traffic trafficForTesting();

    // Runs work on the thread that starts every keychain job of this process. The
    // keychain library and the secret service's client keep one queue and one session
    // per process, so a job of one's own (a test's raw look at an entry) starts there too.
    static void runOnJobThread(std::function<void()> work);

    QString service() const
    {
        return m_service;
    }
    int chunkSize() const
    {
        return m_chunkSize;
    }

private:
    QString m_service;
    int m_chunkSize;
};

} // namespace velto

#include "protected_store.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPromise>
#include <QSet>
#include <QThread>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>
#include <stdexcept>
#include <vector>

#if defined(Q_OS_LINUX)
#include <dbus/dbus.h>
#endif

namespace velto {

Q_LOGGING_CATEGORY(lcProtectedStore, "velto.storage")

namespace {

// Starts the entry that holds a piece count instead of a value. No value the
// application stores starts with U+0001; one that does is kept in pieces anyway, so
// a stored value is never mistaken for a count.
constexpr QChar countMarker(char16_t(0x0001));

QString countPrefix()
{
    return QString(countMarker) + QStringLiteral("chunks:");
}

QString countEntry(int count)
{
    return countPrefix() + QString::number(count);
}

// The piece count of a count entry; 0 when the entry is malformed or holds a value.
int pieceCount(const QString &stored)
{
    const QString prefix = countPrefix();
    if (!stored.startsWith(prefix))
        return 0;
    bool ok = false;
    const int count = stored.mid(prefix.size()).toInt(&ok);
    return ok && count > 0 ? count : 0;
}

QString pieceKey(const QString &key, int index)
{
    return key + QLatin1Char('#') + QString::number(index);
}

// Splits between characters (a surrogate pair stays whole) so that every piece's
// UTF-8 form fits in chunkSize bytes; chunkSize 0 keeps the value whole.
QStringList splitPieces(const QString &value, int chunkSize)
{
    if (chunkSize <= 0)
        return {value};
    QStringList pieces;
    QString current;
    qsizetype currentBytes = 0;
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype length = value.at(i).isHighSurrogate() && i + 1 < value.size() &&
                                         value.at(i + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
        const QStringView character = QStringView(value).mid(i, length);
        const qsizetype bytes = character.toUtf8().size();
        if (currentBytes + bytes > chunkSize && !current.isEmpty()) {
            pieces << current;
            current.clear();
            currentBytes = 0;
        }
        current += character;
        currentBytes += bytes;
        i += length;
    }
    if (!current.isEmpty())
        pieces << current;
    return pieces;
}

std::atomic<bool> g_failed = false;
// Counted on the keychain thread, read by tests.
std::atomic<int> g_searches = 0;
std::atomic<int> g_jobs = 0;

void noteUnavailable(const QString &error)
{
    if (!g_failed.exchange(true))
        qCWarning(lcProtectedStore).noquote()
            << "Protected store unavailable, the session is kept in memory for this run only:" << error;
}

// Callback layer over the keychain jobs. The keychain runs its jobs one after the
// other, in the order they were started.
enum class Outcome { Found, Missing, Failed };

struct ReadResult
{
    Outcome outcome;
    QString value;
    QString error;
};

using ReadDone = std::function<void(const ReadResult &)>;
// Called with no error on success.
using Done = std::function<void(const std::optional<QString> &error)>;
using Step = std::function<void(Done)>;

QString errorText(const QKeychain::Job *job)
{
    return job->errorString().isEmpty() ? QStringLiteral("unknown error") : job->errorString();
}

// The keychain's jobs run on a thread of their own. The first job of a run loads the
// secret service's library and agrees a session key with the service: milliseconds of
// processor time that the UI thread would otherwise spend while the first page is made.
// Jobs are asked for from the UI thread, and their answers come back to it, in order.
QObject *keychainContext()
{
    static QObject *context = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("keychain"));
        auto *object = new QObject;
        object->moveToThread(thread);
        thread->start();
        // Ended before the application object goes, so that no answer is posted to it after.
        qAddPostRoutine([] {
            QThread *running = keychainContext()->thread();
            running->quit();
            running->wait();
        });
        return object;
    }();
    return context;
}

#if defined(Q_OS_LINUX)
// The keychain reads through the Secret Service here, and its first job of a run loads the
// service's client library and opens an encrypted session with it (a Diffie-Hellman
// exchange: most of that job's processor time), also when the entry turns out to be missing,
// as on every first start. Asked first over the session bus, the service tells without
// either whether it holds anything of this program (the keychain's "server" attribute is the
// service); the keychain job runs only when it may. On KDE desktops the keychain keeps its
// entries in KWallet, where the service's answer proves nothing.
bool asksTheServiceFirst()
{
    static const bool applies = [] {
        const auto namesKde = [](const char *variable) {
            const QByteArray value = qgetenv(variable).toLower();
            return value.contains("kde") || value.contains("plasma");
        };
        return !qEnvironmentVariableIsSet("KDE_FULL_SESSION") && !namesKde("XDG_CURRENT_DESKTOP") &&
               !namesKde("DESKTOP_SESSION");
    }();
    return applies;
}

// The keychain thread's own connection to the session bus, made on its first question and
// kept for the run: the reference client library, already in the process with Qt's D-Bus
// module, asked in turn and blocking on the keychain thread alone. Qt's D-Bus module would
// start a connection thread of its own for the first start's few questions.
DBusConnection *sessionBus()
{
    static DBusConnection *bus = [] {
        DBusError error;
        dbus_error_init(&error);
        DBusConnection *connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (!connection)
            qCDebug(lcProtectedStore) << "No session bus:" << error.message;
        dbus_error_free(&error);
        if (connection)
            dbus_connection_set_exit_on_disconnect(connection, false);
        return connection;
    }();
    return bus;
}

// Services found to hold nothing of this program in this run; a write to one forgets it.
// Only the keychain thread reads and changes it.
QSet<QString> &heldNothing()
{
    static QSet<QString> services;
    return services;
}

void forgetHeldNothing(const QString &service)
{
    heldNothing().remove(service);
}

// On the keychain thread: whether the service may hold an entry of this program; also true
// when it did not answer (no session bus, no service), so that the keychain job reports that
// as it does. The search names the service alone, not the entry, and an empty answer is kept
// for the run (this process is the session's only writer): a first start, which finds nothing,
// then answers its other reads and the local sign-out's removals without asking again.
void askServiceHoldsAny(const QString &service, std::function<void(bool)> answer)
{
    if (heldNothing().contains(service)) {
        answer(false);
        return;
    }
    DBusConnection *bus = sessionBus();
    if (!bus || !dbus_connection_get_is_connected(bus)) {
        answer(true);
        return;
    }
    ++g_searches;
    DBusMessage *search = dbus_message_new_method_call("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                       "org.freedesktop.Secret.Service", "SearchItems");
    if (!search) {
        answer(true);
        return;
    }
    // SearchItems(a{ss} attributes) -> (ao unlocked, ao locked), the keychain's "server"
    // attribute being the service.
    const QByteArray server = service.toUtf8();
    const char *name = "server";
    const char *value = server.constData();
    DBusMessageIter arguments;
    DBusMessageIter attributes;
    DBusMessageIter entry;
    dbus_message_iter_init_append(search, &arguments);
    const bool built = dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{ss}", &attributes) &&
                       dbus_message_iter_open_container(&attributes, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
                       dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name) &&
                       dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &value) &&
                       dbus_message_iter_close_container(&attributes, &entry) &&
                       dbus_message_iter_close_container(&arguments, &attributes);

    bool mayHold = true;
    if (built) {
        DBusError error;
        dbus_error_init(&error);
        DBusMessage *reply = dbus_connection_send_with_reply_and_block(bus, search, DBUS_TIMEOUT_USE_DEFAULT, &error);
        if (reply) {
            char **unlocked = nullptr;
            char **locked = nullptr;
            int unlockedCount = 0;
            int lockedCount = 0;
            if (dbus_message_get_args(reply, &error, DBUS_TYPE_ARRAY, DBUS_TYPE_OBJECT_PATH, &unlocked, &unlockedCount,
                                      DBUS_TYPE_ARRAY, DBUS_TYPE_OBJECT_PATH, &locked, &lockedCount,
                                      DBUS_TYPE_INVALID)) {
                mayHold = unlockedCount > 0 || lockedCount > 0;
                dbus_free_string_array(unlocked);
                dbus_free_string_array(locked);
            }
            dbus_message_unref(reply);
        }
        if (dbus_error_is_set(&error))
            qCDebug(lcProtectedStore) << "The Secret Service did not answer a search:" << error.message;
        dbus_error_free(&error);
    }
    dbus_message_unref(search);
    if (!mayHold)
        heldNothing().insert(service);
    answer(mayHold);
}
#else
bool asksTheServiceFirst()
{
    return false;
}

void askServiceHoldsAny(const QString &, std::function<void(bool)> answer)
{
    answer(true);
}

void forgetHeldNothing(const QString &) {}
#endif

// On the keychain thread: runs each piece of work once the one before has called its
// `finished`, so that entries are read, written and removed in the order asked for, whether
// or not the service was asked first.
void runInTurn(std::function<void(std::function<void()> finished)> work)
{
    static std::deque<std::function<void(std::function<void()>)>> waiting;
    static bool running = false;
    static std::function<void()> next = [] {
        if (waiting.empty()) {
            running = false;
            return;
        }
        running = true;
        auto current = std::move(waiting.front());
        waiting.pop_front();
        // The next one starts from the event loop, not from inside the finished job's signal.
        current([] { QMetaObject::invokeMethod(keychainContext(), next, Qt::QueuedConnection); });
    };
    waiting.push_back(std::move(work));
    if (!running)
        next();
}

// Makes a job on the keychain thread and starts it; outcome reads the finished job there
// and gives what the asking side runs with it, on the UI thread. With noEntry, the job reads:
// where the service is asked first and holds no such entry, noEntry runs instead.
template <typename KeychainJob>
void startJob(const QString &service, const QString &key, std::function<void(KeychainJob *)> prepare,
              std::function<std::function<void()>(KeychainJob *)> outcome, std::function<void()> noEntry = {})
{
    QObject *asker = QCoreApplication::instance();
    Q_ASSERT(asker && QThread::currentThread() == asker->thread());
    // Held by pointer until used: a job or an answer dropped at exit (the keychain thread
    // ends first) is leaked, not destroyed. Destroying it would end the asker's promise and
    // run the steps waiting on it while the application is being torn down.
    auto *answerWith = new std::function<std::function<void()>(KeychainJob *)>(std::move(outcome));
    auto *answerMissing = noEntry && asksTheServiceFirst() ? new std::function<void()>(std::move(noEntry)) : nullptr;
    const auto answer = [asker](std::function<void()> *run) {
        QMetaObject::invokeMethod(
            asker,
            [run] {
                const std::function<void()> answered = std::move(*run);
                delete run;
                answered();
            },
            Qt::QueuedConnection);
    };
    ProtectedStore::runOnJobThread([=] {
        runInTurn([=](std::function<void()> finished) {
            const auto runJob = [=] {
                delete answerMissing;
                // It deletes itself once finished and never falls back to a plain file.
                ++g_jobs;
                auto *job = new KeychainJob(service);
                job->setAutoDelete(true);
                job->setInsecureFallback(false);
                job->setKey(key);
                if (prepare)
                    prepare(job);
                QObject::connect(
                    job, &QKeychain::Job::finished, job, [answer, answerWith, finished](QKeychain::Job *done) {
                        auto *run = new std::function<void()>((*answerWith)(static_cast<KeychainJob *>(done)));
                        delete answerWith;
                        answer(run);
                        finished();
                    });
                job->start();
            };
            if (!answerMissing) {
                runJob();
                return;
            }
            askServiceHoldsAny(service, [=](bool mayHold) {
                if (mayHold) {
                    runJob();
                    return;
                }
                delete answerWith;
                answer(answerMissing);
                finished();
            });
        });
    });
}

void readEntry(const QString &service, const QString &key, ReadDone done)
{
    startJob<QKeychain::ReadPasswordJob>(
        service, key, {},
        [done](QKeychain::ReadPasswordJob *read) {
            const auto error = read->error();
            const ReadResult result = error == QKeychain::NoError ? ReadResult{Outcome::Found, read->textData(), {}}
                                      : error == QKeychain::EntryNotFound
                                          ? ReadResult{Outcome::Missing, {}, {}}
                                          : ReadResult{Outcome::Failed, {}, errorText(read)};
            return [done, result] { done(result); };
        },
        [done] {
            done({Outcome::Missing, {}, {}});
        });
}

// The answer of a job that writes or removes: no error on success.
std::function<void()> settled(const Done &done, const QKeychain::Job *finished, bool missingIsFine)
{
    const auto error = finished->error();
    std::optional<QString> failure;
    if (error != QKeychain::NoError && !(missingIsFine && error == QKeychain::EntryNotFound))
        failure = errorText(finished);
    return [done, failure] { done(failure); };
}

void writeEntry(const QString &service, const QString &key, const QString &value, Done done)
{
    startJob<QKeychain::WritePasswordJob>(
        service, key,
        [service, value](QKeychain::WritePasswordJob *job) {
            forgetHeldNothing(service);
            job->setTextData(value);
        },
        [done](QKeychain::WritePasswordJob *finished) { return settled(done, finished, false); });
}

void removeEntry(const QString &service, const QString &key, Done done)
{
    startJob<QKeychain::DeletePasswordJob>(
        service, key, {}, [done](QKeychain::DeletePasswordJob *finished) { return settled(done, finished, true); });
}

// Runs the steps in order and stops at the first failure.
void runSteps(std::shared_ptr<const std::vector<Step>> steps, std::size_t index, Done done)
{
    if (index == steps->size()) {
        done(std::nullopt);
        return;
    }
    (*steps)[index]([steps, index, done](const std::optional<QString> &error) {
        if (error) {
            done(error);
            return;
        }
        runSteps(steps, index + 1, done);
    });
}

void readPieces(const QString &service, const QString &key, int index, int count, std::shared_ptr<QString> joined,
                std::function<void(const std::optional<QString> &)> answer)
{
    readEntry(service, pieceKey(key, index), [=](const ReadResult &result) {
        if (result.outcome == Outcome::Failed)
            noteUnavailable(result.error);
        if (result.outcome != Outcome::Found) {
            answer(std::nullopt);
            return;
        }
        joined->append(result.value);
        if (index == count)
            answer(*joined);
        else
            readPieces(service, key, index + 1, count, joined, answer);
    });
}

// Completes the promise with no error, or fails it with the error.
Done settle(std::shared_ptr<QPromise<void>> promise, const QString &what)
{
    return [promise, what](const std::optional<QString> &error) {
        if (error) {
            noteUnavailable(*error);
            promise->setException(
                std::make_exception_ptr(std::runtime_error((what + QStringLiteral(": ") + *error).toStdString())));
        }
        promise->finish();
    };
}

} // namespace

void ProtectedStore::runOnJobThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(keychainContext(), std::move(work), Qt::QueuedConnection);
}

bool ProtectedStore::failedThisRun()
{
    return g_failed.load();
}

ProtectedStore::Traffic ProtectedStore::trafficForTesting()
{
    return {g_searches.load(), g_jobs.load()};
}

QString ProtectedStore::defaultService()
{
    return QStringLiteral("VeltoProvider");
}

ProtectedStore::ProtectedStore(const QString &service, int chunkSize)
    : m_service(service), m_chunkSize(chunkSize <= 0 ? 0 : std::max(chunkSize, minimumChunkSize))
{
}

QFuture<std::optional<QString>> ProtectedStore::read(const QString &key) const
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto answer = [promise](const std::optional<QString> &value) {
        promise->addResult(value);
        promise->finish();
    };
    const QString service = m_service;
    readEntry(service, key, [=](const ReadResult &result) {
        if (result.outcome == Outcome::Failed)
            noteUnavailable(result.error);
        if (result.outcome != Outcome::Found) {
            answer(std::nullopt);
            return;
        }
        if (!result.value.startsWith(countMarker)) {
            answer(result.value);
            return;
        }
        const int count = pieceCount(result.value);
        if (count == 0)
            answer(std::nullopt);
        else
            readPieces(service, key, 1, count, std::make_shared<QString>(), answer);
    });
    return promise->future();
}

QFuture<void> ProtectedStore::write(const QString &key, const QString &value) const
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const Done done = settle(promise, QStringLiteral("Could not store \"%1\"").arg(key));
    const QString service = m_service;
    const int chunkSize = m_chunkSize;
    // The earlier value's piece count tells which pieces become stale.
    readEntry(service, key, [=](const ReadResult &previous) {
        if (previous.outcome == Outcome::Failed) {
            done(previous.error);
            return;
        }
        const int oldCount = previous.outcome == Outcome::Found ? pieceCount(previous.value) : 0;
        auto steps = std::make_shared<std::vector<Step>>();
        const bool inPieces = value.startsWith(countMarker) || (chunkSize > 0 && value.toUtf8().size() > chunkSize);
        int newCount = 0;
        if (!inPieces) {
            steps->push_back([=](Done next) { writeEntry(service, key, value, next); });
        } else {
            // The count goes last, once every piece is stored.
            const QStringList pieces = splitPieces(value, chunkSize);
            newCount = int(pieces.size());
            for (int i = 1; i <= newCount; ++i) {
                const QString piece = pieces.at(i - 1);
                steps->push_back([=](Done next) { writeEntry(service, pieceKey(key, i), piece, next); });
            }
            steps->push_back([=](Done next) { writeEntry(service, key, countEntry(newCount), next); });
        }
        for (int i = newCount + 1; i <= oldCount; ++i)
            steps->push_back([=](Done next) { removeEntry(service, pieceKey(key, i), next); });
        runSteps(steps, 0, done);
    });
    return promise->future();
}

QFuture<void> ProtectedStore::remove(const QString &key) const
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const Done done = settle(promise, QStringLiteral("Could not remove \"%1\"").arg(key));
    const QString service = m_service;
    readEntry(service, key, [=](const ReadResult &previous) {
        if (previous.outcome == Outcome::Failed) {
            done(previous.error);
            return;
        }
        if (previous.outcome == Outcome::Missing) {
            done(std::nullopt);
            return;
        }
        // The count goes first so that no count is left pointing at removed pieces.
        const int oldCount = pieceCount(previous.value);
        auto steps = std::make_shared<std::vector<Step>>();
        steps->push_back([=](Done next) { removeEntry(service, key, next); });
        for (int i = 1; i <= oldCount; ++i)
            steps->push_back([=](Done next) { removeEntry(service, pieceKey(key, i), next); });
        runSteps(steps, 0, done);
    });
    return promise->future();
}

} // namespace velto

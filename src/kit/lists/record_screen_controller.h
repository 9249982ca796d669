#pragma once

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velto {

// What one load of a record page brought. It is read on the application's thread, and
// only when it belongs to the page's latest load, so a slow earlier answer never
// replaces a later one.
class RecordLoad
{
public:
    enum Kind { Record, Failed, Nothing, Cleared };

    // The record came: `take` keeps it in the controller (it runs only for the latest
    // load, while the controller lives), and the page shows it.
    static RecordLoad record(std::function<void()> take) { return RecordLoad(Record, std::move(take), {}); }
    // The load failed: the error view shows the text, with its retry.
    static RecordLoad failed(const QString &errorText) { return RecordLoad(Failed, {}, errorText); }
    // The load brought nothing new: a record already taken stays shown. With none, the
    // load counts as failed with the text, or, without a text, the page goes on waiting
    // for a record (loading) as a page fed by more than this load does.
    static RecordLoad nothing(const QString &errorText = QString()) { return RecordLoad(Nothing, {}, errorText); }

    // The load says there is no record: `take` clears it, and the page waits for one
    // again (loading), as a page fed by more than this load does.
    static RecordLoad cleared(std::function<void()> take) { return RecordLoad(Cleared, std::move(take), {}); }

    RecordLoad() = default;
    Kind kind() const { return m_kind; }
    QString errorText() const { return m_errorText; }
    void take() const
    {
        if (m_take)
            m_take();
    }

private:
    RecordLoad(Kind kind, std::function<void()> take, const QString &errorText)
        : m_kind(kind), m_take(std::move(take)), m_errorText(errorText)
    {
    }
    Kind m_kind = Failed;
    std::function<void()> m_take;
    QString m_errorText;
};

// The controller of a page that shows one record, with its lifecycle: the state, the
// request generation that keeps only the last load shown, the reload, the failure and
// its retry, and the update a card or sheet hands back. A subclass only says how a load
// is asked for (fetch) and how the record it brings is kept. Made by a QML page, it starts
// once when the page has been completed; C++ calls start().
//
// QML:
//   state       WaitingForUser (before the first load could start, or while it waits for
//               what it needs before its request) | Loading | Shown | Failed (errorText;
//               the error view with retry)
//   errorText   the failure's text ("" unless Failed)
//   loading     a load runs with nothing shown (WaitingForUser or Loading)
//   refreshing  a reload runs over the shown record, which stays shown (only for a
//               controller that reloads over its record; see setReloadsOverRecord)
//   canView     the user holds the page's capability
// refresh() loads again (the error view's retry too); onUpdated(record) shows the given
// record at once (no request), or loads again when the value holds none. Either way a
// list of such records kept under the page hears of the change.
class RecordScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the record pages' controllers")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool canView READ canView NOTIFY accessChanged)

public:
    enum State { WaitingForUser, Loading, Shown, Failed };
    Q_ENUM(State)

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    bool loading() const { return m_state == WaitingForUser || m_state == Loading; }
    bool refreshing() const { return m_refreshing; }
    bool canView() const;

    // The first load; once. A page that starts more than its load extends it.
    Q_INVOKABLE virtual void start();
    // The user's reload (Refresh, the pull, the retry); a page that reloads more than its
    // record with it extends it.
    Q_INVOKABLE virtual void refresh();
    Q_INVOKABLE void onUpdated(const QVariant &record);

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void stateChanged();
    void accessChanged();

protected:
    // capability: the one the user needs ("" for none), with the failure text of a load
    // without it; recordKind: the kind of record announced to the lists ("" for none).
    RecordScreenController(const QString &capability, const QString &deniedText, const QString &recordKind,
                           QObject *parent);

    // Asks for the record. The future's failure (an exception) shows as the error view with
    // its text; a subclass that words it otherwise handles it in the chain it returns. A
    // record made of several calls joins them first (QtFuture::whenAll(...).then(...)) and
    // answers one RecordLoad whose closure keeps every part.
    virtual QFuture<RecordLoad> fetch() = 0;
    // What a load needs before its request (the signed-in user's id, say): while
    // prepared() is false a load first waits for prepare(), under WaitingForUser.
    virtual bool prepared() const { return true; }
    virtual QFuture<void> prepare() { return {}; }
    // Shows a record handed over by a card; false when the value holds none.
    virtual bool takeRecord(const QVariant &record) = 0;
    // The shown record as the pages pass it around.
    virtual QVariant record() const = 0;

    // A reload of a shown record keeps it on screen (refreshing) instead of going back to
    // the loading view. Off by default.
    void setReloadsOverRecord(bool on) { m_reloadsOverRecord = on; }
    // A record has been taken (by a load, an update or a push) since the controller was made.
    bool hasRecord() const { return m_hasRecord; }
    bool started() const { return m_started; }
    // A record came another way than by a load (pushed by a channel): it shows at once, and
    // a load still running is not cut short (its answer may replace it).
    void pushed();

private:
    void load();
    void request(quint64 generation);
    void finish(quint64 generation, const RecordLoad &load);
    void setState(State state, const QString &errorText = QString(), bool refreshing = false);
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    void announce();

    QString m_capability;
    QString m_deniedText;
    QString m_recordKind;
    State m_state = WaitingForUser;
    QString m_errorText;
    bool m_refreshing = false;
    bool m_reloadsOverRecord = false;
    bool m_hasRecord = false;
    quint64 m_generation = 0;
    quint64 m_announced = 0; // the generation whose record the lists are to hear of
    bool m_started = false;
};

} // namespace velto

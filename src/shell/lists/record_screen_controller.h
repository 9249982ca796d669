#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The controller of a page that shows one record: its state, the request generation that
// keeps only the last load shown, refresh, and the update a card or sheet hands back.
// Made by a QML page, it starts once when the page has been completed; C++ calls start().
//
// QML:
//   state       WaitingForUser (before the first load could start) | Loading | Shown |
//               Failed (errorText; the error view with retry)
//   canView     the user holds the page's capability
// refresh() loads again; onUpdated(record) shows the given record at once (no request),
// or loads again when the value holds none. Either way a list of such records kept under
// the page hears of the change.
class RecordScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the record pages' controllers")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canView READ canView NOTIFY accessChanged)

public:
    enum State { WaitingForUser, Loading, Shown, Failed };
    Q_ENUM(State)

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    bool canView() const;

    // The first load; once.
    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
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

    // Starts the load of one generation; it ends in shown() or fail() with it.
    virtual void fetch(quint64 generation) = 0;
    // Shows a record handed over by a card; false when the value holds none.
    virtual bool takeRecord(const QVariant &record) = 0;
    // The shown record as the pages pass it around.
    virtual QVariant record() const = 0;

    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    void setState(State state, const QString &errorText = QString());
    // The generation's record has been taken: shown, when it is still the last load.
    void shown(quint64 generation);
    void fail(quint64 generation, const QString &text);

private:
    void load();
    void announce();

    QString m_capability;
    QString m_deniedText;
    QString m_recordKind;
    State m_state = WaitingForUser;
    QString m_errorText;
    quint64 m_generation = 0;
    quint64 m_announced = 0; // the generation whose record the lists are to hear of
    bool m_started = false;
};

} // namespace velto

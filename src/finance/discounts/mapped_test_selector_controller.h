#pragma once

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The search of the lab's mapped tests that picks mappings for a bulk discount: every
// change of the text waits searchDelay ms (400) and then asks for the first twelve
// mapped tests that match it (all of them for an empty text). Only the newest search's
// answer is shown; a row that does not read, or whose mapping has no id, is left out.
//
// QML:
//   labId        the lab searched
//   searchText   the field's text; setting it (re)starts the wait
//   searching    the newest search is out
//   results      [{id, title}]: the mapping id and the mapping's test name (the test's
//                name when the mapping has none), in the order answered
//   hint         "No mapped tests found" / "Type to search mapped tests" while there
//                is nothing to list, else ""
//   searchDelay  the wait in ms
class MappedTestSelectorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY resultsChanged)
    Q_PROPERTY(int searchDelay READ searchDelay WRITE setSearchDelay NOTIFY searchDelayChanged)

public:
    explicit MappedTestSelectorController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool searching() const { return m_searching; }
    QVariantList results() const { return m_results; }
    QString hint() const;
    int searchDelay() const { return m_debounce.interval(); }
    void setSearchDelay(int ms);

signals:
    void labIdChanged();
    void searchTextChanged();
    void resultsChanged();
    void searchDelayChanged();

private:
    void search(const QString &text);

    QString m_labId;
    QString m_searchText;
    bool m_searching = false;
    QVariantList m_results;
    quint64 m_generation = 0;
    QTimer m_debounce;
};

} // namespace velto

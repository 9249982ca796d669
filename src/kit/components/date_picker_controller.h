#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The month page and the choice of DatePickerDialog. Dates cross to QML as "yyyy-MM-dd"
// texts: a QDate would become the start of its day in UTC there, the day before west of
// Greenwich.
//
// QML:
//   firstDate, lastDate    the range that can be chosen ("" for no bound)
//   selectedDate           the chosen day ("" for none); setting it shows its month
//   shownYear, shownMonth  the month page (shownMonth 0-11, as MonthGrid counts)
//   monthTitle             "March 2025"; headline: the chosen day, "Wed, 5 Mar", or "Select date"
//   canShowPrevious, canShowNext   whether the range goes on in that direction
//   showPrevious(), showNext()     turn the page
//   showMonthOf(date)      shows the month of a "yyyy-MM-dd" day, kept to the range's pages
//   selectable(year, month, day)   inside the range (month 0-11)
//   isSelected(year, month, day)
//   select(year, month, day)       chooses a selectable day
//   move(days)             moves the choice by days (arrow keys), kept in the range; with no
//                          choice yet it starts from the last day of the range or today
//   weekdays               the narrow day names of a week, from the locale's first day
//   cells                  the month page: six weeks of {day, month (0-11), year, inMonth,
//                          today, selectable, chosen}, from the week holding the first day
class DatePickerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstDate READ firstDate WRITE setFirstDate NOTIFY rangeChanged)
    Q_PROPERTY(QString lastDate READ lastDate WRITE setLastDate NOTIFY rangeChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY pageChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY pageChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY pageChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY selectionChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY pageChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY pageChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)

public:
    explicit DatePickerController(QObject *parent = nullptr);

    static QString toText(const QDate &date);
    static QDate fromText(const QString &text);

    QString firstDate() const { return toText(m_first); }
    void setFirstDate(const QString &text);
    QString lastDate() const { return toText(m_last); }
    void setLastDate(const QString &text);
    QString selectedDate() const { return toText(m_selected); }
    void setSelectedDate(const QString &text);
    QDate selected() const { return m_selected; }
    int shownYear() const { return m_page.year(); }
    int shownMonth() const { return m_page.month() - 1; }
    QString monthTitle() const;
    QString headline() const;
    bool canShowPrevious() const;
    bool canShowNext() const;
    static QStringList weekdays();
    QVariantList cells() const;

    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    Q_INVOKABLE void showMonthOf(const QString &date);
    Q_INVOKABLE bool selectable(int year, int month, int day) const;
    Q_INVOKABLE bool isSelected(int year, int month, int day) const;
    Q_INVOKABLE void select(int year, int month, int day);
    Q_INVOKABLE void move(int days);

signals:
    void rangeChanged();
    void selectionChanged();
    void pageChanged();
    void cellsChanged();

private:
    bool inRange(const QDate &date) const;
    void showPageOf(const QDate &date);

    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QDate m_page; // the first day of the month shown
};

} // namespace velto

#pragma once

#include "lab_order_list_model.h"
#include "theme_data.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velto {

class OrderTransitionRunner;

// The order cards of one order list: their look (the order UI configuration and the theme
// they are worked out with, handed to the list model's card roles) and their event
// buttons. Each row's events run through a transition runner of the list-card kind, kept
// while the row is in the list: several events of one row may be in flight at once, each
// with its own busy flag, and the answer of a row that has left the list is dropped.
//
// QML: model (the list's LabOrderListModel), theme (Theme.data). The order UI configuration
// is read from its process-wide holder, as the order page's header reads it, and the cards
// are restyled whenever it changes. pressEvent(row, index) runs the row's index-th event; openSla(row)
// opens the order on its service-level information. updated(order) hands over the order
// that an event returned (an opaque LabOrderItem value) for the list to patch its row;
// finished(orderId, code) ends each press that ran a transition flow, whatever came of it.
class LabOrderCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::LabOrderListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(velto::ThemeData theme READ theme WRITE setTheme NOTIFY themeChanged)

public:
    explicit LabOrderCardController(QObject *parent = nullptr);

    LabOrderListModel *model() const { return m_model; }
    void setModel(LabOrderListModel *model);
    ThemeData theme() const { return m_theme; }
    void setTheme(const ThemeData &theme);

    // Whether an event of the order is in flight.
    bool isBusy(const QString &orderId, const QString &code) const;

    Q_INVOKABLE void pressEvent(int row, int index);
    Q_INVOKABLE void openSla(int row);

signals:
    void modelChanged();
    void themeChanged();
    void updated(const QVariant &order);
    void finished(const QString &orderId, const QString &code);

private:
    OrderTransitionRunner *runnerFor(const QString &orderId);
    void dropGoneRows();
    void restyle();

    QPointer<LabOrderListModel> m_model;
    ThemeData m_theme;
    QHash<QString, OrderTransitionRunner *> m_runners; // by order id
};

} // namespace velto

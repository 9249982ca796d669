#pragma once

// Order views in the shared view window: a card or sheet in the app's look with the order
// module imported, and the page of one demo order.

#include "order/lab_order_item.h"
#include "order_access.h"
#include "view_window.h"

#include <QTest>

namespace velto::test {

// `body` goes into the window (id `window`), which holds `order`; empty on failure.
inline QQuickWindow *showOrderCard(ViewWindow &view, const QByteArray &body, const QVariant &order, int width,
                                   int height)
{
    return view.openStyled(" property var order\n" + body, {width, height}, "import Velto.Orders\n",
                           {{"order", order}});
}

// An order sheet in a card that fills the window: `sheet` names the component; it gets
// the objectName "sheet", the window's order and the order as a map. Empty on failure.
inline QObject *showOrderSheet(ViewWindow &view, const QByteArray &sheet, const LabOrderItem &order, int width,
                               int height)
{
    QQuickWindow *window = showOrderCard(view,
                                         " property var orderData: ({})\n"
                                         "AppCard { anchors.fill: parent; anchors.margins: 16; padding: 0\n " +
                                             sheet +
                                             " { objectName: \"sheet\"; anchors.fill: parent; order: window.order\n"
                                             "  orderData: window.orderData } }",
                                         orders::toVariant(order), width, height);
    if (!window)
        return nullptr;
    window->setProperty("orderData", order.toVariantMap());
    return view.find(QStringLiteral("sheet"));
}

// Opens the page of the order of LAB-001 and waits for its content.
inline bool openOrderPage(ViewWindow &view, const QString &orderId, int width, int height)
{
    const QVariantMap args{{"labId", "LAB-001"}, {"orderId", orderId}};
    return view.openPage(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml")), args,
                         {width, height}) &&
           QTest::qWaitFor([&view] { return view.shown(QStringLiteral("orderContent")); }, 15000);
}

} // namespace velto::test

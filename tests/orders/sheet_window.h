#pragma once

// An order sheet shown offscreen in a card that fills a window, with the ways its tests
// find, press and type into its items.

#include "find_named.h"
#include "inline_window.h"
#include "order/lab_order_item.h"
#include "order_access.h"

#include <QtTest>

namespace velto::test {

class SheetWindow
{
public:
    // `sheet` names the component; it gets the objectName "sheet", the window's order and
    // the order as a map. Empty on failure.
    QObject *show(const QByteArray &sheet, const LabOrderItem &order, int width, int height)
    {
        QString error;
        if (!m_view.load("property var order\n property var orderData: ({})\n"
                         " color: Theme.colors.scaffoldBackground\n"
                         "AppCard { anchors.fill: parent; anchors.margins: 16; padding: 0\n " + sheet +
                             " { objectName: \"sheet\"; anchors.fill: parent; order: window.order\n"
                             "  orderData: window.orderData } }",
                         width, height, &error, "import Velto.Orders")) {
            qWarning().noquote() << error;
            return nullptr;
        }
        m_view.window()->setProperty("order", orders::toVariant(order));
        m_view.window()->setProperty("orderData", order.toVariantMap());
        if (!QTest::qWaitForWindowExposed(m_view.window()))
            return nullptr;
        return findNamed(m_view.window(), QStringLiteral("sheet"));
    }
    void close() { m_view.close(); }
    QQuickWindow *window() const { return m_view.window(); }

    QQuickItem *item(const QString &name, QObject *in = nullptr) const
    {
        return qobject_cast<QQuickItem *>(findNamed(in ? in : m_view.window(), name));
    }
    // The text of a named item while it is visible, else "".
    QString shownText(const QString &name, QObject *in = nullptr) const
    {
        QQuickItem *shown = item(name, in);
        return shown && shown->isVisible() ? shown->property("text").toString() : QString();
    }
    // Presses an item once it is laid out; false when it never was.
    bool click(QQuickItem *target) const
    {
        if (!target || !QTest::qWaitFor([&] { return target->isVisible() && target->width() > 0; }))
            return false;
        m_view.click(target);
        return true;
    }
    // Replaces the text of an entry by typing.
    bool typeInto(QQuickItem *entry, const QString &text) const
    {
        if (!click(entry) || !QTest::qWaitFor([&] { return entry->hasActiveFocus(); }))
            return false;
        QTest::keyClick(m_view.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.window(), Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(m_view.window(), c.toLatin1());
        return true;
    }

private:
    InlineWindow m_view;
};

} // namespace velto::test

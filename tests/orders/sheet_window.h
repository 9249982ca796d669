#pragma once

// An order sheet in a card that fills the window (on the card window: the order module,
// the app's colours and style, a widget host), with the ways its tests find, press and
// type into its items.

#include "card_window.h"
#include "order/lab_order_item.h"
#include "order_access.h"

namespace velto::test {

class SheetWindow
{
public:
    // `sheet` names the component; it gets the objectName "sheet", the window's order and
    // the order as a map. Empty on failure.
    QObject *show(const QByteArray &sheet, const LabOrderItem &order, int width, int height)
    {
        QQuickWindow *window = m_card.show(" property var orderData: ({})\n"
                                           "AppCard { anchors.fill: parent; anchors.margins: 16; padding: 0\n " + sheet +
                                               " { objectName: \"sheet\"; anchors.fill: parent; order: window.order\n"
                                               "  orderData: window.orderData } }",
                                           orders::toVariant(order), width, height);
        if (!window)
            return nullptr;
        window->setProperty("orderData", order.toVariantMap());
        return m_card.find(QStringLiteral("sheet"));
    }
    void close() { m_card.close(); }
    QQuickWindow *window() const { return m_card.window(); }

    QQuickItem *item(const QString &name, QObject *in = nullptr) const
    {
        return qobject_cast<QQuickItem *>(findNamed(in ? in : window(), name));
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
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Replaces the text of an entry by typing.
    bool typeInto(QQuickItem *entry, const QString &text) const
    {
        if (!click(entry) || !QTest::qWaitFor([&] { return entry->hasActiveFocus(); }))
            return false;
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window(), Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
        return true;
    }

private:
    CardWindow m_card;
};

} // namespace velto::test

#pragma once

#include "order/lab_order_item.h"
#include "order_action_list_model.h"
#include "order_tools_controller.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class OrderTransitionRunner;
struct AppointmentSlot;

// The actions card of the order page: a button per allowed event ("Quick Actions",
// sorted by displayOrder) and per shown tool ("Tools": enabled, not "INTERNAL", the
// first four until expanded). The card's busy flags and expansion live as long as the
// card, across new orders handed in.
//
// QML: order (the shown order, an opaque value from the page), events, tools (the shown
// tools), toolCount (all of them), toolsExpanded, toolsToggleText ("" with four or fewer
// tools), empty (no events and no tools: the card takes no space).
// toolActions: what a tool press does (links, copies, utility requests, pages; its
// dialogs and the file view are shown from its signals). A tool's own rules decide
// first; only a "BOTTOM_SHEET" tool that they do not handle reaches the sheet routing,
// and one whose code has no sheet falls back to its own effect, never to a transition.
// pressEvent(row), pressTool(row), toggleTools(); a sheet's outcome comes back through
// sheetDone(order), agentChosen(id, name) and slotChosen(code, date, slot).
// Signals: updated(order) after each success (an invalid value: fetch the order again);
// sheetRequested(sheet, code, payload) names the sheet to show.
class OrderActionsCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(velto::OrderActionListModel *events READ events CONSTANT)
    Q_PROPERTY(velto::OrderActionListModel *tools READ tools CONSTANT)
    Q_PROPERTY(int toolCount READ toolCount NOTIFY orderChanged)
    Q_PROPERTY(bool toolsExpanded READ toolsExpanded NOTIFY toolsExpandedChanged)
    Q_PROPERTY(QString toolsToggleText READ toolsToggleText NOTIFY toolsExpandedChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY orderChanged)
    Q_PROPERTY(velto::OrderToolsController *toolActions READ toolActions CONSTANT)

public:
    static constexpr int collapsedTools = 4;

    explicit OrderActionsCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);
    OrderActionListModel *events() const { return m_events; }
    OrderActionListModel *tools() const { return m_tools; }
    int toolCount() const { return int(m_allTools.size()); }
    bool toolsExpanded() const { return m_toolsExpanded; }
    QString toolsToggleText() const;
    bool isEmpty() const { return m_eventList.isEmpty() && m_allTools.isEmpty(); }
    OrderTransitionRunner *runner() const { return m_runner; }
    OrderToolsController *toolActions() const { return m_toolActions; }
    // A transition or a utility request of the code is running.
    bool isBusy(const QString &code) const;

    // The sheet of a code, or "" when the code has none: the selectors depend on the
    // order's service type value.
    static QString sheetFor(const QString &code, const QString &serviceType);
    // The order's events sorted by displayOrder; its shown tools likewise (all of them).
    static QList<LabOrderEvent> eventsOf(const LabOrderItem &order);
    static QList<LabOrderAction> toolsOf(const LabOrderItem &order);

    Q_INVOKABLE void pressEvent(int row);
    Q_INVOKABLE void pressTool(int row);
    Q_INVOKABLE void toggleTools();
    Q_INVOKABLE void sheetDone(const QVariant &order);
    Q_INVOKABLE void agentChosen(const QString &agentId, const QString &agentName);
    void slotChosen(const QString &code, const QString &dateText, const AppointmentSlot &slot);
    // The same with the slot as the slot view hands it over (an opaque AppointmentSlot).
    Q_INVOKABLE void chooseSlot(const QString &code, const QString &dateText, const QVariant &slot);

signals:
    void orderChanged();
    void toolsExpandedChanged();
    void updated(const QVariant &order);
    void sheetRequested(const QString &sheet, const QString &code, const QVariant &payload);

private:
    void openBottomSheet(const QString &code, const std::optional<JsonObject> &payload, const LabOrderEvent *event);
    void rebuildTools();

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    QList<LabOrderEvent> m_eventList;
    QList<LabOrderAction> m_allTools;
    OrderActionListModel *m_events;
    OrderActionListModel *m_tools;
    OrderTransitionRunner *m_runner;
    OrderToolsController *m_toolActions;
    bool m_toolsExpanded = false;
};

} // namespace velto

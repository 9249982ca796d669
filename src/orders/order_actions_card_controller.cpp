/*
 * Turns an order into event buttons and tool buttons, and routes a press to a transition, a bottom
 * sheet, another page or the tools controller. setOrder() caches the sorted lists and fills the
 * models from them, so a pressed row is an index into those lists. A sheet answers later through
 * sheetDone(), agentChosen(), slotChosen() or chooseSlot(), which either pass the order on or
 * start a transition with the chosen data. Presses and choices do nothing until an order has been
 * set.
 */
#include "order_actions_card_controller.h"

#include "screen_context.h"

#include "date_helper.h"
#include "navigator.h"
#include "order_access.h"
#include "order_tools_controller.h"
#include "order_transition_runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace velto {

OrderActionsCardController::OrderActionsCardController(QObject *parent)
    : QObject(parent), m_events(new OrderActionListModel(this)), m_tools(new OrderActionListModel(this)),
      m_runner(new OrderTransitionRunner(TransitionPolicy::actionsCard(), this)),
      m_toolActions(new OrderToolsController(this))
{
    // One busy map for the card: an event button spins while a request of its code runs,
    // whether a transition or a tool's utility request sent it.
    const auto busyChanged = [this](const QString &code, bool) { m_events->setBusy(code, isBusy(code)); };
    // The signal's own flag is ignored and isBusy() asked again: when a transition ends while a
    // utility request of the same code still runs, the button keeps spinning.
    connect(m_runner, &OrderTransitionRunner::busyChanged, this, busyChanged);
    connect(m_toolActions, &OrderToolsController::busyChanged, this, busyChanged);
    connect(m_runner, &OrderTransitionRunner::updated, this, &OrderActionsCardController::updated);
    connect(m_toolActions, &OrderToolsController::sheetRequested, this,
            [this](const QString &code, const QVariant &payload) {
                if (!m_order)
                    return;
                // A payload of another type is left out of the sheet request, which then carries
                // an invalid value; runEffect() below still gets the original.
                std::optional<JsonObject> sheetPayload;
                if (payload.metaType() == QMetaType::fromType<JsonObject>())
                    sheetPayload = payload.value<JsonObject>();
                // Tested here first because openBottomSheet() gets no event from a tool and would
                // do nothing for a code without a sheet.
                if (sheetFor(code, m_order->serviceType.value).isEmpty())
                    m_toolActions->runEffect(m_toolActions->actionOf(code, QString(), payload));
                else
                    openBottomSheet(code, sheetPayload, nullptr);
            });
}

bool OrderActionsCardController::isBusy(const QString &code) const
{
    return m_runner->isBusy(code) || m_toolActions->isBusy(code);
}

QList<LabOrderEvent> OrderActionsCardController::eventsOf(const LabOrderItem &order)
{
    QList<LabOrderEvent> events = order.allowedEvents.value_or(QList<LabOrderEvent>());
    // Stable, so events with an equal displayOrder keep the order they came in: 2a, 1, 2b becomes
    // 1, 2a, 2b.
    std::stable_sort(events.begin(), events.end(),
                     [](const LabOrderEvent &a, const LabOrderEvent &b) { return a.displayOrder < b.displayOrder; });
    return events;
}

QList<LabOrderAction> OrderActionsCardController::toolsOf(const LabOrderItem &order)
{
    QList<LabOrderAction> tools;
    for (const LabOrderAction &action : order.allowedActions.value_or(QList<LabOrderAction>())) {
        if (action.enabled && action.actionType != QLatin1String("INTERNAL"))
            tools.append(action);
    }
    std::stable_sort(tools.begin(), tools.end(),
                     [](const LabOrderAction &a, const LabOrderAction &b) { return a.displayOrder < b.displayOrder; });
    return tools;
}

void OrderActionsCardController::setOrder(const QVariant &order)
{
    // A value that holds no order is ignored, and the card keeps the one it had.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void OrderActionsCardController::setOrder(const LabOrderItem &order)
{
    m_order = order;
    m_orderValue = orders::toVariant(order);
    m_toolActions->setOrder(order);
    m_eventList = eventsOf(order);
    m_allTools = toolsOf(order);
    QList<OrderActionListModel::Button> buttons;
    for (const LabOrderEvent &event : std::as_const(m_eventList)) {
        OrderActionListModel::Button button = OrderActionListModel::fromEvent(event);
        // A new button starts idle and busyChanged reports changes only, so a request still
        // running from before is read here; otherwise its spinner would vanish with the new list.
        button.busy = isBusy(event.event);
        buttons.append(button);
    }
    m_events->setButtons(buttons);
    rebuildTools();
    emit orderChanged();
    emit toolsExpandedChanged(); // the toggle's text follows the number of tools
}

void OrderActionsCardController::rebuildTools()
{
    QList<OrderActionListModel::Button> buttons;
    // With 6 tools, 4 are shown when collapsed and 6 when expanded; with 3, both give 3. The shown
    // tools stay a prefix of m_allTools, which pressTool() relies on.
    const qsizetype shown = m_toolsExpanded ? m_allTools.size()
                                            : std::min<qsizetype>(collapsedTools, m_allTools.size());
    for (qsizetype i = 0; i < shown; ++i)
        buttons.append(OrderActionListModel::fromAction(m_allTools.at(i)));
    m_tools->setButtons(buttons);
}

QString OrderActionsCardController::toolsToggleText() const
{
    // 6 tools leave 2 ("+2 more tools") and 5 leave 1 ("+1 more tool"); 4 or fewer give no text,
    // expanded or not.
    const qsizetype more = m_allTools.size() - collapsedTools;
    if (more <= 0)
        return {};
    if (m_toolsExpanded)
        return QStringLiteral("Show less");
    return QStringLiteral("+%1 more tool%2").arg(more).arg(more == 1 ? QString() : QStringLiteral("s"));
}

void OrderActionsCardController::toggleTools()
{
    m_toolsExpanded = !m_toolsExpanded;
    rebuildTools();
    emit toolsExpandedChanged();
}

QString OrderActionsCardController::sheetFor(const QString &code, const QString &serviceType)
{
    // The one code whose sheet depends on the order: any service type other than HOME_COLLECTION,
    // an empty one included, gets the technician selector.
    if (code == QLatin1String("ASSIGN_AGENT"))
        return serviceType == QLatin1String("HOME_COLLECTION") ? QStringLiteral("PhlebotomistSelector")
                                                               : QStringLiteral("TechnicianSelector");
    static const QHash<QString, QString> sheets{
        {QStringLiteral("SCHEDULED"), QStringLiteral("SlotWidget")},
        {QStringLiteral("RESCHEDULED"), QStringLiteral("SlotWidget")},
        {QStringLiteral("COMPLETE_SERVICE"), QStringLiteral("CompleteServiceBottomSheet")},
        {QStringLiteral("GENERATE_REPORT"), QStringLiteral("GenerateReportBottomSheet")},
        {QStringLiteral("GENERATE_PARTIAL_REPORT"), QStringLiteral("GenerateReportBottomSheet")},
        {QStringLiteral("ADD_INTERNAL_NOTE"), QStringLiteral("InternalNoteBottomSheet")},
        {QStringLiteral("COLLECT_PAYMENT"), QStringLiteral("CollectPaymentBottomSheet")},
        {QStringLiteral("VIEW_FINANCIAL_SUMMARY"), QStringLiteral("FinancialSummaryBottomSheet")},
        {QStringLiteral("VIEW_COMMISSION_DETAILS"), QStringLiteral("CommissionDetailsBottomSheet")},
        {QStringLiteral("VIEW_SLA_STATUS"), QStringLiteral("SlaStatusBottomSheet")},
        {QStringLiteral("VIEW_SPECIAL_INSTRUCTIONS"), QStringLiteral("InstructionsBottomSheet")},
        {QStringLiteral("RAISE_DISPUTE"), QStringLiteral("RaiseDisputeBottomSheet")},
    };
    // An unknown code yields an empty string, which the callers take as "no sheet". The lookup is
    // case-sensitive.
    return sheets.value(code);
}

void OrderActionsCardController::pressEvent(int row)
{
    if (!m_order || row < 0 || row >= m_eventList.size())
        return;
    // A copy, since handling the press can lead to setOrder(), which replaces m_eventList and
    // would leave a reference dangling.
    const LabOrderEvent event = m_eventList.at(row);
    if (isBusy(event.event))
        return;
    const QString &type = event.actionType;
    if (type == QLatin1String("BOTTOM_SHEET")) {
        openBottomSheet(event.event, std::nullopt, &event);
    } else if (type == QLatin1String("PAYMENT_SHEET")) {
        // The payment sheet serves the payment page: the route table has none.
        openBottomSheet(QStringLiteral("COLLECT_PAYMENT"), std::nullopt, nullptr);
    } else if (type == QLatin1String("NAVIGATE_TO_DETAIL")) {
        ScreenContext::currentNavigator()->push(orders::orderLocation(m_order->labId, m_order->id));
    } else {
        // Any other type, an empty or unknown one included, runs as a transition.
        m_runner->run(event, m_order->labId, m_order->id);
    }
}

void OrderActionsCardController::pressTool(int row)
{
    // Checked against the shown tools: with 6 tools collapsed to 4, row 4 is refused although
    // m_allTools has it.
    if (!m_order || row < 0 || row >= m_tools->count())
        return;
    m_toolActions->dispatchAction(m_allTools.at(row));
}

// Needs m_order to be set, so callers test it first. The event may be null: then a code without a
// sheet does nothing.
void OrderActionsCardController::openBottomSheet(const QString &code, const std::optional<JsonObject> &payload,
                                                 const LabOrderEvent *event)
{
    const QString sheet = sheetFor(code, m_order->serviceType.value);
    if (!sheet.isEmpty()) {
        emit sheetRequested(sheet, code, payload ? QVariant::fromValue(*payload) : QVariant());
        return;
    }
    // No sheet for the code: a pressed event runs as itself, with its own confirmation,
    // label and prompts. Tools without a sheet never get here (they keep their own effect).
    if (event)
        m_runner->run(*event, m_order->labId, m_order->id);
}

void OrderActionsCardController::sheetDone(const QVariant &order)
{
    emit updated(order);
}

void OrderActionsCardController::agentChosen(const QString &agentId, const QString &agentName)
{
    if (!m_order)
        return;
    // Pairs that start with a string make the JSON an object rather than an array. The agentType
    // sent is the order's service type.
    const Json payload{{"agentId", agentId.toStdString()},
                       {"agentName", agentName.toStdString()},
                       {"agentType", m_order->serviceType.value.toStdString()}};
    m_runner->runWithPayload(QStringLiteral("ASSIGN_AGENT"), m_order->labId, m_order->id, payload);
}

void OrderActionsCardController::slotChosen(const QString &code, const QString &dateText, const AppointmentSlot &slot)
{
    if (!m_order)
        return;
    const Json payload{{"orderId", m_order->id.toStdString()},
                       {"slotId", slot.id.toStdString()},
                       {"appointmentDate", DateHelper::formatDateForApi(dateText).toStdString()},
                       {"slot", slot.toJson()}};
    // The code comes from the caller because SCHEDULED and RESCHEDULED share one sheet and differ
    // only in the transition they run.
    m_runner->runWithPayload(code, m_order->labId, m_order->id, payload);
}

} // namespace velto

namespace velto {

void OrderActionsCardController::chooseSlot(const QString &code, const QString &dateText, const QVariant &slot)
{
    // A value holding anything but an AppointmentSlot is ignored, and no request is sent.
    if (slot.metaType() == QMetaType::fromType<AppointmentSlot>())
        slotChosen(code, dateText, slot.value<AppointmentSlot>());
}

} // namespace velto

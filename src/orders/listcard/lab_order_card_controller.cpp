/*
 * Turns a button press on an order card into a transition run or a move to the order's page, and
 * feeds the runners' busy state back into the list model. Presses arrive as row and event
 * positions, but the runners are keyed by order id, so a row may move while its request runs.
 * runnerFor fills that table on demand, and dropGoneRows and setModel remove entries from it. A
 * new model, theme or configuration ends in restyle, which passes the resolver and theme to the
 * model.
 */
#include "lab_order_card_controller.h"

#include "screen_context.h"

#include "lab_order_list_model.h"
#include "lab_order_ui_config_notifier.h"
#include "navigator.h"
#include "order_access.h"
#include "order_transition_runner.h"

#include <QSet>

namespace velto {

LabOrderCardController::LabOrderCardController(QObject *parent) : QObject(parent), m_theme(buildLightTheme())
{
    // There is no model to style yet; setModel does the first restyle.
    connect(LabOrderUIConfigNotifier::instance(), &LabOrderUIConfigNotifier::stateChanged, this,
            &LabOrderCardController::restyle);
}

void LabOrderCardController::setModel(LabOrderListModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // These runners belong to the previous model's orders. Deleting them also cuts their
    // connections, whose lambdas look up m_model when they run and would otherwise mark events in
    // the new model.
    qDeleteAll(m_runners);
    m_runners.clear();
    m_model = model;
    if (m_model) {
        // A reset or a removal may take rows away; their answers must change nothing.
        connect(m_model, &QAbstractItemModel::modelReset, this, &LabOrderCardController::dropGoneRows);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LabOrderCardController::dropGoneRows);
        restyle();
    }
    emit modelChanged();
}

void LabOrderCardController::setTheme(const ThemeData &theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    restyle();
    emit themeChanged();
}

void LabOrderCardController::restyle()
{
    if (m_model)
        m_model->setCardStyle(LabOrderUIConfigNotifier::instance()->resolver(), m_theme);
}

bool LabOrderCardController::isBusy(const QString &orderId, const QString &code) const
{
    const OrderTransitionRunner *runner = m_runners.value(orderId);
    return runner && runner->isBusy(code);
}

OrderTransitionRunner *LabOrderCardController::runnerFor(const QString &orderId)
{
    if (OrderTransitionRunner *runner = m_runners.value(orderId))
        return runner;
    auto *runner = new OrderTransitionRunner(TransitionPolicy::listCard(), this);
    // The runner reports only an event code, so the order id is captured here to complete it for
    // the model and for finished.
    connect(runner, &OrderTransitionRunner::busyChanged, this, [this, orderId](const QString &code, bool busy) {
        if (m_model)
            m_model->setEventBusy(orderId, code, busy);
    });
    connect(runner, &OrderTransitionRunner::updated, this, &LabOrderCardController::updated);
    connect(runner, &OrderTransitionRunner::finished, this,
            [this, orderId](const QString &code) { emit finished(orderId, code); });
    m_runners.insert(orderId, runner);
    return runner;
}

// Called only by signals of the current model, which is why m_model is used without a null check.
void LabOrderCardController::dropGoneRows()
{
    QSet<QString> shown;
    for (const LabOrderListItem &row : m_model->rows())
        shown.insert(row.id);
    for (auto it = m_runners.begin(); it != m_runners.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        // The flags are cleared by hand because a deleted runner can no longer report that its
        // events ended.
        m_model->clearEventBusy(it.key());
        delete it.value();
        it = m_runners.erase(it);
    }
}

void LabOrderCardController::pressEvent(int row, int index)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    const LabOrderListItem &item = m_model->at(row);
    // An order without allowed events counts as having an empty list, so the index check below
    // turns the press away.
    const QList<LabOrderEvent> events = item.allowedEvents.value_or(QList<LabOrderEvent>());
    if (index < 0 || index >= events.size())
        return;
    const LabOrderEvent &event = events.at(index);
    // Sheets, payment and navigation all live on the order's page.
    static const QSet<QString> onOrderPage{QStringLiteral("BOTTOM_SHEET"), QStringLiteral("NAVIGATE_TO_DETAIL"),
                                           QStringLiteral("PAYMENT_SHEET")};
    if (onOrderPage.contains(event.actionType)) {
        if (Navigator *navigator = ScreenContext::currentNavigator())
            navigator->push(orders::orderLocation(item.labId, item.id));
        return;
    }
    OrderTransitionRunner *runner = runnerFor(item.id);
    // Only the same event is refused while it runs; another event of this order goes on to the
    // same runner.
    if (runner->isBusy(event.event))
        return;
    runner->run(event, item.labId, item.id);
}

void LabOrderCardController::openSla(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    const LabOrderListItem &item = m_model->at(row);
    if (Navigator *navigator = ScreenContext::currentNavigator())
        navigator->push(orders::orderLocation(item.labId, item.id) + QStringLiteral("?tab=sla"));
}

} // namespace velto

#include "single_order_screen_controller.h"

#include "app_context.h"
#include "capability_service.h"
#include "future_helper.h"
#include "local_storage.h"
#include "order/lab_order_api.h"
#include "order_access.h"


#include <exception>

namespace velto {

SingleOrderScreenController::SingleOrderScreenController(QObject *parent) : QObject(parent)
{
    if (AppContext *context = AppContext::current())
        connect(&context->capabilities(), &CapabilityService::authorizerChanged, this,
                &SingleOrderScreenController::accessChanged);
}

void SingleOrderScreenController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit idsChanged();
}

void SingleOrderScreenController::setOrderId(const QString &orderId)
{
    if (m_orderId == orderId)
        return;
    m_orderId = orderId;
    emit idsChanged();
}

bool SingleOrderScreenController::canView() const
{
    const CapabilityService *service = orders::capabilities();
    return service && service->authorizer().hasCapability(QString::fromLatin1(orders::viewCapability));
}

QVariant SingleOrderScreenController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

QVariantMap SingleOrderScreenController::orderData() const
{
    return m_order ? m_order->toVariantMap() : QVariantMap();
}

QString SingleOrderScreenController::layoutFor(qreal width)
{
    if (width > 900)
        return QStringLiteral("desktop");
    if (width > 600)
        return QStringLiteral("tablet");
    return QStringLiteral("mobile");
}

void SingleOrderScreenController::start()
{
    fetchOrder();
}

void SingleOrderScreenController::refresh()
{
    fetchOrder();
}

void SingleOrderScreenController::onUpdated(const QVariant &order)
{
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order)) {
        ++m_generation; // a load still running must not replace it
        show(*item);
        return;
    }
    fetchOrder();
}

void SingleOrderScreenController::setState(State state, const QString &errorText)
{
    if (m_state == state && m_errorText == errorText)
        return;
    m_state = state;
    m_errorText = errorText;
    emit stateChanged();
}

void SingleOrderScreenController::show(const LabOrderItem &order)
{
    m_order = order;
    emit orderChanged();
    setState(Shown);
}

void SingleOrderScreenController::fail(quint64 generation, const QString &text)
{
    if (generation == m_generation)
        setState(Failed, text);
}

void SingleOrderScreenController::fetchOrder()
{
    const quint64 generation = ++m_generation;
    if (!orders::canViewOrders()) {
        fail(generation, QStringLiteral("You don't have permission to view orders (LAB_ORDR:VIEW)."));
        return;
    }
    if (m_userId) {
        setState(Loading);
        getOrder(generation);
        return;
    }
    setState(WaitingForUser);
    // A lookup that fails ends in the error view (with its retry), not in the skeleton.
    continueWith(
        LocalStorage::getUserId(), this,
        [this, generation](const QString &userId) {
            if (!m_userId) {
                m_userId = userId;
                emit userIdChanged();
            }
            if (generation != m_generation)
                return;
            setState(Loading);
            getOrder(generation);
        },
        [this, generation](const std::exception &e) { fail(generation, QString::fromUtf8(e.what())); });
}

void SingleOrderScreenController::getOrder(quint64 generation)
{
    continueWith(
        LabOrderApi().getLabOrder(m_labId, m_orderId), this,
        [this, generation](const ApiResponse<LabOrderItem> &answer) {
            if (generation != m_generation)
                return;
            if (answer.success && answer.data)
                show(*answer.data);
            else
                fail(generation, answer.message);
        },
        [this, generation](const std::exception &e) { fail(generation, QString::fromUtf8(e.what())); });
}

} // namespace velto

#include "single_order_screen_controller.h"

#include "future_helper.h"
#include "local_storage.h"
#include "order/lab_order_api.h"
#include "order_access.h"


#include <exception>

namespace velto {

SingleOrderScreenController::SingleOrderScreenController(QObject *parent)
    : RecordScreenController(QString::fromLatin1(orders::viewCapability),
                             QStringLiteral("You don't have permission to view orders (LAB_ORDR:VIEW)."),
                             QString::fromLatin1(orders::recordKind), parent)
{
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

QVariant SingleOrderScreenController::record() const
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

bool SingleOrderScreenController::takeRecord(const QVariant &record)
{
    std::optional<LabOrderItem> item = orders::fromVariant(record);
    if (!item)
        return false;
    setOrder(std::move(*item));
    return true;
}

void SingleOrderScreenController::setOrder(LabOrderItem order)
{
    m_order = std::move(order);
    emit orderChanged();
}

void SingleOrderScreenController::fetch(quint64 generation)
{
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
            if (!isCurrent(generation))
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
            if (!isCurrent(generation))
                return;
            if (answer.success && answer.data) {
                setOrder(*answer.data);
                shown(generation);
            } else {
                fail(generation, answer.message);
            }
        },
        [this, generation](const std::exception &e) { fail(generation, QString::fromUtf8(e.what())); });
}

} // namespace velto

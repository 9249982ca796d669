#include "single_order_screen_controller.h"

#include "local_storage.h"
#include "order/lab_order_api.h"
#include "order_access.h"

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

QFuture<void> SingleOrderScreenController::prepare()
{
    return LocalStorage::getUserId().then(this, [this](const QString &userId) {
        if (!m_userId) {
            m_userId = userId;
            emit userIdChanged();
        }
    });
}

QFuture<RecordLoad> SingleOrderScreenController::fetch()
{
    return LabOrderApi().getLabOrder(m_labId, m_orderId).then([this](const ApiResponse<LabOrderItem> &answer) {
        if (!answer.success || !answer.data)
            return RecordLoad::failed(answer.message);
        return RecordLoad::record([this, order = *answer.data] { setOrder(order); });
    });
}

} // namespace velto

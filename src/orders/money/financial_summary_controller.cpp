/*
 * Prepares an order's money figures as label and value rows for display, in one controller for the
 * totals and one for the commission. Each setOrder keeps the value it was given next to the order
 * read from it, then signals the change. The getters hold no cache and build their texts from that
 * order on every call. Without an order the lists are empty and the single texts are "-".
 */
#include "financial_summary_controller.h"

#include "money_format.h"
#include "order_access.h"

namespace velto {

namespace {

// The tone key is present even when no tone is given, as an empty string, so rows all have the
// same shape.
QVariantMap line(const QString &label, const QString &value, const QString &tone = QString())
{
    return QVariantMap{
        {QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}};
}

QVariantMap section(const QString &title, const QVariantList &rows)
{
    return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("rows"), rows}};
}

} // namespace

// Only a missing amount becomes "-". A zero is a known amount and is formatted like any other.
QString FinancialSummaryController::formatCurrency(const std::optional<double> &amount)
{
    return amount ? money::format(*amount) : QStringLiteral("-");
}

void FinancialSummaryController::setOrder(const QVariant &order)
{
    // Both members are set before the signal, since a directly connected slot may call the getters
    // at once and must not find the previous order.
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

QString FinancialSummaryController::grandTotalText() const
{
    return m_order ? money::format(m_order->total) : QStringLiteral("-");
}

QVariantList FinancialSummaryController::sections() const
{
    // An empty list, not sections full of dashes, stands for having no order.
    if (!m_order)
        return {};
    const LabOrderItem &o = *m_order;
    return {
        section(QStringLiteral("Charges"), {line(QStringLiteral("Sub Total"), formatCurrency(o.subTotal)),
                                            line(QStringLiteral("Slot Fee"), formatCurrency(o.slotFee)),
                                            line(QStringLiteral("Distance Fee"), formatCurrency(o.distanceFee)),
                                            line(QStringLiteral("Collection Fees"), formatCurrency(o.collectionFees))}),
        section(QStringLiteral("Discounts"),
                {line(QStringLiteral("Item Discount"), formatCurrency(o.itemDiscount)),
                 line(QStringLiteral("Promo Discount"), formatCurrency(o.promoDiscount)),
                 line(QStringLiteral("Referral Discount"), formatCurrency(o.referralDiscount))}),
        // What is paid reads as good news, and a balance as a warning only while one is
        // due: a settled order's zero balance in red read as an error.
        section(QStringLiteral("Payment"),
                {line(QStringLiteral("Paid"), money::format(o.paid), QStringLiteral("success")),
                 line(QStringLiteral("Balance"), money::format(o.balance),
                      o.balance > 0 ? QStringLiteral("danger") : QStringLiteral("success"))}),
    };
}

QString CommissionDetailsController::formatPercent(const std::optional<double> &percent)
{
    // The minus is put in front here for values below zero, and zero or more gets an empty prefix.
    // A missing percentage is a bare "-" without the percent sign.
    return percent ? money::digits(*percent, 2).prepend(*percent < 0 ? QStringLiteral("-") : QString()) +
                         QStringLiteral("%")
                   : QStringLiteral("-");
}

void CommissionDetailsController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

QString CommissionDetailsController::commissionText() const
{
    // A missing order and an order without a commission both arrive as an empty optional, so both
    // show "-".
    return FinancialSummaryController::formatCurrency(m_order ? m_order->veltoCommission : std::nullopt);
}

// An unknown applicability reads as "No", whereas an unknown percentage or amount in the rows
// after it reads as "-".
QVariantList CommissionDetailsController::rows() const
{
    if (!m_order)
        return {};
    const LabOrderItem &o = *m_order;
    return {
        line(QStringLiteral("Referrer Commission Applicable"),
             o.referralCommissionApplicable.value_or(false) ? QStringLiteral("Yes") : QStringLiteral("No")),
        line(QStringLiteral("Commission %"), formatPercent(o.commissionPercentage)),
        line(QStringLiteral("Platform Discount"), FinancialSummaryController::formatCurrency(o.platformDiscount)),
        line(QStringLiteral("Provider Amount"), FinancialSummaryController::formatCurrency(o.providerOrderAmount)),
    };
}

} // namespace velto

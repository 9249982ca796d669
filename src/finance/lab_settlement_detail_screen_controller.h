#pragma once

#include "form_model.h"
#include "record_screen_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velto {

struct SettlementResponse;

// One settlement in full, with the lab's payment: the page sets settlementId; the load,
// its generation, the retry and the reload over the shown settlement (`refreshing`) are
// the kit's.
//
// Properties for QML besides the kit's:
//   title          the reference, or "Settlement"
//   view           the settlement's texts, colours and sections (see view())
//   paymentForm    the payment dialog's form: field "utr"; submitting while it is sent
// Invokables: submitPayment() (checks the form, sends the trimmed reference, shows the
// answered settlement at once), openPaymentLink(), openDocument(index).
// Signals: paymentFinished() (the payment is recorded: the dialog closes; a failure keeps
// it open with the reference as typed and says why in a message),
// fileViewRequested(fileId, fileName) (a document to show in the file viewer).
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabSettlementDetailScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString settlementId READ settlementId WRITE setSettlementId NOTIFY settlementIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY settlementChanged)
    Q_PROPERTY(QVariantMap view READ view NOTIFY settlementChanged)
    Q_PROPERTY(velto::FormModel *paymentForm READ paymentForm CONSTANT)

public:
    explicit LabSettlementDetailScreenController(QObject *parent = nullptr);
    ~LabSettlementDetailScreenController() override;

    QString settlementId() const { return m_settlementId; }
    void setSettlementId(const QString &id);
    QString title() const;
    // header: reference, labName, period, statusTitle/statusColor, directionTitle/directionColor;
    // breakdown: veltoCollected, veltoCommission, netPayable, labCollected, labCommission,
    //   netSettlement, netNegative;
    // payment: showPayment, canUpdate, paymentTitle, paymentSubtitle, amountLine,
    //   hasPaymentLink, hasBank, bankRows [{label, value}], hasUpi, upiId;
    // orders: ordersTitle, ordersSubtitle, orders [{orderId, collectedBy, collectedColor,
    //   amount, commission, netImpact, netNegative}];
    // documents [{title, sent, statusText, caption, canOpen}];
    // showGst, gstRows [{label, value}]; metadata [{label, value, color}].
    QVariantMap view() const { return m_view; }
    FormModel *paymentForm() const { return m_form; }
    const SettlementResponse *settlement() const { return m_settlement.get(); }

    Q_INVOKABLE void submitPayment();
    Q_INVOKABLE void openPaymentLink();
    Q_INVOKABLE void openDocument(int index);

signals:
    void settlementIdChanged();
    void settlementChanged();
    void paymentFinished();
    void fileViewRequested(const QString &fileId, const QString &fileName);

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &record) override;
    QVariant record() const override { return {}; }

private:
    static QVariantMap viewOf(const SettlementResponse &settlement);
    void setSettlement(const SettlementResponse &settlement);

    QString m_settlementId;
    std::unique_ptr<SettlementResponse> m_settlement;
    QVariantMap m_view;
    FormModel *m_form;
};

} // namespace velto

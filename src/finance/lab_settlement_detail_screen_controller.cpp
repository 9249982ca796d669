/*
 * Loads one settlement, flattens it into a map of ready texts, colours and flags for QML, and
 * sends the lab's payment for it. A load and a successful payment both end in setSettlement(),
 * which stores the answer, rebuilds the map and then signals, so title, view and the stored
 * settlement change together. The form holds the typed transaction ID and the action runner
 * carries the request, its busy state being copied to the form. Opening a link or a document works
 * from the stored settlement, so neither does so before a first answer has been applied.
 */
#include "lab_settlement_detail_screen_controller.h"

#include "action_runner.h"
#include "display_format.h"
#include "form_model.h"
#include "future_helper.h"
#include "settlement_api.h"
#include "settlement_texts.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>

namespace velto {

namespace {

using namespace settlement_text;

// The form field's name: the constructor registers the field under it and submitPayment() reads
// the text back by it.
const QString kUtr = QStringLiteral("utr");
// The runner's key for the payment. The busy check and the run must use the same key, or a second
// press would not see the first request.
const QString kPay = QStringLiteral("pay");

// One row of a label and value list. The colour is a name, not a colour value; rows that pass none
// get the ordinary text colour.
QVariantMap pair(const QString &label, const QString &value, const QString &color = QStringLiteral("textPrimary"))
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("color"), color}};
}

// Only a missing text becomes "-"; a text that is present but empty stays empty. Where empty has
// to count as missing, filled() is used instead.
QString orDash(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("-"));
}

// Why a payment failed, in words for the user: the client's error names the request's
// address before the cause ("Error posting data to <path>: <cause>"); the address is
// the app's own business, the cause (the server's message when it refused) is shown.
QString paymentFailure(const std::exception &e)
{
    // With the failure text F, "F to /a/b: Already paid" gives "Already paid". "F to /a/b" has no
    // ": ", so the cause is empty and F alone is shown, still without the address. A message that
    // does not start with the prefix is returned unchanged.
    const QString message = QString::fromUtf8(e.what());
    const QString prefix = ApiService::postFailure + QStringLiteral(" to ");
    if (!message.startsWith(prefix))
        return message;
    // Paths are percent-encoded, so the first ": " after the address ends it.
    const qsizetype end = message.indexOf(QStringLiteral(": "), prefix.size());
    const QString cause = end < 0 ? QString() : message.mid(end + 2).trimmed();
    return cause.isEmpty() ? ApiService::postFailure : cause;
}

// True only for a text that is present and not empty, so a caller may dereference the optional
// after it.
bool filled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The rate as a decimal number: 18 reads "18.0", 12.5 "12.5".
QString rateText(double rate)
{
    // The JSON writer keeps the ".0" of a whole double, which QString::number would drop: 18
    // becomes "18.0%".
    return QString::fromStdString(Json(rate).dump()) + u'%';
}

// Only an absolute web address with a host leaves the application: a link from the
// backend must not start a local file or another program.
bool isWebLink(const QUrl &url)
{
    return url.isValid() && !url.isRelative() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

} // namespace

LabSettlementDetailScreenController::LabSettlementDetailScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent), m_form(new FormModel(this)),
      m_payments(new ActionRunner(this))
{
    m_payments->setMarkedMessages(true);
    // The form counts as submitting for exactly as long as the runner reports busy, so success and
    // failure both release it without further code in submitPayment().
    connect(m_payments, &ActionRunner::busyChanged, m_form,
            [this](const QString &, bool busy) { m_form->setSubmitting(busy); });
    setReloadsOverRecord(true);
    // Two messages for one rule: the first asks for a missing ID, the second is for one that is
    // too short, such as "ab".
    m_form->addField(kUtr, FormRules::minLength(3, QStringLiteral("Please enter a transaction ID"),
                                                QStringLiteral("Transaction ID must be at least 3 characters")));
}

// Defined here because the header only forward-declares SettlementResponse, and the unique_ptr
// needs the complete type to delete it.
LabSettlementDetailScreenController::~LabSettlementDetailScreenController() = default;

// Stores the id for the next fetch() and does not itself start a load. Setting the same id again
// emits nothing.
void LabSettlementDetailScreenController::setSettlementId(const QString &id)
{
    if (m_settlementId == id)
        return;
    m_settlementId = id;
    emit settlementIdChanged();
}

QString LabSettlementDetailScreenController::title() const
{
    return m_settlement && m_settlement->settlementReferenceNo ? *m_settlement->settlementReferenceNo
                                                               : QStringLiteral("Settlement");
}

// The one place where the shown settlement is replaced. It keeps its own copy, so a pointer
// obtained earlier from settlement() is dangling afterwards. The view is rebuilt before the signal
// because bindings read it as soon as the signal arrives.
void LabSettlementDetailScreenController::setSettlement(const SettlementResponse &settlement)
{
    m_settlement = std::make_unique<SettlementResponse>(settlement);
    // Made once per answer: QML reads the view many times, and its orders grow with the
    // settlement.
    m_view = viewOf(*m_settlement);
    emit settlementChanged();
}

// The answer is not applied here: it is copied into a closure that calls setSettlement() when the
// kit accepts the load. That keeps an answer the kit discards from touching the shown settlement.
// An exception from the request becomes one fixed text, without its details.
QFuture<RecordLoad> LabSettlementDetailScreenController::fetch()
{
    return SettlementApi()
        .getSettlement(m_settlementId)
        .then([this](const SettlementResponse &settlement) {
            return RecordLoad::record([this, settlement] { setSettlement(settlement); });
        })
        .onFailed(
            [](const std::exception &) { return RecordLoad::failed(QStringLiteral("Failed to load settlement")); });
}

// The settlement reaches the controller through the closure made in fetch(), so there is no
// QVariant record to take.
bool LabSettlementDetailScreenController::takeRecord(const QVariant &)
{
    return false;
}

// Builds the whole map from the settlement alone, so the same answer gives the same view. Keys are
// present with a fallback for missing values, except bankRows and gstRows, which exist only when
// hasBank and showGst are true.
QVariantMap LabSettlementDetailScreenController::viewOf(const SettlementResponse &s)
{
    QVariantMap v;

    v[QStringLiteral("reference")] = orDash(s.settlementReferenceNo);
    v[QStringLiteral("labName")] = orDash(s.labName);
    v[QStringLiteral("period")] = QStringLiteral("Period: ") + date(s.settlementPeriodStart) + QStringLiteral(" → ") +
                                  date(s.settlementPeriodEnd);
    v[QStringLiteral("statusTitle")] = statusTitle(s.status, QStringLiteral("Unknown"));
    v[QStringLiteral("statusColor")] = statusColor(s.status);
    v[QStringLiteral("directionTitle")] = directionPays(s.settlementDirection);
    v[QStringLiteral("directionColor")] = directionColor(s.settlementDirection);

    v[QStringLiteral("veltoCollected")] = money(s.totalVeltoCollectedAmount);
    v[QStringLiteral("veltoCommission")] = money(s.totalCommissionOnVeltoCollected);
    v[QStringLiteral("netPayable")] = money(s.netPayableToLab);
    v[QStringLiteral("labCollected")] = money(s.totalLabCollectedAmount);
    v[QStringLiteral("labCommission")] = money(s.totalCommissionOnLabCollected);
    v[QStringLiteral("netSettlement")] = money(s.netSettlementAmount);
    // A missing amount counts as 0 and is therefore not negative.
    v[QStringLiteral("netNegative")] = s.netSettlementAmount.value_or(0) < 0;

    // The lab records its payment while it owes and the settlement is open or has failed.
    const bool canUpdate = s.settlementDirection == ESettlementDirection::LAB_TO_VELTO &&
                           (s.status == ESettlementStatus::PENDING || s.status == ESettlementStatus::FAILED);
    const auto &transfer = s.transferDetails;
    const QString owed = QStringLiteral("Lab owes Velto ") +
                         display_format::amount(s.absoluteSettlementAmount.value_or(0));
    v[QStringLiteral("canUpdate")] = canUpdate;
    // The section outlives the right to pay: a completed settlement with transfer details has
    // canUpdate false but showPayment true, under the title "Payment Details". An open one owed by
    // the lab shows it even without transfer details.
    v[QStringLiteral("showPayment")] = canUpdate || transfer.has_value();
    v[QStringLiteral("paymentTitle")] = canUpdate ? QStringLiteral("Update Payment")
                                                  : QStringLiteral("Payment Details");
    v[QStringLiteral("paymentSubtitle")] = canUpdate ? owed : QStringLiteral("How Velto collects payment from the lab");
    v[QStringLiteral("amountLine")] = owed;
    v[QStringLiteral("hasTransfer")] = transfer.has_value();
    // An empty link counts as no link here, and likewise an empty UPI id below.
    v[QStringLiteral("hasPaymentLink")] = transfer && filled(transfer->paymentLInk);
    v[QStringLiteral("hasBank")] = transfer && transfer->bankTransfer.has_value();
    if (transfer && transfer->bankTransfer) {
        const BankTransfer &bank = *transfer->bankTransfer;
        v[QStringLiteral("bankRows")] = QVariantList{
            pair(QStringLiteral("Account holder"), orDash(bank.name)),
            pair(QStringLiteral("Bank"), orDash(bank.bankName)),
            pair(QStringLiteral("Branch"), orDash(bank.branch)),
            pair(QStringLiteral("Account no."), orDash(bank.account)),
            pair(QStringLiteral("IFSC"), orDash(bank.ifsc)),
        };
    }
    v[QStringLiteral("hasUpi")] = transfer && filled(transfer->upiId);
    v[QStringLiteral("upiId")] = transfer ? transfer->upiId.value_or(QString()) : QString();

    QVariantList orders;
    for (const SettlementOrderSummary &o : s.orders) {
        // A missing collector compares unequal to the text, so it takes the same colour as an
        // order the lab collected.
        const bool velto = o.paymentCollectedBy == QStringLiteral("VELTO");
        orders.append(QVariantMap{
            {QStringLiteral("orderId"), orDash(o.orderId)},
            {QStringLiteral("collectedBy"), collectedBy(o.paymentCollectedBy)},
            {QStringLiteral("collectedColor"), velto ? QStringLiteral("info") : QStringLiteral("success")},
            {QStringLiteral("amount"), money(o.providerOrderAmount)},
            {QStringLiteral("commission"), money(o.veltoCommission)},
            {QStringLiteral("netImpact"), money(o.netImpact)},
            {QStringLiteral("netNegative"), o.netImpact.value_or(0) < 0},
        });
    }
    v[QStringLiteral("orders")] = orders;
    // The title counts the rows in the list, so three orders read "Orders (3)". The subtitle's two
    // numbers are the settlement's own counters and are not tallied from these rows.
    v[QStringLiteral("ordersTitle")] = orders.isEmpty() ? QStringLiteral("Orders")
                                                        : QStringLiteral("Orders (%1)").arg(orders.size());
    v[QStringLiteral("ordersSubtitle")] = orders.isEmpty() ? QString()
                                                           : QStringLiteral("Velto: %1 · Lab: %2")
                                                                 .arg(s.veltoCollectedOrderCount.value_or(0))
                                                                 .arg(s.labCollectedOrderCount.value_or(0));

    // Opening needs both the sent flag and a file id. openDocument() dereferences the file id on
    // the strength of canOpen, so this condition must not be loosened alone. A missing flag reads
    // "Pending".
    const auto document = [](const QString &title, const std::optional<QString> &fileId,
                             const std::optional<QString> &caption, const std::optional<bool> &sentFlag) {
        const bool sent = sentFlag.value_or(false);
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("sent"), sent},
                           {QStringLiteral("statusText"), sent ? QStringLiteral("Sent") : QStringLiteral("Pending")},
                           {QStringLiteral("caption"), caption.value_or(QString())},
                           {QStringLiteral("canOpen"), sent && filled(fileId)}};
    };
    // The order is a contract with openDocument(), which takes index 0 for the invoice and
    // otherwise uses the report's file.
    v[QStringLiteral("documents")] = QVariantList{
        document(QStringLiteral("Invoice"), s.invoiceFileId, s.invoiceNumber, s.invoiceSent),
        document(QStringLiteral("Report"), s.settlementReportFileId, s.settlementReportFileId, s.reportSent),
    };

    // One sign of GST is enough: a non-zero amount, a non-zero rate or the lab's GSTIN. With only
    // a rate of 18 the section appears, its first row reading "18.0%" and a missing GSTIN reading
    // "-".
    const bool showGst = s.gstOnCommission.value_or(0) != 0 || s.gstRate.value_or(0) != 0 || filled(s.labGstin);
    v[QStringLiteral("showGst")] = showGst;
    if (showGst)
        v[QStringLiteral("gstRows")] = QVariantList{
            pair(QStringLiteral("GST rate"), rateText(s.gstRate.value_or(0))),
            pair(QStringLiteral("GST on commission"), money(s.gstOnCommission)),
            pair(QStringLiteral("Lab GSTIN"), orDash(s.labGstin)),
            pair(QStringLiteral("Velto GSTIN"), orDash(s.veltoGstin)),
            pair(QStringLiteral("Total with GST"), money(s.totalWithGst)),
        };

    QVariantList metadata{
        pair(QStringLiteral("Settlement type"), orDash(s.settlementType)),
        pair(QStringLiteral("Processed by"), orDash(s.processedBy)),
        pair(QStringLiteral("Processed at"), date(s.processedAt)),
        pair(QStringLiteral("Created at"), date(s.createdAt)),
    };
    // The failure reason and the notes are appended only when they have text, so the list has four
    // to six rows.
    if (filled(s.failureReason))
        metadata.append(pair(QStringLiteral("Failure reason"), *s.failureReason, QStringLiteral("error")));
    if (filled(s.notes))
        metadata.append(pair(QStringLiteral("Notes"), *s.notes));
    v[QStringLiteral("metadata")] = metadata;
    return v;
}

// Sends the payment through the runner in two steps: the call turns the server's reply into a
// plain success or failure, and the outcome handler then updates the page. The reply itself
// travels between them in a shared holder.
void LabSettlementDetailScreenController::submitPayment()
{
    // The form's submit() comes last so that it is not run without a settlement or while a payment
    // is on its way.
    if (!m_settlement || m_payments->isBusy(kPay) || !m_form->submit())
        return;
    // Without an id the request would go to another path than this settlement's.
    if (!filled(m_settlement->id)) {
        WidgetHelper::instance()->showMessage(
            QStringLiteral("Failed to update payment: Exception: The settlement has no id"), QStringLiteral("error"));
        return;
    }
    // Id and reference are copied now and captured by value, so editing the field or receiving
    // another settlement does not change what is sent.
    const QString id = *m_settlement->id;
    const QString reference = m_form->text(kUtr).trimmed();
    // The answered settlement, kept for the outcome (the answer's value is opaque).
    const auto answered = std::make_shared<std::optional<SettlementResponse>>();
    Action pay;
    pay.successText = QStringLiteral("Payment updated successfully");
    pay.call = [id, reference, answered](const std::optional<QString> &) {
        return SettlementApi()
            .processPayment(id, reference)
            .then([answered](const SettlementResponse &settlement) {
                *answered = settlement;
                // Reports success only; the settlement has already been put in the holder, where
                // the outcome handler finds it.
                return ActionAnswer{true, {}, {}};
            })
            .onFailed([](const std::exception &e) {
                // The message names the cause, not the request's path.
                return ActionAnswer{
                    false, QStringLiteral("Failed to update payment: Exception: ") + paymentFailure(e), {}};
            });
    };
    // A failed payment keeps the dialog open with the reference as typed, so the user can
    // send it again; only the message tells what went wrong.
    m_payments->run(kPay, pay, [this, answered](ActionRunner::Outcome outcome, const ActionAnswer &) {
        // The second test guards the double dereference below: the holder stays empty unless the
        // request has delivered a settlement.
        if (outcome != ActionRunner::Succeeded || !*answered)
            return;
        // Every section shows the new state at once; no reload follows.
        setSettlement(**answered);
        // The form is cleared before the signal that closes the dialog, and only on this path,
        // since a failure must keep the typed reference.
        m_form->reset();
        emit paymentFinished();
    });
}

void LabSettlementDetailScreenController::openPaymentLink()
{
    // The conditional yields a temporary copy of the details, or an empty optional without a
    // settlement, and the reference keeps it alive to the end of the method.
    const auto &transfer = m_settlement ? m_settlement->transferDetails : std::nullopt;
    // Strict parsing makes a malformed link invalid instead of repairing it. A missing link gives
    // an empty URL, which isWebLink() refuses, so it ends in the same message.
    const QUrl url(transfer ? transfer->paymentLInk.value_or(QString()) : QString(), QUrl::StrictMode);
    if (!isWebLink(url) || !UrlLauncher::launch(url))
        WidgetHelper::instance()->showMessage(QStringLiteral("Could not open payment link"), QStringLiteral("error"));
}

// Opens the tile at this index of the view's documents; an index out of range or a tile that
// cannot be opened does nothing.
void LabSettlementDetailScreenController::openDocument(int index)
{
    const QVariantList documents = view().value(QStringLiteral("documents")).toList();
    if (!m_settlement || index < 0 || index >= documents.size())
        return;
    const QVariantMap tile = documents.at(index).toMap();
    if (!tile.value(QStringLiteral("canOpen")).toBool())
        return;
    const SettlementResponse &s = *m_settlement;
    // Both dereferences rely on canOpen, which was true only if this tile's file id was present
    // and not empty.
    const QString fileId = index == 0 ? *s.invoiceFileId : *s.settlementReportFileId;
    emit fileViewRequested(fileId, tile.value(QStringLiteral("title")).toString() + QStringLiteral(" - ") +
                                       s.settlementReferenceNo.value_or(QString()));
}

} // namespace velto

#pragma once

#include "record_screen_controller.h"
#include "sales_chart_model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velto {

struct LabSalesReport;

// The sales report of one lab for a preset period, on the record kit. Made by its page, it
// loads once the page has been completed; C++ calls loadReport(). Only the answer to the
// newest request is shown (the kit keeps the generations): a period picked earlier whose
// answer comes late changes nothing.
//
// Properties for QML:
//   labId                       the lab (set by the page)
//   loading                     a first load or a retry: the loading view (the kit's)
//   refreshing                  a reload over what is shown (the kit's)
//   hasReport                   a report has arrived (else, once loaded, the error view;
//                               a failed reload keeps the report shown)
//   period, periodLabels        the selected preset's index in the eight labels
//   title                       the lab's name, "Lab Dashboard" without one
//   periodText                  "1/12/2026 – 16/12/2026" of the shown report
//   totalRevenueText            "₹184.5K" of the summary's total revenue
//   stats, tests, payments, stages   the cards' rows (see sales_report_view.h), built once
//                               per answer; each card draws a bounded number of rows
//   statsMore, testsMore, paymentsMore, stagesMore   "Showing 25 of 10,000" when a card
//                               holds back rows, else ""
//   testsSubtitle, paymentsSubtitle, paymentsTotal, pipelineSubtitle
//   chart                       the revenue trend (SalesChartModel)
//   exporting                   the download is asking for a file or writing it
// Invokables: loadReport(), refresh(), changePeriod(index), download(), openTests(),
// openOrders() (inert without the report's lab id), follow(link) (an in-app path only).
class LabSalesReportScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(int period READ period NOTIFY periodChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY reportChanged)
    Q_PROPERTY(QString periodText READ periodText NOTIFY reportChanged)
    Q_PROPERTY(QString totalRevenueText READ totalRevenueText NOTIFY reportChanged)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY reportChanged)
    Q_PROPERTY(QVariantList tests READ tests NOTIFY reportChanged)
    Q_PROPERTY(QString testsSubtitle READ testsSubtitle NOTIFY reportChanged)
    Q_PROPERTY(QVariantList payments READ payments NOTIFY reportChanged)
    Q_PROPERTY(QString paymentsSubtitle READ paymentsSubtitle NOTIFY reportChanged)
    Q_PROPERTY(QString paymentsTotal READ paymentsTotal NOTIFY reportChanged)
    Q_PROPERTY(QVariantList stages READ stages NOTIFY reportChanged)
    Q_PROPERTY(QString pipelineSubtitle READ pipelineSubtitle NOTIFY reportChanged)
    Q_PROPERTY(QString statsMore READ statsMore NOTIFY reportChanged)
    Q_PROPERTY(QString testsMore READ testsMore NOTIFY reportChanged)
    Q_PROPERTY(QString paymentsMore READ paymentsMore NOTIFY reportChanged)
    Q_PROPERTY(QString stagesMore READ stagesMore NOTIFY reportChanged)
    Q_PROPERTY(velto::SalesChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

public:
    explicit LabSalesReportScreenController(QObject *parent = nullptr);
    ~LabSalesReportScreenController() override;

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool hasReport() const { return m_report != nullptr; }
    int period() const { return m_period; }
    static QStringList periodLabels();
    QString title() const;
    QString periodText() const;
    QString totalRevenueText() const;
    QVariantList stats() const { return m_cards.stats; }
    QVariantList tests() const { return m_cards.tests; }
    QString testsSubtitle() const { return m_cards.testsSubtitle; }
    QVariantList payments() const { return m_cards.payments; }
    QString paymentsSubtitle() const { return m_cards.paymentsSubtitle; }
    QString paymentsTotal() const { return m_cards.paymentsTotal; }
    QVariantList stages() const { return m_cards.stages; }
    QString pipelineSubtitle() const { return m_cards.pipelineSubtitle; }
    QString statsMore() const { return m_cards.statsMore; }
    QString testsMore() const { return m_cards.testsMore; }
    QString paymentsMore() const { return m_cards.paymentsMore; }
    QString stagesMore() const { return m_cards.stagesMore; }
    SalesChartModel *chart() const { return m_chart; }
    bool exporting() const { return m_exporting; }
    const LabSalesReport *report() const { return m_report.get(); }

    Q_INVOKABLE void loadReport() { refresh(); }
    Q_INVOKABLE void changePeriod(int index);
    Q_INVOKABLE void download();
    Q_INVOKABLE void openTests() const;
    Q_INVOKABLE void openOrders() const;
    Q_INVOKABLE void follow(const QString &link) const;

    void componentComplete() override;

signals:
    void labIdChanged();
    void reportChanged();
    void periodChanged();
    void exportingChanged();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    // What the cards show of the report, made once per answer: QML reads these lists
    // element by element, and each read goes through the property.
    struct Cards
    {
        QVariantList stats, tests, payments, stages;
        QString testsSubtitle, paymentsSubtitle, paymentsTotal, pipelineSubtitle;
        QString statsMore, testsMore, paymentsMore, stagesMore;
    };
    static Cards cardsOf(const LabSalesReport &report);
    void setExporting(bool exporting);

    QString m_labId;
    int m_period = 4; // "This Month"
    std::unique_ptr<LabSalesReport> m_report;
    Cards m_cards;
    SalesChartModel *m_chart;
    bool m_exporting = false;
};

} // namespace velto

#pragma once

#include "catalogue/lab_test.h"
#include "lab_test_form_controller.h"
#include "record_screen_controller.h"
#include "test_analytics.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QTimer;

namespace velto {

class ActionRunner;

// One catalogue test as the lab sees it: the page sets labId and testId; the load and its
// generation are the kit's, so only the latest request's answer is shown. A load that
// brings no test keeps the one shown, or ends in "Test not found" when there is none.
// The analytics are a fixed set taken after a wait of their own.
//
// Properties for QML besides the kit's:
//   hasTest            a test has been loaded
//   tabs               [{title, key, text}] in order; key "mapping", "overview",
//                      "analytics", "faq", "parameters", or "text" for the text tabs
//   currentTab         the shown tab; back to 0 after every load that brings a test
//   header             name, mappedFrom, icon, chips [{text, color}], canEdit,
//                      priceChips [{title, price, color, glyph}]
//   mapping            the Mapping tab (see mappingView())
//   overview           the Overview tab: tiles [{label, value, color}],
//                      details [{label, value, chips}], sections [{title, text, color, glyph}]
//   parameters         the master test's [{name, cpt, calculated}]
//   faqs               [{question, answer}]
//   analytics          the Analytics tab, empty while there are none (see analyticsView())
//   analyticsLoading   the analytics wait is running
//   toggling, saving   a switch or a save is under way
//   palette            the fixed colours of the page: green, blue, purple, orange, grey,
//                      red, teal, amber
// Invokables: refresh() (the user's: test and analytics), toggleMapping(), openMappingForm(),
// discardMappingForm(form). mappingFormOpened(form) asks the page to show the form.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class SingleTestScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY inputChanged)
    Q_PROPERTY(QString testId READ testId WRITE setTestId NOTIFY inputChanged)
    Q_PROPERTY(bool hasTest READ hasTest NOTIFY testChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY testChanged)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY testChanged)
    Q_PROPERTY(QVariantMap mapping READ mappingView NOTIFY testChanged)
    Q_PROPERTY(QVariantMap overview READ overviewView NOTIFY testChanged)
    Q_PROPERTY(QVariantList parameters READ parameterList NOTIFY testChanged)
    Q_PROPERTY(QVariantList faqs READ faqList NOTIFY testChanged)
    Q_PROPERTY(QVariantMap analytics READ analyticsView NOTIFY analyticsChanged)
    Q_PROPERTY(bool analyticsLoading READ analyticsLoading NOTIFY analyticsChanged)
    Q_PROPERTY(bool toggling READ toggling NOTIFY busyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap palette READ palette CONSTANT)

public:
    explicit SingleTestScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &id);
    QString testId() const { return m_testId; }
    void setTestId(const QString &id);

    bool hasTest() const { return m_test.has_value(); }
    const std::optional<LabTest> &test() const { return m_test; }
    QVariantList tabs() const;
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int index);
    QVariantMap header() const;
    // mapped, active, statusText, statusColor, reportingTime, pricingCards [{code, title,
    // color, priority ("" for none), base, offer, showOffer (above 0), effective}],
    // pricingEmpty ("" when cards show), parameters [{name, calculated}], parametersBadge,
    // instructions [text], instructionsBadge.
    QVariantMap mappingView() const;
    QVariantMap overviewView() const;
    QVariantList parameterList() const;
    QVariantList faqList() const;
    // keyMetrics [{label, value, color, glyph}], orderStatus [{label, count, color}],
    // performance [{name, value, change, up}]; empty without analytics.
    QVariantMap analyticsView() const;
    bool analyticsLoading() const { return m_analyticsLoading; }
    bool toggling() const;
    bool saving() const { return m_saving; }
    static QVariantMap palette();

    // The wait before the analytics show (800 ms).
    void setAnalyticsDelay(int ms);

    void refresh() override;
    Q_INVOKABLE void fetchTestAnalytics();
    Q_INVOKABLE void toggleMapping();
    Q_INVOKABLE velto::LabTestFormController *openMappingForm();
    Q_INVOKABLE void discardMappingForm(velto::LabTestFormController *form);

    // The first load of the test and of the analytics.
    void componentComplete() override;

signals:
    void inputChanged();
    void testChanged();
    void currentTabChanged();
    void analyticsChanged();
    void busyChanged();
    void mappingFormOpened(velto::LabTestFormController *form);

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    // The test again, without the analytics (after a switch or a save).
    void reloadTest() { RecordScreenController::refresh(); }
    void takeTest(const LabTest &test);
    void saveMapping(LabTestFormController *form);

    QString m_labId;
    QString m_testId;
    std::optional<LabTest> m_test;
    int m_currentTab = 0;
    std::optional<TestAnalytics> m_analytics;
    bool m_analyticsLoading = false;
    bool m_saving = false;
    QTimer *m_analyticsWait;
    ActionRunner *m_runner;
};

namespace testdetail {

// The tabs a test gives: {title, key, text}.
struct Tab
{
    QString title;
    QString key;
    QString text;
};
QList<Tab> tabsOf(const LabTest &test);

// "N/A" for none, else as the test list words it.
QString reportingTimeText(const std::optional<qint64> &hours);

// The rows of the Overview's "Test Details" card: label, value; contraindications give
// their titles in `chips` with an empty value.
struct DetailRow
{
    QString label;
    QString value;
    QStringList chips;
};
QList<DetailRow> detailRows(const LabTest &test);

} // namespace testdetail

} // namespace velto

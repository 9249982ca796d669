#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velto {

struct SettlementStatistics;

// The settlement overview of one lab: the counters and the settled total, the five most
// recent settlements and, when the backend has one, the lab's settlement configuration.
// The three requests of a load go out together and the page changes once all have
// answered. Made by its page, it loads once the page has been completed; C++ calls load().
//
// Properties for QML:
//   labId                   the lab (set by the page)
//   loading, refreshing     a first load or a retry; a reload of what is shown
//   error                   "Failed to load settlements" after a failed load, else ""
//   stats                   [{caption, value, color, icon}]: the five counters
//   recent                  [row]: see settlement_text::row (status "-" when none)
//   hasConfig, configRows   the configuration's [{label, value, icon}]
// Invokables: load(), refresh(), openList(), openRow(index) (a row without an id is inert).
class LabSettlementDashboardScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY dataChanged)
    Q_PROPERTY(QVariantList recent READ recent NOTIFY dataChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY dataChanged)
    Q_PROPERTY(QVariantList configRows READ configRows NOTIFY dataChanged)

public:
    explicit LabSettlementDashboardScreenController(QObject *parent = nullptr);
    ~LabSettlementDashboardScreenController() override;

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool loading() const { return m_loading; }
    bool refreshing() const { return m_refreshing; }
    QString error() const { return m_error; }
    QVariantList stats() const;
    QVariantList recent() const { return m_recent; }
    bool hasConfig() const { return !m_configRows.isEmpty(); }
    QVariantList configRows() const { return m_configRows; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openList() const;
    Q_INVOKABLE void openRow(int index) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void labIdChanged();
    void stateChanged();
    void dataChanged();

private:
    struct Join;
    void finish(const Join &join);

    QString m_labId;
    bool m_loading = true;
    bool m_refreshing = false;
    QString m_error;
    std::unique_ptr<SettlementStatistics> m_statistics;
    QVariantList m_recent;
    QVariantList m_configRows;
};

} // namespace velto

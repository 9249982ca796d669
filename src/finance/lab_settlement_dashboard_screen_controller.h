#pragma once

#include "record_screen_controller.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velto {

struct SettlementStatistics;

// The settlement overview of one lab: the counters and the settled total, the five most
// recent settlements and, when the backend has one, the lab's settlement configuration.
// The three requests of a load go out together and the page changes once all have
// answered. On the record kit: made by its page, it loads once the page has been
// completed; C++ calls start().
//
// Properties for QML:
//   labId                   the lab (set by the page)
//   loading, refreshing     a first load or a retry; a reload of what is shown (the kit's)
//   errorText               "Failed to load settlements" after a failed load, else "" (the
//                           kit's; what was shown stays behind the error view)
//   stats                   [{caption, value, color, icon}]: the five counters
//   recent                  [row]: see settlement_text::row (status "-" when none)
//   hasConfig, configRows   the configuration's [{label, value, icon}]
// Invokables: refresh() (also the retry), openList(), openRow(index) (a row without an id is inert).
class LabSettlementDashboardScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY dataChanged)
    Q_PROPERTY(QVariantList recent READ recent NOTIFY dataChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY dataChanged)
    Q_PROPERTY(QVariantList configRows READ configRows NOTIFY dataChanged)

public:
    explicit LabSettlementDashboardScreenController(QObject *parent = nullptr);
    ~LabSettlementDashboardScreenController() override;

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QVariantList stats() const;
    QVariantList recent() const { return m_recent; }
    bool hasConfig() const { return !m_configRows.isEmpty(); }
    QVariantList configRows() const { return m_configRows; }

    Q_INVOKABLE void openList() const;
    Q_INVOKABLE void openRow(int index) const;

    void componentComplete() override;

signals:
    void labIdChanged();
    void dataChanged();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    struct Join;
    RecordLoad loadOf(const Join &join);

    QString m_labId;
    std::unique_ptr<SettlementStatistics> m_statistics;
    QVariantList m_recent;
    QVariantList m_configRows;
};

} // namespace velto

#pragma once

#include "discount_log_item_model.h"
#include "paged_list_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velto {

// One discount log: its summary and the mappings it changed, on the list kit (the next
// page as the list nears its end, and while the items do not fill the view; "Retry"
// loads page 0 again).
//
// Properties for QML besides the kit's:
//   labId, logId  the log shown
//   model         the items (DiscountLogItemModel)
//   hasSummary, summary   discount_text::summary of the log, once an answer carried one
//   countText     "<total> items" (the items held when the log does not say)
//   morePages     further items remain ("Scroll to load more")
class BulkDiscountLogDetailScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY logChanged)
    Q_PROPERTY(QString logId READ logId WRITE setLogId NOTIFY logChanged)
    Q_PROPERTY(velto::DiscountLogItemModel *model READ model CONSTANT)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY pagingChanged)
    Q_PROPERTY(bool morePages READ morePages NOTIFY pagingChanged)

public:
    explicit BulkDiscountLogDetailScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString logId() const { return m_logId; }
    void setLogId(const QString &logId);
    DiscountLogItemModel *model() const { return m_model; }
    bool hasSummary() const { return m_model->summary().has_value(); }
    QVariantMap summary() const;
    QString countText() const;
    bool morePages() const;
    QString title() const override { return QStringLiteral("Discount Log"); }

signals:
    void logChanged();
    void summaryChanged();
    void pagingChanged();

protected:
    void prepareLoad() override { m_model->setLog(m_labId, m_logId); }
    QString rowLocation(int) const override { return {}; }

private:
    // The model made by the public constructor, kept typed.
    BulkDiscountLogDetailScreenController(DiscountLogItemModel *model, QObject *parent);

    QString m_labId;
    QString m_logId;
    DiscountLogItemModel *m_model;
};

} // namespace velto

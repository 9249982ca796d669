#pragma once

#include "discount_log_list_model.h"
#include "paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The logs tab of the bulk discount screen on the list kit: the lab's discount logs,
// the next page as the list nears its end or while the logs do not fill the view, a
// pull or "Retry" loading page 1 again; a log opens its detail page.
//
// Properties for QML besides the kit's: labId; model (DiscountLogListModel); countText
// ("1 log", "37 logs").
class DiscountLogsTabController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::DiscountLogListModel *model READ model CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)

public:
    explicit DiscountLogsTabController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    DiscountLogListModel *model() const { return m_model; }
    QString countText() const;

signals:
    void labIdChanged();
    void countChanged();

protected:
    void prepareLoad() override { m_model->setLabId(m_labId); }
    QString rowLocation(int row) const override;

private:
    // The model made by the public constructor, kept typed.
    DiscountLogsTabController(DiscountLogListModel *model, QObject *parent);

    QString m_labId;
    DiscountLogListModel *m_model;
};

} // namespace velto

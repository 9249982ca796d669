#pragma once

#include "action_runner.h"
#include "order/lab_order_item.h"

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The reports card of the order page: the order's reports, viewing and deleting one, and
// the way to the report sheet.
//
// QML:
//   order            the shown order (an opaque value)
//   reports          [{id, title, dateText, partial, pdf, fileId, fileName}] in received order
//   title            "Reports (n)"
//   canGenerate, canGeneratePartial, canView, canDelete   from the order's events and tools
//   viewingId, deletingId   the report whose page is open / whose deletion runs
// viewReport(id) marks it and asks for the file page (viewRequested); viewClosed() clears
// the mark; deleteReport(id) asks, then deletes. Signals: updated(order) after a deletion
// (an invalid value: load the order again); viewRequested(fileId, fileName).
class LabOrderReportsCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QVariantList reports READ reports NOTIFY orderChanged)
    Q_PROPERTY(QString title READ title NOTIFY orderChanged)
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY orderChanged)
    Q_PROPERTY(bool canGeneratePartial READ canGeneratePartial NOTIFY orderChanged)
    Q_PROPERTY(bool canView READ canView NOTIFY orderChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY orderChanged)
    Q_PROPERTY(QString viewingId READ viewingId NOTIFY marksChanged)
    Q_PROPERTY(QString deletingId READ deletingId NOTIFY marksChanged)

public:
    explicit LabOrderReportsCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);
    QVariantList reports() const;
    QString title() const;
    bool canGenerate() const { return hasEvent(QStringLiteral("GENERATE_REPORT")); }
    bool canGeneratePartial() const { return hasEvent(QStringLiteral("GENERATE_PARTIAL_REPORT")); }
    bool canView() const { return hasAction(QStringLiteral("VIEW_REPORT")); }
    bool canDelete() const { return hasAction(QStringLiteral("DELETE_REPORT")); }
    QString viewingId() const { return m_viewingId; }
    QString deletingId() const { return m_deletingId; }

    // The names of the order's tests that the report covers, in the report's order.
    static QStringList itemNames(const LabReport &report, const LabOrderItem &order);
    // Covers fewer tests than the order has. A report that names no list of tests is
    // not partial: nothing says that it leaves any out.
    static bool isPartial(const LabReport &report, const LabOrderItem &order);
    // The save name of a report's file; `today` stands in for an absent creation date.
    static QString _generateFileName(const LabReport &report, const LabOrderItem &order, const QDate &today);

    Q_INVOKABLE void viewReport(const QString &reportId);
    Q_INVOKABLE void viewClosed();
    Q_INVOKABLE void deleteReport(const QString &reportId);

signals:
    void orderChanged();
    void marksChanged();
    void updated(const QVariant &order);
    void viewRequested(const QString &fileId, const QString &fileName);

private:
    bool hasEvent(const QString &code) const;
    bool hasAction(const QString &code) const;
    const LabReport *report(const QString &id) const;
    void setMarks(const QString &viewing, const QString &deleting);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    QString m_viewingId;
    QString m_deletingId;
    ActionRunner *m_actions;
};

} // namespace velto

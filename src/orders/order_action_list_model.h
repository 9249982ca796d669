#pragma once

#include "order/order_workflow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The buttons of an order: its allowed events, or its shown tools.
// Roles: code, label, glyph (IconGlyph), color (the colour token; ColorHelper.parseColor
// turns it into a colour), filled (a filled button rather than a tinted one), busy (its
// request is in flight: a spinner that takes no press), actionType.
class OrderActionListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the order actions")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, LabelRole, GlyphRole, ColorRole, FilledRole, BusyRole, ActionTypeRole };

    struct Button
    {
        QString code;
        QString label;
        QString icon;
        QString color;
        QString actionType;
        bool filled = false;
        bool busy = false;
    };

    explicit OrderActionListModel(QObject *parent = nullptr);

    static Button fromEvent(const LabOrderEvent &event);
    static Button fromAction(const LabOrderAction &action);

    void setButtons(const QList<Button> &buttons);
    const QList<Button> &buttons() const { return m_buttons; }
    void setBusy(const QString &code, bool busy);
    int count() const { return int(m_buttons.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Button> m_buttons;
};

} // namespace velto

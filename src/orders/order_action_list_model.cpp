/*
 * Presents an order's events and actions to QML as one flat list of buttons. fromEvent and
 * fromAction bring both kinds to the same Button form, setButtons replaces the list, and setBusy
 * later changes single rows by code.
 */
#include "order_action_list_model.h"

#include "icon_helper.h"

namespace velto {

OrderActionListModel::OrderActionListModel(QObject *parent) : QAbstractListModel(parent) {}

OrderActionListModel::Button OrderActionListModel::fromEvent(const LabOrderEvent &event)
{
    // The action type decides the look: "DANGER_BUTTON" gives a filled button, a type outside this
    // list an unfilled one. Buttons made from actions are never filled.
    static const QStringList filledTypes{QStringLiteral("PRIMARY_BUTTON"), QStringLiteral("DANGER_BUTTON"),
                                         QStringLiteral("WARNING_BUTTON")};
    return Button{event.event, event.label,      event.icon,
                  event.color, event.actionType, filledTypes.contains(event.actionType),
                  false};
}

OrderActionListModel::Button OrderActionListModel::fromAction(const LabOrderAction &action)
{
    return Button{action.action, action.label, action.icon, action.color, action.actionType, false, false};
}

void OrderActionListModel::setButtons(const QList<Button> &buttons)
{
    // Compared before the list is replaced; going from three buttons to three others resets the
    // model without countChanged.
    const bool countChanges = buttons.size() != m_buttons.size();
    beginResetModel();
    m_buttons = buttons;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void OrderActionListModel::setBusy(const QString &code, bool busy)
{
    for (int row = 0; row < m_buttons.size(); ++row) {
        // Every row with the code is updated, and rows already in the wanted state send no signal.
        // Naming BusyRole alone spares views from re-reading the other roles.
        if (m_buttons.at(row).code != code || m_buttons.at(row).busy == busy)
            continue;
        m_buttons[row].busy = busy;
        emit dataChanged(index(row), index(row), {BusyRole});
    }
}

int OrderActionListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report 0 rows.
    return parent.isValid() ? 0 : int(m_buttons.size());
}

QVariant OrderActionListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, out-of-range and child indexes, which at() below depends on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Button &b = m_buttons.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole: return b.label;
    case CodeRole: return b.code;
    case GlyphRole: return QVariant::fromValue(IconHelper::getLucideIcon(b.icon));
    case ColorRole: return b.color;
    case FilledRole: return b.filled;
    case BusyRole: return b.busy;
    case ActionTypeRole: return b.actionType;
    default: return {};
    }
}

QHash<int, QByteArray> OrderActionListModel::roleNames() const
{
    // Delegates bind to these names, so renaming one here breaks the QML that uses it.
    return {{CodeRole, "code"},     {LabelRole, "label"}, {GlyphRole, "glyph"},          {ColorRole, "color"},
            {FilledRole, "filled"}, {BusyRole, "busy"},   {ActionTypeRole, "actionType"}};
}

} // namespace velto

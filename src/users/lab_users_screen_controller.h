#pragma once

#include "list_filters.h"
#include "paged_list_controller.h"
#include "shared_records.h"
#include "user_form_controller.h"
#include "user_list_model.h"
#include "user_query.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velto {

class ActionRunner;

// The staff users of one lab on the list screen kit (the page sets labId): the delayed
// search, the role and status filters with their presets from the location's "role" and
// "status", the sort, and the user option sets, fetched once, that the filter sheet and
// the form offer. With the user-management capabilities the page adds, edits and
// deletes users; each change the server takes reloads page 1 and shows its message.
//
// Properties for QML besides the kit's:
//   model                         the rows (UserListModel)
//   canCreate, canEdit, canDelete "USER_MGMT:CREATE", ":UPDATE", ":DEACTIVATE"
// Invokables besides the kit's: openUserForm(row) (-1 adds a user), discardUserForm(form),
// deleteUser(row) (after the confirmation).
// userFormOpened(form) asks the page to show the form; the form's closeRequested()
// closes it.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabUsersScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::UserListModel *model READ model CONSTANT)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY accessChanged)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY accessChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY accessChanged)

public:
    explicit LabUsersScreenController(QObject *parent = nullptr);

    QString labId() const { return m_query.labId; }
    void setLabId(const QString &labId);
    UserListModel *model() const { return m_model; }
    QString title() const override { return QStringLiteral("Lab Users"); }
    bool canCreate() const;
    bool canEdit() const;
    bool canDelete() const;

    // The option sets as loaded so far (none until the answer, none when it failed).
    const QList<OptionCollection> &optionSets() const { return m_optionSets; }
    QList<Option> options(const QString &setName) const;
    const FilterValues &filterValues() const { return m_filters.values(); }

    // The summary bar's "Clear filters": role and status go; search and sort stay.
    void resetAllFilters() override;
    // The empty view's: the search, role and status go; the sort stays.
    void clearEmptyFilters() override;

    Q_INVOKABLE velto::UserFormController *openUserForm(int row);
    Q_INVOKABLE void discardUserForm(velto::UserFormController *form);
    Q_INVOKABLE void deleteUser(int row);

signals:
    void labIdChanged();
    void optionSetsChanged();
    void userFormOpened(velto::UserFormController *form);

protected:
    void prepareLoad() override;
    // A card has no page of its own.
    QString rowLocation(int) const override { return {}; }

private:
    // The model made by the public constructor, kept typed.
    LabUsersScreenController(UserListModel *model, QObject *parent);

    bool holds(const QString &capability) const;
    void fetchOptions();
    void saveUser(UserFormController *form);

    UserQuery m_query;
    ListFilters m_filters{userFilterSpecs()};
    UserListModel *m_model;
    ActionRunner *m_runner;
    QList<OptionCollection> m_optionSets;
    bool m_optionsAsked = false;
};

} // namespace velto

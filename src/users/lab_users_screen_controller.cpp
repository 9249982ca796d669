/*
 * Runs the staff list of one lab: it puts lab, search and filters together into one query for the
 * model, and adds, edits and deletes users through a single ActionRunner. m_query is shared state:
 * setLabId() sets its lab, prepareLoad() refreshes its search and filters, and saveUser() takes
 * the owning lab from it. A form travels from openUserForm() through its submitted() signal to
 * saveUser(), and a successful change ends in reload(). Capabilities are tested inside the opening
 * and deleting methods, whatever the page shows.
 */
#include "lab_users_screen_controller.h"

#include "action_runner.h"
#include "app_context.h"
#include "capability_service.h"
#include "future_helper.h"
#include "user_api.h"
#include "user_card.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_DECLARE_LOGGING_CATEGORY(lcUsers)

namespace velto {

namespace {

const QString kCreate = QStringLiteral("USER_MGMT:CREATE");
const QString kUpdate = QStringLiteral("USER_MGMT:UPDATE");
const QString kDelete = QStringLiteral("USER_MGMT:DEACTIVATE");
const QString kErrorPrefix = QStringLiteral("An error occurred: ");

} // namespace

// The model is created here so that the private constructor can pass one pointer both to the base
// and to the typed m_model.
LabUsersScreenController::LabUsersScreenController(QObject *parent)
    : LabUsersScreenController(new UserListModel, parent)
{
}

// The base is constructed before the members, so m_filters does not exist yet when its address is
// passed. The base constructor may keep the pointer but not use it.
LabUsersScreenController::LabUsersScreenController(UserListModel *model, QObject *parent)
    // No capability gates the list itself: only adding, editing and deleting are gated.
    : PagedListController(model, &m_filters, QString(), QString(), parent), m_model(model),
      m_runner(new ActionRunner(this))
{
    m_runner->setMarkedMessages(true);
    m_model->setLoadAhead(200);
}

void LabUsersScreenController::setLabId(const QString &labId)
{
    // Setting the same lab again neither touches the model nor emits a signal.
    if (m_query.labId == labId)
        return;
    m_query.labId = labId;
    m_model->setQuery(m_query);
    emit labIdChanged();
}

bool LabUsersScreenController::holds(const QString &capability) const
{
    AppContext *context = AppContext::current();
    // Without a current context the answer is no, so adding, editing and deleting are all closed.
    return context && context->capabilities().hasCapability(capability);
}

bool LabUsersScreenController::canCreate() const
{
    return holds(kCreate);
}
bool LabUsersScreenController::canEdit() const
{
    return holds(kUpdate);
}
bool LabUsersScreenController::canDelete() const
{
    return holds(kDelete);
}

// Empty for an unknown name, and also before the sets have arrived or after their request failed.
// A form takes its roles when it is created, so one opened that early gets an empty list.
QList<Option> LabUsersScreenController::options(const QString &setName) const
{
    for (const OptionCollection &set : m_optionSets) {
        if (set.name == setName)
            return set.options;
    }
    return {};
}

void LabUsersScreenController::prepareLoad()
{
    // The option sets are asked for beside the first page.
    if (!m_optionsAsked) {
        // Set before the answer arrives, so that another load in the meantime does not send a
        // second request; its answer would append every set twice.
        m_optionsAsked = true;
        fetchOptions();
    }
    m_query.queryString = appliedSearch();
    m_query.filters = m_filters.values();
    m_model->setQuery(m_query);
}

void LabUsersScreenController::fetchOptions()
{
    continueWith(
        UserApi().getOptions(), this,
        [this](const QList<EntityOption> &sets) {
            for (const EntityOption &set : sets)
                m_optionSets.append(OptionCollection{set.name, set.options});
            emit optionSetsChanged();
        },
        [](const std::exception &e) {
            // A failure is only logged: the options are an aid to filters and forms, and the user
            // list loads without them.
            qCWarning(lcUsers).noquote() << QStringLiteral("Error fetching dropdown options: ") +
                                                QString::fromUtf8(e.what());
        });
}

void LabUsersScreenController::resetAllFilters()
{
    // The values must be cleared before reload(), because prepareLoad() copies whatever m_filters
    // holds into the query.
    m_filters.clear();
    setAppliedFilterCount(0);
    emit queryChanged();
    reload();
}

void LabUsersScreenController::clearEmptyFilters()
{
    // Differs from resetAllFilters() by this step, which must also precede the reload.
    clearSearchState();
    m_filters.clear();
    setAppliedFilterCount(0);
    emit queryChanged();
    reload();
}

UserFormController *LabUsersScreenController::openUserForm(int row)
{
    std::optional<User> user;
    // Any negative row means a new user and needs the create capability. Otherwise the row must
    // exist and editing be allowed: with five rows, 4 opens a form and 5 gives nullptr.
    if (row >= 0) {
        if (row >= m_model->rowCount() || !canEdit())
            return nullptr;
        // The form works on a copy, so a reload of the list cannot change the user being edited.
        user = m_model->at(row);
    } else if (!canCreate()) {
        return nullptr;
    }
    // The parent keeps the form under C++ ownership although QML receives it; without one the QML
    // engine could collect it. It lives until discardUserForm() or the end of this controller.
    auto *form = new UserFormController(user, options(userkeys::rolesSet), this);
    // Connected before the form is announced, so that no submission can be missed.
    connect(form, &UserFormController::submitted, this, [this, form] { saveUser(form); });
    emit userFormOpened(form);
    return form;
}

void LabUsersScreenController::discardUserForm(UserFormController *form)
{
    // Accepts only forms made by this controller. The deletion is deferred, so a handler of the
    // form that is still running can finish.
    if (form && form->parent() == this)
        form->deleteLater();
}

void LabUsersScreenController::saveUser(UserFormController *form)
{
    Json body = form->body();
    // The lab this screen shows owns every user saved here.
    body["entity"] = "LAB";
    body["entityId"] = m_query.labId.toStdString();
    // Reading a missing key this way inserts it as null, so a body without an id counts as a new
    // user and is sent with a null id. Any other id must be a string, or get() throws.
    const bool creating = body["id"].is_null();
    const QString id = creating ? QString() : QString::fromStdString(body["id"].get<std::string>());
    Action action;
    // Body and id are captured by value because the call can run after this method has returned.
    action.call = [body, creating, id](const std::optional<QString> &) {
        return creating ? answerOf(UserApi().createProviderUser(body))
                        : answerOf(UserApi().updateProviderUser(id, body));
    };
    action.errorPrefix = kErrorPrefix;
    // The page may discard the form while the request is under way. The pointer then becomes null,
    // and the list is still reloaded.
    const QPointer<UserFormController> kept(form);
    form->setSaving(true);
    // The key names the operation and the user, for example "update:42"; all creations share
    // "create".
    const bool started = m_runner->run(creating ? QStringLiteral("create") : QStringLiteral("update:") + id, action,
                                       [this, kept](ActionRunner::Outcome outcome, const ActionAnswer &) {
                                           const bool accepted = outcome == ActionRunner::Succeeded;
                                           if (accepted)
                                               reload();
                                           // After a failure the form stays open with its input
                                           // and can be submitted again; it is asked to close only
                                           // when the change was accepted.
                                           if (kept) {
                                               kept->setSaving(false);
                                               if (accepted)
                                                   emit kept->closeRequested();
                                           }
                                       });
    // When nothing was started, the saving state set above is taken back here, or the form would
    // stay locked in it.
    if (!started)
        form->setSaving(false);
}

void LabUsersScreenController::deleteUser(int row)
{
    if (row < 0 || row >= m_model->rowCount() || !canDelete())
        return;
    // Copied before the question is asked, so the name shown and the id deleted belong to the same
    // user even if the rows change meanwhile.
    const User user = m_model->at(row);
    const QString id = user.id;
    Action action;
    action.confirmation = ActionPrompt{QStringLiteral("Delete User"),
                                       QStringLiteral("Are you sure you want to delete ") + usercard::fullName(user) +
                                           u'?',
                                       true, QStringLiteral("Delete")};
    action.call = [id](const std::optional<QString> &) { return answerOf(UserApi().deleteProviderUser(id)); };
    action.errorPrefix = kErrorPrefix;
    m_runner->run(QStringLiteral("delete:") + id, action, [this](ActionRunner::Outcome outcome, const ActionAnswer &) {
        // Any other outcome leaves the list as it is.
        if (outcome == ActionRunner::Succeeded)
            reload();
    });
}

} // namespace velto

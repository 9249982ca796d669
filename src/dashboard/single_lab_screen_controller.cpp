/*
 * Loads one lab's dashboard and keeps the page's header, role view and back button in step with
 * it. start() reads the access descriptor and then hands over to the kit, whose load calls
 * fetch(); the closure returned there stores the answer and builds both maps. The stateChanged
 * handler set up in the constructor turns the resulting states into the error message and
 * firstShown().
 */
#include "single_lab_screen_controller.h"

#include "app_context.h"
#include "dashboard_api.h"
#include "dashboard_view.h"
#include "future_helper.h"
#include "navigator.h"
#include "widget_helper.h"

namespace velto {

SingleLabScreenController::SingleLabScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent)
{
    setReloadsOverRecord(true);
    // Each failed load is also told in a message, once; the first answer, once shown,
    // starts the page's fade.
    connect(this, &RecordScreenController::stateChanged, this, [this] {
        const bool failed = state() == Failed;
        if (failed && !m_toldFailure)
            WidgetHelper::instance()->showToast(QStringLiteral("Error loading dashboard"), QStringLiteral("error"));
        // Holds what the previous signal saw, so a further stateChanged while still Failed stays
        // silent. A signal in any other state clears it, and the next failure is told again.
        m_toldFailure = failed;
        if (state() == Shown && m_firstPending) {
            // Cleared before the emit, so a slot that causes another stateChanged cannot set off
            // firstShown() twice.
            m_firstPending = false;
            emit firstShown();
        }
    });
    if (AppContext *context = AppContext::current()) {
        connect(&context->authState(), &AuthState::userChanged, this, &SingleLabScreenController::signedInChanged);
        connect(&context->access(), &AccessProvider::descriptorChanged, this, &SingleLabScreenController::readAccess);
    }
}

void SingleLabScreenController::setLabId(const QString &labId)
{
    // An equal id emits nothing. A new one starts no load here: fetch() reads m_labId when it
    // runs, so the id has to be set before start().
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

bool SingleLabScreenController::signedIn() const
{
    AppContext *context = AppContext::current();
    return context && context->authState().hasUser();
}

bool SingleLabScreenController::showsStatusCard() const
{
    return m_dashboardData && (std::holds_alternative<LabAdminDashboardData>(m_dashboardData->dashboardData) ||
                               std::holds_alternative<LabAssistantDashboardData>(m_dashboardData->dashboardData));
}

void SingleLabScreenController::start()
{
    if (started())
        return;
    // A descriptor that is already held counts at once. The continuation below covers one that
    // arrives later, and ignores its argument because readAccess() looks at the current descriptor
    // itself.
    readAccess();
    if (AppContext *context = AppContext::current())
        continueWith(context->access().descriptor(), this, [this](const AccessProvider::Value &) { readAccess(); });
    RecordScreenController::start();
}

void SingleLabScreenController::readAccess()
{
    // Starting from false means that a missing context or descriptor withdraws the back button.
    // The route must match exactly, and only top-level entries are compared, not their children.
    bool offers = false;
    if (AppContext *context = AppContext::current()) {
        if (const auto &descriptor = context->access().current()) {
            for (const NavItem &item : descriptor->navigation)
                offers = offers || item.route == QLatin1String("/dashboard");
        }
    }
    if (offers != m_canGoBack) {
        m_canGoBack = offers;
        emit canGoBackChanged();
    }
}

void SingleLabScreenController::back()
{
    AppContext *context = AppContext::current();
    Navigator *navigator = context ? context->navigator() : nullptr;
    if (!navigator)
        return;
    if (navigator->canPop())
        navigator->pop();
    else
        navigator->go(QStringLiteral("/dashboard"));
}

QFuture<RecordLoad> SingleLabScreenController::fetch()
{
    // Without a lab there is nothing to ask for: the empty page stays.
    if (m_labId.isEmpty())
        return QtFuture::makeReadyFuture(RecordLoad::record({}));
    return DashboardApi()
        .getLabDashboardData(m_labId)
        .then([this](const LabDashboardResponse &answer) {
            return RecordLoad::record([this, answer] {
                // Has to come before the assignment below, after which an answer is always held. A
                // refresh over an earlier answer gives false, so the fade does not run again.
                m_firstPending = !m_dashboardData;
                m_dashboardData = answer;
                // Built once per answer: QML reads these maps many times over.
                m_header = dashboard_view::header(answer);
                m_view = dashboard_view::of(answer, m_labId);
            });
        })
        // The earlier answer stays held, hidden behind the error page.
        .onFailed([](const std::exception &e) { return RecordLoad::failed(QString::fromUtf8(e.what())); });
}

} // namespace velto

#include "single_lab_screen_controller.h"

#include "app_context.h"
#include "dashboard_api.h"
#include "dashboard_view.h"
#include "future_helper.h"
#include "navigator.h"
#include "widget_helper.h"


namespace velto {

SingleLabScreenController::SingleLabScreenController(QObject *parent) : QObject(parent)
{
    if (AppContext *context = AppContext::current()) {
        connect(&context->authState(), &AuthState::userChanged, this, &SingleLabScreenController::signedInChanged);
        connect(&context->access(), &AccessProvider::descriptorChanged, this, &SingleLabScreenController::readAccess);
    }
}

void SingleLabScreenController::setLabId(const QString &labId)
{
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
    if (m_started)
        return;
    m_started = true;
    readAccess();
    if (AppContext *context = AppContext::current())
        continueWith(context->access().descriptor(), this, [this](const AccessProvider::Value &) { readAccess(); });
    // Without a lab there is nothing to ask for: the empty page stays.
    if (!m_labId.isEmpty())
        fetch(false);
}

void SingleLabScreenController::readAccess()
{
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

void SingleLabScreenController::refresh()
{
    m_isRefreshing = true;
    emit stateChanged();
    fetch(true);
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

void SingleLabScreenController::fetch(bool refresh)
{
    // Only the latest load's answer is taken: one overtaken by a newer load is dropped.
    const quint64 generation = ++m_generation;
    m_error.clear();
    if (!refresh)
        m_isLoading = true;
    emit stateChanged();

    continueWith(
        DashboardApi().getLabDashboardData(m_labId), this,
        [this, generation](const LabDashboardResponse &answer) {
            if (generation != m_generation)
                return;
            const bool first = !m_dashboardData;
            m_dashboardData = answer;
            // Built once per answer: QML reads these maps many times over.
            m_header = dashboard_view::header(answer);
            m_view = dashboard_view::of(answer, m_labId);
            m_isLoading = false;
            m_isRefreshing = false;
            emit stateChanged();
            if (first)
                emit firstShown();
        },
        [this, generation](const std::exception &e) {
            if (generation != m_generation)
                return;
            // The earlier answer stays held, hidden behind the error page.
            m_error = QString::fromUtf8(e.what());
            m_isLoading = false;
            m_isRefreshing = false;
            emit stateChanged();
            WidgetHelper::instance()->showToast(QStringLiteral("Error loading dashboard"), QStringLiteral("error"));
        });
}

} // namespace velto

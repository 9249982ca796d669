/*
 * Works out the app bar's back control from location, shell and width. The setters store an input
 * and send one shared signal, while the derived values are computed on each read and so cannot
 * fall out of step.
 */
#include "custom_app_bar_controller.h"

#include "app_context.h"
#include "navigator.h"

namespace velto {

CustomAppBarController::CustomAppBarController(QObject *parent) : QObject(parent) {}

QString CustomAppBarController::backTargetOf(const QString &location)
{
    static const char *const sections[] = {"/labs", "/pharmacies", "/clinics"};
    for (const char *section : sections) {
        const QString list = QString::fromLatin1(section);
        // The added slash leaves out the list itself and longer names: "/labs/7/edit" gives
        // "/labs", but "/labs" and "/labs-old/7" give nothing.
        if (location.startsWith(list + QLatin1Char('/')))
            return list;
    }
    return {};
}

void CustomAppBarController::setLocation(const QString &location)
{
    if (location == m_location)
        return;
    m_location = location;
    emit inputsChanged();
}

void CustomAppBarController::setInShell(bool inShell)
{
    if (inShell == m_inShell)
        return;
    m_inShell = inShell;
    emit inputsChanged();
}

void CustomAppBarController::setAvailableWidth(qreal width)
{
    // The comparison is relative, so rounding noise sends no signal; against the initial 0 any
    // other width is a change.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit inputsChanged();
}

QString CustomAppBarController::leading() const
{
    if (!backTarget().isEmpty())
        return QStringLiteral("back");
    return m_inShell ? QStringLiteral("none") : QStringLiteral("drawer");
}

void CustomAppBarController::back()
{
    AppContext *context = AppContext::current();
    if (!context)
        return;
    Navigator *navigator = context->navigator();
    // History comes first; the section list serves only when nothing can be popped.
    if (navigator->canPop())
        navigator->pop();
    else if (const QString target = backTarget(); !target.isEmpty())
        navigator->go(target);
}

} // namespace velto

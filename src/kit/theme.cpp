/*
 * Turns the chosen state into a dark or light theme and fades four style colours towards it. A
 * choice goes through setTheme to apply, which starts the animation; its ticks blend m_style, and
 * finishTransition then replaces m_data in one step. During a fade m_data therefore still holds
 * the old theme, while m_pendingDark names the destination.
 */
#include "theme.h"

#include "icon_helper.h"
#include "local_storage.h"
#include "system_theme.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QVariantAnimation>

namespace velto {

Theme::Theme(QObject *parent)
    : QObject(parent), m_animation(new QVariantAnimation(this)), m_systemDark(&systemPrefersDark)
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal t = value.toReal();
        for (size_t i = 0; i < m_style.size(); ++i) {
            const QColor &a = m_from[i];
            const QColor &b = m_to[i];
            m_style[i] = QColor::fromRgbF(
                float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
        }
        emit styleColorsChanged();
    });
    connect(m_animation, &QVariantAnimation::finished, this, &Theme::finishTransition);

    const int stored = LocalStorage::loadTheme();
    // A stored number outside 0 to 2 falls back to Light.
    m_state = stored >= Light && stored <= System ? ThemeState(stored) : Light;
    m_data = wantsDark() ? buildDarkTheme() : buildLightTheme();
    m_style = styleColorsOf(m_data);

    // The hook is skipped when no QGuiApplication exists yet, so instance() should first be called
    // after the application is created.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                refreshSystemTheme();
        });
    }
}

Theme::~Theme() = default;

Theme *Theme::instance()
{
    static Theme *theme = new Theme(nullptr);
    return theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *t = instance();
    // Without this the QML engine could take ownership and delete the instance that C++ code still
    // shares.
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    return t;
}

void Theme::setTheme(ThemeState state)
{
    if (state < Light || state > System || state == m_state)
        return;
    m_state = state;
    emit stateChanged();
    apply();
    LocalStorage::saveTheme(int(state));
}

bool Theme::transitioning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

QString Theme::iconFontFamily() const
{
    return IconHelper::lucideFamily();
}

QString Theme::materialIconFontFamily() const
{
    return IconHelper::materialFamily();
}

void Theme::setTransitionDuration(int ms)
{
    if (ms == m_duration)
        return;
    // Takes effect at the next fade; a running one keeps its length.
    m_duration = ms;
    emit transitionDurationChanged();
}

void Theme::setSystemDarkQuery(std::function<bool()> query)
{
    m_systemDark = std::move(query);
    refreshSystemTheme();
}

void Theme::refreshSystemTheme()
{
    if (m_state == System)
        apply();
}

bool Theme::wantsDark() const
{
    return m_state == Dark || (m_state == System && m_systemDark && m_systemDark());
}

std::array<QColor, 4> Theme::styleColorsOf(const ThemeData &theme)
{
    // The order must match primary(), accent(), background() and foreground(), which read m_style
    // by index 0 to 3.
    return {theme.scheme.primary, theme.colors.accent, theme.scaffoldBackground, theme.colors.textPrimary};
}

void Theme::apply()
{
    const bool target = wantsDark();
    // A running fade is judged by its destination: while light fades to dark, choosing dark again
    // does nothing, but choosing light turns the fade back.
    if (transitioning() ? target == m_pendingDark : target == m_data.dark)
        return;
    const bool wasRunning = transitioning();
    m_pendingDark = target;
    // Starting from the colours on show avoids a jump when a fade is interrupted.
    m_from = m_style;
    m_to = styleColorsOf(target ? buildDarkTheme() : buildLightTheme());
    // Stopping midway does not emit finished, so finishTransition does not run for the abandoned
    // fade.
    m_animation->stop();
    if (m_duration <= 0) {
        finishTransition();
        return;
    }
    m_animation->setDuration(m_duration);
    m_animation->start();
    if (!wasRunning)
        emit transitioningChanged();
}

void Theme::finishTransition()
{
    // The semantic colours switch whole when the fade ends; they are never blended.
    const bool changed = m_data.dark != m_pendingDark;
    m_data = m_pendingDark ? buildDarkTheme() : buildLightTheme();
    m_style = m_to;
    emit styleColorsChanged();
    emit transitioningChanged();
    // A fade turned back midway, light to dark to light, ends with m_data.dark as it was, so theme
    // bindings need no update.
    if (changed)
        emit themeChanged();
}

} // namespace velto

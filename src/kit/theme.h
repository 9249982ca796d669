#pragma once

#include "theme_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>

class QQmlEngine;
class QJSEngine;
class QVariantAnimation;

namespace velto {

// Holds the user's theme choice (stored under the preference "theme" as 0, 1 or 2) and
// the theme it selects. QML reads the active theme from here:
//   Theme.colors.<field>   semantic colours      Theme.text.<style>   text styles
//   Theme.scheme.<colour>  colour scheme         Theme.data           the whole theme
//   Theme.dark             effective brightness  Theme.state          Light, Dark or System
//   Theme.ink.<name>       the semantic colours as readable text (see TextInks)
//   Theme.primary/accent/background/foreground   the Material style's colours; these fade
//       over the transition while the rest switches when it ends.
//   radius*, spacing* and the font families.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeState state READ state WRITE setTheme NOTIFY stateChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(velto::ThemeData data READ data NOTIFY themeChanged)
    Q_PROPERTY(velto::SemanticColors colors READ colors NOTIFY themeChanged)
    Q_PROPERTY(velto::ColorScheme scheme READ scheme NOTIFY themeChanged)
    Q_PROPERTY(velto::TextTheme text READ text NOTIFY themeChanged)
    Q_PROPERTY(velto::TextInks ink READ ink NOTIFY themeChanged)
    Q_PROPERTY(bool transitioning READ transitioning NOTIFY transitioningChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY styleColorsChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY styleColorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY styleColorsChanged)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY styleColorsChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
    Q_PROPERTY(QString materialIconFontFamily READ materialIconFontFamily CONSTANT)
    Q_PROPERTY(int radiusSmall READ radiusSmall CONSTANT)   // chips, tooltips, text buttons
    Q_PROPERTY(int radiusMedium READ radiusMedium CONSTANT) // buttons, inputs, menus, snackbars
    Q_PROPERTY(int radiusLarge READ radiusLarge CONSTANT)   // cards
    Q_PROPERTY(int radiusXLarge READ radiusXLarge CONSTANT) // dialogs, sheets, pickers
    Q_PROPERTY(int spacingXSmall READ spacingXSmall CONSTANT)
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacingMedium READ spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int spacingXLarge READ spacingXLarge CONSTANT)
    Q_PROPERTY(
        int transitionDuration READ transitionDuration WRITE setTransitionDuration NOTIFY transitionDurationChanged)

public:
    enum ThemeState { Light, Dark, System };
    Q_ENUM(ThemeState)

    int radiusSmall() const { return 8; }
    int radiusMedium() const { return 12; }
    int radiusLarge() const { return 16; }
    int radiusXLarge() const { return 20; }
    int spacingXSmall() const { return 4; }
    int spacingSmall() const { return 8; }
    int spacingMedium() const { return 16; }
    int spacingLarge() const { return 24; }
    int spacingXLarge() const { return 32; }

    // Starts light and takes the stored choice at once.
    // No default constructor: QML must use the process-wide instance (create()).
    explicit Theme(QObject *parent);
    ~Theme() override;

    static Theme *instance();
    static Theme *create(QQmlEngine *, QJSEngine *);

    ThemeState state() const { return m_state; }
    // Applies the choice at once, then stores it.
    Q_INVOKABLE void setTheme(ThemeState state);

    bool dark() const { return m_data.dark; }
    const ThemeData &data() const { return m_data; }
    SemanticColors colors() const { return m_data.colors; }
    ColorScheme scheme() const { return m_data.scheme; }
    TextTheme text() const { return m_data.text; }
    TextInks ink() const { return m_data.ink; }
    bool transitioning() const;

    QColor primary() const { return m_style[0]; }
    QColor accent() const { return m_style[1]; }
    QColor background() const { return m_style[2]; }
    QColor foreground() const { return m_style[3]; }

    QString fontFamily() const { return themeFontFamily(); }
    QString iconFontFamily() const;         // the Lucide icon font
    QString materialIconFontFamily() const; // Material Icons

    int transitionDuration() const { return m_duration; }
    void setTransitionDuration(int ms);

    // `color` with its alpha multiplied by `opacity` (0 to 1).
    Q_INVOKABLE static QColor withOpacity(const QColor &color, qreal opacity)
    {
        return velto::withOpacity(color, opacity);
    }

    // Where the system brightness comes from (tests replace it); read again now.
    void setSystemDarkQuery(std::function<bool()> query);
    Q_INVOKABLE void refreshSystemTheme();

signals:
    void stateChanged();
    void themeChanged();
    void styleColorsChanged();
    void transitioningChanged();
    void transitionDurationChanged();

private:
    bool wantsDark() const;
    void apply();
    void finishTransition();
    static std::array<QColor, 4> styleColorsOf(const ThemeData &theme);

    ThemeState m_state = Light;
    ThemeData m_data;
    std::array<QColor, 4> m_style;
    std::array<QColor, 4> m_from;
    std::array<QColor, 4> m_to;
    bool m_pendingDark = false;
    int m_duration = 200;
    QVariantAnimation *m_animation;
    std::function<bool()> m_systemDark;
};

} // namespace velto

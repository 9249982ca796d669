#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The app bar's decisions for the page that shows it.
//   location        input: the page's location (query included)
//   inShell         input: the bar lies inside the shell (ShellNavigationScope.inside)
//   availableWidth  input: the width the page has (beside the rail inside the shell)
//   backTarget      the section list that back leads to, or empty
//   leading         "back", "drawer" (outside the shell without a back target) or "none"
//   desktopBack     the back control is the flat rounded button (wider than 600 px)
//   showsLogo       the title row starts with the small logo (outside the shell, no back)
//   back()          pops the page when the router can, else goes to the back target
class CustomAppBarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY inputsChanged)
    Q_PROPERTY(bool inShell READ inShell WRITE setInShell NOTIFY inputsChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY inputsChanged)
    Q_PROPERTY(QString backTarget READ backTarget NOTIFY inputsChanged)
    Q_PROPERTY(QString leading READ leading NOTIFY inputsChanged)
    Q_PROPERTY(bool desktopBack READ desktopBack NOTIFY inputsChanged)
    Q_PROPERTY(bool showsLogo READ showsLogo NOTIFY inputsChanged)

public:
    // Widths above this (strictly) get the desktop style of the back button.
    static constexpr qreal desktopFromWidth = 600;

    explicit CustomAppBarController(QObject *parent = nullptr);

    // The section list behind a location: "/labs" below "/labs/", "/pharmacies" below
    // "/pharmacies/", "/clinics" below "/clinics/"; never the parent page. Empty otherwise.
    static QString backTargetOf(const QString &location);

    QString location() const { return m_location; }
    void setLocation(const QString &location);
    bool inShell() const { return m_inShell; }
    void setInShell(bool inShell);
    qreal availableWidth() const { return m_width; }
    void setAvailableWidth(qreal width);

    QString backTarget() const { return backTargetOf(m_location); }
    QString leading() const;
    bool desktopBack() const { return m_width > desktopFromWidth; }
    bool showsLogo() const { return !m_inShell && backTarget().isEmpty(); }

    Q_INVOKABLE void back();

signals:
    void inputsChanged();

private:
    QString m_location;
    bool m_inShell = false;
    qreal m_width = 0;
};

} // namespace velto

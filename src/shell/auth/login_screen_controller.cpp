#include "login_screen_controller.h"

#include "app_context.h"
#include "auth_service.h"
#include "fonts.h"
#include "form_model.h"
#include "future_helper.h"
#include "icon_helper.h"
#include "navigator.h"
#include "router.h"
#include "theme_data.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

namespace velto {

namespace {
const QString kUsername = QStringLiteral("username");
const QString kPassword = QStringLiteral("password");
} // namespace

LoginScreenController::LoginScreenController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    m_form->addField(kUsername, FormRules::labelled(usernameLabel(), true));
    m_form->addField(kPassword, FormRules::labelled(passwordLabel(), true));
    connect(m_form, &FormModel::valuesChanged, this, &LoginScreenController::usernameChanged);
    connect(m_form, &FormModel::valuesChanged, this, &LoginScreenController::passwordChanged);
    connect(m_form, &FormModel::errorsChanged, this, &LoginScreenController::fieldErrorsChanged);
}

QList<QFont> LoginScreenController::pageFonts()
{
    QList<QFont> fonts;
    const auto add = [&fonts](const QString &family, int pixelSize, QFont::Weight weight) {
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        fonts << font;
    };
    // The card's texts, fields and button; on wide windows the illustration's.
    for (const int pixelSize : {14, 16, 20})
        add(themeFontFamily(), pixelSize, QFont::Normal);
    for (const int pixelSize : {12, 13, 16})
        add(themeFontFamily(), pixelSize, QFont::DemiBold);
    for (const int pixelSize : {20, 28})
        add(themeFontFamily(), pixelSize, QFont::Bold);
    add(IconHelper::lucideFamily(), 20, QFont::Normal);
    return fonts;
}

QString LoginScreenController::username() const
{
    return m_form->text(kUsername);
}
QString LoginScreenController::password() const
{
    return m_form->text(kPassword);
}
void LoginScreenController::setUsername(const QString &username)
{
    m_form->setValue(kUsername, username);
}
void LoginScreenController::setPassword(const QString &password)
{
    m_form->setValue(kPassword, password);
}
QString LoginScreenController::usernameError() const
{
    return m_form->error(kUsername);
}
QString LoginScreenController::passwordError() const
{
    return m_form->error(kPassword);
}

void LoginScreenController::togglePasswordHidden()
{
    m_passwordHidden = !m_passwordHidden;
    emit passwordHiddenChanged();
}

void LoginScreenController::prepareLanding()
{
    // The shell's page and the pages a sign-in lands on, loaded on the engine's loader thread
    // while the user types and kept by the engine: the landing then makes them from its
    // cache instead of stopping to load each with every type it uses.
    static bool loaded = false;
    QQmlEngine *engine = loaded ? nullptr : qmlEngine(this);
    if (engine) {
        loaded = true;
        for (const QString &screen :
             {Router::shellScreen(), QStringLiteral("SingleLabScreen"), QStringLiteral("ProviderDashboardScreen")}) {
            if (!Router::isPlaceholder(screen))
                new QQmlComponent(engine, Router::pageFor(screen), QQmlComponent::Asynchronous, engine);
        }
    }
    prepareShellFonts();
}

void LoginScreenController::prepareShellFonts()
{
    // Each size and weight the landing's pages draw would otherwise cost their first frame
    // its font engine, fontconfig's match and every glyph. Asked again (the page shown once
    // more), the styles prepared before are passed over.
    loadRemainingFonts();
    // The sizes and weights the shell and the lab home draw most; each prepared one keeps
    // its glyphs (a few hundred kB), so not every combination.
    QList<QFont> fonts;
    const auto add = [&fonts](int pixelSize, QFont::Weight weight) {
        QFont font(themeFontFamily());
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        fonts << font;
    };
    for (const int pixelSize : {11, 12, 13, 14, 16, 18, 20}) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold})
            add(pixelSize, weight);
    }
    for (const int pixelSize : {12, 13, 14})
        add(pixelSize, QFont::Medium);
    // Then the features' own styles (their lists' cards), so that a page opened later finds
    // them made. The application, not this page, carries it on: the landing may close the
    // page before all are made.
    prepareFontEngines(withCommonCharacters(fonts) + registeredTextStyles(), QCoreApplication::instance());
}

void LoginScreenController::forgotPassword()
{
    if (AppContext *context = AppContext::current())
        context->navigator()->push(QStringLiteral("/auth/forgot-password"));
}

bool LoginScreenController::validate()
{
    return m_form->validate();
}

void LoginScreenController::login()
{
    // The button gives way to the progress indicator while busy; Enter must not start a
    // second sign-in either.
    if (m_busy || !validate())
        return;
    AppContext *context = AppContext::current();
    if (!context) {
        setErrorText(QStringLiteral("Exception: the application is not ready"));
        return;
    }
    setBusy(true);
    setErrorText({});
    // The entries are sent trimmed; the fields keep what was typed.
    continueWith(
        AuthService(context->authContext()).signIn(username().trimmed(), password().trimmed()), this,
        [] {
            // The busy state stays: the landing replaces this screen.
        },
        [this](const std::exception &e) {
            setBusy(false);
            setErrorText(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        });
}

void LoginScreenController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LoginScreenController::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace velto

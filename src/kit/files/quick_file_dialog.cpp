#include "quick_file_dialog.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcFileDialogs, "velto.files")

namespace velto {

namespace {

// The window a dialog opens over: the focused one, else the first visible one, if a QML
// engine made it (the dialog is made in that engine).
QQuickWindow *applicationWindow()
{
    const auto usable = [](QWindow *window) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        return quick && quick->isVisible() && qmlEngine(quick) ? quick : nullptr;
    };
    if (QQuickWindow *focused = usable(QGuiApplication::focusWindow()))
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (QQuickWindow *quick = usable(window))
            return quick;
    return nullptr;
}

// The first visual item of that name under `root` (a dialog's items live in the window's
// popup layer, not among the dialog's children).
QQuickItem *namedItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = namedItem(child, name))
            return found;
    return nullptr;
}

// FileDialog.fileMode's values.
int fileModeOf(QuickFileDialog::Mode mode)
{
    constexpr int openFile = 0;
    constexpr int saveFile = 2;
    return mode == QuickFileDialog::Mode::Save ? saveFile : openFile;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

QuickFileDialog::QuickFileDialog(QObject *dialog, QObject *parent) : QObject(parent), m_dialog(dialog)
{
    m_promise.start();
    dialog->setParent(this);
    connect(dialog, SIGNAL(accepted()), this, SLOT(onAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onRejected()));
}

QFuture<std::optional<QString>> QuickFileDialog::ask(const Request &request, QQuickWindow *window)
{
    const auto none = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
    if (!window)
        window = applicationWindow();
    QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
    if (!engine) {
        qCWarning(lcFileDialogs) << "No application window to open a file dialog over";
        return none();
    }
    QVariantMap properties{
        {QStringLiteral("objectName"), QStringLiteral("fileDialog")},
        {QStringLiteral("parentWindow"), QVariant::fromValue<QWindow *>(window)},
        {QStringLiteral("fileMode"), fileModeOf(request.mode)},
        {QStringLiteral("nameFilters"), request.nameFilters},
    };
    if (!request.title.isEmpty())
        properties.insert(QStringLiteral("title"), request.title);
    if (request.mode == Mode::Save) {
        // Qt Quick's own dialog says "Open" on a save too.
        properties.insert(QStringLiteral("acceptLabel"), QStringLiteral("Save"));
        const QString folder = documentsFolder();
        properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder));
        if (!request.suggestedName.isEmpty())
            properties.insert(QStringLiteral("selectedFile"),
                              QUrl::fromLocalFile(QDir(folder).filePath(request.suggestedName)));
        if (!request.defaultSuffix.isEmpty())
            properties.insert(QStringLiteral("defaultSuffix"), request.defaultSuffix);
    }

    QQmlComponent component(engine);
    component.setData("import QtQuick.Dialogs\nFileDialog {}\n", QUrl());
    QObject *dialog = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!dialog) {
        qCWarning(lcFileDialogs).noquote() << "Could not make a file dialog:" << component.errorString();
        return none();
    }
    auto *asking = new QuickFileDialog(dialog, window);
    const QFuture<std::optional<QString>> answer = asking->m_promise.future();
    QMetaObject::invokeMethod(dialog, "open");
    // Qt Quick's own dialog takes a save's name in a field where Enter does nothing; here
    // it accepts, as in the platforms' dialogs. (A platform's dialog has no such field.)
    if (request.mode == Mode::Save)
        if (QQuickItem *name = namedItem(window->contentItem(), QStringLiteral("fileNameTextField")))
            connect(name, SIGNAL(accepted()), dialog, SLOT(accept()));
    return answer;
}

void QuickFileDialog::onAccepted()
{
    const QUrl chosen = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    // Qt Quick's own dialog answers a save's path as a URL without its "file" scheme.
    const QString path = chosen.isLocalFile()                                               ? chosen.toLocalFile()
                         : chosen.scheme().isEmpty() && QDir::isAbsolutePath(chosen.path()) ? chosen.path()
                                                                                            : QString();
    answer(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void QuickFileDialog::onRejected()
{
    answer(std::nullopt);
}

void QuickFileDialog::answer(const std::optional<QString> &path)
{
    if (m_promise.future().isFinished())
        return;
    m_promise.addResult(path);
    m_promise.finish();
    deleteLater();
}

} // namespace velto

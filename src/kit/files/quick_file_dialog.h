#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <optional>

class QQuickWindow;

namespace velto {

// One file dialog of Qt Quick Dialogs, opened over the application's window and answered
// once: the chosen path, or none when cancelled. Qt shows the platform's own dialog where
// it has one (on Linux with the GTK platform theme, on Windows and macOS) and its Qt Quick
// dialog, in the application's style, elsewhere. The dialog and this object go once it is
// answered; closing the window with it open cancels it.
class QuickFileDialog : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Open, Save };

    struct Request
    {
        Mode mode = Mode::Open;
        QStringList nameFilters; // "Label (*.a *.b)" or "*.a *.b"
        QString title;           // empty: the platform's own
        QString suggestedName;   // a save's file name, offered in the documents folder
        QString defaultSuffix;   // added to a save's name typed without one
    };

    // Opens the dialog over `window`, or over the application's visible Qt Quick window
    // made by a QML engine when none is given. Answers none at once when there is no such
    // window or the dialog cannot be made (a warning says why).
    static QFuture<std::optional<QString>> ask(const Request &request, QQuickWindow *window = nullptr);

private slots:
    void onAccepted();
    void onRejected();

private:
    explicit QuickFileDialog(QObject *dialog, QObject *parent);
    void answer(const std::optional<QString> &path);

    QPointer<QObject> m_dialog;
    QPromise<std::optional<QString>> m_promise;
};

} // namespace velto

#pragma once

#include <QFuture>
#include <QString>

class QQmlEngine;
class QQuickWindow;

namespace velto {

// The program's start, shared by main() and the start-up benchmark so that both run the
// same steps.

// Process-wide settings, after the application object and before any window: the
// Controls style, the locale of dates and numbers, the built-in fonts, and the pages of
// every feature folder built into the program.
void prepareApplication();

// Reads the environment file and the stored configuration, then makes the root window
// from the precompiled root view; its first page, the splash page, runs the start of a
// session. Qt.quit() and Qt.exit() in QML end the application. The caller owns the window
// and deletes it before the engine. Fails when the environment file cannot be read
// (without it the app cannot reach its backend) or when the window cannot be made.
QFuture<QQuickWindow *> loadRootView(QQmlEngine &engine, const QString &envFile);

} // namespace velto

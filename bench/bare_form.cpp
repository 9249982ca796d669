// The floor of the start-up benchmark: a bare Quick Controls Material window with a small
// form, a program of its own that links only Qt Quick and its controls. bench_startup
// starts it as it starts the app and reads the first frame's time, processor time and
// resident memory from its output.
#include "bench_timing.h"
#include "child_report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {

const char *kBareForm = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
ApplicationWindow {
    width: 1280; height: 800; visible: true
    Material.theme: Material.Light
    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        Label { text: "Welcome Back!"; font.pixelSize: 20; font.bold: true; Layout.alignment: Qt.AlignHCenter }
        TextField { placeholderText: "Username or Email"; Layout.fillWidth: true }
        TextField { placeholderText: "Password"; echoMode: TextInput.Password; Layout.fillWidth: true }
        Button { text: "Sign In"; Layout.fillWidth: true }
    }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(kBareForm);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            report("first-frame-us", nowUs());
            report("first-frame-cpu-us", cpuUs());
            report("first-frame-rss-kb", residentKb());
            endMeasuredProcess();
        },
        Qt::SingleShotConnection);
    return app.exec();
}

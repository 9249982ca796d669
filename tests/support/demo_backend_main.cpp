// The demo backend: the stub backend run as a program with a small coherent dataset,
// so that a newcomer can start the app against it and sign in.
#include "demo_data.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The demo report picture is painted at start, and painting text needs a GUI
    // application; the backend never shows a window, so it runs on the offscreen platform
    // and starts on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velto demo backend"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("8765"));
    parser.addOption(portOption);
    QCommandLineOption stompPortOption(QStringLiteral("stomp-port"),
                                       QStringLiteral("Port of the STOMP broker on 127.0.0.1."), QStringLiteral("port"),
                                       QStringLiteral("8766"));
    parser.addOption(stompPortOption);
    parser.process(app);

    velto::test::StubBackend backend;
    velto::test::installDemoData(backend, velto::test::DemoDates::FromToday);
    if (!backend.start(parser.value(portOption).toUShort())) {
        QTextStream(stderr) << "Cannot listen on port " << parser.value(portOption) << "\n";
        return 1;
    }
    QTextStream(stdout) << "Velto demo backend listening on " << backend.baseUrl() << Qt::endl;

    velto::test::StompBrokerStub broker;
    velto::test::installDemoStomp(broker);
    if (!broker.start(parser.value(stompPortOption).toUShort())) {
        QTextStream(stderr) << "Cannot listen on port " << parser.value(stompPortOption) << "\n";
        return 1;
    }
    QTextStream(stdout) << "Velto demo STOMP broker listening on " << broker.url().toString() << Qt::endl;
    return app.exec();
}

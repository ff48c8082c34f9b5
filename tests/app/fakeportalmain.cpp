// The fake desktop portal of the tests as a program, for looking at the app by hand: it serves
// GlobalShortcuts (reporting the keys given as the first argument, "Ctrl+Alt+Space" by default)
// and RemoteDesktop's keyboard on the session bus of DBUS_SESSION_BUS_ADDRESS until it is
// ended; key events it receives are printed.
#include "fakeportal.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakePortal::Options options;
    options.trigger = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Ctrl+Alt+Space");
    options.remoteDevices = 1;
    FakePortal portal(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), options);
    if (!portal.ready()) {
        QTextStream(stderr) << "fakeportal: cannot serve on the session bus\n";
        return 1;
    }
    QTimer printer;
    qsizetype printed = 0;
    QObject::connect(&printer, &QTimer::timeout, [&] {
        for (; printed < portal.keys.size(); ++printed)
            QTextStream(stdout) << "key " << Qt::hex << portal.keys[printed].keysym << ' '
                                << portal.keys[printed].state << Qt::endl;
    });
    printer.start(100);
    return app.exec();
}

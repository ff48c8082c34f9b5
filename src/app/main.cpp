#include "app/commandline.h"
#include "app/commandtable.h"
#include "app/desktopplatform.h"
#include "app/embeddedrelay.h"
#include "app/memorytuning.h"
#include "app/privatedata.h"
#include "app/windowsession.h"
#include "core/chatservice.h"
#include "services/relayconventions.h"
#include "services/relayurl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    privatedata::restrictNewFiles();
    // Debian's Qt 6.4 GStreamer backend cannot play mp3; FFmpeg's can. Must be set before the
    // application object exists.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!commandLine.error.isEmpty()) {
        err << commandLine.error << Qt::endl;
        return usageExitCode;
    }
    if (commandLine.help) {
        out << usageText();
        return 0;
    }
    if (commandLine.version) {
        out << "talvio " << TALVIO_VERSION << Qt::endl;
        return 0;
    }
    const bool window = commandLine.subcommand.isEmpty();
    // Commands read and write whole lists in large buffers; the window keeps what it reads and
    // changes one note at a time, so it leaves the allocator to give freed memory back.
    if (!window)
        tuneMemoryAllocator();
    const Command *command = window ? nullptr : findCommand(commandLine.subcommand);
    if (!window && !command) {
        err << unknownCommandError(commandLine.subcommand) << Qt::endl;
        return usageExitCode;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Talvio"));
    QCoreApplication::setApplicationName(QStringLiteral("talvio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVIO_VERSION));
    const DataRoot root = DataRoot::resolve(commandLine.home);
    privatedata::tighten(root);
    if (command && command->kind == Command::Kind::Control) {
        QCoreApplication app(argc, argv);
        return command->run({commandLine, root, nullptr, out, err});
    }

    QString relayError;
    QString relayProblem; // shown in the window when the chosen address was refused
    std::optional<QUrl> relay = resolveRelayUrl(commandLine.relay, &relayError);
    if (!relay) {
        err << "Error: " << relayError << Qt::endl;
        relayProblem =
            QCoreApplication::translate("TalvioWindow", "The relay address was not used: %1")
                .arg(relayError);
        if (!window)
            return usageExitCode;
        // The window opens anyway, on the built-in relay, and says why in a banner.
        relay = checkRelayUrl(relay::builtInBaseUrl());
        if (!relay)
            return usageExitCode;
    }
    const bool rendering = command && command->kind == Command::Kind::Rendering;
    if (rendering && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // screenshots never need a display
    // One window per data root: a second start brings the first forward, before it needs a
    // display of its own.
    if (window && bringRunningWindowForward(root))
        return 0;
    if (window || rendering) {
        // Widgets for the tray icon and its menu.
        QApplication app(argc, argv);
        DesktopPlatform platform(root, relay->toString());
        if (!window)
            return command->run({commandLine, root, &platform, out, err});
        QGuiApplication::setDesktopFileName(QStringLiteral("app.talvio.Talvio"));
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/app/app.talvio.Talvio.svg")));
        // The window opens at once; the relay it needs starts beside it.
        return runWindow(app, platform, *relay, relayProblem);
    }
    QCoreApplication app(argc, argv);
    DesktopPlatform platform(root, relay->toString());
    std::unique_ptr<EmbeddedRelay> embedded;
    if (commandReachesRelay(*command, commandLine.arguments)) {
        QString problem;
        const AppContext &context = platform.context();
        embedded = startEmbeddedRelayIfNeeded(
            *relay,
            chatservice::relayOptions(*context.settings,
                                      chatservice::keyFilePath(*context.folders)),
            &problem);
        if (!problem.isEmpty()) {
            err << "Error: " << problem << Qt::endl;
            return 1;
        }
    }
    return command->run({commandLine, root, &platform, out, err});
}

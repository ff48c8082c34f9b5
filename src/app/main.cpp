#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/memorytuning.h"
#include "app/screenshotcommand.h"
#include "app/window.h"
#include "services/relayurl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    tuneMemoryAllocator();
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
    QString relayError;
    const std::optional<QUrl> relay = resolveRelayUrl(commandLine.relay, &relayError);
    if (!relay) {
        err << "Error: " << relayError << Qt::endl;
        return usageExitCode;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Talvio"));
    QCoreApplication::setApplicationName(QStringLiteral("talvio"));

    const bool window = commandLine.subcommand.isEmpty();
    const bool screenshot = commandLine.subcommand == QLatin1String("screenshot");
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // screenshots never need a display
    if (window || screenshot) {
        QGuiApplication app(argc, argv);
        DesktopPlatform platform(DataRoot::resolve(commandLine.home), relay->toString());
        if (window)
            return runWindow(app, platform);
        return runScreenshotCommand(commandLine.arguments, platform, out, err);
    }
    QCoreApplication app(argc, argv);
    DesktopPlatform platform(DataRoot::resolve(commandLine.home), relay->toString());
    return runHeadlessCommand(commandLine, platform, out, err);
}

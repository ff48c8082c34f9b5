#include "app/commandline.h"

#include "app/notescommand.h"
#include "app/settingscommand.h"
#include "app/transcribecommand.h"

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    qsizetype i = 1; // arguments[0] is the program
    for (; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        auto takeValue = [&](QString *target) {
            if (i + 1 >= arguments.size()) {
                result.error = QStringLiteral("%1 needs a value").arg(arg);
                return;
            }
            *target = arguments[++i];
        };
        if (arg == QLatin1String("--home"))
            takeValue(&result.home);
        else if (arg == QLatin1String("--relay"))
            takeValue(&result.relay);
        else if (arg.startsWith(QLatin1String("--home=")))
            result.home = arg.mid(7);
        else if (arg.startsWith(QLatin1String("--relay=")))
            result.relay = arg.mid(8);
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            result.help = true;
        else if (arg == QLatin1String("--version"))
            result.version = true;
        else if (arg.startsWith(QLatin1String("-")))
            result.error = QStringLiteral("Unknown option %1").arg(arg);
        else
            break;
        if (!result.error.isEmpty())
            return result;
    }
    if (i < arguments.size()) {
        result.subcommand = arguments[i];
        result.arguments = arguments.mid(i + 1);
    }
    return result;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: talvio [OPTIONS] [COMMAND ARGS...]\n"
        "\n"
        "Without a command, opens the Talvio window (or brings the running one forward).\n"
        "\n"
        "Options:\n"
        "  --home DIR     keep settings, notes and recordings under DIR (also TALVIO_HOME)\n"
        "  --relay URL    the relay to use (also TALVIO_RELAY_URL); https, or http on loopback\n"
        "  -h, --help     print this help and exit\n"
        "  --version      print the version and exit\n"
        "\n"
        "Commands:\n"
        "  notes list [--json]                       list the notes\n"
        "  notes search TEXT                         list the notes containing TEXT\n"
        "  notes delete ID                           delete one note\n"
        "  notes clear                               delete every note\n"
        "  notes export --format md|json|txt [--out FILE]\n"
        "                                            write every note: Markdown, JSON or text\n"
        "  settings list | get KEY | set KEY VALUE   read and change the settings\n"
        "  transcribe [--search] FILE.wav            make a note from a recording\n"
        "  screenshot OUT.png [--size WxH] [--screen main|settings|onboarding]\n"
        "                                            render a screen to a PNG file\n"
        "  status [--json]                           the running window's state\n"
        "  toggle | start | stop                     start or stop recording in the running "
        "window\n"
        "\n"
        "Exit status: 0 success, 1 failure, 2 wrong usage, 3 Talvio is not running.\n");
}

bool commandReachesRelay(const CommandLine &commandLine)
{
    return commandLine.subcommand == QLatin1String("transcribe") ||
           (commandLine.subcommand == QLatin1String("notes") &&
            commandLine.arguments.value(0) == QLatin1String("retry"));
}

int runHeadlessCommand(const CommandLine &commandLine, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err)
{
    if (commandLine.subcommand == QLatin1String("notes"))
        return runNotesCommand(commandLine.arguments, platform, out, err);
    if (commandLine.subcommand == QLatin1String("transcribe"))
        return runTranscribeCommand(commandLine.arguments, platform, out, err);
    if (commandLine.subcommand == QLatin1String("settings"))
        return runSettingsCommand(commandLine.arguments, platform, out, err);
    err << "Unknown command \"" << commandLine.subcommand
        << "\"; accepted: notes, settings, transcribe, screenshot, status, toggle, start, stop "
           "(talvio --help)"
        << Qt::endl;
    return usageExitCode;
}

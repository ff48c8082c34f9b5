/*
 * Reads global options in order and stops at the first argument not starting with "-", which
 * becomes the subcommand; everything after it belongs to the subcommand, even arguments that look
 * like options.
 */
#include "app/commandline.h"

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    qsizetype i = 1; // arguments[0] is the program
    for (; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // On a missing value only error is set, and the check after the option chain returns at
        // once.
        auto takeValue = [&](QString *target) {
            if (i + 1 >= arguments.size()) {
                result.error = QStringLiteral("%1 needs a value").arg(arg);
                return;
            }
            *target = arguments[++i];
        };
        // Exact matches are tested before the "=" forms: "--home" takes the next argument, while
        // "--home=/x" sets home to "/x", since mid(7) skips the seven characters of "--home=".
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
    // If the loop ran out without a subcommand, subcommand and arguments stay empty.
    if (i < arguments.size()) {
        result.subcommand = arguments[i];
        result.arguments = arguments.mid(i + 1);
    }
    return result;
}

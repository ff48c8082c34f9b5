/*
 * Sends one control command from the command line to the window on a data root and prints the
 * reply as compact JSON or a one-line summary. Exit status separates usage errors, no window
 * (notRunningExitCode), a reported error (1) and success (0).
 */
#include "app/controlcommand.h"

#include "app/commandline.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString stateLine(const QJsonObject &state)
{
    // Recording wins over processing; e.g. {"processing":true,"pending":2} prints "processing, 2
    // pending", and a reply with neither flag prints "idle".
    const QString activity = state.value(QLatin1String("recording")).toBool()    ? "recording"
                             : state.value(QLatin1String("processing")).toBool() ? "processing"
                                                                                 : "idle";
    return QStringLiteral("%1, %2 pending").arg(activity).arg(state.value("pending").toInt());
}

} // namespace

int runControlCommand(const CommandLine &commandLine, const DataRoot &root, QTextStream &out,
                      QTextStream &err)
{
    const QString &command = commandLine.subcommand;
    const bool json = commandLine.arguments == QStringList{QStringLiteral("--json")};
    // Arguments must be empty, except that status also accepts exactly --json; "toggle --json" or
    // "status -v" is a usage error.
    if (!(commandLine.arguments.isEmpty() || (json && command == QLatin1String("status")))) {
        err << "Usage: talvio [--home DIR] status [--json] | toggle | start | stop" << Qt::endl;
        return usageExitCode;
    }
    const std::optional<QJsonObject> reply = sendControlCommand(controlSocketPath(root), command);
    if (!reply) {
        if (json)
            out << R"({"running":false})" << Qt::endl;
        else
            err << "Talvio is not running" << Qt::endl;
        return notRunningExitCode;
    }
    // A non-empty error field fails with 1 even under --json, and the reply is not printed.
    const QString problem = reply->value(QLatin1String("error")).toString();
    if (!problem.isEmpty()) {
        err << "Error: " << problem << Qt::endl;
        return 1;
    }
    if (json)
        out << QJsonDocument(*reply).toJson(QJsonDocument::Compact) << Qt::endl;
    else
        out << stateLine(*reply) << Qt::endl;
    return 0;
}

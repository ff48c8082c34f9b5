/*
 * Filters an already loaded note list by folded substring match and prints the hits in list order,
 * either as the caller's summary lines or as one JSON array.
 */
#include "app/notessearch.h"

#include "app/commandline.h"
#include "core/searchfolding.h"

int searchNotes(const QStringList &arguments, const QList<Message> &notes,
                const std::function<QString(const Message &)> &summaryLine, QTextStream &out,
                QTextStream &err)
{
    QStringList rest = arguments;
    // removeAll lets --json stand before or after TEXT; what remains must be exactly one search
    // text, so two unquoted words give the usage line.
    const bool json = rest.removeAll(QStringLiteral("--json")) > 0;
    if (rest.size() != 1) {
        err << "Usage: talvio [--home DIR] notes search TEXT [--json]" << Qt::endl;
        return usageExitCode;
    }
    const QString search = searchfolding::fold(rest[0]);
    QList<Message> found;
    for (const Message &m : notes) {
        if (searchfolding::fold(m.text).contains(search))
            found << m;
    }
    if (json) {
        out << QString::fromUtf8(encodeMessages(found)) << Qt::endl;
        return 0;
    }
    for (const Message &m : std::as_const(found))
        out << summaryLine(m) << Qt::endl;
    return 0;
}

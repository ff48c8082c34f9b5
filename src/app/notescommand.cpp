#include "app/notescommand.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/notessearch.h"
#include "app/outputescaping.h"
#include "app/pendingcommand.h"
#include "core/notelist.h"
#include "core/notesexport.h"
#include "core/notestore.h"
#include "core/settingskeys.h"
#include "core/storedsettings.h"
#include "platform/atomicfile.h"
#include "platform/locale.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>

namespace {

// The note list alone (these commands record, send and play nothing), with its stored notes
// published (they arrive on a later turn).
struct LoadedNotes {
    explicit LoadedNotes(DesktopPlatform &platform)
        : settings(*platform.context().settings,
                   SettingDefaults::forLocale(platform.context().locale->deviceLocale())),
          list(platform.context(), turns, settings, NoteList::Loading::Whole)
    {
        QCoreApplication::sendPostedEvents(&turns, QEvent::MetaCall);
    }
    const QList<Message> &messages() const { return list.messages(); }

    QObject turns;
    StoredSettings settings;
    NoteList list;
};

// Whether the stored notes can be read, all of them: a store found damaged (what it held set
// aside) cannot give them either. The store has said why on the console, in one line.
bool notesReadable(DesktopPlatform &platform)
{
    NoteStore store(*platform.context().settings, *platform.context().folders);
    // The whole file is checked by the reading that follows.
    store.setCheckWholeFileOnOpen(false);
    bool readable = false;
    store.find(QUuid(), &readable);
    return readable && !store.foundDamage();
}

// One line per note. On a terminal, control characters from the note (it may hold whatever the
// relay sent) are shown escaped rather than acted on.
QString summaryLine(const Message &m, bool toTerminal)
{
    QString text = m.text;
    text.replace(u'\n', u' ');
    QString line =
        uuidText(m.id) + QStringLiteral("  ") + m.timestamp + QStringLiteral("  ") + text;
    if (m.hashtags && !m.hashtags->isEmpty())
        line += QStringLiteral("  #") + m.hashtags->join(QStringLiteral(" #"));
    return toTerminal ? outputescaping::forTerminal(line) : line;
}

int writeOutput(const QByteArray &bytes, const QString &outFile, QTextStream &out, QTextStream &err)
{
    if (outFile.isEmpty()) {
        out << QString::fromUtf8(bytes);
        out.flush();
        if (out.status() != QTextStream::Ok) {
            err << "Cannot write the notes to the output" << Qt::endl;
            return 1;
        }
        return 0;
    }
    // Written beside, then renamed over: a failed write leaves what was there before.
    QString error;
    if (atomicfile::isNonRegular(outFile) || !atomicfile::write(outFile, bytes, &error)) {
        err << "Cannot write " << outFile << ": "
            << (error.isEmpty() ? QStringLiteral("not a regular file") : error) << Qt::endl;
        return 1;
    }
    return 0;
}

int exportNotes(const QStringList &options, DesktopPlatform &platform, QTextStream &out,
                QTextStream &err)
{
    QString formatName;
    QString outFile;
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i] == QLatin1String("--format") && i + 1 < options.size())
            formatName = options[++i];
        else if (options[i] == QLatin1String("--out") && i + 1 < options.size())
            outFile = options[++i];
        else {
            err << "Unknown export option \"" << options[i]
                << "\"; accepted: --format md|json|txt, --out FILE" << Qt::endl;
            return usageExitCode;
        }
    }
    const std::optional<notesexport::Format> format = notesexport::formatNamed(formatName);
    if (!format) {
        err << "Unknown export format \"" << formatName << "\"; accepted: md, json, txt"
            << Qt::endl;
        return usageExitCode;
    }
    if (!notesReadable(platform))
        return 1;
    const LoadedNotes notes(platform);
    return writeOutput(notesexport::encode(notes.messages(), *format), outFile, out, err);
}

} // namespace

int runNotesCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                    QTextStream &err)
{
    const QString action = arguments.value(0);
    if (action == QLatin1String("list") && arguments.size() <= 2) {
        const bool json = arguments.size() == 2;
        if (json && arguments[1] != QLatin1String("--json")) {
            err << "Unknown option \"" << arguments[1] << "\"; accepted: --json" << Qt::endl;
            return usageExitCode;
        }
        // Read row by row, never holding the whole list.
        NoteStore store(*platform.context().settings, *platform.context().folders);
        if (json) {
            // The stored forms as one JSON array, written as they are read.
            bool first = true;
            const bool read =
                store.forEachStored([&out, &first](const Message &, QByteArrayView stored) {
                    out << (first ? '[' : ',') << QString::fromUtf8(stored);
                    first = false;
                });
            if (!read && first)
                return 1; // the store said why on the console
            out << (first ? "[]" : "]") << Qt::endl;
            return read && !store.foundDamage() ? 0 : 1;
        }
        const bool toTerminal = outputescaping::isTerminal(out);
        const bool read = store.forEachStored([&out, toTerminal](const Message &m, QByteArrayView) {
            out << summaryLine(m, toTerminal) << '\n';
        });
        out.flush();
        // A damaged store, set aside, lists what could be read of it, and says so in its status.
        return read && !store.foundDamage() ? 0 : 1;
    }
    if (action == QLatin1String("search") && (arguments.size() == 2 || arguments.size() == 3)) {
        if (!notesReadable(platform))
            return 1;
        const LoadedNotes notes(platform);
        const bool toTerminal = outputescaping::isTerminal(out);
        return searchNotes(
            arguments.mid(1), notes.messages(),
            [toTerminal](const Message &m) { return summaryLine(m, toTerminal); }, out, err);
    }
    if (action == QLatin1String("delete") && arguments.size() == 2) {
        const QUuid id = QUuid::fromString(arguments[1]);
        if (!notesReadable(platform))
            return 1;
        LoadedNotes notes(platform);
        for (qsizetype i = 0; i < notes.messages().size(); ++i) {
            if (!id.isNull() && notes.messages()[i].id == id) {
                bool notSaved = false;
                QObject::connect(&notes.list, &NoteList::notesNotSaved,
                                 [&notSaved] { notSaved = true; });
                notes.list.deleteMessage(int(i));
                return notSaved ? 1 : 0;
            }
        }
        err << "No note with id \"" << arguments[1] << "\"" << Qt::endl;
        return 1;
    }
    if (action == QLatin1String("clear") && arguments.size() == 1) {
        LoadedNotes notes(platform);
        bool notSaved = false;
        QObject::connect(&notes.list, &NoteList::notesNotSaved, [&notSaved] { notSaved = true; });
        notes.list.clearMessages();
        return notSaved ? 1 : 0;
    }
    if (action == QLatin1String("export"))
        return exportNotes(arguments.mid(1), platform, out, err);
    if (action == QLatin1String("pending") || action == QLatin1String("retry") ||
        action == QLatin1String("discard"))
        return runPendingCommand(action, arguments.mid(1), platform, out, err);
    err << "Usage: talvio [--home DIR] notes list [--json] | search TEXT [--json] | delete ID | "
           "clear | "
           "export --format md|json|txt [--out FILE] | pending [--json] | retry ID|--all | discard "
           "ID"
        << Qt::endl;
    return usageExitCode;
}

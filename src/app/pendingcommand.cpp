/*
 * Carries out the pending, retry and discard commands on kept recordings that did not become
 * notes. Each command builds its own WhisperState with append-only note loading, so the stored
 * notes are never read. Listing prints the kept items, discard removes one through the state, and
 * retry hands each id to the state, then runs a RequestCompletion loop until that id's retry ends.
 * A retried note is printed from the state's messages, or else from the note store.
 */
#include "app/pendingcommand.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/requestcompletion.h"
#include "core/notestore.h"
#include "core/pendingrecordings.h"
#include "core/whisperstate.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A state that adds notes without reading the stored ones: listing and retrying kept
// recordings costs the same in a home of any size.
std::unique_ptr<WhisperState> loadedState(DesktopPlatform &platform)
{
    return std::make_unique<WhisperState>(platform.context(), nullptr,
                                          WhisperState::NoteLoading::AppendOnly);
}

int listPending(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                QTextStream &err)
{
    const bool json = arguments.value(0) == QLatin1String("--json");
    // Accepted: no arguments, or exactly "--json"; value(0) is empty for an empty list, so json is
    // false then.
    if (arguments.size() > 1 || (!arguments.isEmpty() && !json)) {
        err << "Usage: talvio notes pending [--json]" << Qt::endl;
        return usageExitCode;
    }
    const auto state = loadedState(platform);
    // Unreadable kept entries fail the listing before anything is printed.
    if (!state->pendingRecordings()->unreadable().isEmpty())
        return 1; // said on the console
    const QList<PendingRecording> &items = state->pendingRecordings()->items();
    if (json) {
        QJsonArray array;
        // As the index stores them, a cut file's progress included.
        const QByteArray stored = PendingStore::encode(items);
        // The stored encoding is parsed and written compact so the whole array stays on one output
        // line.
        out << QString::fromUtf8(QJsonDocument::fromJson(stored).toJson(QJsonDocument::Compact))
            << Qt::endl;
        return 0;
    }
    for (const PendingRecording &item : items) {
        out << item.id << "  " << item.timestamp << "  " << failures::reasonText(item.reason);
        if (!item.source.isEmpty())
            out << "  " << item.source;
        // The failed piece's index is printed as the count done: failedPiece 2 with 5 piece sample
        // lists prints "(2 of 5 pieces done)".
        if (item.pieces)
            out << "  (" << item.pieces->failedPiece << " of " << item.pieces->pieceSamples.size()
                << " pieces done)";
        out << Qt::endl;
    }
    return 0;
}

// The stored note a kept recording became (it may have been stored by an earlier retry).
std::optional<Message> storedNoteOf(DesktopPlatform &platform, const PendingRecording &item)
{
    NoteStore store(*platform.context().settings, *platform.context().folders);
    // Looks the note up by the id noteIdFor derives from the kept item, which finds a note stored
    // by an earlier retry or another process.
    return store.find(noteIdFor(item));
}

// Sends one kept recording again and waits for its outcome; true when it became a stored note
// (or, for one of --all, when another process made its note meanwhile).
bool retryOne(WhisperState &state, DesktopPlatform &platform, const QString &id, bool ofAll,
              QTextStream &out, QTextStream &err)
{
    PendingRecordings &kept = *state.pendingRecordings();
    // Copied before the retry starts: once a retry succeeds the kept entry can be gone, and this
    // copy still gives the id for the store lookup below.
    const std::optional<PendingRecording> item = kept.find(id);
    RequestCompletion completion(state);
    // Every piece started, of any id, restarts the ten-minute guard so a long file is not cut off;
    // only this id's pieces are reported on err, counted from 1.
    QObject::connect(&state, &WhisperState::pendingPieceStarted, &completion,
                     [&](const QString &pieceOf, int index, int count) {
                         completion.keepWaiting();
                         if (pieceOf == id)
                             err << "piece " << index + 1 << " of " << count << Qt::endl;
                     });
    std::optional<bool> becameNote;
    QObject::connect(&state, &WhisperState::pendingRetryEnded, &completion,
                     [&becameNote, &completion, id](const QString &endedId, bool note) {
                         if (endedId != id)
                             return;
                         becameNote = note;
                         completion.finish();
                     });
    // retryPending runs only when the item was found. Then: claimed by another process; gone and
    // part of --all counts as success, since someone else settled it; gone for a single id;
    // otherwise still kept but refused.
    if (!item || !state.retryPending(id)) {
        if (kept.isClaimedElsewhere(id))
            err << id << ": a retry of it is in progress" << Qt::endl;
        else if (!kept.find(id) && ofAll)
            return true;
        else if (!kept.find(id))
            err << id << ": no longer pending" << Qt::endl;
        else
            err << "Cannot retry \"" << id << "\"" << Qt::endl;
        return false;
    }
    // Returns once settled, or after ten minutes without a new piece; on that timeout becameNote
    // stays empty and the retry counts as failed.
    completion.wait();
    if (becameNote.value_or(false)) {
        std::optional<Message> note;
        // The note the state appended is preferred; when none was seen the store is read. If
        // neither has it, the retry still counts as a success, with nothing printed.
        if (completion.noteId())
            for (const Message &message : state.messages())
                if (message.id == *completion.noteId())
                    note = message;
        if (!note)
            note = storedNoteOf(platform, *item);
        if (note)
            out << QString::fromUtf8(encodeMessage(*note)) << Qt::endl;
        return true;
    }
    // The reason from transcriptionFailed when one arrived, otherwise a generic line.
    err << id << ": "
        << (completion.failure().isEmpty() ? QStringLiteral("No note was made.")
                                           : completion.failure())
        << Qt::endl;
    return false;
}

int retryPending(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                 QTextStream &err)
{
    if (arguments.size() != 1) {
        err << "Usage: talvio notes retry ID|--all" << Qt::endl;
        return usageExitCode;
    }
    platform.playNothing();
    const auto state = loadedState(platform);
    QStringList ids;
    const bool all = arguments[0] == QLatin1String("--all");
    if (all) {
        // --all takes the ids as they stand now; one that vanishes while earlier ones retry is
        // handled in retryOne as a success.
        for (const PendingRecording &item : state->pendingRecordings()->items())
            ids << item.id;
    } else if (state->pendingRecordings()->find(arguments[0])) {
        ids << arguments[0];
    } else {
        err << "No pending recording with id \"" << arguments[0] << "\"" << Qt::endl;
        return 1;
    }
    bool everyOne = true;
    for (const QString &id : std::as_const(ids))
        everyOne = retryOne(*state, platform, id, all, out, err) && everyOne;
    return everyOne ? 0 : 1;
}

int discardPending(const QStringList &arguments, DesktopPlatform &platform, QTextStream &err)
{
    if (arguments.size() != 1) {
        err << "Usage: talvio notes discard ID" << Qt::endl;
        return usageExitCode;
    }
    const auto state = loadedState(platform);
    // A false return is reported the same way as an unknown id, and nothing else is changed.
    if (!state->discardPending(arguments[0])) {
        err << "No pending recording with id \"" << arguments[0] << "\"" << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int runPendingCommand(const QString &action, const QStringList &arguments,
                      DesktopPlatform &platform, QTextStream &out, QTextStream &err)
{
    if (action == QLatin1String("pending"))
        return listPending(arguments, platform, out, err);
    if (action == QLatin1String("retry"))
        return retryPending(arguments, platform, out, err);
    if (action == QLatin1String("discard"))
        return discardPending(arguments, platform, err);
    // runNotesCommand passes only the three actions above, so this return is reached only from
    // other callers.
    return usageExitCode;
}

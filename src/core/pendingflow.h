#pragma once

#include "core/appcontext.h"
#include "core/failure.h"

#include <QObject>
#include <memory>
#include <optional>

class FailureNotices;
class Leftovers;
class PendingRecordings;
class StoredSettings;
struct PendingRecording;
struct PieceProgress;
struct RelayFailure;

// The recordings that did not become notes and the failure messages the window shows: a
// recording is kept with its reason, a kept one gets its new reason when it fails again, and
// leaves the list once its transcript came back.
class PendingFlow : public QObject {
    Q_OBJECT
public:
    PendingFlow(const AppContext &context, const StoredSettings &settings,
                QObject *parent = nullptr);
    ~PendingFlow() override;

    PendingRecordings *recordings() const { return m_pending.get(); }
    FailureNotices *notices() const { return m_notices.get(); }

    // Shows a failure's message (the console has had its own line already).
    void reportFailure(FailureKind kind, const QString &detail = {},
                       const QString &relayMessage = {});
    // A transcription went through: the messages of the relay's failures and of the month's
    // limit are out of date.
    void transcriptionSucceeded();
    // A failure of this kind did not happen again: its message goes.
    void succeeded(FailureKind kind);
    // A transcription that gave no note: keeps the recording (a fresh one is moved in with
    // reason; a kept one gets the new reason), unless it was a voice search, and says why.
    // A kept cut file's progress moves to pieces when given.
    void hold(const QString &file, const QString &timestamp, FailureKind reason,
              const RelayFailure *failure, bool searching,
              const std::optional<PendingRecording> &pending,
              const PieceProgress *pieces = nullptr);
    // A kept recording that got its transcript: the recording file its note is to name. With
    // sound archived, a link to (or copy of) the kept audio in the documents folder, where a
    // fresh recording's would be; else the kept file. The item stays listed, with its audio,
    // until release().
    QString noteAudio(const PendingRecording &pending);
    // The note made from the kept recording was not stored (or not made): the link noteAudio()
    // made goes; the item stays.
    void withdrawNoteAudio(const PendingRecording &pending, const QString &given);
    // The kept recording's note is stored: the item leaves the list and its kept audio goes.
    // When the note names an audio file (noteAudioName) missing from the documents folder (a
    // crash came between), the kept audio is moved there instead.
    void release(const PendingRecording &pending, const QString &noteAudioName = {});
    // Removes the item and its audio; false when there is no such item.
    bool discard(const QString &id);

signals:
    // Any failure the window reports, with its text as shown.
    void failureReported(FailureKind kind, const QString &text);

private:
    AppContext m_context;
    const StoredSettings &m_settings;
    std::unique_ptr<PendingRecordings> m_pending;
    std::unique_ptr<FailureNotices> m_notices;
    // Collected what crashed processes left at construction; held while this process may record.
    std::unique_ptr<Leftovers> m_leftovers;
};

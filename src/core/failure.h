#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct RelayFailure;

// Why a request of the app did not end as the user wanted, in the kinds the window names.
enum class FailureKind {
    unreachable,     // the relay could not be reached
    timedOut,        // the relay did not answer in time
    errorStatus,     // the relay refused (an error status without a transcript)
    unreadableReply, // the relay's answer could not be read
    emptyTranscript, // no speech was recognised
    monthlyLimit,    // the month's transcriptions are used up; nothing was sent
    unreadableAudio, // the recording could not be read
    recordingStart,  // no microphone, or the recording could not start
    chatFailed,      // the chat request failed (a note was still made)
    speechFailed,    // the reply could not be spoken (a note was still made)
    busy,            // the relay had no room for the recording now (503); sent again later
};

namespace failures {

// The stored code of a kind ("unreachable", "timedOut", ...), and back.
QString code(FailureKind kind);
std::optional<FailureKind> fromCode(const QString &code);

// Network failures (a busy relay among them) are worth trying again by themselves once the relay
// answers.
bool isNetwork(FailureKind kind);

FailureKind kindOf(const RelayFailure &failure);

// The reason in a few plain words, for a kept recording's row ("The relay could not be
// reached"); translated.
QString reasonText(FailureKind kind);

// What the window says about one failure, in full: what happened and what to do. relay is the
// relay's address, relayMessage the relay's own words when it sent some, resetDate the day the
// monthly limit starts afresh. Translated.
struct NoticeDetails {
    QString relay;
    QString relayMessage;
    QString detail; // the console's description, for the kinds that have no better words
    QDate resetDate;
};
QString noticeText(FailureKind kind, const NoticeDetails &details);

} // namespace failures

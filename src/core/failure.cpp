/*
 * Converts between failure kinds and the short codes under which they are stored. It maps the
 * relay's own failure kinds onto the app's kinds and gives the translated texts the window shows.
 * code() and fromCode() walk one table in opposite directions, so a kind and its code always
 * round-trip. reasonText() gives the few words for a kept recording's row, and noticeText() gives
 * the full message, filled in from a NoticeDetails.
 */
#include "core/failure.h"

#include "services/relayfailure.h"

#include <QCoreApplication>
#include <QLocale>

namespace failures {
namespace {

struct Entry {
    FailureKind kind;
    const char *code;
};

// These are the codes that fromCode() reads back, so renaming one makes text stored under the old
// code no longer map to a kind.
constexpr Entry entries[] = {
    {FailureKind::unreachable, "unreachable"},
    {FailureKind::timedOut, "timedOut"},
    {FailureKind::errorStatus, "errorStatus"},
    {FailureKind::unreadableReply, "unreadableReply"},
    {FailureKind::emptyTranscript, "emptyTranscript"},
    {FailureKind::monthlyLimit, "monthlyLimit"},
    {FailureKind::unreadableAudio, "unreadableAudio"},
    {FailureKind::recordingStart, "recordingStart"},
    {FailureKind::chatFailed, "chatFailed"},
    {FailureKind::speechFailed, "speechFailed"},
    {FailureKind::busy, "busy"},
};

// The texts' context is "Failure", the name lupdate files them under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Failure)
};

} // namespace

QString code(FailureKind kind)
{
    // A linear search over the table; a kind missing from it gives an empty string.
    for (const Entry &entry : entries)
        if (entry.kind == kind)
            return QString::fromLatin1(entry.code);
    return {};
}

std::optional<FailureKind> fromCode(const QString &text)
{
    // Comparison is exact and case-sensitive; any unknown text gives nothing rather than a default
    // kind.
    for (const Entry &entry : entries)
        if (text == QLatin1String(entry.code))
            return entry.kind;
    return std::nullopt;
}

bool isNetwork(FailureKind kind)
{
    // Only these three kinds clear by themselves once the relay answers; the others need the user
    // or a new recording.
    return kind == FailureKind::unreachable || kind == FailureKind::timedOut ||
           kind == FailureKind::busy;
}

FailureKind kindOf(const RelayFailure &failure)
{
    // Each relay kind maps to the app kind of the same name.
    switch (failure.kind) {
    case RelayFailure::Kind::unreachable:
        return FailureKind::unreachable;
    case RelayFailure::Kind::timedOut:
        return FailureKind::timedOut;
    case RelayFailure::Kind::errorStatus:
        return FailureKind::errorStatus;
    case RelayFailure::Kind::unreadableReply:
        return FailureKind::unreadableReply;
    case RelayFailure::Kind::unreadableAudio:
        return FailureKind::unreadableAudio;
    case RelayFailure::Kind::busy:
        return FailureKind::busy;
    }
    // Reached only for a value outside the relay enum, which is then treated as unreachable.
    return FailureKind::unreachable;
}

QString reasonText(FailureKind kind)
{
    switch (kind) {
    case FailureKind::unreachable:
        return Texts::tr("The relay could not be reached");
    case FailureKind::timedOut:
        return Texts::tr("The relay did not answer in time");
    case FailureKind::errorStatus:
        return Texts::tr("The relay refused the recording");
    case FailureKind::unreadableReply:
        return Texts::tr("The relay's answer could not be read");
    case FailureKind::emptyTranscript:
        return Texts::tr("No speech was recognised");
    case FailureKind::monthlyLimit:
        return Texts::tr("Monthly limit reached");
    case FailureKind::unreadableAudio:
        return Texts::tr("The recording could not be read");
    case FailureKind::recordingStart:
        return Texts::tr("The recording could not start");
    case FailureKind::chatFailed:
        return Texts::tr("The chat service did not answer");
    case FailureKind::speechFailed:
        return Texts::tr("The reply could not be spoken");
    case FailureKind::busy:
        return Texts::tr("The relay is busy, retrying");
    }
    // Reached only for a value outside the enum, giving an empty reason.
    return {};
}

QString noticeText(FailureKind kind, const NoticeDetails &details)
{
    switch (kind) {
    case FailureKind::unreachable:
        return Texts::tr(
                   "The relay at %1 could not be reached. Check that it is running and that the "
                   "network is up; the recording is kept and sent again when the relay answers.")
            .arg(details.relay);
    case FailureKind::timedOut:
        return Texts::tr(
                   "The relay at %1 did not answer in time. The recording is kept and sent again "
                   "when the relay answers.")
            .arg(details.relay);
    case FailureKind::errorStatus:
        // The relay's own words are quoted when it sent some; otherwise the message says only that
        // transcription failed.
        if (!details.relayMessage.isEmpty())
            return Texts::tr("The relay could not transcribe the recording: “%1”. The "
                             "recording is kept: retry it from the list.")
                .arg(details.relayMessage);
        return Texts::tr("The relay could not transcribe the recording. The recording is kept: "
                         "retry it from the list.");
    case FailureKind::unreadableReply:
        return Texts::tr(
            "The relay's answer could not be read. The recording is kept: retry it from "
            "the list.");
    case FailureKind::emptyTranscript:
        return Texts::tr(
            "No speech was recognised in the recording. It is kept: retry or discard it "
            "from the list.");
    case FailureKind::monthlyLimit:
        return Texts::tr(
                   "The monthly limit of 1000 transcriptions has been reached; it starts afresh "
                   "on %1. The recording is kept until then.")
            .arg(QLocale().toString(details.resetDate, QLocale::LongFormat));
    case FailureKind::unreadableAudio:
        return Texts::tr("The recording could not be read: %1").arg(details.detail);
    case FailureKind::recordingStart:
        return Texts::tr("No microphone, or the recording could not start: %1").arg(details.detail);
    case FailureKind::chatFailed:
        // The relay's message takes the place of the console description when both exist.
        if (!details.relayMessage.isEmpty())
            return Texts::tr("The chat service did not answer: “%1”").arg(details.relayMessage);
        return Texts::tr("The chat service did not answer (%1). The note keeps the transcript.")
            .arg(details.detail);
    case FailureKind::speechFailed:
        return Texts::tr("The reply could not be spoken (%1). The note was made without speech.")
            .arg(details.detail);
    case FailureKind::busy:
        // Both variants name the relay's address; the first also quotes why the relay said it was
        // busy.
        if (!details.relayMessage.isEmpty())
            return Texts::tr("The relay at %1 is busy (“%2”), retrying: the recording is kept and "
                             "sent again when the relay has room.")
                .arg(details.relay, details.relayMessage);
        return Texts::tr("The relay at %1 is busy, retrying: the recording is kept and sent again "
                         "when the relay has room.")
            .arg(details.relay);
    }
    return {};
}

} // namespace failures

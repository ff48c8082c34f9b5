#pragma once

#include "services/relayreply.h"

#include <QString>

// Why a relay request gave no usable answer, sorted into the kinds a person can act on.
struct RelayFailure {
    enum class Kind {
        unreachable,     // no connection, or it broke before an answer
        timedOut,        // the transfer stayed silent too long
        errorStatus,     // the relay answered with an error status
        unreadableReply, // an answer whose body is not what the service sends
        unreadableAudio, // the recording could not be read, so nothing was sent
        busy,            // the relay has no room for the request now (503): later it may
    };
    Kind kind = Kind::unreachable;
    int status = 0;             // the HTTP status, 0 when none arrived
    QString description;        // the console's one line
    QString relayMessage;       // the relay's own words ("error" → "message"), when it sent some
    int retryAfterSeconds = -1; // when busy: how long the relay asked to wait; -1 when it did not

    // Whether trying again later, unchanged, may succeed: the network or the relay was away, or
    // the relay was busy.
    bool isNetwork() const
    {
        return kind == Kind::unreachable || kind == Kind::timedOut || kind == Kind::busy;
    }
};

namespace relay {

// The failure of an outcome that was not accepted, or of an accepted one whose body could not
// be read (decodeError names why). A body of the form {"error": {"message": "..."}} (or
// {"error": "..."}) gives the relay's own message. An error status is described by the relay's
// message, or by its status when it sent none, never by what its body lacks; 503 is busy.
RelayFailure failureOf(const ReplyOutcome &outcome, const QString &decodeError = {});

// The relay's own message in an error body, or the empty text.
QString relayMessageIn(const QByteArray &body);

// One line for an error status without the relay's own words ("The relay answered 502 (Bad
// Gateway).").
QString statusDescription(int status);

} // namespace relay

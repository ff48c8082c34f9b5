/*
 * Registers core C++ types with QML under their own names without changing their headers. Each
 * struct only carries the registration macros, and QML_UNCREATABLE lets QML hold, pass and bind to
 * instances made in C++. Any attempt to instantiate one from QML fails with the given message.
 */
#pragma once

#include "core/failurenotices.h"
#include "core/interpreterapp.h"
#include "core/pendingrecordings.h"
#include "core/relaystatus.h"
#include "core/whisperstate.h"

#include <QQmlEngine>

// Core types the screens hold and bind to; they are made in C++, never in QML.
struct WhisperStateForeign {
    // Q_GADGET gives the empty struct the meta-object that the QML registration macros need; it
    // has no members of its own.
    Q_GADGET
    QML_FOREIGN(WhisperState)
    QML_NAMED_ELEMENT(WhisperState)
    QML_UNCREATABLE("WhisperState is made by the app at start: Services.whisperState")
};

struct InterpreterAppForeign {
    Q_GADGET
    QML_FOREIGN(InterpreterApp)
    QML_NAMED_ELEMENT(InterpreterApp)
    QML_UNCREATABLE("InterpreterApp is created at start")
};

struct PendingRecordingsForeign {
    Q_GADGET
    QML_FOREIGN(PendingRecordings)
    QML_NAMED_ELEMENT(PendingRecordings)
    QML_UNCREATABLE("PendingRecordings belongs to WhisperState")
};

struct FailureNoticesForeign {
    Q_GADGET
    QML_FOREIGN(FailureNotices)
    QML_NAMED_ELEMENT(FailureNotices)
    QML_UNCREATABLE("FailureNotices belongs to WhisperState")
};

struct NoteDeletionsForeign {
    Q_GADGET
    QML_FOREIGN(NoteDeletions)
    QML_NAMED_ELEMENT(NoteDeletions)
    QML_UNCREATABLE("NoteDeletions belongs to WhisperState")
};

struct RecordingMeterForeign {
    Q_GADGET
    QML_FOREIGN(RecordingMeter)
    QML_NAMED_ELEMENT(RecordingMeter)
    QML_UNCREATABLE("RecordingMeter belongs to WhisperState")
};

struct RelayStatusForeign {
    Q_GADGET
    QML_FOREIGN(RelayStatus)
    QML_NAMED_ELEMENT(RelayStatus)
    QML_UNCREATABLE("RelayStatus belongs to WhisperState")
};

#pragma once

#include "core/interpreterapp.h"
#include "core/whisperstate.h"

#include <QQmlEngine>

// Core types the screens hold and bind to; they are made in C++, never in QML.
struct WhisperStateForeign {
    Q_GADGET
    QML_FOREIGN(WhisperState)
    QML_NAMED_ELEMENT(WhisperState)
    QML_UNCREATABLE("WhisperState is created by Services.createWhisperState")
};

struct InterpreterAppForeign {
    Q_GADGET
    QML_FOREIGN(InterpreterApp)
    QML_NAMED_ELEMENT(InterpreterApp)
    QML_UNCREATABLE("InterpreterApp is created at start")
};

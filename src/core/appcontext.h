#pragma once

#include "services/relayconventions.h"

class SettingsStore;
class Folders;
class Locale;
class LanguageRecognizer;
class ChineseScriptConverter;
class Analytics;
class CloudKeyValueSync;
class HapticManager;
class Pasteboard;
class Clock;
class AudioSession;
class MicrophonePermission;
class Scheduler;
class AudioPlayerFactory;
class Resources;
class CaptureBackendFactory;
class RelayTransport;

// The platform services the core is built on. The desktop fills it with real implementations
// (DesktopPlatform); tests fill it with fakes. Nothing in the core reaches for a global.
struct AppContext {
    SettingsStore *settings = nullptr;
    Folders *folders = nullptr;
    Locale *locale = nullptr;
    LanguageRecognizer *recognizer = nullptr;
    ChineseScriptConverter *scripts = nullptr;
    Analytics *analytics = nullptr;
    CloudKeyValueSync *cloudSync = nullptr;
    HapticManager *haptics = nullptr;
    Pasteboard *pasteboard = nullptr;
    Clock *clock = nullptr;
    AudioSession *audioSession = nullptr;
    MicrophonePermission *microphone = nullptr;
    Scheduler *scheduler = nullptr;
    AudioPlayerFactory *players = nullptr;
    Resources *resources = nullptr;
    CaptureBackendFactory *captureBackends = nullptr;
    RelayTransport *network = nullptr; // the relay connection, on its own thread
    // Where the relay clients send their requests.
    RelayRequestSettings relay;
};

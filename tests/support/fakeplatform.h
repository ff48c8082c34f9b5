#pragma once

#include "audio/capturebackendfactory.h"
#include "audio/chinesescript.h"
#include "core/appcontext.h"
#include "platform/analytics.h"
#include "platform/audioplayer.h"
#include "platform/audiosession.h"
#include "platform/cld2languagerecognizer.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluesync.h"
#include "platform/filesettingsstore.h"
#include "platform/folders.h"
#include "platform/hapticmanager.h"
#include "platform/locale.h"
#include "platform/microphonepermission.h"
#include "platform/pasteboard.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "services/relaytransport.h"

#include <QHash>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

class FakeLocale : public Locale {
public:
    QStringList preferred{QStringLiteral("en-Latn-US")};
    QLocale device{QLocale::English, QLocale::UnitedStates};
    QStringList preferredLanguages() const override { return preferred; }
    QLocale deviceLocale() const override { return device; }
};

class RecordingAnalytics : public Analytics {
public:
    bool configured = false;
    QStringList events;
    void configure() override { configured = true; }
    void logEvent(const QString &name) override { events << name; }
};

class RecordingCloudSync : public CloudKeyValueSync {
public:
    QList<QStringList> requests;
    void synchronize(const QStringList &keys) override { requests << keys; }
};

class CountingHaptics : public HapticManager {
public:
    int lightImpacts = 0;
    int mediumImpacts = 0;
    int successes = 0;
    void impact(ImpactStyle style) override
    {
        (style == ImpactStyle::Light ? lightImpacts : mediumImpacts)++;
    }
    void notify(NotificationType) override { ++successes; }
};

class MemoryPasteboard : public Pasteboard {
public:
    std::optional<QString> content;
    bool refuseWrites = false;
    int writes = 0;
    void setText(const QString &text) override
    {
        ++writes;
        if (!refuseWrites)
            content = text;
    }
    std::optional<QString> text() const override { return content; }
};

class FakeClock : public Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 12, 13), QTime(18, 0));
    QDateTime now() const override { return current; }
};

// Records every step; each step can be made to fail.
class FakeAudioSession : public AudioSession {
public:
    QStringList calls;
    std::optional<PlatformError> categoryError;
    std::optional<PlatformError> activateError;
    std::optional<PlatformError> deactivateError;
    Category lastCategory = Category::Playback;
    int lastOptions = -1;

    std::optional<PlatformError> setCategory(Category category, Mode, int options) override
    {
        calls << (category == Category::Playback ? "category:playback" : "category:playAndRecord");
        lastCategory = category;
        lastOptions = options;
        return categoryError;
    }
    std::optional<PlatformError> activate() override
    {
        calls << "activate";
        return activateError;
    }
    std::optional<PlatformError> deactivate() override
    {
        calls << "deactivate";
        return deactivateError;
    }
};

// Answers on a later turn with the configured answer.
class FakeMicrophonePermission : public MicrophonePermission {
public:
    bool grant = true;
    int requests = 0;
    void request(std::function<void(bool)> answer) override;
};

// A player that plays nothing: it records what it was told and finishes when the test says so.
class FakeAudioPlayer : public AudioPlayer {
public:
    explicit FakeAudioPlayer(QString file) : m_file(std::move(file)) {}
    QStringList calls;
    bool playing = false;
    void prepare() override { calls << "prepare"; }
    void play() override
    {
        calls << "play";
        playing = true;
    }
    void pause() override
    {
        calls << "pause";
        playing = false;
    }
    void stop() override
    {
        calls << "stop";
        playing = false;
    }
    bool isPlaying() const override { return playing; }
    QString source() const override { return m_file; }
    // Plays to the end (or fails on the way).
    void finish(bool success = true)
    {
        playing = false;
        emit finished(success);
    }

private:
    QString m_file;
};

// Creates FakeAudioPlayers; like the real factory it refuses files it cannot read.
class FakeAudioPlayerFactory : public AudioPlayerFactory {
public:
    QList<QPointer<FakeAudioPlayer>> created;
    QStringList files;
    std::unique_ptr<AudioPlayer> create(const QString &file, PlatformError *error) override
    {
        files << file;
        if (!checkReadable(file, error))
            return nullptr;
        auto player = std::make_unique<FakeAudioPlayer>(file);
        created << player.get();
        return player;
    }
    FakeAudioPlayer *last() const { return created.isEmpty() ? nullptr : created.last().data(); }
};

class FakeResources : public Resources {
public:
    QHash<QString, QString> files; // "name.ext" -> path
    std::optional<QString> file(const QString &name, const QString &extension) const override
    {
        const auto it = files.constFind(name + u'.' + extension);
        return it == files.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
};

// Real settings store and folders in a fresh temporary folder, real CLD2 and OpenCC, fakes for
// everything that has no effect to look at on a desktop.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();

    const AppContext &context() const { return m_context; }
    QString root() const { return m_dir.path(); }
    QString settingsFolder() const;
    QString documentsFolder() const;
    QString supportFolder() const;
    QString temporaryFolder() const;

    // Starts the settings store afresh from its files, as a new launch would.
    void reopenSettings();

    FileSettingsStore &settings() { return *m_settings; }
    FakeLocale locale;
    RecordingAnalytics analytics;
    RecordingCloudSync cloudSync;
    CountingHaptics haptics;
    MemoryPasteboard pasteboard;
    FakeClock clock;
    FakeAudioSession audioSession;
    FakeMicrophonePermission microphone;
    Scheduler scheduler;
    FakeAudioPlayerFactory players;
    FakeResources resources;
    RelayTransport network;
    // Recordings play this file into the recorder (set its source and speed per test).
    FileFedCaptureFactory captureBackends{QString()};

    // Where the relay clients post (a FakeRelay's url()).
    void setRelayUrl(const QUrl &url) { m_context.relay.baseUrl = url.toString(); }
    // How long a silent transfer may last before it fails.
    void setTransferTimeout(std::chrono::milliseconds timeout)
    {
        m_context.relay.transferTimeout = timeout;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileSettingsStore> m_settings;
    std::unique_ptr<DirectoryFolders> m_folders;
    std::unique_ptr<Cld2LanguageRecognizer> m_recognizer;
    std::unique_ptr<ChineseScriptConverter> m_scripts;
    AppContext m_context;
};

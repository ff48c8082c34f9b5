#pragma once

#include "audio/chinesescript.h"
#include "core/appcontext.h"
#include "platform/analytics.h"
#include "platform/audiosession.h"
#include "platform/microphonepermission.h"
#include "platform/scheduler.h"
#include "platform/cld2languagerecognizer.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluesync.h"
#include "platform/filesettingsstore.h"
#include "platform/folders.h"
#include "platform/hapticmanager.h"
#include "platform/locale.h"
#include "platform/pasteboard.h"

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

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileSettingsStore> m_settings;
    std::unique_ptr<DirectoryFolders> m_folders;
    std::unique_ptr<Cld2LanguageRecognizer> m_recognizer;
    std::unique_ptr<ChineseScriptConverter> m_scripts;
    AppContext m_context;
};

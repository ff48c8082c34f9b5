/*
 * Builds a test platform inside a fresh temporary directory: real settings, folders, language
 * recognizer and script converter, plus recording fakes, all wired into one AppContext that tests
 * hand to the code under test. The context holds raw pointers to members, so it stays valid only
 * while the FakePlatform lives, and it must be refreshed whenever an owned object is replaced.
 * Microphone permission answers are posted to the event loop, so a test must let the loop run
 * before it sees one.
 */
#include "support/fakeplatform.h"

#include <QCoreApplication>
#include <QDir>

FakePlatform::FakePlatform()
{
    m_settings = std::make_unique<FileSettingsStore>(settingsFolder());
    m_folders =
        std::make_unique<DirectoryFolders>(documentsFolder(), supportFolder(), temporaryFolder());
    // The recognizer and converter depend on each other: this lambda reads m_scripts through this
    // each time it runs, not when it is created, which lets the recognizer be built before the
    // converter on the next line.
    m_recognizer = std::make_unique<Cld2LanguageRecognizer>([this](const QString &text) {
        return m_scripts->convertWith(QStringLiteral("t2s.json"), text);
    });
    m_scripts = std::make_unique<ChineseScriptConverter>(*m_recognizer, locale);

    m_context.settings = m_settings.get();
    m_context.folders = m_folders.get();
    m_context.locale = &locale;
    m_context.recognizer = m_recognizer.get();
    m_context.scripts = m_scripts.get();
    m_context.analytics = &analytics;
    m_context.cloudSync = &cloudSync;
    m_context.haptics = &haptics;
    m_context.pasteboard = &pasteboard;
    m_context.clock = &clock;
    m_context.audioSession = &audioSession;
    m_context.microphone = &microphone;
    m_context.scheduler = &scheduler;
    m_context.players = &players;
    m_context.resources = &resources;
    m_context.captureBackends = &captureBackends;
    m_context.network = &network;
    // Nothing listens here: a test that forgets its FakeRelay fails fast, never reaching a relay.
    m_context.relay.baseUrl = QStringLiteral("http://127.0.0.1:1/");
}

FakePlatform::~FakePlatform() = default;

QString FakePlatform::settingsFolder() const
{
    return QDir(m_dir.path()).filePath("settings");
}
QString FakePlatform::documentsFolder() const
{
    return QDir(m_dir.path()).filePath("Documents");
}
QString FakePlatform::supportFolder() const
{
    return QDir(m_dir.path()).filePath("Support");
}
QString FakePlatform::temporaryFolder() const
{
    return QDir(m_dir.path()).filePath("tmp");
}

void FakePlatform::reopenSettings()
{
    // Replacing the store destroys the old one, so the context pointer is updated at once to keep
    // it from pointing at freed memory.
    m_settings = std::make_unique<FileSettingsStore>(settingsFolder());
    m_context.settings = m_settings.get();
}

void FakeMicrophonePermission::request(std::function<void(bool)> answer)
{
    ++requests;
    // The grant value is copied now, so changing grant after a request does not change the pending
    // answer, and the answer arrives only once the event loop runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [answer = std::move(answer), g = grant] { answer(g); },
        Qt::QueuedConnection);
}

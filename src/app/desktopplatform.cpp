/*
 * Decides where the app's data lives and builds the desktop service objects the rest of the app
 * reaches through AppContext. DataRoot::resolve picks a home folder or the standard per-user
 * location. DesktopPlatform builds one heap-allocated Parts from that root and fills m_context
 * with pointers into it, so those pointers are good only while the DesktopPlatform lives.
 * playNothing later swaps the player factory for a silent one.
 */
#include "app/desktopplatform.h"

#include "audio/capturebackendfactory.h"
#include "audio/chinesescript.h"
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
#include "ui/settings/desktopsettings.h"

#include <QDir>
#include <QStandardPaths>

DataRoot DataRoot::underHome(const QString &home)
{
    // The home is made absolute first, so a relative --home is fixed against the working directory
    // at this call; e.g. "h" run from /w gives /w/h/settings and /w/h/analytics.jsonl.
    const QDir dir(QDir(home).absolutePath());
    return {dir.filePath("settings"), dir.filePath("Documents"), dir.filePath("Support"),
            dir.filePath("tmp"), dir.filePath("analytics.jsonl")};
}

DataRoot DataRoot::standard()
{
    // Temporary files too stay under the user's own data root: a fixed folder in the shared
    // temporary folder could be made first, and read, by another user.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return {data.filePath("settings"), data.filePath("Documents"), data.filePath("Support"),
            data.filePath("tmp"), data.filePath("analytics.jsonl")};
}

DataRoot DataRoot::resolve(const QString &home)
{
    // An empty TALVIO_HOME counts as unset and falls through to the standard locations.
    if (!home.isEmpty())
        return underHome(home);
    const QString fromEnvironment = qEnvironmentVariable("TALVIO_HOME");
    if (!fromEnvironment.isEmpty())
        return underHome(fromEnvironment);
    return standard();
}

struct DesktopPlatform::Parts {
    // Members are built in declaration order, so settings and locale exist before cloudSync and
    // scripts receive them. The recognizer's callback reaches scripts through this, and scripts is
    // only built afterwards, so the callback must not run during construction.
    explicit Parts(const DataRoot &root)
        : settings(root.settingsFolder),
          folders(root.documentsFolder, root.supportFolder, root.temporaryFolder),
          recognizer([this](const QString &text) {
              return scripts.convertWith(QStringLiteral("t2s.json"), text);
          }),
          scripts(recognizer, locale), analytics(root.analyticsFile),
          cloudSync(settings, qEnvironmentVariable("TALVIO_CLOUD_DIR")),
          resources(QDir(root.temporaryFolder).filePath("resources")), microphoneCapture([this] {
              // Read at each call, so the microphone setting current at that moment applies; a
              // missing key yields empty bytes.
              return settings.stringValue(DesktopSettings::microphoneKey())
                  .value_or(QString())
                  .toUtf8();
          })
    {}

    FileSettingsStore settings;
    DirectoryFolders folders;
    SystemLocale locale;
    Cld2LanguageRecognizer recognizer;
    ChineseScriptConverter scripts;
    FileAnalytics analytics;
    FolderCloudSync cloudSync;
    NoHaptics haptics;
    ClipboardPasteboard pasteboard;
    SystemClock clock;
    DesktopAudioSession audioSession;
    DesktopMicrophonePermission microphone;
    Scheduler scheduler;
    MediaAudioPlayerFactory players;
    QtResources resources;
    RelayTransport network;
    MicrophoneCaptureFactory microphoneCapture;
    SilentAudioPlayerFactory silentPlayers;
};

DesktopPlatform::DesktopPlatform(const DataRoot &root, const QString &relayBaseUrl)
    : m_root(root), m_parts(std::make_unique<Parts>(root))
{
    // An empty address leaves m_context.relay.baseUrl as it was.
    if (!relayBaseUrl.isEmpty())
        m_context.relay.baseUrl = relayBaseUrl;
    // Every pointer below goes into m_parts and dies with this object; silentPlayers stays out of
    // the context until playNothing.
    m_context.settings = &m_parts->settings;
    m_context.folders = &m_parts->folders;
    m_context.locale = &m_parts->locale;
    m_context.recognizer = &m_parts->recognizer;
    m_context.scripts = &m_parts->scripts;
    m_context.analytics = &m_parts->analytics;
    m_context.cloudSync = &m_parts->cloudSync;
    m_context.haptics = &m_parts->haptics;
    m_context.pasteboard = &m_parts->pasteboard;
    m_context.clock = &m_parts->clock;
    m_context.audioSession = &m_parts->audioSession;
    m_context.microphone = &m_parts->microphone;
    m_context.scheduler = &m_parts->scheduler;
    m_context.players = &m_parts->players;
    m_context.captureBackends = &m_parts->microphoneCapture;
    m_context.resources = &m_parts->resources;
    m_context.network = &m_parts->network;
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::playNothing()
{
    // Only later reads of context().players see the silent factory; a pointer taken from the
    // context earlier still refers to the media players.
    m_context.players = &m_parts->silentPlayers;
}

/*
 * Backs the desktop rows of the settings screen: it reads and writes the state's settings store on
 * each call and watches the system's audio inputs. The microphones are kept as two parallel lists,
 * names to show and device ids to store, and both are rebuilt whenever the inputs change. The
 * desktop abilities are found only in componentComplete, through the QML engine. While none are
 * attached, the shortcut and typing notes fall back to manual instructions. An export encodes the
 * state's messages in the format the file name selects.
 */
#include "desktopsettings.h"

#include "core/notesexport.h"
#include "platform/settingsstore.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSaveFile>

DesktopSettings::DesktopSettings(QObject *parent)
    : QObject(parent), m_devices(new QMediaDevices(this))
{
    connect(m_devices, &QMediaDevices::audioInputsChanged, this,
            &DesktopSettings::refreshMicrophones);
    refreshMicrophones();
}

DesktopSettings::~DesktopSettings() = default;

void DesktopSettings::componentComplete()
{
    // qmlEngine gives no engine for an object that QML did not create, so outside QML m_abilities
    // stays null. abilitiesChanged is emitted either way, so the notes are read again.
    m_abilities = DesktopAbilities::of(this);
    if (m_abilities)
        connect(m_abilities, &DesktopAbilities::changed, this, &DesktopSettings::abilitiesChanged);
    emit abilitiesChanged();
}

void DesktopSettings::setState(WhisperState *state)
{
    if (m_state == state)
        return;
    if (SettingsStore *old = store())
        disconnect(old, nullptr, this, nullptr);
    m_state = state;
    if (SettingsStore *settings = store()) {
        // Store changes are routed by key: the microphone key makes microphoneIndex be read again,
        // the two toggles make the stored flags be read again, and other keys are ignored.
        connect(settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == microphoneKey())
                emit microphonesChanged();
            else if (key == keepInTrayKey() || key == typeIntoActiveWindowKey())
                emit storedChanged();
        });
    }
    emit stateChanged();
    emit microphonesChanged();
    emit storedChanged();
}

SettingsStore *DesktopSettings::store() const
{
    return m_state ? m_state->context().settings : nullptr;
}

void DesktopSettings::refreshMicrophones()
{
    // Row 0 is the system default, with an empty id, so names and ids stay in step.
    m_names = {tr("System default")};
    m_ids = {QByteArray()};
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        m_names << device.description();
        m_ids << device.id();
    }
    emit microphonesChanged();
}

QStringList DesktopSettings::microphones() const
{
    return m_names;
}

int DesktopSettings::microphoneIndex() const
{
    const SettingsStore *settings = store();
    const QByteArray chosen =
        settings ? settings->stringValue(microphoneKey()).value_or(QString()).toUtf8()
                 : QByteArray();
    // Example: with ids [empty, A, B], a stored B gives row 2. The stored id of a removed device
    // gives indexOf -1 and so row 0.
    const qsizetype index = chosen.isEmpty() ? 0 : m_ids.indexOf(chosen);
    return index < 0 ? 0 : int(index);
}

void DesktopSettings::setMicrophoneIndex(int index)
{
    // Out-of-range rows are ignored. Row 0 stores an empty id, which microphoneIndex reads as the
    // system default.
    if (SettingsStore *settings = store(); settings && index >= 0 && index < m_ids.size())
        settings->setString(microphoneKey(), QString::fromUtf8(m_ids[index]));
}

bool DesktopSettings::keepInTray() const
{
    const SettingsStore *settings = store();
    // False when there is no store or when the flag was never set.
    return settings && settings->boolValue(keepInTrayKey()).value_or(false);
}

void DesktopSettings::setKeepInTray(bool keep)
{
    if (SettingsStore *settings = store())
        settings->setBool(keepInTrayKey(), keep);
}

bool DesktopSettings::typeIntoActiveWindow() const
{
    const SettingsStore *settings = store();
    return settings && settings->boolValue(typeIntoActiveWindowKey()).value_or(false);
}

void DesktopSettings::setTypeIntoActiveWindow(bool type)
{
    if (SettingsStore *settings = store())
        settings->setBool(typeIntoActiveWindowKey(), type);
}

QString DesktopSettings::shortcutNote() const
{
    if (m_abilities && m_abilities->globalShortcut()) {
        const QString keys = m_abilities->shortcutText();
        return keys.isEmpty()
                   ? tr("\"Start/stop recording\" is registered as a global shortcut; you can "
                        "change its keys in your system settings.")
                   : tr("\"Start/stop recording\" is registered as a global shortcut: %1. You "
                        "can change it in your system settings.")
                         .arg(keys);
    }
    return tr("To start and stop recording from anywhere, bind the command \"talvio toggle\" "
              "to a key in your desktop's keyboard settings (GNOME: Settings > Keyboard > "
              "Custom Shortcuts; KDE: System Settings > Shortcuts > Add Command).");
}

QString DesktopSettings::typingNote() const
{
    if (m_abilities && m_abilities->typing())
        return tr("Notes recorded from the shortcut or the tray are typed where you were "
                  "working.");
    return tr("Not available on this desktop: new notes are only copied.");
}

QUrl DesktopSettings::exportTarget(const QUrl &chosen, int formatIndex) const
{
    static const QStringList known = {QStringLiteral("md"), QStringLiteral("markdown"),
                                      QStringLiteral("json"), QStringLiteral("txt"),
                                      QStringLiteral("text")};
    static const QStringList added = {QStringLiteral(".md"), QStringLiteral(".json"),
                                      QStringLiteral(".txt")};
    if (!chosen.isLocalFile())
        return chosen;
    const QString path = chosen.toLocalFile();
    // Examples: "notes" with format 1 becomes "notes.json"; "notes.TXT" stays as it is;
    // "notes.csv" with format 0 becomes "notes.csv.md"; a format index outside 0 to 2 adds ".md".
    // A non-local URL is never changed.
    if (known.contains(QFileInfo(path).suffix().toLower()))
        return chosen;
    return QUrl::fromLocalFile(path + added.value(formatIndex, added.first()));
}

QUrl DesktopSettings::folderOf(const QUrl &file) const
{
    return file.isLocalFile() ? QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath())
                              : QUrl();
}

QString DesktopSettings::localPath(const QUrl &file) const
{
    return file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : file.toString();
}

QString DesktopSettings::exportNotes(const QUrl &file) const
{
    if (!m_state)
        return tr("There are no notes to export.");
    // For a non-local URL, its full text serves as both the path and the name that picks the
    // format.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QByteArray bytes =
        notesexport::encode(m_state->messages(), notesexport::formatForFileName(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return tr("Could not write %1: %2").arg(path, out.errorString());
    return {};
}

#include "app/dictation.h"

#include "app/window.h"
#include "core/whisperstate.h"
#include "desktop/remotedesktopkeyboard.h"
#include "desktop/x11paste.h"
#include "platform/console.h"
#include "platform/pasteboard.h"
#include "platform/settingsstore.h"
#include "ui/main/notepieces.h"
#include "ui/settings/desktopsettings.h"

#include <QQuickWindow>

namespace {
// The target of a note typed through the portal: whatever has the keyboard when it is typed.
constexpr quint64 keyboardFocus = 1;
} // namespace

Dictation::Dictation(TalvioWindow &window, SettingsStore &settings, std::unique_ptr<X11Paste> paste,
                     RemoteDesktopKeyboard *keyboard, QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings), m_paste(std::move(paste)),
      m_keyboard(m_paste ? nullptr : keyboard)
{
    m_state = m_window.whisperState();
    connect(m_state, &WhisperState::isRecordingChanged, this, &Dictation::onRecordingChanged);
    connect(m_state, &WhisperState::messageAppended, this, &Dictation::onNoteAppended);
    if (m_keyboard) {
        connect(m_keyboard, &RemoteDesktopKeyboard::offered, this, [this] {
            emit availabilityChanged();
            openKeyboardIfWanted();
        });
        connect(m_keyboard, &RemoteDesktopKeyboard::unavailable, this, [this](const QString &why) {
            if (m_settings.boolValue(DesktopSettings::typeIntoActiveWindowKey()).value_or(false))
                console::print(QStringLiteral("Cannot type notes here: %1").arg(why));
            emit availabilityChanged();
        });
        connect(m_keyboard, &RemoteDesktopKeyboard::restoreTokenChanged, this,
                [this](const QString &token) { m_settings.setString(restoreTokenKey(), token); });
        connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == DesktopSettings::typeIntoActiveWindowKey())
                openKeyboardIfWanted();
        });
        m_keyboard->probe();
    }
}

bool Dictation::available() const
{
    return m_paste || (m_keyboard && m_keyboard->isOffered());
}

// The portal's keyboard session asks the user once; it is opened only when typing is wanted.
void Dictation::openKeyboardIfWanted()
{
    if (m_keyboard && m_keyboard->isOffered() &&
        m_settings.boolValue(DesktopSettings::typeIntoActiveWindowKey()).value_or(false))
        m_keyboard->open(m_settings.stringValue(restoreTokenKey()).value_or(QString()));
}

Dictation::~Dictation() = default;

void Dictation::startingFromOutside()
{
    if (!available() || (m_state && m_state->isRecording()))
        return;
    if (!m_paste) {
        m_armedTarget = keyboardFocus;
        m_armed.start();
        return;
    }
    const quint64 focus = m_paste->focusedWindow();
    const QQuickWindow *own = m_window.window();
    // Typing into Talvio itself would only duplicate the note.
    m_armedTarget = own && focus == quint64(own->winId()) ? 0 : focus;
    m_armed.start();
}

void Dictation::onRecordingChanged()
{
    if (!m_state || !m_state->isRecording())
        return;
    // Each recording decides afresh: one started in the window has no target. A recording
    // starts within moments of its command; later ones were started some other way.
    m_target = m_armed.isValid() && m_armed.elapsed() < 3000 ? m_armedTarget : 0;
    m_armed.invalidate();
    m_armedTarget = 0;
}

void Dictation::onNoteAppended(int index)
{
    // A note that arrives while the recording is still running comes from an earlier one.
    if (m_state && m_state->isRecording())
        return;
    const quint64 target = std::exchange(m_target, 0);
    if (!target || !m_state || index < 0 || index >= m_state->messages().size() ||
        !m_settings.boolValue(DesktopSettings::typeIntoActiveWindowKey()).value_or(false))
        return;
    const QString text = notepieces::copyText(m_state->messages().at(index).text);
    if (text.trimmed().isEmpty())
        return;
    m_state->context().pasteboard->setText(text);
    const bool typed = m_paste ? m_paste->pasteInto(target) : m_keyboard->type(text);
    if (!typed)
        console::print(QStringLiteral("Could not type the note into the window you were in; it "
                                      "is copied"));
}

#include "app/dictation.h"

#include "app/window.h"
#include "app/x11paste.h"
#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/pasteboard.h"
#include "platform/settingsstore.h"
#include "ui/main/notepieces.h"
#include "ui/settings/desktopsettings.h"
#include "ui/shell/uiservices.h"

#include <QQuickWindow>

Dictation::Dictation(TalvioWindow &window, SettingsStore &settings, std::unique_ptr<X11Paste> paste,
                     QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings), m_paste(std::move(paste))
{
    connect(&m_window.services(), &UiServices::whisperStateChanged, this,
            [this] { follow(m_window.whisperState()); });
    follow(m_window.whisperState());
}

Dictation::~Dictation() = default;

void Dictation::follow(WhisperState *state)
{
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    m_target = 0;
    if (state) {
        connect(state, &WhisperState::isRecordingChanged, this, &Dictation::onRecordingChanged);
        connect(state, &WhisperState::messageAppended, this, &Dictation::onNoteAppended);
    }
}

void Dictation::startingFromOutside()
{
    if (!m_paste || (m_state && m_state->isRecording()))
        return;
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
    const quint64 target = std::exchange(m_target, 0);
    if (!target || !m_state || index < 0 || index >= m_state->messages().size() ||
        !m_settings.boolValue(DesktopSettings::typeIntoActiveWindowKey()).value_or(false))
        return;
    const QString text = notepieces::copyText(m_state->messages().at(index).text);
    if (text.trimmed().isEmpty())
        return;
    m_state->context().pasteboard->setText(text);
    if (!m_paste->pasteInto(target))
        console::print(QStringLiteral("Could not type the note into the window you were in; it "
                                      "is copied"));
}

/*
 * Connects QML's settings screen to a WhisperState and keeps the small pieces of screen state that
 * the state does not hold. setState rewires a connection to the state's SettingsStore so that
 * foreignLanguage notifies whenever that stored key changes, whoever wrote it. The stored values
 * are read through settings(), which is nullptr without a state, so every action checks for a
 * state first. The trash icon, the speaker look and the Q&A expansion live only in members. The
 * review prompt is the injected one if set, otherwise the one from the engine's UiServices.
 */
#include "ui/settings/settingsscreen.h"

#include "audio/language.h"
#include "core/settingskeys.h"
#include "platform/locale.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"
#include "ui/settings/chineselocale.h"
#include "ui/settings/languagenames.h"
#include "ui/settings/localisedtexts.h"
#include "ui/settings/samplesound.h"
#include "ui/shell/uiservices.h"

#include <QTimer>

SettingsScreen::SettingsScreen(QObject *parent) : QObject(parent) {}

void SettingsScreen::setState(WhisperState *state)
{
    // Setting the same state again returns early, so no reconnect and no notifications are sent
    // for nothing.
    if (state == m_state)
        return;
    // The old store's connection is cut first; otherwise changes in a previous state's store would
    // keep firing foreignLanguageChanged. Disconnecting the default, never-made connection does
    // nothing.
    disconnect(m_storeConnection);
    m_state = state;
    if (SettingsStore *store = settings()) {
        // Only the foreignLanguage key is passed on; every other key the store announces is
        // ignored.
        m_storeConnection =
            connect(store, &SettingsStore::changed, this, [this](const QString &key) {
                if (key == settingskeys::foreignLanguage)
                    emit foreignLanguageChanged();
            });
    }
    // Both are emitted because isChineseLocale (notified by stateChanged) and foreignLanguage both
    // read through the new state.
    emit stateChanged();
    emit foreignLanguageChanged();
}

SettingsStore *SettingsScreen::settings() const
{
    // m_state is a QPointer, so once the state is destroyed this gives nullptr rather than a
    // dangling store.
    return m_state ? m_state->context().settings : nullptr;
}

void SettingsScreen::setQAMessageExpanded(bool expanded)
{
    if (expanded == m_qaExpanded)
        return;
    m_qaExpanded = expanded;
    emit isQAMessageExpandedChanged();
}

bool SettingsScreen::isChineseLocale() const
{
    const Locale *locale = m_state ? m_state->context().locale : nullptr;
    // False when there is no state or the context has no locale.
    return locale && ::isChineseLocale(locale->deviceLocale());
}

QString SettingsScreen::foreignLanguage() const
{
    const SettingsStore *store = settings();
    // Falls back to English when there is no store, nothing is stored, or the stored text is not a
    // known raw value, so QML always gets a valid language. For example, a stored "xx" reads as
    // English's raw value.
    const auto stored = store ? store->stringValue(settingskeys::foreignLanguage) : std::nullopt;
    const auto language = stored ? languages::fromRawValue(*stored) : std::nullopt;
    return languages::rawValue(language.value_or(Language::English));
}

void SettingsScreen::setForeignLanguage(const QString &rawValue)
{
    SettingsStore *store = settings();
    // Unknown raw values are dropped without notice, so the store only ever gets catalogue values.
    // No signal is emitted here: the store's changed signal, through the connection from setState,
    // raises foreignLanguageChanged.
    if (store && languages::fromRawValue(rawValue))
        store->setString(settingskeys::foreignLanguage, rawValue);
}

QStringList SettingsScreen::languages()
{
    QStringList result;
    for (Language language : languages::allCases())
        result << languages::rawValue(language);
    return result;
}

QStringList SettingsScreen::languageNames()
{
    QStringList result;
    for (Language language : languages::allCases())
        result << languageDisplayName(language);
    return result;
}

int SettingsScreen::languageIndex(const QString &rawValue)
{
    const auto language = languages::fromRawValue(rawValue);
    // The index lines up with languages() and languageNames() because all three walk allCases() in
    // the same order. An unknown value gives -1.
    return language ? int(languages::allCases().indexOf(*language)) : -1;
}

QString SettingsScreen::woodstockDescription()
{
    return localisedtexts::woodstockDescription();
}

void SettingsScreen::change(Toggle toggle, bool value)
{
    // The cast is exact because every Toggle value is defined as the matching moderules::Toggle
    // value.
    if (m_state)
        moderules::change(*m_state, moderules::Toggle(toggle), value);
}

void SettingsScreen::clearAllTapped()
{
    // Once the icon is the outline, further taps emit nothing. Within this object's life,
    // m_trashIcon is set only here after its initial "trash.fill".
    if (m_trashIcon == QLatin1String("trash"))
        return;
    m_trashIcon = QStringLiteral("trash");
    emit trashIconChanged();
}

void SettingsScreen::confirmClearAll()
{
    if (m_state)
        m_state->clearMessagesUndoably();
}

void SettingsScreen::playSample()
{
    // The speaker look turns on and its reset is scheduled even without a state. The timer uses
    // this as context, so it is dropped if the screen goes first. The interval is read at the
    // moment of the tap.
    setTapToPlaySound(true);
    // Every tap resets on its own schedule; a later tap does not postpone an earlier reset.
    QTimer::singleShot(m_speakerResetInterval, this, [this] { setTapToPlaySound(false); });
    // The voice picks the female or male sample. resourceName falls back to the key when the
    // translation table names no other resource.
    if (m_state)
        m_state->playResourceSound(samplesound::resourceName(m_state->voiceFromFemale()),
                                   samplesound::extension());
}

ReviewPrompt *SettingsScreen::reviewPrompt() const
{
    // An injected prompt takes precedence. Otherwise the engine's services are used, and an object
    // not created by QML gets nullptr.
    if (m_reviewPrompt)
        return m_reviewPrompt;
    const UiServices *services = UiServices::of(this);
    return services ? services->reviewPrompt() : nullptr;
}

void SettingsScreen::requestReview()
{
    // Without a prompt, the request is silently skipped.
    if (ReviewPrompt *prompt = reviewPrompt())
        prompt->requestReview();
}

void SettingsScreen::setTapToPlaySound(bool value)
{
    // Emits only on a real change, so the timer's reset after an earlier one has already cleared
    // the look is silent.
    if (value == m_tapToPlaySound)
        return;
    m_tapToPlaySound = value;
    emit tapToPlaySoundChanged();
}

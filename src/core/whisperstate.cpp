#include "core/whisperstate.h"

#include "audio/audiorecorder.h"
#include "core/failurenotices.h"
#include "core/pendingrecordings.h"
#include "core/pendingretrier.h"
#include "core/relaystatus.h"
#include "core/settingskeys.h"
#include "platform/audioplayer.h"
#include "platform/folders.h"
#include "platform/locale.h"
#include "platform/settingsstore.h"
#include "services/azuretexttospeechapi.h"
#include "services/openaigptapi.h"
#include "services/openaiwhisperapi.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace keys = settingskeys;

namespace {
// The kept recordings' folder: "Pending" beside the documents folder, under the data root.
QString pendingFolder(const Folders &folders)
{
    const std::optional<QString> documents = folders.documents();
    // Never the working directory: with no documents folder nothing can be kept.
    return documents
               ? QDir(QFileInfo(*documents).absolutePath()).filePath(QStringLiteral("Pending"))
               : QString();
}
} // namespace

WhisperState::WhisperState(const AppContext &context, QObject *parent, NoteLoading loading)
    : QObject(parent), m_context(context), m_store(*context.settings, *context.folders),
      m_loading(loading),
      // The native language's default comes from the device locale, computed once now.
      m_defaultNativeLanguage(languages::fromDeviceLocale(context.locale->deviceLocale()))
{
    connect(m_context.settings, &SettingsStore::changed, this, &WhisperState::onSettingChanged);
    m_gpt = std::make_unique<OpenAIGPTAPI>(*m_context.network, m_context.relay);
    m_recorder =
        std::make_unique<AudioRecorder>(*m_context.captureBackends, *m_context.audioSession);
    m_meter = std::make_unique<RecordingMeter>(*m_recorder);
    m_whisper =
        std::make_unique<OpenAIWhisperAPI>(*m_context.network, *m_context.scripts, m_context.relay);
    m_tts = std::make_unique<AzureTextToSpeechAPI>(*m_context.network, *m_context.folders,
                                                   m_context.relay);
    m_pending = std::make_unique<PendingRecordings>(pendingFolder(*m_context.folders));
    m_notices = std::make_unique<FailureNotices>();
    m_relayStatus = std::make_unique<RelayStatus>(*m_context.network, m_context.relay);
    m_deletions = std::make_unique<NoteDeletions>(
        *m_context.scheduler, [this](const Message &message) { deleteAudio(message); });
    loadMessages();
}

WhisperState::~WhisperState() = default;

void WhisperState::setAutomaticRetry(bool on)
{
    if (!on)
        m_retrier.reset();
    else if (!m_retrier)
        m_retrier = std::make_unique<PendingRetrier>(*this, *m_relayStatus, *m_context.scheduler);
}

// --- published fields -------------------------------------------------------------------------

void WhisperState::setMessages(const QList<Message> &messages)
{
    m_messages = messages;
    emit messagesReset();
    emit messagesChanged();
}

void WhisperState::setIsProcessing(bool value)
{
    if (m_isProcessing == value)
        return;
    m_isProcessing = value;
    emit isProcessingChanged();
}

void WhisperState::setIsRecording(bool value)
{
    if (m_isRecording == value)
        return;
    m_isRecording = value;
    emit isRecordingChanged();
}

void WhisperState::setCreatedMessageId(const std::optional<QUuid> &id)
{
    if (m_createdMessageId == id)
        return;
    m_createdMessageId = id;
    emit createdMessageIdChanged();
}

void WhisperState::setCreatedMessageHashtag(const std::optional<QStringList> &tags)
{
    if (m_createdMessageHashtag == tags)
        return;
    m_createdMessageHashtag = tags;
    emit createdMessageHashtagChanged();
}

void WhisperState::setCurrentlyPlayingMessageID(const std::optional<QUuid> &id)
{
    if (m_currentlyPlaying == id)
        return;
    m_currentlyPlaying = id;
    emit currentlyPlayingMessageIDChanged();
}

void WhisperState::setIsSearching(bool value)
{
    if (m_isSearching == value)
        return;
    m_isSearching = value;
    emit isSearchingChanged();
    emit currentModeChanged();
}

void WhisperState::setCurrentUUID(const QString &uuid)
{
    if (m_currentUUID == uuid)
        return;
    m_currentUUID = uuid;
    emit currentUUIDChanged();
}

void WhisperState::setVoiceSearchText(const QString &text)
{
    if (m_voiceSearchText == text)
        return;
    m_voiceSearchText = text;
    emit voiceSearchTextChanged();
}

QString WhisperState::createdMessageIdText() const
{
    return m_createdMessageId ? uuidText(*m_createdMessageId) : QString();
}

void WhisperState::setCreatedMessageIdText(const QString &text)
{
    const QUuid id = QUuid::fromString(text);
    setCreatedMessageId(id.isNull() ? std::nullopt : std::optional<QUuid>(id));
}

QVariant WhisperState::createdMessageHashtagValue() const
{
    return m_createdMessageHashtag ? QVariant(*m_createdMessageHashtag) : QVariant();
}

void WhisperState::setCreatedMessageHashtagValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        setCreatedMessageHashtag(std::nullopt);
    else
        setCreatedMessageHashtag(value.toStringList());
}

QString WhisperState::currentlyPlayingMessageIdText() const
{
    return m_currentlyPlaying ? uuidText(*m_currentlyPlaying) : QString();
}

// --- stored settings ---------------------------------------------------------------------------

bool WhisperState::readBool(const QString &key) const
{
    if (const std::optional<bool> stored = m_context.settings->boolValue(key))
        return *stored;
    // The defaults of the boolean settings, taken once from the settings table (a setting is
    // read on every access, so the table is not rebuilt for each read).
    static const QSet<QString> trueByDefault = [] {
        QSet<QString> keysTrue;
        for (const keys::Entry &entry : keys::catalogue(QLocale::c())) {
            if (entry.kind == keys::Kind::Bool && entry.defaultValue == QLatin1String("true"))
                keysTrue.insert(entry.key);
        }
        return keysTrue;
    }();
    return trueByDefault.contains(key);
}

void WhisperState::writeBool(const QString &key, bool value)
{
    m_context.settings->setBool(key, value);
}

bool WhisperState::playSound() const
{
    return readBool(keys::playSound);
}
void WhisperState::setPlaySound(bool value)
{
    writeBool(keys::playSound, value);
}
bool WhisperState::archiveSound() const
{
    return readBool(keys::archiveSound);
}
void WhisperState::setArchiveSound(bool value)
{
    writeBool(keys::archiveSound, value);
}
bool WhisperState::noteHashTag() const
{
    return readBool(keys::noteHashTag);
}
void WhisperState::setNoteHashTag(bool value)
{
    writeBool(keys::noteHashTag, value);
}
bool WhisperState::autoTranslate() const
{
    return readBool(keys::autoTranslate);
}
void WhisperState::setAutoTranslate(bool value)
{
    writeBool(keys::autoTranslate, value);
}
bool WhisperState::improveExpression() const
{
    return readBool(keys::improveExpression);
}
void WhisperState::setImproveExpression(bool value)
{
    writeBool(keys::improveExpression, value);
}
bool WhisperState::voiceFromFemale() const
{
    return readBool(keys::voiceGender);
}
void WhisperState::setVoiceFromFemale(bool value)
{
    writeBool(keys::voiceGender, value);
}
bool WhisperState::showTimeLimitTips() const
{
    return readBool(keys::showTimeLimitTips);
}
void WhisperState::setShowTimeLimitTips(bool value)
{
    writeBool(keys::showTimeLimitTips, value);
}
bool WhisperState::voiceInterpretation() const
{
    return readBool(keys::voiceInterpretation);
}
void WhisperState::setVoiceInterpretation(bool value)
{
    writeBool(keys::voiceInterpretation, value);
}
bool WhisperState::answerMode() const
{
    return readBool(keys::answerMode);
}
void WhisperState::setAnswerMode(bool value)
{
    writeBool(keys::answerMode, value);
}
bool WhisperState::canPopReviewRequest() const
{
    return readBool(keys::canPopReviewRequest);
}
void WhisperState::setCanPopReviewRequest(bool value)
{
    writeBool(keys::canPopReviewRequest, value);
}

Language WhisperState::nativeLanguage() const
{
    const std::optional<QString> stored = m_context.settings->stringValue(keys::nativeLanguage);
    return stored ? languages::fromRawValue(*stored).value_or(m_defaultNativeLanguage)
                  : m_defaultNativeLanguage;
}

void WhisperState::setNativeLanguage(Language language)
{
    m_context.settings->setString(keys::nativeLanguage, languages::rawValue(language));
}

Language WhisperState::foreignLanguage() const
{
    const std::optional<QString> stored = m_context.settings->stringValue(keys::foreignLanguage);
    return stored ? languages::fromRawValue(*stored).value_or(Language::English)
                  : Language::English;
}

void WhisperState::setForeignLanguage(Language language)
{
    m_context.settings->setString(keys::foreignLanguage, languages::rawValue(language));
}

void WhisperState::setNativeLanguageName(const QString &name)
{
    if (const auto language = languages::fromRawValue(name))
        setNativeLanguage(*language);
}

void WhisperState::setForeignLanguageName(const QString &name)
{
    if (const auto language = languages::fromRawValue(name))
        setForeignLanguage(*language);
}

GPTModel WhisperState::model() const
{
    const std::optional<QString> stored = m_context.settings->stringValue(keys::model);
    return stored ? gptmodels::fromRawValue(*stored).value_or(GPTModel::gpt3_5Turbo)
                  : GPTModel::gpt3_5Turbo;
}

void WhisperState::setModel(GPTModel model)
{
    m_context.settings->setString(keys::model, gptmodels::rawValue(model));
}

void WhisperState::setModelName(const QString &name)
{
    if (const auto model = gptmodels::fromRawValue(name))
        setModel(*model);
}

ProcessingMode WhisperState::currentMode() const
{
    return ProcessingModes::modeFor({.isSearching = isSearching(),
                                     .answerMode = answerMode(),
                                     .autoTranslate = autoTranslate(),
                                     .voiceInterpretation = voiceInterpretation(),
                                     .improveExpression = improveExpression()});
}

void WhisperState::onSettingChanged(const QString &key)
{
    using Signal = void (WhisperState::*)();
    static const QHash<QString, Signal> signalOf{
        {keys::playSound, &WhisperState::playSoundChanged},
        {keys::archiveSound, &WhisperState::archiveSoundChanged},
        {keys::noteHashTag, &WhisperState::noteHashTagChanged},
        {keys::autoTranslate, &WhisperState::autoTranslateChanged},
        {keys::improveExpression, &WhisperState::improveExpressionChanged},
        {keys::nativeLanguage, &WhisperState::nativeLanguageChanged},
        {keys::foreignLanguage, &WhisperState::foreignLanguageChanged},
        {keys::voiceGender, &WhisperState::voiceFromFemaleChanged},
        {keys::showTimeLimitTips, &WhisperState::showTimeLimitTipsChanged},
        {keys::voiceInterpretation, &WhisperState::voiceInterpretationChanged},
        {keys::answerMode, &WhisperState::answerModeChanged},
        {keys::model, &WhisperState::modelChanged},
        {keys::canPopReviewRequest, &WhisperState::canPopReviewRequestChanged},
    };
    if (const Signal signal = signalOf.value(key))
        emit(this->*signal)();
    if (key == keys::answerMode || key == keys::autoTranslate || key == keys::voiceInterpretation ||
        key == keys::improveExpression)
        emit currentModeChanged();
}

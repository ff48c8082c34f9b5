#include "backends/backend_factory.h"

#include "backends/azure_speech_backend.h"
#include "backends/builtin_speech_backend.h"
#include "backends/builtin_transcription_backend.h"
#include "backends/openai_chat_backend.h"
#include "backends/openai_speech_backend.h"
#include "backends/openai_transcription_backend.h"
#include "engines/espeak_synthesizer.h"
#include "engines/japanese_reading.h"
#include "protocol/service_handlers.h"
#include "secret_source.h"

namespace relay {

ServiceSet makeServices(const RelayConfig &c, std::string &error)
{
    ServiceSet set;
    auto secret = [&](const std::string &file, const char *env) {
        Secret s = readSecret(file, env);
        if (!s.error.empty() && error.empty())
            error = s.error;
        return s.value;
    };

    std::unique_ptr<TranscriptionBackend> stt;
    if (c.sttBackend == "openai") {
        stt = std::make_unique<OpenAiTranscriptionBackend>(
            c.sttUrl, c.sttModel, secret(c.sttKeyFile, "TALVIO_RELAY_STT_KEY"),
            c.upstreamTimeoutSeconds);
    } else {
        RecognizerOptions options;
        options.decoders = c.sttDecoders;
        options.settings = c.sttDecoderSettings == "standard" ? DecoderSettings::standard()
                                                              : DecoderSettings::fast();
        options.maxWaitSeconds = c.sttMaxWaitSeconds;
        auto recognizer = std::make_shared<SpeechRecognizer>(c.pocketsphinxModelDir, options);
        if (!recognizer->isReady() && error.empty())
            error = recognizer->loadError();
        set.metrics = [r = std::weak_ptr<SpeechRecognizer>(recognizer)] {
            const auto recognizer = r.lock();
            if (!recognizer)
                return std::string();
            return "# HELP talvio_relay_transcription_queued_audio_seconds Audio of accepted "
                   "recordings the built-in recogniser has not decoded yet.\n"
                   "# TYPE talvio_relay_transcription_queued_audio_seconds gauge\n"
                   "talvio_relay_transcription_queued_audio_seconds " +
                   std::to_string(recognizer->queuedSeconds()) + "\n";
        };
        stt = std::make_unique<BuiltinTranscriptionBackend>(std::move(recognizer));
    }

    std::unique_ptr<ChatBackend> chat;
    if (c.chatBackend == "openai")
        chat = std::make_unique<OpenAiChatBackend>(
            c.chatUrl, secret(c.chatKeyFile, "TALVIO_RELAY_CHAT_KEY"), c.upstreamTimeoutSeconds);

    std::unique_ptr<SpeechBackend> tts;
    if (c.ttsBackend == "azure") {
        tts = std::make_unique<AzureSpeechBackend>(
            c.ttsUrl, secret(c.ttsKeyFile, "TALVIO_RELAY_TTS_KEY"), c.upstreamTimeoutSeconds);
    } else if (c.ttsBackend == "openai") {
        tts = std::make_unique<OpenAiSpeechBackend>(c.ttsUrl, c.ttsModel, c.ttsVoices,
                                                    secret(c.ttsKeyFile, "TALVIO_RELAY_TTS_KEY"),
                                                    c.upstreamTimeoutSeconds);
    } else {
        if (!EspeakSynthesizer::instance().isReady() && error.empty())
            error = "espeak-ng could not be initialised (is espeak-ng-data installed?)";
        if (!JapaneseReading::instance().isReady() && error.empty())
            error = "MeCab could not load its dictionary (is mecab-ipadic-utf8 installed?)";
        tts = std::make_unique<BuiltinSpeechBackend>();
    }

    set.transcription = makeTranscriptionService(std::move(stt), c.sttMaxBody);
    set.chat = makeChatService(std::move(chat), ChatLimits{c.chatModels, c.chatMaxMessages,
                                                           c.chatMaxMessageBytes, c.chatMaxTokens});
    set.speech = makeSpeechService(std::move(tts), c.regions, c.ttsMaxText);
    return set;
}

} // namespace relay

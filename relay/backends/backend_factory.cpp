/*
 * Builds the transcription, chat and speech services from the configuration by choosing one
 * backend for each. A backend string that is not "openai" (or, for speech, not "azure" or
 * "openai") selects the built-in engine for transcription and speech, and leaves chat with no
 * backend. Every problem found along the way writes to `error` only while it is still empty, so
 * the caller sees the first one; the services are still built and returned.
 */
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

#include <boost/asio/ip/address.hpp>

namespace relay {

bool keySafeTo(const std::string &url)
{
    if (url.rfind("http://", 0) != 0)
        return true; // https, or not a URL the upstream client would call
    std::string authority = url.substr(7, url.find_first_of("/?#", 7) - 7);
    std::string host;
    if (!authority.empty() && authority.front() == '[')
        host = authority.substr(1, authority.find(']') - 1);
    else
        host = authority.substr(0, authority.rfind(':'));
    if (host == "localhost")
        return true;
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(host, ec);
    // A name that does not parse as an address, other than "localhost" itself, returns false.
    return !ec && address.is_loopback();
}

ServiceSet makeServices(const RelayConfig &c, std::string &error)
{
    ServiceSet set;
    // A key read for `option`'s upstream `url`: refused for plain http to another host.
    auto keyFor = [&](const std::string &url, const char *option, Secret s) {
        if (!s.error.empty() && error.empty())
            error = s.error;
        if (!s.value.empty() && !c.allowInsecureUpstream && !keySafeTo(url) && error.empty())
            error = std::string("refusing to send an API key over plain http to ") + option + " (" +
                    url + "): use https, an upstream on this machine, or --allow-insecure-upstream";
        return s.value;
    };

    std::unique_ptr<TranscriptionBackend> stt;
    if (c.sttBackend == "openai") {
        stt = std::make_unique<OpenAiTranscriptionBackend>(
            c.sttUrl, c.sttModel,
            keyFor(c.sttUrl, "--stt-url", readSecret(c.sttKeyFile, "TALVIO_RELAY_STT_KEY")),
            c.upstreamTimeoutSeconds);
    } else {
        RecognizerOptions options;
        options.decoders = c.sttDecoders;
        // Any value other than "standard" selects the fast decoder settings.
        options.settings = c.sttDecoderSettings == "standard" ? DecoderSettings::standard()
                                                              : DecoderSettings::fast();
        options.maxWaitSeconds = c.sttMaxWaitSeconds;
        auto recognizer = std::make_shared<SpeechRecognizer>(c.pocketsphinxModelDir, options);
        if (!recognizer->isReady() && error.empty())
            error = recognizer->loadError();
        // The weak pointer keeps the gauge from holding the recogniser alive; once the recogniser
        // is gone the gauge returns an empty string.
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
        // The backend becomes the only owner of the recogniser.
        stt = std::make_unique<BuiltinTranscriptionBackend>(std::move(recognizer));
    }

    std::unique_ptr<ChatBackend> chat;
    if (c.chatBackend == "openai")
        chat = std::make_unique<OpenAiChatBackend>(
            c.chatUrl,
            keyFor(c.chatUrl, "--chat-url", readSecret(c.chatKeyFile, "TALVIO_RELAY_CHAT_KEY")),
            c.upstreamTimeoutSeconds);

    std::unique_ptr<SpeechBackend> tts;
    if (c.ttsBackend == "azure") {
        tts = std::make_unique<AzureSpeechBackend>(
            c.ttsUrl,
            keyFor(c.ttsUrl, "--tts-url", readSecret(c.ttsKeyFile, "TALVIO_RELAY_TTS_KEY")),
            c.upstreamTimeoutSeconds);
    } else if (c.ttsBackend == "openai") {
        tts = std::make_unique<OpenAiSpeechBackend>(
            c.ttsUrl, c.ttsModel, c.ttsVoices,
            keyFor(c.ttsUrl, "--tts-url", readSecret(c.ttsKeyFile, "TALVIO_RELAY_TTS_KEY")),
            c.upstreamTimeoutSeconds);
    } else {
        // The built-in speech backend relies on the espeak-ng and MeCab singletons, so both are
        // checked here, espeak-ng first.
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

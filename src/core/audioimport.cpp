#include "core/audioimport.h"

#include "core/piecetranscription.h"
#include "core/whisperstate.h"
#include "platform/clock.h"

#include <QFile>
#include <QThread>

namespace {

constexpr double decodingShare = 0.2;

} // namespace

AudioImport::AudioImport(WhisperState &state, const Clock &clock, QString source, QObject *parent)
    : QObject(parent), m_state(state), m_clock(clock), m_source(std::move(source))
{}

AudioImport::~AudioImport()
{
    m_cancelled->store(true);
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void AudioImport::setStage(Stage stage, const QString &status)
{
    m_stage = stage;
    m_status = status;
    emit changed();
}

void AudioImport::fail(const QString &reason)
{
    setStage(Stage::failed, reason);
    emit failed(reason);
}

void AudioImport::start()
{
    if (m_stage != Stage::waiting)
        return;
    if (!m_pieceFolder.isValid())
        return fail(QStringLiteral("Cannot import %1: no temporary folder").arg(m_source));
    QString error;
    const std::optional<QString> target = m_state.prepareRecordingFile(&error);
    if (!target)
        return fail(QStringLiteral("Cannot place the recording: ") + error);
    m_recording = *target;
    setStage(Stage::decoding, QStringLiteral("Decoding"));

    // The worker only reads the file and writes the pieces; what it finds comes back to this
    // object on the main thread.
    QPointer<AudioImport> self(this);
    auto cancelled = m_cancelled;
    m_worker = QThread::create([self, cancelled, source = m_source, folder = m_pieceFolder.path(),
                                whole = m_recording] {
        double reported = 0;
        SplitAudioFile split = audiofilesplitter::split(source, folder, whole, [&](double done) {
            if (cancelled->load())
                return false;
            if (done - reported >= 0.01) {
                reported = done;
                QMetaObject::invokeMethod(
                    self,
                    [self, done] {
                        self->m_progress = done * decodingShare;
                        emit self->changed();
                    },
                    Qt::QueuedConnection);
            }
            return true;
        });
        QMetaObject::invokeMethod(
            self, [self, split = std::move(split)] { self->decoded(split); }, Qt::QueuedConnection);
    });
    m_worker->start();
}

void AudioImport::decoded(SplitAudioFile split)
{
    m_worker->wait();
    m_split = std::move(split);
    if (m_stage == Stage::cancelled) {
        QFile::remove(m_recording);
        return;
    }
    if (m_split.error) {
        QFile::remove(m_recording);
        return fail(QStringLiteral("Cannot transcribe %1: %2").arg(m_source, *m_split.error));
    }
    if (!m_state.checkMonthlyUse()) {
        m_state.requestReviewIfDue();
        return fail(QStringLiteral("The monthly limit of 1000 transcriptions has been reached."));
    }
    m_timestamp = m_clock.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_pieces = new PieceTranscription(m_state.openAIWhisperAPI(), m_split.pieces, this);
    connect(m_pieces, &PieceTranscription::pieceStarted, this, [this](int index, int count) {
        m_progress = decodingShare + (1 - decodingShare) * index / count;
        setStage(Stage::transcribing, QStringLiteral("piece %1 of %2").arg(index + 1).arg(count));
        emit pieceStarted(index, count);
    });
    connect(m_pieces, &PieceTranscription::failed, this,
            [this](int index, const QString &description) {
                m_failedPiece = index;
                const QString where =
                    m_pieces->count() > 1
                        ? QStringLiteral(" (piece %1 of %2)").arg(index + 1).arg(m_pieces->count())
                        : QString();
                fail(QStringLiteral("Transcription failed%1: %2").arg(where, description));
            });
    connect(m_pieces, &PieceTranscription::finished, this, [this](const QString &transcript) {
        if (transcript.isEmpty()) {
            m_state.processTranscript(transcript, m_timestamp, m_recording, {}); // prints it
            return fail(QStringLiteral("The transcript is empty."));
        }
        m_progress = 1;
        setStage(Stage::done, QString());
        m_state.setCreatedMessageId(std::nullopt);
        m_state.setCreatedMessageHashtag(std::nullopt);
        m_state.setIsProcessing(true);
        emit handedOver();
        m_state.processTranscript(transcript, m_timestamp, m_recording,
                                  [this] { m_state.requestReviewIfDue(); });
    });
    sendPieces(0);
}

void AudioImport::sendPieces(int from)
{
    m_failedPiece = -1;
    m_pieces->start(from, m_pieces->texts());
}

void AudioImport::resume()
{
    if (m_stage != Stage::failed || !m_pieces || m_failedPiece < 0)
        return;
    sendPieces(m_failedPiece);
}

void AudioImport::cancel()
{
    if (m_stage == Stage::done || m_stage == Stage::failed || m_stage == Stage::cancelled)
        return;
    m_cancelled->store(true);
    delete m_pieces; // replies still on their way find no one to tell
    m_pieces = nullptr;
    if (m_stage != Stage::waiting && !m_worker->isRunning())
        QFile::remove(m_recording);
    setStage(Stage::cancelled, QStringLiteral("Cancelled"));
}

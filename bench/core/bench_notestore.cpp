// The note store at 1,000, 10,000 and 100,000 notes of realistic size (about 300 bytes of
// text, a third with tags): load, save, one note created until it is stored, one deletion.
#include "app/memorytuning.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/fakeplatform.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

QList<Message> makeNotes(int count)
{
    QList<Message> notes;
    notes.reserve(count);
    const QString text = QStringLiteral(
        "Remember to call the plumber about the kitchen sink on Tuesday morning, then pick up "
        "the dry cleaning and the groceries for the dinner on Friday. Ask Anna whether she "
        "wants to join the hiking trip in the mountains next month; book the cabin if she does."
        "-------Remember to call the plumber on Tuesday.");
    for (int i = 0; i < count; ++i) {
        Message m;
        m.id = QUuid::createUuid();
        m.text = text + QString::number(i);
        m.timestamp = QStringLiteral("2026-12-13 18:%1").arg(i % 60, 2, 10, QChar(u'0'));
        m.audioFilename = uuidText(QUuid::createUuid()) + ".wav";
        if (i % 3 == 0)
            m.hashtags = QStringList{"Errands", "Home"};
        notes << m;
    }
    return notes;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void BM_Load(benchmark::State &state)
{
    FakePlatform platform;
    platform.settings().setBytes(settingskeys::messages,
                                 encodeMessages(makeNotes(int(state.range(0)))));
    for (auto _ : state) {
        platform.reopenSettings(); // read from disk, as at launch
        WhisperState whisper(platform.context());
        settle();
        benchmark::DoNotOptimize(whisper.messages().size());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Save(benchmark::State &state)
{
    FakePlatform platform;
    WhisperState whisper(platform.context());
    whisper.setMessages(makeNotes(int(state.range(0))));
    for (auto _ : state)
        whisper.saveMessages();
    state.SetComplexityN(state.range(0));
}

void BM_CreateMessageUntilStored(benchmark::State &state)
{
    FakePlatform platform;
    WhisperState whisper(platform.context());
    whisper.setMessages(makeNotes(int(state.range(0))));
    for (auto _ : state) {
        whisper.createMessage("A new note of a few words", "2026-12-13 19:00", {}, std::nullopt);
        settle(); // appended and saved
        state.PauseTiming();
        QList<Message> list = whisper.messages();
        list.removeLast();
        whisper.setMessages(list);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_DeleteMessage(benchmark::State &state)
{
    FakePlatform platform;
    WhisperState whisper(platform.context());
    const QList<Message> notes = makeNotes(int(state.range(0)));
    whisper.setMessages(notes);
    whisper.saveMessages();
    for (auto _ : state) {
        whisper.deleteMessage(int(notes.size() / 2));
        state.PauseTiming();
        whisper.setMessages(notes);
        whisper.saveMessages();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

#define NOTE_COUNTS                                                                                \
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity()
BENCHMARK(BM_Load) NOTE_COUNTS;
BENCHMARK(BM_Save) NOTE_COUNTS;
BENCHMARK(BM_CreateMessageUntilStored) NOTE_COUNTS;
BENCHMARK(BM_DeleteMessage) NOTE_COUNTS;

} // namespace

int main(int argc, char **argv)
{
    tuneMemoryAllocator();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

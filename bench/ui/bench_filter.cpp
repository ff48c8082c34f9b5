// Re-filtering the note list on a keystroke, at 100,000 notes.
#include "app/desktopplatform.h"
#include "core/whisperstate.h"
#include "ui/main/notesfiltermodel.h"
#include "ui/main/notesmodel.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Words mix capitalised Latin words with German, Chinese and Russian ones, so the search text is
// matched against non-ASCII, mixed-case note text.
const QStringList words = {
    QStringLiteral("meeting"),  QStringLiteral("Groceries"), QStringLiteral("call"),
    QStringLiteral("Straße"),   QStringLiteral("你好"),      QStringLiteral("project"),
    QStringLiteral("deadline"), QStringLiteral("Überblick"), QStringLiteral("translate"),
    QStringLiteral("weather"),  QStringLiteral("Привет"),    QStringLiteral("notes"),
};

// The fixed seed 42 gives the same word sequence on every run; only the ids from createUuid
// differ.
QList<Message> makeNotes(int count)
{
    QRandomGenerator random(42);
    QList<Message> notes;
    notes.reserve(count);
    for (int i = 0; i < count; ++i) {
        Message m;
        m.id = QUuid::createUuid();
        QStringList text;
        for (int w = 0; w < 20; ++w)
            text << words[random.bounded(int(words.size()))];
        m.text = text.join(u' ');
        // Every third note gets "-------" plus words 5 to 19 appended, and every fourth note gets
        // one hashtag drawn from the same words.
        if (i % 3 == 0)
            m.text += QStringLiteral("-------") + text.mid(5).join(u' ');
        m.timestamp = QStringLiteral("2026-12-01 10:00");
        if (i % 4 == 0)
            m.hashtags = QStringList{words[random.bounded(int(words.size()))]};
        notes << m;
    }
    return notes;
}

// Members are built in declaration order: the temporary home before the platform that uses its
// path, and the platform before the state that takes its context.
struct Fixture {
    QTemporaryDir home;
    DesktopPlatform platform{DataRoot::underHome(home.path())};
    WhisperState state{platform.context()};
    NotesModel model;
    NotesFilterModel filter;
    explicit Fixture(int count)
    {
        // The notes go into the state before the model is attached, and the model before the
        // filter, so each one sees a full list when it is connected.
        state.setMessages(makeNotes(count));
        model.setState(&state);
        filter.setNotes(&model);
    }
};

// Typing "deadline" one character at a time, then clearing it: each iteration is one edit.
void BM_FilterKeystroke(benchmark::State &s)
{
    // Static, so the notes are built once per process and every later run of this benchmark reuses
    // them.
    static Fixture f(int(s.range(0)));
    // Both filters are cleared because the shared fixture may still hold what the previous run
    // left set.
    f.filter.setSelectedHashtag({});
    f.filter.setSearchText({});
    const QString word = QStringLiteral("deadline");
    int step = 0;
    for (auto _ : s) {
        // The step cycles through lengths 0 to 8: "", "d", "de", ..., "deadline", then "" again.
        const int length = step % (int(word.size()) + 1);
        f.filter.setSearchText(word.left(length));
        benchmark::DoNotOptimize(f.filter.rowCount());
        ++step;
    }
    s.counters["shown"] = f.filter.rowCount();
}
BENCHMARK(BM_FilterKeystroke)->Arg(100000)->Unit(benchmark::kMillisecond);

// Tapping a tag and clearing it again.
void BM_FilterTag(benchmark::State &s)
{
    static Fixture f(int(s.range(0)));
    // Only the search text is cleared; on starts false, so the first iteration selects "meeting"
    // and the next clears it.
    f.filter.setSearchText({});
    bool on = false;
    for (auto _ : s) {
        on = !on;
        f.filter.setSelectedHashtag(on ? QStringLiteral("meeting") : QString());
        benchmark::DoNotOptimize(f.filter.rowCount());
    }
}
BENCHMARK(BM_FilterTag)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The Qt models and QTemporaryDir run inside this application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

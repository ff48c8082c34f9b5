// The note store at 10,000 and 100,000 notes of realistic size (about 300 bytes of text, a third
// with tags), each figure beside a plain SQLite program doing the same work on the same machine
// in the same run: persisting one new note, deleting one, loading the list in a new connection,
// and the peak memory of `talvio notes list`.
//
// Run with --benchmark_repetitions=9 for medians with min and max.
#include "app/desktopplatform.h"
#include "app/memorytuning.h"
#include "audio/wavformat.h"
#include "audio/wavwriter.h"
#include "core/messagedecoder.h"
#include "core/notestore.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "platform/filesettingsstore.h"
#include "platform/folders.h"
#include "support/fakeplatform.h"
#include "support/fakerelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// A home holding count notes in the note store, made once per size.
const QString &homeWith(int count)
{
    static QTemporaryDir root;
    static QHash<int, QString> homes;
    auto it = homes.find(count);
    if (it != homes.end())
        return *it;
    const QString home = QDir(root.path()).filePath(QString::number(count));
    {
        DesktopPlatform seed(DataRoot::underHome(home));
        seed.context().settings->setBytes(settingskeys::messages, encodeMessages(makeNotes(count)));
        WhisperState importer(seed.context()); // imports the list into the database
    }
    return *homes.insert(count, home);
}

QString databaseOf(const QString &home)
{
    return QDir(home).filePath("settings/notes.sqlite");
}

// The plain program: the same schema and settings, the C API and nothing else.
sqlite3 *openPlain(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
}

void BM_PersistOneNote(benchmark::State &state)
{
    DesktopPlatform platform(DataRoot::underHome(homeWith(int(state.range(0)))));
    WhisperState whisper(platform.context());
    settle();
    for (auto _ : state) {
        whisper.createMessage("A new note of a few words", "2026-12-13 19:00", {}, std::nullopt);
        settle(); // appended and stored
    }
    while (whisper.messageCount() > state.range(0))
        whisper.deleteMessage(whisper.messageCount() - 1);
}

void BM_PlainSqlitePersistOneNote(benchmark::State &state)
{
    sqlite3 *db = openPlain(databaseOf(homeWith(int(state.range(0)))));
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO notes(pos, id, json) "
                       "VALUES((SELECT coalesce(max(pos), 0) + 1 FROM notes), ?, ?)",
                       -1, &insert, nullptr);
    QList<QByteArray> ids;
    for (auto _ : state) {
        Message m = makeNotes(1).first();
        const QByteArray id = m.id.toRfc4122();
        const QByteArray json = encodeMessage(m);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(insert, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 2, json.constData(), int(json.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ids << id;
    }
    sqlite3_finalize(insert);
    sqlite3_stmt *remove = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM notes WHERE id = ?", -1, &remove, nullptr);
    for (const QByteArray &id : ids) {
        sqlite3_bind_blob(remove, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_step(remove);
        sqlite3_reset(remove);
    }
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

void BM_DeleteOneNote(benchmark::State &state)
{
    DesktopPlatform platform(DataRoot::underHome(homeWith(int(state.range(0)))));
    WhisperState whisper(platform.context());
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        whisper.createMessage("To be deleted", "2026-12-13 19:00", {}, std::nullopt);
        settle();
        state.ResumeTiming();
        whisper.deleteMessage(whisper.messageCount() - 1);
    }
}

void BM_PlainSqliteDeleteOneNote(benchmark::State &state)
{
    sqlite3 *db = openPlain(databaseOf(homeWith(int(state.range(0)))));
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *remove = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO notes(pos, id, json) "
                       "VALUES((SELECT coalesce(max(pos), 0) + 1 FROM notes), ?, ?)",
                       -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM notes WHERE id = ?", -1, &remove, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray id = QUuid::createUuid().toRfc4122();
        const QByteArray json = encodeMessage(makeNotes(1).first());
        sqlite3_bind_blob(insert, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 2, json.constData(), int(json.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(remove, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

// A new connection each time, as at launch: integrity check, import check, every row decoded.
void BM_Load(benchmark::State &state)
{
    const QString home = homeWith(int(state.range(0)));
    for (auto _ : state) {
        FileSettingsStore settings(QDir(home).filePath("settings"));
        DirectoryFolders folders(QDir(home).filePath("Documents"), QDir(home).filePath("Support"),
                                 QDir(home).filePath("tmp"));
        NoteStore store(settings, folders);
        const auto loaded = store.load();
        benchmark::DoNotOptimize(loaded->size());
    }
}

// The plain program reading the same rows into the same notes.
void BM_PlainSqliteLoad(benchmark::State &state)
{
    const QString path = databaseOf(homeWith(int(state.range(0))));
    for (auto _ : state) {
        sqlite3 *db = openPlain(path);
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, json FROM notes ORDER BY pos", -1, &query, nullptr);
        QList<Message> notes;
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto *json = static_cast<const char *>(sqlite3_column_blob(query, 1));
            if (auto m = decodeMessage(QByteArrayView(json, sqlite3_column_bytes(query, 1))))
                notes.append(std::move(*m));
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        benchmark::DoNotOptimize(notes.size());
    }
}

// Peak resident memory of a talvio command in its own process, in MB, as GNU time reports it
// (the child's own figure: a child forked from this benchmark would count this process's pages).
double peakRssMbOf(const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start("/usr/bin/time", QStringList{"-f", "%M", TALVIO_BINARY} + arguments);
    process.waitForFinished(120000);
    const QList<QByteArray> lines = process.readAllStandardError().trimmed().split('\n');
    return lines.constLast().toDouble() / 1024.0;
}

// Peak resident memory of `talvio notes list`.
void BM_NotesListPeakRss(benchmark::State &state)
{
    const QString home = homeWith(int(state.range(0)));
    double peakMb = 0;
    for (auto _ : state)
        peakMb = peakRssMbOf({"--home", home, "notes", "list"});
    state.counters["peak_rss_MB"] = peakMb;
}

// Peak resident memory of `talvio notes list --json`, which writes the stored forms as it
// reads them.
void BM_NotesListJsonPeakRss(benchmark::State &state)
{
    const QString home = homeWith(int(state.range(0)));
    double peakMb = 0;
    for (auto _ : state)
        peakMb = peakRssMbOf({"--home", home, "notes", "list", "--json"});
    state.counters["peak_rss_MB"] = peakMb;
}

// `talvio transcribe` of a one-second recording into a home of 1,000 and of 100,000 notes, as a
// whole process against a relay on loopback that answers at once. The two sizes should cost
// the same: adding a note reads none of the stored ones.
void BM_TranscribeIntoHome(benchmark::State &state)
{
    const QString home = homeWith(int(state.range(0)));
    FakeRelay relay;
    relay.setDefaultReply(ScriptedReply::json(
        200, QJsonDocument(QJsonObject{{"text", "Call the plumber on Tuesday"}}).toJson()));
    QTemporaryDir scratch;
    const QString wav = QDir(scratch.path()).filePath("second.wav");
    WavWriter::writeFile(wav, WavFormat{}, QByteArray(32000, '\x01'));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        process.start(TALVIO_BINARY,
                      {"--home", home, "--relay", relay.url().toString(), "transcribe", wav});
        loop.exec(); // the relay answers from this loop
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (process.exitCode() != 0)
            state.SkipWithError("transcribe failed");
    }
}

double minimum(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}
double maximum(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

#define STATS                                                                                      \
    ->Unit(benchmark::kMillisecond)                                                                \
        ->ComputeStatistics("min", minimum)                                                        \
        ->ComputeStatistics("max", maximum)
BENCHMARK(BM_PersistOneNote)->Arg(10000)->Arg(100000) STATS;
BENCHMARK(BM_PlainSqlitePersistOneNote)->Arg(10000)->Arg(100000) STATS;
BENCHMARK(BM_DeleteOneNote)->Arg(10000) STATS;
BENCHMARK(BM_PlainSqliteDeleteOneNote)->Arg(10000) STATS;
BENCHMARK(BM_Load)->Arg(100000) STATS;
BENCHMARK(BM_PlainSqliteLoad)->Arg(100000) STATS;
BENCHMARK(BM_NotesListPeakRss)->Arg(100000)->Iterations(1) STATS;
BENCHMARK(BM_NotesListJsonPeakRss)->Arg(100000)->Iterations(1) STATS;
BENCHMARK(BM_TranscribeIntoHome)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(5) STATS;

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

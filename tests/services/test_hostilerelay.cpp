#include "audio/wavwriter.h"
#include "support/hostilerelay.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// `talvio transcribe` run as a child process against a relay that means harm: every case ends
// with one clear error line or a sound note, the child's memory stays bounded whatever the relay
// sends, and the notes stored before are all still there.
namespace {

using Behaviour = HostileRelay::Behaviour;

// Far above what the command needs (a few tens of MB, plus the reply bound of 16 MiB held a
// few times over for the largest sound note), far below what an unbounded reply reaches
// (0.46 to 1.66 GB before the reply was counted as it arrived).
constexpr long peakRssLimitKiB = 300 * 1024;

struct Child {
    int status = -1; // the exit status, or -1 when it did not exit normally
    QByteArray out;
    QByteArray err;
    long peakRssKiB = 0;
};

// Runs the real binary with posix_spawn and reaps it with wait4, which gives this one child's
// peak resident set size. Both pipes are drained while it runs.
Child runTalvio(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QList<QByteArray> argv{TALVIO_BINARY};
    for (const QString &argument : arguments)
        argv << argument.toLocal8Bit();
    QList<char *> argvPointers;
    for (QByteArray &a : argv)
        argvPointers << a.data();
    argvPointers << nullptr;
    QList<QByteArray> env;
    for (const QString &entry : environment.toStringList())
        env << entry.toLocal8Bit();
    QList<char *> envPointers;
    for (QByteArray &e : env)
        envPointers << e.data();
    envPointers << nullptr;

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        qFatal("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TALVIO_BINARY, &actions, nullptr, argvPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    Child child;
    if (spawned != 0)
        qFatal("cannot start %s", TALVIO_BINARY);

    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    QByteArray *sinks[2] = {&child.out, &child.err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, n);
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child.peakRssKiB = usage.ru_maxrss;
    return child;
}

QJsonArray listed(const QString &home, const QString &what, const QProcessEnvironment &environment)
{
    const Child list = runTalvio({"--home", home, "notes", what, "--json"}, environment);
    if (list.status != 0)
        return {};
    return QJsonDocument::fromJson(list.out).array();
}

QJsonArray storedNotes(const QString &home, const QProcessEnvironment &environment)
{
    return listed(home, "list", environment);
}

QStringList recordingsIn(const QString &folder)
{
    return QDir(folder).entryList({"*.wav"}, QDir::Files);
}

} // namespace

class TestHostileRelay : public QObject {
    Q_OBJECT
private slots:
    void transcribeAgainstHostileRelay_data();
    void transcribeAgainstHostileRelay();
};

void TestHostileRelay::transcribeAgainstHostileRelay_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("makesNote");
    // For an error: a piece of the last line; empty when any one clear line will do (the
    // words are Qt's).
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("endless chunked reply")
        << Behaviour::endlessChunked << false << "The reply is larger than 16 MiB.";
    QTest::newRow("endless reply until close")
        << Behaviour::endlessClose << false << "The reply is larger than 16 MiB.";
    QTest::newRow("one byte every 200 ms") << Behaviour::trickle << false << "timed out";
    QTest::newRow("endless header section") << Behaviour::endlessHeaders << false << QString();
    QTest::newRow("gzip bomb") << Behaviour::gzipBomb << false << QString();
    QTest::newRow("nesting bomb") << Behaviour::nestingBomb << false << "The reply is not JSON";
    QTest::newRow("invalid UTF-8") << Behaviour::invalidUtf8 << false << "The reply is not JSON";
    QTest::newRow("markup and escapes in the transcript")
        << Behaviour::markupText << true << QString();
    QTest::newRow("transcript just under the bound") << Behaviour::hugeText << true << QString();
}

void TestHostileRelay::transcribeAgainstHostileRelay()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, makesNote);
    QFETCH(QString, errorPart);

    QTemporaryDir home;
    const QString wav = QDir(home.path()).filePath("input.wav");
    QVERIFY(!WavWriter::writeFile(wav, WavFormat{}, QByteArray(32000, '\x01')));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TALVIO_RELAY_DEADLINE_MS", "3000");
    environment.remove("TALVIO_RELAY_URL");

    // One note stored before the relay turns hostile.
    {
        HostileRelay sound(Behaviour::soundNote);
        const Child seed =
            runTalvio({"--home", home.path(), "--relay", sound.url().toString(), "transcribe", wav},
                      environment);
        QVERIFY2(seed.status == 0, seed.err.constData());
    }
    const QJsonArray before = storedNotes(home.path(), environment);
    QCOMPARE(before.size(), 1);

    HostileRelay relay(behaviour);
    const Child run = runTalvio(
        {"--home", home.path(), "--relay", relay.url().toString(), "transcribe", wav}, environment);

    QVERIFY2(relay.posts() >= 1, "the request never reached the relay");
    QVERIFY2(run.peakRssKiB < peakRssLimitKiB,
             qPrintable(QStringLiteral("peak RSS %1 MiB").arg(run.peakRssKiB / 1024)));
    const QJsonArray after = storedNotes(home.path(), environment);
    QCOMPARE(after.size(), before.size() + (makesNote ? 1 : 0));
    QCOMPARE(after.first(), before.first());

    // A recording that did not become a note is kept pending, never left alone in Documents.
    const QJsonArray pending = listed(home.path(), "pending", environment);
    QCOMPARE(pending.size(), makesNote ? 0 : 1);
    QCOMPARE(recordingsIn(home.path() + "/Documents").size(), before.size() + (makesNote ? 1 : 0));

    if (makesNote) {
        QVERIFY2(run.status == 0, run.err.right(300).constData());
        const QJsonObject note = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(note, after.last().toObject());
        if (behaviour == Behaviour::markupText)
            QCOMPARE(note["text"].toString(), HostileRelay::markupTranscript(relay.imageUrl()));
        QCOMPARE(relay.fetches(), 0);
        return;
    }
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    const QString last = QString::fromUtf8(lines.last());
    QVERIFY2(!last.isEmpty() && last.size() < 300, qPrintable(last));
    QVERIFY2(!last.contains(QChar(0x1b)), qPrintable(last));
    if (!errorPart.isEmpty())
        QVERIFY2(last.contains(errorPart), qPrintable(last));
}

QTEST_GUILESS_MAIN(TestHostileRelay)
#include "test_hostilerelay.moc"

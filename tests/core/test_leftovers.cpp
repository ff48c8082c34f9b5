// What a process killed in its work leaves in the data root, collected by the next one to start:
// a recording that never got its transcript becomes a kept recording (never removed), the
// temporary folders of processes that are gone are removed, those of running ones are not, and
// nothing is taken while another process is using the recordings.
#include "audio/audiofixtures.h"
#include "support/fakerelay.h"
#include "talvioprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool touchFile(const QString &path, const QByteArray &bytes = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString newName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The number of a process that has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start("true", {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

QJsonArray pendingItems(const QString &home)
{
    const Run listed = run(home, closedPortUrl(), {"notes", "pending", "--json"});
    return QJsonDocument::fromJson(listed.out.toUtf8()).array();
}

// A home as crashed processes leave it, and what each thing in it is.
struct CrashedHome {
    QTemporaryDir home;
    QString documents = home.filePath("Documents");
    QString temporary = home.filePath("tmp");
    QString untranscribed; // a recording with its mark: the process died before the transcript
    QByteArray untranscribedBytes;
    QString transcribed; // a recording without a mark (a spoken reply's): no note names it
    QString headerOnly;  // marked, but nothing was recorded after the header
    QString staleMark;   // a mark whose recording moved on
    QString deadFolder;  // the temporary folder of a process that has ended
    QString liveFolder;  // the temporary folder of a process still running
    QString reply;       // a spoken reply left in the temporary folder
    QProcess running;

    CrashedHome()
    {
        QVERIFY(QDir().mkpath(documents));
        untranscribed = QDir(documents).filePath(newName() + ".wav");
        QVERIFY(audiofixtures::writeWav(untranscribed, audiofixtures::sound(16000)));
        untranscribedBytes = readFile(untranscribed);
        QVERIFY(touchFile(mark(untranscribed)));
        transcribed = QDir(documents).filePath(newName() + ".wav");
        QVERIFY(audiofixtures::writeWav(transcribed, audiofixtures::sound(8000)));
        headerOnly = QDir(documents).filePath(newName() + ".wav");
        QVERIFY(audiofixtures::writeWav(headerOnly, {}));
        QVERIFY(touchFile(mark(headerOnly)));
        staleMark = mark(QDir(documents).filePath(newName() + ".wav"));
        QVERIFY(touchFile(staleMark));

        const qint64 ended = endedProcess();
        QVERIFY(ended > 0);
        deadFolder = QDir(temporary).filePath(QStringLiteral("talvio-%1-AbCdEf").arg(ended));
        QVERIFY(touchFile(QDir(deadFolder).filePath("piece-1.wav"), "piece"));
        running.start("sleep", {"600"});
        QVERIFY(running.waitForStarted());
        liveFolder =
            QDir(temporary).filePath(QStringLiteral("talvio-%1-GhIjKl").arg(running.processId()));
        QVERIFY(touchFile(QDir(liveFolder).filePath("piece-1.wav"), "piece"));
        reply = QDir(temporary).filePath(newName() + ".mp3");
        QVERIFY(touchFile(reply, "ID3"));
    }
    ~CrashedHome()
    {
        running.kill();
        running.waitForFinished();
    }

    static QString mark(const QString &recording)
    {
        const QFileInfo info(recording);
        return info.dir().filePath("." + info.fileName() + ".untranscribed");
    }
};

} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT
private slots:
    // Collected by a command that owns the store (`notes pending` here), once.
    void leftoversCollectedAtStart()
    {
        CrashedHome crashed;
        const QJsonArray items = pendingItems(crashed.home.path());
        QCOMPARE(items.size(), 1);
        const QJsonObject item = items.first().toObject();
        QCOMPARE(item.value("reason").toString(), QStringLiteral("unreachable"));
        // The recording was moved, whole, never removed.
        QVERIFY(!QFile::exists(crashed.untranscribed));
        QCOMPARE(readFile(QDir(crashed.home.filePath("Pending"))
                              .filePath(item.value("audioFilename").toString())),
                 crashed.untranscribedBytes);
        QVERIFY(!QFile::exists(CrashedHome::mark(crashed.untranscribed)));
        // What no mark says was never transcribed stays as it is.
        QVERIFY(QFile::exists(crashed.transcribed));
        QVERIFY(QFile::exists(crashed.headerOnly));
        QVERIFY(!QFile::exists(CrashedHome::mark(crashed.headerOnly)));
        QVERIFY(!QFile::exists(crashed.staleMark));
        // Temporary files of processes that are gone go; a running one's stay.
        QVERIFY(!QFileInfo::exists(crashed.deadFolder));
        QVERIFY(QFileInfo::exists(QDir(crashed.liveFolder).filePath("piece-1.wav")));
        QVERIFY(!QFile::exists(crashed.reply));

        // Collected once: a second start keeps the one item.
        QCOMPARE(pendingItems(crashed.home.path()).size(), 1);
    }

    // While another process uses the recordings (the window recording, or sending one), a
    // recording without its transcript may be its work in progress: it is not taken.
    void nothingTakenWhileAnotherProcessRecords()
    {
        CrashedHome crashed;
        QFile lock(QDir(crashed.documents).filePath(".recordings.lock"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(::flock(lock.handle(), LOCK_SH) == 0);
        QCOMPARE(pendingItems(crashed.home.path()).size(), 0);
        QVERIFY(QFile::exists(crashed.untranscribed));
        QVERIFY(QFile::exists(CrashedHome::mark(crashed.untranscribed)));
        QVERIFY(QFile::exists(crashed.reply));
        // A temporary folder names its process: the dead one's goes all the same.
        QVERIFY(!QFileInfo::exists(crashed.deadFolder));

        lock.close();
        QCOMPARE(pendingItems(crashed.home.path()).size(), 1);
    }

    // A real crash: `transcribe` killed while its recording is out at the relay leaves the
    // recording and its pieces' folder; the next start keeps the one and removes the other.
    void killedTranscriptionIsKeptAtNextStart()
    {
        QTemporaryDir home;
        FakeRelay relay;
        relay.setDefaultReply(ScriptedReply::silent());
        const QString source = home.filePath("spoken.wav");
        QVERIFY(audiofixtures::writeWav(source, audiofixtures::sound(3 * 16000)));
        {
            Talvio transcribing(home.path(), relay.url().toString(), {"transcribe", source});
            const auto sending = [&relay] {
                for (const RecordedRequest &request : relay.requests())
                    if (request.service() == "openai-whisper")
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(sending(), 30000);
            transcribing.killNow();
        }
        const QStringList left = QDir(home.filePath("Documents")).entryList({"*.wav"});
        QCOMPARE(left.size(), 1);
        const QStringList folders = QDir(home.filePath("tmp")).entryList({"talvio-*"}, QDir::Dirs);
        QCOMPARE(folders.size(), 1);
        const QByteArray recording = readFile(home.filePath("Documents/" + left[0]));

        const QJsonArray items = pendingItems(home.path());
        QCOMPARE(items.size(), 1);
        QCOMPARE(readFile(home.filePath(
                     "Pending/" + items.first().toObject().value("audioFilename").toString())),
                 recording);
        QVERIFY(QDir(home.filePath("Documents")).entryList({"*.wav"}).isEmpty());
        QVERIFY(QDir(home.filePath("tmp")).entryList({"talvio-*"}, QDir::Dirs).isEmpty());
    }
};

QTEST_MAIN(TestLeftovers)
#include "test_leftovers.moc"

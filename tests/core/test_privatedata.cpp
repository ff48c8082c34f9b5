// The user's data is for that user alone, whatever the umask: the data root and its folders
// 0700 and its files 0600, those left open by earlier versions included, and another user cannot
// read them.
#include "app/desktopplatform.h"
#include "audio/wavwriter.h"
#include "talvioprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Every folder and file under root (root included) whose mode is not 0700 (folders) or 0600
// (files), as "path 0NNN".
QStringList openToOthers(const QString &root)
{
    QStringList open;
    if (modeOf(root) != 0700)
        open << root + " " + QString::number(modeOf(root), 8);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const mode_t wanted = entry.isDir() ? 0700 : 0600;
        if (modeOf(entry.filePath()) != wanted)
            open << entry.filePath() + " " + QString::number(modeOf(entry.filePath()), 8);
    }
    return open;
}

} // namespace

class TestPrivateData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ::umask(022); }

    // Under umask 022: a home made by the app, and one an earlier version left 0755/0644.
    void dataIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("leftOpenBefore");
        QTest::newRow("made by the app") << false;
        QTest::newRow("left open by an earlier version") << true;
    }

    void dataIsTheUsersAlone()
    {
        QFETCH(bool, leftOpenBefore);
        QTemporaryDir parent;
        const QString home = parent.filePath("home");
        const QString wav = parent.filePath("spoken.wav");
        QVERIFY(!WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')));
        if (leftOpenBefore) {
            // Made as earlier versions made it: folders 0755, files 0644.
            QCOMPARE(run(home, closedPortUrl(), {"transcribe", wav}).status, 1);
            QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            ::chmod(QFile::encodeName(home).constData(), 0755);
            while (it.hasNext()) {
                const QFileInfo entry(it.next());
                ::chmod(QFile::encodeName(entry.filePath()).constData(),
                        entry.isDir() ? 0755 : 0644);
            }
            QVERIFY(!openToOthers(home).isEmpty());
            QCOMPARE(run(home, closedPortUrl(), {"notes", "pending"}).status, 0);
        } else {
            QCOMPARE(run(home, closedPortUrl(), {"transcribe", wav}).status, 1);
        }
        QVERIFY(QFileInfo::exists(QDir(home).filePath("settings/notes.sqlite")));
        QVERIFY(QFileInfo::exists(QDir(home).filePath("Pending/index.json")));
        const QStringList open = openToOthers(home);
        QVERIFY2(open.isEmpty(), qPrintable(open.join('\n')));

        // Another user cannot read what was made (only when this test may switch users).
        if (::geteuid() != 0)
            return;
        QProcess other;
        other.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "cat",
                                QDir(home).filePath("Pending/index.json")});
        QVERIFY(other.waitForFinished());
        QVERIFY(other.exitCode() != 0);
        QVERIFY(other.readAllStandardOutput().isEmpty());
    }

    // Without a home, temporary files live under the user's data root, never in a fixed folder
    // of the shared temporary folder that another user could make first.
    void standardTemporaryFolderIsUnderTheDataRoot()
    {
        const DataRoot root = DataRoot::standard();
        const QString data = QFileInfo(root.settingsFolder).absolutePath();
        QVERIFY2(root.temporaryFolder.startsWith(data + "/"), qPrintable(root.temporaryFolder));
    }
};

QTEST_MAIN(TestPrivateData)
#include "test_privatedata.moc"

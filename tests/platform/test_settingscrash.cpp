#include "platform/filesettingsstore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// The child mode: write alternating large values as fast as it can until killed.
static int writeForever(const QString &folder)
{
    FileSettingsStore store(folder);
    const QByteArray a(4 * 1024 * 1024, 'a');
    const QByteArray b(4 * 1024 * 1024, 'b');
    for (int i = 0;; ++i) {
        store.setBytes("messages", i % 2 ? a : b);
        store.setString("text", QString(200000, i % 2 ? u'x' : u'y'));
        if (i == 1) {
            fputs("ready\n", stdout);
            fflush(stdout);
        }
    }
}

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void killMidWriteLeavesOldOrNewValue()
    {
        QTemporaryDir dir;
        for (int round = 0; round < 5; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--write-forever", dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000));
            QTest::qWait(20 + round * 15);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            FileSettingsStore store(dir.path());
            const auto bytes = store.bytesValue("messages");
            QVERIFY(bytes);
            QCOMPARE(bytes->size(), 4 * 1024 * 1024);
            QVERIFY(bytes->count('a') == bytes->size() || bytes->count('b') == bytes->size());
            const auto text = store.stringValue("text");
            QVERIFY(text);
            QCOMPARE(text->size(), 200000);
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever") {
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestSettingsCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settingscrash.moc"

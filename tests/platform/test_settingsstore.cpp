/*
 * Unit tests for FileSettingsStore, which keeps typed settings in a folder: settings.json for
 * scalar values and .bin files for byte values. Most tests write through one store and read
 * through a fresh store on the same folder, so only what reached disk counts. Others cover change
 * signals, keys with path parts, and unreadable or oversized settings files, which are kept aside
 * while defaults apply. The rest cover JSON values of kinds the store does not write, and a store
 * that follows another store's writes.
 */
#include "platform/filesettingsstore.h"
#include "support/consolecapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void typedValuesSurviveReopen()
    {
        QTemporaryDir dir;
        {
            FileSettingsStore store(dir.path());
            store.setBool("flag", true);
            store.setInt("count", 1000);
            store.setString("text", QStringLiteral("héllo \"quoted\"\n"));
            // The length is given explicitly because the literal holds a zero byte; the bracketed
            // part looks like JSON.
            store.setBytes("blob", QByteArray("\x00\x01[1,2]", 7));
        }
        FileSettingsStore store(dir.path());
        QCOMPARE(store.boolValue("flag"), std::optional<bool>(true));
        QCOMPARE(store.intValue("count"), std::optional<qint64>(1000));
        QCOMPARE(store.stringValue("text"), std::optional<QString>("héllo \"quoted\"\n"));
        QCOMPARE(store.bytesValue("blob"),
                 std::optional<QByteArray>(QByteArray("\x00\x01[1,2]", 7)));
        // Typed reads of another kind read as absent rather than converting.
        QCOMPARE(store.boolValue("count"), std::nullopt);
        QCOMPARE(store.stringValue("flag"), std::nullopt);
        QVERIFY(!store.contains("never"));
        // keys lists every kind together, and the comparison expects them in sorted order.
        QCOMPARE(store.keys(), QStringList({"blob", "count", "flag", "text"}));
    }

    void changedReachesEveryObserver()
    {
        QTemporaryDir dir;
        FileSettingsStore store(dir.path());
        QSignalSpy spy(&store, &SettingsStore::changed);
        store.setBool("a", true);
        store.setBytes("b", "x");
        store.remove("a");
        store.remove("missing"); // nothing to remove: no signal
        // Three signals, one per real change, each carrying the changed key as its first argument.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("b"));
        QVERIFY(!store.contains("a"));
    }

    void changingKindReplacesValue()
    {
        QTemporaryDir dir;
        FileSettingsStore store(dir.path());
        store.setBytes("k", "bytes");
        store.setString("k", "text");
        FileSettingsStore reopened(dir.path());
        QCOMPARE(reopened.stringValue("k"), std::optional<QString>("text"));
        // The old bytes value is gone rather than kept beside the new string.
        QCOMPARE(reopened.bytesValue("k"), std::nullopt);
    }

    void keysCannotEscapeTheFolder()
    {
        QTemporaryDir dir;
        const QString inner = QDir(dir.path()).filePath("store");
        FileSettingsStore store(inner);
        // Keys containing .. and / must still land inside the store's folder and read back under
        // the same key.
        store.setBytes("../escape", "x");
        store.setBytes("a/b", "y");
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath("escape.bin")));
        FileSettingsStore reopened(inner);
        QCOMPARE(reopened.bytesValue("../escape"), std::optional<QByteArray>("x"));
        QCOMPARE(reopened.bytesValue("a/b"), std::optional<QByteArray>("y"));
    }

    void unreadableFileIsKeptAsideAndDefaultsApply_data()
    {
        // The rows cover a truncated JSON file, valid JSON that is not an object, and bytes that
        // are not text.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"playSound\": tr");
        QTest::newRow("not an object") << QByteArray("[true, false]");
        QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x00\x01", 4);
    }

    void unreadableFileIsKeptAsideAndDefaultsApply()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        {
            // The file is planted before the store opens, because the store reads it when it is
            // made.
            QFile file(QDir(dir.path()).filePath("settings.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ConsoleCapture console;
        FileSettingsStore store(dir.path());
        QVERIFY(store.keys().isEmpty());
        QVERIFY(console.anyStartsWith("Settings file unreadable"));
        // The kept copy's name has a varying part, so it is found by pattern. Exactly one copy
        // must exist, holding the old bytes unchanged.
        const QStringList aside = QDir(dir.path()).entryList({"settings.unreadable-*.json"});
        QCOMPARE(aside.size(), 1);
        QFile kept(QDir(dir.path()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // A later write works and does not touch the kept copy.
        store.setBool("playSound", true);
        // A temporary store on the same folder reads the write back from disk.
        QCOMPARE(FileSettingsStore(dir.path()).boolValue("playSound"), std::optional<bool>(true));
    }

    void valuesOfForeignTypesReadAsAbsent()
    {
        QTemporaryDir dir;
        {
            QFile file(QDir(dir.path()).filePath("settings.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // null, array and object are not kinds the store reads. The bool beside them still
            // reads normally.
            file.write(R"({"a": null, "b": [1], "c": {"x": 1}, "d": true})");
        }
        FileSettingsStore store(dir.path());
        QVERIFY(!store.contains("a"));
        QVERIFY(!store.contains("b"));
        QVERIFY(!store.contains("c"));
        QCOMPARE(store.boolValue("d"), std::optional<bool>(true));
    }

    // Values of kinds the store does not write survive a write of another setting unchanged:
    // nothing is dropped, and a fraction is not rounded.
    void valuesOfForeignTypesAreWrittenBackAsTheyAre()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("settings.json");
        const QJsonObject foreign{{"a", QJsonValue::Null},
                                  {"b", QJsonArray{1, "two"}},
                                  {"c", QJsonObject{{"x", 1}}},
                                  {"f", 1.5}};
        QJsonObject initial = foreign;
        initial.insert("d", true);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(initial).toJson());
        }
        FileSettingsStore store(dir.path());
        // A fractional number is not reported by contains either.
        QVERIFY(!store.contains("f"));
        store.setString("nativeLanguage", "Finnish");
        store.setBool("d", false);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        // Every foreign value, including 1.5, must come back equal after the store has rewritten
        // the file twice.
        for (auto it = foreign.constBegin(); it != foreign.constEnd(); ++it)
            QCOMPARE(written.value(it.key()), it.value());
        QCOMPARE(written.value("d"), QJsonValue(false));
        QCOMPARE(written.value("nativeLanguage"), QJsonValue("Finnish"));
        // A setting written over a foreign value replaces it.
        store.setInt("f", 2);
        QCOMPARE(FileSettingsStore(dir.path()).intValue("f"), std::optional<qint64>(2));
    }

    void enormousFileIsRefused()
    {
        QTemporaryDir dir;
        {
            QFile file(QDir(dir.path()).filePath("settings.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is one byte over the limit; resize creates it without writing any content.
            QVERIFY(file.resize(FileSettingsStore::maxScalarFileSize + 1));
        }
        ConsoleCapture console;
        FileSettingsStore store(dir.path());
        QVERIFY(store.keys().isEmpty());
        QVERIFY(console.anyStartsWith("Settings file unreadable (file too large"));
    }

    void keepAsideWritesBesideTheStore()
    {
        QTemporaryDir dir;
        FileSettingsStore store(dir.path());
        // keepAside takes a name and the bytes, and returns the path of the copy it wrote.
        const QString path = store.keepAside("messages", "[{broken");
        QVERIFY(path.startsWith(dir.path()));
        QVERIFY(QFileInfo(path).fileName().startsWith("messages.unreadable-"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[{broken"));
    }

    // A store that follows other processes sees their writes and removals as change signals
    // (another store on the same folder stands in for `talvio settings set`); a store that does
    // not follow keeps what it read.
    void followsWritesOfOtherProcesses()
    {
        QTemporaryDir dir;
        FileSettingsStore writer(dir.path());
        writer.setBool("keepInTray", false);
        writer.setString("nativeLanguage", "German");
        FileSettingsStore follower(dir.path());
        FileSettingsStore stay(dir.path());
        // Only this store follows. stay was opened the same way but never calls
        // followOtherProcesses.
        follower.followOtherProcesses();
        QSignalSpy changed(&follower, &SettingsStore::changed);

        writer.setBool("keepInTray", true);
        // QTRY_ polls while running the event loop, so the follower's update may arrive later than
        // the write.
        QTRY_COMPARE(follower.boolValue("keepInTray"), std::optional<bool>(true));
        // Only one signal arrives: nativeLanguage, which this write left unchanged, is not
        // reported.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("keepInTray"));

        writer.remove("nativeLanguage");
        QTRY_VERIFY(!follower.contains("nativeLanguage"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("nativeLanguage"));

        // The store that does not follow still holds the value it read when it opened.
        QCOMPARE(stay.boolValue("keepInTray"), std::optional<bool>(false));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"

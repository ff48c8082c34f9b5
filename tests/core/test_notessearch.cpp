/*
 * Checks that the headless "notes search" command matches saved notes across accents, Chinese
 * script forms, character width, letter case and kana. It prints one line per hit and gives the
 * same hits as a JSON array. The notes are saved by a WhisperState inside a closed scope. Each
 * command run then builds its own DesktopPlatform on the same temporary home, so it sees only what
 * was written to disk.
 */
#include "app/commandline.h"
#include "core/whisperstate.h"
#include "app/desktopplatform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// talvio notes search folds as the window's search does.
class TestNotesSearch : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a search term with the note texts it must find, listed in the order the texts
    // are saved.
    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("accent") << "cafe" << QStringList{"Café at noon"};
        QTest::newRow("chinese script") << "我们" << QStringList{"我們明天見"};
        QTest::newRow("width and case") << "ＭＩＬＫ" << QStringList{"Buy milk", "MILK again"};
        QTest::newRow("kana") << "コーヒー" << QStringList{"こーひーを買う"};
        // No match still ends with status 0, with no printed lines and an empty array.
        QTest::newRow("nothing") << "tea" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        QTemporaryDir home;
        const QStringList texts{"Buy milk", "Café at noon", "我們明天見", "MILK again",
                                "こーひーを買う"};
        {
            // Platform and state are destroyed at the closing brace, after saveMessages, before
            // any command runs.
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            WhisperState state(platform.context());
            QList<Message> notes;
            for (const QString &text : texts) {
                Message m;
                m.id = QUuid::createUuid();
                m.text = text;
                m.timestamp = QStringLiteral("2026-01-02 10:00");
                notes << m;
            }
            state.setMessages(notes);
            state.saveMessages();
        }
        // The program name and "notes search" go before the arguments, as on a real command line.
        // The stream is flushed so out holds all the text.
        auto run = [&](const QStringList &arguments, QString *out) {
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            QString err;
            QTextStream outStream(out), errStream(&err);
            const int status = runHeadlessCommand(
                parseCommandLine(QStringList{"talvio", "notes", "search"} + arguments), platform,
                outStream, errStream);
            outStream.flush();
            return status;
        };
        QString lines, json;
        QCOMPARE(run({search}, &lines), 0);
        QCOMPARE(run({search, "--json"}, &json), 0);
        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList printed = lines.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), found.size());
        const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
        QCOMPARE(array.size(), found.size());
        for (int i = 0; i < found.size(); ++i) {
            QCOMPARE(array[i].toObject()["text"].toString(), found[i]);
            // The plain line and the JSON entry at the same position must name the same note id,
            // so both outputs list the same notes in the same order.
            QVERIFY2(printed[i].contains(array[i].toObject()["id"].toString()),
                     qPrintable(printed[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestNotesSearch)
#include "test_notessearch.moc"

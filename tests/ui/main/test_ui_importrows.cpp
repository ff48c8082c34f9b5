// Import rows in the window: an import that fails once its audio is converted leaves its row for
// the pending list (named by its file, with the pieces done), nothing left in Documents; a file
// that cannot be decoded keeps its row with the reason until dismissed.
#include "audio/audiofixtures.h"
#include "core/pendingrecordings.h"
#include "core/whisperstate.h"
#include "support/fakerelay.h"
#include "ui/uiharness.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QTest>

namespace {

// Builds a successful transcription reply whose JSON body carries the given text under "text", the
// shape the relay's whisper service answers with in these tests.
ScriptedReply transcript(const QString &text)
{
    return ScriptedReply::json(200, QJsonDocument(QJsonObject{{"text", text}}).toJson());
}

// Reads an item's text property; a null item gives an empty string, so the failure messages below
// can print it even when a lookup found nothing.
QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

class TestImportRows : public QObject {
    Q_OBJECT
private slots:
    // Two rows: a decodable recording whose second piece is refused by the relay, and a plain text
    // file named like a WAV that cannot be decoded at all.
    void failedImportRow_data()
    {
        QTest::addColumn<bool>("decodable");
        QTest::newRow("second piece fails: kept pending") << true;
        QTest::newRow("not audio: the row stays") << false;
    }

    void failedImportRow()
    {
        QFETCH(bool, decodable);
        FakeRelay relay;
        UiHarness ui;
        ui.platform.setRelayUrl(relay.url());
        QVERIFY(ui.load());
        // Sound archiving is switched on, so the later check that Documents holds no WAV covers a
        // setting under which audio would otherwise be kept.
        ui.state()->setArchiveSound(true);
        const QString file = QDir(ui.platform.root()).filePath("lecture.wav");
        if (decodable) {
            QVERIFY(audiofixtures::writeWav(
                file, audiofixtures::soundWithQuiet(400, {{150, 1}, {170, 2}, {330, 1}})));
        } else {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            // Text content under a .wav name: the import has to reject it by what it contains, not
            // by its extension.
            text.write("Shopping list: milk, bread\n");
        }
        // Piece one is answered and piece two is refused with 503. In the decodable row the import
        // stops there; in the other row neither reply is ever taken.
        relay.enqueue("openai-whisper", transcript("first part"));
        relay.enqueue("openai-whisper", ScriptedReply::json(503, R"({"error":"busy"})"));

        // The import list is the model behind importsView. Calling its addFile through the
        // meta-object starts a row without going through the file dialog.
        QObject *imports = QQmlProperty::read(ui.object("importsView"), "model").value<QObject *>();
        QVERIFY(imports);
        QVERIFY(QMetaObject::invokeMethod(imports, "addFile", Q_ARG(QString, file)));
        QTRY_COMPARE(ui.items("importRow").size(), 1);

        PendingRecordings &pending = *ui.state()->pendingRecordings();
        if (decodable) {
            // Long timeout: the conversion and two relay round trips have to finish before the
            // recording reaches the pending list.
            QTRY_COMPARE_WITH_TIMEOUT(pending.count(), 1, 30000);
            QTRY_COMPARE(ui.items("importRow").size(), 0);
            QCOMPARE(imports->property("count").toInt(), 0);
            QTRY_COMPARE(ui.items("pendingRow").size(), 1);
            QQuickItem *row = ui.items("pendingRow").first();
            QVERIFY2(
                textOf(UiHarness::find(row, "pendingTime")).startsWith("lecture.wav, imported"),
                qPrintable(textOf(UiHarness::find(row, "pendingTime"))));
            // The expected text shows that the fixture is cut into three pieces and that only the
            // first was transcribed before the failure.
            QVERIFY2(textOf(UiHarness::find(row, "pendingReason")).contains("(1 of 3 pieces done)"),
                     qPrintable(textOf(UiHarness::find(row, "pendingReason"))));
            QVERIFY(
                QDir(ui.platform.documentsFolder()).entryList({"*.wav"}, QDir::Files).isEmpty());

            // Retry in the window: the row says which piece goes, then the note comes.
            ScriptedReply second = transcript("second part");
            // The delay keeps piece 2 in flight long enough for the row's progress text to be seen
            // before the third reply arrives.
            second.delay = std::chrono::milliseconds(300);
            relay.enqueue("openai-whisper", second);
            relay.enqueue("openai-whisper", transcript("third part"));
            ui.click(UiHarness::find(row, "pendingRetry"));
            QTRY_COMPARE(textOf(UiHarness::find(row, "pendingReason")),
                         QStringLiteral("Sending again… piece 2 of 3"));
            QTRY_COMPARE(ui.state()->messages().size(), 1);
            QCOMPARE(ui.state()->messages().first().text,
                     QStringLiteral("first part second part third part"));
            QTRY_COMPARE(ui.items("pendingRow").size(), 0);
            int transcriptions = 0;
            for (const RecordedRequest &request : relay.requests())
                transcriptions += request.service() == "openai-whisper";
            QCOMPARE(transcriptions, 4); // pieces 1 and 2, then 2 and 3 again
        } else {
            QQuickItem *status = nullptr;
            QTRY_VERIFY((status = ui.item("importStatus")) &&
                        textOf(status).startsWith("Cannot transcribe"));
            QQuickItem *dismiss = ui.item("importCancel");
            // An undecodable file offers Dismiss on its own row instead of moving to the pending
            // list, which stays empty.
            QCOMPARE(textOf(dismiss), QStringLiteral("Dismiss"));
            QCOMPARE(pending.count(), 0);
            ui.click(dismiss);
            QTRY_COMPARE(ui.items("importRow").size(), 0);
            for (const RecordedRequest &request : relay.requests())
                QVERIFY(request.service() != "openai-whisper"); // nothing was sent
        }
        QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));
    }
};

QTEST_MAIN(TestImportRows)
#include "test_ui_importrows.moc"

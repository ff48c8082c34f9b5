/*
 * Checks the chatservice helpers. relayOptions turns three settings strings and a key file path
 * into relay arguments. writeKey, readKey and maskedKey store, load and display the key, and
 * urlProblem vets the service address. Each relayOptions row and each key test uses its own
 * FakePlatform or QTemporaryDir, so nothing carries from one row to the next.
 */
#include "core/chatservice.h"
#include "core/settingskeys.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The chat service the app's relay is started with: its options from the settings, and the key
// kept owner-only and shown only by its end.
class TestChatService : public QObject {
    Q_OBJECT
private slots:
    void relayOptionsFromTheSettings_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("better");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QStringList>("expected");
        const QString ollama = QStringLiteral("http://127.0.0.1:11434/v1/chat/completions");
        const QStringList chat{"--chat", "openai", "--chat-url", ollama};
        // With no address, the options are empty even though a model and a key are present.
        QTest::newRow("nothing set") << ""
                                     << "llama3.2"
                                     << "" << true << QStringList();
        // A value that is not an address yields no arguments at all.
        QTest::newRow("not an address") << "ollama"
                                        << ""
                                        << "" << false << QStringList();
        // An address alone adds only the service type and URL, with no model mapping.
        QTest::newRow("address only: the app's model names pass through") << ollama << ""
                                                                          << "" << false << chat;
        // Each mapping has the form app-name=served-model; a single model fills both the
        // gpt-3.5-turbo and the gpt-4 names.
        QTest::newRow("one model serves both")
            << ollama << "llama3.2"
            << "" << false
            << chat + QStringList{"--chat-model", "gpt-3.5-turbo=llama3.2", "--chat-model",
                                  "gpt-4=llama3.2"};
        // The gpt-4 setting alone also fills the gpt-3.5-turbo name.
        QTest::newRow("only the better model: it serves both")
            << ollama << ""
            << "qwen2.5:14b" << false
            << chat + QStringList{"--chat-model", "gpt-3.5-turbo=qwen2.5:14b", "--chat-model",
                                  "gpt-4=qwen2.5:14b"};
        // The spaces around the URL are trimmed, each name gets its own model, and the key file
        // option comes last, present only when the row writes a key.
        QTest::newRow("two models and a key")
            << " " + ollama + " "
            << "llama3.2"
            << "qwen2.5:14b" << true
            << chat + QStringList{"--chat-model",      "gpt-3.5-turbo=llama3.2", "--chat-model",
                                  "gpt-4=qwen2.5:14b", "--chat-key-file",        "KEYFILE"};
    }
    void relayOptionsFromTheSettings()
    {
        QFETCH(QString, url);
        QFETCH(QString, model);
        QFETCH(QString, better);
        QFETCH(bool, key);
        QFETCH(QStringList, expected);
        FakePlatform platform;
        SettingsStore &settings = platform.settings();
        settings.setString(settingskeys::chatServiceUrl, url);
        settings.setString(settingskeys::chatServiceModel, model);
        settings.setString(settingskeys::chatServiceModelForGpt4, better);
        QTemporaryDir folder;
        const QString keyFile = folder.filePath(QStringLiteral("chat-service.key"));
        if (key)
            QVERIFY(chatservice::writeKey(keyFile, QStringLiteral("sk-local-0123456789"), nullptr));
        // The data rows cannot know the temporary path, so their literal KEYFILE is replaced with
        // it here.
        expected.replaceInStrings(QStringLiteral("KEYFILE"), keyFile);
        QCOMPARE(chatservice::relayOptions(settings, keyFile), expected);
    }

    void keyKeptOwnerOnlyAndShownByItsEnd()
    {
        QTemporaryDir folder;
        // The folder does not exist yet: it is made.
        const QString keyFile = folder.filePath(QStringLiteral("support/chat-service.key"));
        QString error;
        QVERIFY2(
            chatservice::writeKey(keyFile, QStringLiteral("  sk-secret-ABCD1234wxyz \n"), &error),
            qPrintable(error));
        // The user bits report the current user's access, which here is the owner's, so they are
        // masked away; what is left must be exactly owner read and write.
        QCOMPARE(QFile::permissions(keyFile) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // The leading spaces and the trailing newline are not kept.
        QCOMPARE(chatservice::readKey(keyFile), QStringLiteral("sk-secret-ABCD1234wxyz"));
        // Eight bullets followed by the key's last four characters.
        QCOMPARE(chatservice::maskedKey(*chatservice::readKey(keyFile)),
                 QStringLiteral("••••••••wxyz"));
        // A short key shows nothing of itself.
        QVERIFY(
            !chatservice::maskedKey(QStringLiteral("abc12345")).contains(QLatin1String("2345")));

        // A key of two lines is refused and the kept one stays.
        QVERIFY(!chatservice::writeKey(keyFile, QStringLiteral("one\ntwo"), &error));
        // A refused key comes with a description in error.
        QVERIFY(!error.isEmpty());
        QCOMPARE(chatservice::readKey(keyFile), QStringLiteral("sk-secret-ABCD1234wxyz"));

        // An empty key removes the file.
        QVERIFY(chatservice::writeKey(keyFile, QString(), &error));
        QVERIFY(!QFile::exists(keyFile));
        // A missing key file reads as no key.
        QCOMPARE(chatservice::readKey(keyFile), std::nullopt);
    }

    void addressesChecked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ollama") << "http://127.0.0.1:11434/v1/chat/completions" << true;
        QTest::newRow("https host") << "https://api.example.com/v1/chat/completions" << true;
        QTest::newRow("no scheme") << "127.0.0.1:11434/v1/chat/completions" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "http:///v1/chat/completions" << false;
        // A string shaped like a command-line option is refused.
        QTest::newRow("an option") << "--listen=0.0.0.0:80" << false;
    }
    void addressesChecked()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        // An empty string means the address is accepted; anything else describes the problem.
        QCOMPARE(chatservice::urlProblem(url).isEmpty(), accepted);
    }
};

// The tests need no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestChatService)
#include "test_chatservice.moc"

// The app and the relay each carry the table of voices per language: the app to name the voice it
// asks for, the relay to accept that name and speak it. This holds the two tables together.
#include "audio/language.h"
#include "protocol/voice_catalogue.h"

#include <QtTest>

class RelayVoices : public QObject {
    Q_OBJECT

private slots:
    void everyVoiceTheAppAsksForIsServed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("male");
        for (Language language : languages::allCases()) {
            const QString name = languages::rawValue(language);
            QTest::newRow(qPrintable(name + " female")) << name << false;
            QTest::newRow(qPrintable(name + " male")) << name << true;
        }
        // A language the app does not know gets the fallback voices.
        QTest::newRow("unknown female") << QStringLiteral("Klingon") << false;
        QTest::newRow("unknown male") << QStringLiteral("Klingon") << true;
    }

    void everyVoiceTheAppAsksForIsServed()
    {
        QFETCH(QString, language);
        QFETCH(bool, male);
        const QString voiceName = languages::voiceName(language, male);
        const auto voice = relay::findVoice(voiceName.toStdString());
        QVERIFY2(voice, qPrintable(voiceName + " is not in the relay's catalogue"));
        QCOMPARE(voice->gender, male ? relay::VoiceGender::Male : relay::VoiceGender::Female);
        const auto known = languages::fromRawValue(language);
        const QString expectedLanguage = known ? language : QStringLiteral("English");
        QCOMPARE(QString::fromStdString(voice->language), expectedLanguage);
        const QString code = languages::code(languages::fromRawValue(expectedLanguage).value());
        QVERIFY2(QString::fromStdString(voice->locale).startsWith(code + u'-'),
                 qPrintable(QString::fromStdString(voice->locale) + " is not a locale of " + code));
    }

    void theRelayServesNoVoiceTheAppNeverAsksFor()
    {
        QSet<QString> asked;
        for (Language language : languages::allCases()) {
            asked.insert(languages::voiceName(languages::rawValue(language), false));
            asked.insert(languages::voiceName(languages::rawValue(language), true));
        }
        asked.insert(languages::voiceName(QStringLiteral("Klingon"), false));
        asked.insert(languages::voiceName(QStringLiteral("Klingon"), true));
        QSet<QString> served;
        for (const auto &voice : relay::voiceCatalogue())
            served.insert(QString::fromStdString(voice.name));
        QCOMPARE(served, asked);
    }
};

QTEST_GUILESS_MAIN(RelayVoices)
#include "tst_relay_voices.moc"

// The change rules of the mode and sound switches: one row per switch, value and starting state,
// with every flag after the change; then the same rules through a real WhisperState, stored.
#include "core/moderules.h"
#include "core/whisperstate.h"
#include "support/fakeplatform.h"

#include <QTest>

using moderules::Flags;
using moderules::Toggle;

Q_DECLARE_METATYPE(moderules::Flags)
Q_DECLARE_METATYPE(moderules::Toggle)

namespace {

// Flags from the names of those that are on.
Flags on(std::initializer_list<const char *> names)
{
    Flags f;
    f.archiveSound = false;
    for (const char *name : names) {
        const QByteArray n(name);
        if (n == "play")
            f.playSound = true;
        else if (n == "archive")
            f.archiveSound = true;
        else if (n == "hashtag")
            f.noteHashTag = true;
        else if (n == "polish")
            f.improveExpression = true;
        else if (n == "translate")
            f.autoTranslate = true;
        else if (n == "answer")
            f.answerMode = true;
        else if (n == "interpret")
            f.voiceInterpretation = true;
        else
            qFatal("unknown flag %s", name);
    }
    return f;
}

QString describe(const Flags &f)
{
    QStringList names;
    if (f.playSound)
        names << "play";
    if (f.archiveSound)
        names << "archive";
    if (f.noteHashTag)
        names << "hashtag";
    if (f.improveExpression)
        names << "polish";
    if (f.autoTranslate)
        names << "translate";
    if (f.answerMode)
        names << "answer";
    if (f.voiceInterpretation)
        names << "interpret";
    return names.join(u',');
}

} // namespace

class TestModeRules : public QObject {
    Q_OBJECT
private slots:
    void afterChange_data();
    void afterChange();
    void changeStoresThroughTheState_data();
    void changeStoresThroughTheState();
    void ruleWritesDoNotRunOtherRules();
    void unchangedFlagsAreNotWritten();
};

void TestModeRules::afterChange_data()
{
    QTest::addColumn<Flags>("before");
    QTest::addColumn<Toggle>("toggle");
    QTest::addColumn<bool>("value");
    QTest::addColumn<Flags>("expected");

    // R1: Play Sound on with interpretation on also keeps the audio.
    QTest::newRow("R1 play on, interpreting")
        << on({"interpret"}) << Toggle::PlaySound << true << on({"interpret", "play", "archive"});
    QTest::newRow("R1 play on, not interpreting")
        << on({}) << Toggle::PlaySound << true << on({"play"});
    QTest::newRow("R1 play off, interpreting")
        << on({"interpret", "play", "archive"}) << Toggle::PlaySound << false
        << on({"interpret", "archive"});
    // R2: Archive Sound off with interpretation and playback on stops playback too.
    QTest::newRow("R2 archive off, interpreting and playing")
        << on({"interpret", "play", "archive"}) << Toggle::ArchiveSound << false
        << on({"interpret"});
    QTest::newRow("R2 archive off, playing, not interpreting")
        << on({"play", "archive"}) << Toggle::ArchiveSound << false << on({"play"});
    QTest::newRow("R2 archive off, interpreting, not playing")
        << on({"interpret", "archive"}) << Toggle::ArchiveSound << false << on({"interpret"});
    QTest::newRow("R2 archive on, interpreting")
        << on({"interpret"}) << Toggle::ArchiveSound << true << on({"interpret", "archive"});
    // R3: Hashtag on switches the other modes off, sounds untouched.
    QTest::newRow("R3 hashtag on over every mode")
        << on({"hashtag", "polish", "translate", "answer", "interpret", "play", "archive"})
        << Toggle::Hashtag << true << on({"hashtag", "play", "archive"});
    QTest::newRow("R3 hashtag off changes nothing else")
        << on({"hashtag", "play"}) << Toggle::Hashtag << false << on({"play"});
    // R4: Expression Polish on.
    QTest::newRow("R4 polish on over every mode")
        << on({"hashtag", "polish", "translate", "answer", "interpret"}) << Toggle::ExpressionPolish
        << true << on({"polish"});
    QTest::newRow("R4 polish off changes nothing else")
        << on({"polish", "answer"}) << Toggle::ExpressionPolish << false << on({"answer"});
    // R5: Auto Translate on turns both sounds on and the other modes off.
    QTest::newRow("R5 translate on from nothing")
        << on({}) << Toggle::AutoTranslate << true << on({"translate", "play", "archive"});
    QTest::newRow("R5 translate on over every mode")
        << on({"hashtag", "polish", "translate", "answer", "interpret"}) << Toggle::AutoTranslate
        << true << on({"translate", "play", "archive"});
    QTest::newRow("R5 translate off changes nothing else")
        << on({"translate", "play", "archive"}) << Toggle::AutoTranslate << false
        << on({"play", "archive"});
    // R6: Q&A on turns off every other mode and both sounds.
    QTest::newRow("R6 answer on over everything")
        << on({"hashtag", "polish", "translate", "answer", "interpret", "play", "archive"})
        << Toggle::AnswerMode << true << on({"answer"});
    QTest::newRow("R6 answer off changes nothing else")
        << on({"answer", "archive"}) << Toggle::AnswerMode << false << on({"archive"});
    // R7: interpretation on leaves Expression Polish as it was.
    QTest::newRow("R7 interpret on, polish stays")
        << on({"polish", "hashtag", "translate", "answer"}) << Toggle::SimultaneousInterpretation
        << true << on({"interpret", "polish", "play", "archive"});
    QTest::newRow("R7 interpret on from nothing") << on({}) << Toggle::SimultaneousInterpretation
                                                  << true << on({"interpret", "play", "archive"});
    QTest::newRow("R7 interpret off silences both sounds")
        << on({"interpret", "play", "archive", "polish"}) << Toggle::SimultaneousInterpretation
        << false << on({"polish"});
    QTest::newRow("R7 interpret off with sounds already off")
        << on({"interpret"}) << Toggle::SimultaneousInterpretation << false << on({});
}

void TestModeRules::afterChange()
{
    QFETCH(Flags, before);
    QFETCH(Toggle, toggle);
    QFETCH(bool, value);
    QFETCH(Flags, expected);
    QCOMPARE(describe(moderules::afterChange(before, toggle, value)), describe(expected));
}

void TestModeRules::changeStoresThroughTheState_data()
{
    afterChange_data();
}

void TestModeRules::changeStoresThroughTheState()
{
    QFETCH(Flags, before);
    QFETCH(Toggle, toggle);
    QFETCH(bool, value);
    QFETCH(Flags, expected);

    FakePlatform platform;
    {
        WhisperState state(platform.context());
        moderules::write(state, before);
        QCOMPARE(describe(moderules::read(state)), describe(before));
        moderules::change(state, toggle, value);
    }
    // What the next launch reads.
    platform.reopenSettings();
    WhisperState later(platform.context());
    QCOMPARE(describe(moderules::read(later)), describe(expected));
}

// Auto Translate switches interpretation off; were that write to run the interpretation rule
// for "off", Play Sound and Archive Sound would go off again.
void TestModeRules::ruleWritesDoNotRunOtherRules()
{
    FakePlatform platform;
    WhisperState state(platform.context());
    moderules::change(state, Toggle::SimultaneousInterpretation, true);
    moderules::change(state, Toggle::PlaySound, false);
    moderules::change(state, Toggle::ArchiveSound, false);
    QCOMPARE(describe(moderules::read(state)), QStringLiteral("interpret"));

    moderules::change(state, Toggle::AutoTranslate, true);
    QVERIFY(state.playSound());
    QVERIFY(state.archiveSound());
    QVERIFY(!state.voiceInterpretation());
    QVERIFY(state.autoTranslate());

    // Hashtag and Expression Polish switch interpretation off too and leave the sounds alone.
    moderules::change(state, Toggle::SimultaneousInterpretation, true);
    moderules::change(state, Toggle::Hashtag, true);
    QCOMPARE(describe(moderules::read(state)), QStringLiteral("play,archive,hashtag"));
}

void TestModeRules::unchangedFlagsAreNotWritten()
{
    FakePlatform platform;
    WhisperState state(platform.context());
    QStringList written;
    connect(&platform.settings(), &SettingsStore::changed, this,
            [&](const QString &key) { written << key; });
    moderules::change(state, Toggle::Hashtag, true);
    QCOMPARE(written, QStringList{QStringLiteral("noteHashTag")});
}

QTEST_GUILESS_MAIN(TestModeRules)
#include "test_moderules.moc"

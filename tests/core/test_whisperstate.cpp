/*
 * Checks WhisperState's settings-backed properties and InterpreterApp's launch sequence against
 * FakePlatform. Each test builds a fresh platform, optionally seeds settings or the device locale,
 * and then constructs the state so that it reads those values. Assertions go through accessors,
 * the meta-object property system, the stored settings and signal spies. Several WhisperState
 * objects on one platform share one settings store. A write made by any of them, or made directly
 * to the settings, reaches all of them.
 */
#include "core/interpreterapp.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/fakeplatform.h"

#include <QSignalSpy>
#include <QtTest>

namespace keys = settingskeys;

class TestWhisperState : public QObject {
    Q_OBJECT
private slots:
    // With nothing stored, every accessor must return its default, and the language defaults must
    // come from the fake's own locale.
    void freshInstallDefaults()
    {
        FakePlatform platform;
        WhisperState state(platform.context());
        QVERIFY(state.archiveSound());
        QVERIFY(state.voiceFromFemale());
        QVERIFY(state.canPopReviewRequest());
        QVERIFY(!state.playSound());
        QVERIFY(!state.noteHashTag());
        QVERIFY(!state.autoTranslate());
        QVERIFY(!state.improveExpression());
        QVERIFY(!state.showTimeLimitTips());
        QVERIFY(!state.voiceInterpretation());
        QVERIFY(!state.answerMode());
        QCOMPARE(state.nativeLanguage(), Language::English);
        QCOMPARE(state.foreignLanguage(), Language::English);
        QCOMPARE(state.model(), GPTModel::gpt3_5Turbo);
        QVERIFY(!state.isProcessing());
        QVERIFY(!state.isRecording());
        QVERIFY(!state.isSearching());
        QVERIFY(!state.createdMessageId());
        QVERIFY(state.currentUUID().isEmpty());
        QVERIFY(!state.recordedFile());
        QCOMPARE(WhisperState::POP_REVIEW_REQUEST_USAGE_COUNT, 30);
        QCOMPARE(WhisperState::messagesKey(), QStringLiteral("messages"));
        QCOMPARE(
            WhisperState::lastPrompt(),
            QStringLiteral("You should only reply with the result; do not provide explanations."));
        // Reading a default writes nothing.
        QVERIFY(platform.settings().keys().isEmpty());
    }

    // The device locale picks the native language only when it maps to a known language. zh_TW
    // maps to Chinese, while vi_VN has no entry and falls back to English. The foreign language
    // stays English in every row.
    void nativeLanguageDefaultsToDeviceLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("native");
        QTest::newRow("Japanese device") << "ja_JP"
                                         << "Japanese";
        QTest::newRow("Taiwan device") << "zh_TW"
                                       << "Chinese";
        QTest::newRow("Vietnamese device") << "vi_VN"
                                           << "English";
    }

    void nativeLanguageDefaultsToDeviceLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, native);
        FakePlatform platform;
        platform.locale.device = QLocale(locale);
        WhisperState state(platform.context());
        // rawValue gives the language's stored text, so rows compare by name.
        QCOMPARE(languages::rawValue(state.nativeLanguage()), native);
        QCOMPARE(state.foreignLanguage(), Language::English);
    }

    // The locale is fixed to ja_JP, so a native language that fails to parse falls back to
    // Japanese rather than English. The "french" row shows that parsing is case-sensitive. A
    // boolean key holding the text "false" is not parsed and reads as its default, true.
    void storedValuesWinAndInvalidTextsReadAsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("stored native survives locale")
            << keys::nativeLanguage << QVariant("French") << "nativeLanguage" << QVariant("French");
        QTest::newRow("unknown foreign") << keys::foreignLanguage << QVariant("Klingon")
                                         << "foreignLanguage" << QVariant("English");
        QTest::newRow("lower-case native") << keys::nativeLanguage << QVariant("french")
                                           << "nativeLanguage" << QVariant("Japanese");
        QTest::newRow("unknown model")
            << keys::model << QVariant("gpt-5") << "model" << QVariant("gpt-3.5-turbo");
        QTest::newRow("gpt-4") << keys::model << QVariant("gpt-4") << "model" << QVariant("gpt-4");
        QTest::newRow("bool stored as text")
            << keys::archiveSound << QVariant("false") << "archiveSound" << QVariant(true);
        QTest::newRow("voiceGender false")
            << keys::voiceGender << QVariant(false) << "voiceFromFemale" << QVariant(false);
    }

    void storedValuesWinAndInvalidTextsReadAsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        FakePlatform platform;
        platform.locale.device = QLocale("ja_JP");
        platform.settings().setValue(key, stored);
        WhisperState state(platform.context());
        // Reads by property name through the meta-object system, so each row's property must be a
        // declared Qt property.
        QCOMPARE(state.property(qPrintable(property)), expected);
    }

    // Every stored setting is a property the screens can bind to: a write through the property
    // is stored under its key in its stored form, notifies that property alone, and reads back.
    void settingPropertiesWriteTheirKeys_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("playSound")
            << "playSound" << keys::playSound << QVariant(true) << QVariant(true);
        QTest::newRow("archiveSound")
            << "archiveSound" << keys::archiveSound << QVariant(false) << QVariant(false);
        // The key is written as literal text rather than through settingskeys, which pins the
        // stored name itself.
        QTest::newRow("voiceFromFemale under voiceGender")
            << "voiceFromFemale" << QStringLiteral("voiceGender") << QVariant(false)
            << QVariant(false);
        // Languages and models are stored as the same raw text the property takes.
        QTest::newRow("nativeLanguage as raw value")
            << "nativeLanguage" << keys::nativeLanguage << QVariant("French") << QVariant("French");
        QTest::newRow("foreignLanguage") << "foreignLanguage" << keys::foreignLanguage
                                         << QVariant("German") << QVariant("German");
        QTest::newRow("model") << "model" << keys::model << QVariant("gpt-4") << QVariant("gpt-4");
        QTest::newRow("canPopReviewRequest") << "canPopReviewRequest" << keys::canPopReviewRequest
                                             << QVariant(false) << QVariant(false);
    }

    void settingPropertiesWriteTheirKeys()
    {
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QVariant, written);
        QFETCH(QVariant, stored);
        FakePlatform platform;
        WhisperState state(platform.context());
        const QMetaObject *meta = state.metaObject();
        // An unknown name gives index -1 and an invalid QMetaProperty, so a misspelt row fails the
        // isValid check below.
        const QMetaProperty bound = meta->property(meta->indexOfProperty(qPrintable(property)));
        QVERIFY(bound.isValid() && bound.isWritable() && bound.hasNotifySignal());
        QSignalSpy own(&state, bound.notifySignal());
        // showTimeLimitTips is not among the rows, so any emission here would mean a write
        // notified more than its own property.
        QSignalSpy other(&state, &WhisperState::showTimeLimitTipsChanged);
        // setProperty returns false if the value cannot be converted to the property's type.
        QVERIFY(state.setProperty(qPrintable(property), written));
        QCOMPARE(platform.settings().value(key), stored);
        QCOMPARE(state.property(qPrintable(property)), written);
        QCOMPARE(own.count(), 1);
        QCOMPARE(other.count(), 0);
    }

    // A value a screen hands over that names no language or model is not stored.
    void settingPropertiesRefuseUnknownNames()
    {
        FakePlatform platform;
        WhisperState state(platform.context());
        state.setProperty("nativeLanguage", "Klingon");
        state.setProperty("model", "gpt-5");
        // The setProperty results are not checked above; the refusal shows only as nothing being
        // written under either key.
        QVERIFY(!platform.settings().contains(keys::nativeLanguage));
        QVERIFY(!platform.settings().contains(keys::model));
    }

    // The rows pin the priority order: search, then answer, translate, interpret and polish, with
    // plain when none is set. The hashtag flag alone never selects a mode.
    void currentMode_data()
    {
        QTest::addColumn<bool>("searching");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("translate");
        QTest::addColumn<bool>("interpret");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("hashtag");
        QTest::addColumn<int>("mode");
        using M = ProcessingMode;
        QTest::newRow("nothing") << false << false << false << false << false << false
                                 << int(M::plain);
        QTest::newRow("hashtag alone is plain")
            << false << false << false << false << false << true << int(M::plain);
        QTest::newRow("search beats answer")
            << true << true << false << false << false << false << int(M::voiceSearch);
        QTest::newRow("search beats all")
            << true << true << true << true << true << true << int(M::voiceSearch);
        QTest::newRow("answer beats translate")
            << false << true << true << true << true << false << int(M::answer);
        QTest::newRow("translate beats interpret")
            << false << false << true << true << false << false << int(M::translation);
        QTest::newRow("interpret beats polish")
            << false << false << false << true << true << false << int(M::interpretation);
        QTest::newRow("polish") << false << false << false << false << true << true
                                << int(M::polish);
    }

    void currentMode()
    {
        QFETCH(bool, searching);
        QFETCH(bool, answer);
        QFETCH(bool, translate);
        QFETCH(bool, interpret);
        QFETCH(bool, polish);
        QFETCH(bool, hashtag);
        QFETCH(int, mode);
        FakePlatform platform;
        WhisperState state(platform.context());
        // Every row sets the flags in the same order, so the rows test priority among the flags,
        // not the order in which they were set.
        state.setIsSearching(searching);
        state.setAnswerMode(answer);
        state.setAutoTranslate(translate);
        state.setVoiceInterpretation(interpret);
        state.setImproveExpression(polish);
        state.setNoteHashTag(hashtag);
        QCOMPARE(int(state.currentMode()), mode);
    }

    void twoObjectsOnOneKeySeeEveryWrite()
    {
        FakePlatform platform;
        WhisperState first(platform.context());
        WhisperState second(platform.context());
        QSignalSpy playSpy(&second, &WhisperState::playSoundChanged);
        // second never has its setters called; both spies fire only because first's writes reach
        // second through the shared settings.
        QSignalSpy modeSpy(&second, &WhisperState::currentModeChanged);
        first.setPlaySound(true);
        first.setAutoTranslate(true);
        QVERIFY(second.playSound());
        QCOMPARE(second.currentMode(), ProcessingMode::translation);
        QCOMPARE(playSpy.count(), 1);
        // setPlaySound leaves the mode unchanged, so only the auto-translate write moves second's
        // mode signal.
        QCOMPARE(modeSpy.count(), 1);
        // A write from outside the state objects (another screen, the settings command) too.
        platform.settings().setBool(keys::playSound, false);
        QVERIFY(!first.playSound());
        // second's spy reaching 2 shows that an outside write notifies like a write from a state
        // object.
        QCOMPARE(playSpy.count(), 2);
    }

    void interpreterAppStartSequence()
    {
        FakePlatform platform;
        // Construction alone configures analytics and asks sync for the count key first, then the
        // month. This is the reverse of the order in monthlyCap. No event is logged yet.
        InterpreterApp app(platform.settings(), platform.analytics, platform.cloudSync);
        QVERIFY(app.isFirstLaunch());
        QVERIFY(platform.analytics.configured);
        QCOMPARE(platform.cloudSync.requests,
                 QList<QStringList>{QStringList({"useCountThisMonth", "LastUsedMonth"})});
        QVERIFY(platform.analytics.events.isEmpty());

        QSignalSpy spy(&app, &InterpreterApp::isFirstLaunchChanged);
        app.setIsFirstLaunch(false);
        QCOMPARE(spy.count(), 1);
        app.mainScreenShown();
        app.mainScreenShown();
        // Each mainScreenShown logs its own app_open; repeated calls are not merged.
        QCOMPARE(platform.analytics.events, QStringList({"app_open", "app_open"}));

        // Reopening the settings and building a new app stands for a relaunch. The false
        // first-launch flag must have been persisted to be read back.
        platform.reopenSettings();
        InterpreterApp relaunched(platform.settings(), platform.analytics, platform.cloudSync);
        QVERIFY(!relaunched.isFirstLaunch());
    }
};

QTEST_GUILESS_MAIN(TestWhisperState)
#include "test_whisperstate.moc"

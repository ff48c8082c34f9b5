// The introduction's demonstrations on their own, with their durations shortened: the typing
// grows one character at a time, the fades come in order, the translation cycle steps through
// the three pairs, and everything stops when the view leaves the screen.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Called before the import path is added and before any component is compiled, so that `import
// Talvio` in create() can resolve the view types.
void qml_register_types_Talvio();

namespace {

// Gives each test its own QML engine and collects the engine's warnings, so a test can end by
// asserting that nothing was reported.
class Demonstrations {
public:
    Demonstrations()
    {
        qml_register_types_Talvio();
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Hooked up at construction, so warnings raised while compiling or running any later
        // create() are caught.
        connect();
    }

    // An instance of the view, 390 by 200, with the given properties set at creation.
    std::unique_ptr<QQuickItem> create(const QString &type, const QString &properties)
    {
        QQmlComponent component(&engine);
        // Builds an inline document such as "import Talvio\nVoiceToTextAnimationView { width: 390;
        // height: 200; characterInterval: 2 }", so the shortened durations are in place when the
        // view is created, before its animations start.
        component.setData(QStringLiteral("import Talvio\n%1 { width: 390; height: 200; %2 }\n")
                              .arg(type, properties)
                              .toUtf8(),
                          QUrl());
        // qobject_cast gives null when creation fails or the root is not a QQuickItem; the error
        // is then logged and the null returned, which every test checks with QVERIFY(view).
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item)
            qWarning() << component.errorString();
        return item;
    }

    QQmlEngine engine;
    // Each QQmlError the engine reports, turned into text.
    QStringList warnings;

private:
    void connect()
    {
        // Uses the engine as context object, so the connection lives exactly as long as the
        // engine.
        QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                         [this](const QList<QQmlError> &errors) {
                             for (const QQmlError &e : errors)
                                 warnings << e.toString();
                         });
    }
};

// Runs a function whenever a QML property of an object changes.
class Collector : public QObject {
    Q_OBJECT
public:
    // Parented to the watched object, so it is deleted along with that object.
    Collector(QObject *parent, std::function<void()> onChange)
        : QObject(parent), m_onChange(std::move(onChange))
    {}
public slots:
    // connectTo looks this slot up by the signature "changed()", so renaming it makes that lookup
    // fail.
    void changed() { m_onChange(); }

private:
    std::function<void()> m_onChange;
};

// Appends to `seen`, at every change of the property, what `read` gives (by default the
// property's text).
void connectTo(QObject *object, const char *property, QStringList &seen,
               std::function<QString()> read = {})
{
    if (!read)
        read = [object, property] { return object->property(property).toString(); };
    // `seen` is captured by reference, so the list must stay alive as long as the object can still
    // emit the change signal.
    auto *collector = new Collector(object, [&seen, read] { seen << read(); });
    const QMetaObject *meta = object->metaObject();
    // An unknown property name gives index -1, an invalid notify signal, and no connection.
    const QMetaMethod signal = meta->property(meta->indexOfProperty(property)).notifySignal();
    const QMetaMethod slot =
        collector->metaObject()->method(collector->metaObject()->indexOfSlot("changed()"));
    // The notify signal is only known at run time, so the connection is made between QMetaMethods
    // rather than through a pointer to a member. Both objects share a thread, so `read` runs
    // during the emission and sees the new value.
    QObject::connect(object, signal, collector, slot);
}

QQuickItem *child(QQuickItem *view, const char *objectName)
{
    // Searches the whole subtree by objectName and returns null if nothing matches.
    return view->findChild<QQuickItem *>(QLatin1String(objectName));
}

} // namespace

class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    void typingGrowsOneCharacterAtATime();
    void typingStopsOffScreen();
    void polishFadesInOrder();
    void translationCyclesThroughThePairs();
    void translationCycleStopsOffScreen();
};

// Each create() from this engine runs in the same engine, so warnings from every view a test
// builds end up in one list.
void TestAnimations::typingGrowsOneCharacterAtATime()
{
    Demonstrations qml;
    auto view = qml.create(QStringLiteral("VoiceToTextAnimationView"),
                           QStringLiteral("characterInterval: 2"));
    QVERIFY(view);
    const QString finalText = view->property("finalText").toString();
    // The sentence is 80 characters long, so exactly 80 change notifications are expected.
    QCOMPARE(finalText.size(), 80);
    QVERIFY(view->property("showText").toBool());
    QCOMPARE(view->property("transcribedText").toString(), QString());
    QStringList typed;
    connectTo(view.get(), "transcribedText", typed);
    QTRY_COMPARE(view->property("transcribedText").toString(), finalText);
    QCOMPARE(typed.size(), 80);
    // The spy is connected after the initial empty value, so entry i must hold the first i + 1
    // characters. For example, entry 0 is one character and entry 79 is the whole sentence.
    for (int i = 0; i < typed.size(); ++i)
        QCOMPARE(typed.at(i), finalText.left(i + 1));
    // Nothing more once the sentence is whole.
    QTest::qWait(20);
    // The count stays at 80 after the wait, which shows the typing timer stopped once the sentence
    // was complete.
    QCOMPARE(typed.size(), 80);
    QCOMPARE(child(view.get(), "transcribedText")->opacity(), 1.0);
    QVERIFY2(qml.warnings.isEmpty(), qPrintable(qml.warnings.join(u'\n')));
}

void TestAnimations::typingStopsOffScreen()
{
    Demonstrations qml;
    auto view = qml.create(QStringLiteral("VoiceToTextAnimationView"),
                           QStringLiteral("characterInterval: 20"));
    QVERIFY(view);
    // Three characters guarantee that typing is well under way, and the next check confirms that
    // what is shown is a prefix of the sentence.
    QTRY_VERIFY(view->property("transcribedText").toString().size() >= 3);
    QCOMPARE(view->property("transcribedText").toString(),
             view->property("finalText")
                 .toString()
                 .left(view->property("transcribedText").toString().size()));
    view->setVisible(false);
    const QString stopped = view->property("transcribedText").toString();
    const qreal offset = view->property("waveOffset").toReal();
    QTest::qWait(120);
    QCOMPARE(view->property("transcribedText").toString(), stopped);
    // Hiding the view freezes both the typing and the wave's offset.
    QCOMPARE(view->property("waveOffset").toReal(), offset);

    // Back on screen: typing starts again from the first character.
    QStringList typed;
    connectTo(view.get(), "transcribedText", typed);
    view->setVisible(true);
    // Becoming visible clears the text at once, before any timer tick.
    QCOMPARE(view->property("transcribedText").toString(), QString());
    QTRY_VERIFY(typed.size() >= 2);
    // The first notification is the reset to empty, followed by the first character.
    QCOMPARE(typed.at(0), QString());
    QCOMPARE(typed.at(1), QStringLiteral("I"));
}

void TestAnimations::polishFadesInOrder()
{
    Demonstrations qml;
    auto view = qml.create(QStringLiteral("ExpressionPolishAnimationView"),
                           QStringLiteral("originalDelay: 40; polishedDelay: 800; "
                                          "fadeDuration: 300"));
    QVERIFY(view);
    QQuickItem *original = child(view.get(), "originalText");
    QQuickItem *polished = child(view.get(), "polishedText");
    QCOMPARE(original->opacity(), 0.0);
    QCOMPARE(polished->opacity(), 0.0);

    // The clumsy sentence is fully in while the polished one has not started.
    QTRY_COMPARE(original->opacity(), 1.0);
    QVERIFY(!view->property("showPolished").toBool());
    QCOMPARE(polished->opacity(), 0.0);
    QTRY_VERIFY(polished->opacity() > 0.0);
    // The 300-unit fade is long enough for polling to catch the polished text while it is part-way
    // in.
    QVERIFY(polished->opacity() < 1.0);
    QTRY_COMPARE(polished->opacity(), 1.0);
    // The original stays fully opaque after the polished text has appeared.
    QCOMPARE(original->opacity(), 1.0);
}

void TestAnimations::translationCyclesThroughThePairs()
{
    Demonstrations qml;
    auto view = qml.create(QStringLiteral("AutoTranslateAnimationView"),
                           QStringLiteral("cycleInterval: 60; stepDelay: 10"));
    QVERIFY(view);
    // Reads the source and target language labels together as one pair.
    auto pair = [&] {
        return std::pair(child(view.get(), "sourceLanguage")->property("text").toString(),
                         child(view.get(), "targetLanguage")->property("text").toString());
    };
    QCOMPARE(pair(), std::pair(QStringLiteral("🇬🇧English"), QStringLiteral("🇪🇸Spanish")));
    QCOMPARE(child(view.get(), "sourcePhrase")->property("text").toString(),
             QStringLiteral("I'd like a coffee with milk, please."));

    // The pair and the lower phrase shown after each step (nextLanguage changes last).
    QStringList steps;
    // Recording happens when nextLanguage changes, because it changes last in a step and so each
    // entry sees the step's finished state.
    connectTo(view.get(), "nextLanguage", steps, [&] {
        return pair().first + u'>' + pair().second + u'|' +
               child(view.get(), "targetPhrase")->property("text").toString();
    });
    QTRY_VERIFY(steps.size() >= 3);
    // The three steps move Spanish to Japanese, Japanese to English and English back to Spanish,
    // each showing the phrase in the pair's second language, which brings the cycle back to its
    // starting pair.
    QCOMPARE(steps.mid(0, 3),
             (QStringList{
                 QStringLiteral("🇪🇸Spanish>🇯🇵Japanese|ミルク入りのコーヒーをお願いします。"),
                 QStringLiteral("🇯🇵Japanese>🇬🇧English|I'd like a coffee with milk, please."),
                 QStringLiteral("🇬🇧English>🇪🇸Spanish|Me gustaría un café con leche, por favor.")}));
    QVERIFY2(qml.warnings.isEmpty(), qPrintable(qml.warnings.join(u'\n')));
}

void TestAnimations::translationCycleStopsOffScreen()
{
    Demonstrations qml;
    auto view = qml.create(QStringLiteral("AutoTranslateAnimationView"),
                           QStringLiteral("cycleInterval: 30; stepDelay: 5"));
    QVERIFY(view);
    // The string-based SIGNAL form is checked at run time; QSignalSpy reports an invalid spy if
    // the view has no such signal.
    QSignalSpy steps(view.get(), SIGNAL(currentLanguageChanged()));
    QTRY_VERIFY(steps.count() >= 1);
    view->setVisible(false);
    const int stepsWhenHidden = int(steps.count());
    // 150 covers five cycles of 30, so a cycle still running would have added steps during the
    // wait.
    QTest::qWait(150);
    QCOMPARE(int(steps.count()), stepsWhenHidden);
}

QTEST_MAIN(TestAnimations)
#include "test_settings_animations.moc"

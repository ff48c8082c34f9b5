// The main screen as assistive technology meets it, in the process: what the window says by
// itself on a recording, a failure and a deletion (its live element), and a note as one item
// with its actions. The same window seen from outside over AT-SPI is tests/app/a11y.
#include "audio/wavwriter.h"
#include "core/failurenotices.h"
#include "core/whisperstate.h"
#include "support/fakerelay.h"
#include "ui/datacolumn.h"
#include "ui/main/announcements.h"
#include "ui/uiharness.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

// Half-scale sine, long enough for any recording of a test.
QString loudSource(const QString &folder)
{
    QByteArray pcm(16000 * 2 * 8, Qt::Uninitialized);
    for (int i = 0; i < pcm.size() / 2; ++i)
        qToLittleEndian<qint16>(qint16(16000 * std::sin(2 * M_PI * 300 * i / 16000.0)),
                                pcm.data() + 2 * i);
    const QString path = QDir(folder).filePath(QStringLiteral("loud.wav"));
    WavWriter::writeFile(path, WavFormat{}, pcm);
    return path;
}

// Every text the window announced, in order.
struct Heard {
    explicit Heard(Announcements *announcements)
    {
        clock.start();
        QObject::connect(announcements, &Announcements::announced, announcements,
                         [this, announcements] {
                             texts << announcements->text();
                             times << clock.elapsed();
                         });
    }
    QString all() const { return texts.join(QLatin1Char('|')); }
    // Each piece appears, in this order, across what was said.
    bool inOrder(const QStringList &pieces) const
    {
        const QString said = all();
        qsizetype from = 0;
        for (const QString &piece : pieces) {
            from = said.indexOf(piece, from);
            if (from < 0)
                return false;
            from += piece.size();
        }
        return true;
    }
    QStringList texts;
    QList<qint64> times;
    QElapsedTimer clock;
};

Announcements *announcementsOf(const UiHarness &ui)
{
    return ui.quickWindow()->findChild<Announcements *>();
}

QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void recordingIsAnnouncedFromStartToOutcome_data();
    void recordingIsAnnouncedFromStartToOutcome();
    void noteReadsAsOneItemWithItsActions();
    void deletionOffersUndoAndCtrlZTakesIt();
    void announcementsJoinOneTurnAndRepeat();
    void enterPressesTheButtonWithTheKeyboard();
};

void TestAccessibility::recordingIsAnnouncedFromStartToOutcome_data()
{
    QTest::addColumn<bool>("transcribed");
    QTest::newRow("a note, with its text") << true;
    QTest::newRow("a failure, with its message") << false;
}

// Start, stop, transcribing and the outcome reach the live element in the order they happened,
// as its accessible name.
void TestAccessibility::recordingIsAnnouncedFromStartToOutcome()
{
    const bool transcribed = DATA(bool, transcribed);
    FakeRelay relay;
    relay.enqueue("openai-whisper", transcribed
                                        ? ScriptedReply::json(200, R"({"text":"Buy oat milk"})")
                                        : ScriptedReply::json(500, R"({"error":"upstream down"})"));
    UiHarness ui;
    ui.platform.setRelayUrl(relay.url());
    ui.platform.captureBackends.setSource(loudSource(ui.platform.root()));
    QVERIFY(ui.load());
    Announcements *announcements = announcementsOf(ui);
    QVERIFY(announcements);
    Heard heard(announcements);
    QStringList failures;
    connect(ui.state(), &WhisperState::failureReported, this,
            [&failures](FailureKind, const QString &text) { failures << text; });

    QQuickItem *button = ui.item(QStringLiteral("recordButton"));
    QAccessibleInterface *record = accessibleOf(button);
    QVERIFY(record);
    QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Record"));
    QVERIFY(!record->state().checked);
    ui.click(button);
    QTRY_VERIFY(ui.state()->isRecording());
    QTRY_VERIFY(heard.inOrder({QStringLiteral("Recording started.")}));
    // The control's name says what a press does now, and it reads as pressed.
    QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Stop recording"));
    QVERIFY(record->state().checked);
    QVERIFY(record->state().pressed);
    QTRY_VERIFY(ui.state()->recordingMeter()->elapsedText() != QStringLiteral("0:00"));
    ui.click(button);

    if (transcribed) {
        QTRY_VERIFY_WITH_TIMEOUT(ui.state()->messageCount() == 1, 15000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(ui.item(QStringLiteral("pendingRow")), 15000);
        QVERIFY(!failures.isEmpty());
    }
    const QString outcome =
        transcribed ? QStringLiteral("New note: Buy oat milk.") : failures.constFirst();
    QTRY_VERIFY2(
        heard.inOrder({QStringLiteral("Recording started."), QStringLiteral("Recording stopped."),
                       QStringLiteral("Transcribing…"), outcome}),
        qPrintable(heard.all()));
    // The live element carries the newest text, as a notification.
    QAccessibleInterface *live = accessibleOf(ui.item(QStringLiteral("announcer")));
    QVERIFY(live);
    QCOMPARE(live->role(), QAccessible::Notification);
    QCOMPARE(live->text(QAccessible::Name), heard.texts.constLast());
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

// Text, time and tags as one item, no parts of its own; copy, play, open and delete as actions
// that do what the buttons do.
void TestAccessibility::noteReadsAsOneItemWithItsActions()
{
    UiHarness ui;
    QVERIFY(ui.load());
    const QString audio = QStringLiteral("note.wav");
    WavWriter::writeFile(QDir(ui.platform.documentsFolder()).filePath(audio), WavFormat{},
                         QByteArray(3200, '\0'));
    ui.state()->createMessage(QStringLiteral("hola-------hello"),
                              QStringLiteral("2026-12-05 10:00"), audio,
                              QStringList{QStringLiteral("greeting")});
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = ui.rowWithText(QStringLiteral("hola-------hello"))));
    QAccessibleInterface *note = accessibleOf(row);
    QVERIFY(note);
    QCOMPARE(note->role(), QAccessible::ListItem);
    QCOMPARE(note->text(QAccessible::Name),
             QStringLiteral("hola, then hello, 2026-12-05 10:00, tags #greeting"));
    // Of its parts, only its buttons are items of their own.
    QVERIFY(note->childCount() >= 2);
    for (int i = 0; i < note->childCount(); ++i) {
        QAccessibleInterface *part = note->child(i);
        QCOMPARE(part->role(), QAccessible::Button);
        QVERIFY2(QStringList({"Copy", "Copied", "Play", "Delete"})
                     .contains(part->text(QAccessible::Name)),
                 qPrintable(part->text(QAccessible::Name)));
        QCOMPARE(note->indexOfChild(part), i);
        QCOMPARE(part->parent()->object(), row);
    }
    QAccessibleActionInterface *actions = note->actionInterface();
    QVERIFY(actions);
    for (const char *name : {"copy", "play", "open", "delete"})
        QVERIFY2(actions->actionNames().contains(QLatin1String(name)), name);
    QCOMPARE(actions->localizedActionName(QStringLiteral("open")),
             QStringLiteral("Show the whole text"));
    // Its parent knows it among its children: assistive technology walking down finds it.
    QAccessibleInterface *parent = note->parent();
    QVERIFY(parent);
    QVERIFY(parent->indexOfChild(note) >= 0);

    ui.platform.pasteboard.content.reset();
    actions->doAction(QStringLiteral("copy"));
    QCOMPARE(ui.platform.pasteboard.content, QStringLiteral("hello"));

    actions->doAction(QStringLiteral("play"));
    QTRY_VERIFY(ui.platform.players.last() && ui.platform.players.last()->playing);

    const QQuickItem *bubble = row->property("bubble").value<QQuickItem *>();
    QVERIFY(bubble && !bubble->property("isMessageExpanded").toBool());
    actions->doAction(QStringLiteral("open"));
    QVERIFY(bubble->property("isMessageExpanded").toBool());

    // Pressing selects, as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(note->state().selected);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!note->state().selected);

    actions->doAction(QStringLiteral("delete"));
    QTRY_COMPARE(ui.state()->messageCount(), 0);
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

void TestAccessibility::deletionOffersUndoAndCtrlZTakesIt()
{
    UiHarness ui;
    QVERIFY(ui.load());
    ui.state()->createMessage(QStringLiteral("keep me"), QStringLiteral("2026-12-05 10:00"), {},
                              std::nullopt);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = ui.rowWithText(QStringLiteral("keep me"))));
    Announcements *announcements = announcementsOf(ui);
    QTRY_COMPARE(announcements->text(), QStringLiteral("New note: keep me."));
    Heard heard(announcements);
    accessibleOf(row)->actionInterface()->doAction(QStringLiteral("delete"));
    QTRY_COMPARE(heard.texts, QStringList{QStringLiteral("1 note deleted. Undo with Ctrl+Z.")});
    QQuickItem *undoBar = ui.item(QStringLiteral("undoBar"));
    QTRY_VERIFY(UiHarness::isShown(undoBar));
    QAccessibleInterface *bar = accessibleOf(undoBar);
    QCOMPARE(bar->role(), QAccessible::AlertMessage);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Note deleted"));

    QTest::keyClick(ui.quickWindow(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(ui.rowWithText(QStringLiteral("keep me")));
    QTRY_VERIFY(!UiHarness::isShown(undoBar));
    // An undo says nothing more; nothing is left to undo, and Ctrl+Z does nothing.
    QCOMPARE(heard.texts.size(), 1);
    QTest::keyClick(ui.quickWindow(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui.state()->messageCount(), 1);
}

// Changes of one turn are said together, in order; what comes while a text is held waits for
// the hold to end; the same text said again still counts as new (the serial), and a failure is
// said in its own words.
void TestAccessibility::announcementsJoinOneTurnAndRepeat()
{
    UiHarness ui;
    QVERIFY(ui.load());
    Announcements *announcements = announcementsOf(ui);
    Heard heard(announcements);
    const int before = announcements->serial();
    ui.state()->setIsRecording(true);
    ui.state()->setIsRecording(false);
    ui.state()->setIsProcessing(true);
    QTRY_COMPARE(heard.texts, QStringList{QStringLiteral(
                                  "Recording started. Recording stopped. Transcribing…")});
    ui.state()->setIsProcessing(false);
    ui.state()->reportFailure(FailureKind::unreachable);
    ui.state()->reportFailure(FailureKind::unreachable);
    QTRY_COMPARE_WITH_TIMEOUT(heard.texts.size(), 2, 10000);
    QTRY_COMPARE(announcements->serial(), before + 2);
    QVERIFY2(heard.times.at(1) - heard.times.at(0) >= Announcements::holdTime.count() - 20,
             qPrintable(QString::number(heard.times.at(1) - heard.times.at(0))));
    const QString notice = ui.state()->failureNotices()->texts().constLast();
    QVERIFY(!notice.isEmpty());
    QCOMPARE(heard.texts.at(1).count(notice.chopped(notice.endsWith(u'.') ? 1 : 0)), 2);
    QCOMPARE(Announcements::noteText(QStringLiteral("hola-------hello")),
             QStringLiteral("hola\nhello"));
}

// Enter does what Space and a click do on the button that has the keyboard; Space there presses
// that button rather than recording.
void TestAccessibility::enterPressesTheButtonWithTheKeyboard()
{
    UiHarness ui;
    QVERIFY(ui.load());
    QQuickItem *settings = ui.item(QStringLiteral("configButton"));
    settings->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(settings->hasActiveFocus());
    QCOMPARE(ui.quickWindow()->activeFocusItem(), settings);
    QTest::keyClick(ui.quickWindow(), Qt::Key_Return);
    QTRY_VERIFY(ui.item(QStringLiteral("settingsPage")));
    QQuickItem *back = nullptr;
    QTRY_VERIFY((back = ui.item(QStringLiteral("settingsBackButton"))) && UiHarness::isShown(back));
    back->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.quickWindow(), Qt::Key_Space);
    QTRY_VERIFY(!ui.item(QStringLiteral("settingsPage")));
    QVERIFY(!ui.state()->isRecording());
}

QTEST_MAIN(TestAccessibility)
#include "test_ui_accessibility.moc"

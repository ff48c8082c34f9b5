// Notes hold whatever the relay sent. The window shows it as the characters it is: markup in a
// transcript, a reply or a tag is neither rendered nor followed, so an image address in a note
// is never fetched.
#include "core/failurenotices.h"
#include "core/whisperstate.h"
#include "support/hostilerelay.h"
#include "ui/main/notescreen.h"
#include "uiharness.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr int plainText = 0; // Text.PlainText

} // namespace

class TestUiHostileText : public QObject {
    Q_OBJECT
private slots:
    void markupIsShownLiterallyAndNothingIsFetched();
};

void TestUiHostileText::markupIsShownLiterallyAndNothingIsFetched()
{
    // Counts every GET that reaches it: an image that the window tried to load.
    HostileRelay images(HostileRelay::Behaviour::soundNote);
    const QString markup = HostileRelay::markupTranscript(images.imageUrl());
    const QString tag = "<img src=\"" + QString::fromUtf8(images.imageUrl()) + "?tag\">";
    const QString transcript =
        "<b>spoken</b> <img src=\"" + QString::fromUtf8(images.imageUrl()) + "?first\">";

    UiHarness ui;
    ui.storeNotes(
        {makeNote(markup, "2026-12-01 10:00"),
         makeNote(transcript + "-------" + markup, "2026-12-02 10:00", QStringList{tag})});
    QVERIFY(ui.load());

    QQuickItem *single = ui.rowWithText(markup);
    QVERIFY(single);
    QQuickItem *whole = UiHarness::inBubble(single, "wholeText");
    QVERIFY(UiHarness::isShown(whole));
    QCOMPARE(whole->property("text").toString(), markup);
    QCOMPARE(whole->property("textFormat").toInt(), plainText);

    QQuickItem *twoParts = ui.rowWithText(transcript + "-------" + markup);
    QVERIFY(twoParts);
    const QList<std::pair<const char *, QString>> shown{
        {"firstPart", transcript}, {"secondPart", markup}, {"tag", "#" + tag}};
    for (const auto &[name, text] : shown) {
        QQuickItem *item = UiHarness::inBubble(twoParts, name);
        QVERIFY2(UiHarness::isShown(item), name);
        QCOMPARE(item->property("text").toString(), text);
        QCOMPARE(item->property("textFormat").toInt(), plainText);
    }

    // A search marks its matches with markup of its own; what the note holds stays text.
    ui.item("memosView")->property("screen").value<NoteScreen *>()->setSearchText("spoken");
    QQuickItem *marked =
        UiHarness::inBubble(ui.rowWithText(transcript + "-------" + markup), "firstPart");
    QVERIFY(marked);
    QTRY_VERIFY(marked->property("text").toString().contains("background-color"));
    const QString markedText = marked->property("text").toString();
    QVERIFY2(!markedText.contains("<img") && !markedText.contains("<b>"), qPrintable(markedText));
    QVERIFY2(markedText.contains("&lt;img src=&quot;" + QString::fromUtf8(images.imageUrl())),
             qPrintable(markedText));

    // A failure notice quotes what the relay said.
    ui.state()->failureNotices()->add(FailureKind::errorStatus, "The relay said: " + markup);
    QQuickItem *notice = nullptr;
    QTRY_VERIFY((notice = ui.item("failureText")) && UiHarness::isShown(notice));
    QCOMPARE(notice->property("text").toString(), "The relay said: " + markup);
    QCOMPARE(notice->property("textFormat").toInt(), plainText);

    // Rich text would have started loading the images by now; give a fetch time to land.
    QTest::qWait(1500);
    QCOMPARE(images.fetches(), 0);
}

QTEST_MAIN(TestUiHostileText)
#include "test_ui_hostiletext.moc"

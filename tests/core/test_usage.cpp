/*
 * Checks WhisperState's monthly use cap and its review-request rule against a FakePlatform whose
 * settings, clock and cloud sync are seeded or inspected directly. checkMonthlyUse reads
 * LastUsedMonth and useCountThisMonth, may print the stored count to the console, and writes back
 * the month and count. It asks cloud sync for both keys only on a later event-loop turn.
 * requestReviewIfDue is observed through taskFinished after setMessages has filled the note list.
 */
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QSignalSpy>
#include <QtTest>

class TestUsage : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the stored month and count, the clock, the verdict, the month and count
    // stored afterwards, and the console lines. The console line appears only when the stored
    // month equals the current one. At 999 the check is allowed and the count becomes 1000. At
    // 1000 it is refused and the count is left as it was. Any other month, including the same
    // month of an earlier year, restarts the count at 1.
    void monthlyCap_data()
    {
        QTest::addColumn<QVariant>("storedMonth"); // invalid: absent
        QTest::addColumn<QVariant>("storedCount");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("month");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("console");
        const QDateTime dec = QDateTime(QDate(2026, 12, 13), QTime(18, 0));
        // One second into a new year: the stored "2026/12" no longer matches "2027/01", so a count
        // already at the cap restarts.
        const QDateTime jan = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1));
        QTest::newRow("first ever")
            << QVariant() << QVariant() << dec << true << "2026/12" << qint64(1) << QStringList{};
        QTest::newRow("second this month")
            << QVariant("2026/12") << QVariant(qint64(1)) << dec << true << "2026/12" << qint64(2)
            << QStringList{"Total Talvio use count: 1"};
        QTest::newRow("999 allowed")
            << QVariant("2026/12") << QVariant(qint64(999)) << dec << true << "2026/12"
            << qint64(1000) << QStringList{"Total Talvio use count: 999"};
        QTest::newRow("1000 refused")
            << QVariant("2026/12") << QVariant(qint64(1000)) << dec << false << "2026/12"
            << qint64(1000) << QStringList{"Total Talvio use count: 1000"};
        QTest::newRow("month without count")
            << QVariant("2026/12") << QVariant() << dec << true << "2026/12" << qint64(1)
            << QStringList{"Total Talvio use count: 0"};
        QTest::newRow("new month resets") << QVariant("2026/11") << QVariant(qint64(1000)) << dec
                                          << true << "2026/12" << qint64(1) << QStringList{};
        QTest::newRow("new year resets") << QVariant("2026/12") << QVariant(qint64(1000)) << jan
                                         << true << "2027/01" << qint64(1) << QStringList{};
        QTest::newRow("same month last year resets")
            << QVariant("2025/12") << QVariant(qint64(1000)) << dec << true << "2026/12"
            << qint64(1) << QStringList{};
    }

    void monthlyCap()
    {
        QFETCH(QVariant, storedMonth);
        QFETCH(QVariant, storedCount);
        QFETCH(QDateTime, now);
        QFETCH(bool, allowed);
        QFETCH(QString, month);
        QFETCH(qint64, count);
        QFETCH(QStringList, console);
        FakePlatform platform;
        if (storedMonth.isValid())
            platform.settings().setString("LastUsedMonth", storedMonth.toString());
        if (storedCount.isValid())
            platform.settings().setInt("useCountThisMonth", storedCount.toLongLong());
        platform.clock.current = now;
        WhisperState state(platform.context());
        ConsoleCapture capture;
        QCOMPARE(state.checkMonthlyUse(), allowed);
        QCOMPARE(capture.lines(), console);
        QCOMPARE(platform.settings().stringValue("LastUsedMonth"), std::optional<QString>(month));
        // An absent counter reads as 0 here, so a row expecting 0 would not tell a stored zero
        // from a missing key.
        QCOMPARE(platform.settings().intValue("useCountThisMonth").value_or(0), count);

        // Synchronisation is asked for on a later turn, after a write; never after a refusal.
        QVERIFY(platform.cloudSync.requests.isEmpty());
        // Delivers only the queued meta-calls posted to state. The empty request list checked just
        // before shows the sync is deferred, not made inside checkMonthlyUse.
        QCoreApplication::sendPostedEvents(&state, QEvent::MetaCall);
        // An allowed check asks for the month key first, then the count.
        const QList<QStringList> expected =
            allowed ? QList<QStringList>{{"LastUsedMonth", "useCountThisMonth"}}
                    : QList<QStringList>{};
        QCOMPARE(platform.cloudSync.requests, expected);
    }

    // The threshold lies above 30 notes: 30 posts nothing and 31 posts once. A stored
    // canPopReviewRequest of false suppresses the request even at 31.
    void reviewRule_data()
    {
        QTest::addColumn<int>("notes");
        QTest::addColumn<bool>("canPop");
        QTest::addColumn<int>("posted");
        QTest::newRow("30 notes") << 30 << true << 0;
        QTest::newRow("31 notes") << 31 << true << 1;
        QTest::newRow("31 notes, already asked") << 31 << false << 0;
    }

    void reviewRule()
    {
        QFETCH(int, notes);
        QFETCH(bool, canPop);
        QFETCH(int, posted);
        FakePlatform platform;
        platform.settings().setBool("canPopReviewRequest", canPop);
        WhisperState state(platform.context());
        QList<Message> list;
        for (int i = 0; i < notes; ++i)
            list << Message{QUuid::createUuid(), "n", "t", false, {}, std::nullopt, {}};
        state.setMessages(list);
        // The spy is attached after setMessages, so it counts only what requestReviewIfDue emits.
        QSignalSpy spy(&state, &WhisperState::taskFinished);
        state.requestReviewIfDue();
        QCOMPARE(spy.count(), posted);
    }
};

QTEST_GUILESS_MAIN(TestUsage)
#include "test_usage.moc"

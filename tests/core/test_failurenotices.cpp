/*
 * Drives a FailureNotices model through its public calls and checks the rows that result. add
 * keeps one row per FailureKind and moves a repeated kind to the end. The maximum constant caps
 * the row count by dropping the oldest row. resolve removes the rows of the given kinds, and
 * dismiss removes a row by the id read through IdRole. The spies on dataChanged, rowsRemoved and
 * countChanged also pin which notifications each call emits.
 */
#include "core/failurenotices.h"

#include <QSignalSpy>
#include <QTest>

// The window's failure messages: one per kind with the newest text, gone when dismissed or when
// their cause has cleared.
class TestFailureNotices : public QObject {
    Q_OBJECT
private slots:
    void onePerKindWithTheNewestText()
    {
        FailureNotices notices;
        notices.add(FailureKind::unreachable, QStringLiteral("relay away (1)"));
        notices.add(FailureKind::chatFailed, QStringLiteral("chat failed"));
        // Adding unreachable again while it is not the newest row moves it to the end instead of
        // updating it in place, so the order becomes chat failed, then relay away (2).
        notices.add(FailureKind::unreachable, QStringLiteral("relay away (2)"));
        // The repeated kind moved to the end with its new text; nothing piled up.
        QCOMPARE(notices.texts(),
                 (QStringList{QStringLiteral("chat failed"), QStringLiteral("relay away (2)")}));

        // The newest changing its text changes the row in place.
        QSignalSpy changed(&notices, &QAbstractItemModel::dataChanged);
        // The spies are attached only now, so the earlier adds are not counted. Re-adding the kind
        // that is already last must emit exactly one dataChanged and no rowsRemoved, unlike the
        // move above.
        QSignalSpy removed(&notices, &QAbstractItemModel::rowsRemoved);
        notices.add(FailureKind::unreachable, QStringLiteral("relay away (3)"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(notices.texts().constLast(), QStringLiteral("relay away (3)"));
    }

    void atMostAFewTheOldestGoingFirst()
    {
        FailureNotices notices;
        const QList<FailureKind> kinds{FailureKind::unreachable, FailureKind::chatFailed,
                                       FailureKind::speechFailed, FailureKind::recordingStart};
        // Four distinct kinds are added. The count equalling maximum, with the first kind missing
        // and the fourth last, shows that the cap drops rows from the front.
        for (FailureKind kind : kinds)
            notices.add(kind, failures::code(kind));
        QCOMPARE(notices.count(), FailureNotices::maximum);
        QVERIFY(!notices.texts().contains(failures::code(FailureKind::unreachable)));
        QCOMPARE(notices.texts().constLast(), failures::code(FailureKind::recordingStart));
    }

    void resolvedKindsGoAndOthersStay()
    {
        FailureNotices notices;
        notices.add(FailureKind::timedOut, QStringLiteral("slow"));
        notices.add(FailureKind::monthlyLimit, QStringLiteral("limit"));
        notices.add(FailureKind::unreachable, QStringLiteral("away"));
        QSignalSpy count(&notices, &FailureNotices::countChanged);
        // resolve takes several kinds at once. Here the first and last rows go in one call, the
        // middle one stays, and countChanged fires at least once.
        notices.resolve({FailureKind::unreachable, FailureKind::timedOut});
        QCOMPARE(notices.texts(), QStringList{QStringLiteral("limit")});
        QVERIFY(!count.isEmpty());
        // Nothing of that kind: nothing changes.
        count.clear();
        // Resolving a kind that has no row is a no-op and must not emit countChanged.
        notices.resolve({FailureKind::chatFailed});
        QCOMPARE(notices.count(), 1);
        QVERIFY(count.isEmpty());
    }

    void dismissedByIdAndEmptyTextIgnored()
    {
        FailureNotices notices;
        // An empty text is not stored at all, so this add leaves the model empty.
        notices.add(FailureKind::chatFailed, QString());
        QCOMPARE(notices.count(), 0);
        notices.add(FailureKind::chatFailed, QStringLiteral("chat failed"));
        notices.add(FailureKind::speechFailed, QStringLiteral("speech failed"));
        // Rows are addressed by the id from IdRole rather than by position. Row 0 here is the chat
        // failure.
        const int first = notices.data(notices.index(0), FailureNotices::IdRole).toInt();
        notices.dismiss(first);
        QCOMPARE(notices.texts(), QStringList{QStringLiteral("speech failed")});
        // Dismissing an id that is no longer present leaves the remaining row untouched.
        notices.dismiss(first); // already gone
        QCOMPARE(notices.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFailureNotices)
#include "test_failurenotices.moc"

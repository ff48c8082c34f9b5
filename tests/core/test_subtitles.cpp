// Subtitle files from segments: exact SubRip and WebVTT text for segments that fit in one cue,
// that must be split by length or by time, that overlap or come out of order, and edge cases.
#include "core/subtitles.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(Segments)

class TestSubtitles : public QObject {
    Q_OBJECT
private slots:
    void srtFile_data()
    {
        QTest::addColumn<Segments>("segments");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("one short segment")
            << Segments{{1.2, 4.85, "Call the plumber on Tuesday."}}
            << QByteArray("1\n00:00:01,200 --> 00:00:04,850\nCall the plumber on Tuesday.\n\n");
        // 21 s is over the 7 s limit, so the segment becomes three 7 s cues, each taking two of
        // the six words.
        QTest::newRow("21 s of speech: three cues of 7 s, at word boundaries")
            << Segments{{0, 21, "aaaa bbbb cccc dddd eeee ffff"}}
            << QByteArray("1\n00:00:00,000 --> 00:00:07,000\naaaa bbbb\n\n"
                          "2\n00:00:07,000 --> 00:00:14,000\ncccc dddd\n\n"
                          "3\n00:00:14,000 --> 00:00:21,000\neeee ffff\n\n");
        // Three 50-character words joined by spaces make 152 characters; two words with a space
        // would be 101, which is over 84, so each word becomes its own cue.
        const QString w1(50, u'a'), w2(50, u'b'), w3(50, u'c');
        // Time is shared by characters: each cue has 50 of the 150 word characters, so it gets a
        // third of 4 s, giving cuts at 1.333 and 2.667.
        QTest::newRow("152 characters in 4 s: no cue over 84, time by characters")
            << Segments{{0, 4, w1 + ' ' + w2 + ' ' + w3}}
            << ("1\n00:00:00,000 --> 00:00:01,333\n" + w1.toUtf8() + "\n\n" +
                "2\n00:00:01,333 --> 00:00:02,667\n" + w2.toUtf8() + "\n\n" +
                "3\n00:00:02,667 --> 00:00:04,000\n" + w3.toUtf8() + "\n\n");
        // The earlier cue is cut to end where the later one starts, at 4 s instead of 5 s.
        QTest::newRow("an overlap: the earlier cue ends where the later starts")
            << Segments{{0, 5, "one"}, {4, 8, "two"}}
            << QByteArray("1\n00:00:00,000 --> 00:00:04,000\none\n\n"
                          "2\n00:00:04,000 --> 00:00:08,000\ntwo\n\n");
        // With equal starts, the second cue is moved to begin where the first ends, at 3 s.
        QTest::newRow("two starting together: the second follows the first")
            << Segments{{2, 3, "a"}, {2, 4, "b"}}
            << QByteArray("1\n00:00:02,000 --> 00:00:03,000\na\n\n"
                          "2\n00:00:03,000 --> 00:00:04,000\nb\n\n");
        QTest::newRow("out of order: by start")
            << Segments{{5, 6, "later"}, {1, 2, "first"}}
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nfirst\n\n"
                          "2\n00:00:05,000 --> 00:00:06,000\nlater\n\n");
        // A segment of only spaces yields no cue; inside text, runs of spaces and line breaks
        // become single spaces and the ends are trimmed.
        QTest::newRow("blank segments give no cue; spaces and line breaks fold")
            << Segments{{0, 1, "  "}, {1, 2, " hello \n  world "}}
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nhello world\n\n");
        // 3661.5 s is 1 h 1 min 1.5 s.
        QTest::newRow("past an hour") << Segments{{3661.5, 3662.25, "late"}}
                                      << QByteArray("1\n01:01:01,500 --> 01:01:02,250\nlate\n\n");
        const QString longWord(100, u'x');
        // A single 100-character word is over the 84-character limit but is not broken.
        QTest::newRow("one word longer than a cue stays whole")
            << Segments{{0, 2, longWord}}
            << ("1\n00:00:00,000 --> 00:00:02,000\n" + longWord.toUtf8() + "\n\n");
        QTest::newRow("one word over 10 s shows for 7 s")
            << Segments{{0, 10, "hi"}} << QByteArray("1\n00:00:00,000 --> 00:00:07,000\nhi\n\n");
        QTest::newRow("an end before its start is taken as the start")
            << Segments{{3, 1, "x"}} << QByteArray("1\n00:00:03,000 --> 00:00:03,000\nx\n\n");
        // SubRip output for no segments is empty; the WebVTT test below still expects its header.
        QTest::newRow("no segments") << Segments{} << QByteArray();
    }

    void srtFile()
    {
        QFETCH(Segments, segments);
        QFETCH(QByteArray, expected);
        QCOMPARE(subtitles::srt(segments), expected);
    }

    // The same cues as WebVTT: its header, a full stop before the milliseconds, markup escaped.
    void vttFile()
    {
        const Segments segments{{0, 1.2, "a < b & c > d"}, {1.2, 2.5, "日本語のテキスト"}};
        QCOMPARE(subtitles::vtt(segments),
                 QByteArray("WEBVTT\n\n"
                            "00:00:00.000 --> 00:00:01.200\na &lt; b &amp; c &gt; d\n\n"
                            "00:00:01.200 --> 00:00:02.500\n") +
                     QString("日本語のテキスト").toUtf8() + "\n\n");
        // Even with no cues, the header and its blank line are written.
        QCOMPARE(subtitles::vtt({}), QByteArray("WEBVTT\n\n"));
    }

    // Whatever the segments, the cues keep every word in the order the segments start, stay
    // within 7 s and 84 characters, and never overlap.
    void cuesKeepEveryWordWithinTheLimits()
    {
        Segments segments;
        QList<QPair<double, QStringList>> wordsByStart;
        double t = 0;
        for (int i = 0; i < 40; ++i) {
            QStringList segmentWords;
            // Word counts run from 1 to 31 as (i * 7) % 31 + 1, and names like w3x4 are unique, so
            // the order of words can be checked exactly.
            for (int w = 0; w < (i * 7) % 31 + 1; ++w)
                segmentWords << QString("w%1x%2").arg(i).arg(w);
            wordsByStart.append({t, segmentWords});
            // Lengths run from 0.3 s to 18.3 s, so some segments must be split by time.
            const double length = (i % 5) * 4.5 + 0.3;
            segments.append({t, t + length, segmentWords.join(' ')});
            // For i = 0 the next start is 0 + 0.3 - 0.4 = -0.1, earlier than this segment's start,
            // so the segments are not in order of start.
            t += length - (i % 3 == 0 ? 0.4 : -0.2); // some overlap the next, some leave a gap
        }
        // A stable sort by start keeps segments with equal starts in input order, as the cues are
        // expected to.
        std::stable_sort(wordsByStart.begin(), wordsByStart.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QStringList words;
        for (const auto &[start, segmentWords] : std::as_const(wordsByStart))
            words += segmentWords;
        const Segments cues = subtitles::cues(segments);
        QStringList cueWords;
        for (qsizetype i = 0; i < cues.size(); ++i) {
            cueWords += cues[i].text.split(' ');
            // The tolerance absorbs floating-point rounding in cue times computed from shared
            // durations.
            QVERIFY2(cues[i].end - cues[i].start <= subtitles::maxCueSeconds + 1e-9,
                     qPrintable(QString::number(i)));
            QVERIFY(cues[i].text.size() <= subtitles::maxCueCharacters);
            if (i > 0)
                QVERIFY(cues[i].start >= cues[i - 1].end);
        }
        // Words contain no spaces, so splitting on spaces recovers them; equality shows no word
        // was lost, duplicated or reordered.
        QCOMPARE(cueWords, words);
    }
};

QTEST_GUILESS_MAIN(TestSubtitles)
#include "test_subtitles.moc"

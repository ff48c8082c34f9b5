/*
 * Turns transcript segments into SubRip and WebVTT text. cues sorts segments by start and splits
 * each one with split, which sets the number of parts from the time and length limits. splitWords
 * fills those parts, and split shares out the time by characters. cues then settles overlaps with
 * the previous cue. srt and vtt both format the output of cues and differ only in numbering, the
 * fraction separator and escaping.
 */
#include "core/subtitles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace subtitles {
namespace {

// The words of a segment in parts of about equal length, each within maxCueCharacters unless a
// single word is longer.
QStringList splitWords(const QString &text, int parts)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // split passes only non-empty text, so there is at least one word and the clamp range is
    // valid; there are never more parts than words.
    parts = std::clamp(parts, 1, int(words.size()));
    QStringList out;
    QString current;
    qsizetype used = 0; // characters of the text placed in earlier parts
    for (const QString &word : words) {
        const qsizetype grown = current.isEmpty() ? word.size() : current.size() + 1 + word.size();
        // The share of the text the parts so far should hold once this one is closed.
        const double target = double(text.size()) * double(out.size() + 1) / parts;
        // The balance test never closes the last planned part, which takes the rest. The length
        // test applies always, so more parts than planned can come out.
        const bool full =
            grown > maxCueCharacters ||
            (double(used + grown) > target + 0.5 * word.size() && out.size() + 1 < parts);
        // A word longer than maxCueCharacters still forms a part alone, because current is empty
        // when it arrives.
        if (!current.isEmpty() && full) {
            // The +1 counts the separating space, matching target, which is based on text.size()
            // including spaces.
            used += current.size() + 1;
            out << current;
            current = word;
        } else {
            current = current.isEmpty() ? word : current + u' ' + word;
        }
    }
    if (!current.isEmpty())
        out << current;
    return out;
}

Segments split(const Segment &segment)
{
    // simplified collapses all whitespace to single spaces, so splitWords' split on ' ' finds
    // every word.
    const QString text = segment.text.simplified();
    if (text.isEmpty())
        return {};
    // A negative start becomes 0; an end before the start becomes a zero duration.
    const double start = std::max(0.0, segment.start);
    const double end = std::max(start, segment.end);
    const double duration = end - start;
    // Takes the larger of the two counts: 15 s and 100 characters give max(3, 2) = 3. The 1e-9
    // keeps exactly 14 s at 2 parts despite rounding.
    const int parts = std::max({1, int(std::ceil(duration / maxCueSeconds - 1e-9)),
                                int(std::ceil(double(text.size()) / maxCueCharacters))});
    const QStringList pieces = splitWords(text, parts);
    qsizetype total = 0;
    for (const QString &p : pieces)
        total += p.size();
    Segments out;
    qsizetype before = 0;
    for (const QString &piece : pieces) {
        // Time is shared by characters, not counting spaces: 10 s over pieces of 30 and 20
        // characters gives 0–6 s and 6–10 s after start.
        const double from = start + duration * double(before) / double(total);
        before += piece.size();
        const double to = start + duration * double(before) / double(total);
        // The cap at maxCueSeconds can leave a gap before the next cue.
        out.append({from, std::min(to, from + maxCueSeconds), piece});
    }
    return out;
}

QByteArray timeText(double seconds, char fractionSeparator)
{
    // Rounded to milliseconds, negatives print as zero: 3725.4 s prints 01:02:05,400. Hours do not
    // wrap, so they can exceed two digits.
    const qint64 ms = std::llround(std::max(0.0, seconds) * 1000.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld%c%03lld", ms / 3600000,
                  (ms / 60000) % 60, (ms / 1000) % 60, fractionSeparator, ms % 1000);
    return buffer;
}

QByteArray vttEscaped(const QString &text)
{
    QString out = text;
    // '&' goes first, so the '&' of the later entities is not escaped again.
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out.toUtf8();
}

} // namespace

Segments cues(const Segments &segments)
{
    Segments ordered = segments;
    // stable_sort keeps segments that start together in their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Segment &a, const Segment &b) { return a.start < b.start; });
    Segments out;
    for (const Segment &segment : std::as_const(ordered)) {
        for (Segment cue : split(segment)) {
            if (!out.isEmpty() && cue.start < out.last().end) {
                Segment &previous = out.last();
                if (cue.start <= previous.start) {
                    // Starting together (or earlier): this one follows the previous, for as long
                    // as it lasts, so that neither text is lost or hidden.
                    const double length = std::max(0.0, cue.end - cue.start);
                    // Example: previous 2–5 s, cue 2–3 s: its length is 1, its start moves to 5,
                    // and since 3 ≤ 5 its end becomes 6.
                    cue.start = previous.end;
                    if (cue.end <= cue.start)
                        cue.end = cue.start + length;
                    cue.end = std::min(cue.end, cue.start + maxCueSeconds);
                } else {
                    // Example: previous 2–6 s, cue starting at 4 s: previous becomes 2–4 s.
                    previous.end = cue.start;
                }
            }
            out.append(cue);
        }
    }
    return out;
}

QByteArray srt(const Segments &segments)
{
    QByteArray out;
    int index = 0;
    for (const Segment &cue : cues(segments)) {
        // Cues are numbered from 1, with their text written unescaped.
        out += QByteArray::number(++index) + '\n' + timeText(cue.start, ',') + " --> " +
               timeText(cue.end, ',') + '\n' + cue.text.toUtf8() + "\n\n";
    }
    return out;
}

QByteArray vtt(const Segments &segments)
{
    QByteArray out("WEBVTT\n\n");
    for (const Segment &cue : cues(segments)) {
        out += timeText(cue.start, '.') + " --> " + timeText(cue.end, '.') + '\n' +
               vttEscaped(cue.text) + "\n\n";
    }
    return out;
}

} // namespace subtitles

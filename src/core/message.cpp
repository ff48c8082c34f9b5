/*
 * Serializes notes to the compact JSON stored for the note list, writing bytes directly instead of
 * building a generic JSON tree. It also provides the canonical UUID text used as each note's id.
 * encodeMessages wraps the objects from appendMessage in an array. Members are always written in a
 * fixed order, with hashtags present only when set and segments only when non-empty.
 */
#include "core/message.h"

#include <QLocale>
#include <cmath>

QString uuidText(const QUuid &id)
{
    // Braces are dropped and the hex is upper-cased, giving 36 characters.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

namespace {

// JSON string escaping, as a compact JSON encoder writes it, straight from UTF-16 into the
// output (no intermediate UTF-8 copy: the note list is written on every change).
void appendJsonString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const qsizetype start = out.size();
    // At most 6 bytes per UTF-16 unit (a \u00XX escape), plus the quotes.
    out.resize(start + text.size() * 6 + 2);
    char *p = out.data() + start;
    *p++ = '"';
    // QString stores UTF-16, so its data is read as char16_t units.
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = s + text.size();
    while (s < end) {
        const char16_t c = *s++;
        if (c < 0x80) {
            switch (c) {
            case u'"':
                *p++ = '\\';
                *p++ = '"';
                break;
            case u'\\':
                *p++ = '\\';
                *p++ = '\\';
                break;
            case u'\n':
                *p++ = '\\';
                *p++ = 'n';
                break;
            case u'\r':
                *p++ = '\\';
                *p++ = 'r';
                break;
            case u'\t':
                *p++ = '\\';
                *p++ = 't';
                break;
            case u'\b':
                *p++ = '\\';
                *p++ = 'b';
                break;
            case u'\f':
                *p++ = '\\';
                *p++ = 'f';
                break;
            default:
                if (c < 0x20) {
                    *p++ = '\\';
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 0xF];
                } else {
                    *p++ = char(c);
                }
            }
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            // A valid high and low pair is one code point and takes four bytes. The low unit is
            // consumed here.
            const char32_t u = QChar::surrogateToUcs4(c, *s++);
            *p++ = char(0xF0 | (u >> 18));
            *p++ = char(0x80 | ((u >> 12) & 0x3F));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        } else {
            // A lone surrogate has no UTF-8 form: write U+FFFD, as Qt's encoder does.
            const char16_t unit = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c;
            *p++ = char(0xE0 | (unit >> 12));
            *p++ = char(0x80 | ((unit >> 6) & 0x3F));
            *p++ = char(0x80 | (unit & 0x3F));
        }
    }
    *p++ = '"';
    // Drops the unused tail of the worst-case size. For the text "a" the buffer grows by 8 bytes
    // and is cut back to 3.
    out.truncate(p - out.constData());
}

// Seconds to the millisecond, in the shortest form that reads back the same ("1.2", "61").
void appendSeconds(QByteArray &out, double seconds)
{
    // Rounds to whole milliseconds, so 1.23456 becomes 1.235. NaN or infinity is written as 0,
    // since JSON has no form for them.
    const double ms = std::isfinite(seconds) ? std::round(seconds * 1000.0) / 1000.0 : 0.0;
    // The shortest round-trip form prints 61.0 as 61.
    out.append(QByteArray::number(ms, 'g', QLocale::FloatingPointShortest));
}

void appendMessage(QByteArray &out, const Message &m)
{
    out.append("{\"id\":");
    appendJsonString(out, uuidText(m.id));
    out.append(",\"text\":");
    appendJsonString(out, m.text);
    out.append(",\"timestamp\":");
    appendJsonString(out, m.timestamp);
    out.append(m.isCopied ? ",\"isCopied\":true" : ",\"isCopied\":false");
    out.append(",\"audioFilename\":");
    appendJsonString(out, m.audioFilename);
    // The member is written whenever the optional is set, so a present but empty list still
    // appears as [].
    if (m.hashtags) {
        out.append(",\"hashtags\":[");
        for (qsizetype i = 0; i < m.hashtags->size(); ++i) {
            if (i)
                out.append(',');
            appendJsonString(out, m.hashtags->at(i));
        }
        out.append(']');
    }
    if (!m.segments.isEmpty()) {
        out.append(",\"segments\":[");
        for (qsizetype i = 0; i < m.segments.size(); ++i) {
            const Segment &segment = m.segments[i];
            out.append(i ? ",{\"start\":" : "{\"start\":");
            appendSeconds(out, segment.start);
            out.append(",\"end\":");
            appendSeconds(out, segment.end);
            out.append(",\"text\":");
            appendJsonString(out, segment.text);
            out.append('}');
        }
        out.append(']');
    }
    out.append('}');
}

} // namespace

bool isCanonicalUuidText(const QString &text)
{
    // Hex digits of either case pass, while uuidText only writes upper case.
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < 36; ++i) {
        const QChar c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F')) {
            return false;
        }
    }
    return true;
}

QByteArray encodeMessage(const Message &message)
{
    QByteArray out;
    appendMessage(out, message);
    return out;
}

QByteArray encodeMessages(const QList<Message> &messages)
{
    QByteArray out;
    // Reserves about 420 bytes per note plus the brackets. Longer notes just make the buffer grow.
    out.reserve(messages.size() * 420 + 2);
    out.append('[');
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (i)
            out.append(',');
        appendMessage(out, messages[i]);
    }
    out.append(']');
    return out;
}

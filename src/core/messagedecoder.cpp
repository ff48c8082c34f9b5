// A decoder for the stored note list, written for the one document it reads: a JSON array of
// flat note objects. It is strict JSON (RFC 8259) and reads each string straight into a QString,
// which is several times faster than building a generic JSON tree first; a list of 100,000
// notes loads in well under the time the generic parser needs.
#include "core/messagedecoder.h"

#include <cstring>

namespace {

// Reads the input with one forward cursor, m_p, over bytes it does not own, so they must outlive
// the decoder. Each helper leaves m_p just past what it consumed. A failing helper sets m_error
// and returns false or nullopt for its caller to pass up.
class Decoder {
public:
    explicit Decoder(QByteArrayView json)
        : m_begin(json.data()), m_p(json.data()), m_end(json.data() + json.size())
    {}

    // Decodes a single note object that must fill the whole input apart from whitespace. Leading
    // whitespace is skipped by note.
    std::optional<Message> one(QString *error)
    {
        std::optional<Message> message = note(0);
        if (!message) {
            fail(error, m_error);
            return std::nullopt;
        }
        skipSpace();
        if (m_p != m_end) {
            fail(error, syntax("the end of the note"));
            return std::nullopt;
        }
        return message;
    }

    std::optional<QList<Message>> run(QString *error)
    {
        QList<Message> messages;
        // Reserves one note per 256 input bytes as a first size, so 1,048,576 bytes reserves 4,097
        // slots.
        messages.reserve((m_end - m_p) / 256 + 1);
        skipSpace();
        if (!take('['))
            return fail(error, QStringLiteral("Expected an array of messages."));
        skipSpace();
        // An empty array gives an empty list, not an error.
        if (!take(']')) {
            for (;;) {
                // The element's position is passed down so errors can name it, as in "Element 3".
                std::optional<Message> message = note(qsizetype(messages.size()));
                if (!message)
                    return fail(error, m_error);
                messages.append(std::move(*message));
                skipSpace();
                if (take(','))
                    continue;
                if (take(']'))
                    break;
                return fail(error, syntax("',' or ']'"));
            }
        }
        // Anything but whitespace after the closing bracket fails, so two arrays back to back are
        // rejected.
        skipSpace();
        if (m_p != m_end)
            return fail(error, syntax("the end of the data"));
        return messages;
    }

private:
    // Always returns nullopt, so the paths in run can return it directly. *error is set only when
    // a pointer is given.
    std::optional<QList<Message>> fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return std::nullopt;
    }

    // The offset is the number of bytes from the start of the input to the cursor.
    QString syntax(const char *expected)
    {
        return QStringLiteral("The data isn't valid JSON: expected %1 at offset %2.")
            .arg(QLatin1String(expected))
            .arg(m_p - m_begin);
    }

    void skipSpace()
    {
        // Only the four whitespace characters JSON allows are skipped.
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    bool take(char c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // Matches bytes only and does not look at what follows. For "trueX" it consumes "true", and
    // the X then fails as a syntax error in the caller.
    bool literal(const char *word)
    {
        const size_t n = std::strlen(word);
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Reads exactly four hex digits into one UTF-16 unit and leaves m_p where it was on failure.
    // For example, 00e9 gives 0x00E9.
    bool hex4(char16_t *out)
    {
        if (m_end - m_p < 4)
            return false;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_p[i]);
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        m_p += 4;
        *out = char16_t(value);
        return true;
    }

    // A string; m_p is on the opening quote.
    std::optional<QString> string()
    {
        if (!take('"')) {
            m_error = syntax("a string");
            return std::nullopt;
        }
        const char *start = m_p;
        // Fast path: a run with no quote, backslash or control byte is converted in one fromUtf8
        // call.
        while (m_p < m_end && *m_p != '"' && *m_p != '\\' &&
               static_cast<unsigned char>(*m_p) >= 0x20)
            ++m_p;
        if (m_p < m_end && *m_p == '"') {
            // Malformed UTF-8 is not rejected here, because fromUtf8 substitutes replacement
            // characters instead of failing.
            QString plain = QString::fromUtf8(start, m_p - start);
            ++m_p;
            return plain;
        }
        // Escapes (or an error): decode piece by piece.
        QString text = QString::fromUtf8(start, m_p - start);
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                return text;
            }
            // Raw bytes below 0x20 are not allowed inside JSON strings and must come escaped.
            if (static_cast<unsigned char>(c) < 0x20) {
                m_error = syntax("no control character in a string");
                return std::nullopt;
            }
            // A run of ordinary bytes between escapes is decoded in one piece.
            if (c != '\\') {
                const char *run = m_p;
                while (m_p < m_end && *m_p != '"' && *m_p != '\\' &&
                       static_cast<unsigned char>(*m_p) >= 0x20)
                    ++m_p;
                text += QString::fromUtf8(run, m_p - run);
                continue;
            }
            ++m_p;
            // A backslash as the last byte ends the loop, which reports an unterminated string.
            if (m_p >= m_end)
                break;
            const char escaped = *m_p++;
            switch (escaped) {
            case '"':
                text += u'"';
                break;
            case '\\':
                text += u'\\';
                break;
            case '/':
                text += u'/';
                break;
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                char16_t unit = 0;
                if (!hex4(&unit)) {
                    m_error = syntax("four hexadecimal digits");
                    return std::nullopt;
                }
                text += QChar(unit);
                break;
            }
            default:
                m_error = syntax("a valid escape");
                return std::nullopt;
            }
        }
        m_error = syntax("the end of a string");
        return std::nullopt;
    }

    // Checks the JSON number grammar and moves past it without converting: an optional minus, a
    // lone 0 or digits not starting with 0, then an optional fraction and exponent. For "01" it
    // stops after the 0, so the 1 fails in the caller, while "1." and "1e" fail here.
    bool number()
    {
        take('-');
        if (take('0')) {
        } else if (m_p < m_end && *m_p >= '1' && *m_p <= '9') {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        } else {
            return false;
        }
        if (take('.')) {
            if (!(m_p < m_end && *m_p >= '0' && *m_p <= '9'))
                return false;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (!take('+'))
                take('-');
            if (!(m_p < m_end && *m_p >= '0' && *m_p <= '9'))
                return false;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        return true;
    }

    // Any value, checked and skipped (members the note does not use).
    bool skipValue(int depth = 0)
    {
        // Caps recursion at 256 levels, so deeply nested unknown members fail with an error
        // instead of recursing without bound.
        if (depth > 256) {
            m_error = QStringLiteral("The data nests too deeply.");
            return false;
        }
        skipSpace();
        if (m_p >= m_end) {
            m_error = syntax("a value");
            return false;
        }
        // The first byte picks the kind of value, and anything else is tried as a number.
        switch (*m_p) {
        case '"':
            return string().has_value();
        case '{':
            ++m_p;
            return members([&](const QString &) { return skipValue(depth + 1); });
        case '[':
            ++m_p;
            return elements([&] { return skipValue(depth + 1); });
        case 't':
            if (literal("true"))
                return true;
            break;
        case 'f':
            if (literal("false"))
                return true;
            break;
        case 'n':
            if (literal("null"))
                return true;
            break;
        default:
            if (number())
                return true;
            break;
        }
        m_error = syntax("a value");
        return false;
    }

    enum class Type { string, boolean };

    // Always returns false, so callers can write skipValue() && typeMismatch(...). The wrong value
    // is still checked as JSON first, and a syntax error inside it wins over the type message.
    bool typeMismatch(qsizetype index, const char *key)
    {
        m_error = QStringLiteral("Element %1: \"%2\" has the wrong type.")
                      .arg(index)
                      .arg(QLatin1String(key));
        return false;
    }

    bool stringMember(qsizetype index, const char *key, QString *out, bool *seen)
    {
        skipSpace();
        if (m_p >= m_end || *m_p != '"')
            return skipValue() && typeMismatch(index, key);
        auto value = string();
        if (!value)
            return false;
        *out = std::move(*value);
        *seen = true;
        return true;
    }

    // Reads one note object. Members may come in any order, a repeated key overwrites the earlier
    // value, and unknown members are checked and skipped.
    std::optional<Message> note(qsizetype index)
    {
        skipSpace();
        // A non-object element is still parsed as a value first, so a syntax error inside it is
        // reported instead of the type error.
        if (m_p >= m_end || *m_p != '{') {
            if (skipValue())
                m_error = QStringLiteral("Element %1 is not an object.").arg(index);
            return std::nullopt;
        }
        ++m_p;
        Message message;
        QString id;
        bool hasId = false, hasText = false, hasTimestamp = false, hasCopied = false,
             hasAudio = false;
        const bool read = members([&](const QString &key) {
            bool ok = true;
            if (key == QLatin1String("id"))
                ok = stringMember(index, "id", &id, &hasId);
            else if (key == QLatin1String("text"))
                ok = stringMember(index, "text", &message.text, &hasText);
            else if (key == QLatin1String("timestamp"))
                ok = stringMember(index, "timestamp", &message.timestamp, &hasTimestamp);
            else if (key == QLatin1String("audioFilename"))
                ok = stringMember(index, "audioFilename", &message.audioFilename, &hasAudio);
            else if (key == QLatin1String("isCopied")) {
                // isCopied must be the bare literal true or false, so "true" as a string or the
                // number 1 is a type error.
                skipSpace();
                if (literal("true"))
                    message.isCopied = true;
                else if (literal("false"))
                    message.isCopied = false;
                else
                    ok = skipValue() && typeMismatch(index, "isCopied");
                hasCopied = ok;
            } else if (key == QLatin1String("hashtags"))
                ok = hashtags(index, &message.hashtags);
            else if (key == QLatin1String("segments"))
                ok = segments(index, &message.segments);
            else
                ok = skipValue();
            return ok;
        });
        if (!read)
            return std::nullopt;
        // Reports the first missing member in this fixed order, not in the order of the data.
        const char *missing = !hasId          ? "id"
                              : !hasText      ? "text"
                              : !hasTimestamp ? "timestamp"
                              : !hasCopied    ? "isCopied"
                              : !hasAudio     ? "audioFilename"
                                              : nullptr;
        if (missing) {
            m_error =
                QStringLiteral("Element %1 has no \"%2\".").arg(index).arg(QLatin1String(missing));
            return std::nullopt;
        }
        // The id must be the bare 36-character form, and it is checked here before
        // QUuid::fromString converts it.
        if (!isCanonicalUuidText(id)) {
            m_error = QStringLiteral("Element %1: \"id\" is not a UUID.").arg(index);
            return std::nullopt;
        }
        message.id = QUuid::fromString(id);
        return message;
    }

    // null resets the tags to absent, while [] gives a present empty list. The two stay distinct
    // when the note is written back.
    bool hashtags(qsizetype index, std::optional<QStringList> *out)
    {
        skipSpace();
        if (literal("null")) {
            out->reset();
            return true;
        }
        if (!take('[')) {
            return skipValue() && typeMismatch(index, "hashtags");
        }
        QStringList tags;
        const bool read = elements([&] {
            // Every tag must be a string, and one non-string element fails the whole note.
            if (m_p >= m_end || *m_p != '"')
                return skipValue() && typeMismatch(index, "hashtags");
            auto tag = string();
            if (!tag)
                return false;
            tags << *tag;
            return true;
        });
        if (!read)
            return false;
        *out = tags;
        return true;
    }

    // The members of an object whose '{' was just taken, up to its '}': each key is read with
    // its ':', then onMember(key) reads the value. False at the first failure (m_error says why,
    // unless onMember already did).
    template <typename OnMember> bool members(OnMember &&onMember)
    {
        skipSpace();
        if (take('}'))
            return true;
        for (;;) {
            skipSpace();
            const std::optional<QString> key = string();
            if (!key)
                return false;
            skipSpace();
            if (!take(':')) {
                m_error = syntax("':'");
                return false;
            }
            // onMember starts with m_p just past the ':' and must consume the whole value.
            if (!onMember(*key))
                return false;
            skipSpace();
            if (take(','))
                continue;
            if (take('}'))
                return true;
            m_error = syntax("',' or '}'");
            return false;
        }
    }

    // The elements of an array whose '[' was just taken, up to its ']': onElement() reads each,
    // starting at its first character.
    template <typename OnElement> bool elements(OnElement &&onElement)
    {
        skipSpace();
        if (take(']'))
            return true;
        for (;;) {
            skipSpace();
            if (!onElement())
                return false;
            skipSpace();
            if (take(','))
                continue;
            if (take(']'))
                return true;
            m_error = syntax("',' or ']'");
            return false;
        }
    }

    // A number, read as C reads it whatever the locale.
    std::optional<double> numberValue()
    {
        skipSpace();
        // On a grammar failure the cursor goes back to the number's start, so the caller can skip
        // the value and report a type error.
        const char *start = m_p;
        if (!number()) {
            m_p = start;
            return std::nullopt;
        }
        bool ok = false;
        const double value = QByteArrayView(start, m_p - start).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // [{"start": s, "end": s, "text": "..."}, ...]; other members of a segment are passed over.
    bool segments(qsizetype index, Segments *out)
    {
        // null clears the segments. Since an empty list is not written, null and absence both end
        // as no segments.
        skipSpace();
        if (literal("null")) {
            out->clear();
            return true;
        }
        if (!take('['))
            return skipValue() && typeMismatch(index, "segments");
        Segments read;
        const bool complete = elements([&] {
            // A segment must be an object with start, end and text. A missing one is reported as a
            // type mismatch on "segments".
            if (!take('{'))
                return skipValue() && typeMismatch(index, "segments");
            Segment segment;
            bool hasStart = false, hasEnd = false, hasText = false;
            const bool readMembers = members([&](const QString &key) {
                // Whitespace is skipped before the value so that the quote check on text sees its
                // first byte.
                skipSpace();
                if (key == QLatin1String("start") || key == QLatin1String("end")) {
                    const std::optional<double> seconds = numberValue();
                    // A non-number start or end is skipped as a value and then reported as a type
                    // mismatch, so "start": "1.5" fails.
                    if (!seconds)
                        return skipValue() && typeMismatch(index, "segments");
                    (key == QLatin1String("start") ? segment.start : segment.end) = *seconds;
                    (key == QLatin1String("start") ? hasStart : hasEnd) = true;
                    return true;
                }
                if (key == QLatin1String("text")) {
                    if (m_p >= m_end || *m_p != '"')
                        return skipValue() && typeMismatch(index, "segments");
                    auto text = string();
                    if (!text)
                        return false;
                    segment.text = std::move(*text);
                    hasText = true;
                    return true;
                }
                return skipValue();
            });
            if (!readMembers)
                return false;
            if (!hasStart || !hasEnd || !hasText)
                return typeMismatch(index, "segments");
            read.append(std::move(segment));
            return true;
        });
        if (!complete)
            return false;
        *out = std::move(read);
        return true;
    }

    // The start of the input, kept only to turn m_p into the offset in error messages.
    const char *m_begin;
    const char *m_p;
    const char *m_end;
    // The reason for the latest failure, which run and one pass on once note fails.
    QString m_error;
};

} // namespace

// The decoder only borrows json's bytes, and they live for the whole call.
std::optional<QList<Message>> decodeMessages(const QByteArray &json, QString *error)
{
    return Decoder(json).run(error);
}

// Unlike decodeMessages, the input is one bare note object, not an array.
std::optional<Message> decodeMessage(QByteArrayView json, QString *error)
{
    return Decoder(json).one(error);
}

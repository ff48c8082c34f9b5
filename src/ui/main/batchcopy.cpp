#include "ui/main/batchcopy.h"

#include "ui/main/notepieces.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    // Line feed, vertical tab, form feed, carriage return, next line, line and paragraph
    // separators: everything that ends a line.
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimLineBreaks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLineBreak(text[begin]))
        ++begin;
    while (end > begin && isLineBreak(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString batchCopyText(const QList<Message> &messages, const QSet<QUuid> &selected)
{
    QList<const Message *> chosen;
    QSet<QUuid> seen;
    for (const Message &m : messages) {
        if (selected.contains(m.id) && !seen.contains(m.id)) {
            seen.insert(m.id);
            chosen.append(&m);
        }
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Message *a, const Message *b) {
        return a->timestamp < b->timestamp; // code-point order of the texts
    });
    QString result;
    for (const Message *m : chosen)
        result += QStringLiteral("\n\n") + notepieces::copyText(m->text);
    return trimLineBreaks(result);
}

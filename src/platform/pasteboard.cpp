/*
 * Reads and writes plain text on the system clipboard. Without a clipboard, writes are dropped and
 * reads give nullopt, as they do when the clipboard holds no text.
 */
#include "platform/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void ClipboardPasteboard::setText(const QString &text)
{
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

std::optional<QString> ClipboardPasteboard::text() const
{
    auto *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData *data = clipboard->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

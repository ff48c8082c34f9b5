#pragma once

#include <QString>
#include <optional>

// The general pasteboard: one plain-text string.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual std::optional<QString> text() const = 0;
};

// The system clipboard (needs a QGuiApplication).
class ClipboardPasteboard : public Pasteboard {
public:
    void setText(const QString &text) override;
    std::optional<QString> text() const override;
};

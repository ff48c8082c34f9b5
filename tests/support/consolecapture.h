/*
 * Declares a scoped console capture; copying is disabled because the installed sink holds this
 * object's address, and clearing empties the list while capture continues.
 */
#pragma once

#include "platform/console.h"

#include <QStringList>

// Collects the console lines printed while it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    bool contains(const QString &line) const { return m_lines.contains(line); }
    bool anyStartsWith(const QString &prefix) const;
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    console::Sink m_previous;
};

/*
 * Routes console output into a list while the object lives, restores the previously installed sink
 * on destruction, and answers prefix queries by scanning that list.
 */
#include "support/consolecapture.h"

ConsoleCapture::ConsoleCapture()
{
    m_previous = console::setSink([this](const QString &line) { m_lines << line; });
}

ConsoleCapture::~ConsoleCapture()
{
    console::setSink(std::move(m_previous));
}

bool ConsoleCapture::anyStartsWith(const QString &prefix) const
{
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}

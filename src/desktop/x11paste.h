#pragma once

#include <QtGlobal>
#include <memory>

// Pastes into another program's window on X11: gives that window the keyboard back and presses
// Ctrl+V there through the XTest extension, as the user's own keys would. Opens its own
// connection to the display, apart from Qt's.
class X11Paste {
public:
    // The paster of the session's X display; nullptr when there is none (Wayland, no display)
    // or the server lacks XTest.
    static std::unique_ptr<X11Paste> open();
    ~X11Paste();
    X11Paste(const X11Paste &) = delete;
    X11Paste &operator=(const X11Paste &) = delete;

    // The window that has the keyboard now; 0 when none does.
    quint64 focusedWindow() const;
    // Gives window the keyboard (unless it has it) and presses Ctrl+V. False when the window
    // is gone or the keys could not be sent.
    bool pasteInto(quint64 window) const;

private:
    struct Connection;
    explicit X11Paste(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};

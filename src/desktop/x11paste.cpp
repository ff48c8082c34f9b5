#include "desktop/x11paste.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// A window that closed between the recording and its note answers BadWindow; Xlib's own
// handler would end the app for it.
int lastError = 0;
int rememberError(Display *, XErrorEvent *event)
{
    lastError = event->error_code;
    return 0;
}

// Runs calls with X errors caught; true when none arrived.
template <typename Calls> bool withoutErrors(Display *display, Calls calls)
{
    XSync(display, False);
    lastError = 0;
    const auto previous = XSetErrorHandler(rememberError);
    calls();
    XSync(display, False);
    XSetErrorHandler(previous);
    return lastError == 0;
}

} // namespace

struct X11Paste::Connection {
    Display *display = nullptr;
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

X11Paste::X11Paste(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

X11Paste::~X11Paste() = default;

std::unique_ptr<X11Paste> X11Paste::open()
{
    // A Wayland session may offer XWayland, whose XTest reaches X clients only: not the app
    // the user is in.
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection->display, &eventBase, &errorBase, &major, &minor))
        return nullptr;
    return std::unique_ptr<X11Paste>(new X11Paste(std::move(connection)));
}

quint64 X11Paste::focusedWindow() const
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_connection->display, &focus, &revert);
    // PointerRoot and None are not windows one can give the keyboard back to.
    return focus == PointerRoot || focus == None ? 0 : quint64(focus);
}

bool X11Paste::pasteInto(quint64 window) const
{
    Display *display = m_connection->display;
    if (window == 0)
        return false;
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    if (control == 0 || v == 0)
        return false;
    const bool focused = withoutErrors(display, [&] {
        if (focusedWindow() != window)
            XSetInputFocus(display, Window(window), RevertToParent, CurrentTime);
    });
    if (!focused)
        return false;
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, v, True, CurrentTime);
    XTestFakeKeyEvent(display, v, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    return true;
}

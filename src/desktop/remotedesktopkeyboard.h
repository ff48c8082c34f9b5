#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Typing text into whatever has the keyboard on Wayland, through the XDG desktop portal's
// RemoteDesktop interface: a session with the keyboard device (CreateSession, SelectDevices
// with types = keyboard, Start, which the desktop may confirm with the user), then one keysym
// pressed and released per character. Where the portal offers no keyboard it says so and
// does nothing.
class RemoteDesktopKeyboard : public QObject {
    Q_OBJECT
public:
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
    enum DeviceType : uint { Keyboard = 1 };

    explicit RemoteDesktopKeyboard(const QDBusConnection &bus, QObject *parent = nullptr);

    // Asks whether the portal offers a keyboard; the answer is offered() or unavailable().
    void probe();
    // Opens the session once offered, and emits ready() or unavailable(). restoreToken, from
    // an earlier session's restoreTokenChanged, lets the desktop skip asking the user again.
    void open(const QString &restoreToken = {});
    bool isOffered() const { return m_offered; }
    bool isReady() const { return !m_session.isEmpty() && m_started; }

    // Types text through the open session: Return for a line break, Tab for a tab, other
    // control characters skipped. False when no session is open.
    bool type(const QString &text);

    // The X keysym of a character: Latin-1 characters are their own keysym, any other
    // character is 0x01000000 plus its code point; 0 for characters that type nothing.
    static quint32 keysymFor(char32_t character);

signals:
    void offered();
    void ready();
    void unavailable(const QString &why);
    // A token the desktop gave for opening the next session without asking the user again.
    void restoreTokenChanged(const QString &token);

private slots:
    void onClosed();

private:
    void selectDevices(const QString &restoreToken);
    void startSession();
    void fail(const QString &why);
    void press(quint32 keysym, bool down);

    QDBusConnection m_bus;
    uint m_version = 0;
    bool m_offered = false;
    bool m_opening = false;
    bool m_started = false;
    QString m_session;
};

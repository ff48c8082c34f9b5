/*
 * Drives the RemoteDesktop portal through chained requests. probe() reads the interface's
 * properties, and open() calls CreateSession, whose answer leads to SelectDevices and that to
 * Start, each step going on only on Success. m_session and the flags m_offered, m_opening and
 * m_started are the shared state. fail() clears all of them and drops the Closed subscription, so
 * any failure, including the user closing the session, puts the object back to before probe().
 * Once started, type() sends each character as a keysym press and release.
 */
#include "desktop/remotedesktopkeyboard.h"

#include "desktop/portalrequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {

// An absent handle gives an empty string, which open() treats as no session.
QString sessionHandle(const QVariant &handle)
{
    // Documented as a string, sent as an object path by some portals.
    return handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                : handle.toString();
}

} // namespace

RemoteDesktopKeyboard::RemoteDesktopKeyboard(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{}

quint32 RemoteDesktopKeyboard::keysymFor(char32_t c)
{
    // Line break and tab are mapped first because the control-character check below would
    // otherwise drop them.
    if (c == U'\n')
        return 0xff0d; // Return
    if (c == U'\t')
        return 0xff09; // Tab
    // Example: U+00E9 is Latin-1 and gives 0xe9, and U+20AC gives 0x010020AC. C0 and C1 controls,
    // surrogates and values past the last code point give 0.
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0x10ffff || (c >= 0xd800 && c < 0xe000))
        return 0;
    if (c <= 0xff)
        return c;
    return 0x01000000 | c;
}

void RemoteDesktopKeyboard::probe()
{
    if (!m_bus.isConnected()) {
        fail(tr("no session bus"));
        return;
    }
    portal::readProperties(
        m_bus, interface, this,
        [this](const QVariantMap &properties) {
            // A missing version reads as 0, which keeps selectDevices() from sending the
            // persistence options.
            m_version = properties.value(QStringLiteral("version")).toUInt();
            const uint types = properties.value(QStringLiteral("AvailableDeviceTypes")).toUInt();
            // AvailableDeviceTypes is a bit mask, and only the Keyboard bit is tested.
            if (!(types & Keyboard)) {
                fail(tr("the desktop portal offers no keyboard"));
                return;
            }
            m_offered = true;
            emit offered();
        },
        [this](const QString &error) { fail(error); });
}

void RemoteDesktopKeyboard::open(const QString &restoreToken)
{
    // Does nothing before probe() succeeds, while a handshake is running, or once ready, so
    // repeated calls never make a second session.
    if (!m_offered || m_opening || isReady())
        return;
    m_opening = true;
    auto *request =
        PortalRequest::call(m_bus, interface, QStringLiteral("CreateSession"), {},
                            {{QStringLiteral("session_handle_token"), portal::newToken()}}, this);
    connect(request, &PortalRequest::finished, this,
            [this, restoreToken](uint response, const QVariantMap &results) {
                // An empty handle counts as failure even when the response is Success.
                m_session = sessionHandle(results.value(QStringLiteral("session_handle")));
                if (response != PortalRequest::Success || m_session.isEmpty()) {
                    fail(tr("the desktop portal made no remote desktop session"));
                    return;
                }
                selectDevices(restoreToken);
            });
}

void RemoteDesktopKeyboard::selectDevices(const QString &restoreToken)
{
    QVariantMap options{{QStringLiteral("types"), uint(Keyboard)}};
    if (m_version >= 2) {
        // Kept until the user revokes it, so that later sessions need no new confirmation.
        options.insert(QStringLiteral("persist_mode"), 2u);
        if (!restoreToken.isEmpty())
            options.insert(QStringLiteral("restore_token"), restoreToken);
    }
    // The handle is kept as a string but sent as an object path.
    auto *request =
        PortalRequest::call(m_bus, interface, QStringLiteral("SelectDevices"),
                            {QVariant::fromValue(QDBusObjectPath(m_session))}, options, this);
    connect(request, &PortalRequest::finished, this, [this](uint response, const QVariantMap &) {
        if (response != PortalRequest::Success) {
            fail(tr("the keyboard was not granted"));
            return;
        }
        startSession();
    });
}

void RemoteDesktopKeyboard::startSession()
{
    // The empty string is the parent window argument, so no window is named.
    auto *request =
        PortalRequest::call(m_bus, interface, QStringLiteral("Start"),
                            {QVariant::fromValue(QDBusObjectPath(m_session)), QString()}, {}, this);
    connect(request, &PortalRequest::finished, this,
            [this](uint response, const QVariantMap &results) {
                // Success alone is not enough: the granted devices mask must also include
                // Keyboard.
                if (response != PortalRequest::Success ||
                    !(results.value(QStringLiteral("devices")).toUInt() & Keyboard)) {
                    fail(tr("the keyboard was not granted"));
                    return;
                }
                // m_opening is cleared only here or in fail(), so open() stays blocked for the
                // whole handshake.
                m_opening = false;
                m_started = true;
                // The user may end the session from the desktop's own controls.
                m_bus.connect(portal::service, m_session,
                              QStringLiteral("org.freedesktop.portal.Session"),
                              QStringLiteral("Closed"), this, SLOT(onClosed()));
                if (const QString token = results.value(QStringLiteral("restore_token")).toString();
                    !token.isEmpty())
                    emit restoreTokenChanged(token);
                emit ready();
            });
}

bool RemoteDesktopKeyboard::type(const QString &text)
{
    if (!isReady())
        return false;
    for (const char32_t c : text.toUcs4()) {
        // Characters mapped to 0 are skipped, and the call still returns true.
        if (const quint32 keysym = keysymFor(c)) {
            press(keysym, true);
            press(keysym, false);
        }
    }
    return true;
}

void RemoteDesktopKeyboard::press(quint32 keysym, bool down)
{
    QDBusMessage message = QDBusMessage::createMethodCall(portal::service, portal::path, interface,
                                                          QStringLiteral("NotifyKeyboardKeysym"));
    // The arguments are the session handle, empty options, the keysym as a signed int, and 1 for
    // press or 0 for release.
    message.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap(),
                          int(keysym), uint(down ? 1 : 0)});
    // In order on the one connection; no reply is awaited.
    m_bus.send(message);
}

void RemoteDesktopKeyboard::onClosed()
{
    fail(tr("the remote desktop session was closed"));
}

void RemoteDesktopKeyboard::fail(const QString &why)
{
    // Once this runs, m_offered is reset as well, so a new probe() must succeed before open() does
    // anything.
    if (!m_session.isEmpty())
        m_bus.disconnect(portal::service, m_session,
                         QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Closed"),
                         this, SLOT(onClosed()));
    m_offered = false;
    m_opening = false;
    m_started = false;
    m_session.clear();
    emit unavailable(why);
}

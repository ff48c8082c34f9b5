/*
 * Decides whether a text may be the relay's base URL, and which source's text to check.
 * chooseRelayUrl checks only the first non-empty of flag, environment and built-in, so a refused
 * flag never falls back to the others. checkRelayUrl parses the text with relay::parseBaseUrl and
 * accepts https for any host, but http only for a loopback host. On refusal it returns nullopt,
 * with the reason written to error when one is given.
 */
#include "services/relayurl.h"

#include "services/relayconventions.h"

#include <QHostAddress>

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<QUrl> checkRelayUrl(const QString &text, QString *error)
{
    const QUrl url = relay::parseBaseUrl(text);
    if (!url.isValid()) {
        setError(error, QStringLiteral("the relay URL \"%1\" is not an absolute URL").arg(text));
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return url;
    setError(error, QStringLiteral("the relay URL \"%1\" must use https (http only on a "
                                   "loopback host: 127.0.0.0/8, ::1, localhost)")
                        .arg(text));
    return std::nullopt;
}

std::optional<QUrl> chooseRelayUrl(const QString &fromFlag, const QString &fromEnvironment,
                                   const QString &builtIn, QString *error)
{
    if (!fromFlag.isEmpty())
        return checkRelayUrl(fromFlag, error);
    if (!fromEnvironment.isEmpty())
        return checkRelayUrl(fromEnvironment, error);
    return checkRelayUrl(builtIn, error);
}

std::optional<QUrl> resolveRelayUrl(const QString &fromFlag, QString *error)
{
    return chooseRelayUrl(fromFlag, qEnvironmentVariable("TALVIO_RELAY_URL"),
                          relay::builtInBaseUrl(), error);
}

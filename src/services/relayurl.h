#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Choosing the relay for a run: `talvio --relay URL` wins over the environment variable
// TALVIO_RELAY_URL, which wins over the URL built into the app. https is accepted for any
// host; plain http only for loopback hosts (127.0.0.0/8, ::1, localhost), so that nothing is
// ever sent in clear text across a network.

// The URL if it may be used as the relay; otherwise nullopt and a one-line reason in *error.
std::optional<QUrl> checkRelayUrl(const QString &text, QString *error = nullptr);

// Picks the first non-empty of the flag, the environment value and the built-in URL, then
// checks it.
std::optional<QUrl> chooseRelayUrl(const QString &fromFlag, const QString &fromEnvironment,
                                   const QString &builtIn, QString *error = nullptr);

// chooseRelayUrl with the environment variable TALVIO_RELAY_URL and the built-in URL. On
// refusal the app prints "Error: " followed by *error and stops.
std::optional<QUrl> resolveRelayUrl(const QString &fromFlag, QString *error = nullptr);

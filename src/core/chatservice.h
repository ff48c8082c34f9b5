#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Folders;
class SettingsStore;

// The chat service the app's own relay forwards chat requests to: an OpenAI-compatible
// chat-completions URL, the upstream models for the app's two models, and an optional key.
// The URL and models are settings; the key lives in a file only its owner can read, never in
// the settings and never shown again in full.
namespace chatservice {

// True for the settings keys the relay's chat options come from.
bool isChatSetting(const QString &key);

// Where the key is kept: in the application-support folder; empty when there is none.
QString keyFilePath(const Folders &folders);
// The stored key; nothing when none is stored or the file cannot be read.
std::optional<QString> readKey(const QString &path);
// Stores key, readable by its owner alone; an empty key removes the file. False with a
// one-line reason in *error when it cannot.
bool writeKey(const QString &path, const QString &key, QString *error);
// What the screen shows of a stored key: its last four characters at most.
QString maskedKey(const QString &key);

// Why url cannot be the chat service (not an absolute http or https URL); empty when it can.
QString urlProblem(const QString &url);

// The options the app's relay is started with for the stored chat service; none when no URL is
// set. keyFile is passed on only when it holds a key.
QStringList relayOptions(const SettingsStore &settings, const QString &keyFile);

} // namespace chatservice

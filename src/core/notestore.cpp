#include "core/notestore.h"

#include "core/settingskeys.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)) &&
           !QDir::isAbsolutePath(name);
}

NoteStore::NoteStore(SettingsStore &settings, Folders &folders)
    : m_settings(settings), m_folders(folders)
{}

std::optional<QList<Message>> NoteStore::load()
{
    const QVariant stored = m_settings.value(settingskeys::messages);
    if (stored.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QByteArray bytes = stored.toByteArray();
    QString error;
    std::optional<QList<Message>> decoded = decodeMessages(bytes, &error);
    if (!decoded) {
        console::print(QStringLiteral("Failed to load and decode messages: ") + error);
        const QString aside = m_settings.keepAside(settingskeys::messages, bytes);
        if (aside.isEmpty())
            console::print(QStringLiteral("The unreadable notes could not be copied aside; they "
                                          "stay stored until the next save."));
        else
            console::print(QStringLiteral("The unreadable notes were kept in ") + aside);
    }
    return decoded;
}

QByteArray NoteStore::encode(const QList<Message> &messages)
{
    if (m_encoded.size() > 2 * messages.size() + 64)
        m_encoded.clear(); // mostly notes that are gone
    QByteArray out;
    qsizetype reserved = 0;
    for (const Message &message : messages) {
        auto it = m_encoded.find(message.id);
        if (it == m_encoded.end() || !(it->message == message))
            it = m_encoded.insert(message.id, {message, encodeMessage(message)});
        if (reserved == 0) {
            reserved = it->json.size() * messages.size() * 11 / 10 + 2;
            out.reserve(reserved);
        }
        out.append(out.isEmpty() ? '[' : ',');
        out.append(it->json);
    }
    if (out.isEmpty())
        out.append('[');
    out.append(']');
    return out;
}

void NoteStore::save(const QList<Message> &messages)
{
    // The encoder writes only strings, booleans and arrays of strings: it cannot fail.
    m_settings.setBytes(settingskeys::messages, encode(messages));
}

void NoteStore::removeStored(const QUuid &id)
{
    const std::optional<QByteArray> stored = m_settings.bytesValue(settingskeys::messages);
    std::optional<QList<Message>> decoded;
    if (stored)
        decoded = decodeMessages(*stored);
    if (!decoded) {
        console::print(QStringLiteral("Failed to decode saved messages from UserDefaults"));
        return;
    }
    decoded->removeIf([&id](const Message &m) { return m.id == id; });
    m_settings.setBytes(settingskeys::messages, encode(*decoded));
}

std::optional<QString> NoteStore::audioPath(const QString &audioFilename, QString *error) const
{
    if (!isBareFileName(audioFilename)) {
        *error = QStringLiteral("\"%1\" is not a bare file name").arg(audioFilename);
        return std::nullopt;
    }
    const std::optional<QString> folder = m_folders.documents(error);
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(audioFilename);
}

void NoteStore::deleteAudio(const Message &message)
{
    if (!isBareFileName(message.audioFilename)) {
        console::print(QStringLiteral("Not deleting audio \"%1\": not a bare file name")
                           .arg(message.audioFilename));
        return;
    }
    QString error;
    const std::optional<QString> path = audioPath(message.audioFilename, &error);
    if (!path) {
        console::print(QStringLiteral("Error when deleting audio: ") + error);
        return;
    }
    QFile file(*path);
    if (!QFileInfo::exists(*path) && !QFileInfo(*path).isSymLink())
        return;
    if (!file.remove())
        console::print(QStringLiteral("Error when deleting audio: ") + file.errorString());
}

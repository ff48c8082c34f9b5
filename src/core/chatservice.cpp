/*
 * Manages the settings of the chat service that the app's relay forwards to. It decides which
 * settings keys belong to it, keeps the key in an owner-only file, and masks the key for display.
 * It also checks that the URL is an absolute http or https address and turns these settings into
 * the relay's command-line options. keyFilePath() gives the path that readKey(), writeKey() and
 * relayOptions() share; an empty path means no key can be kept.
 */
#include "core/chatservice.h"

#include "core/settingskeys.h"
#include "platform/folders.h"
#include "platform/settingsstore.h"
#include "services/gptmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace chatservice {

bool isChatSetting(const QString &key)
{
    return key == settingskeys::chatServiceUrl || key == settingskeys::chatServiceModel ||
           key == settingskeys::chatServiceModelForGpt4;
}

QString keyFilePath(const Folders &folders)
{
    const std::optional<QString> support = folders.applicationSupport();
    // Empty when there is no application-support folder; readKey() and writeKey() both treat an
    // empty path as having no place for the key.
    return support ? QDir(*support).filePath(QStringLiteral("chat-service.key")) : QString();
}

std::optional<QString> readKey(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A key is short: anything longer is not one of ours.
    const QString key = QString::fromUtf8(file.read(64 * 1024)).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

bool writeKey(const QString &path, const QString &key, QString *error)
{
    // *error is set only on failure, and only when a pointer was given.
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return failed(QCoreApplication::translate("ChatService", "There is no folder to keep it"));
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty()) {
        // Clearing a key that was never stored succeeds.
        if (QFile::exists(path) && !QFile::remove(path))
            return failed(QCoreApplication::translate("ChatService", "Could not remove %1")
                              .arg(QDir::toNativeSeparators(path)));
        return true;
    }
    if (trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char('\r')))
        return failed(QCoreApplication::translate("ChatService", "A key is one line"));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(
            QCoreApplication::translate("ChatService", "Could not create the folder of %1")
                .arg(QDir::toNativeSeparators(path)));
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so any
    // failure below leaves the old key in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // Owner-only before a byte of the key is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed(file.errorString());
    const QByteArray bytes = trimmed.toUtf8() + '\n';
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return failed(file.errorString());
    return true;
}

QString maskedKey(const QString &key)
{
    if (key.isEmpty())
        return {};
    // Short keys show nothing of themselves.
    const QString tail = key.size() >= 12 ? key.right(4) : QString();
    return QStringLiteral("••••••••") + tail;
}

QString urlProblem(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || parsed.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QCoreApplication::translate(
            "ChatService", "Give the full address, starting with http:// or https://");
    return {};
}

QStringList relayOptions(const SettingsStore &settings, const QString &keyFile)
{
    const QString url = settings.stringValue(settingskeys::chatServiceUrl).value_or(QString());
    // An unset or invalid URL gives no options at all, so the relay starts without a chat service.
    if (url.trimmed().isEmpty() || !urlProblem(url).isEmpty())
        return {};
    QStringList options{QStringLiteral("--chat"), QStringLiteral("openai"),
                        QStringLiteral("--chat-url"), url.trimmed()};
    QString model =
        settings.stringValue(settingskeys::chatServiceModel).value_or(QString()).trimmed();
    QString better =
        settings.stringValue(settingskeys::chatServiceModelForGpt4).value_or(QString()).trimmed();
    // One model named serves both of the app's models; none, and the relay passes the app's own
    // model names through.
    if (better.isEmpty())
        better = model;
    if (model.isEmpty())
        model = better;
    if (!model.isEmpty())
        options << QStringLiteral("--chat-model")
                << gptmodels::rawValue(GPTModel::gpt3_5Turbo) + QLatin1Char('=') + model;
    if (!better.isEmpty())
        options << QStringLiteral("--chat-model")
                << gptmodels::rawValue(GPTModel::gpt4) + QLatin1Char('=') + better;
    // The key itself never enters the options, only the path of its file, and only when that file
    // holds a key.
    if (readKey(keyFile))
        options << QStringLiteral("--chat-key-file") << keyFile;
    return options;
}

} // namespace chatservice

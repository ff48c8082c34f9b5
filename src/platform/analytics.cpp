/*
 * Writes each event as one compact JSON line with its UTC time, opening the file in append mode on
 * every call. Events logged before configure(), and events whose file cannot be opened, are
 * dropped silently.
 */
#include "platform/analytics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

FileAnalytics::FileAnalytics(QString path) : m_path(std::move(path)) {}

void FileAnalytics::configure()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_configured = true;
}

void FileAnalytics::logEvent(const QString &name)
{
    if (!m_configured)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QJsonObject line{{"event", name},
                           {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

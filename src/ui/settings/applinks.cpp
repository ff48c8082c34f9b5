/*
 * Reads the link configuration once, when the object is built, into a JSON object that every
 * getter reads again on each call. Each address and short form is looked up in the translation
 * table before it is returned. moreApps builds one map for each array entry and translates only
 * that entry's address. canOpen does not use the configuration and checks only the form of an
 * address.
 */
#include "ui/settings/applinks.h"

#include "platform/console.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonObject readConfiguration()
{
    QFile file(AppLinks::configurationFile());
    // If the file cannot be read, the configuration stays empty, so every address and short form
    // is empty and moreApps is an empty list.
    if (!file.open(QIODevice::ReadOnly)) {
        console::print(QStringLiteral("Error: cannot read ") + AppLinks::configurationFile());
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString translated(const QString &value)
{
    // An empty value skips the lookup, and a text with no translation comes back unchanged.
    if (value.isEmpty())
        return value;
    const QByteArray source = value.toUtf8();
    return QCoreApplication::translate("AppLinks", source.constData());
}

} // namespace

AppLinks::AppLinks(QObject *parent) : AppLinks(readConfiguration(), parent) {}

AppLinks::AppLinks(const QJsonObject &configuration, QObject *parent)
    : QObject(parent), m_configuration(configuration)
{}

QString AppLinks::entry(const char *link, const char *field) const
{
    const QJsonObject object = m_configuration.value(QLatin1String(link)).toObject();
    return translated(object.value(QLatin1String(field)).toString());
}

QVariantList AppLinks::moreApps() const
{
    QVariantList apps;
    const QJsonArray list = m_configuration.value(QLatin1String("moreApps")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject app = value.toObject();
        apps << QVariantMap{
            {QStringLiteral("name"), app.value(QLatin1String("name")).toString()},
            {QStringLiteral("symbol"), app.value(QLatin1String("symbol")).toString()},
            {QStringLiteral("address"), translated(app.value(QLatin1String("address")).toString())},
        };
    }
    return apps;
}

bool AppLinks::canOpen(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

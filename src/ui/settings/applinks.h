#pragma once

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

// Every address the settings screen links to, with the short forms it shows, read from one
// configuration file (":/resources/config/links.json"). Each address and short form passes
// through the translation table (context "AppLinks"), so a language can supply its own.
class AppLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString twitterAddress READ twitterAddress CONSTANT)
    Q_PROPERTY(QString twitterShortForm READ twitterShortForm CONSTANT)
    Q_PROPERTY(QString discordAddress READ discordAddress CONSTANT)
    Q_PROPERTY(QString discordShortForm READ discordShortForm CONSTANT)
    Q_PROPERTY(QString privacyPolicyAddress READ privacyPolicyAddress CONSTANT)
    Q_PROPERTY(QString termsOfUseAddress READ termsOfUseAddress CONSTANT)
    Q_PROPERTY(QString creditsAddress READ creditsAddress CONSTANT)
    // The maker's other apps: maps with "name", "symbol" and "address".
    Q_PROPERTY(QVariantList moreApps READ moreApps CONSTANT)
public:
    explicit AppLinks(QObject *parent = nullptr);
    // From a configuration of the same form as the file.
    explicit AppLinks(const QJsonObject &configuration, QObject *parent = nullptr);

    static QString configurationFile() { return QStringLiteral(":/resources/config/links.json"); }

    QString twitterAddress() const { return entry("twitter", "address"); }
    QString twitterShortForm() const { return entry("twitter", "shortForm"); }
    QString discordAddress() const { return entry("discord", "address"); }
    QString discordShortForm() const { return entry("discord", "shortForm"); }
    QString privacyPolicyAddress() const { return entry("privacyPolicy", "address"); }
    QString termsOfUseAddress() const { return entry("termsOfUse", "address"); }
    QString creditsAddress() const { return entry("credits", "address"); }
    QVariantList moreApps() const;

    // Whether a link row can open the address: an absolute http(s) address with a host. A row
    // whose address is not is shown disabled.
    Q_INVOKABLE static bool canOpen(const QString &address);

private:
    QString entry(const char *link, const char *field) const;

    QJsonObject m_configuration;
};

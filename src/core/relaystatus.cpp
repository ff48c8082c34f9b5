/*
 * Holds the relay's last known capabilities and derives from them the notes the settings screen
 * shows. refresh and probe both fetch through the client, and a reachable answer goes through
 * setCapabilities. setCapabilities bumps revision and emits changed only when chat availability or
 * the language list differs. The callbacks hold a QPointer, so an answer that arrives after this
 * object is gone updates nothing.
 */
#include "core/relaystatus.h"

#include "audio/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

RelayStatus::RelayStatus(RelayTransport &network, const RelayRequestSettings &settings,
                         QObject *parent)
    : QObject(parent), m_client(network, settings)
{}

QStringList RelayStatus::unrecognisedLanguages(const QStringList &languageNames) const
{
    QStringList result;
    // With no capabilities, or capabilities without a language list, every language counts as
    // recognised, so nothing is returned.
    if (!m_capabilities || !m_capabilities->transcriptionLanguages)
        return result;
    for (const QString &name : languageNames) {
        const std::optional<Language> language = languages::fromRawValue(name);
        // Names that map to no Language are skipped, and a name given twice is listed once.
        if (!language || result.contains(name))
            continue;
        // The relay's list holds language codes, so each name is turned into its code before the
        // lookup.
        if (!m_capabilities->transcriptionLanguages->contains(languages::code(*language)))
            result << name;
    }
    return result;
}

QString RelayStatus::languageNote(const QStringList &languageNames) const
{
    const QStringList missing = unrecognisedLanguages(languageNames);
    if (missing.isEmpty())
        return {};
    QStringList names;
    for (const QString &name : missing)
        names << QCoreApplication::translate("Language", name.toUtf8().constData());
    return QCoreApplication::translate(
               "RelayStatus",
               "Speech in %1 is not recognised by this relay: see \"Transcription\" in the "
               "relay's README to add an engine for it.")
        .arg(QLocale().createSeparatedList(names));
}

QString RelayStatus::chatNote() const
{
    if (!chatMissing())
        return {};
    // A link the settings screen follows to its chat service rows.
    return QCoreApplication::translate("RelayStatus",
                                       "Needs a chat service, which this relay does not offer: "
                                       "set one up under <a href=\"#chat-service\">Chat "
                                       "service</a>.");
}

void RelayStatus::refresh()
{
    QPointer<RelayStatus> self(this);
    m_client.fetch([self](bool reachable, const std::optional<RelayCapabilities> &capabilities) {
        // An unreachable relay leaves what was known; a reachable one without the document
        // (an older relay) makes everything unknown again.
        if (self && reachable)
            self->setCapabilities(capabilities);
    });
}

void RelayStatus::probe(std::function<void(bool)> handler)
{
    QPointer<RelayStatus> self(this);
    m_client.fetch([self, handler = std::move(handler)](
                       bool reachable, const std::optional<RelayCapabilities> &capabilities) {
        if (self && reachable)
            self->setCapabilities(capabilities);
        // The handler runs whenever the fetch answers, even if this object is gone or the relay
        // was unreachable, so the caller hears back either way.
        handler(reachable);
    });
}

void RelayStatus::setCapabilities(const std::optional<RelayCapabilities> &capabilities)
{
    // Both old values are read before the assignment, so that a change in either can be found by
    // comparing with the new state.
    const bool wasMissing = chatMissing();
    const auto oldLanguages =
        m_capabilities ? m_capabilities->transcriptionLanguages : std::optional<QStringList>();
    m_capabilities = capabilities;
    const auto newLanguages =
        m_capabilities ? m_capabilities->transcriptionLanguages : std::optional<QStringList>();
    // Going from unknown to capabilities that offer chat and carry no language list changes
    // neither value, so no signal is sent.
    if (wasMissing != chatMissing() || oldLanguages != newLanguages) {
        ++m_revision;
        emit changed();
    }
}

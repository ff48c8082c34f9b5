#pragma once

#include "services/relaycapabilities.h"

#include <QObject>
#include <QStringList>
#include <memory>

// What the relay offers, as far as the app knows: asked at start and whenever settings open.
// Until the relay has said otherwise, everything counts as offered.
class RelayStatus : public QObject {
    Q_OBJECT
    // The relay said it has no chat service.
    Q_PROPERTY(bool chatMissing READ chatMissing NOTIFY changed)
    // The line under a chat mode's row when the relay has no chat service; empty otherwise.
    Q_PROPERTY(QString chatNote READ chatNote NOTIFY changed)
    // Counts the changes, for bindings that call the functions below.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    RelayStatus(QNetworkAccessManager &network, const RelayRequestSettings &settings,
                QObject *parent = nullptr);

    bool chatMissing() const
    {
        return m_capabilities && m_capabilities->chat == RelayCapabilities::Offer::notOffered;
    }
    // Of the given language names, those the relay's recogniser does not know (none while its
    // languages are unknown or any).
    Q_INVOKABLE QStringList unrecognisedLanguages(const QStringList &languageNames) const;
    // One line naming those languages ("Speech in Spanish is not recognised by this relay:
    // see ..."), translated; empty when there are none.
    Q_INVOKABLE QString languageNote(const QStringList &languageNames) const;
    QString chatNote() const;
    int revision() const { return m_revision; }

    Q_INVOKABLE void refresh();
    // Asks whether the relay answers at all; reachable is true for an answer of any status.
    void probe(std::function<void(bool reachable)> handler);

    void setCapabilities(const std::optional<RelayCapabilities> &capabilities);

signals:
    void changed();

private:
    RelayCapabilitiesClient m_client;
    std::optional<RelayCapabilities> m_capabilities;
    int m_revision = 0;
};

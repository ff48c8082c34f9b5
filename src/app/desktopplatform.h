#pragma once

#include "core/appcontext.h"

#include <QString>
#include <QStringList>
#include <memory>

// Where the app keeps its data. With a home folder (--home DIR or TALVIO_HOME) everything lives
// under it; otherwise in the standard per-user locations.
struct DataRoot {
    QString settingsFolder;
    QString documentsFolder;
    QString supportFolder;
    QString temporaryFolder;
    QString analyticsFile;

    static DataRoot underHome(const QString &home);
    static DataRoot standard();
    // home if not empty, else TALVIO_HOME if set, else the standard locations.
    static DataRoot resolve(const QString &home);
};

// The desktop implementations of the platform services, owned together.
class DesktopPlatform {
public:
    // relayBaseUrl: where the relay clients post; empty keeps the built-in address.
    explicit DesktopPlatform(const DataRoot &root, const QString &relayBaseUrl = {});
    ~DesktopPlatform();

    const AppContext &context() const { return m_context; }
    // Headless runs: players finish at once without touching a sound device.
    void playNothing();
    const DataRoot &root() const { return m_root; }

private:
    struct Parts;
    DataRoot m_root;
    std::unique_ptr<Parts> m_parts;
    AppContext m_context;
};

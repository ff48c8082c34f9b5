#pragma once

#include <QString>
#include <optional>

// The app's bundled files (sounds, pictures), looked up by name and extension.
class Resources {
public:
    virtual ~Resources() = default;
    // A file path that a player can open, or nullopt when there is no such resource.
    virtual std::optional<QString> file(const QString &name, const QString &extension) const = 0;
};

// Qt resources under ":/resources/<sub>/<name>.<extension>" (sub: sounds, images), copied out to
// a cache folder on first use, since players open files, not resources.
class QtResources : public Resources {
public:
    explicit QtResources(QString cacheFolder);
    std::optional<QString> file(const QString &name, const QString &extension) const override;

private:
    QString m_cacheFolder;
};

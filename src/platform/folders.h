#pragma once

#include <QString>
#include <optional>

// The app's standard folders. Each call locates the folder and creates it when missing;
// nullopt (with *error set) when it cannot be created.
class Folders {
public:
    virtual ~Folders() = default;
    virtual std::optional<QString> documents(QString *error = nullptr) const = 0;
    virtual std::optional<QString> applicationSupport(QString *error = nullptr) const = 0;
    virtual std::optional<QString> temporary(QString *error = nullptr) const = 0;
};

// Folders under fixed paths, created on demand.
class DirectoryFolders : public Folders {
public:
    DirectoryFolders(QString documents, QString applicationSupport, QString temporary);

    std::optional<QString> documents(QString *error = nullptr) const override;
    std::optional<QString> applicationSupport(QString *error = nullptr) const override;
    std::optional<QString> temporary(QString *error = nullptr) const override;

private:
    QString m_documents;
    QString m_support;
    QString m_temporary;
};

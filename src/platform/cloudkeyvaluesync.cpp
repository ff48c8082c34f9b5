/*
 * Mirrors the listed settings keys with a JSON file in the named folder. It reads the whole file
 * into an object. For each key it then pushes the local text, boolean or 64-bit integer into that
 * object, or, when the key is absent locally, pulls the file's value into the settings store.
 * Finally it writes the whole object back. Keys not listed stay in the file untouched. Failures
 * are printed to the console and are not returned to the caller.
 */
#include "platform/cloudkeyvaluesync.h"

#include "platform/atomicfile.h"
#include "platform/console.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

FolderCloudSync::FolderCloudSync(SettingsStore &settings, QString folder)
    : m_settings(settings), m_folder(std::move(folder))
{}

void FolderCloudSync::synchronize(const QStringList &keys)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return;
    const QString path = QDir(m_folder).filePath(QStringLiteral("talvio-cloud.json"));
    // A FIFO or a device there would block the read (or never end it).
    if (atomicfile::isNonRegular(path)) {
        console::print(
            QStringLiteral("Usage counters not synchronised: \"%1\" is not a regular file")
                .arg(path));
        return;
    }
    QJsonObject cloud;
    // A missing file, or one whose content is not a JSON object, yields an empty object, so the
    // sync then works from the local values alone.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        cloud = QJsonDocument::fromJson(file.readAll()).object();

    for (const QString &key : keys) {
        const QVariant local = m_settings.value(key);
        if (local.isValid()) {
            // A local value of any other type, such as a byte array, is neither pushed nor
            // overwritten from the file.
            if (local.typeId() == QMetaType::QString)
                cloud.insert(key, local.toString());
            else if (local.typeId() == QMetaType::Bool)
                cloud.insert(key, local.toBool());
            else if (local.typeId() == QMetaType::LongLong)
                cloud.insert(key, local.toLongLong());
        } else if (cloud.contains(key)) {
            // File values of other JSON kinds (null, arrays, objects) stay in the file and are not
            // pulled into the store.
            const QJsonValue v = cloud.value(key);
            if (v.isString())
                m_settings.setString(key, v.toString());
            else if (v.isBool())
                m_settings.setBool(key, v.toBool());
            else if (v.isDouble())
                m_settings.setInt(key, v.toInteger());
        }
    }
    // The file is rewritten on every call, even when no key changed.
    QString error;
    if (!atomicfile::write(path, QJsonDocument(cloud).toJson(), &error))
        console::print(QStringLiteral("Usage counters not synchronised: ") + error);
}

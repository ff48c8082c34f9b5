/*
 * Implements the settings subcommand. "list" prints every catalogue key with the value the app
 * would read, "get" prints one key's value, and "set" checks a value against the key's kind before
 * writing it. The catalogue is built for the device locale, and keys are matched exactly. Every
 * usage error writes a line to err and returns usageExitCode. A store write that fails turns an
 * otherwise valid set into status 1.
 */
#include "app/settingscommand.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "audio/language.h"
#include "core/settingskeys.h"
#include "platform/locale.h"
#include "platform/settingsstore.h"
#include "services/gptmodel.h"
#include "ui/shell/apptranslations.h"

namespace keys = settingskeys;

namespace {

// Joins every catalogue key with ", " in catalogue order, for the unknown-setting message.
QString acceptedKeys(const QList<keys::Entry> &catalogue)
{
    QStringList names;
    for (const keys::Entry &entry : catalogue)
        names << entry.key;
    return names.join(QStringLiteral(", "));
}

// Raw values of every Language case, in allCases() order, for the unknown-language message.
QString languageNames()
{
    QStringList names;
    for (Language language : languages::allCases())
        names << languages::rawValue(language);
    return names.join(QStringLiteral(", "));
}

// The value the app reads for a key: the stored value when it is of the key's kind (and, for a
// language or model, a raw value), the default otherwise.
QString effectiveValue(const keys::Entry &entry, const SettingsStore &settings)
{
    switch (entry.kind) {
    case keys::Kind::Bool:
        if (const auto v = settings.boolValue(entry.key))
            return *v ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case keys::Kind::Int:
        if (const auto v = settings.intValue(entry.key))
            return QString::number(*v);
        break;
    case keys::Kind::Text:
        if (const auto v = settings.stringValue(entry.key))
            return *v;
        break;
    case keys::Kind::Language:
        // A stored string that names no known language falls through to the default, so list and
        // get show what the app falls back to rather than the unusable stored text.
        if (const auto v = settings.stringValue(entry.key); v && languages::fromRawValue(*v))
            return *v;
        break;
    case keys::Kind::Model:
        if (const auto v = settings.stringValue(entry.key); v && gptmodels::fromRawValue(*v))
            return *v;
        break;
    }
    // With no default, the value is empty, so list prints a line like "key=".
    return entry.defaultValue.value_or(QString());
}

// Checks value against the entry's kind and writes it only when it passes. On rejection nothing is
// written, the stored value stays as it was, one line goes to err and usageExitCode is returned.
int setValue(const keys::Entry &entry, const QString &value, SettingsStore &settings,
             QTextStream &err)
{
    switch (entry.kind) {
    case keys::Kind::Bool:
        if (value != QLatin1String("true") && value != QLatin1String("false")) {
            err << "Invalid value \"" << value << "\" for " << entry.key
                << "; accepted: true, false" << Qt::endl;
            return usageExitCode;
        }
        // Only the exact lowercase words pass; "True" or "1" were turned away above.
        settings.setBool(entry.key, value == QLatin1String("true"));
        return 0;
    case keys::Kind::Int: {
        bool ok = false;
        // Base 10 only, so "0x10" and "1.5" are rejected; a number beyond qint64's range also
        // leaves ok false.
        const qint64 number = value.toLongLong(&ok, 10);
        if (!ok) {
            err << "Invalid value \"" << value << "\" for " << entry.key
                << "; accepted: a decimal integer" << Qt::endl;
            return usageExitCode;
        }
        settings.setInt(entry.key, number);
        return 0;
    }
    case keys::Kind::Text:
        // The screens' language is a translation's name, or empty for the system's.
        if (entry.key == keys::appLanguage && !value.isEmpty() &&
            !apptranslations::names().contains(value)) {
            err << "Unknown app language \"" << value << "\" for " << entry.key
                << "; accepted: " << apptranslations::names().join(QStringLiteral(", "))
                << ", or \"\" for the system's" << Qt::endl;
            return usageExitCode;
        }
        settings.setString(entry.key, value);
        return 0;
    case keys::Kind::Language:
        if (!languages::fromRawValue(value)) {
            err << "Unknown language \"" << value << "\" for " << entry.key
                << "; accepted: " << languageNames() << Qt::endl;
            return usageExitCode;
        }
        settings.setString(entry.key, value);
        return 0;
    case keys::Kind::Model:
        if (!gptmodels::fromRawValue(value)) {
            err << "Unknown model \"" << value << "\" for " << entry.key
                << "; accepted: gpt-3.5-turbo, gpt-4" << Qt::endl;
            return usageExitCode;
        }
        settings.setString(entry.key, value);
        return 0;
    }
    // Reached only when kind holds a value outside the cases above.
    return usageExitCode;
}

} // namespace

// Dispatches on the first argument, with a fixed argument count per action: "get" with no key, or
// "list extra", ends at the usage message.
int runSettingsCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err)
{
    SettingsStore &settings = *platform.context().settings;
    // Built for the device locale, so the defaults that list and get fall back to can differ
    // between machines.
    const QList<keys::Entry> catalogue = keys::catalogue(platform.context().locale->deviceLocale());
    const QString action = arguments.value(0);

    // Returns a copy of the matching entry, or prints the accepted keys and returns nullopt, which
    // the callers turn into usageExitCode.
    auto findEntry = [&](const QString &key) -> std::optional<keys::Entry> {
        for (const keys::Entry &entry : catalogue) {
            if (entry.key == key)
                return entry;
        }
        err << "Unknown setting \"" << key << "\"; accepted: " << acceptedKeys(catalogue)
            << Qt::endl;
        return std::nullopt;
    };

    if (action == QLatin1String("list") && arguments.size() == 1) {
        for (const keys::Entry &entry : catalogue)
            out << entry.key << '=' << effectiveValue(entry, settings) << Qt::endl;
        return 0;
    }
    if (action == QLatin1String("get") && arguments.size() == 2) {
        const auto entry = findEntry(arguments[1]);
        if (!entry)
            return usageExitCode;
        out << effectiveValue(*entry, settings) << Qt::endl;
        return 0;
    }
    if (action == QLatin1String("set") && arguments.size() == 3) {
        const auto entry = findEntry(arguments[1]);
        if (!entry)
            return usageExitCode;
        // A write that fails is reported by the store on the console; the command fails too.
        bool failed = false;
        // Only a writeFailed that arrives while setValue runs is counted; the connection is
        // dropped right after, so later store activity cannot touch the stack variable failed.
        const QMetaObject::Connection watch =
            QObject::connect(&settings, &SettingsStore::writeFailed, [&failed] { failed = true; });
        const int status = setValue(*entry, arguments[2], settings, err);
        QObject::disconnect(watch);
        // A rejected value keeps usageExitCode, a valid value whose write failed gives 1, and a
        // valid value written without a failure gives 0.
        return status == 0 && failed ? 1 : status;
    }
    // Any other action or argument count ends here, including no arguments at all.
    err << "Usage: talvio [--home DIR] settings list | get KEY | set KEY VALUE" << Qt::endl;
    return usageExitCode;
}

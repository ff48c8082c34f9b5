// The translation files: one for every language of the app's list but English (the source),
// each complete (no message unfinished or vanished, no empty translation, every placeholder of
// the source kept), each holding every text of the code as it is now (lupdate run over a copy
// finds nothing new and nothing gone), and each compiled into the app and chosen from the
// system's UI language.
#include "audio/language.h"
#include "ui/shell/apptranslations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString tsDir = QStringLiteral(TALVIO_SOURCE_DIR "/resources/translations");

struct Message {
    QString context;
    QString source;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;
    bool numerus = false;
};

struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString &path)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message =
                Message{context,
                        {},
                        {},
                        {},
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText();
            } else {
                message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            result.messages << message;
        }
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

// %1 … %9, and %n in a text with plural forms.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

// What is wrong with the messages of one file, one line each; empty when nothing is.
QStringList problems(const TsFile &ts)
{
    QStringList found;
    for (const Message &message : ts.messages) {
        const QString where = message.context + QStringLiteral(" \"") + message.source + u'"';
        if (!message.type.isEmpty()) {
            found << message.type + QStringLiteral(": ") + where;
            continue;
        }
        if (message.forms.isEmpty())
            found << QStringLiteral("no translation: ") + where;
        for (const QString &form : message.forms) {
            if (form.trimmed().isEmpty())
                found << QStringLiteral("empty translation: ") + where;
            else if (placeholders(form) != placeholders(message.source))
                found << QStringLiteral("placeholders %1 instead of %2: %3")
                             .arg(placeholders(form).join(u' '),
                                  placeholders(message.source).join(u' '), where);
        }
    }
    return found;
}

// The file names the app's language list asks for: each code but English's, Chinese in both
// scripts.
QStringList expectedNames()
{
    QStringList names;
    for (Language language : languages::allCases()) {
        if (language == Language::English)
            continue;
        if (language == Language::Chinese)
            names << QStringLiteral("zh_CN") << QStringLiteral("zh_TW");
        else
            names << languages::code(language);
    }
    return names;
}

QString tsPath(const QString &name)
{
    return tsDir + QStringLiteral("/talvio_") + name + QStringLiteral(".ts");
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void aFileForEveryLanguageOfTheApp();
    void complete_data();
    void complete();
    void upToDateWithTheCode();
    void chosenFromTheSystemLanguage_data();
    void chosenFromTheSystemLanguage();
    void cleanupTestCase();
};

void TestTranslationFiles::aFileForEveryLanguageOfTheApp()
{
    const QStringList expected = expectedNames();
    QCOMPARE(expected.size(), 22);
    for (const QString &name : expected)
        QVERIFY2(QFile::exists(tsPath(name)), qPrintable(tsPath(name) + " is missing"));
    // And no file for a language the app does not have.
    const QStringList present =
        QDir(tsDir).entryList({QStringLiteral("talvio_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : present) {
        const QString name = file.mid(7).chopped(3);
        QVERIFY2(expected.contains(name), qPrintable(file + " is no language of the app"));
    }
}

void TestTranslationFiles::complete_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : expectedNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTranslationFiles::complete()
{
    QFETCH(QString, name);
    const TsFile ts = readTs(tsPath(name));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, name);
    QVERIFY(ts.messages.size() > 100);
    const QStringList found = problems(ts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// lupdate run over a copy of every file, as `cmake --build build --target update_translations`
// would: a text added to the code shows as unfinished, a text gone from it as vanished.
void TestTranslationFiles::upToDateWithTheCode()
{
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral(TALVIO_SOURCE_DIR "/src"), QStringLiteral("-ts")};
    for (const QString &name : expectedNames()) {
        const QString copy = copies.filePath(QFileInfo(tsPath(name)).fileName());
        QVERIFY(QFile::copy(tsPath(name), copy));
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    for (const QString &name : expectedNames()) {
        const TsFile ts = readTs(copies.filePath(QFileInfo(tsPath(name)).fileName()));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // Only what lupdate changed: the rest is complete()'s.
        const QStringList found = problems(ts).filter(
            QRegularExpression(QStringLiteral("^(unfinished|vanished|obsolete): ")));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("talvio_%1.ts is behind the code (run "
                                           "update_translations and translate):\n%2")
                                .arg(name, found.join(u'\n'))));
    }
}

void TestTranslationFiles::chosenFromTheSystemLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("systemLanguage");
    for (const QString &name : expectedNames()) {
        // As the system gives it: "fr_FR.UTF-8", "zh_TW.UTF-8".
        const QString system =
            name.contains(u'_') ? name : QLocale(name).name() + QStringLiteral(".UTF-8");
        QTest::newRow(qPrintable(name)) << name << system;
    }
}

void TestTranslationFiles::chosenFromTheSystemLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, systemLanguage);
    QCOMPARE(apptranslations::install(*QCoreApplication::instance(), {systemLanguage}), name);
    // The compiled file in the app says what the source file says.
    const TsFile ts = readTs(tsPath(name));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    int compared = 0;
    for (const Message &message : ts.messages) {
        if (message.numerus || message.type == QLatin1String("vanished"))
            continue;
        if (message.source != QLatin1String("Japanese") &&
            message.source != QLatin1String("Stop and transcribe (Space)"))
            continue;
        QCOMPARE(QCoreApplication::translate(message.context.toUtf8().constData(),
                                             message.source.toUtf8().constData()),
                 message.forms.value(0));
        ++compared;
    }
    QCOMPARE(compared, 2);
}

void TestTranslationFiles::cleanupTestCase()
{
    apptranslations::install(*QCoreApplication::instance(), {});
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"

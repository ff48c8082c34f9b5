// The app started with a Chinese, Japanese or Spanish UI language: the main screen, the
// settings and the introduction show translated texts; a text without a translation shows in
// English.
#include "core/settingskeys.h"
#include "ui/shell/apptranslations.h"
#include "ui/uiharness.h"

#include <QQuickWindow>
#include <QTest>

namespace {

// Whether a text item of the window shows exactly this text.
bool showsText(const UiHarness &ui, const QString &text)
{
    // A depth-first walk over every item under the window's content item; an item matches when its
    // text property equals the text exactly.
    std::function<bool(QQuickItem *)> walk = [&](QQuickItem *parent) {
        for (QQuickItem *child : parent->childItems()) {
            if (child->property("text").toString() == text || walk(child))
                return true;
        }
        return false;
    };
    return walk(ui.quickWindow()->contentItem());
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void screensInTheUiLanguage_data();
    void screensInTheUiLanguage();
};

void TestTranslations::cleanup()
{
    // Installing an empty list after each row means no UI language is installed any more, so the
    // next row starts from the untranslated texts.
    apptranslations::install(*QCoreApplication::instance(), {});
}

void TestTranslations::screensInTheUiLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("clearAll");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("enableMicrophone");
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN"} << "设置"
                                        << "全部清除"
                                        << "日语"
                                        << "启用麦克风";
    QTest::newRow("traditional Chinese") << QStringList{"zh-Hant-TW"} << "設定"
                                         << "全部清除"
                                         << "日語"
                                         << "啟用麥克風";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "設定"
                              << "すべて消去"
                              << "日本語"
                              << "マイクを有効にする";
    QTest::newRow("Spanish") << QStringList{"es-ES"} << "Ajustes"
                             << "Borrar todo"
                             << "Japonés"
                             << "Activar el micrófono";
    // With English listed first and Japanese after it, the texts stay in English.
    QTest::newRow("English") << QStringList{"en-US", "ja-JP"} << "Config"
                             << "Clear All"
                             << "Japanese"
                             << "Enable Microphone";
}

void TestTranslations::screensInTheUiLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, config);
    QFETCH(QString, clearAll);
    QFETCH(QString, language);
    QFETCH(QString, enableMicrophone);
    // Installed before the harness is built, so the QML loads with the translations already in
    // place.
    apptranslations::install(*QCoreApplication::instance(), uiLanguages);

    UiHarness ui;
    // A stored native language gives the picker a name whose translation can be checked.
    ui.platform.settings().setString(settingskeys::nativeLanguage, QStringLiteral("Japanese"));
    QVERIFY(ui.load(QStringLiteral("main")));
    QVERIFY(showsText(ui, config));
    ui.click(ui.item(QStringLiteral("configButton")));
    // Polled, since the settings page is created by the push after the click.
    QTRY_VERIFY(ui.item(QStringLiteral("settingsPage")));
    QVERIFY(showsText(ui, clearAll));
    QQuickItem *picker =
        ui.item(QStringLiteral("nativeLanguagePicker"))->property("control").value<QQuickItem *>();
    QCOMPARE(picker->property("currentText").toString(), language);
    // The stored value stays the raw English name.
    QCOMPARE(ui.platform.settings().stringValue(settingskeys::nativeLanguage),
             QStringLiteral("Japanese"));

    // The same harness loads the introduction next, with the same installed translations.
    QVERIFY(ui.load(QStringLiteral("onboarding")));
    QVERIFY(showsText(ui, enableMicrophone));
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

QTEST_MAIN(TestTranslations)
#include "test_settings_translations.moc"

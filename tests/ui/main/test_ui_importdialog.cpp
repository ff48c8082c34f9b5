// "Import audio…" opens a file dialog that can be used: its QML implementation loads (it needs
// modules beyond the app's own), it starts in the user's own folder, and cancelling it changes
// nothing.
#include "core/whisperstate.h"
#include "ui/uiharness.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

class TestImportDialog : public QObject {
    Q_OBJECT
private slots:
    void importButtonOpensAUsableDialog()
    {
        UiHarness ui;
        QVERIFY(ui.load());
        QQuickItem *button = ui.item(QStringLiteral("importButton"));
        QVERIFY(button);
        ui.click(button);
        QObject *dialog = ui.object(QStringLiteral("importDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));

        const QString folder = dialog->property("currentFolder").toUrl().toLocalFile();
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        const QString expected = QDir(music).exists() ? music : QDir::homePath();
        QCOMPARE(QDir(folder).canonicalPath(), QDir(expected).canonicalPath());

        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(ui.state()->messages().size(), 0);
    }
};

QTEST_MAIN(TestImportDialog)
#include "test_ui_importdialog.moc"

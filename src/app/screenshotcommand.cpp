/*
 * Renders one screen of the real window and saves it as a PNG. The arguments are parsed into
 * Options, which carries the first error rather than failing at once. The command then installs
 * translations from the stored language setting, loads TalvioWindow on the chosen screen, resizes
 * it, pumps events for a fixed time so stored notes and transitions settle, and grabs the window's
 * image.
 */
#include "app/screenshotcommand.h"

#include "platform/locale.h"
#include "ui/shell/apptranslations.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/window.h"
#include "core/settingskeys.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSize>

namespace {

// Defaults to 390x844 pixels on the main screen; an empty error means the options can be used.
struct Options {
    QString outFile;
    QSize size{390, 844};
    QString screen = QStringLiteral("main");
    QString error;
};

Options parse(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // An option given last, with no value, falls to the final branch and is reported as
        // unexpected.
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QLatin1String("--size") && hasValue) {
            const auto match =
                QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments[++i]);
            // toInt gives 0 on an empty or overflowing capture, so a failed match also fails the
            // range check; sides run from 100 to 8000 inclusive, so "50x844" is refused and
            // "8000x8000" accepted.
            const int w = match.captured(1).toInt();
            const int h = match.captured(2).toInt();
            if (!match.hasMatch() || w < 100 || h < 100 || w > 8000 || h > 8000) {
                options.error = QStringLiteral("Invalid size \"%1\"; expected WxH, e.g. 390x844")
                                    .arg(arguments[i]);
                return options;
            }
            options.size = QSize(w, h);
        } else if (arg == QLatin1String("--screen") && hasValue) {
            options.screen = arguments[++i];
            static const QStringList screens{QStringLiteral("main"), QStringLiteral("settings"),
                                             QStringLiteral("onboarding")};
            if (!screens.contains(options.screen)) {
                options.error = QStringLiteral("Unknown screen \"%1\"; accepted: main, "
                                               "settings, onboarding")
                                    .arg(options.screen);
                return options;
            }
        } else if (!arg.startsWith(u'-') && options.outFile.isEmpty()) {
            options.outFile = arg;
        } else {
            options.error = QStringLiteral("Unexpected argument \"%1\"").arg(arg);
            return options;
        }
    }
    // Without an output file, the full usage line is the error.
    if (options.outFile.isEmpty())
        options.error = QStringLiteral("Usage: talvio [--home DIR] screenshot OUT.png "
                                       "[--size WxH] [--screen main|settings|onboarding]");
    return options;
}

// Lets the stored notes arrive and the transitions settle.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // processEvents runs for at most 20 ms at a time, so the clock is checked often; the wait is a
    // fixed time, not tied to any signal.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int runScreenshotCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &,
                         QTextStream &err)
{
    const Options options = parse(arguments);
    if (!options.error.isEmpty()) {
        err << options.error << Qt::endl;
        return usageExitCode;
    }
    // A plain QCoreApplication cannot show a window, and the cast gives null for it.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "The screenshot command needs a GUI application object" << Qt::endl;
        return 1;
    }
    // Without a display there is no GPU context to render with.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    UrlReviewPrompt noPrompt;
    apptranslations::install(
        *QCoreApplication::instance(),
        apptranslations::preferring(
            platform.context().settings->stringValue(settingskeys::appLanguage).value_or(QString()),
            platform.context().locale->preferredLanguages()));
    // options.screen has been checked to be main, settings or onboarding.
    TalvioWindow window(platform.context(), noPrompt, options.screen);
    if (!window.load())
        return 1;
    QQuickWindow *quickWindow = window.window();
    quickWindow->resize(options.size);
    // A fixed 800 ms for the notes to arrive and animations to finish before the grab.
    settle(800);
    const QImage image = quickWindow->grabWindow();
    // A failed grab (null image) and a failed save get the same message.
    if (image.isNull() || !image.save(options.outFile, "PNG")) {
        err << "Cannot write " << options.outFile << Qt::endl;
        return 1;
    }
    return 0;
}

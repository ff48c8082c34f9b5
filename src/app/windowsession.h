#pragma once

#include <QString>
#include <QUrl>

class DesktopPlatform;
class QGuiApplication;
struct DataRoot;

// Asks the window already running on root, if any, to come forward; true when one did.
bool bringRunningWindowForward(const DataRoot &root);

// Opens the window and runs the event loop until it closes (or SIGTERM or SIGINT ends it the
// same way), with everything around it: the control socket of the platform's data root, the
// tray, the global shortcut, typing notes into other windows, and the app's own relay at relay
// when that is the built-in address (started beside the window, not before it).
// relayProblem, when not empty, says what is wrong with the relay's address; the window shows
// it, and what goes wrong starting the relay.
int runWindow(QGuiApplication &app, DesktopPlatform &platform, const QUrl &relay,
              const QString &relayProblem = {});

#pragma once

#include <QString>

class DesktopPlatform;
class QGuiApplication;
struct DataRoot;

// Asks the window already running on root, if any, to come forward; true when one did.
bool bringRunningWindowForward(const DataRoot &root);

// Opens the window and runs the event loop until it closes (or SIGTERM or SIGINT ends it the
// same way), with everything around it: the control socket of the platform's data root, the
// tray, the global shortcut and typing notes into other windows. relayProblem, when not empty,
// says what is wrong with the relay (a refused address, an embedded relay that would not
// start); the window shows it.
int runWindow(QGuiApplication &app, DesktopPlatform &platform, const QString &relayProblem = {});

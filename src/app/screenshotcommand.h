#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio [--home DIR] screenshot OUT.png [--size WxH] [--screen main|settings|onboarding]
// Renders that screen with the current data, without a display, and saves it as PNG. Needs a
// QGuiApplication (on the offscreen platform when there is no display).
int runScreenshotCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                         QTextStream &err);

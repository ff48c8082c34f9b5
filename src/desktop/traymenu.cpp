/*
 * Builds the tray icon and its menu once in the constructor, and setState() keeps them in step
 * with the app. The menu's actions only forward to this object's signals, and a left click on the
 * icon also emits showRequested(). The menu is made without a parent and held by a unique pointer,
 * while the icon is a child of this object. iconFor() draws the badge that tells the three looks
 * apart.
 */
#include "desktop/traymenu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

TrayMenu::TrayMenu(QObject *parent)
    : QObject(parent), m_menu(std::make_unique<QMenu>()),
      m_icon(new QSystemTrayIcon(iconFor(Look::Idle), this))
{
    // Kept so that setState() can switch its text between Record and Stop. The object names let
    // each action be looked up by name.
    m_record = m_menu->addAction(tr("Record"), this, &TrayMenu::recordToggled);
    m_record->setObjectName(QStringLiteral("trayRecord"));
    m_menu->addAction(tr("Show Talvio"), this, &TrayMenu::showRequested)
        ->setObjectName(QStringLiteral("trayShow"));
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit"), this, &TrayMenu::quitRequested)
        ->setObjectName(QStringLiteral("trayQuit"));
    m_icon->setContextMenu(m_menu.get());
    m_icon->setToolTip(QStringLiteral("Talvio"));
    // A left click shows the window, as panels do for most apps.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            emit showRequested();
    });
}

TrayMenu::~TrayMenu() = default;

bool TrayMenu::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayMenu::show()
{
    m_icon->show();
}

void TrayMenu::setState(bool recording, bool processing)
{
    // Recording outranks processing: when both are true, the look is Recording.
    const Look look = recording ? Look::Recording : processing ? Look::Processing : Look::Idle;
    m_record->setText(recording ? tr("Stop") : tr("Record"));
    // When the look is unchanged, the icon and tooltip are not redrawn.
    if (look == m_look)
        return;
    m_look = look;
    m_icon->setIcon(iconFor(look));
    m_icon->setToolTip(look == Look::Recording    ? tr("Talvio: recording")
                       : look == Look::Processing ? tr("Talvio: processing")
                                                  : QStringLiteral("Talvio"));
}

// The app's icon, with a red dot while recording and an amber one while processing.
QIcon TrayMenu::iconFor(Look look)
{
    const QIcon app(QStringLiteral(":/app/app.talvio.Talvio.svg"));
    if (look == Look::Idle)
        return app;
    QIcon icon;
    // Several sizes are drawn so that the panel can pick the one that fits.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap = app.pixmap(size, size);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, qMax(1, size / 16)));
        painter.setBrush(look == Look::Recording ? QColor(0xe5, 0x39, 0x35)
                                                 : QColor(0xff, 0xb3, 0x00));
        // The dot is half the icon's size and sits in the bottom-right corner, one pixel in. At 32
        // pixels it is a 16-pixel circle at (15, 15) with a 2-pixel white outline.
        const int dot = size / 2;
        painter.drawEllipse(QRect(size - dot - 1, size - dot - 1, dot, dot));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

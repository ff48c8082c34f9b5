#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT end the app the way closing its window does: QCoreApplication::quit() on
// the main thread, then the usual teardown (notes written, the relay it started stopped, exit
// status 0). The signal handler only writes a byte to a pipe; the event loop reads it. A second
// signal of the same kind, while the first quit is under way, ends the process at once.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    // Puts the default handlers back.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // False when the pipe or the handlers could not be set up (the signals then end the app
    // without its teardown, as before).
    bool isInstalled() const { return m_notifier != nullptr; }
    // A signal has been read. quit() does nothing before the event loop runs, so a signal read
    // while starting (in a nested loop) is looked for before entering it.
    bool quitRequested() const { return m_quitRequested; }

signals:
    // A signal arrived; quit() follows on the same turn.
    void received(int signalNumber);

private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
    bool m_quitRequested = false;
};

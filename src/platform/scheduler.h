#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

// Delayed steps on the main thread, in the app's seconds. Tests run the clock faster: with a
// scale of 0.001, 180 seconds pass in 180 ms of real time.
class Scheduler {
public:
    explicit Scheduler(double scale = 1.0) : m_scale(scale) {}

    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    int toMilliseconds(double seconds) const { return int(seconds * 1000.0 * m_scale); }

    // Runs fn once after the given seconds, unless context is destroyed or the returned timer is
    // stopped or deleted first (deleting the timer cancels the step).
    QTimer *after(double seconds, QObject *context, std::function<void()> fn) const
    {
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        // A coarse timer may fire up to 5 % early: a three-minute limit would cut a recording
        // nine seconds short.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, context, [timer, fn = std::move(fn)] {
            fn();
            timer->deleteLater();
        });
        timer->start(toMilliseconds(seconds));
        return timer;
    }

private:
    double m_scale;
};

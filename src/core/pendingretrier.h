#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class PendingRecordings;
class RelayStatus;
class Scheduler;

// Sends the recordings kept for network reasons again by themselves once the relay answers:
// it probes the relay with growing pauses (5 s doubling to 5 min), and when the relay answers
// retries one recording at a time, the next right after one has become a note. Never more than
// one retry is in flight, the user's own included. A busy relay is tried again like an absent
// one, never given up on, and not before the time it asked for.
class PendingRetrier : public QObject {
    Q_OBJECT
public:
    static constexpr double firstPauseSeconds = 5;
    static constexpr double longestPauseSeconds = 300;
    // A relay asking for a longer wait is asked again after this long.
    static constexpr double longestHoldOffSeconds = 3600;

    PendingRetrier(PendingRecordings &pending, RelayStatus &relay, const Scheduler &scheduler,
                   QObject *parent = nullptr);

    double pauseSeconds() const { return m_pause; }

    // A retry of a kept recording ended: as a note (the relay answers: the next one at once) or
    // kept still (wait longer).
    void retryEnded(const QString &id, bool becameNote);
    // The relay answered busy, asking for retryAfterSeconds (-1: it did not say): the next
    // attempt waits at least that long, and at least the pause its back-off has reached.
    void relayBusy(int retryAfterSeconds);

signals:
    // The relay answers and nothing is being sent: this kept recording should go now.
    void retryWanted(const QString &id);

private:
    QString nextNetworkItem() const;
    void schedule(double seconds);
    void probe();

    PendingRecordings &m_pending;
    RelayStatus &m_relay;
    const Scheduler &m_scheduler;
    QPointer<QTimer> m_timer;
    bool m_probing = false;
    double m_pause = firstPauseSeconds;
    double m_holdOff = 0; // the busy relay's wait, still to be applied to the next attempt
};

#pragma once

#include "core/whisperstate.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// Waits until no request of the state is in flight and the outcome is known, then lets the
// work those last replies queued (the note's append and save, its tags) run before returning.
class RequestCompletion : public QObject {
public:
    explicit RequestCompletion(WhisperState &state) : m_state(state)
    {
        connect(&state, &WhisperState::messageAppended, this, [this](int index) {
            m_noteId = m_state.messages().at(index).id;
            check();
        });
        connect(&state, &WhisperState::transcriptionFailed, this, [this](const QString &reason) {
            m_failure = reason;
            check();
        });
        connect(&state, &WhisperState::voiceSearchTextChanged, this, [this] {
            m_searched = true;
            check();
        });
        connect(&state, &WhisperState::requestsInFlightChanged, this, &RequestCompletion::check);
    }

    void wait()
    {
        m_guard.setSingleShot(true);
        connect(&m_guard, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        keepWaiting();
        check();
        m_loop.exec();
    }

    // Work is still going on (a long file's next piece): the time allowed starts again.
    void keepWaiting() { m_guard.start(std::chrono::minutes(10)); }

    void fail(const QString &reason)
    {
        m_failure = reason;
        check();
    }

    // The outcome is known by other means (a kept recording's retry ended).
    void finish()
    {
        m_finished = true;
        check();
    }

    std::optional<QUuid> noteId() const { return m_noteId; }
    QString failure() const { return m_failure; }
    bool searched() const { return m_searched; }

private:
    bool settled() const
    {
        return m_state.requestsInFlight() == 0 &&
               (m_noteId || !m_failure.isEmpty() || m_searched || m_finished);
    }

    void check()
    {
        if (!settled() || m_checking)
            return;
        // Two more turns: replies queue their follow-up work (the append, the tags) on the turn
        // they arrive.
        m_checking = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_checking = false;
                        if (settled())
                            m_loop.quit();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    WhisperState &m_state;
    QEventLoop m_loop;
    QTimer m_guard;
    std::optional<QUuid> m_noteId;
    QString m_failure;
    bool m_searched = false;
    bool m_finished = false;
    bool m_checking = false;
};

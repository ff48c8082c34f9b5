#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class ReviewPrompt;
#include "core/whisperstate.h"

// Answers the state's "taskFinished" notification with the platform's review prompt, at most
// once per installation: the stored flag canPopReviewRequest is cleared on the first request.
class ReviewRequester : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
public:
    explicit ReviewRequester(QObject *parent = nullptr);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    // The prompt to show; by default the one of the services of the engine that made this.
    void setPrompt(ReviewPrompt *prompt) { m_prompt = prompt; }

public slots:
    void taskFinished();

signals:
    void stateChanged();

private:
    ReviewPrompt *prompt() const;

    QPointer<WhisperState> m_state;
    QMetaObject::Connection m_connection;
    ReviewPrompt *m_prompt = nullptr;
};

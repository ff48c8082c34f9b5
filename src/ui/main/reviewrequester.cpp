#include "ui/main/reviewrequester.h"

#include "core/console.h"
#include "core/whisperstate.h"
#include "platform/reviewprompt.h"
#include "ui/main/uiservices.h"

ReviewRequester::ReviewRequester(QObject *parent) : QObject(parent)
{
    if (UiServices *services = UiServices::current())
        m_prompt = services->reviewPrompt();
}

void ReviewRequester::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    disconnect(m_connection);
    m_state = state;
    if (m_state)
        m_connection =
            connect(m_state, &WhisperState::taskFinished, this, &ReviewRequester::taskFinished);
    emit stateChanged();
}

void ReviewRequester::taskFinished()
{
    console::print(QStringLiteral(">>>>> received"));
    if (!m_state || !m_state->canPopReviewRequest())
        return;
    if (m_prompt)
        m_prompt->requestReview();
    m_state->setCanPopReviewRequest(false);
}

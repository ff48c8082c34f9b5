/*
 * Finds the prompt and, when the state finishes a task while its flag is still set, asks for one
 * review and then clears the flag. The prompt comes from setPrompt if given, otherwise from the
 * services of the engine that made this object.
 */
#include "ui/main/reviewrequester.h"

#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/reviewprompt.h"
#include "ui/shell/uiservices.h"

ReviewRequester::ReviewRequester(QObject *parent) : QObject(parent) {}

ReviewPrompt *ReviewRequester::prompt() const
{
    if (m_prompt)
        return m_prompt;
    const UiServices *services = UiServices::of(this);
    return services ? services->reviewPrompt() : nullptr;
}

void ReviewRequester::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    // The old state's connection is dropped, so a replaced state no longer triggers requests.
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
    if (ReviewPrompt *shown = prompt())
        shown->requestReview();
    // The flag is cleared even when no prompt was found.
    m_state->setCanPopReviewRequest(false);
}

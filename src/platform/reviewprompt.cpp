/*
 * Opens the configured review address in the browser. When TALVIO_REVIEW_URL is unset, the address
 * is empty, so requestReview does nothing.
 */
#include "platform/reviewprompt.h"

#include <QDesktopServices>

void UrlReviewPrompt::requestReview()
{
    if (m_address.isValid() && !m_address.isEmpty())
        QDesktopServices::openUrl(m_address);
}

QUrl UrlReviewPrompt::configuredAddress()
{
    const QString text = qEnvironmentVariable("TALVIO_REVIEW_URL");
    return text.isEmpty() ? QUrl() : QUrl(text);
}

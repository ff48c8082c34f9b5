#pragma once

#include <QUrl>

// The platform's app-review prompt. Desktops have none: the desktop implementation opens a
// configured review address in the browser, or does nothing when none is configured.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual void requestReview() = 0;
};

class UrlReviewPrompt : public ReviewPrompt {
public:
    explicit UrlReviewPrompt(QUrl address = {}) : m_address(std::move(address)) {}
    QUrl address() const { return m_address; }
    void requestReview() override;

    // TALVIO_REVIEW_URL when set, else no address.
    static QUrl configuredAddress();

private:
    QUrl m_address;
};

#pragma once

#include <QObject>

// Whether the app is working on a recording (isProcessing) and how many of its relay requests
// are still unanswered. A request that ends without a note lowers isProcessing only when no
// other request is left.
class RequestActivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isProcessing() const { return m_isProcessing; }
    void setIsProcessing(bool value)
    {
        if (m_isProcessing == value)
            return;
        m_isProcessing = value;
        emit isProcessingChanged();
    }
    int requestsInFlight() const { return m_requestsInFlight; }

    void requestStarted()
    {
        ++m_requestsInFlight;
        emit requestsInFlightChanged();
    }
    void requestEnded()
    {
        --m_requestsInFlight;
        emit requestsInFlightChanged();
    }
    void leaveProcessingIfIdle()
    {
        if (m_requestsInFlight == 0)
            setIsProcessing(false);
    }

signals:
    void isProcessingChanged();
    void requestsInFlightChanged();

private:
    bool m_isProcessing = false;
    int m_requestsInFlight = 0;
};

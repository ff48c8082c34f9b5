#pragma once

#include "services/relayreply.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

class QNetworkReply;

namespace relay {

// Watches one reply on the network thread: reads its body as it arrives and counts it whatever
// the framing (Content-Length, chunked or until close), aborts it at the size bound or at the
// deadline, and reports once how it ended. Qt's own buffer for the reply is kept small, so a
// relay that sends without end is held back by the connection rather than by memory.
class ReplyReader : public QObject {
public:
    using Done = std::function<void(ReplyOutcome)>;

    // Takes ownership of the reply.
    ReplyReader(QNetworkReply *reply, const ReplyPolicy &policy, Done done);
    ~ReplyReader() override;

    // Aborts the reply; done is never called.
    void cancel();

    static constexpr qint64 readBufferBytes = 256 * 1024;

private:
    void readAvailable();
    void refuseIfTooLarge(qint64 size);
    void finish();
    ReplyOutcome outcome();

    QNetworkReply *m_reply;
    ReplyPolicy m_policy;
    Done m_done;
    QByteArray m_body;
    QTimer m_deadline;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
};

} // namespace relay

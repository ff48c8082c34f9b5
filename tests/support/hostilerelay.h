#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <atomic>

// A relay that means harm, on 127.0.0.1 at a random port, served from a thread of its own so
// that a test may block (waiting for a child process, or in a busy main thread) while it works.
// Every POST is answered the one way it was made for; a GET to any path is counted as a fetch
// and answered with a 1x1 PNG, so a test can point markup at it and see whether anything
// followed the markup.
class HostileRelay {
public:
    enum class Behaviour {
        soundNote,      // {"text":"a sound note"}: the well-behaved answer
        endlessChunked, // 200, chunked framing, chunks without end
        endlessClose,   // 200, no length, bytes until the client hangs up
        trickle,        // announces 1 KiB, then sends one byte every 200 ms
        endlessHeaders, // a header section that never ends, one line every 10 ms
        gzipBomb,       // a small gzip body that inflates to 256 MiB of spaces inside a string
        markupText,     // a transcript holding HTML, an image address and terminal escapes
        invalidUtf8,    // a JSON string holding bytes that are not UTF-8
        nestingBomb,    // 100,000 nested arrays
        hugeText,       // a valid transcript just under the 16 MiB reply bound
    };

    explicit HostileRelay(Behaviour behaviour);
    ~HostileRelay();

    QUrl url() const;
    // Where markupText's image points: the relay itself.
    QByteArray imageUrl() const;
    // The transcript markupText sends, as the note should show it.
    static QString markupTranscript(const QByteArray &imageUrl);

    int posts() const { return m_posts.load(); }
    int fetches() const { return m_fetches.load(); }
    // Bytes of reply body written so far, over all connections.
    qint64 bytesSent() const { return m_bytesSent.load(); }

private:
    friend class HostileServer;
    Behaviour m_behaviour;
    QThread m_thread;
    QObject *m_server = nullptr; // lives on m_thread
    std::atomic<int> m_port{0};
    std::atomic<int> m_posts{0};
    std::atomic<int> m_fetches{0};
    std::atomic<qint64> m_bytesSent{0};
};

Q_DECLARE_METATYPE(HostileRelay::Behaviour)

/*
 * Sets up end-to-end flow tests: a fake platform pointed at a fake relay's URL, a WhisperState
 * built on that platform's context, and helpers to script relay replies, filter recorded requests
 * and wait for notes. Members are declared with console, relay and platform before state, so those
 * three are constructed first and destroyed after the state.
 */
#pragma once

#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/fakerelay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// A WhisperState on a fresh temporary home, talking to a FakeRelay through the real clients.
struct FlowFixture {
    FlowFixture()
    {
        // Done before the state exists, so the state is built on a context that already names the
        // fake relay.
        platform.setRelayUrl(relay.url());
        state = std::make_unique<WhisperState>(platform.context());
        settle();
    }

    // Runs everything already queued on the main thread (and what that queues).
    void settle()
    {
        // Each round also runs the meta-calls posted by the round before it; anything posted more
        // than five rounds deep stays queued.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    static ScriptedReply chatReply(const QString &content)
    {
        // The smallest chat-completion reply: one choice holding an assistant message and a stop
        // reason.
        const QJsonObject choice{
            {"index", 0},
            {"message", QJsonObject{{"role", "assistant"}, {"content", content}}},
            {"finish_reason", "stop"}};
        return ScriptedReply::json(
            200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson());
    }

    static ScriptedReply transcriptReply(const QString &text)
    {
        return ScriptedReply::json(200, QJsonDocument(QJsonObject{{"text", text}}).toJson());
    }

    // The prompt of a recorded chat request.
    static QString promptOf(const RecordedRequest &request)
    {
        return QJsonDocument::fromJson(request.body)
            .object()["messages"]
            .toArray()[0]
            .toObject()["content"]
            .toString();
    }

    // Keeps the relay's recorded requests whose service matches, in their recorded order.
    QList<RecordedRequest> requestsFor(const QByteArray &service) const
    {
        QList<RecordedRequest> result;
        for (const RecordedRequest &r : relay.requests())
            if (r.service() == service)
                result << r;
        return result;
    }

    // Writes only the first 16 bytes of a WAV header, with dots for the size field, not a complete
    // file.
    QString writeRecording(const QString &name = QStringLiteral("REC.wav"))
    {
        QDir().mkpath(platform.documentsFolder());
        const QString path = QDir(platform.documentsFolder()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("RIFF....WAVEfmt "));
        return path;
    }

    // Waits until the note count reaches n.
    bool waitForNotes(int n, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (state->messages().size() < n && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        settle();
        // The count is checked again after settle, so updates queued while waiting are counted.
        return state->messages().size() >= n;
    }

    ConsoleCapture console;
    FakeRelay relay;
    FakePlatform platform;
    std::unique_ptr<WhisperState> state;
};

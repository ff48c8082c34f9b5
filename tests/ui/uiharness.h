#pragma once

#include "app/window.h"
#include "core/message.h"
#include "platform/reviewprompt.h"
#include "support/fakeplatform.h"
#include "support/notes.h"

#include <QQuickItem>
#include <QStringList>
#include <memory>

class WhisperState;

class CountingReviewPrompt : public ReviewPrompt {
public:
    int requests = 0;
    void requestReview() override { ++requests; }
};

// The real window on a fake platform (temporary home), offscreen, with the QML warnings kept.
class UiHarness {
public:
    UiHarness();
    ~UiHarness();

    FakePlatform platform;
    CountingReviewPrompt review;

    // Stores notes as a previous session would have left them.
    void storeNotes(const QList<Message> &notes);
    // Loads the window ("" follows isFirstLaunch) and waits until it is exposed and the
    // stored notes are published.
    bool load(const QString &forcedScreen = QStringLiteral("main"));
    // Takes the window down as quitting does; the platform stays.
    void unload();

    TalvioWindow &window() const { return *m_window; }
    QQuickWindow *quickWindow() const { return m_window->window(); }
    WhisperState *state() const { return m_window->whisperState(); }
    const QStringList &warnings() const { return m_warnings; }

    QQuickItem *item(const QString &objectName) const;
    QList<QQuickItem *> items(const QString &objectName) const;
    QObject *object(const QString &objectName) const;
    // The first item of that name under root in the visual tree (delegates included).
    static QQuickItem *find(QQuickItem *root, const QString &objectName);
    // The named item inside a note row's bubble.
    static QQuickItem *inBubble(QQuickItem *row, const QString &objectName);
    // Items that are visible together with all their ancestors.
    static bool isShown(const QQuickItem *item);
    // A left click in the middle of the item, through the window.
    void click(QQuickItem *item) const;
    // The rows of the note list, in list order.
    QList<QQuickItem *> noteRows() const;
    QQuickItem *rowWithText(const QString &text) const;

private:
    std::unique_ptr<TalvioWindow> m_window;
    QStringList m_warnings;
};

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

// The three dots of the typing indicator. Each dot starts its own chain of steps when shown; a
// step flips one dot between full size and 0.4 and hands over to the next dot after an
// interval, so every dot keeps growing and shrinking in turn.
class TypingDots : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> scales READ scales NOTIFY scalesChanged)
    // Time between the steps of a chain, in milliseconds (0.5 s).
    Q_PROPERTY(int stepInterval READ stepInterval WRITE setStepInterval NOTIFY stepIntervalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit TypingDots(QObject *parent = nullptr);

    static QList<qreal> initialScales() { return {1.0, 0.7, 0.4}; }
    // A full-size dot shrinks; any other grows to full size.
    static qreal flipped(qreal scale) { return scale == 1.0 ? 0.4 : 1.0; }

    QList<qreal> scales() const { return m_scales; }
    int stepInterval() const { return m_stepInterval; }
    void setStepInterval(int ms);
    bool running() const { return m_running; }

    // Starts the three chains from the initial scales.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void scalesChanged();
    void stepIntervalChanged();
    void runningChanged();

private:
    void step(int dot);

    QList<qreal> m_scales = initialScales();
    int m_stepInterval = 500;
    bool m_running = false;
    // Chains of an earlier start must not run on after a restart.
    int m_generation = 0;
};

#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QQmlEngine>

// The screens' animation curves that are more than a stock easing.
//
// The record control changes its look with a spring of response 0.5 s and damping fraction
// 0.825: a damped oscillator with period 0.5 s undamped, released at rest and at distance 1
// from its target. So close to critical damping it overshoots by about 1 %, which no eye sees;
// it is 99.8 % there after 0.6 s, the animation's length.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QEasingCurve recordSpring READ recordSpring CONSTANT)
    Q_PROPERTY(int recordSpringDuration READ recordSpringDuration CONSTANT)
public:
    using QObject::QObject;

    static constexpr double springResponse = 0.5;
    static constexpr double springDampingFraction = 0.825;

    static QEasingCurve recordSpring();
    static int recordSpringDuration() { return 600; }
    // How far the spring has moved toward its target after `seconds` (0 at the start).
    static double springProgress(double seconds);
};

/*
 * Paints a stroked sine wave. Any change to frequency or amplitude emits shapeChanged, and any
 * change to colour or line width emits strokeChanged. Both signals trigger update, so the item
 * repaints. Each paint rebuilds the path from the item's current size through the static points
 * and path functions.
 */
#include "ui/onboarding/sinewave.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

SineWave::SineWave(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SineWave::shapeChanged, this, [this] { update(); });
    connect(this, &SineWave::strokeChanged, this, [this] { update(); });
}

QList<QPointF> SineWave::points(QSizeF size, qreal frequency, qreal amplitude)
{
    const qreal w = size.width();
    const qreal middle = size.height() / 2;
    QList<QPointF> result;
    // The negated comparison also rejects a NaN width.
    if (!(w > 0))
        return result;
    // There is one point for each whole x from 0 to the width. A width of 100 gives 101 points.
    result.reserve(qsizetype(w) + 1);
    for (int x = 0; x <= w; ++x)
        result << QPointF(x, middle + std::sin(x / w * std::numbers::pi * frequency) * amplitude);
    return result;
}

QPainterPath SineWave::path(QSizeF size, qreal frequency, qreal amplitude)
{
    const QList<QPointF> wave = points(size, frequency, amplitude);
    QPainterPath result;
    if (wave.isEmpty())
        return result;
    // The first point already sits at (0, h/2), so this move and the first line meet at the same
    // place.
    result.moveTo(0, size.height() / 2);
    for (const QPointF &point : wave)
        result.lineTo(point);
    return result;
}

void SineWave::setFrequency(qreal value)
{
    if (qFuzzyCompare(value, m_frequency))
        return;
    m_frequency = value;
    emit shapeChanged();
}

void SineWave::setAmplitude(qreal value)
{
    if (qFuzzyCompare(value, m_amplitude))
        return;
    m_amplitude = value;
    emit shapeChanged();
}

void SineWave::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit strokeChanged();
}

void SineWave::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    emit strokeChanged();
}

void SineWave::paint(QPainter *painter)
{
    QPen pen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A limit of 10 keeps the sharp turns of a wave with few points mitred rather than cut off.
    pen.setMiterLimit(10);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The path is built again on every paint from the current size.
    painter->drawPath(path(size(), m_frequency, m_amplitude));
}

#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QSizeF>

// One stroked sine wave across the item: `frequency` half periods over the width, `amplitude`
// points above and below the middle line. Nothing of it is animated; the views move the item.
class SineWave : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal frequency READ frequency WRITE setFrequency NOTIFY shapeChanged)
    Q_PROPERTY(qreal amplitude READ amplitude WRITE setAmplitude NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY strokeChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY strokeChanged)
public:
    explicit SineWave(QQuickItem *parent = nullptr);

    // The wave in a rectangle of the given size: it starts at (0, h/2) and runs in straight
    // segments through one point for each whole x from 0 up to the width, at
    // h/2 + sin(x / w * pi * frequency) * amplitude. A width of 0 (or less) has no wave: no
    // points and an empty path.
    static QList<QPointF> points(QSizeF size, qreal frequency, qreal amplitude);
    // The open path through those points, to be stroked.
    static QPainterPath path(QSizeF size, qreal frequency, qreal amplitude);

    qreal frequency() const { return m_frequency; }
    void setFrequency(qreal value);
    qreal amplitude() const { return m_amplitude; }
    void setAmplitude(qreal value);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    void paint(QPainter *painter) override;

signals:
    void shapeChanged();
    void strokeChanged();

private:
    qreal m_frequency = 2;
    qreal m_amplitude = 10;
    QColor m_color = Qt::white;
    qreal m_lineWidth = 3;
};

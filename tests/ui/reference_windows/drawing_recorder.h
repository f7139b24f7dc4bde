// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QTextItem>

// A paint device that keeps what is drawn on it instead of pixels: each run of text with the
// box it takes, its colour and font, and each line and rectangle, all in the device's pixels.
// A test reads a drawing back from it as a pupil reads the picture: which words and digits
// stand where, and where the rules run.
class DrawingRecorder : public QPaintDevice, private QPaintEngine
{
  public:
    struct Text {
        QString text;
        QRectF box; // from the top of the font's ascent to the bottom of its descent
        QColor colour;
        QFont font;
        qreal baseline;
    };
    struct Line {
        QLineF line;
        QColor colour;
    };
    struct Fill {
        QRectF rect;
        QColor colour;
    };

    explicit DrawingRecorder(QSize size) : QPaintEngine(AllFeatures), size(size) {}

    QList<Text> texts;
    QList<Line> lines; // rectangles' outlines too, as four lines
    QList<Fill> fills;

    QPaintEngine* paintEngine() const override
    {
        return const_cast<QPaintEngine*>(static_cast<const QPaintEngine*>(this));
    }

  protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(metric);
        }
    }

  private:
    using QPaintEngine::drawLines;
    using QPaintEngine::drawRects;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
        if (state.state() & DirtyBrush)
            brush = state.brush();
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts << Text{item.text(), transform.mapRect(box), pen.color(), item.font(),
                      transform.map(p).y()};
    }

    void drawLines(const QLineF* given, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines << Line{transform.map(given[i]), pen.color()};
    }

    void drawRects(const QRectF* given, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r = transform.mapRect(given[i]);
            if (brush.style() != Qt::NoBrush)
                fills << Fill{r, brush.color()};
            if (pen.style() != Qt::NoPen)
                for (const QLineF& side :
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())})
                    lines << Line{side, pen.color()};
        }
    }

    // Curves (the diagrams' circles) are checked on their pixels, not here.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    QSize size;
    QPen pen;
    QBrush brush;
    QTransform transform;
};

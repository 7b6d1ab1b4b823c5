#include "tools/skin/StepIconPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "tools/skin/Palette.h"
#include "tools/skin/Shapes.h"

namespace orvex::skin {
namespace {

using namespace colour;

// One colour per kind of step, so a list reads at a glance.
constexpr QRgb kDelayColour = 0xFFFFB84D;   // amber
constexpr QRgb kKeyColour = kAccent;         // presses and releases
constexpr QRgb kMoveColour = 0xFF6BE38A;    // pointer moves
constexpr QRgb kRepeatColour = 0xFFB993FF;  // repeat blocks
constexpr QRgb kUnknownColour = 0xFF8A93A3;

// A filled triangle pointing in direction (dx, dy) with its tip at tip.
void Arrowhead(QPainter& p, QPointF tip, qreal dx, qreal dy, qreal size, const QColor& colour)
{
    const QPointF back(tip.x() - dx * size, tip.y() - dy * size);
    const QPointF side(-dy * size * 0.62, dx * size * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

void DrawDelay(QPainter& p)
{
    const QColor c = Colour(kDelayColour);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Colour(kDelayColour, 40));
    p.drawEllipse(QPointF(10, 10.5), 7.2, 7.2);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10.5), QPointF(10, 5.8));
    p.drawLine(QPointF(10, 10.5), QPointF(13.4, 12.4));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(10, 10.5), 1.2, 1.2);
}

// A key cap with an arrow: down for a press, up for a release.
void DrawKey(QPainter& p, bool press)
{
    const QColor c = Colour(kKeyColour, press ? 255 : 190);
    const QPainterPath cap = ChamferedPath(QRectF(2.5, 4.5, 15, 13), {3, 0, 3, 0});
    p.setBrush(press ? Colour(kAccentDeep) : Colour(kSurface2));
    p.setPen(QPen(c, 1.3));
    p.drawPath(cap);
    p.setPen(QPen(Colour(0xFFFFFFFF), 1.7, Qt::SolidLine, Qt::RoundCap));
    if (press) {
        p.drawLine(QPointF(10, 7), QPointF(10, 11.5));
        Arrowhead(p, QPointF(10, 15.2), 0, 1, 4.2, Colour(0xFFFFFFFF));
    } else {
        p.drawLine(QPointF(10, 15), QPointF(10, 10.5));
        Arrowhead(p, QPointF(10, 6.8), 0, -1, 4.2, Colour(0xFFFFFFFF));
    }
}

// A move of the pointer: an arrow from a small origin ring, in the direction
// (dx, dy), with the axis letter on the free side.
void DrawMove(QPainter& p, qreal dx, qreal dy, bool xAxis)
{
    const QColor c = Colour(kMoveColour);
    const QPointF centre(10, 10);
    const QPointF from = centre - QPointF(dx, dy) * 6.5;
    const QPointF tip = centre + QPointF(dx, dy) * 7.5;
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(from, 2.0, 2.0);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from + QPointF(dx, dy) * 2.2, tip - QPointF(dx, dy) * 4.0);
    Arrowhead(p, tip, dx, dy, 5.0, c);
    const QRectF letter = xAxis ? QRectF(6, 0, 8, 8) : QRectF(13, 6, 8, 8);
    Caption(p, letter, xAxis ? QStringLiteral("X") : QStringLiteral("Y"), TextFont(Language::English, 8, QFont::Bold),
            Colour(kTextSoft), Qt::AlignCenter);
}

// A circular arrow: the start of a repeat block; with a bar, its end.
void DrawRepeat(QPainter& p, bool end)
{
    const QColor c = Colour(kRepeatColour);
    const QRectF ring(3.5, 3.5, 13, 13);
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt angles: 1/16 degree, counter-clockwise from three o'clock. The arc
    // runs from 60 to 340 degrees; the arrow goes on where it ends.
    p.drawArc(ring, 60 * 16, 280 * 16);
    const qreal arcEnd = 340.0 * M_PI / 180.0;
    const QPointF at(10 + 6.5 * std::cos(arcEnd), 10 - 6.5 * std::sin(arcEnd));
    const qreal dx = -std::sin(arcEnd);
    const qreal dy = -std::cos(arcEnd);
    Arrowhead(p, at + QPointF(dx, dy) * 2.6, dx, dy, 4.4, c);
    if (end) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(7.5, 7.5, 5, 5));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(8.2, 7), QPointF(13.2, 10), QPointF(8.2, 13)}));
    }
}

void DrawUnknown(QPainter& p)
{
    const QColor c = Colour(kUnknownColour);
    p.setPen(QPen(c, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    Caption(p, QRectF(0, 0, 20, 20), QStringLiteral("?"), TextFont(Language::English, 12, QFont::Bold), c,
            Qt::AlignCenter);
}

}  // namespace

QImage DrawStepIcons(QSize size)
{
    QImage image = NewCanvas(size);
    QPainter p;
    BeginSmooth(p, image);
    for (int d = 0; d < kStepIconCount; ++d) {
        p.save();
        p.translate(d * kStepIconSize, 0);
        p.setClipRect(QRect(0, 0, kStepIconSize, kStepIconSize));
        switch (d) {
        case 0: DrawDelay(p); break;
        case 1: DrawKey(p, true); break;
        case 2: DrawKey(p, false); break;
        case 3: DrawMove(p, 1, 0, true); break;
        case 4: DrawMove(p, -1, 0, true); break;
        case 5: DrawMove(p, 0, 1, false); break;
        case 6: DrawMove(p, 0, -1, false); break;
        case 7: DrawRepeat(p, false); break;
        case 8: DrawRepeat(p, true); break;
        default: DrawUnknown(p); break;
        }
        p.restore();
    }
    p.end();
    // The top-left pixel is the list's transparent colour: keep it clear.
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
}

}  // namespace orvex::skin

/*
 * Draws each message kind's symbol with QPainter into a transparent pixmap. MessageIcon makes the
 * pixmap in device pixels for the given ratio, picks a centred square no larger than Side and 8
 * pixels narrower than the area's shorter side, and hands that square to the drawer of the kind.
 * Error, information and question share the gradient disc of DrawDisc; warning and saved draw
 * their own outlines. Every measure inside a drawer is a fraction of the square, so a smaller area
 * shrinks the whole symbol in proportion.
 */
#include "uMessageIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal Side = 52; // the symbol's size in device-independent pixels

// A round badge with a soft top-to-bottom gradient, like the other symbols of the program.
void DrawDisc(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The gradient runs from 18% lighter at the top edge of the square to 8% darker at the bottom.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, colour.lighter(118));
    fill.setColorAt(1, colour.darker(108));
    p.setPen(QPen(colour.darker(125), 1.2));
    p.setBrush(fill);
    // Inset by 0.6, half the 1.2 pen width, so the outline's stroke stays inside the square
    // instead of being cut at its edge.
    p.drawEllipse(r.adjusted(0.6, 0.6, -0.6, -0.6));
}

void DrawGlyph(QPainter& p, const QRectF& r, const QString& glyph, const QColor& colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The glyph's pixel size is 62% of the disc, for example 32 pixels on a 52-pixel disc.
    font.setPixelSize(qRound(r.height() * 0.62));
    QPainterPath path;
    // The text is laid out as a path at the origin so that its drawn outline can be measured;
    // moving that outline's centre onto the disc's centre centres the visible glyph, not its
    // baseline box.
    path.addText(0, 0, font, glyph);
    const QRectF box = path.boundingRect();
    path.translate(r.center() - box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void DrawError(QPainter& p, const QRectF& r)
{
    DrawDisc(p, r, QColor(0xd3, 0x2f, 0x2f));
    // Each stroke of the cross runs d to either side of the centre on both axes: on a 52-pixel
    // square d is about 9.9, so the cross spans about 20 pixels.
    const qreal d = r.width() * 0.19;
    p.setPen(QPen(Qt::white, r.width() * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.center() + QPointF(-d, -d), r.center() + QPointF(d, d));
    p.drawLine(r.center() + QPointF(d, -d), r.center() + QPointF(-d, d));
}

void DrawInformation(QPainter& p, const QRectF& r)
{
    DrawDisc(p, r, QColor(0x1e, 0x6f, 0xc8));
    // The letter i: a dot of radius 0.62 w at 27% of the height and a stem w wide from 41% to 77%
    // of the height.
    const qreal w = r.width() * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.27), w * 0.62, w * 0.62);
    p.drawRoundedRect(QRectF(r.center().x() - w / 2, r.top() + r.height() * 0.41, w, r.height() * 0.36),
                      w / 3, w / 3);
}

void DrawQuestion(QPainter& p, const QRectF& r)
{
    DrawDisc(p, r, QColor(0x1e, 0x6f, 0xc8));
    DrawGlyph(p, r, QStringLiteral("?"), Qt::white);
}

void DrawWarning(QPainter& p, const QRectF& r)
{
    const QColor amber(0xf2, 0xa9, 0x00);
    QPainterPath triangle;
    // The base is raised twice the inset so that the 5%-wide pen with round joins still fits
    // inside the square at the bottom corners.
    const qreal inset = r.width() * 0.04;
    triangle.moveTo(r.center().x(), r.top() + inset);
    triangle.lineTo(r.right() - inset, r.bottom() - inset * 2);
    triangle.lineTo(r.left() + inset, r.bottom() - inset * 2);
    triangle.closeSubpath();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, amber.lighter(115));
    fill.setColorAt(1, amber);
    p.setPen(QPen(amber.darker(125), r.width() * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
    const QColor mark(0x3a, 0x2e, 0x00);
    const qreal w = r.width() * 0.11;
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    // The exclamation mark's bar runs from 33% to 63% of the height, its dot sits at 74%.
    p.drawRoundedRect(QRectF(r.center().x() - w / 2, r.top() + r.height() * 0.33, w, r.height() * 0.3), w / 2,
                      w / 2);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.74), w * 0.6, w * 0.6);
}

void DrawSaved(QPainter& p, const QRectF& r)
{
    // A diskette with a green tick: the weighing is stored.
    const QColor body(0x2f, 0x5d, 0x8a);
    // The diskette keeps 10% free at the right and bottom, where the tick badge overlaps it.
    const QRectF disk = r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.1, -r.height() * 0.1);
    p.setPen(QPen(body.darker(130), 1.2));
    p.setBrush(body);
    QPainterPath outline;
    // The top-right corner is cut off by 16% of the diskette's width.
    const qreal cut = disk.width() * 0.16;
    outline.moveTo(disk.topLeft());
    outline.lineTo(disk.right() - cut, disk.top());
    outline.lineTo(disk.right(), disk.top() + cut);
    outline.lineTo(disk.bottomRight());
    outline.lineTo(disk.bottomLeft());
    outline.closeSubpath();
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd9, 0xdf, 0xe6));
    // A light shutter across the top, with a dark slot drawn into it next.
    p.drawRect(
        QRectF(disk.left() + disk.width() * 0.22, disk.top(), disk.width() * 0.5, disk.height() * 0.3));
    p.setBrush(body);
    p.drawRect(QRectF(disk.left() + disk.width() * 0.56, disk.top() + disk.height() * 0.04,
                      disk.width() * 0.1, disk.height() * 0.2));
    p.setBrush(Qt::white);
    // The white label fills most of the lower half.
    p.drawRoundedRect(QRectF(disk.left() + disk.width() * 0.14, disk.top() + disk.height() * 0.48,
                             disk.width() * 0.72, disk.height() * 0.44),
                      2, 2);

    // The badge is 46% of the square, set in its bottom-right corner; its white 2-pixel outline
    // parts it from the diskette.
    const QRectF badge(r.right() - r.width() * 0.46, r.bottom() - r.height() * 0.46, r.width() * 0.46,
                       r.height() * 0.46);
    p.setPen(QPen(Qt::white, 2));
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, QColor(0x4c, 0xb8, 0x50));
    fill.setColorAt(1, QColor(0x2e, 0x8b, 0x3a));
    p.setBrush(fill);
    p.drawEllipse(badge);
    QPainterPath tick;
    tick.moveTo(badge.left() + badge.width() * 0.27, badge.top() + badge.height() * 0.52);
    tick.lineTo(badge.left() + badge.width() * 0.44, badge.top() + badge.height() * 0.68);
    tick.lineTo(badge.left() + badge.width() * 0.74, badge.top() + badge.height() * 0.34);
    p.setPen(QPen(Qt::white, badge.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace

QPixmap MessageIcon(TMessageKind kind, const QSize& area, qreal devicePixelRatio)
{
    // Device pixels: an area of 64 x 64 at a ratio of 1.5 gives 96 x 96; with the ratio set on the
    // pixmap, the painter still works in device-independent pixels, so r fits the area.
    QPixmap pixmap(area * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For an area of 64 the side is min(52, 56) = 52; for 48 it is 40.
    const qreal side = qMin<qreal>(Side, qMin(area.width(), area.height()) - 8);
    // With area 64 and side 52 the square starts at (6, 6).
    const QRectF r((area.width() - side) / 2, (area.height() - side) / 2, side, side);
    switch (kind) {
    case TMessageKind::Error:
        DrawError(p, r);
        break;
    case TMessageKind::Information:
        DrawInformation(p, r);
        break;
    case TMessageKind::Question:
        DrawQuestion(p, r);
        break;
    case TMessageKind::Warning:
        DrawWarning(p, r);
        break;
    case TMessageKind::Saved:
        DrawSaved(p, r);
        break;
    }
    return pixmap;
}

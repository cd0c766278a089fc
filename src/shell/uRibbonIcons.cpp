/*
 * Paints the ribbon's icons with QPainter. Draw builds each icon on a 32-unit square from small
 * helpers: sheets, ruled lines, a platform, a lorry, boxes, people, gears, windows, swatches,
 * badges and a cylinder. RibbonIconImage scales that square to the requested pixel size, and
 * RibbonIcon gathers five sizes into one QIcon. The helpers leave the painter's pen and brush
 * changed, so each step sets what it needs first. Only Lorry and the WeighingTypes case save and
 * restore the painter's transform.
 */
#include "uRibbonIcons.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Navy(0x1f, 0x3a, 0x5f);
const QColor Blue(0x2f, 0x6f, 0xb5);
const QColor LightBlue(0xa9, 0xcb, 0xef);
const QColor Orange(0xf0, 0x9a, 0x2b);
const QColor Green(0x2e, 0x93, 0x55);
const QColor Red(0xc8, 0x45, 0x3c);
const QColor Grey(0x8a, 0x96, 0xa3);
const QColor Paper(0xfd, 0xfd, 0xfd);

// Navy with rounded caps and joins. The default width of 1.4 is in the 32-unit space, so it
// shrinks and grows with the icon.
QPen Outline(qreal width = 1.4)
{
    return QPen(Navy, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A page with 2-unit rounded corners, filled with Paper unless another fill is given. It leaves
// the outline pen set.
void Sheet(QPainter& p, const QRectF& r, const QColor& fill = Paper)
{
    p.setPen(Outline());
    p.setBrush(fill);
    p.drawRoundedRect(r, 2, 2);
}

// Draws count horizontal lines from x1 to x2, starting at y and step units apart. For example,
// Lines(p, 8, 19, 9, 4, 4) draws at y 9, 13, 17 and 21.
void Lines(QPainter& p, qreal x1, qreal x2, qreal y, int count, qreal step, const QColor& colour = Grey)
{
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x1, y + i * step), QPointF(x2, y + i * step));
}

// A deck 28 units wide, from x 2 to 30 with its top at top, shaded lighter to darker over its
// 5-unit height. Under it stand two 4-unit feet at x 5 and 23.
void Platform(QPainter& p, qreal top)
{
    QLinearGradient deck(0, top, 0, top + 5);
    deck.setColorAt(0, Blue.lighter(130));
    deck.setColorAt(1, Blue);
    p.setPen(Outline());
    p.setBrush(deck);
    p.drawRoundedRect(QRectF(2, top, 28, 5), 1.5, 1.5);
    p.setBrush(Navy);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(5, top + 5, 4, 4));
    p.drawRect(QRectF(23, top + 5, 4, 4));
}

// The lorry is drawn in its own frame: the origin moves to (x, baseline) and is scaled, so its
// parts lie at negative y, about 25 units wide at scale 1. Save and restore return the caller's
// transform.
void Lorry(QPainter& p, qreal x, qreal baseline, qreal scale = 1.0)
{
    p.save();
    p.translate(x, baseline);
    p.scale(scale, scale);
    p.setPen(Outline());
    p.setBrush(Orange);
    p.drawRoundedRect(QRectF(0, -14, 16, 11), 1.5, 1.5); // box
    p.setBrush(Blue);
    QPainterPath cab;
    cab.moveTo(17, -3);
    cab.lineTo(17, -11);
    cab.lineTo(22, -11);
    cab.lineTo(25, -7);
    cab.lineTo(25, -3);
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(LightBlue);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18.5, -9.8, 3, 2.8));
    p.setPen(Outline(1.2));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    // The wheel centres sit 1.5 units above the baseline, and with radius 2.4 they dip 0.9 below
    // it. On the Scale icon that puts them into the platform's deck.
    for (qreal wheel : {4.0, 11.0, 21.0})
        p.drawEllipse(QPointF(wheel, -1.5), 2.4, 2.4);
    p.restore();
}

// A sheet with a 5-unit header band and rows evenly spaced below it. For example, a height of 25
// with 5 rows gives a step of 3.8 and four separator lines. A column line at 40% of the width runs
// down from the header.
void Grid(QPainter& p, const QRectF& r, int rows, const QColor& header)
{
    Sheet(p, r);
    p.setPen(Qt::NoPen);
    p.setBrush(header);
    p.drawRect(QRectF(r.left() + 0.8, r.top() + 0.8, r.width() - 1.6, 5));
    p.setPen(QPen(Grey, 1));
    const qreal step = (r.height() - 6) / rows;
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left() + 1, r.top() + 6 + i * step),
                   QPointF(r.right() - 1, r.top() + 6 + i * step));
    p.drawLine(QPointF(r.left() + r.width() * 0.4, r.top() + 6),
               QPointF(r.left() + r.width() * 0.4, r.bottom() - 1));
}

// A head of radius 4.2·s centred at (x, y), with shoulders from y + 5·s to y + 14·s, 16·s wide; s
// scales the whole figure.
void Person(QPainter& p, qreal x, qreal y, qreal s, const QColor& body)
{
    p.setPen(Outline());
    p.setBrush(QColor(0xf2, 0xc9, 0x9c));
    p.drawEllipse(QPointF(x, y), 4.2 * s, 4.2 * s);
    p.setBrush(body);
    QPainterPath torso;
    torso.moveTo(x - 8 * s, y + 14 * s);
    torso.cubicTo(x - 8 * s, y + 6 * s, x - 4 * s, y + 5 * s, x, y + 5 * s);
    torso.cubicTo(x + 4 * s, y + 5 * s, x + 8 * s, y + 6 * s, x + 8 * s, y + 14 * s);
    torso.closeSubpath();
    p.drawPath(torso);
}

// An isometric cube made of three faces: a lighter top, a left face in the base colour and a
// darker right face. It is 12·s wide and 13·s tall, with (x, y) at the top left of its bounds.
void Box(QPainter& p, qreal x, qreal y, qreal s, const QColor& colour)
{
    p.setPen(Outline(1.2));
    QPainterPath top;
    top.moveTo(x, y + 3 * s);
    top.lineTo(x + 6 * s, y);
    top.lineTo(x + 12 * s, y + 3 * s);
    top.lineTo(x + 6 * s, y + 6 * s);
    top.closeSubpath();
    p.setBrush(colour.lighter(130));
    p.drawPath(top);
    QPainterPath left;
    left.moveTo(x, y + 3 * s);
    left.lineTo(x + 6 * s, y + 6 * s);
    left.lineTo(x + 6 * s, y + 13 * s);
    left.lineTo(x, y + 10 * s);
    left.closeSubpath();
    p.setBrush(colour);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(x + 12 * s, y + 3 * s);
    right.lineTo(x + 6 * s, y + 6 * s);
    right.lineTo(x + 6 * s, y + 13 * s);
    right.lineTo(x + 12 * s, y + 10 * s);
    right.closeSubpath();
    p.setBrush(colour.darker(125));
    p.drawPath(right);
}

// Walks 16 points round the centre: even steps at the outer radius make the teeth and odd steps at
// 76% make the gaps. Each point is a short flat edge drawn as two vertices, and the first angle is
// half a step past straight up. The inner circle at 32%, with odd-even fill, leaves a hole in the
// middle.
void Gear(QPainter& p, QPointF c, qreal outer, const QColor& colour)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each step is 22.5 degrees (180 / 8), so 16 steps go once round.
        const qreal angle = (i * 180.0 / teeth - 90 + 180.0 / teeth / 2) * M_PI / 180.0;
        const qreal radius = (i % 2 == 0) ? outer : outer * 0.76;
        // Half the width of each flat edge, about 10.2 degrees. It is a little under half a step,
        // which leaves a slanted flank between each tooth and gap.
        const qreal half = 180.0 / teeth / 2.2 * M_PI / 180.0;
        const QPointF a(c.x() + radius * std::cos(angle - half), c.y() + radius * std::sin(angle - half));
        const QPointF b(c.x() + radius * std::cos(angle + half), c.y() + radius * std::sin(angle + half));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    gear.addEllipse(c, outer * 0.32, outer * 0.32);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Outline(1.2));
    p.setBrush(colour);
    p.drawPath(gear);
}

// Each window is a Paper rectangle with a 3.5-unit Blue title bar inset by 0.6.
void Windows(QPainter& p, const QList<QRectF>& rects)
{
    for (const QRectF& r : rects) {
        p.setPen(Outline(1.2));
        p.setBrush(Paper);
        p.drawRect(r);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(r.left() + 0.6, r.top() + 0.6, r.width() - 1.2, 3.5));
    }
}

// A small window in a scheme's colours: the top band is drawn over the body, and the plain
// rectangle squares off the band's lower rounded corners. The two small squares take a fixed
// colour when the top's lightness is under 128 and navy otherwise.
void Swatch(QPainter& p, const QColor& top, const QColor& body)
{
    p.setPen(Outline());
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 5, 26, 22), 3, 3);
    p.setBrush(top);
    p.drawRoundedRect(QRectF(3, 5, 26, 8), 3, 3);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(3.7, 10, 24.6, 3));
    p.setBrush(top.lightness() < 128 ? QColor(0xf0, 0xa2, 0x3b) : Navy);
    p.drawRoundedRect(QRectF(7, 17, 6, 6), 1, 1);
    p.drawRoundedRect(QRectF(16, 17, 6, 6), 1, 1);
}

// A filled circle with the text centred in bold DejaVu Sans at 18 units, a size that scales with
// the icon. If that font is absent, Qt substitutes another.
void Badge(QPainter& p, const QColor& colour, const QString& text)
{
    p.setPen(Outline());
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, text);
}

// The sides run down at x 6 and x 26. The lighter ellipse drawn afterwards forms the top, and the
// two dark arcs, with angles in sixteenths of a degree, mark bands on the side.
void Cylinder(QPainter& p, const QColor& colour)
{
    p.setPen(Outline());
    p.setBrush(colour);
    QPainterPath body;
    body.moveTo(6, 8);
    body.lineTo(6, 24);
    // Starting at 180 degrees and sweeping 180 traces the lower half of the ellipse from the left
    // side to the right, closing the bottom.
    body.arcTo(QRectF(6, 20, 20, 8), 180, 180);
    body.lineTo(26, 8);
    p.drawPath(body);
    p.setBrush(colour.lighter(140));
    p.drawEllipse(QRectF(6, 4, 20, 8));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 10, 20, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(6, 15, 20, 8), 180 * 16, 180 * 16);
}

void Draw(QPainter& p, TRibbonIcon icon)
{
    // Coordinates are in a 32 × 32 space, and each case sets its own pen and brush. Scale and
    // Station share one picture, and an icon value with no case draws nothing.
    switch (icon) {
    case TRibbonIcon::Scale:
    case TRibbonIcon::Station:
        Platform(p, 21);
        Lorry(p, 3.5, 21);
        break;
    case TRibbonIcon::Weighings:
        Grid(p, QRectF(3, 3, 22, 25), 5, Blue);
        // The lorry at 0.72 scale with its baseline at y 30, overlapping the table's lower right.
        Lorry(p, 13, 30, 0.72);
        break;
    case TRibbonIcon::Elements:
        Box(p, 2, 10, 1.1, Orange);
        Box(p, 15, 4, 1.1, Blue);
        Box(p, 15, 16, 0.95, Green);
        break;
    case TRibbonIcon::ElementType:
        Box(p, 4, 3, 1.9, Orange);
        break;
    case TRibbonIcon::ReportWizard: {
        Sheet(p, QRectF(4, 3, 19, 25));
        Lines(p, 8, 19, 9, 4, 4);
        p.setPen(QPen(Navy, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 27), QPointF(27, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(Orange);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal a = (i * 36 - 90) * M_PI / 180.0;
            const qreal r = i % 2 == 0 ? 5.0 : 2.2;
            const QPointF point(27 + r * std::cos(a), 10 + r * std::sin(a));
            // Ten points 36 degrees apart, alternating between radius 5 and 2.2 round (27, 10) and
            // starting straight up, make a five-pointed star at the tip of the wand.
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case TRibbonIcon::ReportTemplates:
        Sheet(p, QRectF(9, 2, 19, 23), LightBlue.lighter(115));
        Sheet(p, QRectF(4, 7, 19, 23));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(7, 10, 13, 4));
        Lines(p, 7, 20, 18, 3, 3.5);
        break;
    case TRibbonIcon::Report: {
        Sheet(p, QRectF(5, 2, 22, 28));
        p.setPen(Qt::NoPen);
        // Four bars standing on y 26, 4.5 units apart. For example, the second bar is 13 tall and
        // spans y 13 to 26 at x 12.5.
        const qreal heights[] = {8, 13, 6, 16};
        const QColor colours[] = {Blue, Orange, Green, Blue};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(8 + i * 4.5, 26 - heights[i], 3.4, heights[i]));
        }
        // A single line across the top; with a count of 1, the step of 0 is never used.
        Lines(p, 8, 24, 6, 1, 0);
        break;
    }
    case TRibbonIcon::Excel: {
        Sheet(p, QRectF(9, 3, 20, 26));
        p.setPen(QPen(Green.lighter(130), 1));
        // Five faint green rules, from y 7 to y 27, on the sheet's right part beside the green
        // tile.
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(16, 7 + i * 5), QPointF(27, 7 + i * 5));
        p.setPen(Outline());
        p.setBrush(Green);
        p.drawRoundedRect(QRectF(2, 8, 16, 16), 2, 2);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 8, 16, 16), Qt::AlignCenter, QStringLiteral("X"));
        break;
    }
    case TRibbonIcon::Users:
        // The smaller figure at the back is drawn first, so the larger one in front overlaps it.
        Person(p, 21, 8, 0.85, Green);
        Person(p, 12, 11, 1.05, Blue);
        break;
    case TRibbonIcon::User:
        Person(p, 16, 9, 1.2, Blue);
        break;
    case TRibbonIcon::Dictionaries:
        p.setPen(Outline());
        p.setBrush(Red);
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 25, 17, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(Red.darker(130));
        p.drawRect(QRectF(6.7, 3.7, 2.5, 21));
        p.setBrush(QColor(0xf4, 0xd0, 0x6f));
        p.drawRect(QRectF(12, 8, 10, 5));
        break;
    case TRibbonIcon::AccessRights: {
        p.setPen(Outline());
        p.setBrush(Blue);
        QPainterPath shield;
        shield.moveTo(16, 2);
        shield.lineTo(27, 6);
        shield.cubicTo(27, 18, 22, 25, 16, 30);
        shield.cubicTo(10, 25, 5, 18, 5, 6);
        shield.closeSubpath();
        p.drawPath(shield);
        p.setBrush(Orange);
        p.drawEllipse(QRectF(12, 8, 8, 8));
        p.drawRect(QRectF(14.5, 15.5, 3, 8));
        break;
    }
    case TRibbonIcon::ElementTypes:
        Box(p, 2, 4, 1.35, Orange);
        Sheet(p, QRectF(17, 13, 13, 16));
        Lines(p, 20, 27, 18, 3, 3.5, Blue);
        break;
    case TRibbonIcon::WeighingTypes:
        Sheet(p, QRectF(3, 3, 18, 24));
        Lines(p, 7, 17, 9, 4, 4, Blue);
        // The Scale picture drawn at 62% with its origin at (12, 8), which places it in the lower
        // right over the sheet. Save and restore undo the transform.
        p.save();
        p.translate(12, 8);
        p.scale(0.62, 0.62);
        Platform(p, 21);
        Lorry(p, 3.5, 21);
        p.restore();
        break;
    case TRibbonIcon::Settings:
        // A large gear and a smaller orange one, offset diagonally so that they overlap.
        Gear(p, QPointF(13, 13), 10.5, Grey.lighter(115));
        Gear(p, QPointF(24, 24), 6.5, Orange);
        break;
    case TRibbonIcon::ColorBlue:
        // Each colour-scheme icon is a swatch with its own fixed top and body colours.
        Swatch(p, QColor(0x1f, 0x4e, 0x8c), QColor(0xee, 0xf3, 0xfa));
        break;
    case TRibbonIcon::ColorBlack:
        Swatch(p, QColor(0x2b, 0x2d, 0x31), QColor(0x4a, 0x4e, 0x55));
        break;
    case TRibbonIcon::ColorSilver:
        Swatch(p, QColor(0xc4, 0xc9, 0xd0), QColor(0xf3, 0xf4, 0xf6));
        break;
    case TRibbonIcon::CloseAll:
        Windows(p, {QRectF(9, 3, 19, 15), QRectF(4, 9, 19, 15)});
        p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 19), QPointF(28, 29));
        p.drawLine(QPointF(28, 19), QPointF(18, 29));
        break;
    case TRibbonIcon::TileHoriz:
        Windows(p, {QRectF(3, 3, 26, 12), QRectF(3, 17, 26, 12)});
        break;
    case TRibbonIcon::TileVert:
        Windows(p, {QRectF(3, 3, 12, 26), QRectF(17, 3, 12, 26)});
        break;
    case TRibbonIcon::Cascade:
        Windows(p, {QRectF(3, 3, 17, 14), QRectF(8, 9, 17, 14), QRectF(13, 15, 16, 14)});
        break;
    case TRibbonIcon::Maximize:
        Windows(p, {QRectF(3, 3, 26, 26)});
        p.setPen(QPen(Navy, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(11, 17), QPointF(16, 12), QPointF(21, 17)}));
        p.drawLine(QPointF(16, 12), QPointF(16, 24));
        break;
    case TRibbonIcon::Minimize:
        Windows(p, {QRectF(3, 3, 26, 18)});
        p.setPen(QPen(Navy, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(6, 25, 20, 4), 1, 1);
        break;
    case TRibbonIcon::About:
        Badge(p, Blue, QStringLiteral("i"));
        break;
    case TRibbonIcon::Help:
        Badge(p, Green, QStringLiteral("?"));
        break;
    case TRibbonIcon::Support: {
        p.setPen(Outline());
        p.setBrush(Paper);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(Red);
        for (int i = 0; i < 4; ++i)
            p.drawPie(QRectF(3, 3, 26, 26), (45 + i * 90 - 20) * 16, 40 * 16);
        p.setBrush(Paper);
        p.drawEllipse(QRectF(10, 10, 12, 12));
        break;
    }
    case TRibbonIcon::Close:
        p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A 300-degree arc starting at 120 degrees leaves a 60-degree gap centred at the top,
        // where the vertical stroke stands.
        p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, 300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    case TRibbonIcon::DatabaseOn:
        Cylinder(p, Blue);
        p.setPen(Outline(1));
        p.setBrush(Green);
        // A green dot at the lower right; DatabaseOff uses a grey cylinder with a red dot and a
        // white cross instead.
        p.drawEllipse(QRectF(18, 18, 12, 12));
        break;
    case TRibbonIcon::DatabaseOff:
        Cylinder(p, Grey);
        p.setPen(Outline(1));
        p.setBrush(Red);
        p.drawEllipse(QRectF(18, 18, 12, 12));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21.5, 21.5), QPointF(26.5, 26.5));
        p.drawLine(QPointF(26.5, 21.5), QPointF(21.5, 26.5));
        break;
    }
}

} // namespace

QImage RibbonIconImage(TRibbonIcon icon, int size)
{
    // Premultiplied ARGB filled with transparent, so any area no shape covers stays see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 32-unit drawing to size pixels. For example, size 16 halves every coordinate and
    // pen width, and size 64 doubles them.
    p.scale(size / 32.0, size / 32.0);
    Draw(p, icon);
    return image;
}

QIcon RibbonIcon(TRibbonIcon icon)
{
    QIcon result;
    // Each size is painted separately instead of being scaled from one bitmap. QIcon picks the
    // pixmap closest to the size it is asked for.
    for (int size : {16, 24, 32, 48, 64})
        result.addPixmap(QPixmap::fromImage(RibbonIconImage(icon, size)));
    return result;
}

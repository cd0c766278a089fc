/*
 * Draws the login emblem and the about window's logo with QPainter on transparent pixmaps. Shapes
 * are sized as fractions of the requested logical size, so any size or pixel ratio gives the same
 * proportions. Both pictures share the two colours and the platform drawing defined here.
 */
#include "uShellPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Navy(0x1f, 0x3a, 0x5f);
const QColor Steel(0x5b, 0x7d, 0xa6);

// The pixmap has size × ratio device pixels but is painted in logical units. For example, 100×50
// at ratio 2 gives 200×100 pixels drawn on a 100×50 grid.
QPixmap Canvas(QSize size, qreal pixelRatio)
{
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A platform on two load cells: the common sign of every picture of the program.
void DrawPlatform(QPainter& p, const QRectF& r)
{
    // The deck takes the top 45% of r and the legs the remaining 55%. Each leg is 12% of the width
    // and inset 12% from its side: for a width of 100, the legs span 12–24 and 76–88.
    QLinearGradient deck(r.topLeft(), r.bottomLeft());
    deck.setColorAt(0, Steel.lighter(120));
    deck.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(deck);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.45), 3, 3);
    p.setBrush(Navy);
    const qreal w = r.width() * 0.12;
    p.drawRect(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.45, w, r.height() * 0.55));
    p.drawRect(QRectF(r.right() - r.width() * 0.12 - w, r.top() + r.height() * 0.45, w, r.height() * 0.55));
}

} // namespace

QPixmap LoginEmblem(QSize size, qreal pixelRatio)
{
    QPixmap pixmap = Canvas(size, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // Everything in the emblem is measured from the side s of a centred square, so a non-square
    // size keeps the lock undistorted.
    const qreal s = qMin(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);

    // Shackle, then the body of the lock with a keyhole.
    const QRectF body(box.left() + s * 0.2, box.top() + s * 0.38, s * 0.6, s * 0.38);
    p.setPen(QPen(Steel.darker(110), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(body.left() + s * 0.1, body.top());
    shackle.lineTo(body.left() + s * 0.1, box.top() + s * 0.26);
    // The arc's box runs from 0.3s to 0.7s horizontally, and its middle height (0.1s + 0.16s =
    // 0.26s) matches the line ends. The 180 to −180 sweep goes over the top, from the left leg to
    // the right leg.
    shackle.arcTo(QRectF(body.left() + s * 0.1, box.top() + s * 0.1, s * 0.4, s * 0.32), 180, -180);
    shackle.lineTo(body.right() - s * 0.1, body.top());
    p.drawPath(shackle);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(0xf5, 0xb9, 0x42));
    fill.setColorAt(1, QColor(0xd9, 0x8c, 0x1a));
    p.setPen(QPen(QColor(0xb0, 0x6c, 0x10), 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, s * 0.05, s * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    // The keyhole is a round head just above the body's centre with a narrow slot running down
    // from it.
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - s * 0.03), s * 0.05, s * 0.05);
    p.drawRect(QRectF(body.center().x() - s * 0.02, body.center().y() - s * 0.02, s * 0.04, s * 0.11));

    // The platform fills the bottom band of the square, 82%–98% of its height.
    DrawPlatform(p, QRectF(box.left() + s * 0.04, box.top() + s * 0.82, s * 0.92, s * 0.16));
    return pixmap;
}

QPixmap ProductLogo(QSize size, qreal pixelRatio)
{
    QPixmap pixmap = Canvas(size, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    // A lorry on a weighbridge on the left, the name on the right.
    const qreal h = r.height();
    // The scene is sized from the height alone (1.2h wide), and whatever width is left goes to the
    // name.
    const QRectF scene(r.left() + h * 0.1, r.top() + h * 0.15, h * 1.2, h * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(scene.left() + scene.width() * 0.05, scene.top() + scene.height() * 0.1,
                             scene.width() * 0.6, scene.height() * 0.5),
                      3, 3);
    p.setBrush(Navy);
    p.drawRoundedRect(QRectF(scene.left() + scene.width() * 0.67, scene.top() + scene.height() * 0.25,
                             scene.width() * 0.28, scene.height() * 0.35),
                      4, 4);
    p.setBrush(QColor(0xcf, 0xe3, 0xf7));
    p.drawRect(QRectF(scene.left() + scene.width() * 0.79, scene.top() + scene.height() * 0.3,
                      scene.width() * 0.12, scene.height() * 0.12));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // Three wheels at 18%, 48% and 82% of the scene's width, all at 68% of its height.
    for (qreal x : {0.18, 0.48, 0.82})
        p.drawEllipse(QPointF(scene.left() + scene.width() * x, scene.top() + scene.height() * 0.68),
                      scene.height() * 0.1, scene.height() * 0.1);
    DrawPlatform(
        p, QRectF(scene.left(), scene.top() + scene.height() * 0.8, scene.width(), scene.height() * 0.3));

    const QRectF text(scene.right() + h * 0.2, r.top(), r.right() - scene.right() - h * 0.2, h);
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setBold(true);
    // The name's pixel size is 20% of the height, e.g. 12 px for a height of 60.
    name.setPixelSize(qRound(h * 0.2));
    p.setFont(name);
    p.setPen(Navy);
    p.drawText(QRectF(text.left(), text.top() + h * 0.3, text.width(), h * 0.4),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ortavel"));
    return pixmap;
}

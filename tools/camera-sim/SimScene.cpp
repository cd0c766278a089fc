/*
 * Renders numbered frames of a synthetic road scene and encodes them as JPEG. NextJpeg advances
 * the counter and passes it to Draw. Apart from the clock time in the caption, Draw's picture
 * depends only on that number, the size and the name. The number sets the truck's position, so
 * consecutive frames differ. Encoding goes to an in-memory buffer at the quality given to the
 * constructor.
 */
#include "SimScene.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

TSimScene::TSimScene(QSize size, QString name, int jpegQuality)
    : m_size(size), m_name(std::move(name)), m_quality(jpegQuality)
{
}

QImage TSimScene::Draw(quint64 number) const
{
    const int w = m_size.width();
    const int h = m_size.height();
    QImage image(m_size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(40, 60, 90));
    sky.setColorAt(1, QColor(90, 100, 110));
    painter.fillRect(image.rect(), sky);
    // The road and a vehicle crossing it, one step per picture.
    painter.fillRect(QRect(0, h * 2 / 3, w, h / 3), QColor(60, 60, 60));
    const int truckWidth = std::max(8, w / 4);
    // The truck moves max(2, w/40) pixels per frame, wraps over w + truckWidth, and is shifted
    // left by truckWidth so it enters from off-screen. For w = 640 the step is 16, truckWidth is
    // 160 and the period is 800, so frame 1 puts x at -144 and frame 50 back at -160.
    const int x = int((number * quint64(std::max(2, w / 40))) % quint64(w + truckWidth)) - truckWidth;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(230, 190, 30));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(x, h / 2, truckWidth, h / 4), 4, 4);
    painter.setBrush(QColor(20, 20, 20));
    const int wheel = std::max(4, h / 12);
    // The two wheels sit at the truck's left and right ends, centred on its bottom edge at h*3/4.
    painter.drawEllipse(QRect(x + wheel / 2, h * 3 / 4 - wheel / 2, wheel, wheel));
    painter.drawEllipse(QRect(x + truckWidth - wheel * 3 / 2, h * 3 / 4 - wheel / 2, wheel, wheel));
    // Top left, whatever the rotation a viewer applies.
    const int marker = std::max(4, std::min(w, h) / 8);
    painter.fillRect(QRect(0, 0, marker, marker), QColor(255, 0, 0));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, h / 14));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect text(marker + 6, 2, w - marker - 8, h / 2);
    painter.drawText(
        text, Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("%1\n#%2\n%3")
            .arg(m_name)
            .arg(number, 6, 10, QLatin1Char('0'))
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
    return image;
}

QByteArray TSimScene::NextJpeg()
{
    // This is a pre-increment, so the first frame is number 1 and Count() afterwards equals the
    // number just drawn.
    const QImage image = Draw(++m_count);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The buffer wraps jpeg, so whatever the writer produces ends up in the returned array.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(m_quality);
    writer.write(image);
    return jpeg;
}

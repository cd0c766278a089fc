/*
 * Turns a camera frame into a weighing photo, and works out where camera previews sit in the
 * capture window. MakePhoto stamps a copy of the frame with DrawTimeStamp. It then either encodes
 * the copy to JPEG in memory as the record's content, or writes it to a new file in the scale's
 * day folder and stores that path. Every failure goes through Fail, which logs the reason, copies
 * it into the optional error and returns null, so callers only test the pointer. The GrabLayout
 * functions share one mode numbering: 2 stacks previews downwards, 3 puts them side by side,
 * anything else fills rows of two.
 */
#include "uPhotoCapture.h"

#include "cServiceCamera.h"
#include "records/cItemWeightAxis.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace PhotoCapture {

// The day folder is named after the date in yyyy_MM_dd followed by "_scale_" and the id, e.g.
// scale 3 gives "<folder>/yyyy_MM_dd_scale_3" for that day.
QString DayFolder(const QString& folder, int scaleId, const QDate& day)
{
    return QDir(folder).filePath(day.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral("_scale_") +
                                 QString::number(scaleId));
}

// The font is a twentieth of the height but at least 10 px: 480 high gives 24 px, 120 high gives
// 10 px. The text's bounds grow by 4 px left and right and 2 px up and down, and sit 4 px from the
// top-left corner.
void DrawTimeStamp(QPainter& painter, int height, const QDateTime& when)
{
    const QString text = when.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    QFont font = painter.font();
    font.setPixelSize(qMax(10, height / 20));
    painter.setFont(font);
    const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    const QRect place(QPoint(4, 4), box.size());
    painter.fillRect(place, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignCenter, text);
}

void DrawTimeStamp(QImage& image, const QDateTime& when)
{
    if (image.isNull())
        return;
    // Pictures in any other format are first converted to RGB32, and the caller's image is
    // replaced by the converted one.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTimeStamp(painter, image.height(), when);
}

namespace {

// Returns null, so each failing branch of MakePhoto can end with a single return of this call.
std::unique_ptr<TPhotoDB> Fail(QString* error, const QString& reason)
{
    qCWarning(lcCameras).noquote() << "photo left out:" << reason;
    if (error)
        *error = reason;
    return nullptr;
}

bool Encode(const QImage& image, int quality, QIODevice& device)
{
    QImageWriter writer(&device, "jpeg");
    // Any quality outside 1..100, including the 0 that TPhotoOptions starts with, leaves the
    // writer at its default.
    if (quality >= 1 && quality <= 100)
        writer.setQuality(quality);
    return writer.write(image);
}

} // namespace

std::unique_ptr<TPhotoDB> MakePhoto(const QImage& frame, int camera, const TPhotoOptions& options,
                                    const QDateTime& when, QString* error)
{
    if (frame.isNull())
        return Fail(error, QStringLiteral("camera %1 has no picture").arg(camera));
    // QImage is implicitly shared, so stamping detaches this copy and the caller's frame stays
    // unmarked.
    QImage picture = frame;
    DrawTimeStamp(picture, when);
    auto photo = std::make_unique<TPhotoDB>();
    photo->SetCameraNbr(camera);
    photo->SetIsModified(true);
    if (!options.ToDisk) {
        // Database storage: the JPEG is encoded into a byte array through a QBuffer, and no file
        // is made.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!Encode(picture, options.JpegQuality, buffer))
            return Fail(error, QStringLiteral("camera %1: the picture cannot be encoded").arg(camera));
        photo->SetContent(bytes);
        return photo;
    }
    // Never under the root or the working folder: a scale storing to disk names its folder.
    if (options.Folder.trimmed().isEmpty())
        return Fail(error, QStringLiteral("camera %1: the scale stores photos on disk but names no folder").arg(camera));
    const QString folder = DayFolder(options.Folder, options.ScaleId, when.date());
    if (!QDir().mkpath(folder))
        return Fail(error, QStringLiteral("camera %1: the folder %2 cannot be made").arg(camera).arg(folder));
    // Example: 14:05:09.123 from camera 2 gives the stem "14_05_09_123_cam_2".
    const QString stem = when.toString(QStringLiteral("hh_mm_ss_zzz")) + QStringLiteral("_cam_") + QString::number(camera);
    QString path = QDir(folder).filePath(stem + QStringLiteral(".jpg"));
    // Two photos of one camera within a millisecond both stay.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1_%2.jpg").arg(stem).arg(n));
    // QSaveFile writes to a temporary file and only puts it at path on commit, so a failed encode
    // leaves no partial JPEG behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !Encode(picture, options.JpegQuality, file) || !file.commit())
        return Fail(error, QStringLiteral("camera %1: %2 cannot be written: %3").arg(camera).arg(path, file.errorString()));
    photo->SetFilePath(path);
    return photo;
}

} // namespace PhotoCapture

namespace GrabLayout {

QSize PreviewSize(int width, int height)
{
    // Each side falls back on its own: (0, 480) gives 320 x 480.
    return QSize(width > 0 ? width : 320, height > 0 ? height : 240);
}

// Example, balanced mode with 3 cameras of 320 x 240: (0,0), (320,0), (0,240).
QList<QPoint> Positions(int mode, int count, QSize preview)
{
    QList<QPoint> positions;
    const int w = preview.width();
    const int h = preview.height();
    for (int i = 0; i < count; ++i) {
        switch (mode) {
        case 2:
            positions.append(QPoint(0, i * h));
            break;
        case 3:
            positions.append(QPoint(i * w, 0));
            break;
        default: // balanced, also when no arrangement was chosen: no picture hides another
            positions.append(QPoint((i % 2) * w, (i / 2) * h));
            break;
        }
    }
    return positions;
}

QSize ClientSize(int mode, int count, QSize preview)
{
    const int w = preview.width();
    const int h = preview.height();
    switch (mode) {
    case 2:
        return QSize(w, h * qMax(count, 1));
    case 3:
        return QSize(w * qMax(count, 1), h);
    default:
        // Balanced example: 3 cameras of 320 x 240 give 640 x 480, with the fourth cell left
        // empty. Modes 2 and 3 stay one preview big even for a count of 0.
        return count <= 1 ? QSize(w, h) : count == 2 ? QSize(2 * w, h) : QSize(2 * w, 2 * h);
    }
}

} // namespace GrabLayout

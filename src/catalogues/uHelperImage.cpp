/*
 * Makes a JPEG thumbnail of a picture file. The source is loaded and shrunk into
 * MaxWidth×MaxHeight when asked and too big, then encoded in memory. The same bytes go to
 * TargetPath and to the Target stream, each only when it is given.
 */
#include "uHelperImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>

qint64 THelperImage::MakeThumbnail(const TImageResizeInfo& info, TImageResizeResult& result)
{
    // The result is reset first, so each early return leaves Width and Height at 0.
    result = {};
    if (!QFileInfo::exists(info.SourcePath))
        return 0;
    QImage image(info.SourcePath);
    if (image.isNull())
        return 0;
    if (info.Shrink && (image.width() > info.MaxWidth || image.height() > info.MaxHeight)) {
        // The smaller ratio makes both sides fit. For example, 400×300 into 100×75 gives min(0.25,
        // 0.25) = 0.25 and 100×75, and 200×50 gives min(0.5, 1.5) = 0.5 and 100×25. Each side
        // stays at least 1 pixel.
        const float scale = std::min(float(info.MaxWidth) / float(image.width()),
                                     float(info.MaxHeight) / float(image.height()));
        const int width = std::max(1, int(std::lround(image.width() * scale)));
        const int height = std::max(1, int(std::lround(image.height() * scale)));
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            return 0;
    }
    result.Width = image.width();
    result.Height = image.height();
    if (!info.TargetPath.isEmpty()) {
        QSaveFile file(info.TargetPath);
        if (file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size())
            file.commit();
    }
    if (!info.Target)
        return 0;
    return info.Target->write(jpeg) == jpeg.size() ? jpeg.size() : 0;
}

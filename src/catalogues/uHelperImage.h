#pragma once
#include <QString>

class QIODevice;

struct TImageResizeInfo {
    QString SourcePath;
    QString TargetPath; // empty: no file is written
    bool Shrink = true;
    int MaxWidth = 100;
    int MaxHeight = 75;
    QIODevice* Target = nullptr; // none: no stream is written
};

struct TImageResizeResult {
    int Width = 0;
    int Height = 0;
};

// Thumbnails of element pictures: fitted into the maximum size, never enlarged, JPEG.
class THelperImage {
public:
    THelperImage() = delete;
    // Returns the bytes written to the stream (0 when the source is missing or not a picture).
    static qint64 MakeThumbnail(const TImageResizeInfo& info, TImageResizeResult& result);
};

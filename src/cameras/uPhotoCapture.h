#pragma once
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class TPhotoDB;

// Where and how a scale keeps the photos of its weighings.
struct TPhotoOptions {
    bool ToDisk = false;   // files in Folder; otherwise the JPEG bytes go to the database
    QString Folder;        // the scale's photo folder (disk storage)
    int ScaleId = 0;
    int JpegQuality = 0;   // 1..100; otherwise the encoder's default
};

namespace PhotoCapture {

// The folder of a day's photos of a scale: <folder>/yyyy_MM_dd_scale_<id>.
QString DayFolder(const QString& folder, int scaleId, const QDate& day);
// The date and time drawn in the picture's corner, as on the preview.
void DrawTimeStamp(QImage& image, const QDateTime& when);
void DrawTimeStamp(QPainter& painter, int height, const QDateTime& when);
// A photo of camera n from its latest frame (time stamp drawn): a new file in the day's folder
// (hh_mm_ss_zzz_cam_n.jpg, never replacing one that exists), or its bytes for the database.
// Null, with the reason in error (also logged), when the frame is empty, disk storage has no
// folder, or the file cannot be written.
std::unique_ptr<TPhotoDB> MakePhoto(const QImage& frame, int camera, const TPhotoOptions& options,
                                    const QDateTime& when, QString* error = nullptr);

} // namespace PhotoCapture

// Where the previews of n cameras of w x h stand in the capture window, by arrangement mode
// (2 vertical, 3 horizontal, anything else balanced: two by two), and the window's size.
namespace GrabLayout {
QSize PreviewSize(int width, int height); // 0 or less: 320 x 240
QList<QPoint> Positions(int mode, int count, QSize preview);
QSize ClientSize(int mode, int count, QSize preview);
} // namespace GrabLayout

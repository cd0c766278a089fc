// The cameras as the settings file keeps them, which of them a scale uses, where its photos go
// and how the capture window arranges the pictures.
#include "TempDir.h"
#include "cameras/cManagerCamera.h"
#include "helpers/cItemSettings.h"
#include "helpers/uIniXml.h"
#include "records/cItemWeightAxis.h"
#include "scalelink/cItemScale.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Drawing the time stamp needs fonts.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "test_camerasettings";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

TEST(CameraSettings, FourCamerasRoundTripWithThePasswordScrambled)
{
    TTestDir dir;
    const QString file = dir.WriteFile(QStringLiteral("settings.kvd"), TIniXml::EmptyDocument());
    TManagerCamera manager([file] { return file; });
    // A file without cameras: four neutral ones, numbered.
    ASSERT_EQ(manager.Cameras().size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        const TCamera& camera = *manager.Cameras()[std::size_t(n - 1)];
        EXPECT_EQ(camera.Id(), n);
        EXPECT_FALSE(camera.IsEnabled());
        EXPECT_EQ(camera.VideoSource(), -1);
        EXPECT_EQ(camera.VideoStandard(), -1);
        EXPECT_EQ(camera.VideoInput(), -1);
        EXPECT_EQ(camera.VideoSize(), -1);
    }
    TCamera& second = *manager.EditCameras()[1];
    second.SetIsEnabled(true);
    second.SetCameraType(TCamera::Ip);
    second.SetUrl(QStringLiteral("http://10.0.0.7/video.mjpg"));
    second.SetLogin(QStringLiteral("gate"));
    second.SetPassword(QStringLiteral("s3cret-Pass"));
    second.SetVideoSize(1);
    second.SetVideoRotation(6);
    second.SetFps(10);
    ASSERT_TRUE(manager.SaveCameras().Success);
    EXPECT_FALSE(dir.ReadFile(QStringLiteral("settings.kvd")).contains("s3cret-Pass"));

    TManagerCamera again([file] { return file; });
    const TCamera& read = *again.Cameras()[1];
    EXPECT_TRUE(read.IsEnabled());
    EXPECT_EQ(read.Url(), QStringLiteral("http://10.0.0.7/video.mjpg"));
    EXPECT_EQ(read.Password(), QStringLiteral("s3cret-Pass"));
    EXPECT_FALSE(read.IsModified());
    const TCameraSourceSettings source = TManagerCamera::SourceSettings(read);
    EXPECT_EQ(source.Kind, TCameraSourceSettings::TKind::Ip);
    EXPECT_EQ(source.FrameSize, QSize(640, 480));
    EXPECT_EQ(source.Rotation, 6);
    EXPECT_EQ(source.Login, QStringLiteral("gate"));
}

TEST(CameraSettings, SizesAndTheCamerasAScaleUses)
{
    EXPECT_EQ(TManagerCamera::IpFrameSize(0), QSize(320, 240));
    EXPECT_EQ(TManagerCamera::IpFrameSize(8), QSize(2560, 2048));
    EXPECT_EQ(TManagerCamera::IpFrameSize(-1), QSize(0, 0));
    EXPECT_EQ(TManagerCamera::IpFrameSize(9), QSize(0, 0));
    EXPECT_EQ(TManagerCamera::Rotations().size(), 8);

    TTestDir dir;
    const QString file = dir.WriteFile(QStringLiteral("settings.kvd"), TIniXml::EmptyDocument());
    TManagerCamera manager([file] { return file; });
    manager.EditCameras()[2]->SetIsEnabled(true); // camera 3
    ASSERT_TRUE(manager.SaveCameras().Success);
    struct TCase {
        bool Flags[4];
        bool Uses;
    };
    for (const TCase& c : {TCase{{false, true, false, false}, false}, TCase{{false, false, true, false}, true},
                           TCase{{true, true, false, true}, false}}) {
        TScale scale;
        scale.SetCamera1Enabled(c.Flags[0]);
        scale.SetCamera2Enabled(c.Flags[1]);
        scale.SetCamera3Enabled(c.Flags[2]);
        scale.SetCamera4Enabled(c.Flags[3]);
        EXPECT_EQ(manager.HasCameraForScale(scale), c.Uses);
    }
    // The capture window: only cameras that are enabled and the scale's own.
    TScale scale;
    scale.SetId(7);
    scale.SetCameraHandlingEnabled(true);
    scale.SetCameraSavePictures(true);
    scale.SetCamera1Enabled(true);
    scale.SetCamera3Enabled(true);
    TItemSettings general;
    const TGrabSettings grab = manager.GrabSettings(scale, general);
    ASSERT_EQ(grab.Cameras.size(), 1);
    EXPECT_EQ(grab.Cameras[0].Number, 3);
    EXPECT_EQ(grab.Preview, QSize(320, 240)) << "no size set: the smallest";
    EXPECT_TRUE(grab.TakesPhotos);
    EXPECT_TRUE(manager.OpensCaptureWindow(scale));
}

TEST(CameraSettings, TheCaptureWindowsArrangements)
{
    const QSize p(320, 240);
    struct TCase {
        int Mode, Count;
        QSize Client;
        QList<QPoint> Places;
    };
    for (const TCase& c :
         {TCase{1, 1, {320, 240}, {{0, 0}}}, TCase{1, 2, {640, 240}, {{0, 0}, {320, 0}}},
          TCase{1, 3, {640, 480}, {{0, 0}, {320, 0}, {0, 240}}},
          TCase{1, 4, {640, 480}, {{0, 0}, {320, 0}, {0, 240}, {320, 240}}},
          TCase{2, 3, {320, 720}, {{0, 0}, {0, 240}, {0, 480}}}, TCase{3, 2, {640, 240}, {{0, 0}, {320, 0}}},
          // No arrangement chosen yet: balanced, so no picture hides another.
          TCase{0, 2, {640, 240}, {{0, 0}, {320, 0}}}}) {
        EXPECT_EQ(GrabLayout::ClientSize(c.Mode, c.Count, p), c.Client) << c.Mode << "/" << c.Count;
        EXPECT_EQ(GrabLayout::Positions(c.Mode, c.Count, p), c.Places) << c.Mode << "/" << c.Count;
    }
    EXPECT_EQ(GrabLayout::PreviewSize(0, 0), QSize(320, 240));
    EXPECT_EQ(GrabLayout::PreviewSize(400, 300), QSize(400, 300));
}

TEST(CameraSettings, PhotosGoToTheDaysFolderOrTheDatabaseAndNeverReplaceOneAnother)
{
    EnsureGuiApplication();
    TTestDir dir;
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::darkGreen);
    const QDateTime when(QDate(2026, 12, 14), QTime(14, 5, 9, 123));
    TPhotoOptions disk;
    disk.ToDisk = true;
    disk.Folder = dir.Path();
    disk.ScaleId = 7;
    auto first = PhotoCapture::MakePhoto(frame, 2, disk, when);
    auto second = PhotoCapture::MakePhoto(frame, 2, disk, when);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->FilePath(), dir.File(QStringLiteral("2026_12_14_scale_7/14_05_09_123_cam_2.jpg")));
    EXPECT_NE(second->FilePath(), first->FilePath()) << "a photo within the same millisecond replaced another";
    EXPECT_EQ(first->CameraNbr(), 2);
    QImageReader reader(first->FilePath());
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.size(), frame.size());

    // For the database: the bytes, no file.
    TPhotoOptions database;
    database.ScaleId = 7;
    auto kept = PhotoCapture::MakePhoto(frame, 1, database, when);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->FilePath().isEmpty());
    QBuffer bytes;
    bytes.setData(kept->Content());
    EXPECT_FALSE(QImageReader(&bytes, "jpeg").read().isNull());

    // Refused, with the reason: no picture yet, and disk storage without a folder.
    QString error;
    EXPECT_EQ(PhotoCapture::MakePhoto(QImage(), 1, database, when, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("no picture"))) << error.toStdString();
    disk.Folder = QStringLiteral("  ");
    EXPECT_EQ(PhotoCapture::MakePhoto(frame, 1, disk, when, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("names no folder"))) << error.toStdString();
}

} // namespace

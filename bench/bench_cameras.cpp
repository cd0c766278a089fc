// The capture window of a station with four MJPEG cameras at 10 pictures a second (camera-sim on
// loopback): the process's CPU over ten seconds, as a share of one core, against the floor of the
// same window with no camera; and one axle's photos from the four latest pictures.
#include "CameraSimProcess.h"
#include "cameras/ui/frmVideoGrab.h"
#include "records/cItemWeightAxis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct TCameras {
    std::vector<std::unique_ptr<TCameraSimProcess>> Sims;
    bool Started = true;
    TCameras()
    {
        for (int i = 0; i < 4; ++i) {
            Sims.push_back(std::make_unique<TCameraSimProcess>(QStringList{
                QStringLiteral("--size"), QStringLiteral("640x480"), QStringLiteral("--fps"), QStringLiteral("10"),
                QStringLiteral("--name"), QStringLiteral("Bench %1").arg(i + 1)}));
            QString error;
            Started = Started && Sims.back()->Start(error);
        }
    }
};

TGrabSettings Grab(const TCameras* cameras)
{
    TGrabSettings grab;
    grab.Preview = QSize(320, 240);
    grab.Mode = 1;
    grab.TakesPhotos = true;
    grab.Photos.ScaleId = 1;
    for (int i = 0; cameras && i < 4; ++i) {
        TGrabCamera camera;
        camera.Number = i + 1;
        camera.Source.Url = cameras->Sims[std::size_t(i)]->Url(QStringLiteral("/mjpeg"));
        camera.Source.Fps = 10;
        camera.Source.FrameSize = QSize(640, 480);
        grab.Cameras.append(camera);
    }
    return grab;
}

// Shows the window for ten seconds of pictures; the CPU share of one core in "cpu_%".
void RunWindow(benchmark::State& state, const TCameras* cameras)
{
    for (auto _ : state) {
        TFormVideoGrab window(Grab(cameras));
        window.show();
        // The pictures first come after the start delay and the first frames: measure after.
        QTest::qWait(TFormVideoGrab::StartDelayMs + 1500);
        const double cpu = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(10000);
        const double seconds = double(wall.elapsed()) / 1000.0;
        state.SetIterationTime(seconds);
        state.counters["cpu_%"] = 100.0 * (CpuSeconds() - cpu) / seconds;
        if (cameras) {
            int pictures = 0;
            for (TCameraView* view : window.Views())
                pictures += view->Source().LatestFrame().isNull() ? 0 : 1;
            state.counters["cameras_with_picture"] = pictures;
        }
    }
}

TCameras* g_cameras = nullptr;

void BM_CaptureWindowNoCamera(benchmark::State& state)
{
    RunWindow(state, nullptr);
}

void BM_CaptureWindowFourMjpegCameras(benchmark::State& state)
{
    if (!g_cameras->Started) {
        state.SkipWithError("camera-sim did not start");
        return;
    }
    RunWindow(state, g_cameras);
}

// One axle's photos of four cameras for the database (JPEG encoding of four 640x480 pictures).
void BM_FourPhotosOfAnAxle(benchmark::State& state)
{
    TFormVideoGrab window(Grab(g_cameras));
    window.show();
    const bool pictures = QTest::qWaitFor(
        [&] {
            for (TCameraView* view : window.Views())
                if (view->Source().LatestFrame().isNull())
                    return false;
            return true;
        },
        10000);
    if (!pictures) {
        state.SkipWithError("not every camera gave a picture");
        return;
    }
    for (auto _ : state) {
        TItemWeightAxis axle;
        window.TakePhotos(axle);
        benchmark::DoNotOptimize(axle.Photos().size());
        if (axle.Photos().size() != 4)
            state.SkipWithError("not every camera gave a photo");
    }
}

BENCHMARK(BM_CaptureWindowNoCamera)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CaptureWindowFourMjpegCameras)->Iterations(1)->Repetitions(2)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FourPhotosOfAnAxle)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        TCameras cameras;
        g_cameras = &cameras;
        benchmark::RunSpecifiedBenchmarks();
        g_cameras = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

// Bytes per second through an indicator link: fake port -> link controller -> frame parser ->
// reading -> owner's notification, per model. The floor is the fake port alone.
#include "FakeLinkEnvironment.h"
#include "IndicatorFrames.h"
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/uIndicatorDrivers.h"

#include <benchmark/benchmark.h>

namespace IM = IndicatorModel;
using namespace Frames;

namespace {
// About 64 KiB of the model's own frames with changing weights.
QByteArray Stream(int model)
{
    QByteArray stream;
    // Appends whole frames until at least 64 KiB, so the last frame can push the size somewhat
    // past 65536.
    for (int i = 0; stream.size() < 65536; ++i) {
        // Weights run from 1000 to 9999 with one decimal: i=0 gives "1000.0", i=5 gives 1000+185 =
        // "1185.5".
        const QByteArray w = QByteArray::number(1000 + (i * 37) % 9000) + "." + QByteArray::number(i % 10);
        switch (model) {
        case IM::Dini3590E:
            stream += Dini3590E(QByteArray::number(1 + i % 9), w);
            break;
        case IM::FlintecLDU781:
            // Switches between loaded and near-empty every 40 frames: i=40 gives 2040, i=80 gives
            // 80. Each switch crosses the thresholds set in TBenchLink, so the axle start and stop
            // logic runs.
            stream += Flintec((i / 40) % 2 ? 2000 + i % 500 : i % 300);
            break;
        case IM::DiniDFWKR:
            stream += DiniDFWKR({{"ST", w}, {"US", w}, {"ST", w}, {"ST", w}});
            break;
        case IM::RhewaEPD1:
            stream += RhewaEPD1(w);
            break;
        case IM::RhewaDisplay:
            stream += RhewaDisplay(QByteArray::number(1000 + i % 9000));
            break;
        case IM::TScaleBWSM:
            stream += TScaleBWSM("ST", '+', w);
            break;
        case IM::SatisF2:
            stream += SatisF2(w);
            break;
        // Models without a case of their own, SatisF1 among them, get SatisF1 frames.
        default:
            stream += SatisF1("ST", '+', w);
            break;
        }
    }
    return stream;
}

struct TBenchLink : TFakeLinkEnvironment {
    explicit TBenchLink(int model)
    {
        Link = CreateSerialTransmission(model, Environment());
        // Only the Flintec driver gets thresholds; 1000 and 500 lie between the two weight bands
        // that Stream makes for it.
        if (auto* flintec = dynamic_cast<TSerial_Flintec_LDU_78_1*>(Link.get())) {
            flintec->StartTreshold() = 1000;
            flintec->StopTreshold() = 500;
        }
        // Summing each reading gives the notification real work that DoNotOptimize later keeps
        // alive.
        Link->OnData = [this] { Sum += Link->WeightGross + Link->DynamicWeight; };
        Link->Connect();
    }
    std::unique_ptr<TSerialTransmission> Link;
    double Sum = 0;
};

// The last piece takes what is left: with 1000 bytes and a piece of 256, the pieces are 256, 256,
// 256 and 232.
void FeedInPieces(TFakeSerialPort& port, const QByteArray& stream, qsizetype piece)
{
    for (qsizetype at = 0; at < stream.size(); at += piece)
        port.Feed(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
}

void BM_Link(benchmark::State& state, int model)
{
    const QByteArray stream = Stream(model);
    // The link is built once, so the parser state carries over from one pass of the stream to the
    // next.
    TBenchLink link(model);
    for (auto _ : state) {
        FeedInPieces(*link.Port, stream, state.range(0));
        benchmark::DoNotOptimize(link.Sum);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}

// The same bytes through the fake port with a handler that only drains them.
void BM_FloorPortOnly(benchmark::State& state)
{
    const QByteArray stream = Stream(IM::SatisF1);
    TFakeSerialPort port;
    qsizetype drained = 0;
    // Reading everything keeps the port's buffer from growing; no parsing happens here.
    port.OnRxChar = [&] { drained += port.ReadAll().size(); };
    port.Open({});
    for (auto _ : state) {
        FeedInPieces(port, stream, state.range(0));
        benchmark::DoNotOptimize(drained);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
} // namespace

// The argument is the piece size in bytes handed to the port per Feed call.
BENCHMARK(BM_FloorPortOnly)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, Dini3590E, IM::Dini3590E)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, FlintecLDU781, IM::FlintecLDU781)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, DiniDFWKR, IM::DiniDFWKR)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, RhewaEPD1, IM::RhewaEPD1)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, RhewaDisplay, IM::RhewaDisplay)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, TScaleBWSM, IM::TScaleBWSM)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, TScaleBWSMAuto, IM::TScaleBWSMAuto)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, SatisF1, IM::SatisF1)->Arg(16)->Arg(256);
BENCHMARK_CAPTURE(BM_Link, SatisF2, IM::SatisF2)->Arg(16)->Arg(256);

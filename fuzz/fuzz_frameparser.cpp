// One indicator model's frame parser fed arbitrary pieces: it must not crash, trip a sanitizer
// or let its buffer grow past its limit.
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/uIndicatorDrivers.h"

#include <cstdint>
#include <cstdlib>

namespace {
class TFuzzClock final : public ILinkClock {
public:
    qint64 MonotonicMs() const override { return Ms; }
    QDateTime Now() const override { return {}; }
    qint64 Ms = 0;
};

class TCountingEvents final : public IFrameEvents {
public:
    void FrameDone() override { ++Events; }
    void AxisStart() override { ++Events; }
    void AxisEnd() override { ++Events; }
    long Events = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzClock clock;
    const TLinkTime time(clock);
    auto parser = CreateFrameParser(ORTAVEL_FUZZ_MODEL, time);
    if (auto* flintec = dynamic_cast<TFlintecParser*>(parser.get())) {
        flintec->StartTreshold = 1000;
        flintec->StopTreshold = 500;
    }
    TScaleReading reading;
    TCountingEvents events;
    // Each piece: a control byte (length, time step, link events), then that many bytes.
    std::size_t pos = 0;
    while (pos < size) {
        const std::uint8_t control = data[pos++];
        const std::size_t length = std::min<std::size_t>(1 + control % 48, size - pos);
        clock.Ms += (control >> 4) * 250;
        parser->ParseData(QByteArrayView(data + pos, qsizetype(length)), reading, events);
        pos += length;
        if (parser->BufferedBytes() > parser->BufferLimit())
            std::abort();
        if (control == 0xFF)
            parser->LinkLost();
        if (control == 0xFE)
            parser->ForgetStability();
    }
    return 0;
}

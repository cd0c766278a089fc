// The MJPEG parser fed arbitrary streams in arbitrary pieces: it must not crash, trip a sanitizer,
// hold more than its bound, keep bytes once failed, or hand out a part over its limit.
#include "cameras/uMjpegParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks how the boundary is named (or left to be learned), the second a limit
    // small enough for the fuzzer's inputs to reach it.
    static const char* const kBoundaries[] = {"frame", "--frame", "", "\"x\""};
    const QByteArray contentType =
        QByteArray("multipart/x-mixed-replace; boundary=") + kBoundaries[data[0] % 4];
    TMjpegParser parser(TMjpegParser::BoundaryOf(contentType), 16 + qsizetype(data[1]) * 8);
    // Then pieces: a control byte giving the length, then that many bytes.
    std::size_t pos = 2;
    while (pos < size) {
        const std::uint8_t control = data[pos++];
        const std::size_t length = std::min<std::size_t>(1 + control % 97, size - pos);
        for (const QByteArray& part : parser.Feed(QByteArrayView(data + pos, qsizetype(length)))) {
            if (part.isEmpty() || part.size() > parser.Limit())
                std::abort();
        }
        if (parser.BufferedBytes() > parser.MaxBufferedBytes())
            std::abort();
        if (parser.IsFailed() && parser.BufferedBytes() != 0)
            std::abort();
        pos += length;
    }
    return 0;
}

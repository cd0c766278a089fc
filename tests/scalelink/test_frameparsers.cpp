/*
 * Tests that each indicator model's frame parser, made by CreateFrameParser, turns a byte stream
 * into the expected readings and events. TParserRun wraps one parser with a virtual clock that
 * moves only when a test advances it. It writes each FrameDone as a text summary, and each axis
 * start or end as a fixed string, into one growing log. After every piece it checks that the
 * parser's buffered bytes stay within its limit. The same stream table is replayed whole, split at
 * every point and byte by byte, so the parsers must carry partial frames across calls.
 */
#include "IndicatorFrames.h"
#include "VirtualTime.h"
#include "scalelink/indSerial_Dini_DFWKR.h"
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/uIndicatorDrivers.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Frames;
namespace IM = IndicatorModel;

namespace {
// One parser with a clock that stands still unless a test moves it; every event is written
// down with the reading it left behind.
class TParserRun : public IFrameEvents {
public:
    // Members are built in declaration order (Time, m_model, m_link, Parser), so Time exists
    // before m_link takes it and m_link before the parser takes it; moving Time's declaration
    // below m_link would hand the link an unbuilt clock.
    explicit TParserRun(int model) : m_model(model), m_link(Time), Parser(CreateFrameParser(model, m_link)) {}
    TParserRun(const TParserRun&) = delete;
    TParserRun& operator=(const TParserRun&) = delete;

    // Returns the whole log so far, not just this piece's events, so the second half of a split
    // stream is compared against the full expected list.
    const std::vector<std::string>& Feed(const QByteArray& piece)
    {
        Parser->ParseData(piece, Reading, *this);
        // This check after every piece is the only assertion the garbage test relies on.
        EXPECT_LE(Parser->BufferedBytes(), Parser->BufferLimit());
        return Log;
    }
    // The reading is summarised at the moment of the event, so later frames cannot change entries
    // already logged.
    void FrameDone() override { Log.push_back(Describe()); }
    void AxisStart() override { Log.push_back("axis start"); }
    void AxisEnd() override { Log.push_back("axis end"); }

    // The text depends on the model; DFWKR prints every channel as number:value:status, e.g.
    // "1:1200:1 2:-35.5:-2 3:0:1 o0", and Flintec prints each sample as value@ms.
    std::string Describe() const
    {
        std::ostringstream out;
        if (m_model == IM::Dini3590E) {
            out << "ch" << Reading.Channel << " w" << Reading.DynamicWeight << " v" << Reading.IsValid;
        } else if (m_model == IM::DiniDFWKR) {
            // The cast is only right because the model picked this branch; a different parser type
            // behind Parser would be undefined.
            for (const auto& c : static_cast<const TDiniDFWKRParser&>(*Parser).Channels)
                out << c.ChannelNumber << ':' << c.ChannelValue << ':' << c.ChannelStatus << ' ';
            out << 'o' << Reading.IsOutOfRange;
        } else if (m_model == IM::FlintecLDU781) {
            for (const auto& s : static_cast<const TFlintecParser&>(*Parser).Samples)
                out << s.Value << '@' << s.Ms << ' ';
            out << "data";
        } else {
            out << 'g' << Reading.WeightGross << " n" << Reading.WeightNet << " t" << Reading.WeightTare
                << " v" << Reading.IsValid << " o" << Reading.IsOutOfRange << " s" << Reading.IsStable;
        }
        return out.str();
    }

    TVirtualTime Time;

private:
    int m_model;
    TLinkTime m_link;

public:
    std::unique_ptr<TFrameParser> Parser;
    TScaleReading Reading;
    std::vector<std::string> Log;
};

struct TStreamCase {
    const char* name;
    int model;
    QByteArray stream;
    // The full log expected after the whole stream, in the format Describe writes.
    std::vector<std::string> expected;
};

// Fed one after the other, these show that channel 4 from the four-channel frame keeps its value
// when a three-channel frame follows.
const QByteArray kDfwkr4 = DiniDFWKR({{"ST", "10"}, {"ST", "20"}, {"ST", "30"}, {"ST", "40"}});
const QByteArray kDfwkr3 = DiniDFWKR({{"US", "11"}, {"US", "21"}, {"US", "31"}});
const QByteArray kDisplayNoCrLf = QByteArray("\x02  5000     &      xx\x04");

// Worked example from the EPD1 tare case: "<GT>" with 200 sets tare and gross to 200 and net to 0,
// a plain 1234.5 then gives net 1034.5, and "<GN>" with 500 gives gross 700.
const std::vector<TStreamCase> kStreams = {
    {"3590E two records in one piece",
     IM::Dini3590E,
     Dini3590E("1", "5000") + Dini3590E("2", "7000"),
     {"ch1 w5000 v1", "ch2 w7000 v1"}},
    {"3590E garbage before and between",
     IM::Dini3590E,
     "\x01zz9" + Dini3590E("1", "5000") + "noise" + Dini3590E("2", "-7000.5"),
     {"ch1 w5000 v1", "ch2 w-7000.5 v1"}},
    {"3590E broken record resyncs on CR LF",
     IM::Dini3590E,
     "AXLE 1\r\n" + Dini3590E("3", "6500"),
     {"ch-1 w0 v0", "ch3 w6500 v1"}},
    {"3590E unreadable fields", IM::Dini3590E, Dini3590E("x", "12 34"), {"ch-1 w-1 v1"}},

    {"DFWKR three channels",
     IM::DiniDFWKR,
     DiniDFWKR({{"ST", "1200"}, {"US", "-35.5"}, {"ST", "0"}}),
     {"1:1200:1 2:-35.5:-2 3:0:1 o0"}},
    {"DFWKR over- and underload",
     IM::DiniDFWKR,
     DiniDFWKR({{"ST", "100"}, {"OL", "--------"}, {"UL", ""}}),
     {"1:100:1 2:0:-1 3:0:-1 o1"}},
    {"DFWKR 4 then 3 channels keeps channel 4",
     IM::DiniDFWKR,
     kDfwkr4 + kDfwkr3,
     {"1:10:1 2:20:1 3:30:1 4:40:1 o0", "1:11:-2 2:21:-2 3:31:-2 4:40:1 o0"}},
    {"DFWKR garbage lines before and between",
     IM::DiniDFWKR,
     "junk\r\n" + kDfwkr3 + QByteArray("\x00\xff\r\n", 4) + kDfwkr3,
     {"1:11:-2 2:21:-2 3:31:-2 o0", "1:11:-2 2:21:-2 3:31:-2 o0"}},

    {"EPD1 gross with either mark",
     IM::RhewaEPD1,
     RhewaEPD1("1234.5") + RhewaEPD1("1234,5"),
     {"g1234.5 n1234.5 t0 v1 o0 s0", "g1234.5 n1234.5 t0 v1 o0 s0"}},
    {"EPD1 tare, gross and net",
     IM::RhewaEPD1,
     RhewaEPD1("200.0", "<GT>") + RhewaEPD1("1234.5") + RhewaEPD1("500.0", "<GN>"),
     {"g200 n0 t200 v1 o0 s0", "g1234.5 n1034.5 t200 v1 o0 s0", "g700 n500 t200 v1 o0 s0"}},
    {"EPD1 status answers",
     IM::RhewaEPD1,
     "___<GB>---<GN>" + RhewaEPD1("10"),
     {"g0 n0 t0 v0 o1 s0", "g0 n0 t0 v0 o1 s0", "g10 n10 t0 v1 o0 s0"}},
    {"EPD1 garbage before and between",
     IM::RhewaEPD1,
     "zz>xx" + RhewaEPD1("12") + "noise>" + RhewaEPD1("13"),
     {"g12 n12 t0 v1 o0 s0", "g13 n13 t0 v1 o0 s0"}},
    {"EPD1 unreadable weight",
     IM::RhewaEPD1,
     RhewaEPD1("12") + RhewaEPD1("12a4.5"),
     {"g12 n12 t0 v1 o0 s0", "g12 n12 t0 v0 o0 s0"}},

    {"Display weights",
     IM::RhewaDisplay,
     RhewaDisplay("1234") + RhewaDisplay("-12.5"),
     {"g1234 n1234 t0 v1 o0 s0", "g-12.5 n-12.5 t0 v1 o0 s0"}},
    {"Display overload marks",
     IM::RhewaDisplay,
     RhewaDisplay("50") + RhewaDisplay("______") + RhewaDisplay("@@@@@@"),
     {"g50 n50 t0 v1 o0 s0", "g50 n50 t0 v1 o1 s0", "g50 n50 t0 v1 o1 s0"}},
    {"Display frame without CR LF is dropped",
     IM::RhewaDisplay,
     kDisplayNoCrLf + RhewaDisplay("60"),
     {"g60 n60 t0 v1 o0 s0"}},
    {"Display garbage before and between",
     IM::RhewaDisplay,
     "\x04\x02"
     "abc\x04" +
         RhewaDisplay("70") + "zz\x02\x02" + RhewaDisplay("71"),
     {"g70 n70 t0 v1 o0 s0", "g71 n71 t0 v1 o0 s0"}},
    {"Display unreadable weight", IM::RhewaDisplay, RhewaDisplay("12 4"), {"g0 n0 t0 v0 o0 s0"}},

    {"Satis F1 weights and sign",
     IM::SatisF1,
     SatisF1("ST", '+', "1234.5") + SatisF1("US", '-', "20,5"),
     {"g1234.5 n1234.5 t0 v1 o0 s0", "g-20.5 n-20.5 t0 v1 o0 s0"}},
    {"Satis F1 OL with a number", IM::SatisF1, SatisF1("OL", ' ', "99999"), {"g99999 n99999 t0 v1 o1 s0"}},
    {"Satis F1 garbage before and between",
     IM::SatisF1,
     "noise\n" + SatisF1("ST", ' ', "10") + "x" + SatisF1("ST", ' ', "11") + "\n\n",
     {"g10 n10 t0 v1 o0 s0", "g11 n11 t0 v1 o0 s0"}},
    {"BWS-M Auto ignores OL",
     IM::TScaleBWSMAuto,
     SatisF1("OL", ' ', "500") + SatisF1("ST", ' ', "x"),
     {"g500 n500 t0 v1 o0 s0", "g500 n500 t0 v0 o0 s0"}},
    {"Satis F2 fourth unreadable frame is out of range",
     IM::SatisF2,
     SatisF2("------") + SatisF2("------") + SatisF2("------") + SatisF2("------") + SatisF2("1234.5"),
     {"g0 n0 t0 v0 o0 s0", "g0 n0 t0 v0 o0 s0", "g0 n0 t0 v0 o0 s0", "g0 n0 t0 v0 o1 s0",
      "g1234.5 n1234.5 t0 v1 o0 s0"}},
    {"Satis F2 garbage",
     IM::SatisF2,
     "\xff\xfe\n" + SatisF2("7") + "abc" + SatisF2("8"),
     {"g7 n7 t0 v1 o0 s0", "g8 n8 t0 v1 o0 s0"}},
    {"BWS-M sign one position earlier",
     IM::TScaleBWSM,
     TScaleBWSM("ST", '-', "1234.5"),
     {"g-1234.5 n-1234.5 t0 v1 o0 s0"}},
    {"BWS-M garbage lines",
     IM::TScaleBWSM,
     "ab\n" + TScaleBWSM("US", ' ', "10") + "\r\n" + TScaleBWSM("ST", ' ', "1x"),
     {"g10 n10 t0 v1 o0 s0", "g10 n10 t0 v0 o0 s0"}},
};
} // namespace

TEST(FrameParsers, WholeStreams)
{
    for (const auto& c : kStreams) {
        TParserRun run(c.model);
        EXPECT_EQ(run.Feed(c.stream), c.expected) << c.name;
    }
}

// k runs from 1 to size-1, so both halves are non-empty; every cut must give the same log as the
// whole stream, which fails if a parser drops or doubles a partial frame.
TEST(FrameParsers, EverySplitPointGivesTheSameReadings)
{
    for (const auto& c : kStreams) {
        for (qsizetype k = 1; k < c.stream.size(); ++k) {
            TParserRun run(c.model);
            run.Feed(c.stream.first(k));
            EXPECT_EQ(run.Feed(c.stream.sliced(k)), c.expected) << c.name << " split at " << k;
        }
        TParserRun bytewise(c.model);
        for (const char byte : c.stream)
            bytewise.Feed(QByteArray(1, byte));
        EXPECT_EQ(bytewise.Log, c.expected) << c.name << " byte by byte";
    }
}

// The fixed seed makes the garbage the same on every run; each registered driver gets 2000 pieces
// and then one 100000-byte piece with none of the framing bytes.
TEST(FrameParsers, BuffersStayBoundedUnderGarbage)
{
    std::mt19937 random(7);
    for (const TIndicatorDriver& driver : IndicatorDrivers()) {
        const int model = driver.Id;
        TParserRun run(model);
        for (int i = 0; i < 2000; ++i) {
            // Lengths are 0 to 199, so empty pieces are fed too.
            QByteArray piece(int(random() % 200), '\0');
            for (auto& byte : piece)
                byte = char(random() % 4 == 0 ? "\r\n\x02\x04>"[random() % 5] : random());
            run.Feed(piece); // the run checks the limit after every piece
        }
        run.Feed(QByteArray(100000, 'x'));
    }
}

namespace {
struct TStabilityCase {
    int model;
    QByteArray steady;
    QByteArray steadyButUnstableStatus; // empty when the model has no status condition
    QByteArray otherWeight;
    // Time a weight must stay unchanged, measured from its first frame, before the reading is
    // stable.
    qint64 thresholdMs;
};
} // namespace

// Worked example for EPD1: the first frame arrives at 10 ms, the reading is still unstable at 3010
// and stable at 3011, so the elapsed time must exceed the threshold strictly.
TEST(FrameParsers, StableOnlyAfterTheModelsTimeAndStatus)
{
    const TStabilityCase cases[] = {
        {IM::RhewaEPD1, RhewaEPD1("1000"), {}, RhewaEPD1("1001"), 3000},
        {IM::RhewaDisplay, RhewaDisplay("1000", '%'), RhewaDisplay("1000", '!'), RhewaDisplay("1001", '\''),
         2000},
        {IM::SatisF1, SatisF1("ST", ' ', "1000"), SatisF1("US", ' ', "1000"), SatisF1("ST", ' ', "1001"),
         1500},
        {IM::SatisF2, SatisF2("1000"), {}, SatisF2("1001"), 2000},
        {IM::TScaleBWSM, TScaleBWSM("ST", ' ', "1000"), TScaleBWSM("US", ' ', "1000"),
         TScaleBWSM("ST", ' ', "1001"), 1500},
        {IM::TScaleBWSMAuto, SatisF1("ST", ' ', "1000"), SatisF1("US", ' ', "1000"),
         SatisF1("ST", ' ', "1001"), 1500},
    };
    for (const auto& c : cases) {
        TParserRun run(c.model);
        run.Time.Advance(10);
        run.Feed(c.steady);
        EXPECT_FALSE(run.Reading.IsStable) << c.model;
        run.Time.AdvanceTo(10 + c.thresholdMs);
        run.Feed(c.steady);
        EXPECT_FALSE(run.Reading.IsStable) << c.model << " at exactly the threshold";
        run.Time.Advance(1);
        run.Feed(c.steady);
        EXPECT_TRUE(run.Reading.IsStable) << c.model;
        if (!c.steadyButUnstableStatus.isEmpty()) {
            // After the unstable status the steady frame is stable again at once, so the status
            // does not restart the timer; only a different weight does.
            run.Feed(c.steadyButUnstableStatus);
            EXPECT_FALSE(run.Reading.IsStable) << c.model << " status";
            run.Feed(c.steady);
            EXPECT_TRUE(run.Reading.IsStable) << c.model;
        }
        run.Feed(c.otherWeight);
        EXPECT_FALSE(run.Reading.IsStable) << c.model << " changed weight";
        // After a time-out the memory holds 0 again, so the same weight counts as a change.
        run.Time.Advance(5000);
        run.Parser->ForgetStability();
        run.Feed(c.otherWeight);
        EXPECT_FALSE(run.Reading.IsStable) << c.model << " after forgetting";
    }
}

// On a fresh link the remembered weight is 0, so a zero reading after 3001 ms counts as unchanged
// since the start and passes the 3000 ms threshold.
TEST(FrameParsers, Epd1ZeroIsNoChangeOnAFreshLink)
{
    TParserRun run(IM::RhewaEPD1);
    run.Time.Advance(3001);
    run.Feed(RhewaEPD1("0"));
    EXPECT_TRUE(run.Reading.IsStable);
}

namespace {
struct TFlintecRun : TParserRun {
    // The thresholds are set on the parser after it is made; names are used as spelled.
    TFlintecRun(int startTreshold, int stopTreshold) : TParserRun(IM::FlintecLDU781)
    {
        auto& parser = static_cast<TFlintecParser&>(*Parser);
        parser.StartTreshold = startTreshold;
        parser.StopTreshold = stopTreshold;
    }
};
// Samples holds only the last piece's samples, as the split test shows by joining the two feeds'
// values without doubles.
std::vector<double> Values(const TParserRun& run)
{
    std::vector<double> values;
    for (const auto& s : static_cast<const TFlintecParser&>(*run.Parser).Samples)
        values.push_back(s.Value);
    return values;
}
} // namespace

// A start threshold of 100000 keeps every sample below it, so no axle starts; "W+0012k" and
// "W+001234k" have the wrong length and "0 1 2" does not parse, leaving four values.
TEST(FlintecParser, DecodesSignedSamplesAndDropsWrongLengths)
{
    TFlintecRun run(100000, 0);
    run.Feed(Flintec('-', "00120") + Flintec('+', "00000") + Flintec(' ', "12345") + "W+0012k\r" +
             "W+001234k\r" + Flintec('+', "00.50") + Flintec('+', "0 1 2"));
    EXPECT_EQ(Values(run), (std::vector<double>{-120, 0, 12345, 0.5}));
    EXPECT_TRUE(run.Log.empty()) << "no axle, no notification";
}

// With start 1000 and stop 500: 2000 starts the axle, 100 ends it, and the data event still lists
// every sample of the piece, including the leading 0.
TEST(FlintecParser, AxleStartsThenDataThenEndsInOnePiece)
{
    TFlintecRun run(1000, 500);
    run.Feed(Flintec(0) + Flintec(2000) + Flintec(3000) + Flintec(100) + Flintec(50));
    EXPECT_EQ(run.Log,
              (std::vector<std::string>{"axis start", "0@0 2000@0 3000@0 100@0 50@0 data", "axis end"}));
    EXPECT_FALSE(static_cast<TFlintecParser&>(*run.Parser).AxisInProgress);
    run.Feed(Flintec(0));
    EXPECT_EQ(run.Log.size(), 3u) << "idle pieces notify nobody";
}

// Trace: at 700 ms the first piece logs 10@700 and the starting sample 2000@0; 250 ms later
// 2500@250; after 3000000000 more ms, 3000000250, which needs more than 32 bits.
TEST(FlintecParser, StampsCountFromTheCurrentAxlesStart)
{
    TFlintecRun run(1000, 500);
    run.Time.Advance(700);
    run.Feed(Flintec(10) + Flintec(2000));
    run.Time.Advance(250);
    run.Feed(Flintec(2500));
    run.Time.Advance(3'000'000'000LL); // beyond 32 bits of milliseconds
    run.Feed(Flintec(2600) + Flintec(10));
    EXPECT_EQ(run.Log, (std::vector<std::string>{"axis start", "10@700 2000@0 data", "2500@250 data",
                                                 "2600@3000000250 10@3000000250 data", "axis end"}));
}

// Cuts step by 7 to keep the run short; the 5000-digit line exceeds the buffer and must yield no
// sample while the samples around it survive.
TEST(FlintecParser, SamplesSurviveEverySplitAndLongLinesStayBounded)
{
    const QByteArray stream =
        Flintec(1) + "garbage\r" + Flintec(-2) + Flintec(3) + QByteArray(5000, '9') + "\r" + Flintec(4);
    for (qsizetype k = 1; k < stream.size(); k += 7) {
        TFlintecRun run(100000, 0);
        run.Feed(stream.first(k));
        std::vector<double> values = Values(run);
        run.Feed(stream.sliced(k));
        const std::vector<double> rest = Values(run);
        values.insert(values.end(), rest.begin(), rest.end());
        EXPECT_EQ(values, (std::vector<double>{1, -2, 3, 4})) << "split at " << k;
    }
}

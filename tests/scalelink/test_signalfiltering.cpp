/*
 * Tests TSignalFiltering::Filter and CalcAxisValue on small, hand-built curves. Filter runs
 * through one helper with fixed parameters, so every expected value comes from the same smoothing.
 * CalcAxisValue takes a peak from a list of samples, optionally filters it, and rounds it to the
 * plot value.
 */
#include "scalelink/uSignalFiltering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// X runs from 1 upward, one step per value.
TTabXYExtended Curve(const std::vector<double>& values)
{
    TTabXYExtended points;
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back({(long double)(i + 1), values[i]});
    return points;
}

// Every curve is filtered with the same three parameters. The helper checks Filter's result
// against expectOk.
TTabXYExtended Filtered(const TTabXYExtended& source, bool expectOk = true)
{
    TTabXYExtended dest;
    EXPECT_EQ(TSignalFiltering::Filter(source, dest, 5, 100, 100), expectOk);
    return dest;
}
} // namespace

TEST(SignalFiltering, EmptyAndSinglePoint)
{
    EXPECT_TRUE(Filtered({}).empty());
    const TTabXYExtended one = Filtered(Curve({1234}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Y, 1234);
}

TEST(SignalFiltering, ConstantCurveKeepsTheWeightSum)
{
    const TTabXYExtended dest = Filtered(Curve(std::vector<double>(50, 1000)));
    ASSERT_EQ(dest.size(), 50u);
    for (std::size_t i = 0; i < dest.size(); ++i) {
        EXPECT_EQ(dest[i].X, (long double)(i + 1));
        // A constant 1000 comes out as 999.9056234, so the filter's weights sum to 0.9999056234
        // and not exactly 1.
        EXPECT_NEAR(double(dest[i].Y), 999.9056234, 1e-6);
    }
}

TEST(SignalFiltering, SpikeIsSpreadOverItsNeighbours)
{
    std::vector<double> values(21, 0);
    values[10] = 1000;
    const TTabXYExtended dest = Filtered(Curve(values));
    // A lone 1000 keeps 42.58% at its own point and spreads the rest over its neighbours, falling
    // off to 2.53 three points away.
    EXPECT_NEAR(double(dest[10].Y), 425.78680777, 1e-6);
    EXPECT_NEAR(double(dest[9].Y), 240.90088823, 1e-6);
    EXPECT_NEAR(double(dest[12].Y), 43.62917499, 1e-6);
    EXPECT_NEAR(double(dest[13].Y), 2.52934459, 1e-6);
    EXPECT_NEAR(double(dest[14].Y), 0, 1e-12); // M = 3 neighbours only
}

TEST(SignalFiltering, EndsUseTheZoneMeansNotZero)
{
    // Two hundred and fifty samples: head mean over the first 101, tail mean over the last 101.
    std::vector<double> values(250);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = i < 125 ? 100 : 300;
    const TTabXYExtended dest = Filtered(Curve(values));
    // First point: centre 100, missing left neighbours take the head mean (100).
    EXPECT_NEAR(double(dest.front().Y), 100 * 0.9999056234, 1e-6);
    EXPECT_NEAR(double(dest.back().Y), 300 * 0.9999056234, 1e-6);
}

TEST(SignalFiltering, DegenerateCurvesAreRefused)
{
    TTabXYExtended sameX{{5, 1}, {5, 2}, {5, 3}};
    // An equal X everywhere is refused, yet dest still holds all three points.
    TTabXYExtended dest = Filtered(sameX, false);
    ASSERT_EQ(dest.size(), 3u);
    EXPECT_EQ(dest[1].X, 5);
    TTabXYExtended withNan = Curve({1, std::nan(""), 3});
    Filtered(withNan, false);
    TTabXYExtended withInf = Curve({1, std::numeric_limits<double>::infinity(), 3});
    Filtered(withInf, false);
}

TEST(CalcAxisValue, PeakRoundedToThePlotValue)
{
    const struct {
        QList<double> Samples;
        bool Filter;
        double Plot;
        double Expected;
    } cases[] = {
        {{}, true, 20, 0},           {{12350}, false, 20, 12360},
        {{12349}, false, 20, 12340}, {{100, 12350, 200}, false, 0, 12350},
        {{-15}, false, 10, -10},   // negative peaks are cut toward zero
        {{5000}, true, 0, 5000},   // one sample is never filtered
        {{7, 9, 8}, false, -1, 9}, // no plot value: the raw peak
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CalcAxisValue(c.Samples, c.Filter, c.Plot), c.Expected);
}

TEST(CalcAxisValue, FilterRemovesASpike)
{
    QList<double> samples(40, 5000);
    samples[20] = 9000;
    EXPECT_DOUBLE_EQ(CalcAxisValue(samples, false, 0), 9000);
    const double filtered = CalcAxisValue(samples, true, 0);
    // The flat 5000 keeps its 0.99990562 share and the spike adds 4000 × 0.42578681, about 6702.8.
    EXPECT_NEAR(filtered, 5000 * 0.9999056234 + 4000 * 0.42578680777, 1e-4);
    // 6702.8 rounded to a multiple of 20 is 6700.
    EXPECT_DOUBLE_EQ(CalcAxisValue(samples, true, 20), 6700);
}

TEST(CalcAxisValue, UnfilterableCurveFallsBackToRawValues)
{
    QList<double> samples{4000, std::nan(""), 6000, 5000};
    // The NaN makes filtering fail, so the raw peak of 6000 is used. A single NaN sample yields 0.
    EXPECT_DOUBLE_EQ(CalcAxisValue(samples, true, 0), 6000);
    EXPECT_DOUBLE_EQ(CalcAxisValue({std::nan("")}, true, 0), 0);
}

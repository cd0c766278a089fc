/*
 * Smooths a sampled curve with a truncated Gaussian kernel and picks an axle's value from it.
 * Filter spreads each Y over m neighbours on each side. Past either end, the missing neighbours
 * are replaced by the mean of the head or tail zone. CalcAxisValue numbers the samples 1, 2, … as
 * X, filters them on request, takes the largest finite value and rounds it.
 */
#include "uSignalFiltering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Averages Y from one end inward and stops at the first point farther than zone from that end's X;
// the end point itself always counts, and a negative zone gives 0.
long double ZoneMean(const TTabXYExtended& source, long double zone, bool fromHead)
{
    const std::size_t n = source.size();
    const long double edge = fromHead ? source.front().X : source.back().X;
    long double sum = 0;
    std::size_t count = 0;
    for (std::size_t step = 0; step < n; ++step) {
        const TPointXY& p = source[fromHead ? step : n - 1 - step];
        if (std::fabs(p.X - edge) > zone)
            break;
        sum += p.Y;
        ++count;
    }
    return count ? sum / (long double)count : 0;
}
} // namespace

bool TSignalFiltering::Filter(const TTabXYExtended& source, TTabXYExtended& dest, long double cutOff,
                              long double headZone, long double tailZone)
{
    dest.clear();
    const std::size_t n = source.size();
    if (n == 0)
        return true;
    if (n == 1) {
        dest = source;
        return true;
    }

    dest.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        dest[i] = {source[i].X, 0};

    // This is the mean spacing over the whole span, and every sample is weighted as if spaced
    // evenly by it.
    const long double dx = (source[n - 1].X - source[0].X) / (long double)(n - 1);
    const bool finiteInput = std::all_of(source.begin(), source.end(), [](const TPointXY& p) {
        return std::isfinite(p.X) && std::isfinite(p.Y);
    });
    if (!finiteInput || !(dx > 0) || !(cutOff > 0))
        return false;

    const long double head = ZoneMean(source, headZone, true);
    const long double tail = ZoneMean(source, tailZone, false);
    const long double s = dx / (Alpha * cutOff);
    const long double pi = std::numbers::pi_v<long double>;
    // With X = 1, 2, … and the default cut-off of 5, s is about 0.426 and spread is about 0.837;
    // sqrt(spread)/s is about 2.15, so neighbours is 3.
    const long double spread = std::log10(s / dx / 0.001L) / pi;
    if (!(spread >= 0))
        return false;
    const long double neighbours = std::trunc(std::sqrt(spread) / s) + 1;
    if (!std::isfinite(neighbours) || neighbours > (long double)n + 1)
        return false;
    const auto m = std::size_t(neighbours);

    const long double q = std::exp(-pi * s * s);
    // Each step multiplies in the next odd power of q, so weights[k] = s·q^(k²). For s of about
    // 0.426 the weights are about 0.426, 0.241, 0.044 and 0.003, and with both sides counted they
    // sum to about 1.
    std::vector<long double> weights(m + 1);
    weights[0] = s;
    long double ratio = q;
    for (std::size_t k = 1; k <= m; ++k) {
        weights[k] = weights[k - 1] * ratio;
        ratio *= q * q;
    }

    for (std::size_t i = 0; i < n; ++i) {
        long double y = weights[0] * source[i].Y;
        for (std::size_t k = 1; k <= m; ++k) {
            const long double left = i >= k ? source[i - k].Y : head;
            const long double right = i + k <= n - 1 ? source[i + k].Y : tail;
            y += weights[k] * (left + right);
        }
        if (!std::isfinite(y))
            return false;
        dest[i].Y = y;
    }
    return true;
}

double CalcAxisValue(const QList<double>& samples, bool doFilter, double plotValue)
{
    QList<double> values = samples;
    if (doFilter && samples.size() > 1) {
        TTabXYExtended points;
        points.reserve(std::size_t(samples.size()));
        for (qsizetype i = 0; i < samples.size(); ++i)
            points.push_back({(long double)(i + 1), samples[i]});
        TTabXYExtended filtered;
        if (TSignalFiltering::Filter(points, filtered, TSignalFiltering::DefaultCutOff,
                                     TSignalFiltering::DefaultZone, TSignalFiltering::DefaultZone)) {
            for (qsizetype i = 0; i < values.size(); ++i)
                values[i] = double(filtered[std::size_t(i)].Y);
        }
    }
    // A sample that is not a number never becomes the peak.
    bool any = false;
    double peak = 0;
    for (const double v : values) {
        if (std::isfinite(v) && (!any || v > peak)) {
            peak = v;
            any = true;
        }
    }
    if (!any)
        return 0;
    if (!(plotValue > 0))
        return peak;
    // For example, a peak of 127 with plotValue 20 gives 6.35 and so 120; a peak of 130 gives 6.5
    // and so 140.
    const double q = peak / plotValue;
    const double whole = std::trunc(q);
    return q - whole >= 0.5 ? plotValue * (whole + 1) : plotValue * whole;
}

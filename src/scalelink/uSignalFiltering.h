#pragma once
#include <QList>

#include <vector>

struct TPointXY {
    long double X = 0;
    long double Y = 0;
};
using TTabXYExtended = std::vector<TPointXY>;

// Gaussian profile smoothing of a dynamic axle's curve, so that one spike does not become the
// axle's weight.
class TSignalFiltering {
public:
    static constexpr long double Alpha = 0.46971863934982566L; // sqrt(ln 2 / pi)
    static constexpr double DefaultCutOff = 5;
    static constexpr double DefaultZone = 100;

    // Dest gets the points of Source with the smoothed Y. False when the curve cannot be
    // filtered (equal or decreasing X, values that are not finite); Dest then holds the X values
    // and whatever was computed, zeros elsewhere.
    static bool Filter(const TTabXYExtended& source, TTabXYExtended& dest, long double cutOff,
                       long double headZone, long double tailZone);
};

// The value of an axle from its samples (in arrival order): the peak of the (optionally smoothed)
// curve, rounded to the nearest multiple of plotValue when that is positive. A curve that cannot
// be smoothed is taken raw rather than as zeros.
double CalcAxisValue(const QList<double>& samples, bool doFilter, double plotValue);

#pragma once
#include <optional>
#include <string_view>

// The one number reader of every indicator driver. Indicators send a plain decimal: an optional
// "+" or "-", digits, and at most one "." or "," as the decimal mark ("-.12" is fine). Anything
// else (blanks inside, exponents, inf, nan, thousands separators) is not a weight. The machine's
// locale plays no part.
std::optional<double> ParseIndicatorNumber(std::string_view text);

// Same rules without a decimal mark (axle and channel numbers).
std::optional<int> ParseIndicatorInteger(std::string_view text);

// Leading and trailing blanks (spaces and control characters) removed.
std::string_view TrimBlanks(std::string_view text);

/*
 * Parses indicator number text strictly: Normalise checks every character and rewrites the text in
 * the form from_chars reads. Both parsers reject text that from_chars does not consume entirely.
 * TrimBlanks strips blanks and control bytes from both ends, which callers need because inner
 * blanks fail.
 */
#include "uIndicatorNumber.h"

#include <charconv>
#include <string>

namespace {
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    // Any byte up to space counts, including CR, LF and STX; the cast keeps bytes of 128 and above
    // from counting as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

// Validates the text and writes it in the form from_chars reads ("." mark, no "+").
bool Normalise(std::string_view text, bool allowMark, std::string& out)
{
    std::size_t i = 0;
    bool negative = false;
    // One leading sign at most; a '+' is dropped, so "+12,5" becomes "12.5".
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    out.clear();
    if (negative)
        out.push_back('-');
    bool markSeen = false;
    bool digitSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digitSeen = true;
            out.push_back(c);
        } else if ((c == '.' || c == ',') && allowMark && !markSeen) {
            markSeen = true;
            out.push_back('.');
        } else {
            return false;
        }
    }
    // Text without a digit, such as "", "-" or ".", is rejected.
    return digitSeen;
}
} // namespace

std::optional<double> ParseIndicatorNumber(std::string_view text)
{
    std::string normal;
    if (!Normalise(text, true, normal))
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // A value that from_chars cannot hold also fails, e.g. "99999999999" for an int.
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

std::optional<int> ParseIndicatorInteger(std::string_view text)
{
    std::string normal;
    // With no mark allowed, "12.5" is rejected as an integer.
    if (!Normalise(text, false, normal))
        return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

std::string_view TrimBlanks(std::string_view text)
{
    // Empty or all-blank text gives an empty view, which the parsers reject.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/*
 * Splits a command line into parameters and checks them against a table of switch names, where a
 * trailing '=' on an entry marks a switch that takes a value. Parsed switches go into the list
 * lower-cased, as "name" or "name=value". FindSwitch and SwitchValue search that list by the part
 * before the first '='. Every name comparison goes through LowerText, so only ASCII case is
 * ignored.
 */
#include "CmdUtils.h"

namespace CmdUtils {
namespace {

bool IsSeparator(char c)
{
    // The unsigned cast makes bytes above 127 count as text; only space and control characters
    // separate.
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsValuedEntry(std::string_view entry)
{
    return !entry.empty() && entry.back() == '=';
}

std::string_view EntryName(std::string_view entry)
{
    return IsValuedEntry(entry) ? entry.substr(0, entry.size() - 1) : entry;
}

// The name part of a parsed switch: everything before its first '='.
std::string_view ParsedName(std::string_view parsed)
{
    // With no '=', find gives npos and the whole string is the name.
    return parsed.substr(0, parsed.find('='));
}

bool SameText(std::string_view a, std::string_view b)
{
    return LowerText(a) == LowerText(b);
}

} // namespace

std::string LowerText(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> params;
    size_t i = 0;
    while (true) {
        while (i < commandLine.size() && IsSeparator(commandLine[i]))
            ++i;
        if (i >= commandLine.size())
            break;
        std::string param;
        bool quoted = false;
        // Inside quotes, separators belong to the parameter, and the quotes are dropped: x"a b"y
        // gives the one parameter xa by.
        for (; i < commandLine.size() && (quoted || !IsSeparator(commandLine[i])); ++i) {
            if (commandLine[i] == '"')
                quoted = !quoted;
            else
                param += commandLine[i];
        }
        params.push_back(std::move(param));
    }
    return params;
}

std::string ParseSwitches(const std::vector<std::string_view>& table, const std::vector<std::string>& params,
                          TSwitchList& list)
{
    for (const std::string& param : params) {
        // Every parameter must be a switch; the first that is not stops parsing with an error.
        if (param.empty() || (param[0] != '-' && param[0] != '/'))
            return "Token unknown : " + param;

        const std::string_view rest = std::string_view(param).substr(1);
        const size_t equals = rest.find('=');
        const std::string name = LowerText(rest.substr(0, equals));
        std::string value;
        if (equals != std::string_view::npos) {
            value = LowerText(rest.substr(equals + 1));
            // A value wrapped in quotes loses them; a lone quote character is both front and back
            // and becomes an empty value.
            if (!value.empty() && value.front() == '"' && value.back() == '"')
                value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
        }

        // A valued switch counts as given too: a second value would otherwise be silently ignored.
        for (const std::string& parsed : list) {
            // The check compares names only, so -a=1 followed by -a=2 is an error rather than two
            // entries.
            if (SameText(ParsedName(parsed), name))
                return "Dublicate switch : " + name;
        }

        bool matched = false;
        for (const std::string_view entry : table) {
            // The first table entry with the name wins.
            if (!SameText(EntryName(entry), name))
                continue;
            if (IsValuedEntry(entry)) {
                // A valued switch is stored even without a value: -port against "port=" stores
                // "port=".
                list.push_back(name + "=" + value);
            } else {
                if (!value.empty())
                    return "Param " + name + " no need value";
                list.push_back(name);
            }
            matched = true;
            break;
        }
        if (!matched)
            return "Unknown switch : " + name;
    }
    return {};
}

int FindSwitch(const TSwitchList& list, std::string_view entry)
{
    const bool valued = IsValuedEntry(entry);
    for (size_t i = 0; i < list.size(); ++i) {
        // A plain entry is compared with the whole stored string, so "port" does not find
        // "port=80", while the entry "port=" does.
        const std::string_view parsed = valued ? ParsedName(list[i]) : std::string_view(list[i]);
        if (SameText(parsed, EntryName(entry)))
            return static_cast<int>(i);
    }
    return -1;
}

std::string SwitchValue(const TSwitchList& list, std::string_view entry)
{
    if (!IsValuedEntry(entry))
        return {};
    const int index = FindSwitch(list, entry);
    if (index < 0)
        return {};
    const std::string& parsed = list[static_cast<size_t>(index)];
    // Everything after the first '=' is the value, so a value may itself contain '='.
    return parsed.substr(parsed.find('=') + 1);
}

} // namespace CmdUtils

#pragma once
// General command-line switch parser: "-name" or "/name" for plain switches, "-name=value" for valued
// ones. Names and values are kept lower-cased.
#include <string>
#include <string_view>
#include <vector>

namespace CmdUtils {

using TSwitchList = std::vector<std::string>;

// ASCII-only lower-casing: safe on any 8-bit code page and on UTF-8.
std::string LowerText(std::string_view text);

// Splits a whole command line into parameters: blanks and control characters separate them, a double
// quote opens or closes a stretch in which blanks belong to the parameter and is itself dropped.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Parses params against the switch table (a trailing "=" marks a valued switch) into list, in order.
// Gives the error text, empty on success; what was parsed before an error stays in list.
std::string ParseSwitches(const std::vector<std::string_view>& table, const std::vector<std::string>& params,
                          TSwitchList& list);

// Position in list of the switch named by a table entry, or -1.
int FindSwitch(const TSwitchList& list, std::string_view entry);

// Value of a valued table entry in list; empty when the switch is absent.
std::string SwitchValue(const TSwitchList& list, std::string_view entry);

} // namespace CmdUtils

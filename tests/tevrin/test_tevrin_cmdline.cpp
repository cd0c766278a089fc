/*
 * Checks how CmdUtils::SplitCommandLine turns one command-line string into parameters. Spaces,
 * tabs and line ends separate parameters outside quotes. Quotes are dropped wherever they stand,
 * an empty pair leaves nothing, and an unclosed quote runs to the end of the line.
 */
#include "CmdUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TSplitCase {
    const char* CommandLine;
    std::vector<std::string> Params;
};

TEST(TevrinCommandLine, SplitsOnBlanksAndDropsQuotes)
{
    const TSplitCase cases[] = {
        {"", {}},
        {" \t ", {}},
        {"tevrin.exe -addhost \"-comment=two words\" -name=a",
         {"tevrin.exe", "-addhost", "-comment=two words", "-name=a"}},
        {"  -comment=\"two  words\"\t-x\r\n", {"-comment=two  words", "-x"}},
        {"\"C:\\Program Files\\tevrin.exe\" /help", {"C:\\Program Files\\tevrin.exe", "/help"}},
        {"-a\"\"b -c=\"\"", {"-ab", "-c="}},
        {"-a \"open to the end", {"-a", "open to the end"}},
    };
    for (const TSplitCase& c : cases)
        EXPECT_EQ(CmdUtils::SplitCommandLine(c.CommandLine), c.Params) << c.CommandLine;
}

} // namespace

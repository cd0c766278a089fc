// Tevrin: adds one entry to, or removes entries from, the system's "services" or "hosts" file, driven by
// command-line switches. Exit codes: 0 done (or usage shown), 1 command-line error, 2 the file could
// not be read or written.
#include "CmdUtils.h"
#include "HostsServices.h"
#include "TevrinPlatform.h"

#include "OrtavelConfig.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitCommandLineError = 1;
constexpr int ExitFileFailed = 2;

// Entries ending in '=' are the ones read through Value; the others are only tested with Has.
const std::vector<std::string_view> SwitchNames = {
    "help",  "silent",    "addservice", "addhost",  "removeservice", "removehost", "name=",
    "port=", "protocol=", "aliases=",   "comment=", "ipaddress=",    "version",
};

// One line of the usage text: the switch, its indent, and its description.
struct TUsageLine {
    // Number of spaces before the switch.
    int Indent;
    const char* Switch;
    // Tabs placed between the padded switch column and the dash of the description.
    const char* Tabs;
    const char* Description;
};

const TUsageLine UsageLines[] = {
    {4, "-help", "\t\t", "show this message"},
    {4, "-silent", "\t\t", "do not show any dialogs"},
    {4, "-version", "\t", "show the version"},
    {4, "-addservice", "\t", "add tcp/ip service to SERVICES file"},
    {8, "-name=<value>", "\t", "service name"},
    {8, "-port=<value>", "\t", "port number"},
    {8, "-protocol=<value>", "\t", "protocol"},
    {8, "-aliases=<value>", "\t", "aliases"},
    {8, "-comment=<value>", "\t", "comment line for service"},
    {4, "-addhost", "\t", "add tcp/ip host to HOSTS file"},
    {8, "-name=<value>", "\t", "host name"},
    {8, "-ipaddress=<value>", "\t", "IP address for host"},
    {8, "-comment=<value>", "\t", "comment line for host"},
    {4, "-removeservice", "\t", "remove tcp/ip service"},
    {8, "-name=<value>", "\t", "service name"},
    {4, "-removehost", "\t", "remove tcp/ip host"},
    {8, "-name=<value>", "\t", "host name"},
};

// Column width after the indent; "-ipaddress=<value>" at indent 8 is 26 characters and is padded
// to 27, and "-help" at indent 4 grows from 9 to 27.
constexpr size_t UsageSwitchWidth = 27;

std::string UsageText()
{
    // Uses '\r' between lines because the platform output functions treat it as the line
    // separator; the version macro must be a string literal for the concatenation.
    std::string text = "Tevrin tool version " ORTAVEL_VERSION_TEXT "\r\rUsage:\r";
    for (const TUsageLine& line : UsageLines) {
        std::string column = std::string(static_cast<size_t>(line.Indent), ' ') + line.Switch;
        // resize only grows the column, so a switch wider than the column is never cut.
        if (column.size() < UsageSwitchWidth)
            column.resize(UsageSwitchWidth, ' ');
        text += column + line.Tabs + "- " + line.Description + "\r";
    }
    return text;
}

// The folder of the two files: TEVRIN_ETC_DIR when set, else the system's own.
std::string EtcFolder()
{
    const char* configured = std::getenv("TEVRIN_ETC_DIR");
    // An empty variable is treated as unset.
    if (configured == nullptr || *configured == '\0')
        return TevrinPlatform::SystemEtcFolder();
    std::string folder = configured;
    // folder is non-empty here. A trailing '/' is accepted on every platform, so "C:/data/" on
    // Windows gets no extra '\'.
    if (folder.back() != '/' && folder.back() != TevrinPlatform::PathSeparator())
        folder += TevrinPlatform::PathSeparator();
    return folder;
}

class TTevrin {
public:
    explicit TTevrin(std::vector<std::string> params) : m_params(std::move(params)) {}

    int Run()
    {
        // The returned text is empty on success and otherwise describes the first bad parameter.
        const std::string error = CmdUtils::ParseSwitches(SwitchNames, m_params, m_switches);
        // Set also after a failed parse: only the switches before the failing one count.
        m_silentMode = Has("silent");
        if (!error.empty())
            return FailWithError(error);
        // Help wins over version, and version wins over every action. When several action switches
        // are given, the first in the order addservice, addhost, removehost, removeservice runs.
        if (Has("help"))
            return ShowUsage();
        if (Has("version")) {
            if (!m_silentMode)
                TevrinPlatform::ShowInformation("tevrin " ORTAVEL_VERSION_LINE);
            return ExitDone;
        }

        if (Has("addservice")) {
            std::string name, port, protocol;
            // Values are checked in order, and only the first missing one is reported.
            if (!RequireValue("name=", name) || !RequireValue("port=", port) ||
                !RequireValue("protocol=", protocol))
                return ExitCommandLineError;
            // Aliases and comment are optional and passed as Value gives them.
            return ShowOutcome(Tevrin::AddServiceEntry(EtcFolder() + "services", name, port, protocol,
                                                       Value("aliases="), Value("comment=")),
                               "Service has been successfully added.", "Service has NOT been added.");
        }
        if (Has("addhost")) {
            std::string name, ipaddress;
            if (!RequireValue("name=", name) || !RequireValue("ipaddress=", ipaddress))
                return ExitCommandLineError;
            // AddHostEntry takes the address before the name.
            return ShowOutcome(
                Tevrin::AddHostEntry(EtcFolder() + "hosts", ipaddress, name, Value("comment=")),
                "Host has been successfully added.", "Host has NOT been added.");
        }
        if (Has("removehost")) {
            std::string name;
            if (!RequireValue("name=", name))
                return ExitCommandLineError;
            return ShowOutcome(Tevrin::RemoveHostEntries(EtcFolder() + "hosts", name),
                               "Host has been successfully removed.", "Host has NOT been removed.");
        }
        if (Has("removeservice")) {
            std::string name;
            if (!RequireValue("name=", name))
                return ExitCommandLineError;
            return ShowOutcome(Tevrin::RemoveServiceEntries(EtcFolder() + "services", name),
                               "Service has been successfully removed.", "Service has NOT been removed.");
        }
        // Without an action switch the usage is shown and the exit code is 0.
        return ShowUsage();
    }

private:
    // FindSwitch gives a negative index when the switch was not given.
    bool Has(std::string_view entry) const { return CmdUtils::FindSwitch(m_switches, entry) >= 0; }
    std::string Value(std::string_view entry) const { return CmdUtils::SwitchValue(m_switches, entry); }

    // An empty value fails just like a missing one; a missing "name=" reports "Param name= need
    // value" and stops the action with exit code 1.
    bool RequireValue(std::string_view entry, std::string& value) const
    {
        value = Value(entry);
        if (!value.empty())
            return true;
        FailWithError("Param " + std::string(entry) + " need value");
        return false;
    }

    // Returns the command-line error code whether or not the message was shown.
    int FailWithError(const std::string& text) const
    {
        if (!m_silentMode)
            TevrinPlatform::ShowError("Error : " + text + "\rFor help type : tevrin -help");
        return ExitCommandLineError;
    }

    // Returns ExitDone, so both -help and a call without an action succeed.
    int ShowUsage() const
    {
        if (!m_silentMode)
            TevrinPlatform::ShowInformation(UsageText());
        return ExitDone;
    }

    // A failed operation still shows its text, and ends with its own exit code so that scripts can tell.
    int ShowOutcome(bool done, const char* doneText, const char* failedText) const
    {
        if (!m_silentMode)
            TevrinPlatform::ShowInformation(done ? doneText : failedText);
        return done ? ExitDone : ExitFileFailed;
    }

    std::vector<std::string> m_params;
    CmdUtils::TSwitchList m_switches;
    // Stays false until Run reads the switches, so an error found before that point would be
    // shown.
    bool m_silentMode = false;
};

} // namespace

int main(int argc, char** argv)
{
    return TTevrin(TevrinPlatform::CommandLineParameters(argc, argv)).Run();
}

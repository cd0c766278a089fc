#pragma once
// The edits of the "services" and "hosts" files. Each file is a list of lines; lines that an edit
// does not touch keep their bytes. Names and addresses are compared without regard to case, on fields
// separated by blanks, in the part of a line before its '#'.
#include <string>
#include <string_view>
#include <vector>

namespace Tevrin {

using TLines = std::vector<std::string>;

// A line ends at CR, LF or CR LF; a final line end does not start another line.
TLines SplitLines(std::string_view content);
std::string JoinLines(const TLines& lines, std::string_view lineEnd);

// Adds "name\t\tport/protocol\taliases\t#comment" unless a line already serves name.
void AddServiceLine(TLines& lines, std::string_view name, std::string_view port, std::string_view protocol,
                    std::string_view aliases, std::string_view comment);
// Deletes every line that serves name.
void RemoveServiceLines(TLines& lines, std::string_view name);

// Adds "ipaddress\tname\t\t#comment" unless a line already maps ipaddress to name.
void AddHostLine(TLines& lines, std::string_view ipaddress, std::string_view name, std::string_view comment);
// Takes name off every line that lists it; a line left without any name goes.
void RemoveHostName(TLines& lines, std::string_view name);

// The file operations: read the file, edit its lines, replace it whole. False when reading or writing
// failed, in which case the file is as it was.
bool AddServiceEntry(const std::string& path, std::string_view name, std::string_view port,
                     std::string_view protocol, std::string_view aliases, std::string_view comment);
bool RemoveServiceEntries(const std::string& path, std::string_view name);
bool AddHostEntry(const std::string& path, std::string_view ipaddress, std::string_view name,
                  std::string_view comment);
bool RemoveHostEntries(const std::string& path, std::string_view name);

} // namespace Tevrin

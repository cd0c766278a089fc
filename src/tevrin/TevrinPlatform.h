#pragma once
// What the tool needs from the operating system; one implementation per platform.
#include <string>
#include <vector>

namespace TevrinPlatform {

// The line end written into the edited files.
extern const char* const LineEnd;

// The command-line parameters after the program name.
std::vector<std::string> CommandLineParameters(int argc, char** argv);

// The system's folder of the "services" and "hosts" files, ending with a path separator.
std::string SystemEtcFolder();
// The separator appended to a folder given from outside.
char PathSeparator();

// Message boxes, or their console stand-ins; lines are separated by '\r' in text.
void ShowError(const std::string& text);
void ShowInformation(const std::string& text);

// Reads a regular file whole; false when it is missing or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

// Replaces the file with content through a new file beside it that takes over its permissions and is
// renamed over it, so the file is never left half-written; on false it is unchanged.
bool ReplaceFileContent(const std::string& path, const std::string& content);

} // namespace TevrinPlatform

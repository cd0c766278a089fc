/*
 * Edits hosts- and services-style text files line by line. Each line is split into blank-separated
 * fields up to its '#' comment, and entries are matched on those fields with ASCII case ignored.
 * Add functions append a line only when no line already serves the name, or pairs the address with
 * the name; they also drop trailing blank lines. Remove functions delete or trim matching lines.
 * The file-level wrappers read the whole file, apply one edit and write it back with the
 * platform's line ending.
 */
#include "HostsServices.h"

#include "CmdUtils.h"
#include "TevrinPlatform.h"

#include <algorithm>

namespace Tevrin {
namespace {

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Where a field lies in its line.
struct TField {
    // Half-open range: Begin is the field's first character and End the one after its last.
    size_t Begin;
    size_t End;
};

// The fields of a line before its comment; none for a comment or blank line.
std::vector<TField> DataFields(std::string_view line)
{
    std::vector<TField> fields;
    // Without a '#', find gives npos and min turns it into the line's length. A '#' anywhere, even
    // inside a field, ends the data.
    const size_t dataEnd = std::min(line.find('#'), line.size());
    size_t i = 0;
    while (i < dataEnd) {
        while (i < dataEnd && IsBlank(line[i]))
            ++i;
        if (i >= dataEnd)
            break;
        const size_t begin = i;
        while (i < dataEnd && !IsBlank(line[i]))
            ++i;
        fields.push_back({begin, i});
    }
    return fields;
}

bool FieldIs(std::string_view line, const TField& field, std::string_view lowerValue)
{
    return CmdUtils::LowerText(line.substr(field.Begin, field.End - field.Begin)) == lowerValue;
}

bool ServesName(std::string_view line, std::string_view lowerName)
{
    const std::vector<TField> fields = DataFields(line);
    // Only the first field, the service name, is matched; aliases later on the line are not.
    return !fields.empty() && FieldIs(line, fields.front(), lowerName);
}

bool IsBlankLine(std::string_view line)
{
    for (const char c : line) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

void DropTrailingBlankLines(TLines& lines)
{
    // Trailing blank lines are removed even when nothing is appended, so a new line follows the
    // last entry directly.
    while (!lines.empty() && IsBlankLine(lines.back()))
        lines.pop_back();
}

// Takes the field out of the line with the blanks that follow it, or with those before it when it is
// the last thing on the line, so the fields around it stay separated as they were.
void CutField(std::string& line, const TField& field)
{
    size_t begin = field.Begin;
    size_t end = field.End;
    while (end < line.size() && IsBlank(line[end]))
        ++end;
    // Only blanks follow the field, so the blanks before it go instead, leaving no trailing blank.
    if (end == line.size()) {
        end = field.End;
        while (begin > 0 && IsBlank(line[begin - 1]))
            --begin;
    }
    line.erase(begin, end - begin);
}

} // namespace

TLines SplitLines(std::string_view content)
{
    TLines lines;
    size_t start = 0;
    size_t i = 0;
    while (i < content.size()) {
        const char c = content[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(content.substr(start, i - start));
        // CR LF counts as one break; a lone CR or LF also ends a line, so "a\r\nb\nc" gives three
        // lines.
        i += (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // A last line without a terminator is kept; a terminator at the very end adds no empty line.
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

std::string JoinLines(const TLines& lines, std::string_view lineEnd)
{
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        // Every line gets the ending, the last one too, so the file ends with a line end.
        content += lineEnd;
    }
    return content;
}

void AddServiceLine(TLines& lines, std::string_view name, std::string_view port, std::string_view protocol,
                    std::string_view aliases, std::string_view comment)
{
    const std::string lowerName = CmdUtils::LowerText(name);
    bool present = false;
    for (const std::string& line : lines) {
        if (ServesName(line, lowerName)) {
            present = true;
            break;
        }
    }
    DropTrailingBlankLines(lines);
    if (!present) {
        // Tab-separated layout: name, port/protocol, aliases, then the comment after '#'.
        lines.push_back(std::string(name) + "\t\t" + std::string(port) + "/" + std::string(protocol) + "\t" +
                        std::string(aliases) + "\t#" + std::string(comment));
    }
}

void RemoveServiceLines(TLines& lines, std::string_view name)
{
    const std::string lowerName = CmdUtils::LowerText(name);
    std::erase_if(lines, [&](const std::string& line) { return ServesName(line, lowerName); });
}

void AddHostLine(TLines& lines, std::string_view ipaddress, std::string_view name, std::string_view comment)
{
    const std::string lowerAddress = CmdUtils::LowerText(ipaddress);
    const std::string lowerName = CmdUtils::LowerText(name);
    bool present = false;
    for (const std::string& line : lines) {
        const std::vector<TField> fields = DataFields(line);
        // A host line counts only when its first field is the address and one of the later fields
        // is the name.
        if (fields.empty() || !FieldIs(line, fields.front(), lowerAddress))
            continue;
        for (size_t i = 1; i < fields.size() && !present; ++i)
            present = FieldIs(line, fields[i], lowerName);
        if (present)
            break;
    }
    DropTrailingBlankLines(lines);
    if (!present)
        lines.push_back(std::string(ipaddress) + "\t" + std::string(name) + "\t\t#" + std::string(comment));
}

void RemoveHostName(TLines& lines, std::string_view name)
{
    const std::string lowerName = CmdUtils::LowerText(name);
    TLines kept;
    for (std::string& line : lines) {
        const std::vector<TField> fields = DataFields(line);
        bool listed = false;
        size_t namesLeft = 0;
        // From the last field back, so that cutting one leaves the positions of the others valid.
        for (size_t i = fields.size(); i-- > 1;) {
            if (FieldIs(line, fields[i], lowerName)) {
                CutField(line, fields[i]);
                listed = true;
            } else {
                ++namesLeft;
            }
        }
        // Lines without the name, including comments and blank lines, are kept. A line whose only
        // name was this one is dropped whole, since an address alone would be left.
        if (!listed || namesLeft > 0)
            kept.push_back(std::move(line));
    }
    lines = std::move(kept);
}

namespace {

// Reads the file, edits its lines and replaces it whole.
template <typename TEdit> bool EditFile(const std::string& path, TEdit edit)
{
    std::string content;
    // When the read fails, nothing is written and the edit is not run.
    if (!TevrinPlatform::ReadWholeFile(path, content))
        return false;
    TLines lines = SplitLines(content);
    edit(lines);
    // The result depends on the write, so an edit that changed nothing still rewrites the file.
    return TevrinPlatform::ReplaceFileContent(path, JoinLines(lines, TevrinPlatform::LineEnd));
}

} // namespace

bool AddServiceEntry(const std::string& path, std::string_view name, std::string_view port,
                     std::string_view protocol, std::string_view aliases, std::string_view comment)
{
    return EditFile(path,
                    [&](TLines& lines) { AddServiceLine(lines, name, port, protocol, aliases, comment); });
}

bool RemoveServiceEntries(const std::string& path, std::string_view name)
{
    return EditFile(path, [&](TLines& lines) { RemoveServiceLines(lines, name); });
}

bool AddHostEntry(const std::string& path, std::string_view ipaddress, std::string_view name,
                  std::string_view comment)
{
    return EditFile(path, [&](TLines& lines) { AddHostLine(lines, ipaddress, name, comment); });
}

bool RemoveHostEntries(const std::string& path, std::string_view name)
{
    return EditFile(path, [&](TLines& lines) { RemoveHostName(lines, name); });
}

} // namespace Tevrin

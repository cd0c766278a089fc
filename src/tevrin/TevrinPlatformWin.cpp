/*
 * Implements the platform interface for Windows. Messages appear as message boxes under a fixed
 * caption. The parameters come from the raw command line split by CmdUtils, with argv ignored. The
 * files' folder is derived from the system directory. A replacement writes a temporary file in the
 * target's folder and swaps it in with ReplaceFileA. THandle closes handles on every early return.
 */
#include "TevrinPlatform.h"

#include "CmdUtils.h"

#include <windows.h>

namespace TevrinPlatform {
namespace {

const char* const Caption = "Tevrin";

bool IsBlank(char c)
{
    // The byte is cast to unsigned so that bytes above 127 are not negative and never count as
    // blank; every control character counts.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Closes a handle when it goes out of scope.
class THandle {
public:
    explicit THandle(HANDLE handle) : m_handle(handle) {}
    ~THandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return m_handle; }
    // Clears m_handle before closing so the destructor does not close the handle again, and
    // returns whether CloseHandle succeeded.
    bool Close()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

} // namespace

const char* const LineEnd = "\r\n";

std::vector<std::string> CommandLineParameters(int, char**)
{
    // The command line as the system passed it, split by the tool's own quoting rule.
    std::vector<std::string> params = CmdUtils::SplitCommandLine(::GetCommandLineA());
    // The first element is the program itself, dropped as argv[0] would be.
    if (!params.empty())
        params.erase(params.begin());
    return params;
}

std::string SystemEtcFolder()
{
    char buffer[256] = {};
    // GetSystemDirectoryA returns the length without the terminator, 0 on failure, or the needed
    // size when the buffer is too small. Only a length below 256 is used, so "C:\Windows\System32"
    // gives "C:\Windows\System32\drivers\etc\", while 0 or an oversize result gives
    // "\drivers\etc\".
    const UINT length = ::GetSystemDirectoryA(buffer, 255);
    std::string folder = Trimmed(std::string(buffer, length < 256 ? length : 0));
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder + "drivers\\etc\\";
}

char PathSeparator()
{
    return '\\';
}

void ShowError(const std::string& text)
{
    ::MessageBoxA(nullptr, text.c_str(), Caption, MB_OK | MB_ICONERROR);
}

void ShowInformation(const std::string& text)
{
    ::MessageBoxA(nullptr, text.c_str(), Caption, MB_OK | MB_ICONINFORMATION);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    // FILE_SHARE_WRITE lets the file be read while another process holds it open for writing.
    THandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE)
        return false;
    content.clear();
    char buffer[65536];
    while (true) {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr))
            return false;
        // A successful read of zero bytes is end of file.
        if (got == 0)
            return true;
        content.append(buffer, got);
    }
}

bool ReplaceFileContent(const std::string& path, const std::string& content)
{
    const size_t slash = path.find_last_of("\\/");
    // A path with no separator uses the current folder; "C:\etc\hosts" gives "C:\etc\".
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    char temp[MAX_PATH] = {};
    // With 0 as the unique number, GetTempFileNameA creates an empty "tvr…" file, which is why
    // every failure below must delete it.
    if (::GetTempFileNameA(folder.c_str(), "tvr", 0, temp) == 0)
        return false;

    bool written = false;
    {
        // CREATE_ALWAYS overwrites the empty file just created; share mode 0 keeps others out
        // while it is written.
        THandle file(
            ::CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD done = 0;
        written =
            file.Get() != INVALID_HANDLE_VALUE &&
            ::WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &done, nullptr) &&
            done == content.size() && ::FlushFileBuffers(file.Get()) && file.Close();
    }
    // ReplaceFile gives the new file the old one's security and attributes.
    if (written)
        written = ::ReplaceFileA(path.c_str(), temp, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                 nullptr) != 0;
    // Reached both when writing failed and when ReplaceFileA refused, so the temp file is removed
    // in either case.
    if (!written)
        ::DeleteFileA(temp);
    return written;
}

} // namespace TevrinPlatform

/*
 * Implements the platform interface for POSIX systems. Messages go to stderr or stdout, with the
 * '\r' line separators turned into newlines. Files are read through a descriptor only after
 * checking that it refers to a regular file. A replacement resolves the path and writes a hidden
 * temporary file in the target's own folder, copying the target's permission bits. It then syncs
 * the file, renames it over the target and finally syncs the folder. TFd closes descriptors on
 * every early return, and its Close lets a failed close count as a failed write.
 */
#include "TevrinPlatform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TevrinPlatform {
namespace {

// Closes a descriptor when it goes out of scope.
class TFd {
public:
    explicit TFd(int fd) : m_fd(fd) {}
    ~TFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return m_fd; }
    // Clears m_fd before closing so the destructor never closes the same descriptor a second time,
    // and reports the result of close so callers can treat it as a write failure.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A single write may store fewer bytes than asked, so this loops from the offset reached. For
// example, with 100 bytes, a first write of 60 leaves the next call to write bytes 60 to 99. EINTR
// is retried, and a zero return counts as failure so the loop cannot spin forever.
bool WriteAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// The message box lines become console lines.
void WriteMessage(std::FILE* stream, std::string text)
{
    for (char& c : text) {
        if (c == '\r')
            c = '\n';
    }
    text += '\n';
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

} // namespace

const char* const LineEnd = "\n";

std::vector<std::string> CommandLineParameters(int argc, char** argv)
{
    // With argc 0 the range is argv to argv, so the vector is empty; otherwise the program name at
    // argv[0] is skipped.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string SystemEtcFolder()
{
    return "/etc/";
}

char PathSeparator()
{
    return '/';
}

void ShowError(const std::string& text)
{
    WriteMessage(stderr, text);
}

void ShowInformation(const std::string& text)
{
    WriteMessage(stdout, text);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // Uses fstat on the opened descriptor so that the check applies to the very file being read;
    // directories and devices are rejected.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    content.clear();
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        // A zero-byte read is end of file, so the content is complete.
        if (got == 0)
            return true;
        content.append(buffer, static_cast<size_t>(got));
    }
}

bool ReplaceFileContent(const std::string& path, const std::string& content)
{
    // A link is followed, so the file it points to is replaced and the link stays.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return false;
    const std::string target = resolved;
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return false;

    // realpath returns an absolute path, so a '/' is found; "/etc/hosts" gives folder "/etc/" and
    // temp "/etc/.hosts.tevrin-XXXXXX".
    const size_t slash = target.rfind('/');
    const std::string folder = target.substr(0, slash + 1);
    std::string temp = folder + "." + target.substr(slash + 1) + ".tevrin-XXXXXX";
    // mkostemp replaces the Xs with unique characters and creates the file. It sits in the
    // target's folder, so the rename stays within one file system.
    TFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        return false;

    // Ownership can only be kept by a privileged user; the permission bits always are.
    (void)::fchown(fd.Get(), info.st_uid, info.st_gid);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
    // fsync runs before rename so the data is on disk before the name points to it. Close runs
    // before rename so a close error aborts the swap.
    const bool written = ::fchmod(fd.Get(), info.st_mode & 07777) == 0 && WriteAll(fd.Get(), content) &&
                         ::fsync(fd.Get()) == 0 && fd.Close() && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable; a failure here is ignored because the
    // target is already replaced.
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        (void)::fsync(dir.Get());
    return true;
}

} // namespace TevrinPlatform

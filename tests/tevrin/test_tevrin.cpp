// Runs the tevrin program over command lines and file contents in a temporary folder, and checks its
// exact output, exit code and the files it leaves.
#include "OrtavelConfig.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Matched by address (after == Same), not by text: only this array means "left as it was".
const char Same[] = "<as before>";

// The exact help text, compared byte for byte, including the tabs and the closing blank line.
const QByteArray Usage = "Tevrin tool version " ORTAVEL_VERSION_TEXT "\n"
                         "\n"
                         "Usage:\n"
                         "    -help                  \t\t- show this message\n"
                         "    -silent                \t\t- do not show any dialogs\n"
                         "    -version               \t- show the version\n"
                         "    -addservice            \t- add tcp/ip service to SERVICES file\n"
                         "        -name=<value>      \t- service name\n"
                         "        -port=<value>      \t- port number\n"
                         "        -protocol=<value>  \t- protocol\n"
                         "        -aliases=<value>   \t- aliases\n"
                         "        -comment=<value>   \t- comment line for service\n"
                         "    -addhost               \t- add tcp/ip host to HOSTS file\n"
                         "        -name=<value>      \t- host name\n"
                         "        -ipaddress=<value> \t- IP address for host\n"
                         "        -comment=<value>   \t- comment line for host\n"
                         "    -removeservice         \t- remove tcp/ip service\n"
                         "        -name=<value>      \t- service name\n"
                         "    -removehost            \t- remove tcp/ip host\n"
                         "        -name=<value>      \t- host name\n"
                         "\n";

// The form every command-line error takes on standard error; Error("Unknown switch : bogus") is
// that text after "Error : ", followed by the help hint line.
QByteArray Error(const QByteArray& text)
{
    return "Error : " + text + "\nFor help type : tevrin -help\n";
}

struct TRun {
    // Stays -1 only if the returned value is never filled. RunTevrin always sets it from the
    // process.
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// The program finds its two files through TEVRIN_ETC_DIR and also runs in that folder. childSetup
// runs in the child before the program starts, which lets a test set limits or signal handling for
// that process alone.
TRun RunTevrin(const QString& etcDir, const QStringList& args,
               const std::function<void()>& childSetup = std::function<void()>())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TEVRIN_ETC_DIR", etcDir);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(etcDir);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(TEVRIN_EXE, args);
    // Allows 10 s. A timeout is reported as a failure, but whatever output there is still gets
    // returned and compared.
    EXPECT_TRUE(process.waitForFinished(10000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// One command line over the two files; nullptr stands for a missing file, Same for "left as it was".
struct TCase {
    const char* Title;
    QStringList Args;
    const char* Services = nullptr;
    const char* Hosts = nullptr;
    int ExitCode = 0;
    QByteArray Out = {};
    QByteArray Err = {};
    // Both after-states default to Same. A case that names none expects each file untouched, or
    // still absent if it started absent.
    const char* ServicesAfter = Same;
    const char* HostsAfter = Same;
};

// Names a case by its title in failure messages.
void PrintTo(const TCase& c, std::ostream* os)
{
    *os << c.Title;
}

// nullptr writes nothing, so the program sees the file as missing.
void PutFile(const TTestDir& dir, const QString& name, const char* content)
{
    if (content != nullptr)
        dir.WriteFile(name, content);
}

void ExpectFile(const TTestDir& dir, const QString& name, const char* before, const char* after)
{
    // With after == Same the expectation is the starting content. For example, Services "x
    // 1/tcp\n" with the default after-state must still read "x 1/tcp\n".
    const char* expected = after == Same ? before : after;
    // No expected content means the file must not exist, so a run must not create a file that was
    // missing.
    if (expected == nullptr) {
        EXPECT_FALSE(QFile::exists(dir.File(name))) << name.toStdString() << " was created";
        return;
    }
    EXPECT_EQ(dir.ReadFile(name), QByteArray(expected)) << name.toStdString();
}

class TevrinCases : public testing::TestWithParam<TCase> {};

TEST_P(TevrinCases, OutputExitCodeAndFiles)
{
    const TCase& c = GetParam();
    // A fresh folder for each case, so no case sees another's files.
    TTestDir dir;
    PutFile(dir, "services", c.Services);
    PutFile(dir, "hosts", c.Hosts);

    // The working folder and TEVRIN_ETC_DIR are both this folder, so relative paths and the
    // configured path agree.
    const TRun run = RunTevrin(dir.Path(), c.Args);

    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, c.Err);
    ExpectFile(dir, "services", c.Services, c.ServicesAfter);
    ExpectFile(dir, "hosts", c.Hosts, c.HostsAfter);
    // Nothing but the two files: no temporary file left behind.
    EXPECT_LE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The line written for AddAbc: name, two tabs, port/protocol, two tabs for the empty aliases, then
// '#' with an empty comment.
const char AddedAbc[] = "abc\t\t123/tcp\t\t#\n";
const QStringList AddAbc = {"-addservice", "-name=abc", "-port=123", "-protocol=tcp"};

// Grouped as command-line handling, value handling, services, then hosts. Each title must be
// unique because it becomes the test name.
const TCase Cases[] = {
    // The command line.
    {.Title = "NoParametersShowUsage", .Args = {}, .Out = Usage},
    {.Title = "NoOperationShowsUsage", .Args = {"-name=x"}, .Out = Usage},
    {.Title = "SilentAloneShowsNothing", .Args = {"-silent"}},
    {.Title = "UnknownSwitchBeforeSilent",
     .Args = {"-bogus", "-silent"},
     .ExitCode = 1,
     .Err = Error("Unknown switch : bogus")},
    {.Title = "UnknownSwitchAfterSilent", .Args = {"-silent", "-bogus"}, .ExitCode = 1},
    {.Title = "TokenAfterSilent", .Args = {"-silent", "x"}, .ExitCode = 1},
    {.Title = "HelpWinsOverOperation",
     .Args = {"-help", "-addservice", "-name=abc", "-port=1", "-protocol=tcp"},
     .Services = "x\t1/tcp\n\n\n",
     .Out = Usage},
    {.Title = "HelpWithEmptyValue", .Args = {"-help="}, .Out = Usage},
    {.Title = "Version", .Args = {"/VERSION"}, .Out = "tevrin " ORTAVEL_VERSION_LINE "\n"},
    {.Title = "VersionSilent", .Args = {"-version", "-silent"}},
    {.Title = "HelpWithValue",
     .Args = {"-help=yes"},
     .ExitCode = 1,
     .Err = Error("Param help no need value")},
    {.Title = "SilentWithValue",
     .Args = {"-silent=1"},
     .ExitCode = 1,
     .Err = Error("Param silent no need value")},
    {.Title = "TokenWithoutDash",
     .Args = {"addhost"},
     .ExitCode = 1,
     .Err = Error("Token unknown : addhost")},
    {.Title = "HelpTwice",
     .Args = {"-help", "/HELP"},
     .ExitCode = 1,
     .Err = Error("Dublicate switch : help")},
    {.Title = "ValuedSwitchTwice",
     .Args = {"-addhost", "-name=a", "-ipaddress=10.0.0.1", "-NAME=b"},
     .Hosts = "127.0.0.1 localhost\n",
     .ExitCode = 1,
     .Err = Error("Dublicate switch : name")},
    {.Title = "PortMissing",
     .Args = {"-addservice", "-name=abc", "-protocol=tcp"},
     .Services = "x 1/tcp\n\n",
     .ExitCode = 1,
     .Err = Error("Param port= need value")},
    {.Title = "NameCheckedFirst",
     .Args = {"-addservice", "-port=1", "-protocol=tcp"},
     .ExitCode = 1,
     .Err = Error("Param name= need value")},
    {.Title = "IpAddressMissing",
     .Args = {"-addhost", "-name=h"},
     .Hosts = "",
     .ExitCode = 1,
     .Err = Error("Param ipaddress= need value")},
    {.Title = "ValuedSwitchWithoutEquals",
     .Args = {"-removehost", "-name"},
     .ExitCode = 1,
     .Err = Error("Param name= need value")},
    {.Title = "LoneQuoteValueIsEmpty",
     .Args = {"-removehost", "-name=\""},
     .ExitCode = 1,
     .Err = Error("Param name= need value")},

    // Values reach the files lower-cased, quotes dropped, '=' kept.
    {.Title = "SlashesCaseAndBlanks",
     .Args = {"/ADDHOST", "/Name=MyHost", "/IPADDRESS=10.0.0.1", "-comment=Main Server"},
     .Hosts = "127.0.0.1\tlocalhost\r\n",
     .Out = "Host has been successfully added.\n",
     .HostsAfter = "127.0.0.1\tlocalhost\n10.0.0.1\tmyhost\t\t#main server\n"},
    {.Title = "ValueWithEquals",
     .Args = {"-addservice", "-name=a=b", "-port=1", "-protocol=tcp"},
     .Services = "",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = "a=b\t\t1/tcp\t\t#\n"},
    {.Title = "QuotedValues",
     .Args = {"-addservice", "-name=\"X\"", "-port=7", "-protocol=tcp", "-aliases=\"al\"", "-comment=\""},
     .Services = "",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = "x\t\t7/tcp\tal\t#\n"},
    {.Title = "AddServiceWinsOverAddHost",
     .Args = {"-addhost", "-addservice", "-name=abc", "-port=123", "-protocol=tcp", "-ipaddress=10.0.0.1"},
     .Services = "",
     .Hosts = "127.0.0.1 localhost\n",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = AddedAbc},
    {.Title = "RemoveHostWinsOverRemoveService",
     .Args = {"-removeservice", "-removehost", "-name=x"},
     .Services = "x 1/tcp\n",
     .Hosts = "10.0.0.1 x\n",
     .Out = "Host has been successfully removed.\n",
     .HostsAfter = ""},
    {.Title = "UnusedValuesIgnored",
     .Args = {"-removehost", "-name=x", "-port=5", "-protocol=udp"},
     .Hosts = "10.0.0.1 x y\n",
     .Out = "Host has been successfully removed.\n",
     .HostsAfter = "10.0.0.1 y\n"},
    {.Title = "SilentOperation",
     .Args = {"-addhost", "-silent", "-name=h", "-ipaddress=1.1.1.1"},
     .Hosts = "",
     .HostsAfter = "1.1.1.1\th\t\t#\n"},

    // Services.
    {.Title = "ServiceNamePrefixIsNotPresent",
     .Args = AddAbc,
     .Services = "# abc is ours\nabcd\t100/tcp\n",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = "# abc is ours\nabcd\t100/tcp\nabc\t\t123/tcp\t\t#\n"},
    {.Title = "ServicePresentIsKeptAndTrailingBlanksGo",
     .Args = AddAbc,
     .Services = "ABC 200/udp # old\r\n\r\n  \t\n",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = "ABC 200/udp # old\n"},
    {.Title = "ServicesOfBlankLinesOnly",
     .Args = AddAbc,
     .Services = "\n  \n\t\n\n",
     .Out = "Service has been successfully added.\n",
     .ServicesAfter = AddedAbc},
    {.Title = "ServicesMissing", .Args = AddAbc, .ExitCode = 2, .Out = "Service has NOT been added.\n"},
    {.Title = "RemoveServiceByFirstFieldOnly",
     .Args = {"-removeservice", "-name=abc"},
     .Services = "a 1/tcp\r\nabc 2/tcp  # x\rabcd 3/tcp\r\n#abc\n  ABC\t4/udp\nx 5/tcp abc\n\n",
     .Out = "Service has been successfully removed.\n",
     .ServicesAfter = "a 1/tcp\nabcd 3/tcp\n#abc\nx 5/tcp abc\n\n"},
    {.Title = "RemoveLastServiceWithoutLineEnd",
     .Args = {"-removeservice", "-name=abc"},
     .Services = "abc 1/tcp",
     .Out = "Service has been successfully removed.\n",
     .ServicesAfter = ""},
    {.Title = "RemoveServiceFileMissing",
     .Args = {"-removeservice", "-name=abc"},
     .ExitCode = 2,
     .Out = "Service has NOT been removed.\n"},
    {.Title = "SilentFailure", .Args = {"-silent", "-removeservice", "-name=abc"}, .ExitCode = 2},

    // Hosts.
    {.Title = "HostAddedTwice",
     .Args = {"-addhost", "-name=db", "-ipaddress=10.0.0.5"},
     .Hosts = "127.0.0.1\tlocalhost\n10.0.0.5 srv DB # database\n\n \n",
     .Out = "Host has been successfully added.\n",
     .HostsAfter = "127.0.0.1\tlocalhost\n10.0.0.5 srv DB # database\n"},
    {.Title = "HostOnOtherAddressOrLongerName",
     .Args = {"-addhost", "-name=db", "-ipaddress=10.0.0.5", "-comment=db"},
     .Hosts = "10.0.0.6 db\n10.0.0.5 dbserver\n#10.0.0.5 db\n",
     .Out = "Host has been successfully added.\n",
     .HostsAfter = "10.0.0.6 db\n10.0.0.5 dbserver\n#10.0.0.5 db\n10.0.0.5\tdb\t\t#db\n"},
    {.Title = "RemoveHostTakesOnlyTheName",
     .Args = {"-removehost", "-name=db"},
     .Hosts = "127.0.0.1 localhost\n"
              "# db is the database\n"
              "10.0.0.5\tdb\n"
              "10.0.0.6 dbserver\n"
              "10.0.0.7 db backup # both\n"
              "10.0.0.9 app\tDB\n"
              "fe80::db other\n"
              "10.0.0.8 Db db#two\r\n",
     .Out = "Host has been successfully removed.\n",
     .HostsAfter = "127.0.0.1 localhost\n"
                   "# db is the database\n"
                   "10.0.0.6 dbserver\n"
                   "10.0.0.7 backup # both\n"
                   "10.0.0.9 app\n"
                   "fe80::db other\n"},
    {.Title = "AddHostFileMissing",
     .Args = {"-addhost", "-name=db", "-ipaddress=10.0.0.5"},
     .ExitCode = 2,
     .Out = "Host has NOT been added.\n"},
    {.Title = "RemoveHostFileMissing",
     .Args = {"-removehost", "-name=db"},
     .ExitCode = 2,
     .Out = "Host has NOT been removed.\n"},
};

// The name generator uses the title, so a failing case shows up by name. Titles hold only letters,
// which test names accept.
INSTANTIATE_TEST_SUITE_P(Tevrin, TevrinCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& info) {
                             return std::string(info.param.Title);
                         });

// A hosts file that is a symbolic link must be rewritten through the link: the link stays, the
// target gets the new line and keeps its mode.
TEST(Tevrin, ReplacesLinkedFileKeepingItsPermissions)
{
    TTestDir dir;
    const QString target = dir.WriteFile("hosts.real", "127.0.0.1 localhost\n");
    // Owner read/write and group read, 0640, is the mode checked again after the run.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // A relative link target, resolved inside the test folder.
    ASSERT_TRUE(QFile::link("hosts.real", dir.File("hosts")));

    const TRun run = RunTevrin(dir.Path(), {"-addhost", "-name=db", "-ipaddress=10.0.0.5"});

    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "Host has been successfully added.\n");
    // symLinkTarget gives the absolute path, which is why it is compared with the full path of
    // hosts.real.
    EXPECT_EQ(QFileInfo(dir.File("hosts")).symLinkTarget(), target);
    EXPECT_EQ(dir.ReadFile("hosts.real"), "127.0.0.1 localhost\n10.0.0.5\tdb\t\t#\n");
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Exactly the link and its target. QDir::System is included so the link is counted as well.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A directory named services cannot be read as a file. The add must fail with exit code 2 and
// leave the directory as it is.
TEST(Tevrin, UnreadableFileIsAFailure)
{
    TTestDir dir;
    // Only services is created. Where it is looked up, the name is a directory rather than a file.
    ASSERT_TRUE(QDir(dir.Path()).mkdir("services"));

    const TRun run = RunTevrin(dir.Path(), {"-addservice", "-name=abc", "-port=123", "-protocol=tcp"});

    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "Service has NOT been added.\n");
    EXPECT_TRUE(QFileInfo(dir.File("services")).isDir());
}

TEST(Tevrin, FailedWriteLeavesFileWhole)
{
    TTestDir dir;
    const QByteArray hosts = "127.0.0.1\tlocalhost\n10.0.0.1\tgateway router\n";
    dir.WriteFile("hosts", hosts);

    // A file-size limit below the new content makes the write fail part-way, as a full disk would.
    const TRun run = RunTevrin(dir.Path(), {"-addhost", "-name=db", "-ipaddress=10.0.0.5"}, [] {
        // Without this, going over the file-size limit sends SIGXFSZ and kills the child. Ignored,
        // the write returns an error and the program has to handle it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes, smaller than the 43-byte hosts content alone, so writing any complete new file
        // fails.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
    });

    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "Host has NOT been added.\n");
    // The old content is intact, so the program must not have truncated or rewritten hosts in
    // place.
    EXPECT_EQ(dir.ReadFile("hosts"), hosts);
    // Only hosts remains: whatever partial file the failed write produced was removed.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace

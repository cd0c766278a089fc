/*
 * Tests the shared helpers: rounding and weight text, which ids count as deletable, paths under
 * the data directory, the version title, clearing a result record, file sizes, folder creation,
 * the serial port list, the exception log and typed number input. The guards set process-wide
 * state, the environment or the default locale, and restore it when they go out of scope. Because
 * of that, one test cannot change what the next one sees.
 */
#include "TempDir.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uNumberInput.h"
#include "helpers/uResultRec.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sets an environment variable for the life of the object.
class TEnvGuard {
public:
    // The old value and whether the variable existed at all are both read before it is
    // overwritten, so the destructor can tell a variable that was set to empty from one that was
    // never set.
    TEnvGuard(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~TEnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; every use here passes a string
    // literal.
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

class TLocaleGuard {
public:
    // The current default is captured before it is replaced, and it is put back in the destructor.
    explicit TLocaleGuard(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~TLocaleGuard() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// One row gives the number of decimals, the input, the expected rounded number and the expected
// text.
struct TRoundCase {
    int Decimals;
    double Value;
    double Rounded;
    const char* Text;
};

} // namespace

TEST(HelpFunctions, RoundsAndFormatsHalvesAwayFromZero)
{
    const TLocaleGuard c(QLocale::c());
    // The C locale fixes '.' as the mark. Halves go away from zero on both sides, and 99.995 at
    // two decimals carries into "100.00". 1e17 is written out in full, with no exponent.
    const TRoundCase cases[] = {
        {1, 0.25, 0.3, "0.3"},
        {1, -0.25, -0.3, "-0.3"},
        {0, 1234.5, 1235, "1235"},
        {0, -1234.5, -1235, "-1235"},
        {0, 0.5, 1, "1"},
        {0, -0.5, -1, "-1"},
        {2, 1.005, 1.01, "1.01"}, // 15 significant digits first: 1.00500000000000
        {2, 2.675, 2.68, "2.68"},
        {3, 12.3456, 12.346, "12.346"},
        {2, 99.995, 100.0, "100.00"},
        {0, 9.5, 10, "10"},
        {1, 0.04, 0.0, "0.0"},  // never "-0"
        {1, -0.04, 0.0, "0.0"}, // never "-0"
        {0, -0.4, 0.0, "0"},
        {0, -0.0, 0.0, "0"},
        {2, 0, 0, "0.00"},
        {2, 0.001, 0, "0.00"},
        {2, 0.005, 0.01, "0.01"},
        {2, 123456.0, 123456.0, "123456.00"},
        {4, 1e-7, 0, "0.0000"},
        {0, 1e17, 1e17, "100000000000000000"},
    };
    for (const TRoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Decimals << " " << c.Value);
        const double rounded = THelpFunctions::RoundToAccuracy(c.Decimals, c.Value);
        EXPECT_DOUBLE_EQ(rounded, c.Rounded);
        // Values such as -0.04 and -0.4 round to zero, and that zero must not carry a minus sign
        // into the text.
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << "negative zero";
        EXPECT_EQ(THelpFunctions::FormatWeight(c.Decimals, c.Value).toStdString(), c.Text);
    }
}

// A negative count of decimals gives the shortest general text, with no trailing zeros. Under the
// Polish locale the mark becomes ','.
TEST(HelpFunctions, FormatWeightUsesTheLocaleDecimalMarkAndGeneralTextForNegativeDecimals)
{
    {
        const TLocaleGuard c(QLocale::c());
        EXPECT_EQ(THelpFunctions::FormatWeight(-1, 1234.5), "1234.5");
        EXPECT_EQ(THelpFunctions::FormatWeight(-1, 20000), "20000");
        EXPECT_EQ(THelpFunctions::FormatWeight(-1, -0.0), "0");
        EXPECT_EQ(THelpFunctions::FormatWeight(2, 12345.678), "12345.68"); // no thousands separator
    }
    {
        const TLocaleGuard pl(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(THelpFunctions::FormatWeight(-1, 1234.5), "1234,5");
        // Under the same rounding, -12345.675 goes away from zero to -12345.68 and is written with
        // a comma.
        EXPECT_EQ(THelpFunctions::FormatWeight(2, -12345.675), "-12345,68");
        // The number itself does not depend on the locale.
        EXPECT_DOUBLE_EQ(THelpFunctions::RoundToAccuracy(1, 2.25), 2.3);
    }
}

// Infinity comes back unchanged and NaN stays NaN, so neither is forced into a rounded number.
TEST(HelpFunctions, NonFiniteValuesPassThrough)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(THelpFunctions::RoundToAccuracy(2, inf), inf);
    EXPECT_TRUE(std::isnan(THelpFunctions::RoundToAccuracy(2, std::nan(""))));
}

// Ids 1 to 300 are refused. An invalid variant, a null int, zero, negatives, 301 and a 64-bit id
// far above the range are all deletable.
TEST(HelpFunctions, DefaultRowsAreNotDeletable)
{
    const struct {
        QVariant Id;
        bool Deletable;
    } cases[] = {
        {QVariant(), true}, {QVariant(QMetaType::fromType<int>()), true}, {0, true}, {-5, true},
        {1, false},         {150, false},                               {300, false}, {301, true},
        {QVariant(qlonglong(1) << 40), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(THelpFunctions::IsDeletableId(c.Id), c.Deletable) << c.Id.toString().toStdString();
}

// With the variable set, every path is built under that directory, and each folder ends with '/'.
TEST(HelpFunctions, FoldersFollowTheDataDirectoryVariable)
{
    TTestDir dir;
    const TEnvGuard env("ORTAVEL_DATA_DIR", dir.Path().toUtf8());
    const QString data = dir.Path() + "/";
    EXPECT_EQ(THelpFunctions::DataFolder(), data);
    EXPECT_EQ(THelpFunctions::SettingsFile(), data + "settings.kvd");
    EXPECT_EQ(THelpFunctions::DatabaseFolder(), data + "database/");
    EXPECT_EQ(THelpFunctions::LanguageFile(), data + "database/db_lang.kvd");
    EXPECT_EQ(THelpFunctions::LogsFile(), data + "logs/brimora_exceptions.slog");
    EXPECT_EQ(THelpFunctions::LogoFolder(), data + "logos/");
}

TEST(HelpFunctions, VersionTitleAndResult)
{
    // The title must be the name, " - ", and four dot-separated numbers.
    EXPECT_TRUE(QRegularExpression(R"(^Ortavel - \d+\.\d+\.\d+\.\d+$)")
                    .match(THelpFunctions::TitleWithVersion("Ortavel"))
                    .hasMatch());
    // Every field starts non-empty, so the test can see each one cleared.
    TResultRec result{4, "error", true, "message"};
    THelpFunctions::ResetResult(result);
    EXPECT_EQ(result.Status, 0);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.isEmpty() && result.Message.isEmpty());
}

TEST(HelpFunctions, FileSizeAndFolders)
{
    TTestDir dir;
    // A missing file reports 0 instead of failing, and a 2000-byte file reports 2.
    EXPECT_EQ(THelpFunctions::FileSizeKb(dir.File("missing")), 0);
    dir.WriteFile("two-k", QByteArray(2000, 'x'));
    EXPECT_EQ(THelpFunctions::FileSizeKb(dir.File("two-k")), 2);
    EXPECT_TRUE(THelpFunctions::CreateFolders(dir.File("a/b/c")));
    EXPECT_TRUE(QFileInfo(dir.File("a/b/c")).isDir());
    // An empty path creates nothing and returns false.
    EXPECT_FALSE(THelpFunctions::CreateFolders(QString()));
}

// The machine's own ports may be none at all (a build server): then the list is empty and the
// count 0, the case checked there. Whatever the machine has is listed by device path, each one a
// device that exists, in order; the order itself is checked on a known list.
TEST(HelpFunctions, SerialPortListReplacesTheOldOneAndIsSorted)
{
    // The stale entry shows that the list is replaced, not appended to. The returned count must
    // equal the new size.
    QStringList ports{"stale"};
    const int count = THelpFunctions::SerialPorts(ports);
    EXPECT_EQ(count, ports.size());
    EXPECT_FALSE(ports.contains("stale"));
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end())) << ports.join(' ').toStdString();
    for (const QString& port : ports)
        EXPECT_TRUE(QFileInfo::exists(port)) << port.toStdString();
    // The known names come back in the order that the real list must also follow.
    QStringList known{"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyS1"};
    THelpFunctions::SortPortNames(known);
    EXPECT_EQ(known, (QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB1"}));
}

TEST(ExceptionLog, WritesOnlyIntoAnExistingFile)
{
    TTestDir dir;
    const QString log = dir.File("brimora_exceptions.slog");
    // No file exists yet, so the call must write nothing at all.
    LogExceptionTo(log, "first", "EDatabaseError");
    EXPECT_FALSE(QFileInfo::exists(log)) << "the log is never created by the program";

    dir.WriteFile("brimora_exceptions.slog", {});
    LogExceptionTo(log, "Lost connection", "EDatabaseError", "TFormScale");
    LogExceptionTo(log, "second", "std::runtime_error");
    const QString text = QString::fromUtf8(dir.ReadFile("brimora_exceptions.slog"));
    const QString dashes(30, '-');
    // The pattern is anchored at both ends, so the file must hold exactly these two blocks. Each
    // block starts with an empty line and is fenced by 30 dashes. The sender line appears only
    // when a sender is given, after a six-dash line.
    const QRegularExpression block(
        "^\\n" + dashes + "\\nDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\nE.Message: Lost connection\\n"
        "E.ClassName: EDatabaseError\\n------\\nSender.ClassName: TFormScale\\n" + dashes + "\\n"
        "\\n" + dashes + "\\nDate: [^\\n]+\\nE.Message: second\\nE.ClassName: std::runtime_error\\n" + dashes + "\\n$");
    EXPECT_TRUE(block.match(text).hasMatch()) << text.toStdString();
}

TEST(ExceptionLog, NamesTheErrorClass)
{
    TTestDir dir;
    const TEnvGuard env("ORTAVEL_DATA_DIR", dir.Path().toUtf8());
    // The logger never creates its file, so the folder and an empty log are made first.
    ASSERT_TRUE(QDir().mkpath(dir.File("logs")));
    dir.WriteFile("logs/brimora_exceptions.slog", {});
    LogException(std::out_of_range("index 7"));
    const QString text = QString::fromUtf8(dir.ReadFile("logs/brimora_exceptions.slog"));
    EXPECT_TRUE(text.contains("E.Message: index 7\nE.ClassName: std::out_of_range\n")) << text.toStdString();
}

// A typed number is taken as it stands or refused: never a character dropped to make one up.
TEST(NumberInput, TakesTheLocaleMarkAndThePointAndRefusesTheRest)
{
    using NumberInput::TState;
    struct TCase {
        const char* Text;
        char Mark;
        int Decimals;
        TState State;
        double Value;
    };
    // A ',' mark also takes '.', but a '.' mark refuses ','. Grouping separators, too many
    // decimals, exponents and non-ASCII digits are refused. Texts that could still grow into a
    // number ("7.", "-", "") are intermediate.
    const TCase cases[] = {
        {"3.5", '.', 2, TState::Acceptable, 3.5},   {"3,5", ',', 2, TState::Acceptable, 3.5},
        {"3.5", ',', 2, TState::Acceptable, 3.5},   {"3,5", '.', 2, TState::Invalid, 0},
        {"3,5abc.25", ',', 2, TState::Invalid, 0},  {"1,000", '.', 2, TState::Invalid, 0},
        {"1 000", ',', 2, TState::Invalid, 0},      {"3.555", '.', 2, TState::Invalid, 0},
        {"3.5.1", '.', 2, TState::Invalid, 0},      {"1e3", '.', 2, TState::Invalid, 0},
        {"-12.25", '.', 2, TState::Acceptable, -12.25}, {"+7", '.', 0, TState::Acceptable, 7},
        {"7.", '.', 2, TState::Intermediate, 0},    {"-", '.', 2, TState::Intermediate, 0},
        {"", '.', 2, TState::Intermediate, 0},      {"4.5", '.', 0, TState::Invalid, 0},
        {"12-", '.', 0, TState::Invalid, 0},        {"\u0663", '.', 0, TState::Invalid, 0},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(NumberInput::Check(text, QLatin1Char(c.Mark), c.Decimals), c.State) << c.Text;
        // The value starts at -1 and is compared only for acceptable texts; Read must return true
        // exactly in those cases.
        double value = -1;
        EXPECT_EQ(NumberInput::Read(text, QLatin1Char(c.Mark), c.Decimals, value), c.State == TState::Acceptable)
            << c.Text;
        if (c.State == TState::Acceptable) {
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        }
    }
}

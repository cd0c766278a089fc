// The console's parts that need no window: the SQL colouring, how values are written and filtered,
// its catalogue in three languages, and the library's refusal to open a window without a widgets
// application.
#include "TsCatalogue.h"
#include "frmResources.h"
#include "uQuarvexLibrary.h"
#include "uResultFilterModel.h"
#include "uSqlTokens.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// Declared outside the anonymous namespace so gtest's printer finds it for QString arguments, and
// a failed EXPECT_EQ shows both texts in quotes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using K = TSqlTokenKind;

// One line fed to SqlLineTokens. StateIn is the state carried in from the line above, Tokens are
// the expected spans as (start, length, kind), and StateOut is the state the line must hand on to
// the next one.
struct TTokenCase {
    const char* Line;
    int StateIn;
    std::vector<TSqlToken> Tokens;
    int StateOut;
};

TEST(SqlTokens, LinesAreColouredByWhatTheyHoldAcrossLineEnds)
{
    // Text that is not marked gets no span, like the names in the first case. For "n=-4" only the
    // 4 at offset 3 is a number and the minus stays outside. "'it''s -- no'" is one 13-character
    // string, because the doubled quote does not close it and the dashes inside are no comment.
    const TTokenCase cases[] = {
        {"select n from t", SqlNormal, {{0, 6, K::Keyword}, {9, 4, K::Keyword}}, SqlNormal},
        {"SeLeCt", SqlNormal, {{0, 6, K::Keyword}}, SqlNormal},          // any case
        {"selected from_x x_from", SqlNormal, {}, SqlNormal},            // whole words only
        {"'it''s -- no' x", SqlNormal, {{0, 13, K::String}}, SqlNormal}, // doubled quote, no comment
        {"\"My \"\"Col\"\"\" 1", SqlNormal, {{0, 12, K::QuotedIdentifier}, {13, 1, K::Number}}, SqlNormal},
        {"x -- select 'a'", SqlNormal, {{2, 13, K::Comment}}, SqlNormal},
        {"a /* b */ or", SqlNormal, {{2, 7, K::Comment}, {10, 2, K::Keyword}}, SqlNormal},
        {"a /* b", SqlNormal, {{2, 4, K::Comment}}, SqlInComment},
        {"still */ and", SqlInComment, {{0, 8, K::Comment}, {9, 3, K::Keyword}}, SqlNormal},
        {"inside", SqlInComment, {{0, 6, K::Comment}}, SqlInComment},
        {"'open", SqlNormal, {{0, 5, K::String}}, SqlInString},
        {"rest' is", SqlInString, {{0, 5, K::String}, {6, 2, K::Keyword}}, SqlNormal},
        {"\"open", SqlNormal, {{0, 5, K::QuotedIdentifier}}, SqlInQuotedIdentifier},
        {"12 3.5 .25 1e10 2.5E-3",
         SqlNormal,
         {{0, 2, K::Number}, {3, 3, K::Number}, {7, 3, K::Number}, {11, 4, K::Number}, {16, 6, K::Number}},
         SqlNormal},
        {"t1 x_2 a$3", SqlNormal, {}, SqlNormal}, // digits inside names are no numbers
        {"n=-4", SqlNormal, {{3, 1, K::Number}}, SqlNormal},
        {"", SqlInComment, {}, SqlInComment},
        {"", 7, {}, SqlNormal}, // an unknown state starts afresh
    };
    for (const auto& c : cases) {
        // state is read as the state at the line's start and overwritten with the state at its
        // end, so each case starts from its own StateIn.
        int state = c.StateIn;
        const QString line = QString::fromUtf8(c.Line);
        EXPECT_EQ(SqlLineTokens(line, state), c.Tokens) << c.Line;
        EXPECT_EQ(state, c.StateOut) << c.Line;
    }
}

TEST(ResultCells, ValuesAreWrittenAsSqlTakesThemBackAndFilteredByDateAlone)
{
    // The milliseconds and the UTC zone fix the written text at "2024-03-05 07:08:09.120". The
    // filter text of the same value keeps only the date.
    const QDateTime stamp(QDate(2024, 3, 5), QTime(7, 8, 9, 120), QTimeZone::utc());
    struct {
        QVariant Value;
        const char* Written;
        const char* Filtered;
    } const cases[] = {
        {QVariant(), "", ""},
        {QVariant(qint64(-12)), "-12", "-12"},
        {QVariant(2.5), "2.5", "2.5"},
        {QVariant(1e21), "1e+21", "1e+21"},
        {QVariant(QStringLiteral("12.50")), "12.50", "12.50"},
        {QVariant(QDate(2024, 3, 5)), "2024-03-05", "2024-03-05"},
        {QVariant(QTime(23, 59, 1)), "23:59:01", "23:59:01"},
        {QVariant(stamp), "2024-03-05 07:08:09.120", "2024-03-05"},
        {QVariant(true), "TRUE", "TRUE"},
        {QVariant(QByteArray("\x01\xab", 2)), "0x01AB", "0x01AB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultCellText(c.Value), QString::fromUtf8(c.Written)) << c.Written;
        EXPECT_EQ(ResultFilterText(c.Value), QString::fromUtf8(c.Filtered)) << c.Written;
    }
    // A long byte array is cut short and ends with an ellipsis and its size. The last 9 characters
    // are the ellipsis, a space and "(100 B)".
    EXPECT_EQ(ResultCellText(QByteArray(100, 'a')).right(9), QStringLiteral("… (100 B)"));
}

// Rows of (id, text, amount as exact text, timestamp).
std::unique_ptr<QStandardItemModel> Source()
{
    // The model has zero rows and four columns. Each value goes into the display role with its own
    // type, so the filter and the sort see ints, texts, a null and timestamps rather than strings.
    auto model = std::make_unique<QStandardItemModel>(0, 4);
    auto add = [&](int id, const QVariant& text, const char* amount, const QDateTime& at) {
        QList<QStandardItem*> row;
        for (const QVariant& value :
             {QVariant(id), text, QVariant(QString::fromLatin1(amount)), QVariant(at)}) {
            auto* item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            row << item;
        }
        model->appendRow(row);
    };
    add(1, QStringLiteral("Gravel"), "12.50", QDateTime(QDate(2024, 1, 2), QTime(10, 0), QTimeZone::utc()));
    add(2, QStringLiteral("sand"), "3.25", QDateTime(QDate(2024, 1, 2), QTime(23, 0), QTimeZone::utc()));
    // Row 3 has a null text and a timestamp at midnight of the next day, so the date filter for
    // 2024-01-02 must leave it out.
    add(3, QVariant(), "-1.00", QDateTime(QDate(2024, 1, 3), QTime(0, 0), QTimeZone::utc()));
    add(10, QStringLiteral("GRAVEL fine"), "100.00",
        QDateTime(QDate(2024, 1, 4), QTime(8, 0), QTimeZone::utc()));
    return model;
}

// Reads column 0 row by row, giving the ids in the filter's current order.
QList<int> Ids(const QAbstractItemModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data().toInt();
    return ids;
}

TEST(ResultFilterModel, KeepsRowsContainingEveryColumnsValueAndSortsByType)
{
    const auto source = Source();
    TResultFilterModel filter;
    filter.setSourceModel(source.get());
    struct {
        QList<std::pair<int, const char*>> Values;
        QList<int> Ids;
    } const cases[] = {
        {{{1, "gravel"}}, {1, 10}},
        {{{1, "GRAVEL"}, {0, "1"}}, {1, 10}},
        {{{1, "ave"}, {2, ".5"}}, {1}},
        {{{3, "2024-01-02"}}, {1, 2}}, // both times of that day
        {{{3, "10:00"}}, {}},
        {{{1, "null"}}, {}}, // null is no text
        {{}, {1, 2, 3, 10}},
    };
    // "ave" and ".5" together keep only row 1, since "100.00" holds no ".5". "10:00" finds nothing
    // because a timestamp is filtered by its date text alone.
    for (const auto& c : cases) {
        // Clears before each case so values set by an earlier case do not narrow this one.
        filter.ClearFilter();
        for (const auto& [column, value] : c.Values)
            filter.SetFilterValue(column, QString::fromLatin1(value));
        EXPECT_EQ(Ids(filter), c.Ids) << (c.Values.isEmpty() ? "none" : c.Values.first().second);
        EXPECT_EQ(filter.IsFiltered(), !c.Values.isEmpty());
    }
    // Cleared so the sorts see all four rows.
    filter.ClearFilter();
    const struct {
        int Column;
        Qt::SortOrder Order;
        QList<int> Ids;
    } sorts[] = {
        {0, Qt::AscendingOrder, {1, 2, 3, 10}},  // 10 after 3: numbers, not texts
        {2, Qt::AscendingOrder, {3, 2, 1, 10}},  // exact decimals by their value
        {1, Qt::AscendingOrder, {3, 1, 10, 2}},  // null first, then without regard to case
        {3, Qt::DescendingOrder, {10, 3, 2, 1}}, // by the time too
    };
    // Sorted as text, the amounts would come out as -1.00, 100.00, 12.50, 3.25. Sorted by value
    // they give ids 3, 2, 1, 10.
    for (const auto& s : sorts) {
        filter.sort(s.Column, s.Order);
        EXPECT_EQ(Ids(filter), s.Ids) << s.Column;
    }
}

QString SourceDir()
{
    // The environment variable overrides the compiled-in default, so the catalogue and code files
    // are read from wherever the source tree is.
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR", QStringLiteral(ORTAVEL_DEFAULT_SOURCE_DIR));
}

// What the console's code asks its catalogue for: message ids and captions by class.
QStringList KeysUsedByTheCode()
{
    // message takes any quoted literal starting with strtxt as a message id. caption takes the
    // context and text of each QT_TRANSLATE_NOOP call, and allows escaped characters inside the
    // text.
    static const QRegularExpression message(QStringLiteral(R"re("(strtxt\w+)")re"));
    static const QRegularExpression caption(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\(\s*"(\w+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    QStringList keys;
    // Only .cpp files directly in src/quarvex/ui are scanned.
    const QDir folder(SourceDir() + QStringLiteral("/src/quarvex/ui"));
    for (const QString& name : folder.entryList({QStringLiteral("*.cpp")})) {
        QFile file(folder.filePath(name));
        // EXPECT rather than ASSERT: a file that will not open is reported, gives no keys, and the
        // scan goes on.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (auto it = message.globalMatch(code); it.hasNext();)
            keys << it.next().captured(1);
        for (auto it = caption.globalMatch(code); it.hasNext();) {
            const auto match = it.next();
            // A caption key is the context, a bar, and the text with escaped quotes turned back
            // into plain ones, so Ctx with say \"hi\" becomes Ctx|say "hi".
            keys << match.captured(1) + QLatin1Char('|') +
                        match.captured(2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        }
    }
    // The same message id can be used in several files, so duplicates are removed.
    keys.removeDuplicates();
    return keys;
}

TEST(QuarvexCatalogue, EveryTextTheConsoleShowsIsThereFinishedInAllThreeLanguages)
{
    // One map per language, indexed like TsCodes and keyed like KeysUsedByTheCode. Only files[0]
    // is checked against the code's keys.
    QMap<QString, TTsText> files[3];
    for (int i = 0; i < 3; ++i)
        files[i] = ReadTs(SourceDir() + QStringLiteral("/translations/quarvex_") + QLatin1String(TsCodes[i]) +
                          QStringLiteral(".ts"));
    const QStringList used = KeysUsedByTheCode();
    // A floor on the count: a wrong source folder or a regex that finds nothing then fails,
    // instead of passing with no keys to check.
    EXPECT_GT(used.size(), 40);
    for (const QString& key : used)
        EXPECT_TRUE(files[0].contains(key))
            << key.toStdString() << ": used by the console, not in its catalogue";

    ExpectEveryTextInEveryLanguage(files);

    // The compiled catalogue (embedded in the library) gives each text in its language.
    for (int i = 0; i < 3; ++i) {
        // Messages are looked up by id with no context, and captions by context and source text,
        // so they are loaded into two translators.
        QTranslator messages;
        QTranslator captions;
        const QString folder = QStringLiteral(QUARVEX_QM_DIR);
        ASSERT_TRUE(messages.load(QStringLiteral("quarvex_") + QLatin1String(TsCodes[i]), folder));
        ASSERT_TRUE(captions.load(QStringLiteral("quarvex_captions_") + QLatin1String(TsCodes[i]), folder));
        for (auto it = files[i].cbegin(); it != files[i].cend(); ++it) {
            // IsMessage chooses which translator and which kind of lookup the entry needs.
            const QString shown = it->IsMessage ? messages.translate(nullptr, it.key().toUtf8().constData())
                                                : captions.translate(it->Context.toUtf8().constData(),
                                                                     it->Source.toUtf8().constData());
            EXPECT_EQ(shown, it->Translation) << it.key().toStdString() << " in " << TsCodes[i];
        }
    }
}

TEST(QuarvexCatalogue, LanguageIdsOutsideOneToThreeGiveEnglish)
{
    // Ids 1 to 3 are kept. Any other id, here 0, 4 and -1, becomes 2, which the test's name calls
    // English.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 2}, {4, 2}, {-1, 2}};
    for (const auto& [given, used] : cases)
        EXPECT_EQ(TFormResources::Normalized(given), used) << given;
    // FormatNumber puts the number in place of %d.
    EXPECT_EQ(FormatNumber(QStringLiteral("SQL %d"), 12), QStringLiteral("SQL 12"));
}

// Collects every Qt log message while Capture is installed. A plain function handler carries no
// context, so the list must be global.
QStringList g_messages;

void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

TEST(QuarvexLibrary, WithoutAWidgetsApplicationNothingIsOpenedAndTheHostIsTold)
{
    // This program runs a QCoreApplication: a widget made now would abort it.
    ASSERT_TRUE(QCoreApplication::instance());
    g_messages.clear();
    // The previous handler is kept so it can be restored afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        // The inner scope ends the library's life while Capture is still installed, so messages
        // from its destruction are counted too.
        TQuarvexLibrary library;
        library.Show(1, 0, 2);
        library.CloseAll();
    }
    // Restored before the asserts, so a failing assert does not leave Capture in place for later
    // tests.
    qInstallMessageHandler(previous);
    // Show and CloseAll together must yield exactly one message, and that message must name
    // QApplication.
    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_TRUE(g_messages[0].contains(QStringLiteral("QApplication"))) << g_messages[0].toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // Only a QCoreApplication is created: the library test relies on there being no widgets
    // application.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

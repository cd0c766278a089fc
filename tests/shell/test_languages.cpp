/*
 * Checks the translation layer in several parts. The .ts catalogues in the source tree must carry
 * a fixed list of required keys and agree with each other, and a TdmLang must install the same
 * texts. Tests also cover switching language and its LanguageChanged signal, fallback when a text
 * is missing, the language list, reading the installation language from a file, and
 * FormatMessage's placeholder filling. Catalogues are found through ORTAVEL_SOURCE_DIR, and one
 * QCoreApplication is created for the suite. A TdmLang's texts are installed only while it lives,
 * so checks of texts keep one in scope.
 */
#include "TsCatalogue.h"
#include "TempDir.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/uMessageText.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The message keys every language must carry, as ranges of numbered keys plus the plain ones.
struct TKeyRange {
    const char* Prefix;
    int From;
    int To;
};

// Each range expands to keys numbered From to To inclusive. Gaps in a prefix's numbering are
// written as separate ranges, e.g. strtxtFormScale 1–2 and 11–34.
const TKeyRange NumberedKeys[] = {
    {"strtxtDeactivationMessage", 1, 2},
    {"strtxtDeleteMessage", 1, 1},
    {"strtxtFormAccessRights", 1, 1},
    {"strtxtFormAppMesssages", 1, 4},
    {"strtxtFormElement", 1, 4},
    {"strtxtFormElementTypes", 1, 3},
    {"strtxtFormInputText", 1, 1},
    {"strtxtFormMain", 1, 11},
    {"strtxtFormOneCameraSettings", 1, 4},
    {"strtxtFormOneScaleSettings", 1, 2},
    {"strtxtFormOneScaleSettings", 19, 20},
    {"strtxtFormReportCreator", 1, 11},
    {"strtxtFormScale", 1, 2},
    {"strtxtFormScale", 11, 34},
    {"strtxtFormSearcher", 1, 5},
    {"strtxtFormSettings", 1, 17},
    {"strtxtFormUsers", 1, 1},
    {"strtxtFormWeighting", 1, 20},
    {"strtxtFormWeightingList", 1, 31},
    {"strtxtFormWeightingTypes", 1, 3},
    {"strtxtManagerAccessGroup", 1, 10},
    {"strtxtManagerCustomElement", 1, 12},
    {"strtxtManagerCustomScale", 1, 6},
    {"strtxtManagerDictionaries", 1, 7},
    {"strtxtManagerElemAttribTypes", 1, 9},
    {"strtxtManagerLicence", 1, 4},
    {"strtxtManagerReports", 1, 32},
    {"strtxtManagerReports", 35, 39},
    {"strtxtManagerReports", 43, 63},
    {"strtxtManagerScales", 1, 1},
    {"strtxtManagerSettings", 1, 3},
    {"strtxtManagerUsers", 1, 5},
    {"strtxtManagerWeightVSTDetail", 1, 6},
    {"strtxtManagerWeightingList", 1, 1},
    {"strtxtManagerWeightingTypes", 1, 2},
    {"strtxtManagerWeightingTypes", 4, 8},
    {"strtxtServiceAccessGroup", 1, 1},
    {"strtxtServiceCustomElement", 1, 5},
    {"strtxtServiceCustomScale", 1, 4},
    {"strtxtServiceDictionary", 1, 2},
    {"strtxtServiceElementType", 1, 3},
    {"strtxtServicePhotoWeightingList", 1, 3},
    {"strtxtServiceReports", 1, 1},
    {"strtxtServiceScale", 1, 1},
    {"strtxtServiceSerializeDb", 1, 1},
    {"strtxtServiceUser", 1, 4},
    {"strtxtServiceWeightingList", 1, 1},
    {"strtxtServiceWeightingType", 1, 3},
};

// Keys without a number, required exactly as written.
const char* const PlainKeys[] = {
    "strtxtBeyondRangeInfo",         "strtxtBoolAsTextFalse",
    "strtxtBoolAsTextTrue",          "strtxtCOM_Open_Error",
    "strtxtComponentSizeBig",        "strtxtComponentSizeMedium",
    "strtxtComponentSizeSmall",      "strtxtExportComma",
    "strtxtExportSemicolon",         "strtxtFiltering",
    "strtxtFunctionNotAvailable",    "strtxtNoData",
    "strtxtNoHelpFileAvailableYet",  "strtxtNoSettingsFile",
    "strtxtNoTransmissionWithScale", "strtxtReceiptWeigth10cm",
    "strtxtReceiptWeigth8cm",        "strtxtReceiptWeigthA4",
};

// The number is padded to three digits, e.g. {"strtxtFormMain", 1, 11} gives strtxtFormMain001 up
// to strtxtFormMain011. The plain keys are appended after all the numbered ones.
QStringList RequiredKeys()
{
    QStringList keys;
    for (const TKeyRange& range : NumberedKeys)
        for (int n = range.From; n <= range.To; ++n)
            keys << QString::asprintf("%s%03d", range.Prefix, n);
    for (const char* key : PlainKeys)
        keys << QLatin1String(key);
    return keys;
}

// Path of the .ts file for a code from TsCodes. If ORTAVEL_SOURCE_DIR is unset the path starts at
// /translations.
QString CatalogueFile(const char* code)
{
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/translations/ortavel_") +
           QLatin1String(code) + QStringLiteral(".ts");
}

class Languages : public testing::Test {
protected:
    // A core application is enough here, since no widget is built; it is created once and reused.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_languages";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
};

TEST_F(Languages, EveryKeyAndCaptionHasTheSameTextsInAllThreeLanguages)
{
    // Indexes 0–2 follow TsCodes. Every required key must be present in all three files before the
    // shared helper compares the files with each other.
    QMap<QString, TTsText> files[3];
    for (int i = 0; i < 3; ++i)
        files[i] = ReadTs(CatalogueFile(TsCodes[i]));

    for (const QString& key : RequiredKeys())
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(files[i].contains(key)) << key.toStdString() << " missing in " << TsCodes[i];

    ExpectEveryTextInEveryLanguage(files);
}

TEST_F(Languages, EmbeddedCatalogueGivesEachLanguagesOwnTextForEveryKeyAndCaption)
{
    TdmLang lang;
    // Ids run contiguously from Polish to German and TsCodes is indexed by id − 1, e.g. German (3)
    // reads TsCodes[2]. Each id must be accepted as it stands.
    for (int id = TManagerLanguages::Polish; id <= TManagerLanguages::German; ++id) {
        ASSERT_EQ(lang.SetActiveLanguage(id), id);
        const auto texts = ReadTs(CatalogueFile(TsCodes[id - 1]));
        ASSERT_FALSE(texts.isEmpty());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QByteArray key = it.key().toUtf8();
            // Message entries are looked up by id with qtTrId, captions by context and source
            // text. Either way the result must equal the translation in the .ts file, so the
            // installed catalogue matches the source one.
            const QString shown = it->IsMessage
                                      ? qtTrId(key.constData())
                                      : QCoreApplication::translate(it->Context.toUtf8().constData(),
                                                                    it->Source.toUtf8().constData());
            EXPECT_EQ(shown, it->Translation) << key.constData() << " in " << TsCodes[id - 1];
        }
    }
}

TEST_F(Languages, SwitchingChangesTextsAndAnnouncesTheChangeOnce)
{
    TdmLang lang;
    // Counts LanguageChanged emissions. Four calls follow, but the second English call changes
    // nothing and must not emit, so three signals are expected.
    QSignalSpy changed(&lang, &TdmLang::LanguageChanged);
    EXPECT_EQ(lang.SetActiveLanguage(TManagerLanguages::German), TManagerLanguages::German);
    EXPECT_EQ(qtTrId("strtxtFormMain001"), QStringLiteral("Verbunden"));
    EXPECT_EQ(QCoreApplication::translate("TFormAppMessages", "Yes"), QStringLiteral("Ja"));
    // Qt's own texts follow the language too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    EXPECT_EQ(lang.SetActiveLanguage(TManagerLanguages::English), TManagerLanguages::English);
    EXPECT_EQ(qtTrId("strtxtFormMain001"), QStringLiteral("Connected"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Setting the language already active returns its id and emits nothing.
    EXPECT_EQ(lang.SetActiveLanguage(TManagerLanguages::English), TManagerLanguages::English);
    // An unknown id gives the default language.
    EXPECT_EQ(lang.SetActiveLanguage(7), TManagerLanguages::Polish);
    EXPECT_EQ(qtTrId("strtxtFormMain001"), QStringLiteral("Połączono"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));

    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toInt(), TManagerLanguages::German);
    EXPECT_EQ(changed[1][0].toInt(), TManagerLanguages::English);
    EXPECT_EQ(changed[2][0].toInt(), TManagerLanguages::Polish);
}

TEST_F(Languages, RemovingTheSwitcherRemovesItsTexts)
{
    {
        // Scoped so that, once lang is destroyed, qtTrId finds no text and returns the id itself.
        TdmLang lang;
        lang.SetActiveLanguage(TManagerLanguages::German);
        ASSERT_EQ(qtTrId("strtxtFormMain002"), QStringLiteral("Nicht verbunden"));
    }
    EXPECT_EQ(qtTrId("strtxtFormMain002"), QStringLiteral("strtxtFormMain002"));
}

TEST_F(Languages, TextMissingInTheLanguageFallsBackToPolishThenEnglishNeverEmpty)
{
    // Uses a separate fallback catalogue whose keys cover each case below: present in German,
    // missing, unfinished, English only, and absent everywhere.
    TdmLang lang(nullptr, QStringLiteral(ORTAVEL_FALLBACK_CATALOGUE));
    ASSERT_EQ(lang.SetActiveLanguage(TManagerLanguages::German), TManagerLanguages::German);
    EXPECT_EQ(qtTrId("strtxtEverywhere"), QStringLiteral("Überall"));
    // A key missing in German gives the Polish text first. Only a key with no Polish text falls
    // through to English, and a key found nowhere gives its own id, never an empty string.
    EXPECT_EQ(qtTrId("strtxtMissingInGerman"), QStringLiteral("Brak po niemiecku"));
    // An unfinished text counts as missing, not as the English source.
    EXPECT_EQ(qtTrId("strtxtUnfinishedInGerman"), QStringLiteral("Niedokończone po niemiecku"));
    EXPECT_EQ(qtTrId("strtxtOnlyInEnglish"), QStringLiteral("Only in English"));
    EXPECT_EQ(qtTrId("strtxtNowhere"), QStringLiteral("strtxtNowhere"));
    // Captions looked up by context and source text fall back the same way.
    EXPECT_EQ(QCoreApplication::translate("TFixture", "Caption missing in German"),
              QStringLiteral("Podpis bez niemieckiego"));

    ASSERT_EQ(lang.SetActiveLanguage(TManagerLanguages::English), TManagerLanguages::English);
    // Under English the same key has its own text, so the fallback applies only to what the active
    // language lacks.
    EXPECT_EQ(qtTrId("strtxtMissingInGerman"), QStringLiteral("Missing in German"));
}

TEST_F(Languages, ListHoldsTheThreeLanguagesInOrder)
{
    // Ids are 1, 2 and 3 in list order, and Code(id) equals TsCodes[id − 1]. Id 0 has no code.
    const auto& list = TManagerLanguages::Instance().Languages();
    ASSERT_EQ(list.size(), 3u);
    const QString names[] = {QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->Id(), i + 1);
        EXPECT_EQ(list[i]->Name(), names[i]);
        EXPECT_EQ(TManagerLanguages::Code(i + 1), QLatin1String(TsCodes[i]));
    }
    EXPECT_TRUE(TManagerLanguages::Code(0).isEmpty());
}

struct TInstallationCase {
    const char* Content; // nullptr: no file
    int Language;
};

TEST_F(Languages, InstallationLanguageComesFromTheFirstLineOfTheLanguageFile)
{
    // Only the first line counts, trimmed and compared without case, e.g. "  dE  " is German and
    // the PL below it is ignored. An empty file, a blank first line, a full name, an unknown code,
    // a split code or no file at all give English (2).
    const TInstallationCase cases[] = {
        {"DE", 3},  {"de\r\n", 3}, {"  dE  \nPL\n", 3}, {"PL", 1},      {"\xEF\xBB\xBFpl\r\n", 1},
        {"EN", 2},  {"", 2},       {"\n\nDE", 2},       {"Deutsch", 2}, {"FR", 2},
        {"D E", 2}, {nullptr, 2},
    };
    for (const auto& c : cases) {
        // A fresh directory per case, so one case's file cannot answer the next. For the nullptr
        // case the path is built but no file is written.
        TTestDir dir;
        const QString path = dir.File(QStringLiteral("db_lang.kvd"));
        if (c.Content)
            dir.WriteFile(QStringLiteral("db_lang.kvd"), QByteArray(c.Content));
        EXPECT_EQ(TManagerLanguages::LanguageFromFile(path), c.Language)
            << (c.Content ? c.Content : "(no file)");
    }
}

TEST_F(Languages, InstallationLanguageIsReadFromTheStationDataFolder)
{
    TTestDir dir;
    // Saved because qputenv changes the environment of the whole process, and later tests may read
    // ORTAVEL_DATA_DIR.
    const bool wasSet = qEnvironmentVariableIsSet("ORTAVEL_DATA_DIR");
    const QByteArray old = qgetenv("ORTAVEL_DATA_DIR");
    // Put back as it was, also after a failed check: unset stays unset.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("ORTAVEL_DATA_DIR", old);
        else
            qunsetenv("ORTAVEL_DATA_DIR");
    });
    qputenv("ORTAVEL_DATA_DIR", dir.Path().toUtf8());
    // A data folder without database/db_lang.kvd gives English, the same default as a missing
    // file. After de is written the same instance returns German, so the file is read again on
    // each call.
    EXPECT_EQ(TManagerLanguages::Instance().InstallationLanguage(), TManagerLanguages::English);
    ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("database")));
    dir.WriteFile(QStringLiteral("database/db_lang.kvd"), "de\n");
    EXPECT_EQ(TManagerLanguages::Instance().InstallationLanguage(), TManagerLanguages::German);
}

TEST(MessageText, FillsPlaceholdersInOrder)
{
    // %s, %d and %.2f take the arguments in order, e.g. 12.346 with %.2f gives 12.35, and %% gives
    // one %. A placeholder without an argument stays as written, as does a % not followed by a
    // known conversion, such as "50 %" or "%x".
    struct {
        const char* Text;
        QVariantList Args;
        const char* Result;
    } const cases[] = {
        {"Element %s", {QStringLiteral("Łódź")}, "Element Łódź"},
        {"%d fields are selected. Cannot select more than %d!",
         {16, 15},
         "16 fields are selected. Cannot select more than 15!"},
        {"Operators %s, %s", {QStringLiteral("Anna"), QStringLiteral("Jan")}, "Operators Anna, Jan"},
        {"%.2f kg, 100%%", {12.346}, "12.35 kg, 100%"},
        {"Camera no. %d", {}, "Camera no. %d"},
        {"50 %", {1}, "50 %"},
        {"%x stays", {1}, "%x stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMessage(QString::fromUtf8(c.Text), c.Args), QString::fromUtf8(c.Result)) << c.Text;
}

} // namespace

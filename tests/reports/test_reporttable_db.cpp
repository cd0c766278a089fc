// Report tables built from a month of weighings in a real database: the chosen columns, the
// period as whole days, kinds, scales, filters by entry, sorting by value and sums of values.
#include "ReportData.h"
#include "ReportTestApp.h"
#include "TestDatabase.h"
#include "reports/cManagerReports.h"
#include "reports/cServiceReports.h"
#include "reports/uReportRender.h"
#include "scalelink/cItemScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReportData;

namespace {

// Fixture that fills a test database and sets up the selection every report test starts from:
// English texts, a United Kingdom locale so that dates print day first, weighing type kType, and
// the date range 1 to 30 November 2026. Tests change the selection and then call Build or Run.
class ReportTableDb : public ::testing::Test {
protected:
    ReportTableDb()
    {
        ReportTestApp::UseLanguage(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The weighings written here are the ones that Made, Gross, Deleted and kCount describe.
        // Every expectation below is computed from those same functions.
        Fill(db.Connection());
        // Reset takes 14 December 2026 as today. Build passes the same day to BuildReportData, so
        // a "current day" selection points past every generated weighing.
        selection.Reset(QDate(2026, 12, 14));
        selection.SetIdWeightingType(kType);
        selection.SetDateType(TInputForReport::dtDateRange);
        selection.SetDateStart(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
        // The stop is given as midnight at the start of Nov 30, yet the whole of Nov 30 counts:
        // the first test expects weighing 58, made at 06:00 that day.
        selection.SetDateStop(QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
        selection.SetReportMode(true);
    }

    // Built-in fields by id, then attribute fields, as the creator lists them.
    void Choose(std::initializer_list<int> ids)
    {
        // The built-in fields are fetched once per call. Moving one out leaves a null entry that
        // the check below skips, so naming the same built-in id twice adds it only once.
        auto builtIn = TReportField::BuiltInFields();
        for (const int id : ids) {
            // Negative ids are built-in fields and the rest are attribute ids. Columns come out in
            // the order the ids are given, whatever the kind.
            if (id < 0) {
                for (auto& field : builtIn)
                    if (field && field->IdField() == id)
                        selection.ListReportFields().push_back(std::move(field));
            } else {
                static const QHash<int, int> types{{kCargo, dtDictionaryItem}, {kCustomer, dtElement},
                                                   {kLoads, dtInteger},        {kSealed, dtYesNo},
                                                   {kDriver, dtShortText},     {kDelivery, dtDate},
                                                   {kMoisture, dtDecimal},     {kRemarks, dtLongText}};
                // An id missing from the table, such as 409, gets type 0 from QHash::value.
                const int type = types.value(id);
                selection.ListReportFields().push_back(Field(id, type, QStringLiteral("attr %1").arg(id)));
            }
        }
    }

    // Builds the plain table with no template or page layout. The decimals callback gives scale A
    // two decimals and every other scale none, which the decimals checks in the tests rely on.
    TReportTable Build()
    {
        TReportTable table;
        TServiceReports service([this] { return &db.Connection(); });
        EXPECT_TRUE(service.BuildReportData(selection, QDate(2026, 12, 14),
                                            [](int idScale) { return idScale == kScaleA ? 2 : 0; }, table));
        return table;
    }

    // The weighings of the generated month that a condition keeps, in the order they were made.
    static std::vector<int> Expected(const std::function<bool(int)>& keep)
    {
        // Indices follow creation order, so they line up with rows that are not re-sorted.
        std::vector<int> kept;
        for (int i = 0; i < kCount; ++i)
            if (!Deleted(i) && keep(i))
                kept.push_back(i);
        return kept;
    }

    // A weighing's number is 1000 plus its index; for example, number 1009 maps back to index 9.
    // Subtracting 1000 lets the rows be compared with Expected.
    static std::vector<int> Numbers(const TReportTable& table)
    {
        std::vector<int> numbers;
        const int column = table.ColumnOf(TReportField::bfNumber);
        for (const auto& row : table.Rows)
            numbers.push_back(row[std::size_t(column)].Value.toInt() - 1000);
        return numbers;
    }

    TTestDatabase db;
    TInputForReport selection;
};

} // namespace

// Nine columns checked cell by cell. Even indices are on scale A with customer Alpha and odd ones
// on scale B with Beta; cargo cycles through i % 3 and loads through i % 4.
TEST_F(ReportTableDb, ColumnsInChosenOrderWithTypedCellsAndScaleDecimals)
{
    Choose({TReportField::bfNumber, TReportField::bfDate1, TReportField::bfGross, TReportField::bfNet, kCustomer,
            kCargo, kLoads, kSealed, TReportField::bfScaleName});
    const TReportTable table = Build();
    ASSERT_EQ(table.Columns.size(), 9u);
    // Column names follow the chosen order, one per field id, mixing built-in and attribute
    // fields.
    const QStringList names{"field_9", "field_8", "field_5", "field_7", "field_412", "field_411", "field_413",
                            "field_414", "field_4"};
    for (std::size_t c = 0; c < table.Columns.size(); ++c)
        EXPECT_EQ(table.Columns[c].Name, names[int(c)]);
    EXPECT_EQ(table.Columns[2].Label, QStringLiteral("Weighing 1 /Gross"));
    // The month: Nov 1 to Nov 30 whole, so weighing 58 (Nov 30 06:00) is in and 59 was deleted.
    const auto expected = Expected([](int i) { return Made(i).date() <= QDate(2026, 11, 30); });
    EXPECT_EQ(Numbers(table), expected);
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const int i = expected[r];
        const auto& row = table.Rows[r];
        EXPECT_EQ(row[1].Value.toDateTime(), Made(i));
        EXPECT_DOUBLE_EQ(row[2].Value.toDouble(), Gross(i));
        // Scale A prints two decimals, scale B none.
        EXPECT_EQ(row[2].Text, i % 2 == 0 ? QString::number(Gross(i), 'f', 2) : QString::number(Gross(i), 'f', 0))
            << i;
        EXPECT_EQ(row[4].Text, i % 2 == 0 ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
        // When i % 3 == 2 the weighing has no cargo, so the cell text is empty.
        EXPECT_EQ(row[5].Text, i % 3 == 0 ? QStringLiteral("Gravel") : i % 3 == 1 ? kSandName : QString());
        EXPECT_EQ(row[6].Value.toInt(), i % 4);
        EXPECT_EQ(row[7].Text, i % 5 == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        EXPECT_EQ(row[8].Text, i % 2 == 0 ? QStringLiteral("Bridge A") : QStringLiteral("Bridge B"));
    }
    // Every net is the gross less a tare of 4000. Sum(3) must add the values in column 3, not
    // parse its texts.
    double net = 0;
    for (const int i : expected)
        net += Gross(i) - 4000;
    EXPECT_DOUBLE_EQ(table.Sum(3), net);
}

// The cases run in turn on the same selection; each one sets date type, day, kind and scale
// afresh.
TEST_F(ReportTableDb, PeriodsAreWholeDaysAndKindsScalesAndTypesFilter)
{
    Choose({TReportField::bfNumber});
    // A kind of 0 keeps axle weighings (i % 3 == 0) and 2 keeps double weighings (i % 3 == 2). The
    // bound i < 59 marks the month's end, matching the date check in the first test.
    const struct {
        const char* name;
        int dateType;
        QDate date;
        int kind;
        int scale;
        std::function<bool(int)> keep;
    } cases[] = {
        {"a chosen day", TInputForReport::dtChosenDate, QDate(2026, 11, 5), TInputForReport::AllKinds, 0,
         [](int i) { return Made(i).date() == QDate(2026, 11, 5); }},
        {"axle weighings only", TInputForReport::dtDateRange, {}, 0, 0, [](int i) { return i % 3 == 0 && i < 59; }},
        {"all kinds", TInputForReport::dtDateRange, {}, TInputForReport::AllKinds, 0, [](int i) { return i < 59; }},
        {"double weighings on scale B", TInputForReport::dtDateRange, {}, 2, kScaleB,
         [](int i) { return i % 3 == 2 && i % 2 == 1 && i < 59; }},
        {"the current day", TInputForReport::dtCurrentDay, {}, TInputForReport::AllKinds, 0, [](int) { return false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selection.SetDateType(c.dateType);
        // The custom date only matters for dtChosenDate; the range cases pass an empty QDate.
        selection.SetCustomDate(c.date);
        selection.SetWeightingKind(c.kind);
        selection.SetIdScale(c.scale);
        EXPECT_EQ(Numbers(Build()), Expected(c.keep));
    }
    // The chosen day's stop is the next midnight: a weighing made at 00:00:00 of Nov 6 is not
    // Nov 5's, one made at 23:59:59.900 of Nov 5 is.
    ExecSql(db.Connection(), QStringLiteral("update WEIGHTINGS set CREATION_DATE = ? where ID = 1009"),
            {QDateTime(QDate(2026, 11, 6), QTime(0, 0))});
    ExecSql(db.Connection(), QStringLiteral("update WEIGHTINGS set CREATION_DATE = ? where ID = 1010"),
            {QDateTime(QDate(2026, 11, 5), QTime(23, 59, 59, 900))});
    // Index 8 is still on Nov 5 and 10 has just moved into its last moments, while 9 now sits
    // exactly on the next midnight, which must be excluded.
    selection.SetDateType(TInputForReport::dtChosenDate);
    selection.SetCustomDate(QDate(2026, 11, 5));
    selection.SetWeightingKind(TInputForReport::AllKinds);
    selection.SetIdScale(0);
    EXPECT_EQ(Numbers(Build()), (std::vector<int>{8, 10}));
    // Type 402 has no weighings here, so the same day yields an empty table.
    selection.SetIdWeightingType(402);
    EXPECT_TRUE(Build().Rows.empty());
}

// Filters set on a field's entry and sorts of the built table.
TEST_F(ReportTableDb, EntryFiltersCompareIdsAndSortingUsesValues)
{
    Choose({TReportField::bfNumber, TReportField::bfNet, kCargo, kCustomer, TReportField::bfDate1});
    // The entry whose name carries a quote and a "%": compared by id, so nothing in it matters.
    selection.ListReportFields()[2]->SetIdValue(kSand);
    selection.ListReportFields()[2]->SetValueStr(kSandName);
    // With cargo Sand, i % 3 == 1 is kept; adding customer Alpha narrows that to even indices as
    // well.
    EXPECT_EQ(Numbers(Build()), Expected([](int i) { return i % 3 == 1; }));
    selection.ListReportFields()[3]->SetIdValue(kAlpha);
    EXPECT_EQ(Numbers(Build()), Expected([](int i) { return i % 3 == 1 && i % 2 == 0; }));
    // An id of 0 lifts the filter, so the next build holds every weighing again.
    selection.ListReportFields()[2]->SetIdValue(0);
    selection.ListReportFields()[3]->SetIdValue(0);

    // Net descending by value: 10000.25 + ... with two and no decimals mixed would sort wrongly
    // as text ("9" after "10").
    TReportTable table = Build();
    // Net grows with the index, so descending by net is creation order reversed.
    table.SortBy(1, false);
    std::vector<int> byNet = Expected([](int) { return true; });
    std::reverse(byNet.begin(), byNet.end());
    EXPECT_EQ(Numbers(table), byNet);
    // Dates by value, not by their text (day first in this locale).
    table.SortBy(4, true);
    EXPECT_EQ(Numbers(table), Expected([](int) { return true; }));
    // Texts without regard to case; empty cells first.
    table.SortBy(2, true);
    const std::vector<int> numbers = Numbers(table);
    // Cargo-less weighings sort first, and Sand comes after Gravel.
    EXPECT_EQ(numbers.front() % 3, 2) << "no cargo first";
    EXPECT_EQ(numbers.back() % 3, 1) << "Sand last";
}

namespace {

// Adds the report environment to the table fixture. Callbacks give the connection, the two scales,
// the type name, a fixed "now", the templates folder and the licensee, so whole report documents
// can be built and compared with stored pages.
class ReportRunDb : public ReportTableDb {
protected:
    ReportRunDb()
    {
        scaleA.SetId(kScaleA);
        scaleA.SetName(QStringLiteral("Bridge A"));
        scaleA.SetAccuracy(2);
        scaleB.SetId(kScaleB);
        scaleB.SetAccuracy(0);
        env.Connection = [this] { return &db.Connection(); };
        // Scale A prints two decimals and scale B none; any other id yields nullptr. Scale B is
        // given no name.
        env.Scale = [this](int id) -> const TScale* { return id == kScaleA ? &scaleA : id == kScaleB ? &scaleB : nullptr; };
        env.WeightingTypeName = [](int id) { return id == kType ? QStringLiteral("Delivery") : QString(); };
        env.Now = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
        // Template files are read from the source tree, so ORTAVEL_SOURCE_DIR must be set.
        env.ReportsFolder = qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/reports");
        env.Licensee = [] {
            return TLicensee{QStringLiteral("Żwirownia Łęczyca"), QStringLiteral("ul. Polna 5"), {}, QStringLiteral("Łęczyca")};
        };
    }

    // A new manager is made from env on each call, so changes a test makes to env take effect on
    // the next run.
    TResultRec Run(TReportDocument& document)
    {
        return TManagerReports(env).BuildReport(selection, document);
    }

    // Compares the document's text dump with tests/reports/golden/<name>.txt.
    void CompareWithGolden(const TReportDocument& document, const QString& name)
    {
        const QString file = qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/tests/reports/golden/%1.txt").arg(name);
        const QString dump = document.Dump();
        // ORTAVEL_KEEP_PDFS=folder keeps the PDFs for looking at them.
        if (const QString keep = qEnvironmentVariable("ORTAVEL_KEEP_PDFS"); !keep.isEmpty()) {
            // The PDF is written before the update check, so it is kept in both modes.
            EXPECT_TRUE(ReportRender::WritePdf(document, keep + QLatin1Char('/') + name + QStringLiteral(".pdf")).Success);
        }
        // With ORTAVEL_UPDATE_GOLDEN set, the golden file is rewritten from the dump and nothing
        // is compared.
        if (qEnvironmentVariableIsSet("ORTAVEL_UPDATE_GOLDEN")) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(dump.toUtf8());
            return;
        }
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString() << " (ORTAVEL_UPDATE_GOLDEN=1 writes it)";
        EXPECT_EQ(dump.toStdString(), QString::fromUtf8(in.readAll()).toStdString());
    }

    TScale scaleA;
    TScale scaleB;
    TManagerReports::TEnvironment env;
};

} // namespace

// Four columns fit a portrait page; fifteen turn the page to landscape and span more than one
// page.
TEST_F(ReportRunDb, FourAndFifteenColumnsMatchTheirGoldenPages)
{
    Choose({TReportField::bfNumber, TReportField::bfDate1, kCustomer, TReportField::bfNet});
    selection.SetIdSortField(TReportField::bfNet);
    selection.SetSortAscending(false);
    selection.SetIdScale(kScaleA);
    TReportDocument four;
    TResultRec result = Run(four);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_TRUE(four.Warnings.isEmpty()) << four.Warnings.join(';').toStdString();
    EXPECT_FALSE(four.Landscape);
    CompareWithGolden(four, QStringLiteral("rep_weight_04"));
    // The sum is of the values (scale A: the even weighings), printed with its decimals.
    double net = 0;
    // Scale A holds the even indices. The sum is printed with scale A's two decimals.
    for (const int i : Expected([](int i) { return i % 2 == 0; }))
        net += Gross(i) - 4000;
    EXPECT_TRUE(four.Dump().contains(QStringLiteral("\"Net: %1\"").arg(QString::number(net, 'f', 2)))) << net;

    // Choose appends, so the list is cleared before the fifteen columns are chosen; scale 0 lifts
    // the scale filter.
    selection.ListReportFields().clear();
    selection.SetIdScale(0);
    Choose({TReportField::bfNumber, TReportField::bfScaleName, TReportField::bfDate1, TReportField::bfDate2,
            TReportField::bfGross, TReportField::bfTare, TReportField::bfNet, kCargo, kCustomer, kLoads, kSealed,
            kDriver, kDelivery, kMoisture, kRemarks});
    selection.SetIdSortField(kCustomer);
    selection.SetSortAscending(true);
    TReportDocument fifteen;
    result = Run(fifteen);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_TRUE(fifteen.Warnings.isEmpty()) << fifteen.Warnings.join(';').toStdString();
    EXPECT_TRUE(fifteen.Landscape);
    EXPECT_GT(fifteen.Pages.size(), 1u);
    CompareWithGolden(fifteen, QStringLiteral("rep_weight_15"));
}

// Each case's change stays in force for the cases after it, so the order matters.
TEST_F(ReportRunDb, ChecksComeFirstAndMissingPartsAreSaid)
{
    TReportDocument document;
    Choose({TReportField::bfNumber, TReportField::bfDate1, kCustomer});
    selection.SetIdSortField(TReportField::bfNumber);
    const struct {
        const char* name;
        std::function<void()> change;
        QString expected;
    } cases[] = {
        {"three columns", [] {}, QStringLiteral("There is no report file for criteria!")},
        {"no type", [this] { selection.SetIdWeightingType(0); }, QStringLiteral("Choose weighing type!")},
        {"no sort field", [this] { selection.SetIdWeightingType(kType); selection.SetIdSortField(0); },
         QStringLiteral("Choose sorting field!")},
        {"sixteen columns",
         [this] {
             // These thirteen fields join the first three, giving sixteen; 409 is an attribute
             // with no type in Choose.
             selection.SetIdSortField(TReportField::bfNumber);
             Choose({TReportField::bfGross, TReportField::bfTare, TReportField::bfNet, TReportField::bfScaleName,
                     TReportField::bfDate2, kCargo, kLoads, kSealed, kDriver, kDelivery, kMoisture, kRemarks, 409});
         },
         QStringLiteral("There is no report file for criteria!")},
        {"no weighings",
         [this] {
             // Cutting back to four columns (Number, Date1, Customer, Gross) makes a usable column
             // count again, so only the empty day in October fails.
             selection.ListReportFields().resize(4);
             selection.SetDateType(TInputForReport::dtChosenDate);
             selection.SetCustomDate(QDate(2026, 10, 1));
         },
         QStringLiteral("No elements found for report criteria!")},
        {"a missing template",
         [this] {
             selection.SetDateType(TInputForReport::dtDateRange);
             // With the columns and weighings now valid, the failure names the template file that
             // could not be found.
             env.ReportsFolder = QDir::tempPath() + QStringLiteral("/no-such-folder");
         },
         QStringLiteral("rep_weight_04_A4.ort")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const TResultRec result = Run(document);
        EXPECT_FALSE(result.Success);
        EXPECT_TRUE(result.ErrorMessage.contains(c.expected)) << result.ErrorMessage.toStdString();
    }
}

// Saves a template in one manager and reads it back in a new one, then runs it and deletes it.
TEST_F(ReportRunDb, TemplatesKeepTheSelectionAndTheFieldChoicesAndRunFromTheirId)
{
    // Type kType has six attributes. The picture, 409, must not appear among the report fields.
    env.TypeAttributes = [](int idType) {
        TItemList<TWeightingAttribType> attributes;
        if (idType != kType)
            return attributes;
        const struct {
            int Id;
            int DataType;
            const char* Name;
        } rows[] = {{kCargo, dtDictionaryItem, "Cargo"}, {kCustomer, dtElement, "Customer"}, {kLoads, dtInteger, "Loads"},
                    {kSealed, dtYesNo, "Sealed"},        {409, dtPicture, "Photo"},            {kDriver, dtShortText, "Driver"}};
        for (const auto& row : rows) {
            auto a = std::make_unique<TWeightingAttribType>();
            a->SetIdAttributeType(row.Id);
            a->SetIdDictDataType(row.DataType);
            a->SetName(QLatin1String(row.Name));
            attributes.push_back(std::move(a));
        }
        return attributes;
    };
    env.CurrentUser = [] { return 1; };
    // Only user 1 may change or delete a template.
    env.MayChange = [](int idAuthor) { return idAuthor == 1; };
    std::vector<TReportDocument> previews;
    env.Preview = [&](const TReportDocument& document) { previews.push_back(document); };

    TManagerReports creator(env);
    TInputForReport& s = creator.Selection();
    s.Reset(QDate(2026, 12, 14));
    s.SetIdWeightingType(kType);
    s.SetIdScale(kScaleB);
    s.SetDateType(TInputForReport::dtChosenDate);
    s.SetCustomDate(QDate(2026, 11, 5));
    s.SetIdSortField(TReportField::bfNet);
    s.SetSortAscending(false);
    creator.LoadReportFields();
    QStringList names;
    for (const auto& field : creator.Fields())
        names << field->Name();
    EXPECT_EQ(names, (QStringList{"Weighing Number", "Scale name", "Weighing date 1", "Weighing date 2",
                                  "Weighing 1 /Gross", "Weighing 2 /Tare", "Net", "Cargo", "Customer", "Loads",
                                  "Sealed", "Driver"}))
        << "pictures are no report fields";
    for (auto& field : creator.Fields())
        if (field->IdField() == TReportField::bfNumber || field->IdField() == TReportField::bfDate1 ||
            field->IdField() == kCustomer || field->IdField() == TReportField::bfNet)
            field->SetChecked(true);
    // Index 8 is Customer in the list checked above: seven built-in fields, then Cargo, then
    // Customer.
    creator.Fields()[8]->SetIdValue(kBeta);
    creator.Fields()[8]->SetValueStr(QStringLiteral("Beta"));
    EXPECT_TRUE(creator.FieldsChanged());
    // Only the four checked fields are offered for sorting.
    EXPECT_EQ(creator.GetSortFields().size(), 4);
    TResultRec result = creator.SaveTemplate(QStringLiteral("Beta by day"), true, true);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // On success, Status carries the new template's id.
    const int id = result.Status;
    // The same name with other case and extra spaces counts as taken.
    result = creator.SaveTemplate(QStringLiteral(" beta BY day "), false, false);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QStringLiteral("exists"))) << result.ErrorMessage.toStdString();
    creator.ClearSelection();

    // Another session: the template is listed, its selection and choices come back.
    TManagerReports later(env);
    // A new manager reads templates from the database, so it only sees what SaveTemplate stored.
    ASSERT_EQ(later.GetTemplates().size(), 1u);
    EXPECT_EQ(later.GetTemplates()[0]->Name(), QStringLiteral("Beta by day"));
    EXPECT_TRUE(later.GetTemplates()[0]->IsDefault());
    EXPECT_TRUE(later.GetTemplates()[0]->IsChangeable());
    later.Selection().Reset(QDate(2026, 12, 14));
    later.LoadTemplateSelection(id);
    EXPECT_EQ(later.Selection().IdWeightingType(), kType);
    EXPECT_EQ(later.Selection().IdScale(), kScaleB);
    EXPECT_EQ(later.Selection().DateType(), int(TInputForReport::dtChosenDate));
    EXPECT_EQ(later.Selection().CustomDate(), QDate(2026, 11, 5));
    EXPECT_EQ(later.Selection().IdSortField(), int(TReportField::bfNet));
    EXPECT_FALSE(later.Selection().SortAscending());
    later.LoadReportFields();
    later.LoadTemplateFields(id);
    QList<int> chosen;
    for (const auto& field : later.Fields())
        if (field->Checked())
            chosen << field->IdField();
    // The checked fields come back in list order, built-in fields first, not in the order they
    // were checked.
    EXPECT_EQ(chosen, (QList<int>{TReportField::bfNumber, TReportField::bfDate1, TReportField::bfNet, kCustomer}));
    EXPECT_EQ(later.Fields()[8]->IdValue(), kBeta);

    // Run from the ribbon: its dates asked (the operator picks Nov 6), or cancelled.
    result = later.RunTemplate(id, [](TInputForReport& s) {
        s.SetCustomDate(QDate(2026, 11, 6));
        return true;
    });
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    ASSERT_EQ(previews.size(), 1u);
    const QString dump = previews[0].Dump();
    // The period prints day first in the UK locale.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"from 06/11/2026 to 06/11/2026\""))) << dump.toStdString();
    // Nov 6 brought weighings 10 (Alpha, scale A) and 11 (Beta, scale B): only 11 is reported.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"1011\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"1010\"")));
    result = later.RunTemplate(id, [](TInputForReport&) { return false; });
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.isEmpty());
    EXPECT_EQ(previews.size(), 1u);

    // The templates window: another author's template cannot be deleted; a nameless one is not
    // saved; the author's own is deleted.
    later.GetTemplates()[0]->SetIdAuthor(2);
    EXPECT_FALSE(later.DeleteTemplate(0).Success);
    later.GetTemplates()[0]->SetIdAuthor(1);
    later.GetTemplates()[0]->SetName(QString());
    later.GetTemplates()[0]->SetIsModified(true);
    result = later.SaveTemplates();
    EXPECT_FALSE(result.Success);
    // A template with no name fails to save, and Status is 0.
    EXPECT_EQ(result.Status, 0);
    ASSERT_TRUE(later.DeleteTemplate(0).Success);
    ASSERT_TRUE(later.SaveTemplates().Success);
    EXPECT_TRUE(later.GetTemplates().empty());
}

// The export dialog is faked: each proposed name is recorded, and an empty answer counts as a
// cancelled dialog.
TEST_F(ReportRunDb, AnExportAsksWhereOnlyWhenThereIsSomethingToWrite)
{
    QTemporaryDir folder;
    QStringList asked;
    QString answer;
    env.AskExportPath = [&](const QString& proposed) {
        asked << proposed;
        return answer;
    };
    Choose({TReportField::bfNumber, TReportField::bfDate1, kCustomer, TReportField::bfNet});
    selection.SetIdSortField(TReportField::bfNet);
    // Set before the manager is built; the other fixtures use true.
    selection.SetReportMode(false);
    TManagerReports manager(env);

    // 1 October 2026 has no weighings, so the data check fails before the path is asked for.
    selection.SetDateType(TInputForReport::dtChosenDate);
    selection.SetCustomDate(QDate(2026, 10, 1));
    TResultRec result = manager.ExportToExcel(selection);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("No elements found for report criteria!"));
    EXPECT_TRUE(asked.isEmpty()) << "no dialog before the checks";

    selection.SetDateType(TInputForReport::dtDateRange);
    result = manager.ExportToExcel(selection);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.isEmpty()) << "a cancelled dialog says nothing";
    ASSERT_EQ(asked.size(), 1);
    // The proposed name is a bare file name ending in .xlsx, with no folder.
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_FALSE(asked[0].contains(QLatin1Char('/')));

    answer = folder.filePath(QStringLiteral("month.xlsx"));
    result = manager.ExportToExcel(selection);
    EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_GT(QFileInfo(answer).size(), 0);

    // An .xls path is refused with a message, and no file is created.
    answer = folder.filePath(QStringLiteral("month.xls"));
    result = manager.ExportToExcel(selection);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answer));
}

// Fifteen columns make three pages. The page callback's return value decides whether to continue.
TEST_F(ReportRunDb, ALongReportTellsItsPagesAndStopsWhenAskedSilently)
{
    Choose({TReportField::bfNumber, TReportField::bfScaleName, TReportField::bfDate1, TReportField::bfDate2,
            TReportField::bfGross, TReportField::bfTare, TReportField::bfNet, kCargo, kCustomer, kLoads, kSealed,
            kDriver, kDelivery, kMoisture, kRemarks});
    selection.SetIdSortField(TReportField::bfNumber);
    int previews = 0;
    env.Preview = [&](const TReportDocument&) { ++previews; };
    TManagerReports manager(env);
    QList<int> pages;
    int done = 0;
    // The feedback holds an unused first member, a page callback that returns whether to go on,
    // and a callback counting finished runs.
    manager.SetFeedback({{}, [&](int page) {
                             pages << page;
                             return true;
                         },
                         [&] { ++done; }});
    ASSERT_TRUE(manager.RunReport(selection).Success);
    EXPECT_EQ(pages, (QList<int>{1, 2, 3}));
    EXPECT_EQ(done, 1) << "told before the preview";
    EXPECT_EQ(previews, 1);

    pages.clear();
    manager.SetFeedback({{}, [&](int page) {
                             pages << page;
                             // Page 2 returns false, so the run stops there without a preview and
                             // reports failure with an empty message.
                             return page < 2;
                         },
                         [&] { ++done; }});
    const TResultRec stopped = manager.RunReport(selection);
    EXPECT_FALSE(stopped.Success);
    EXPECT_TRUE(stopped.ErrorMessage.isEmpty()) << "the user stopped it: nothing to say";
    EXPECT_EQ(pages, (QList<int>{1, 2}));
    EXPECT_EQ(previews, 1);
}

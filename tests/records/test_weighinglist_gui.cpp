// The weighings list window offscreen over a real database whose weighings were stored by the
// station's commit: what the grid shows, its filter row, search and sorting, the detail tree,
// delete by level and author, the edit command and saving the list to files.
#include "../access/AccessFixture.h"
#include "../shell/ModalDriver.h"
#include "TempDir.h"
#include "access/cAccessManagers.h"
#include "catalogues/cItemWeightingType.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerVSTDetail.h"
#include "records/cManagerWeightingList.h"
#include "records/uFilterRowModel.h"
#include "records/ui/frmWeightingList.h"
#include "records/ui/uFilterGrid.h"
#include "records/ui/uPhotoCards.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "station/cServiceCustomScale.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QDateTimeEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {
constexpr int kAdmin = 1;
constexpr int kClerk = 611;   // level 9: own weighings only
constexpr int kReader = 612;  // level 8: reads
constexpr int kScaleA = 601;  // one decimal
constexpr int kScaleB = 602;  // whole kilograms, wheels
constexpr int kType = 603;
constexpr int kKg = 23;

// Gives the date `days` before today at the whole `hour`, so that DaysAgo(2, 8) is two days back
// at 08:00. The fixture uses it both to back-date stored weighings and to set the window's period.
QDateTime DaysAgo(int days, int hour = 9)
{
    return QDateTime(QDate::currentDate().addDays(-days), QTime(hour, 0));
}

// The text of the next message box, which is then closed (Yes when asked).
struct TMessage {
    QString Text;
    // Registers the handler before the action that opens the box, so it must be called first. The
    // lambda captures this, so the TMessage has to outlive the box.
    void ExpectNext(bool yes = true)
    {
        WhenModalShown([this, yes](QWidget* box) {
            // Text is left as it was when the box has no LblText label, so a stale text from an
            // earlier box can remain.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                Text = label->text();
            auto* button = box->findChild<QPushButton*>(yes ? QStringLiteral("BtnYes") : QStringLiteral("BtnNo"));
            // A box that has no visible Yes or No button, such as a plain notice, is closed
            // instead of answered.
            if (button && button->isVisible())
                button->click();
            else
                box->close();
        });
    }
};

// Members are built in declaration order, and that order matters. db comes before access, the
// commit service and the managers, which all take its connection. The commit's lambdas read db and
// user later, each time it saves.
class WeighingListWindow : public ::testing::Test {
protected:
    // One application object serves the whole suite. Each test still gets a fresh fixture and
    // database.
    static void SetUpTestSuite() { EnsureApplication("test_weighinglist_gui"); }

    WeighingListWindow()
    {
        // English texts and the United Kingdom locale make numbers show as "12,000.0", with a
        // comma for thousands and a dot for decimals. Every expected cell text below depends on
        // this.
        lang.SetActiveLanguage(TManagerLanguages::English);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto& c = db.Connection();
        ExecSql(c, "insert into SCALES (ID, NAME) values (?, 'Bridge A')", {kScaleA});
        // AXIS_TO_WHEEL = 1 makes Bridge B a wheel scale. The detail tree test checks the heading
        // and the "Wheel n:" captions this produces.
        ExecSql(c, "insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (?, 'Bridge B', 1)", {kScaleB});
        ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')", {kType});
        // Links the weighing type to attribute type 13 as the first attribute on the list. Store
        // writes the vehicle number into that attribute through ListAttributeValues()[0].
        ExecSql(c,
                "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) "
                "values (604, ?, 13, 1)",
                {kType});
        // Mirrors the database link in memory, because the commit service reads its types from
        // `types` and not from the tables.
        auto type = std::make_unique<TWeightingType>();
        type->SetId(kType);
        auto link = std::make_unique<TWeightingAttribType>();
        link->SetIdWeightingType(kType);
        link->SetIdAttributeType(13);
        link->SetIdDictDataType(17);
        type->Attributes().push_back(std::move(link));
        types.push_back(std::move(type));
        // The clerk and the reader get their levels only through group membership: 9 for Clerks
        // and 8 for Readers, both on 43.
        AddUser(c, kClerk, QStringLiteral("clerk"));
        AddUser(c, kReader, QStringLiteral("reader"));
        AddGroup(c, 613, QStringLiteral("Clerks"));
        AddGroup(c, 614, QStringLiteral("Readers"));
        AddMember(c, 615, kClerk, 613);
        AddMember(c, 616, kReader, 614);
        SetLevel(c, 617, 613, 43, 9);
        SetLevel(c, 618, 614, 43, 8);
        // The admin is the current user unless a test changes the id before calling Open.
        access.Users.CurrentUser().SetId(kAdmin);

        // Each stored weighing covers one case. single: scale A, two days ago, quotes in the
        // vehicle number. doubleOpen: first pass only, with a percent sign. doubleDone: scale B at
        // 10:00 yesterday. clerksOwn: today by the clerk. old: 30 days ago, outside the default
        // period.
        single = Store(kScaleA, wkSingle, QStringLiteral("WX \"7\" 01"), {12000}, 0, 2);
        doubleOpen = Store(kScaleA, wkDouble, QStringLiteral("PO%12"), {4000, 4500}, 0, 1);
        doubleDone = Store(kScaleB, wkDouble, QStringLiteral("KR 555"), {6000, 6000}, 0, 1, 10);
        // The second pass of 1,800 + 1,700 gives doubleDone a tare of 3,500. Its gross is 6,000 +
        // 6,000 = 12,000, so the grid shows a net of 8,500.
        CompleteSecond(doubleDone, kScaleB, QStringLiteral("KR 555"), {1800, 1700});
        clerksOwn = Store(kScaleB, wkSingle, QStringLiteral("GD 1"), {900}, 0, 0, 11, kClerk);
        old = Store(kScaleA, wkSingle, QStringLiteral("OLD 1"), {5000}, 0, 30);
    }

    // Stores a weighing as a station does, then dates it `daysAgo`.
    int Store(int idScale, int kind, const QString& vehicle, const QList<double>& axles, double tare,
              int daysAgo, int hour = 9, int author = kAdmin, const QByteArray& photo = {})
    {
        TCustomScale scale;
        scale.SetId(idScale);
        // The camera settings are on only when a photo is given, so plain weighings store no
        // pictures.
        scale.SetCameraHandlingEnabled(!photo.isEmpty());
        scale.SetCameraSavePictures(!photo.isEmpty());
        scale.SetCameraSavePictureToDisk(true);
        scale.SetIdUnit(kKg);
        // Scale A keeps one decimal and scale B none. This is why scale A's values show as
        // "12,000.0" and scale B's as "12,000".
        scale.SetAccuracy(idScale == kScaleA ? 1 : 0);
        scale.WeightingItem().SetIdWeightingType(kType);
        // Filling the type's attribute values must come first. Only then does the [0] element that
        // receives the vehicle number exist.
        commit.FillAttributeValues(kType, scale.ListAttributeValues());
        scale.ListAttributeValues()[0]->SetAttrValue(vehicle);
        auto& w = scale.WeightingItem();
        w.SetWeightingKind(kind);
        w.SetWeightingIdent(vehicle);
        double sum = 0;
        for (int a = 0; a < axles.size(); ++a) {
            auto axle = std::make_unique<TItemWeightAxis>();
            axle->SetAxisNumber(a + 1);
            axle->SetValueReal(axles[a]);
            // Each axle carries one reading equal to its value, taken now. The commit stores it
            // with the axle.
            axle->AddReading(false, QDateTime::currentDateTime(), axles[a]);
            // Axles not marked as modified would not be written by the commit.
            axle->SetIsModified(true);
            if (!photo.isEmpty()) {
                auto picture = std::make_unique<TPhotoDB>();
                picture->SetCameraNbr(1);
                // One picture per axle, written to the temporary directory under the name
                // "<vehicle>-<axle index>.jpg". Camera 1 is given as its source.
                picture->SetFilePath(dir.WriteFile(QStringLiteral("%1-%2.jpg").arg(vehicle).arg(a), photo));
                axle->Photos().push_back(std::move(picture));
            }
            w.Axles().push_back(std::move(axle));
            sum += axles[a];
        }
        w.SetValueReal(sum);
        w.SetValueGross(sum);
        w.SetValueTare(tare);
        // A double weighing has no net until its second pass, so it is stored with 0. A single
        // weighing nets gross minus tare: 12,000 - 0 = 12,000.
        w.SetValueNet(kind == wkDouble ? 0 : sum - tare);
        // The commit reads the author through the `user` lambda, so the id is swapped in just for
        // this save and then put back.
        user = author;
        const TResultRec result = commit.SaveWeighting(scale, nullptr);
        user = kAdmin;
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        // The commit stamps the current time, so both dates are overwritten afterwards to place
        // the weighing in the past. The new weighing's id comes back in result.Status.
        ExecSql(db.Connection(), "update WEIGHTINGS set CREATION_DATE = ?, EDIT_DATE = ? where ID = ?",
                {DaysAgo(daysAgo, hour), DaysAgo(daysAgo, hour), result.Status});
        return result.Status;
    }

    // Adds the second pass to a weighing that is already stored, the way a station would complete
    // it.
    void CompleteSecond(int id, int idScale, const QString& vehicle, const QList<double>& axles)
    {
        TCustomScale scale;
        scale.SetId(idScale);
        scale.SetIdUnit(kKg);
        auto& w = scale.WeightingItem();
        w.SetId(id);
        // The existing weighing and its attributes are loaded first. The attribute list indexed
        // just after this comes from that load.
        ASSERT_TRUE(commit.LoadWeighting(scale, true).Success);
        scale.ListAttributeValues()[0]->SetAttrValue(vehicle);
        double sum = 0;
        for (int a = 0; a < axles.size(); ++a) {
            auto axle = std::make_unique<TItemWeightAxis>();
            axle->SetAxisNumber(a + 1);
            // Weighing number 2 marks these axles as the second pass. The detail tree lists them
            // under "Weighing 2".
            axle->SetWeighingNumber(2);
            axle->SetValueReal(axles[a]);
            axle->SetIsModified(true);
            w.Axles().push_back(std::move(axle));
            sum += axles[a];
        }
        // The second pass total becomes the tare. The grid derives the net from it: 12,000 - 3,500
        // = 8,500.
        w.SetValueTare(sum);
        w.SetIsModified(true);
        const TResultRec result = commit.SaveWeighting(scale, nullptr);
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    }

    // Connects the window to the fixture's managers and replaces its outside services with fixed
    // answers.
    TWeightingListContext Context()
    {
        TWeightingListContext context;
        context.List = &list;
        context.Chart = &chart;
        context.Photos = &photos;
        context.Access = &access;
        // The lookups turn ids into the names the grid shows. Author 611 appears as "Clerk", kind
        // 2 as "Double" and unit 23 as "kg".
        context.Lookups = [] {
            TWeightingListLookups lookups;
            lookups.Users = {{kAdmin, QStringLiteral("Admin")}, {kClerk, QStringLiteral("Clerk")}};
            lookups.Scales = {{kScaleA, {QStringLiteral("Bridge A"), 1, 0}}, {kScaleB, {QStringLiteral("Bridge B"), 0, 1}}};
            lookups.WeightingTypes = {{kType, QStringLiteral("Delivery")}};
            lookups.Kinds = {{0, QStringLiteral("Axles")}, {1, QStringLiteral("Single")}, {2, QStringLiteral("Double")}};
            lookups.Units = {{kKg, QStringLiteral("kg")}};
            return lookups;
        };
        // Instead of opening an editor, each edit request is recorded as a pair of weighing id and
        // axle. The tests then compare these pairs.
        context.EditWeighing = [this](QWidget*, int id, int axle) {
            edits.push_back({id, axle});
            return true;
        };
        // The semicolon is the separator that the CSV and text file checks split on.
        context.ExportSeparator = [] { return QLatin1Char(';'); };
        return context;
    }

    std::unique_ptr<TFormWeightingList> Open()
    {
        // Instance hands over a raw pointer that this unique_ptr then owns.
        std::unique_ptr<TFormWeightingList> form(TFormWeightingList::Instance(Context()));
        // With delete-on-close switched off, the unique_ptr stays the only owner, so the form
        // cannot be deleted twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->resize(1300, 700);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20); // the first read follows the show
        return form;
    }

    // The shown texts of one column, in the grid's order.
    static QStringList Column(TFormWeightingList& form, int column)
    {
        // Reads through the grid's filter model, so the texts follow the current filter and sort
        // order, not the order of the database.
        QStringList texts;
        const auto* model = form.grid->Filter();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, column).data().toString();
        return texts;
    }

    // Makes the row of that weighing current, matched by the id in its edit role. The window's
    // actions take their enabled state and texts from the current row. An id that is not listed
    // changes nothing.
    static void Focus(TFormWeightingList& form, int idWeighting)
    {
        const auto* model = form.grid->Filter();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, TWeightingListModel::colId).data(Qt::EditRole).toInt() == idWeighting)
                form.grid->View()->setCurrentIndex(model->index(r, TWeightingListModel::colId));
    }

    TdmLang lang;
    TTestDatabase db;
    TTestDir dir;
    TAccessManagers access{db.Connection()};
    // The author the commit records. It is kAdmin except while Store saves for another author.
    int user = kAdmin;
    TItemList<TWeightingType> types;
    TServiceCustomScale commit{{[this] { return &db.Connection(); }, [this] { return user; }},
                               {[this]() -> const TItemList<TWeightingType>& { return types; }, {}}};
    TManagerWeightingList list{db.Connection(), access};
    TManagerChartWeightingList chart{db.Connection()};
    TManagerPhotoWeightingList photos{db.Connection()};
    std::vector<std::pair<int, int>> edits;
    // Ids of the weighings stored by the constructor, taken from each commit's result.
    int single = 0, doubleOpen = 0, doubleDone = 0, clerksOwn = 0, old = 0;
};

using M = TWeightingListModel;

TEST_F(WeighingListWindow, ShowsThePeriodWithNamesAndEachScalesDecimals)
{
    auto form = Open();
    // The last seven days by default, oldest first; the weighing of 30 days ago is not there.
    EXPECT_EQ(Column(*form, M::colId),
              (QStringList{QString::number(single), QString::number(doubleOpen), QString::number(doubleDone),
                           QString::number(clerksOwn)}));
    EXPECT_EQ(Column(*form, M::colName), (QStringList{"WX \"7\" 01", "PO%12", "KR 555", "GD 1"}));
    // doubleOpen shows 4,000 + 4,500 = 8,500 with scale A's one decimal. doubleDone and clerksOwn
    // show whole kilograms from scale B.
    EXPECT_EQ(Column(*form, M::colValueGross), (QStringList{"12,000.0", "8,500.0", "12,000", "900"}));
    EXPECT_EQ(Column(*form, M::colValueTare), (QStringList{"0.0", "0.0", "3,500", "0"}));
    EXPECT_EQ(Column(*form, M::colValueNet), (QStringList{"12,000.0", "0.0", "8,500", "900"}));
    EXPECT_EQ(Column(*form, M::colIdScale), (QStringList{"Bridge A", "Bridge A", "Bridge B", "Bridge B"}));
    EXPECT_EQ(Column(*form, M::colWeightingKind), (QStringList{"Single", "Double", "Double", "Single"}));
    EXPECT_EQ(Column(*form, M::colIdAuthor), (QStringList{"Admin", "Admin", "Admin", "Clerk"}));
    // Only the completed double weighing has a second operator. Its second date is tested just
    // below.
    EXPECT_EQ(Column(*form, M::colIdAuthor2), (QStringList{"", "", "Admin", ""}));
    EXPECT_EQ(Column(*form, M::colIdUnit), (QStringList{"kg", "kg", "kg", "kg"}));
    EXPECT_TRUE(Column(*form, M::colCreationDate2)[1].isEmpty());
    EXPECT_FALSE(Column(*form, M::colCreationDate2)[2].isEmpty());
    // The latest weighing is focused.
    EXPECT_EQ(form->grid->View()->currentIndex().row(), 3);

    // An empty start lists from the first weighing; a start after the stop reads nothing.
    form->SetPeriod({}, {});
    // With no bounds, all five weighings are read, including the one from 30 days ago.
    form->ActRefresh();
    EXPECT_EQ(form->grid->Filter()->rowCount(), 5);
    // The start lies two days after the stop. The window warns and keeps the rows it already had.
    form->SetPeriod(DaysAgo(1), DaysAgo(3));
    TMessage message;
    message.ExpectNext();
    form->ActRefresh();
    EXPECT_EQ(message.Text, qtTrId("strtxtFormWeightingList002"));
    EXPECT_EQ(form->grid->Filter()->rowCount(), 5);
}

TEST_F(WeighingListWindow, FilterRowSearchAndSortFindByValueAndByText)
{
    auto form = Open();
    // The filter row edit for the vehicle column. Typing into it narrows the grid as the keys
    // arrive.
    QLineEdit* vehicle = form->grid->FilterEdit(M::colName);
    ASSERT_TRUE(vehicle);
    QTest::keyClicks(vehicle, QStringLiteral("\"7\""));
    EXPECT_EQ(Column(*form, M::colId), QStringList{QString::number(single)});
    vehicle->clear();
    form->grid->ClearFilter();
    // "o%1" finds only "PO%12", so the filter row ignores case and takes the percent sign as a
    // literal character.
    QTest::keyClicks(vehicle, QStringLiteral("o%1"));
    EXPECT_EQ(Column(*form, M::colId), QStringList{QString::number(doubleOpen)});
    form->grid->ClearFilter();

    // Sorting the net by value, never by its text ("12,000.0" < "8,500" < "900" as text).
    form->grid->View()->sortByColumn(M::colValueNet, Qt::AscendingOrder);
    EXPECT_EQ(Column(*form, M::colValueNet), (QStringList{"0.0", "900", "8,500", "12,000.0"}));
    // The newest creation date comes first when sorted descending, and that is clerksOwn from
    // today.
    form->grid->View()->sortByColumn(M::colCreationDate, Qt::DescendingOrder);
    EXPECT_EQ(Column(*form, M::colId).first(), QString::number(clerksOwn));

    // The search reads the database: quotes and a percent sign are text, not syntax.
    form->ActSearchPanel();
    form->edtSearchText->setText(QStringLiteral("\"7\""));
    form->ActSearch();
    EXPECT_EQ(Column(*form, M::colId), QStringList{QString::number(single)});
    form->edtSearchText->setText(QStringLiteral("PO%12"));
    // Return in the search edit starts the same search as ActSearch.
    QTest::keyClick(form->edtSearchText, Qt::Key_Return);
    EXPECT_EQ(Column(*form, M::colId), QStringList{QString::number(doubleOpen)});
    form->edtSearchText->clear();
    TMessage message;
    message.ExpectNext();
    // An empty search text is refused with a message and runs no search.
    form->ActSearch();
    EXPECT_EQ(message.Text, qtTrId("strtxtFormWeightingList015"));
}

// While a search narrows the list, a band above the grid says what was looked for and how many of
// the period's weighings it found; Show all and closing the search panel bring the period back.
TEST_F(WeighingListWindow, ASearchSaysWhatNarrowsTheListAndClosingThePanelBringsThePeriodBack)
{
    auto form = Open();
    const int period = form->grid->Filter()->rowCount();
    ASSERT_GT(period, 1);
    EXPECT_FALSE(form->pnlSearchState->isVisible());
    form->actSearchPanel->trigger();
    ASSERT_TRUE(form->pnlSearch->isVisible());
    // With dates on, the search stays inside the window's period. That is why the band counts the
    // hits out of `period`.
    form->chBoxSearchWithDates->setChecked(true);
    form->edtSearchText->setText(QStringLiteral("KR 555"));
    form->ActSearch();
    EXPECT_EQ(form->grid->Filter()->rowCount(), 1);
    EXPECT_TRUE(form->pnlSearchState->isVisible());
    EXPECT_EQ(form->lblSearchState->text(),
              QStringLiteral("Search: \u201cKR 555\u201d \u2014 1 of %1").arg(period));

    // Show all drops the search and reads the period again.
    form->actShowAll->trigger();
    EXPECT_EQ(form->grid->Filter()->rowCount(), period);
    EXPECT_FALSE(form->pnlSearchState->isVisible());

    // Closing the panel ends the search as well.
    form->ActSearch();
    ASSERT_EQ(form->grid->Filter()->rowCount(), 1);
    form->actSearchPanel->trigger();
    EXPECT_FALSE(form->pnlSearch->isVisible());
    EXPECT_EQ(form->grid->Filter()->rowCount(), period);
    EXPECT_FALSE(form->pnlSearchState->isVisible());

    // Beyond the period only the hits are counted; a number search names the number.
    form->actSearchPanel->trigger();
    // Without dates, the search reaches past the period and finds the 30-day-old weighing. The
    // band then reports only the number of hits.
    form->chBoxSearchWithDates->setChecked(false);
    form->edtSearchText->setText(QStringLiteral("OLD"));
    form->ActSearch();
    EXPECT_EQ(form->lblSearchState->text(), QStringLiteral("Search: \u201cOLD\u201d \u2014 1 found"));
    // A number search replaces the text search, and the band names the weighing number.
    form->chBoxSearchWeightNbr->setChecked(true);
    form->seSearchWeightNbr->setValue(old);
    form->ActSearch();
    EXPECT_EQ(form->lblSearchState->text(),
              QStringLiteral("Search: weighing No. %1 \u2014 1 found").arg(old));
}

TEST_F(WeighingListWindow, DetailTreeOfADoubleWeighingListsThePassesInOrder)
{
    auto form = Open();
    Focus(*form, doubleDone);
    form->ShowDetails();
    const TDetailTreeModel& tree = *form->detailModel;
    // Three top rows: general information, then the axles or wheels, then the attributes.
    ASSERT_EQ(tree.rowCount(), 3);
    QStringList info, axles;
    const QModelIndex infoHead = tree.index(0, 0);
    for (int r = 0; r < tree.rowCount(infoHead); ++r)
        info << tree.index(r, 0, infoHead).data().toString() + QLatin1Char('=') +
                    tree.index(r, 1, infoHead).data().toString();
    // The first pass of 6,000 + 6,000 shows as 12,000 kg. The second pass shows as the 3,500 kg
    // tare.
    EXPECT_TRUE(info.contains(QStringLiteral("Weighing 1:=12,000 kg"))) << info.join('|').toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Weighing 2:=3,500 kg"))) << info.join('|').toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Operator 2:=Admin"))) << info.join('|').toStdString();
    const QModelIndex axleHead = tree.index(1, 0);
    EXPECT_EQ(axleHead.data().toString(), qtTrId("strtxtManagerWeightVSTDetail005")); // a wheel scale
    for (int r = 0; r < tree.rowCount(axleHead); ++r)
        axles << tree.index(r, 0, axleHead).data().toString() + QLatin1Char('=') +
                     tree.index(r, 1, axleHead).data().toString();
    // Each pass gets a caption row with no value, followed by its own wheels. The values are in
    // whole kilograms, as scale B has no decimals.
    EXPECT_EQ(axles, (QStringList{"Weighing 1=", "Wheel 1:=6,000 kg", "Wheel 2:=6,000 kg", "Weighing 2=",
                                  "Wheel 1:=1,800 kg", "Wheel 2:=1,700 kg"}));
    const QModelIndex attributes = tree.index(2, 0);
    ASSERT_EQ(tree.rowCount(attributes), 1);
    // The single attribute row shows the vehicle number that CompleteSecond wrote.
    EXPECT_EQ(tree.index(0, 1, attributes).data().toString(), QStringLiteral("KR 555"));
}

TEST_F(WeighingListWindow, DeleteFollowsLevelAndFirstOperatorInTheWindowAndInTheDatabase)
{
    // A reader opens weighings to look at them; nothing else.
    access.Users.CurrentUser().SetId(kReader);
    {
        auto form = Open();
        Focus(*form, single);
        EXPECT_FALSE(form->actElemDel->isEnabled());
        EXPECT_TRUE(form->actElemEdit->isEnabled());
        EXPECT_EQ(form->actElemEdit->text(), QStringLiteral("View"));
        // Even a reader's "View" goes through EditWeighing. Whether the weighing can be changed is
        // then up to that service.
        form->ActEdit();
        ASSERT_EQ(edits.size(), 1u);
        edits.clear();
    }
    // A clerk deletes his own weighings only.
    access.Users.CurrentUser().SetId(kClerk);
    auto form = Open();
    Focus(*form, single);
    EXPECT_FALSE(form->actElemDel->isEnabled()) << "another operator's weighing";
    EXPECT_EQ(form->actElemEdit->text(), QStringLiteral("Edit"));
    // The procedure refuses the same delete when it is asked directly.
    TResultRec direct;
    // The manager refuses directly as well: the clerk did not author this weighing, and the error
    // text is the one checked here.
    list.DeleteWeighing(single, direct);
    EXPECT_FALSE(direct.Success);
    EXPECT_EQ(direct.ErrorMessage, qtTrId("strtxtServiceWeightingList001"));

    // The question names the weighing; No, the default, keeps it.
    Focus(*form, clerksOwn);
    ASSERT_TRUE(form->actElemDel->isEnabled());
    QString asked;
    // The message box is answered with Return, which presses the default button (No), and its
    // question text is kept.
    WhenModalShown([&asked](QWidget* box) {
        asked = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    form->ActDelete();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Delete weighing No. %1 of ").arg(clerksOwn)))
        << asked.toStdString();
    EXPECT_TRUE(asked.endsWith(QStringLiteral(", vehicle GD 1?"))) << asked.toStdString();
    // After the No, the weighing is not marked deleted.
    EXPECT_EQ(
        SqlValue(db.Connection(), "select IS_DELETED from WEIGHTINGS where ID = ?", {clerksOwn}).toInt(), 0);
    TMessage question;
    question.ExpectNext(true);
    form->ActDelete();
    // Deleting only sets IS_DELETED and records who did it. The row stays in the table and in the
    // list.
    EXPECT_EQ(SqlValue(db.Connection(), "select IS_DELETED from WEIGHTINGS where ID = ?", {clerksOwn}).toInt(), 1);
    EXPECT_EQ(
        SqlValue(db.Connection(), "select ID_DELETED_BY from WEIGHTINGS where ID = ?", {clerksOwn}).toInt(),
        kClerk);

    // Still listed, struck out; it can be looked at, not deleted again, and gets no receipt. The
    // detail tree says who deleted it and when.
    Focus(*form, clerksOwn);
    const QModelIndex row = form->grid->View()->currentIndex();
    // A deleted weighing is shown struck out in its cells.
    EXPECT_TRUE(row.siblingAtColumn(M::colName).data(Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_FALSE(form->actElemDel->isEnabled());
    EXPECT_FALSE(form->actReceiptWeight->isEnabled());
    EXPECT_EQ(form->actElemEdit->text(), QStringLiteral("View"));
    form->ShowDetails();
    QStringList details;
    for (const auto& heading : form->detailModel->Rows())
        for (const auto& child : heading->Children)
            details << child->Caption + QLatin1Char(' ') + child->ValueText();
    EXPECT_TRUE(details.contains(QStringLiteral("Deleted by: Clerk")))
        << details.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(std::any_of(details.cbegin(), details.cend(), [](const QString& d) {
        // "Deleted: " is 9 characters long, so a longer text means a date or time follows the
        // caption.
        return d.startsWith(QStringLiteral("Deleted: ")) && d.size() > 12;
    }));
    form->ActEdit();
    ASSERT_EQ(edits.size(), 1u);
    // From the grid, the edit request carries axle 0. Only photo cards pass a real axle id.
    EXPECT_EQ(edits[0], std::make_pair(clerksOwn, 0));
}

TEST_F(WeighingListWindow, PhotoCardsShowThePicturesAndOpenTheirWeighingAtTheirAxle)
{
    // A solid green picture, so the pixel test below can tell the drawn image from the card's
    // background.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0, 160, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    // Two axles, each with one photo, stored today at 08:00 so that they fall inside the default
    // period.
    const int id = Store(kScaleA, wkSingle, QStringLiteral("PH 1"), {3000, 4000}, 0, 0, 8, kAdmin, jpeg);
    // The database id of the second axle. The card's double click must pass exactly this id.
    const int secondAxle =
        SqlValue(db.Connection(), "select ID from WEIGHT_AXES where ID_WEIGHTING = ? and AXIS_NUMBER = 2", {id}).toInt();

    auto form = Open();
    form->pages->setCurrentIndex(TFormWeightingList::PagePhotos);
    QListView* cards = form->photoCards->View();
    ASSERT_EQ(cards->model()->rowCount(), 2);
    int row = -1;
    // Finds the card of the second axle by its position in the photo manager's list, which the
    // card model is expected to share.
    for (int r = 0; r < int(photos.Pictures().size()); ++r)
        if (photos.Pictures()[size_t(r)]->IdAxis() == secondAxle)
            row = r;
    ASSERT_GE(row, 0);
    const QRect card = cards->visualRect(cards->model()->index(row, 0));
    // The picture is drawn in the card's upper part.
    const QImage shown = cards->viewport()->grab().toImage();
    // Samples the card's middle column a little below its top, past two lines of text, where the
    // picture is drawn. JPEG compression keeps the colour close to green, not exact.
    const QColor middle = shown.pixelColor(card.center().x(), card.top() + 6 + 2 * cards->fontMetrics().height());
    EXPECT_GT(middle.green(), 100);
    EXPECT_LT(middle.red(), 80);
    // The click selects the card, and the double click asks to edit its weighing at that axle.
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, card.center());
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, card.center());
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0], std::make_pair(id, secondAxle));
}

TEST_F(WeighingListWindow, AChartOfOneWeighingSpansADayAroundIt)
{
    auto form = Open();
    // From 08:00 to 10:00 two days ago. Only `single`, stored at 09:00, falls inside.
    form->SetPeriod(DaysAgo(2, 8), DaysAgo(2, 10)); // only the single weighing
    form->ActRefresh();
    form->pages->setCurrentIndex(TFormWeightingList::PageChart);
    QChart* shown = form->chartView->chart();
    auto* dates = qobject_cast<QDateTimeAxis*>(shown->axes(Qt::Horizontal).value(0));
    auto* values = qobject_cast<QValueAxis*>(shown->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(dates && values);
    form->ActChartDefSize();
    // Zoomed to 90 % after the fit: the span is 0.6 days and 20 kg divided by 0.9.
    EXPECT_NEAR(double(dates->min().msecsTo(dates->max())) / 3600000.0, 0.6 * 24 / 0.9, 0.05);
    EXPECT_NEAR(values->max() - values->min(), 20 / 0.9, 0.05);
    EXPECT_NEAR((values->max() + values->min()) / 2, 12000, 0.05);
}

// Cells of the first sheet of an .xlsx: "A1" -> the value (shared strings resolved).
std::map<QString, QString> XlsxCells(const QString& path)
{
    // Reads one member of the archive through the external unzip program. An empty result leaves
    // the map empty.
    const auto unzip = [&path](const char* member) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QLatin1String(member)});
        p.waitForFinished();
        return p.readAllStandardOutput();
    };
    QStringList shared;
    QXmlStreamReader strings(unzip("xl/sharedStrings.xml"));
    // Shared strings are collected in the order of their <t> elements, so a shared index picks the
    // matching text.
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared << strings.readElementText();
    std::map<QString, QString> cells;
    QXmlStreamReader sheet(unzip("xl/worksheets/sheet1.xml"));
    QString ref, type;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            // The reference and type of the last <c> element apply to the next <v>. A cell with no
            // <v> gets no entry.
            ref = sheet.attributes().value("r").toString();
            type = sheet.attributes().value("t").toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            // String cells are resolved through the shared list. Every other value gets a "#"
            // prefix, so a test can tell a number from text.
            cells[ref] = type == QLatin1String("s") ? shared.value(v.toInt()) : QStringLiteral("#") + v;
        }
    }
    return cells;
}

TEST_F(WeighingListWindow, SavedListsReadBackCellByCell)
{
    // A deleted weighing is listed, so it is saved too, and says so in its own column.
    ExecSql(db.Connection(), "update WEIGHTINGS set IS_DELETED = 1 where ID = ?", {doubleOpen});
    auto form = Open();
    form->grid->FilterEdit(M::colName)->setText(QString());
    // Only scale A is kept, which leaves single and the deleted doubleOpen. old is outside the
    // period.
    form->grid->Filter()->SetFilterValue(M::colIdScale, QStringLiteral("Bridge A"));
    ASSERT_EQ(form->grid->Filter()->rowCount(), 2);

    // Despite the mixed-case extension, the content below is checked as semicolon CSV with every
    // field quoted.
    const QString csv = dir.File(QStringLiteral("list.Csv"));
    TMessage saved;
    saved.ExpectNext();
    ASSERT_TRUE(form->SaveListTo(csv));
    EXPECT_TRUE(saved.Text.contains(QStringLiteral("Weighings saved: 2."))) << saved.Text.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines end with CRLF. The header is checked with endsWith, which allows text before its first
    // field.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("\"ID\";\"Date 1\";\"Vehicle no.\";\"Weighing 1 /Gross\";"
                                         "\"Weighing 2 /Tare\";\"Net\";\"Unit\";\"Weighing kind\";\"Scale\";"
                                         "\"Weighing type\";\"Date 2\";\"Operator 1\";\"Operator 2\";"
                                         "\"Deleted\"")))
        << lines[0].toStdString();
    const QStringList first = lines[1].split(QLatin1Char(';'));
    // Fourteen columns. The last one stays empty for a weighing that was not deleted.
    ASSERT_EQ(first.size(), 14);
    EXPECT_EQ(first[13], QStringLiteral("\"\""));
    EXPECT_EQ(lines[2].split(QLatin1Char(';')).value(13), QStringLiteral("\"Deleted\""));
    EXPECT_EQ(first[0], "\"" + QString::number(single) + "\"");
    // Quotes inside a field are doubled, and the field is wrapped in quotes.
    EXPECT_EQ(first[2], QStringLiteral("\"WX \"\"7\"\" 01\""));
    EXPECT_EQ(first[3], QStringLiteral("\"12,000.0\""));

    const QString txt = dir.File(QStringLiteral("list.txt"));
    saved.ExpectNext();
    ASSERT_TRUE(form->SaveListTo(txt));
    QFile text(txt);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QStringList textLines = QString::fromUtf8(text.readAll()).split(QStringLiteral("\r\n"));
    // In the text file the id and the date are written unquoted, with the date as shown in the
    // grid. The vehicle number is still quoted and escaped.
    EXPECT_EQ(textLines[1].split(QLatin1Char(';')).mid(0, 3),
              (QStringList{QString::number(single), Column(*form, M::colCreationDate)[0], "\"WX \"\"7\"\" 01\""}));

    const QString xlsx = dir.File(QStringLiteral("list.xlsx"));
    saved.ExpectNext();
    ASSERT_TRUE(form->SaveListTo(xlsx));
    // Numbers are stored as raw values, not as the grid's texts: D2 is 12000, not "12,000.0".
    const auto cells = XlsxCells(xlsx);
    EXPECT_EQ(cells.at("A1"), QStringLiteral("ID"));
    EXPECT_EQ(cells.at("D1"), QStringLiteral("Weighing 1 /Gross"));
    EXPECT_EQ(cells.at("A2"), QStringLiteral("#") + QString::number(single));
    EXPECT_EQ(cells.at("C2"), QStringLiteral("WX \"7\" 01"));
    EXPECT_EQ(cells.at("I2"), QStringLiteral("Bridge A"));
    EXPECT_EQ(cells.at("D2"), QStringLiteral("#12000"));
    // Row 3 is doubleOpen: a gross of 4,000 + 4,500 and a net of 0 from its open second pass.
    EXPECT_EQ(cells.at("D3"), QStringLiteral("#8500"));
    EXPECT_EQ(cells.at("F3"), QStringLiteral("#0"));
    EXPECT_TRUE(cells.at("B2").startsWith('#')) << "the date is a number in the sheet";
    // Only the header and the two filtered rows are written.
    EXPECT_EQ(cells.count("A4"), 0u);
    EXPECT_EQ(cells.at("N1"), QStringLiteral("Deleted"));
    EXPECT_EQ(cells.at("N3"), QStringLiteral("Deleted"));
    EXPECT_TRUE(cells.count("N2") == 0 || cells.at("N2").isEmpty());

    // An extension the window does not know is refused with a message naming the accepted
    // extensions, and no file is written.
    const QString other = dir.File(QStringLiteral("list.dat"));
    saved.ExpectNext();
    EXPECT_FALSE(form->SaveListTo(other));
    EXPECT_TRUE(saved.Text.contains(QStringLiteral(".xlsx"))) << saved.Text.toStdString();
    EXPECT_FALSE(QFile::exists(other));
}
} // namespace

// The edit window of a stored weighing offscreen, over a real database: weighings stored by the
// station's commit, shown, changed and saved through the window's own controls, then read back.
#include "../shell/UnsavedDriver.h"
#include "WeighingWindowFixture.h"

#include <QFile>
#include <QLineSeries>
#include <QListView>
#include <QTabBar>
#include <QValueAxis>

using namespace WeighingWindowTest;

namespace {

TEST_F(WeighingWindow, EditOfAFirstPassStoresTheAttributesOnlyAndKeepsThePassOpen)
{
    const int id = Store(bridge, wkDouble, kDelivery, QStringLiteral("WX 1"), {{{5000}}, {{7000}}});
    auto window = Open(id);
    TFormWeighting& w = *window;
    // The title carries the weighing's id, and the "(read only)" suffix seen later in this file is
    // absent here because the admin may change it.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Weighing editing ID = %1").arg(id));
    EXPECT_EQ(w.lblScale->text(), QStringLiteral("Scale: Bridge"));
    // A double weighing: the net, then each pass; the scale's one decimal and the unit.
    const QStringList captions{QStringLiteral("Net:"), QStringLiteral("Weighing 2:"),
                               QStringLiteral("Weighing 1:")};
    // Rows run net, second pass, first pass; with the second pass not taken yet, only the first
    // pass holds the 5000 + 7000 = 12000 of its two axles.
    const QStringList values{Weight("0", "0"), Weight("0", "0"), Weight("12000", "0")};
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(w.lblWeightCaptions[row]->isVisible()) << row;
        EXPECT_EQ(w.lblWeightCaptions[row]->text(), captions[row]) << row;
        EXPECT_EQ(w.lblWeightValues[row]->text(), values[row]) << row;
    }
    // Store ran before any LogIn in this test, and the window names kAdmin as the first pass's
    // author.
    EXPECT_EQ(w.lblAuthor1->text(), managers.Users.GetUserName(kAdmin));
    // Without this, an empty name on both sides would pass the equality above.
    EXPECT_FALSE(w.lblAuthor1->text().isEmpty());
    EXPECT_FALSE(w.lblDate1->text().isEmpty());
    // The second pass's author label stays visible on a double weighing; compare the axle weighing
    // further down, where it is hidden.
    EXPECT_TRUE(w.lblAuthor2->isVisible());
    EXPECT_TRUE(w.lblAuthor2->text().isEmpty()) << "no second pass yet";
    EXPECT_TRUE(w.lblDate2->text().isEmpty());
    // The history page is shown only once the weighing has recorded changes.
    EXPECT_FALSE(w.pcMain->isTabVisible(w.pcMain->indexOf(w.tsHistory))) << "nothing was changed yet";
    EXPECT_EQ(w.FormAttributeWeight->cmbElemType->currentData().toInt(), kDelivery);
    EXPECT_TRUE(w.FormAttributeWeight->cmbElemType->isEnabled()) << "the edit may change the type";

    // Another operator corrects the vehicle number and saves with the window's button.
    window.reset();
    LogIn(kOperator);
    window = Open(id);
    ASSERT_TRUE(window->btnSaveWeighting->isEnabled());
    // Retype writes into the editor panel of the vehicle-number attribute, the one the history
    // below reports as changed.
    Retype(EditorOf(*window, TCustomScale::VehicleNumberType), QStringLiteral("WX 2"));
    // SaveAndAnswer presses save and returns the text of the message box it answers.
    EXPECT_EQ(SaveAndAnswer(*window), QStringLiteral("Weighing changed successfully!"));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());

    // The comparison goes through trim so any padding of the stored text does not matter.
    EXPECT_EQ(Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString(), QStringLiteral("WX 2"));
    // The weights stay as stored: gross 12000 from the first pass, with tare and net still 0.
    EXPECT_DOUBLE_EQ(Column(id, QStringLiteral("VALUE_GROSS")).toDouble(), 12000);
    EXPECT_DOUBLE_EQ(Column(id, QStringLiteral("VALUE_TARE")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Column(id, QStringLiteral("VALUE_NET")).toDouble(), 0);
    EXPECT_TRUE(Column(id, QStringLiteral("ID_AUTHOR_2")).isNull()) << "the edit completed the first pass";
    // The edit leaves the axle rows alone: still the two of the first pass, none added or
    // duplicated.
    EXPECT_EQ(Scalar(db.Connection(),
                     QStringLiteral("select count(*) from WEIGHT_AXES where ID_WEIGHTING = ?"), {id})
                  .toInt(),
              2);

    // Reopened, the change is in the history: when, who, what, before and after.
    window = Open(id);
    TFormWeighting& again = *window;
    // Now the weighing has a change, so the history page that was hidden above must be visible.
    ASSERT_TRUE(again.pcMain->isTabVisible(again.pcMain->indexOf(again.tsHistory)));
    again.pcMain->setCurrentWidget(again.tsHistory);
    const QAbstractItemModel* grid = again.gridHistory->model();
    ASSERT_EQ(grid->rowCount(), 1);
    // The row id column is in the model but hidden from the user.
    EXPECT_TRUE(again.gridHistory->isColumnHidden(TDataSourceWeightingsHistory::colId));
    const auto cell = [&](int column) { return grid->index(0, column).data().toString(); };
    EXPECT_FALSE(cell(TDataSourceWeightingsHistory::colEditDate).isEmpty());
    // The editor column resolves the user id to the operator's display name, not the admin who
    // stored the weighing.
    EXPECT_EQ(cell(TDataSourceWeightingsHistory::colIdEditor), managers.Users.GetUserName(kOperator));
    // Guards against GetUserName returning empty text for both sides of the equality above.
    EXPECT_TRUE(cell(TDataSourceWeightingsHistory::colIdEditor).contains(QStringLiteral("oper")));
    EXPECT_EQ(cell(TDataSourceWeightingsHistory::colIdAttributeType), QStringLiteral("Vehicle number"));
    // Old and new value columns hold the vehicle number before and after the save.
    EXPECT_EQ(cell(TDataSourceWeightingsHistory::colValueText), QStringLiteral("WX 1"));
    EXPECT_EQ(cell(TDataSourceWeightingsHistory::colNewValueText), QStringLiteral("WX 2"));
    EXPECT_EQ(grid->headerData(TDataSourceWeightingsHistory::colNewValueText, Qt::Horizontal).toString(),
              QStringLiteral("New value"));
}

TEST_F(WeighingWindow, ChangingTheTypeKeepsSharedValuesAndWhatWasTypedBeforeIt)
{
    // A single delivery weighing with one axle of 9000.
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("KR 7"), {{{9000}}});
    auto window = Open(id);
    TFormWeighting& w = *window;
    // Delivery asks for two attributes: the vehicle number and the remark, both used as editors in
    // this file.
    ASSERT_EQ(w.scrollBoxData->Panels().size(), 2);
    // The history below reports "wet sand" as the remark before the change, so Store gave the
    // delivery that remark.
    Retype(EditorOf(w, kRemark), QStringLiteral("dry sand"));

    QComboBox* type = w.FormAttributeWeight->cmbElemType;
    // The type is chosen by its item data, the type id, so the test does not depend on the item
    // order or its caption.
    type->setCurrentIndex(type->findData(kScrap));
    // The choice reaches the scale's weighing item at once, before any save.
    ASSERT_EQ(w.Scale().WeightingItem().IdWeightingType(), kScrap);
    ASSERT_EQ(w.scrollBoxData->Panels().size(), 1) << "scrap asks for the remark only";
    // The editor is looked up anew after the panels were rebuilt for scrap, and it must still be a
    // line edit holding the typed text.
    auto* remark = qobject_cast<QLineEdit*>(EditorOf(w, kRemark));
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->text(), QStringLiteral("dry sand"));
    // Changing the type leaves the weighing storable.
    EXPECT_TRUE(w.btnSaveWeighting->isEnabled());

    EXPECT_EQ(SaveAndAnswer(w), QStringLiteral("Weighing changed successfully!"));
    EXPECT_EQ(Column(id, QStringLiteral("ID_WEIGHTING_TYPE")).toInt(), kScrap);
    // The remark typed under the old type is written to the attribute values table under the new
    // type.
    EXPECT_EQ(
        Scalar(db.Connection(),
               QStringLiteral("select VALUE_TEXT_100 from WEIGHT_ATTR_VALUES where ID_WEIGHTING = ? and "
                              "ID_ATTRIBUTE_TYPE = ?"),
               {id, kRemark})
            .toString(),
        QStringLiteral("dry sand"))
        << "a value typed before the change of type was not stored";

    window = Open(id);
    const QAbstractItemModel* grid = window->gridHistory->model();
    // History rows are keyed by their attribute caption, so the checks do not depend on the order
    // of the rows; a caption seen twice keeps its last row.
    QMap<QString, QPair<QString, QString>> changes;
    for (int row = 0; row < grid->rowCount(); ++row)
        changes[grid->index(row, TDataSourceWeightingsHistory::colIdAttributeType).data().toString()] = {
            grid->index(row, TDataSourceWeightingsHistory::colValueText).data().toString(),
            grid->index(row, TDataSourceWeightingsHistory::colNewValueText).data().toString()};
    // The type change is recorded with the old and new type names.
    EXPECT_EQ(changes.value(QStringLiteral("Weighing type")),
              qMakePair(QStringLiteral("Delivery"), QStringLiteral("Scrap")));
    EXPECT_EQ(changes.value(QStringLiteral("Remark")),
              qMakePair(QStringLiteral("wet sand"), QStringLiteral("dry sand")));
}

TEST_F(WeighingWindow, EnterAndTabLeadFromEditorToEditorToTheSaveButton)
{
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("KR 8"), {{{9000}}});
    // Each key gets a freshly opened window, so focus left by the previous round cannot carry
    // over.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        auto window = Open(id);
        TFormWeighting& w = *window;
        // The expected focus chain: type combo, vehicle number, remark, then the save button.
        const QList<QWidget*> path{w.FormAttributeWeight->cmbElemType,
                                   EditorOf(w, TCustomScale::VehicleNumberType), EditorOf(w, kRemark),
                                   w.btnSaveWeighting};
        // The walk starts from the type combo; each later step sends the key to whichever widget
        // has focus now.
        path[0]->setFocus();
        for (int step = 1; step < path.size(); ++step) {
            QTest::keyClick(w.focusWidget(), key);
            EXPECT_EQ(w.focusWidget(), path[step]) << "key " << key << ", step " << step;
        }
        // Arriving at the save button by Enter only moves focus; the dialog has no result and
        // stays open.
        EXPECT_EQ(w.result(), 0) << "reaching the button must not press it";
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(WeighingWindow, AxlesAreGroupedByPassAndTheChosenAxleShowsItsReadingsAndPhotos)
{
    // The first pass has two axles: one with four readings 4100, 4950, 5010, 5000, one with the
    // single reading 7000; the true flag goes with the photo that a double click below opens.
    const int id = Store(bridge, wkDouble, kDelivery, QStringLiteral("WX 5"),
                         {{{4100, 4950, 5010, 5000}, true}, {{7000}, true}});
    // Complete takes the second pass: axles of 2000 and of 1200, 1480, 1500.
    Complete(id, {{{2000}, true}, {{1200, 1480, 1500}, true}});
    auto window = Open(id);
    TFormWeighting& w = *window;
    EXPECT_EQ(w.lblAuthor2->text(), managers.Users.GetUserName(kAdmin));
    EXPECT_FALSE(w.lblDate2->text().isEmpty());
    // The net row: each axle weighs its last reading, so gross 5000 + 7000 = 12000 minus tare 2000
    // + 1500 = 3500 gives 8500.
    EXPECT_EQ(w.lblWeightValues[0]->text(), Weight("8500", "0"));

    // Two groups, each with its axles and their weights.
    ASSERT_EQ(w.tvAxis->topLevelItemCount(), 2);
    EXPECT_EQ(w.tvAxis->headerItem()->text(0), QStringLiteral("Axles"));
    const QStringList groups{QStringLiteral("Weighing 1"), QStringLiteral("Weighing 2")};
    // Each axle's weight is its last reading: 5000 and 7000 in the first group, 2000 and 1500 in
    // the second.
    const QList<QStringList> weights{{Weight("5000", "0"), Weight("7000", "0")},
                                     {Weight("2000", "0"), Weight("1500", "0")}};
    for (int g = 0; g < 2; ++g) {
        const QTreeWidgetItem* group = w.tvAxis->topLevelItem(g);
        EXPECT_EQ(group->text(0), groups[g]);
        ASSERT_EQ(group->childCount(), 2) << g;
        for (int a = 0; a < 2; ++a) {
            EXPECT_EQ(group->child(a)->text(0), QStringLiteral("Axle %1").arg(a + 1));
            EXPECT_EQ(group->child(a)->text(1), weights[g][a]);
        }
    }

    // The first axle: its four readings as the curve, the axes fitted to them, its photo.
    w.pcMain->setCurrentWidget(w.tsAxisDetails);
    QTreeWidgetItem* first = w.tvAxis->topLevelItem(0)->child(0);
    // A real click on the item's centre inside the viewport, so selection goes through the tree's
    // mouse handling.
    QTest::mouseClick(w.tvAxis->viewport(), Qt::LeftButton, {}, w.tvAxis->visualItemRect(first).center());
    ASSERT_EQ(w.tvAxis->currentItem(), first);
    // X is the reading's 1-based position and Y its value.
    const QList<QPointF> expected{{1, 4100}, {2, 4950}, {3, 5010}, {4, 5000}};
    EXPECT_EQ(w.seriesReadings->points(), expected);
    for (QAbstractAxis* axis : w.seriesReadings->attachedAxes()) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(values, nullptr);
        if (axis->orientation() == Qt::Horizontal) {
            // The horizontal axis spans exactly the four positions.
            EXPECT_EQ(values->min(), 1);
            EXPECT_EQ(values->max(), 4);
        } else {
            // The vertical axis covers the lowest reading 4100 and the highest 5010, yet starts
            // above 3000 rather than near zero.
            EXPECT_LE(values->min(), 4100);
            EXPECT_GE(values->max(), 5010);
            EXPECT_GT(values->min(), 3000) << "the curve is squeezed into a corner";
        }
    }
    ASSERT_EQ(w.cardsPhotos->Count(), 1);
    EXPECT_EQ(w.cardsPhotos->View()->model()->index(0, 0).data().toString(), QStringLiteral("Camera no. 1"));
    // The photo cards start at their initial line count and minimum width.
    EXPECT_EQ(w.cardsPhotos->SizeSlider()->value(), TPhotoCards::InitialLines);
    EXPECT_EQ(w.cardsPhotos->WidthSlider()->value(), TPhotoCards::MinWidth);

    // One reading is no curve.
    QTreeWidgetItem* single = w.tvAxis->topLevelItem(1)->child(0);
    // The second pass's first axle has the single reading 2000, which draws no curve.
    w.tvAxis->setCurrentItem(single);
    EXPECT_TRUE(w.seriesReadings->points().isEmpty());

    // A double click opens a copy of the photo, each time under a new name in a private folder.
    w.tvAxis->setCurrentItem(first);
    QListView* cards = w.cardsPhotos->View();
    const QPoint card = cards->visualRect(cards->model()->index(0, 0)).center();
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, card); // the card is chosen first
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, card);
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, card);
    // Opened collects every path handed out for opening; two double clicks give two copies.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
    QFile copy(opened[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy holds the same bytes as the photo file the fixture stored with the first axle.
    QFile original(dir.File(QStringLiteral("photo-1-1.jpg")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    // TemporaryFolder ends with a separator, hence the appended slash.
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath() + QLatin1Char('/'), THelpFunctions::TemporaryFolder());
    // Group and others must lack read permission on the copies' folder.
    EXPECT_EQ(QFileInfo(QFileInfo(opened[0]).absolutePath()).permissions() &
                  (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    // The copies are removed so they do not build up across runs.
    for (const QString& path : opened)
        QFile::remove(path);

    // Opened from a photo of the second pass's second axle: that axle, shown at once.
    const int idAxis = Scalar(db.Connection(),
                              QStringLiteral("select ID from WEIGHT_AXES where ID_WEIGHTING = ? and "
                                             "WEIGHTING_NUMBER = 2 and AXIS_NUMBER = 2"),
                              {id})
                           .toInt();
    // With an axle id, the window opens on the axle page with that axle chosen and focused.
    window = Open(id, idAxis);
    TFormWeighting& fromPhoto = *window;
    EXPECT_EQ(fromPhoto.pcMain->currentWidget(), fromPhoto.tsAxisDetails);
    ASSERT_NE(fromPhoto.tvAxis->currentItem(), nullptr);
    // The axle is found by pass and number: the second group's second child.
    EXPECT_EQ(fromPhoto.tvAxis->currentItem(), fromPhoto.tvAxis->topLevelItem(1)->child(1));
    EXPECT_TRUE(fromPhoto.tvAxis->hasFocus());
    EXPECT_EQ(fromPhoto.seriesReadings->points(), (QList<QPointF>{{1, 1200}, {2, 1480}, {3, 1500}}));
    EXPECT_EQ(fromPhoto.cardsPhotos->Count(), 1);
}

TEST_F(WeighingWindow, SaveIsOfferedOnlyToWhoMayStoreTheEditAndOnlyWithAType)
{
    // The editor's own weighing is stored while logged in as him, making him its author.
    LogIn(kEditor);
    const int editors = Store(bridge, wkSingle, kDelivery, QStringLiteral("E 1"), {{{3000}}});
    // The clerk weighed while he still could; now he only reads weighings.
    Exec(db.Connection(), QStringLiteral("update ACCESS_GR_RIGHT set ID_STATUS = 9 where ID = ?"),
         {kReadersLevel});
    LogIn(kClerk);
    const int clerks = Store(bridge, wkSingle, kDelivery, QStringLiteral("C 1"), {{{3000}}});
    Exec(db.Connection(), QStringLiteral("update ACCESS_GR_RIGHT set ID_STATUS = 8 where ID = ?"),
         {kReadersLevel});
    LogIn(kAdmin);
    const int admins = Store(bridge, wkSingle, kDelivery, QStringLiteral("A 1"), {{{3000}}});
    // A weighing stored with type 0 and no vehicle number, so it has no type.
    const int untyped = Store(bridge, wkSingle, 0, QString(), {{{3000}}});

    const struct {
        int User;
        int Weighing;
        bool Offered;
        const char* Why;
    } cases[] = {
        {kEditor, editors, true, "level 9, his own weighing"},
        {kEditor, admins, false, "level 9, someone else's weighing"},
        {kClerk, clerks, false, "level 8, even his own weighing"},
        {kOperator, editors, true, "full rights"},
        {kAdmin, untyped, false, "no weighing type"},
    };
    // Each case logs in, opens the weighing and checks that the button and the menu action agree
    // on whether saving is offered.
    for (const auto& c : cases) {
        LogIn(c.User);
        auto window = Open(c.Weighing);
        EXPECT_EQ(window->btnSaveWeighting->isEnabled(), c.Offered) << c.Why;
        EXPECT_EQ(window->actSaveWeighting->isEnabled(), c.Offered) << c.Why;
    }

    // Choosing a type gives the weighing its editors and makes it storable.
    LogIn(kAdmin);
    auto window = Open(untyped);
    // Without a type the weighing has no attribute editors at all.
    EXPECT_TRUE(window->scrollBoxData->Panels().isEmpty());
    QComboBox* type = window->FormAttributeWeight->cmbElemType;
    // Choosing delivery builds its two editors and enables save for the admin.
    type->setCurrentIndex(type->findData(kDelivery));
    EXPECT_EQ(window->scrollBoxData->Panels().size(), 2);
    EXPECT_TRUE(window->btnSaveWeighting->isEnabled());
}

TEST_F(WeighingWindow, RefusedSaveShowsTheReasonAndKeepsTheEditForAnotherTry)
{
    LogIn(kEditor);
    // At level 9 the editor may change his own weighing, so save is offered when the window opens.
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("E 5"), {{{3000}}});
    auto window = Open(id);
    TFormWeighting& w = *window;
    ASSERT_TRUE(w.btnSaveWeighting->isEnabled());
    Retype(EditorOf(w, TCustomScale::VehicleNumberType), QStringLiteral("E 6"));

    // His rights were lowered while the window was open: the database refuses.
    Exec(db.Connection(), QStringLiteral("update ACCESS_GR_RIGHT set ID_STATUS = 8 where ID = ?"),
         {kEditorsLevel});
    // The refusal shows the service's text; SaveAndAnswer returns it for comparison.
    EXPECT_EQ(SaveAndAnswer(w), qtTrId("strtxtServiceCustomScale005"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.result(), QDialog::Accepted);
    // The typed value is still in the editor for another try.
    EXPECT_EQ(qobject_cast<QLineEdit*>(EditorOf(w, TCustomScale::VehicleNumberType))->text(),
              QStringLiteral("E 6"));
    // The stored vehicle number is still the old one.
    EXPECT_EQ(Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString(), QStringLiteral("E 5"));

    // With the level back at 9, the same open window saves the kept edit.
    Exec(db.Connection(), QStringLiteral("update ACCESS_GR_RIGHT set ID_STATUS = 9 where ID = ?"),
         {kEditorsLevel});
    EXPECT_EQ(SaveAndAnswer(w), QStringLiteral("Weighing changed successfully!"));
    EXPECT_EQ(Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString(), QStringLiteral("E 6"));
}

TEST_F(WeighingWindow, AxleWeighingIsNamedAfterWhatTheScaleWeighs)
{
    // The wheels scale shows no fraction and the channels scale two digits, as the Value column of
    // the cases shows.
    const int wheels = AddScale(QStringLiteral("Wheels"), TScale::ekWheels, 0);
    const int channels = AddScale(QStringLiteral("Channels"), TScale::ekChannels, 2);
    const struct {
        int Scale;
        QString Total;
        QString Value;
        QString Page;
        QString List;
        QString Entry;
    } cases[] = {
        {wheels, QStringLiteral("Wheel mass:"), Weight("5200"), QStringLiteral("Wheel details"),
         QStringLiteral("Wheels"), QStringLiteral("Wheel 1")},
        {channels, QStringLiteral("Weight (total)"), Weight("5200", "00"),
         QStringLiteral("Details of channels"), QStringLiteral("Channels"), QStringLiteral("Channel 1")},
        {bridge, QStringLiteral("Axle weighing:"), Weight("5200", "0"), QStringLiteral("Axle details"),
         QStringLiteral("Axles"), QStringLiteral("Axle 1")},
    };
    for (const auto& c : cases) {
        // An axle weighing of two axles, 2500 + 2700, shows the total 5200 in the first row.
        const int id = Store(c.Scale, wkAxle, kDelivery, QStringLiteral("W 1"), {{{2500}}, {{2700}}});
        auto window = Open(id);
        TFormWeighting& w = *window;
        // The scale's name labels each failure message.
        const std::string scale = scales->GetScaleName(c.Scale).toStdString();
        EXPECT_EQ(w.lblWeightCaptions[0]->text(), c.Total) << scale;
        EXPECT_EQ(w.lblWeightValues[0]->text(), c.Value) << scale;
        // An axle weighing has no tare or net rows.
        for (int row : {1, 2}) {
            EXPECT_FALSE(w.lblWeightCaptions[row]->isVisible()) << scale << ": no tare or net";
            EXPECT_FALSE(w.lblWeightValues[row]->isVisible()) << scale;
        }
        EXPECT_FALSE(w.lblAuthor2->isVisible()) << scale << ": one pass only";
        EXPECT_EQ(w.pcMain->tabText(w.pcMain->indexOf(w.tsAxisDetails)), c.Page) << scale;
        EXPECT_EQ(w.tvAxis->headerItem()->text(0), c.List) << scale;
        ASSERT_EQ(w.tvAxis->topLevelItemCount(), 1) << scale;
        EXPECT_EQ(w.tvAxis->topLevelItem(0)->child(0)->text(0), c.Entry) << scale;
        // A screenshot per scale kind, named after the scale.
        SaveShot(w, QStringLiteral("axle-weighing-") + scales->GetScaleName(c.Scale).toLower());
    }
}

TEST_F(WeighingWindow, WeighingThatCannotBeLoadedIsReportedAndNoWindowOpens)
{
    // The id 4711 is never stored, so the window fails to load and keeps the reason.
    TFormWeighting missing(4711, Context());
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.LoadError(), QStringLiteral("Weighing No. 4711 does not exist!"));

    QString shown;
    // The message box is read and closed as soon as it shows, so Edit is not left waiting on it.
    WhenModalShown([&shown](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
            shown = label->text();
        box->close();
    });
    // Edit returns false and opens no window when loading fails.
    EXPECT_FALSE(TFormWeighting::Edit(4711, 0, Context(), nullptr));
    EXPECT_EQ(shown, QStringLiteral("Weighing No. 4711 does not exist!"));
}

// Texts of the window that do not show whole: narrower than the text, or pushed (partly) out of
// the side of something that holds them, as a layout does when the window is too small.
QStringList CutTexts(QWidget& window)
{
    // Walks from the widget up through its parents to the window, mapping the widget's left edge
    // into each one; it counts as cut when it starts left of a parent or runs past its right edge,
    // e.g. x 90 and width 20 in a parent 100 wide gives 110 > 100.
    const auto clipped = [&window](const QWidget* widget) {
        for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
            const int left = widget->mapTo(holder, QPoint(0, 0)).x();
            // Only the horizontal extent is checked; a widget pushed out below its parent is not
            // reported.
            if (left < 0 || left + widget->width() > holder->width())
                return true;
            // Parents above the window are not checked.
            if (holder == &window)
                break;
        }
        return false;
    };
    QStringList cut;
    // Word-wrapped labels are left out, since their one-line size hint may be wider than they ever
    // need to be.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() &&
            (label->width() < label->sizeHint().width() || clipped(label)))
            cut << label->text();
    }
    // Buttons are checked the same way, except that a button has no word wrap to allow for.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            (button->width() < button->sizeHint().width() || clipped(button)))
            cut << button->text();
    }
    return cut;
}

TEST_F(WeighingWindow, FitsASmallScreenInEveryLanguage)
{
    const int id = Store(bridge, wkDouble, kDelivery, QStringLiteral("WX 77"),
                         {{{4100, 4950, 5010, 5000}, true}, {{6800, 7020, 7000}, true}});
    // The second pass: axles of 1900, 2000 and of 1500.
    Complete(id, {{{1900, 2000}, true}, {{1500}, true}});
    {
        auto window = Open(id);
        Retype(EditorOf(*window, kRemark), QStringLiteral("dry sand"));
        SaveAndAnswer(*window);
    }
    const struct {
        int Language;
        const char* Code;
    } languages[] = {{TManagerLanguages::Polish, "pl"},
                     {TManagerLanguages::English, "en"},
                     {TManagerLanguages::German, "de"}};
    for (const auto& language : languages) {
        // The language is switched before the window is opened, so every text it builds is in that
        // language.
        lang.SetActiveLanguage(language.Language);
        const int idAxis = Scalar(db.Connection(),
                                  QStringLiteral("select ID from WEIGHT_AXES where ID_WEIGHTING = ? and "
                                                 "WEIGHTING_NUMBER = 1 and AXIS_NUMBER = 1"),
                                  {id})
                               .toInt();
        // Opening on the first axle fills the axle page's tree, curve and photos.
        auto window = Open(id, idAxis);
        TFormWeighting& w = *window;
        // The window's frame and a desktop panel still fit on 1366x768.
        EXPECT_LE(w.sizeHint().width(), 1366 - 20) << language.Code;
        EXPECT_LE(w.sizeHint().height(), 768 - 80) << language.Code;
        // The window is laid out at its own preferred size, the size the limits above bound.
        w.resize(w.sizeHint());
        for (QWidget* page : {w.tsActualData, w.tsAxisDetails, w.tsHistory}) {
            w.pcMain->setCurrentWidget(page);
            // A short wait lets the page switch finish its layout before the widgets are measured.
            QTest::qWait(50);
            const QStringList cut = CutTexts(w);
            EXPECT_TRUE(cut.isEmpty()) << language.Code << " " << page->objectName().toStdString() << ": "
                                       << cut.join(QStringLiteral(" | ")).toStdString();
            SaveShot(w, QLatin1String(language.Code) + QLatin1Char('-') + page->objectName());
        }
        // Every tab must be at least as wide as its caption's text.
        for (int tab = 0; tab < w.pcMain->count(); ++tab)
            EXPECT_GE(w.pcMain->tabBar()->tabRect(tab).width(),
                      w.pcMain->fontMetrics().horizontalAdvance(w.pcMain->tabText(tab)))
                << language.Code;
    }
}

} // namespace

namespace {

// Closed with a change not saved, the edit window asks: Cancel keeps it and the change, Discard
// leaves the weighing as stored, Save stores the change.
TEST_F(WeighingWindow, ClosedWithAChangeNotSavedItAsksToSaveDiscardOrCancel)
{
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("WX 1"), {{{5000}}});
    LogIn(kOperator);
    // The driver is handed a name, a way to open the window, a way to make a change, and a check
    // that the change was stored.
    CheckUnsavedChangesQuestion(
        {"weighing edit",
         [this, id]() -> QWidget* {
             // Opened directly rather than through Open, at a fixed size, and shown.
             auto* window = new TFormWeighting(id, Context());
             window->resize(1200, 700);
             window->show();
             return window;
         },
         [](QWidget* window) {
             Retype(EditorOf(*static_cast<TFormWeighting*>(window), TCustomScale::VehicleNumberType),
                    QStringLiteral("WX 9"));
         },
         [this, id] {
             // A change counts as stored when the trimmed vehicle number reads "WX 9" in the
             // database.
             return Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString() == QLatin1String("WX 9");
         }});
}

} // namespace

namespace {

// A weighing the user may only read, and a deleted one, open whole but read-only, saying why.
TEST_F(WeighingWindow, ReadOnlyForReadersAndForDeletedWeighingsWithTheReason)
{
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("WX 1"), {{{5000}}});
    // The clerk's group only reads weighings, so the window opens read-only.
    LogIn(kClerk); // reads weighings only
    auto window = Open(id);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weighing ID = %1 (read only)").arg(id));
    EXPECT_TRUE(window->lblReadOnly->isVisible());
    EXPECT_EQ(window->lblReadOnly->text(), QStringLiteral("You may read this weighing but not change it."));
    // The editors are disabled, not hidden, so the data still shows whole.
    EXPECT_FALSE(window->scrollBoxData->isEnabled());
    EXPECT_FALSE(window->btnSaveWeighting->isVisible());
    // A read-only window never reports unsaved changes, so closing it asks nothing.
    EXPECT_FALSE(window->HasUnsavedChanges());

    // The weighing is marked deleted with a date and the operator as the one who deleted it.
    Exec(db.Connection(),
         QStringLiteral(
             "update WEIGHTINGS set IS_DELETED = 1, DELETED_DATE = ?, ID_DELETED_BY = ? where ID = ?"),
         {QDateTime(QDate(2026, 3, 4), QTime(10, 15)), kOperator, id});
    // Even full rights cannot change a deleted weighing.
    LogIn(kOperator); // full rights, yet a deleted weighing is changed by nobody
    window = Open(id);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weighing ID = %1 (read only)").arg(id));
    const QString notice = window->lblReadOnly->text();
    // The notice gives the deletion date, checked only by its year since its format is not fixed
    // here.
    EXPECT_TRUE(notice.startsWith(QStringLiteral("This weighing was deleted on ")) &&
                notice.contains(QStringLiteral("2026")))
        << notice.toStdString();
    // The notice also names who deleted the weighing.
    EXPECT_TRUE(notice.contains(managers.Users.GetUserName(kOperator))) << notice.toStdString();
    EXPECT_FALSE(window->actSaveWeighting->isEnabled());
    // The attribute form is disabled too, so the type cannot be changed.
    EXPECT_FALSE(window->FormAttributeWeight->isEnabled());
}

} // namespace

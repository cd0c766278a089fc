/*
 * A gtest fixture for the weighing edit window, built fresh for each test over a test database and
 * a temporary folder. SetUp seeds remark and weighing types with their attribute lists, adds one
 * axle scale through the scales manager, creates operators in groups with rights levels, and logs
 * in the administrator. Tests store weighings through the station's commit manager (Store, then
 * Complete for a second pass), open a TFormWeighting over the same managers via Context, drive its
 * editors and Save button, and read results back from WEIGHTINGS. Members are declared after db
 * because their constructors take its connection. LogIn changes the author that commit writes.
 */
#pragma once
// The edit window's tests: a real database with scales, weighing types and operators of three
// levels, weighings stored by the station's commit, and windows over them as the program makes them.
#include "../access/AccessFixture.h"
#include "../shell/ModalDriver.h"
#include "StationDb.h"
#include "TempDir.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/ui/frmAttributeHeadings.h"
#include "catalogues/ui/uAncestorForFormAttribute.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uIniXml.h"
#include "records/cDataSourceWeightingsHistory.h"
#include "scalelink/cManagerScales.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/uWeighingEdit.h"
#include "station/ui/frmWeighting.h"
#include "records/ui/uPhotoCards.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Failed comparisons of texts print the texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace WeighingWindowTest {
using namespace StationDb;

// Unit and measurer dictionary ids that AddScale writes into every scale's settings.
constexpr int kKg = 23;
constexpr int kEpd1 = 18;
constexpr int kDelivery = 901; // asks for the vehicle number and a remark
constexpr int kScrap = 902;    // asks for the remark only
constexpr int kRemark = 903;
constexpr int kOperator = 910; // full rights
// The rights levels shown here come from the SetLevel calls in SetUp.
constexpr int kEditor = 911;   // level 9: his own weighings only
constexpr int kClerk = 912;    // level 8: reads weighings
// Row ids of the two SetLevel rows, so tests can refer to them.
constexpr int kEditorsLevel = 923;
constexpr int kReadersLevel = 926;

// One measured axle. Readings must hold at least one value, because Axle and Store take last().
struct TAxle {
    QList<double> Readings; // the axle weighs its last reading
    bool Photo = false;
};

class WeighingWindow : public testing::Test {
protected:
    // Once per suite, since windows need an application object before any widget is made.
    static void SetUpTestSuite() { EnsureApplication("test_weighingwindow_gui"); }

    void SetUp() override
    {
        // Set before any window is built, so the texts tests compare are the English ones.
        lang.SetActiveLanguage(TManagerLanguages::English);
        auto& c = db.Connection();
        // The scales manager keeps this station's settings in this file, which starts empty.
        settingsFile = dir.WriteFile(QStringLiteral("settings.kvd"), TIniXml::EmptyDocument());
        TManagerScales::TEnvironment environment;
        // Given as lambdas, so the manager reads the connection and user when it needs them.
        environment.Connection = [this] { return &db.Connection(); };
        environment.FileName = settingsFile;
        environment.CurrentUserId = [] { return kAdmin; };
        environment.LogoFolder = dir.File(QStringLiteral("logos"));
        scales = std::make_unique<TManagerScales>(std::move(environment));

        Exec(c,
             QStringLiteral(
                 "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (?, 'Remark', 17)"),
             {kRemark});
        Exec(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')"), {kDelivery});
        Exec(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Scrap')"), {kScrap});
        // Link ids run 930, 931, 932. Delivery lists the vehicle number first and the remark
        // second, and Scrap lists only the remark. Store relies on this order.
        int link = 930;
        for (const auto& [type, attribute, number] :
             {std::tuple{kDelivery, TCustomScale::VehicleNumberType, 1},
              {kDelivery, kRemark, 2},
              {kScrap, kRemark, 1}})
            Exec(c,
                 QStringLiteral("insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, "
                                "NUMBER_ON_LIST) values (?, ?, ?, ?)"),
                 {link++, type, attribute, number});
        // Axle entry with accuracy 1; the id is kept for tests.
        bridge = AddScale(QStringLiteral("Bridge"), TScale::ekAxles, 1);

        AddOperator(c, kOperator, QStringLiteral("oper"));
        AddUser(c, kEditor, QStringLiteral("editor"));
        AddUser(c, kClerk, QStringLiteral("clerk"));
        AddGroup(c, 920, QStringLiteral("Office"));
        AddGroup(c, 921, QStringLiteral("Readers"));
        // Editor joins group 920 and clerk joins 921; their levels 9 and 8 are set on those
        // groups.
        AddMember(c, 924, kEditor, 920);
        AddMember(c, 925, kClerk, 921);
        SetLevel(c, kEditorsLevel, 920, 43, 9);
        SetLevel(c, kReadersLevel, 921, 43, 8);
        // Last, so weighings stored by tests are the administrator's unless a test logs in someone
        // else.
        LogIn(kAdmin);
    }

    // A scale as the settings window stores it: its row and this station's settings.
    int AddScale(const QString& name, int entryKind, int accuracy)
    {
        // Loads the current list first, so the new scale is appended to it and not saved alone.
        scales->GetAllScales();
        auto scale = std::make_unique<TScale>();
        scale->SetName(name);
        scale->SetIsActive(true);
        scale->SetPortCom(QStringLiteral("/dev/ttyUSB0"));
        scale->SetIdMeasurer(kEpd1);
        scale->SetIdMeasurerConnection(1);
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(accuracy);
        scale->SetWeighAxisWheelCanal(entryKind);
        scale->SetCameraHandlingEnabled(true);
        scale->SetCameraSavePictures(true);
        // Reference taken before the move; the id is read from it only after SaveScales has stored
        // the row.
        TScale& added = *scale;
        scales->ScalesWorkingList().push_back(std::move(scale));
        TResultRec result;
        scales->SaveScales(result);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        scales->ReloadScaleList = true;
        const int id = added.Id();
        scaleIds << id;
        // Links the scale to both weighing types, not as default. Ids come from nextId, so the
        // first scale gets 940 and 941.
        for (int type : {kDelivery, kScrap})
            Exec(
                db.Connection(),
                QStringLiteral("insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE, IS_DEFAULT) "
                               "values (?, ?, ?, 0)"),
                {nextId++, type, id});
        return id;
    }

    void LogIn(int idUser) { managers.Users.CurrentUser().SetId(idUser); }

    // The station's scale as the program makes it from the scales manager.
    std::unique_ptr<TCustomScale> StationScale(int idScale)
    {
        auto scale = std::make_unique<TCustomScale>();
        // The scale must have been added by AddScale; FindScale's result is dereferenced
        // unchecked. The id is set again after the copy.
        scale->CopyFrom(*scales->FindScale(idScale));
        scale->SetId(idScale);
        return scale;
    }

    // Builds one axle of a pass (1 or 2). Readings are spaced 100 ms from 07:30; for example
    // {4000, 4100} gives readings at 07:30:00.000 and 07:30:00.100 and an axle value of 4100.
    std::unique_ptr<TItemWeightAxis> Axle(int number, int pass, const TAxle& measured)
    {
        auto axle = std::make_unique<TItemWeightAxis>();
        axle->SetAxisNumber(number);
        axle->SetWeighingNumber(pass);
        axle->SetValueReal(measured.Readings.last());
        const QDateTime start(QDate(2026, 3, 2), QTime(7, 30));
        for (int i = 0; i < measured.Readings.size(); ++i)
            axle->AddReading(false, start.addMSecs(i * 100), measured.Readings[i]);
        // Every reading, the photo and the axle are marked modified so the commit writes them.
        for (auto& reading : axle->Details())
            reading->SetIsModified(true);
        if (measured.Photo) {
            QImage picture(320, 240, QImage::Format_RGB32);
            // The colour tells the passes apart; the file is named photo-<pass>-<number>.jpg in
            // the temporary folder.
            picture.fill(QColor(pass == 1 ? "#4a7ab0" : "#b0704a"));
            QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter,
                                        QStringLiteral("axle %1").arg(number));
            const QString path = dir.File(QStringLiteral("photo-%1-%2.jpg").arg(pass).arg(number));
            picture.save(path, "JPG");
            auto photo = std::make_unique<TPhotoDB>();
            photo->SetCameraNbr(1);
            photo->SetFilePath(path);
            photo->SetIsModified(true);
            axle->Photos().push_back(std::move(photo));
        }
        axle->SetIsModified(true);
        return axle;
    }

    // A weighing (or a first pass) stored by the station's commit as the logged-in user.
    int Store(int idScale, int kind, int idType, const QString& vehicle, const QList<TAxle>& axles)
    {
        auto scale = StationScale(idScale);
        auto& w = scale->WeightingItem();
        w.SetWeightingKind(kind);
        // ChangeType builds the attribute list of the type. For Delivery, [0] is the vehicle
        // number and back() the remark. For Scrap both are the single remark, which ends up as
        // "wet sand".
        if (idType > 0) {
            TStationSource source(types, managers.Dictionaries, commit.Service());
            WeighingEdit::ChangeType(*scale, idType, source);
            scale->ListAttributeValues()[0]->SetAttrValue(idType == kDelivery ? QVariant(vehicle)
                                                                              : QVariant());
            scale->ListAttributeValues().back()->SetAttrValue(QStringLiteral("wet sand"));
        }
        double sum = 0;
        for (int i = 0; i < axles.size(); ++i) {
            w.Axles().push_back(Axle(i + 1, 1, axles[i]));
            sum += axles[i].Readings.last();
        }
        w.SetValueReal(sum);
        w.SetValueGross(sum);
        // A double weighing's first pass stores net 0; otherwise net equals gross. Axles ending at
        // 3000 and 4500 give real and gross 7500.
        w.SetValueNet(kind == wkDouble ? 0 : sum);
        w.SetIsModified(true);
        // EXPECT, not ASSERT, so the status is returned even when the commit fails.
        const TResultRec result = commit.CommitWeighing(*scale);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        return result.Status;
    }

    // The second pass of a stored first pass, as the station completes it.
    void Complete(int id, const QList<TAxle>& axles)
    {
        // The scale is taken from the stored row, so the second pass uses the first pass's scale.
        auto scale = StationScale(
            Scalar(db.Connection(), QStringLiteral("select ID_SCALE from WEIGHTINGS where ID = ?"), {id})
                .toInt());
        auto& w = scale->WeightingItem();
        w.SetId(id);
        // ASSERT in a void helper returns from it, and the test continues unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(commit.LoadWeighting(*scale, false).Success);
        ASSERT_TRUE(w.IsAwaitingSecond());
        double sum = 0;
        for (int i = 0; i < axles.size(); ++i) {
            w.Axles().push_back(Axle(i + 1, 2, axles[i]));
            sum += axles[i].Readings.last();
        }
        // The second pass sets only the tare, the sum of its axles' last readings.
        w.SetValueTare(sum);
        w.SetIsModified(true);
        const TResultRec result = commit.CommitWeighing(*scale);
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    }

    TWeighingWindowContext Context()
    {
        TWeighingWindowContext context;
        context.Panels.Connection = &db.Connection();
        context.Panels.Dictionaries = &managers.Dictionaries;
        context.Panels.Elements = &elements;
        context.Panels.Access = &managers;
        context.Types = &types;
        context.AttributeTypes = &catalogue;
        context.Manager = &commit;
        // A new source for each context, which the context owns.
        context.OwnedSource =
            std::make_unique<TStationSource>(types, managers.Dictionaries, commit.Service());
        context.Users = &managers.Users;
        context.Scales = scales.get();
        // Records the path instead of opening it and always reports success.
        context.OpenFile = [this](const QString& path) {
            opened << path;
            return true;
        };
        return context;
    }

    std::unique_ptr<TFormWeighting> Open(int id, int idAxis = 0)
    {
        // idAxis 0 is the default.
        auto window = std::make_unique<TFormWeighting>(id, Context(), idAxis);
        EXPECT_TRUE(window->IsLoaded()) << window->LoadError().toStdString();
        // A window that failed to load is returned unshown, so tests can look at its error.
        if (window->IsLoaded()) {
            // A fixed size, so saved shots match between runs.
            window->resize(1200, 700);
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return window;
    }

    // The editor of the attribute of that type.
    static QWidget* EditorOf(TFormWeighting& w, int idAttributeType)
    {
        for (TFormAncestorForAttribute* panel : w.scrollBoxData->Panels()) {
            auto* value = qobject_cast<TFormAttributeValue*>(panel);
            // Panels that are not attribute values, or whose value is not a weighing attribute,
            // are skipped.
            auto* attribute = value ? dynamic_cast<TWeightingAttribTypeValue*>(value->Value()) : nullptr;
            if (attribute && attribute->IdAttributeType() == idAttributeType)
                return value->Editor();
        }
        // Reports the failure and returns null. Callers such as Retype then fail on the null.
        ADD_FAILURE() << "no editor for attribute type " << idAttributeType;
        return nullptr;
    }

    static void Retype(QWidget* editor, const QString& text)
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(line, nullptr);
        line->setFocus();
        // Selecting all first makes the typed text replace the old value.
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // Clicks Save and answers the message it shows; returns the message.
    static QString SaveAndAnswer(TFormWeighting& w)
    {
        QString shown;
        // Registered before the click, because the message box is modal and the click returns only
        // after it closes. The text stays empty if no box or no LblText shows.
        WhenModalShown([&shown](QWidget* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                shown = label->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("BtnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(w.btnSaveWeighting, Qt::LeftButton);
        return shown;
    }

    // A picture of the window for a look at it, when ORTAVEL_SHOTS_DIR names a folder.
    static void SaveShot(QWidget& window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ORTAVEL_SHOTS_DIR");
        // Without the variable the shot is skipped.
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window.grab().save(folder + QStringLiteral("/weighing-") + name + QStringLiteral(".png"));
    }

    QVariant Column(int id, const QString& column)
    {
        // The column name is pasted into the statement and only the id is bound, so it must be a
        // valid column of WEIGHTINGS.
        return Scalar(db.Connection(), QStringLiteral("select %1 from WEIGHTINGS where ID = ?").arg(column),
                      {id});
    }

    static QString Weight(const QString& digits, const QString& decimals = {})
    {
        // Follows the current locale's decimal point: with '.', Weight("7", "5") gives "7.5 kg",
        // and Weight("7500") gives "7500 kg".
        const QString number = decimals.isEmpty() ? digits : digits + QLocale().decimalPoint() + decimals;
        return number + QStringLiteral(" kg");
    }

    TdmLang lang;
    TTestDatabase db;
    TTestDir dir;
    QString settingsFile;
    std::unique_ptr<TManagerScales> scales;
    QList<int> scaleIds;
    int nextId = 940;
    int bridge = 0;
    TAccessManagers managers{db.Connection()};
    TManagerElements elements{db.Connection()};
    TManagerElemAttribTypes catalogue{db.Connection(), managers};
    // Its scale list callback lists every scale AddScale has added, in that order.
    TManagerWeightingTypes types{db.Connection(), managers, catalogue,
                                 [this](TItemList<TScaleWeighting>& list) {
                                     for (int id : scaleIds) {
                                         auto scale = std::make_unique<TScaleWeighting>();
                                         scale->SetId(id);
                                         list.push_back(std::move(scale));
                                     }
                                 }};
    // Writes through the test connection, with the logged-in user as author.
    TManagerCustomScale commit{
        {{[this] { return &db.Connection(); }, [this] { return managers.Users.CurrentUser().Id(); }},
         nullptr}};
    QStringList opened; // files the window asked the desktop to open
};
} // namespace WeighingWindowTest

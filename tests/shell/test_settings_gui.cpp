// The settings window on a real database and settings file: licensee records, a scale's page,
// Ok that stores all of it or none of it, the connection test against a server of our own, and
// the window of a user who may only look.
#include "FbTestServer.h"
#include "ModalDriver.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "UnsavedDriver.h"
#include "access/cAccessManagers.h"
#include "cameras/cManagerCamera.h"
#include "cameras/ui/frmOneCameraSettings.h"
#include "data/uConnectionFb.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "scalelink/cManagerScales.h"
#include "scalelink/uIndicatorDrivers.h"
#include "shell/cManagerLanguages.h"
#include "shell/cManagerLicence.h"
#include "shell/dmLang.h"
#include "shell/frmOneLicenceSettings.h"
#include "shell/frmSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Fixture that gives each test a fresh database, a temporary settings file marked as local, one
// stored scale named Bridge and one shipped licensee record with ID 5. Tests change level or
// connected before calling Open(), because Open() reads both when it builds the window's context.
class SettingsWindow : public testing::Test {
protected:
    // The application object is made once for the whole suite, before SetUp or any test creates a
    // widget.
    static void SetUpTestSuite() { EnsureApplication("test_settings_gui"); }

    void SetUp() override
    {
        // English is made active first, so the message texts the tests compare word for word come
        // out in English.
        lang.SetActiveLanguage(TManagerLanguages::English);
        settingsFile = dir.filePath(QStringLiteral("settings.kvd"));
        {
            // The writer lives in its own block, so the file is saved and the writer destroyed
            // before the settings manager loads the same path.
            TIniXml ini(settingsFile);
            ini.WriteBool(QStringLiteral("DATABASE/IS_LOCAL"), true);
            ASSERT_TRUE(ini.Save());
        }
        settings.SetFileName(settingsFile);
        ASSERT_TRUE(settings.LoadSettings());
        // One scale of this station, stored the way the settings window stores it.
        scales.GetAllScales();
        auto scale = std::make_unique<TScale>();
        scale->SetName(QStringLiteral("Bridge"));
        scale->SetIsActive(true);
        // Connection 1 is the serial link. The second test shows this: choosing 2 (TCP/IP) is
        // refused and the choice falls back to 1 with the port box shown.
        scale->SetIdMeasurer(IndicatorModel::RhewaEPD1);
        scale->SetIdMeasurerConnection(1);
        scale->SetPortCom(QStringLiteral("/dev/ttyS0"));
        scale->SetAccuracy(0);
        scales.GetScalesWorkingList().push_back(std::move(scale));
        TResultRec saved;
        // SaveScales reports through the TResultRec it is given, not through a return value, so
        // the ASSERT checks Success and prints the error message when it fails.
        scales.SaveScales(saved);
        ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
        // The working list is emptied and the reload flag set. The tests set the same flag before
        // GetAllScales whenever they read back what Ok stored in the table.
        scales.ClearWorkingList();
        scales.ReloadScaleList = true;
        // A shipped licensee record.
        ExecSql(db.Connection(), QStringLiteral("insert into LICENCES (ID, NAME, ID_AUTHOR) values (5, 'Shipped', 1)"));
    }

    // Builds a new context from the fixture's fields on each call, then shows the window and waits
    // until it is exposed. EXPECT is used rather than ASSERT, because gtest's ASSERT macros only
    // work in functions returning void.
    std::unique_ptr<TFormSettings> Open()
    {
        TSettingsWindowContext context;
        context.Settings = &settings;
        context.Scales = &scales;
        context.Licences = &licences;
        context.Cameras = &cameras;
        // With connected set to false the window gets a null connection. The test
        // WithoutAConnectionOnlyTheDatabasePageOpens relies on this.
        context.Connection = connected ? &db.Connection() : nullptr;
        // The level is read through a lambda that captures this, so the window sees the fixture's
        // value at the moment it asks, not a copy taken here.
        context.SettingsLevel = [this] { return level; };
        // The unit and port lists are handed in directly. /dev/ttyS0 matches the port stored for
        // the fixture's scale.
        context.Lists.Units = {{23, QStringLiteral("kg")}, {24, QStringLiteral("t")}};
        context.Lists.SerialPorts = {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
        auto window = std::make_unique<TFormSettings>(std::move(context));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Returns the raw bytes of the settings file, or an empty array if it cannot be opened. The
    // tests compare these bytes before and after a refused Ok, and search them for a plain
    // password.
    QByteArray SettingsBytes()
    {
        QFile file(settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text of the message box the action opens, answered with its default button.
    static QString MessageOf(const std::function<void()>& action)
    {
        // The handler is registered before the action runs, because the action blocks inside the
        // message box until the box is answered. The text stays empty if no box opens or the box
        // has no LblText label.
        QString text;
        WhenModalShown([&](QWidget* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                text = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        action();
        return text;
    }

    // Fetches the single value of a query that takes no parameters, on the test database.
    QVariant Value(const QString& sql) { return SqlValue(db.Connection(), sql, {}); }

    // The declaration order matters. Members are built top to bottom, so db and dir exist before
    // the managers whose environments use them, and they are destroyed after those managers.
    TdmLang lang;
    TTestDatabase db;
    QTemporaryDir dir;
    QString settingsFile;
    TManagerSettings settings;
    // The environment is built by a lambda that is called at once. settingsFile is still empty
    // while members are built (SetUp assigns it later), so the file path is worked out again from
    // dir. The connection is reached through a lambda, and the current user is fixed at 1.
    TManagerScales scales{[this] {
        TManagerScales::TEnvironment environment;
        environment.Connection = [this] { return &db.Connection(); };
        environment.FileName = dir.filePath(QStringLiteral("settings.kvd"));
        environment.CurrentUserId = [] { return 1; };
        environment.LogoFolder = dir.filePath(QStringLiteral("logos"));
        return environment;
    }()};
    // The active licence id is read from the settings on every call. After Ok stores a new
    // IdLicence, GetActiveLicence follows it, as the first test checks.
    TManagerLicence licences{[this] {
        TManagerLicence::TEnvironment environment;
        environment.Connection = [this] { return &db.Connection(); };
        environment.CurrentUserId = [] { return 1; };
        environment.ActiveLicenceId = [this] { return settings.Settings().IdLicence(); };
        return environment;
    }()};
    // The lambda returns settingsFile when it is called, by which time SetUp has assigned it.
    TManagerCamera cameras{[this] { return settingsFile; }};
    // The test of a user who may only look lowers this to 9.
    int level = 10;
    bool connected = true;
};

} // namespace

TEST_F(SettingsWindow, LicenceRecordsAreAddedActivatedAndTheShippedOneIsKept)
{
    auto w = Open();
    ASSERT_EQ(w->LicenceFrames().size(), 1);
    w->ShowPage(TFormSettings::pageLicence);
    // The new frame comes after the shipped one, and its group title counts the frames: the second
    // frame is "Licence 2".
    QTest::mouseClick(w->btnLicenceAdd, Qt::LeftButton);
    ASSERT_EQ(w->LicenceFrames().size(), 2);
    TFormOneLicenceSettings* added = w->LicenceFrames().last();
    EXPECT_EQ(added->gbLicence->title(), QStringLiteral("Licence 2"));
    // The name box is cleared so that the typed keys replace whatever the new frame starts with.
    added->edtName->clear();
    QTest::keyClicks(added->edtName, QStringLiteral("Gravel Works Ltd."));
    QTest::keyClicks(added->edtLocation, QStringLiteral("Riverside"));
    added->actLicenceSetActive->trigger();
    // The frames are rebuilt after the command, so the pointer "added" may no longer be valid. The
    // check below fetches the last frame again.
    QTest::qWait(50); // the frames are rebuilt after the command
    ASSERT_EQ(w->LicenceFrames().size(), 2);
    EXPECT_TRUE(w->LicenceFrames().last()->Licence().IsActive());

    TFormOneLicenceSettings* shipped = w->LicenceFrames().first();
    EXPECT_EQ(MessageOf([&] { shipped->actLicenceDel->trigger(); }),
              QStringLiteral("You can not delete default licence."));
    EXPECT_FALSE(shipped->Licence().IsDeleted());

    // ActOk is called directly, so the test does not depend on the button's enabled state or its
    // focus.
    w->ActOk();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const int id = Value(QStringLiteral("select ID from LICENCES where NAME = 'Gravel Works Ltd.'")).toInt();
    // Only a lower bound is checked for the id that the new record was given.
    EXPECT_GE(id, 301);
    EXPECT_EQ(Value(QStringLiteral("select LOCATION from LICENCES where ID = %1").arg(id)).toString(),
              QStringLiteral("Riverside"));
    // A separate settings manager reads the file back, so the check covers what Ok wrote to disk,
    // not the fixture's copy in memory.
    TManagerSettings reread;
    reread.SetFileName(settingsFile);
    ASSERT_TRUE(reread.LoadSettings());
    EXPECT_EQ(reread.Settings().IdLicence(), id) << "the active licensee is the station's";
    EXPECT_EQ(licences.GetActiveLicence()->Name(), QStringLiteral("Gravel Works Ltd."));
}

TEST_F(SettingsWindow, OkStoresEverythingOrNothingAndNamesTheStepThatFailed)
{
    // The snapshot is taken before the window opens. The refused Ok below must leave these bytes
    // unchanged.
    const QByteArray before = SettingsBytes();
    auto w = Open();
    ASSERT_EQ(w->ScalePages().size(), 1);
    TFormOneScaleSettings* page = w->ScalePages().first();
    page->edtName->setText(QStringLiteral("Bridge North"));
    page->cmbMeasure->setCurrentIndex(page->cmbMeasure->findData(IndicatorModel::Dini3590E));
    EXPECT_GT(page->lvScaleSettings->rowCount(), 0) << "the indicator's own settings follow the model";
    // A TCP/IP link is refused: the program has none; the serial port stays.
    EXPECT_EQ(MessageOf([&] { page->cmbMeasureConn->setCurrentIndex(page->cmbMeasureConn->findData(2)); }),
              QStringLiteral("Chosen option is unavailable in current version!"));
    EXPECT_EQ(page->cmbMeasureConn->currentData().toInt(), 1);
    EXPECT_TRUE(page->cmbPortCom->isVisibleTo(page));
    EXPECT_FALSE(page->edtTcpIp->isVisibleTo(page));
    // This path is not in the port list, so setCurrentText keeps the typed text. After the save it
    // must come back unchanged.
    page->cmbPortCom->setCurrentText(QStringLiteral("/tmp/ortavel-pty/scale1"));
    page->seAccuracy->setValue(2);
    // A camera of the station, stored with the rest.
    w->ShowPage(TFormSettings::pageCameraList);
    // There are four camera pages whatever is stored, and the test uses the one at index 1.
    ASSERT_EQ(w->CameraPages().size(), 4);
    TFormOneCameraSettings* camera = w->CameraPages()[1];
    camera->chbCameraEnabled->setChecked(true);
    camera->rbCameraIP->click();
    camera->edtUrl->setText(QStringLiteral("http://10.1.1.5/video.mjpg"));
    // A capture device is checked before its test: the source first.
    camera->rbCameraAnalog->click();
    camera->cmbVideoSource->setCurrentIndex(-1);
    EXPECT_EQ(camera->CheckForTest(), QStringLiteral("Select the source!"));
    camera->rbCameraIP->click();
    EXPECT_TRUE(camera->CheckForTest().isEmpty());
    // A licensee without a name: the scales are written first in the same transaction, then this
    // is refused.
    QTest::mouseClick(w->btnLicenceAdd, Qt::LeftButton);
    // A name made only of spaces counts as missing.
    w->LicenceFrames().last()->edtName->setText(QStringLiteral("  "));

    // The refusal names the failing step. The scale's rename is rolled back, no licensee is added
    // beside the shipped one, the settings file keeps its bytes, and the window switches to the
    // licence page.
    const QString refused = MessageOf([&] { w->ActOk(); });
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Nothing was saved: the licence records could not be saved.")))
        << refused.toStdString();
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->CurrentPage(), int(TFormSettings::pageLicence));
    EXPECT_EQ(Value(QStringLiteral("select NAME from SCALES")).toString(), QStringLiteral("Bridge"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from LICENCES")).toInt(), 1);
    EXPECT_EQ(SettingsBytes(), before) << "the settings file was written although nothing was saved";

    // Mended, Ok stores both.
    w->LicenceFrames().last()->edtName->setText(QStringLiteral("Owner"));
    w->ActOk();
    ASSERT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(Value(QStringLiteral("select NAME from SCALES")).toString(), QStringLiteral("Bridge North"));
    // Without this flag the manager could return its list in memory instead of reading the table
    // again.
    scales.ReloadScaleList = true;
    const TScale* saved = scales.GetAllScales().front().get();
    EXPECT_EQ(saved->IdMeasurer(), IndicatorModel::Dini3590E);
    EXPECT_EQ(saved->PortCom(), QStringLiteral("/tmp/ortavel-pty/scale1")) << "a typed device path is kept";
    EXPECT_EQ(saved->Accuracy(), 2);
    // A new camera manager reads the camera settings from the settings file, not from the window.
    TManagerCamera reread([this] { return settingsFile; });
    EXPECT_TRUE(reread.Cameras()[1]->IsEnabled());
    EXPECT_EQ(reread.Cameras()[1]->CameraType(), TCamera::Ip);
    EXPECT_EQ(reread.Cameras()[1]->Url(), QStringLiteral("http://10.1.1.5/video.mjpg"));
}

TEST_F(SettingsWindow, PhotosForAFolderWithoutOneAndLogosThatCannotBeTakenAreRefused)
{
    auto w = Open();
    TFormOneScaleSettings* page = w->ScalePages().first();

    // Logos: over 500 KB, and not a picture, leave the logo as it was.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString good = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(good));
    ASSERT_TRUE(page->LoadLogo(good));
    const QString big = dir.filePath(QStringLiteral("big.bmp"));
    QFile bigFile(big);
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    // 600 × 1024 = 614400 bytes, which is over 500 KB whether a KB counts 1000 or 1024 bytes.
    bigFile.write(QByteArray(600 * 1024, 'x'));
    bigFile.close();
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("not a picture");
    brokenFile.close();
    for (const auto& [path, message] :
         {std::pair{big, QStringLiteral("File size exceeds 500 KB!")},
          std::pair{broken, QStringLiteral("An error has occurred while downloading the file!")}}) {
        bool taken = true;
        // The init-capture copies path into p, because before C++20 a lambda cannot capture a
        // structured binding directly.
        EXPECT_EQ(MessageOf([&, p = path] { taken = page->LoadLogo(p); }), message);
        EXPECT_FALSE(taken);
        EXPECT_EQ(page->Scale().LogoNewPath(), QFileInfo(good).absoluteFilePath());
    }

    // Photos to a folder that is not named: refused, the scale's page shown.
    page->chbCameraSavePictures->setChecked(true);
    page->rbCameraPhotoFile->setChecked(true);
    page->bedtCameraPhotoFolder->clear();
    // The window starts on the main page, so the check below shows that Ok itself switches to the
    // scales page.
    w->ShowPage(TFormSettings::pageMain);
    const QString refused = MessageOf([&] { w->ActOk(); });
    EXPECT_TRUE(refused.contains(QStringLiteral("Bridge stores its photos in a folder"))) << refused.toStdString();
    EXPECT_EQ(w->CurrentPage(), int(TFormSettings::pageScales));
    EXPECT_NE(w->result(), QDialog::Accepted);

    page->bedtCameraPhotoFolder->setText(dir.filePath(QStringLiteral("photos")));
    w->ActOk();
    ASSERT_EQ(w->result(), QDialog::Accepted);
    scales.ReloadScaleList = true;
    const TScale* saved = scales.GetAllScales().front().get();
    EXPECT_EQ(saved->CameraPicturesPath(), dir.filePath(QStringLiteral("photos")));
    // After the save, the scale's logo path names a file that exists.
    EXPECT_TRUE(QFileInfo(saved->LogoPath()).isFile()) << "the logo is copied to the logos folder";
}

TEST_F(SettingsWindow, TestConnectionAgainstAServerNeverShowsThePassword)
{
    TTestServer server;
    ASSERT_TRUE(server.Started()) << server.Error().toStdString();
    {
        // The database is created in its own block, and the creating connection is destroyed
        // before the window opens.
        TConnectionFb creator;
        creator.Create(TDbLocation{server.Server(), server.Path(QStringLiteral("office.fdb")), QStringLiteral("SYSDBA"),
                                   server.Password()});
    }
    auto w = Open();
    w->ShowPage(TFormSettings::pageDbServer);
    // In local mode the test button stays disabled. Choosing remote enables it, and the password
    // box starts empty and masked.
    EXPECT_FALSE(w->btnDbTestConnection->isEnabled()) << "local mode has nothing to test";
    w->rbDbRemote->click();
    ASSERT_TRUE(w->btnDbTestConnection->isEnabled());
    EXPECT_TRUE(w->edtDbPassword->text().isEmpty());
    EXPECT_EQ(w->edtDbPassword->echoMode(), QLineEdit::Password);
    w->edtDbSerwer->setText(server.Server());
    w->edtDbPath->setText(server.Path(QStringLiteral("office.fdb")));
    w->edtDbUser->setText(QStringLiteral("SYSDBA"));

    QTest::keyClicks(w->edtDbPassword, QStringLiteral("wrong-secret"));
    // The message for the failed connection must not contain the password that was typed.
    const QString failed = MessageOf([&] { QTest::mouseClick(w->btnDbTestConnection, Qt::LeftButton); });
    EXPECT_TRUE(failed.startsWith(QStringLiteral("No connection"))) << failed.toStdString();
    EXPECT_FALSE(failed.contains(QStringLiteral("wrong-secret")));

    // The wrong password is cleared first, because keyClicks appends to whatever the box holds.
    w->edtDbPassword->clear();
    QTest::keyClicks(w->edtDbPassword, server.Password());
    EXPECT_EQ(MessageOf([&] { QTest::mouseClick(w->btnDbTestConnection, Qt::LeftButton); }),
              QStringLiteral("Connection OK"));

    // Stored scrambled, and only because it was typed.
    w->ActOk();
    ASSERT_EQ(w->result(), QDialog::Accepted);
    // The file must not contain the password's plain bytes. A fresh settings manager still reads
    // back the original password.
    EXPECT_FALSE(SettingsBytes().contains(server.Password().toUtf8()));
    TManagerSettings reread;
    reread.SetFileName(settingsFile);
    ASSERT_TRUE(reread.LoadSettings());
    EXPECT_EQ(reread.Settings().DbPassword(), server.Password());
    EXPECT_TRUE(reread.Settings().DbIsRemote());
    EXPECT_EQ(reread.Settings().DbServer(), server.Server());
}

TEST_F(SettingsWindow, AUserWhoMayOnlyLookIsToldOnceAndCannotStore)
{
    level = 9;
    int warnings = 0;
    QString warning;
    // The handler is in place before Open, because the warning comes up as the window opens. Each
    // box it sees is counted and answered with Return.
    WhenModalShown([&](QWidget* box) {
        ++warnings;
        warning = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    auto w = Open();
    // The test waits up to 5000 ms for exactly one warning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return warnings == 1; }, 5000));
    EXPECT_EQ(warning, QStringLiteral("You have no access to edit settings!"));
    // Hiding and showing the window again, then waiting 200 ms, checks that the warning is not
    // repeated on a later show.
    w->hide();
    w->show();
    QTest::qWait(200);
    EXPECT_EQ(warnings, 1) << "the warning is shown once";
    EXPECT_FALSE(w->btnOk->isEnabled());
    EXPECT_FALSE(w->btnLicenceAdd->isEnabled());
    EXPECT_FALSE(w->btnDbTestConnection->isEnabled());
    EXPECT_TRUE(w->lblNoAccess->isVisible());
    EXPECT_TRUE(w->LicenceFrames().first()->edtName->isReadOnly());
    EXPECT_FALSE(w->LicenceFrames().first()->actLicenceDel->isEnabled());
    // Even when called directly, ActOk does not accept the dialog for this level.
    w->ActOk(); // reached anyway: nothing stored
    EXPECT_NE(w->result(), QDialog::Accepted);
}

TEST_F(SettingsWindow, WithoutAConnectionOnlyTheDatabasePageOpens)
{
    connected = false;
    auto w = Open();
    // Without a connection the window opens on the database page.
    EXPECT_EQ(w->CurrentPage(), int(TFormSettings::pageDbServer));
    for (int page = 0; page < w->tvSettings->topLevelItemCount(); ++page) {
        const bool enabled = w->tvSettings->topLevelItem(page)->flags() & Qt::ItemIsEnabled;
        // The loop compares tree row indexes with the page constants, so it assumes the top-level
        // rows are in the same order as the page numbers.
        EXPECT_EQ(enabled, page == TFormSettings::pageDbServer) << page;
    }
    // Selecting the scales row does not move the window off the database page, and no scale pages
    // are built.
    w->tvSettings->setCurrentItem(w->tvSettings->topLevelItem(TFormSettings::pageScales));
    EXPECT_EQ(w->CurrentPage(), int(TFormSettings::pageDbServer));
    EXPECT_TRUE(w->ScalePages().isEmpty());
    EXPECT_FALSE(w->btnSqlManager->isEnabled());
    // The database settings are still stored.
    w->rbDbRemote->click();
    w->edtDbSerwer->setText(QStringLiteral("office-server"));
    w->ActOk();
    ASSERT_EQ(w->result(), QDialog::Accepted);
    TManagerSettings reread;
    reread.SetFileName(settingsFile);
    ASSERT_TRUE(reread.LoadSettings());
    EXPECT_EQ(reread.Settings().DbServer(), QStringLiteral("office-server"));
}

// Cancelled or closed with changes, the window asks: Cancel keeps it and the change, Discard leaves
// everything as stored, Save stores it as Ok would.
TEST_F(SettingsWindow, ClosedWithChangesItAsksToSaveDiscardOrCancel)
{
    // The helper gets a name, a factory, a change and a check that the change was stored. The
    // factory calls release() on the window, so it is not destroyed when the unique_ptr returned
    // by Open goes out of scope.
    CheckUnsavedChangesQuestion(
        {"settings", [this]() -> QWidget* { return Open().release(); },
         [](QWidget* window) {
             static_cast<TFormSettings*>(window)->ScalePages().first()->edtName->setText(
                 QStringLiteral("Bridge West"));
         },
         [this] {
             return Value(QStringLiteral("select NAME from SCALES")).toString() ==
                    QLatin1String("Bridge West");
         }});

    // Cancel of a window without changes closes it without a question.
    auto w = Open();
    QTest::mouseClick(w->btnCancel, Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(w->isVisible());
}

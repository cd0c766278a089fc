// ortavel-setup --demo: a demo catalogue, the test scale and one scale per indicator family on
// ports in the data folder where indicator-sim publishes its devices, the demo camera, and a
// login that works.
#include "IndicatorSimProcess.h"
#include "SetupTool.h"
#include "SqlHelpers.h"
#include "access/cServiceUser.h"
#include "cameras/cServiceCamera.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "scalelink/cManagerScales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {
int Count(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    return SqlValue(connection, sql, params).toInt();
}
} // namespace

TEST(StationSetupDemo, DemoCatalogueScalesAndLoginOnceEvenWhenRunTwice)
{
    QTemporaryDir data;
    const QString dataDir = data.filePath(QStringLiteral("station"));
    const TSetupRun run = RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--demo")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QRegularExpressionMatch login =
        QRegularExpression(QStringLiteral("Demo login: admin, password (\\S+)")).match(run.Out);
    ASSERT_TRUE(login.hasMatch()) << run.Out.toStdString();

    TConnectionFb connection;
    connection.Open(
        TDbLocation{{}, dataDir + QStringLiteral("/database/Brimora.fdb"), QStringLiteral("SYSDBA"), {}});
    TUser admin;
    admin.SetLogin(QStringLiteral("admin"));
    admin.SetPassword(login.captured(1));
    EXPECT_TRUE(TServiceUser(&connection).LogIn(admin).Success);

    // The weighing type: the vehicle number first, then attributes of several data types, a
    // dictionary with entries and a customer element among them.
    const int type =
        Count(connection, QStringLiteral("select ID from WEIGHT_TYPES where NAME = 'Demo delivery'"));
    ASSERT_GT(type, 300);
    TFbTransaction t(connection, true);
    TFbQuery attributes(t);
    attributes.Prepare(QStringLiteral("select * from WEIGHT_ATTR_TYPE_SELECT_LIST(?)"));
    attributes.SetParam(0, type);
    attributes.Execute();
    std::vector<int> order;
    std::set<int> dataTypes;
    int dictionary = 0, elementType = 0;
    while (attributes.Next()) {
        order.push_back(attributes.Value("ID_ATTRIBUTE_TYPE").toInt());
        const int dataType = attributes.Value("ID_DICT_DATA_TYPE").toInt();
        dataTypes.insert(dataType);
        if (dataType == 16)
            dictionary = attributes.Value("ID_KIND").toInt();
        if (dataType == 21)
            elementType = attributes.Value("ID_KIND").toInt();
    }
    attributes.Close();
    t.Commit();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 13);
    EXPECT_GE(dataTypes.size(), 6u);
    EXPECT_GE(Count(connection,
                    QStringLiteral("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = ?"),
                    {dictionary}),
              3);
    EXPECT_GE(Count(connection, QStringLiteral("select count(*) from ELEMENTS where ID_ELEMENT_TYPE = ?"),
                    {elementType}),
              1);

    // The scales as the program loads them: the test scale and one per indicator family, each on
    // a port inside the data folder, each offering the demo weighing type.
    TManagerScales scales({[&connection] { return &connection; },
                           dataDir + QStringLiteral("/settings.kvd"),
                           [] { return 1; },
                           {}});
    std::set<int> models;
    bool testScale = false;
    const QString portFolder = QDir(dataDir).filePath(QStringLiteral("ports"));
    QString epd1Port;
    for (const auto& scale : scales.GetActiveScales()) {
        SCOPED_TRACE(scale->Name().toStdString());
        EXPECT_EQ(scale->IdUnit(), 23);
        EXPECT_EQ(Count(connection,
                        QStringLiteral("select count(*) from SCALE_WEIGHT_TYPES where ID_SCALE = ? and "
                                       "ID_WEIGHTING_TYPE = ? and IS_DEFAULT = 1"),
                        {scale->Id(), type}),
                  1);
        if (scale->IsTestScale()) {
            testScale = true;
            continue;
        }
        models.insert(scale->IdMeasurer());
        EXPECT_EQ(scale->IdMeasurerConnection(), 1);
        EXPECT_EQ(QFileInfo(scale->PortCom()).absolutePath(), portFolder);
        // The static indicator's and the channels' weighings are started by hand.
        EXPECT_EQ(scale->AutoStartWeighing(), scale->IdMeasurer() != 18 && scale->IdMeasurer() != 17)
            << scale->IdMeasurer();
        EXPECT_TRUE(scale->SearchOnlyFirstWeightings());
        if (scale->IdMeasurer() == 18)
            epd1Port = scale->PortCom();
        // The dynamic scale photographs every axle with camera 1 into the database and opens its
        // camera window; the others take no photos.
        const bool photographs = scale->IdMeasurer() == 15;
        EXPECT_EQ(scale->CameraHandlingEnabled(), photographs);
        EXPECT_EQ(scale->Camera1Enabled(), photographs);
        EXPECT_EQ(scale->CameraSavePictures(), photographs);
        EXPECT_EQ(scale->CameraAutoOpenWindow(), photographs);
        if (photographs) {
            EXPECT_TRUE(scale->CameraSavePictureToDB());
        }
    }
    EXPECT_TRUE(testScale);
    EXPECT_EQ(models, (std::set<int>{15, 16, 17, 18}));
    EXPECT_TRUE(run.Out.contains(QStringLiteral("indicator-sim --model 18 --link ") + epd1Port))
        << run.Out.toStdString();

    // Camera 1 is camera-sim's stream on the port scripts/demo starts it on: the number it reads
    // from the setup's source, by the same pattern.
    QFile header(qEnvironmentVariable("ORTAVEL_SOURCE_DIR") +
                 QStringLiteral("/tools/ortavel-setup/uDemoStation.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("^constexpr int kDemoCameraPort = ([0-9]+);"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(header.readAll()));
    ASSERT_TRUE(port.hasMatch()) << "scripts/demo would not find the camera's port";
    TItemList<TCamera> cameras;
    TServiceCamera::LoadCameras(dataDir + QStringLiteral("/settings.kvd"), cameras);
    ASSERT_EQ(cameras.size(), 4u);
    const TCamera& camera = *cameras.front();
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_EQ(camera.CameraType(), TCamera::Ip);
    EXPECT_EQ(camera.Url(), QStringLiteral("http://127.0.0.1:%1/mjpeg").arg(port.captured(1)));
    EXPECT_EQ(camera.VideoSize(), 1) << "640x480";
    EXPECT_GT(camera.Fps(), 0);
    EXPECT_FALSE(cameras[1]->IsEnabled());
    EXPECT_TRUE(run.Out.contains(QStringLiteral("Demo camera added"))) << run.Out.toStdString();

    // indicator-sim publishes its device where the scale looks for it.
    QProcess sim;
    sim.start(BuiltProgram(QStringLiteral("indicator-sim")),
              {QStringLiteral("--model"), QStringLiteral("18"), QStringLiteral("--link"), epd1Port});
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    EXPECT_TRUE(QFileInfo(epd1Port).isSymLink());
    sim.kill();
    sim.waitForFinished(2000);

    // Again: everything is kept, nothing doubled, no new password.
    const int scalesBefore = Count(connection, QStringLiteral("select count(*) from SCALES"));
    connection.Disconnect();
    const TSetupRun again = RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--demo")});
    ASSERT_EQ(again.ExitCode, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.contains(QStringLiteral("Demo catalogue exists; kept")));
    EXPECT_TRUE(again.Out.contains(QStringLiteral("Demo scales exist; kept")));
    EXPECT_TRUE(again.Out.contains(QStringLiteral("Camera 1 is set up; kept")));
    EXPECT_TRUE(again.Out.contains(QStringLiteral("Demo login: admin, with the password set before")));
    connection.Open(
        TDbLocation{{}, dataDir + QStringLiteral("/database/Brimora.fdb"), QStringLiteral("SYSDBA"), {}});
    EXPECT_EQ(Count(connection, QStringLiteral("select count(*) from SCALES")), scalesBefore);
    EXPECT_EQ(
        Count(connection, QStringLiteral("select count(*) from WEIGHT_TYPES where NAME = 'Demo delivery'")),
        1);
}

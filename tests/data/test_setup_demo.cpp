// ortavel-setup --demo: a demo catalogue, the test scale and one scale per indicator family on
// ports in the data folder where indicator-sim publishes its devices, and a login that works.
#include "IndicatorSimProcess.h"
#include "SetupTool.h"
#include "SqlHelpers.h"
#include "access/cServiceUser.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "scalelink/cManagerScales.h"

#include <QDir>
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
    }
    EXPECT_TRUE(testScale);
    EXPECT_EQ(models, (std::set<int>{15, 16, 17, 18}));
    EXPECT_TRUE(run.Out.contains(QStringLiteral("indicator-sim --model 18 --link ") + epd1Port))
        << run.Out.toStdString();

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
    EXPECT_TRUE(again.Out.contains(QStringLiteral("Demo login: admin, with the password set before")));
    connection.Open(
        TDbLocation{{}, dataDir + QStringLiteral("/database/Brimora.fdb"), QStringLiteral("SYSDBA"), {}});
    EXPECT_EQ(Count(connection, QStringLiteral("select count(*) from SCALES")), scalesBefore);
    EXPECT_EQ(
        Count(connection, QStringLiteral("select count(*) from WEIGHT_TYPES where NAME = 'Demo delivery'")),
        1);
}

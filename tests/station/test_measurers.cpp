#include "scalelink/cItemScale.h"
#include "scalelink/cManagerMeasurers.h"
#include "scalelink/uIndicatorDrivers.h"

#include <gtest/gtest.h>

namespace {
// The measurer list is the driver table: every entry must be whole (a station makes its link,
// parser and profile from it), and the models the demo's scales stand for must deliver what
// their kind of scale weighs.
TEST(Measurers, EveryDriverIsWholeAndEachKindOfScaleGetsItsOutput)
{
    for (const TIndicatorDriver& driver : IndicatorDrivers()) {
        EXPECT_TRUE(driver.CreateLink && driver.CreateParser && driver.Profile) << driver.Id;
        if (driver.Profile) {
            EXPECT_GT(driver.Profile().BaudRate, 0) << driver.Id;
            EXPECT_GT(driver.Profile().RetryLimit, 0) << driver.Id;
        }
    }
    const std::pair<int, TLinkOutput> kinds[] = {
        {IndicatorModel::Dini3590E, TLinkOutput::AxleRecords},     // dynamic axles, one record each
        {IndicatorModel::FlintecLDU781, TLinkOutput::SampledAxles}, // a curve per axle
        {IndicatorModel::DiniDFWKR, TLinkOutput::Channels},         // load-cell channels
        {IndicatorModel::RhewaEPD1, TLinkOutput::StaticWeight},     // a static platform
    };
    for (const auto& [model, output] : kinds)
        EXPECT_EQ(IndicatorOutput(model), output) << model;
    EXPECT_EQ(FindIndicatorDriver(999), nullptr);
    auto& manager = TManagerMeasurers::Instance();
    ASSERT_EQ(manager.GetConnections().size(), 3u);
    EXPECT_EQ(manager.GetConnections()[0]->Name(), QStringLiteral("Port COM"));
}

TEST(Measurers, IndicatorSettingsOnlyForTheSerialConnection)
{
    struct Case {
        int model, connection;
        std::size_t pairs;
        const char* last;
    };
    const Case cases[] = {
        {15, 1, 15, "totAL/Add.tAr"}, {15, 2, 0, nullptr},    {16, 1, 0, nullptr}, {17, 1, 0, nullptr},
        {18, 1, 5, "StopBits"},       {19, 1, 5, "StopBits"}, {29, 1, 6, "UF-6"},  {30, 1, 6, "UF-6"},
        {27, 1, 6, "Mode"},           {28, 1, 6, "Mode"},     {28, 3, 0, nullptr},
    };
    std::vector<TItemMeasurerSetting> list{{QStringLiteral("stale"), QStringLiteral("x")}};
    for (const Case& c : cases) {
        TManagerMeasurers::Instance().GetMeasurerSettings(c.model, c.connection, list);
        ASSERT_EQ(list.size(), c.pairs) << c.model << "/" << c.connection;
        if (c.last) {
            EXPECT_EQ(list.back().Parameter, QString::fromLatin1(c.last)) << c.model;
        }
    }
    TManagerMeasurers::Instance().GetMeasurerSettings(30, 1, list);
    EXPECT_EQ(list.back().SettingValue, QStringLiteral("5"));
    TManagerMeasurers::Instance().GetMeasurerSettings(15, 1, list);
    EXPECT_EQ(list.front().Parameter, QStringLiteral("SERIAL/ComPC/bAud"));
    EXPECT_EQ(list.front().SettingValue, QStringLiteral("9600 bit/s"));
}

TEST(Measurers, CaptionOnlyForDynamicModelsOnSerial)
{
    const auto& m = TManagerMeasurers::Instance();
    EXPECT_EQ(m.GetMeasurerCaption(15, 1), QStringLiteral("Dini Argeo 3590E"));
    EXPECT_EQ(m.GetMeasurerCaption(16, 1), QStringLiteral("Flintec LDU 78.1"));
    EXPECT_TRUE(m.GetMeasurerCaption(16, 2).isEmpty());
    EXPECT_TRUE(m.GetMeasurerCaption(18, 1).isEmpty());
}

TEST(ScaleItem, SettersRaiseTheirOwnFlagOnlyOnRealChanges)
{
    TScale scale;
    EXPECT_FALSE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());
    EXPECT_EQ(scale.AxisStartTreshold(), 500);
    EXPECT_EQ(scale.Accuracy(), 2);
    EXPECT_TRUE(scale.ReceiptDefaultPrinter());

    scale.SetAccuracy(2);                // same value
    scale.SetName(QStringLiteral("  ")); // blanks around an empty name are no change
    EXPECT_FALSE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());

    scale.SetPlotValue(0.5);
    EXPECT_TRUE(scale.IsSettingsModified());
    EXPECT_FALSE(scale.IsDbModified());

    scale.SetIsSettingsModified(false);
    scale.SetWeighAxisWheelCanal(2);
    EXPECT_TRUE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());

    scale.SetIsDbModified(false);
    scale.SetCameraSavePictureToDB(false);
    EXPECT_TRUE(scale.CameraSavePictureToDisk());
    EXPECT_TRUE(scale.IsSettingsModified());

    scale.SetIsSettingsModified(false);
    scale.SetIsDeleted(true);
    EXPECT_TRUE(scale.IsDbModified());
    EXPECT_TRUE(scale.IsSettingsModified());

    TScale copy;
    copy.CopyFrom(scale);
    EXPECT_EQ(copy.PlotValue(), 0.5);
    EXPECT_EQ(copy.WeighAxisWheelCanal(), 2);
    EXPECT_TRUE(copy.CameraSavePictureToDisk());
    EXPECT_TRUE(copy.IsDeleted());
    EXPECT_TRUE(copy.IsDbModified());
    EXPECT_TRUE(copy.IsSettingsModified());
}
} // namespace

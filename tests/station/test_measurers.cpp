/*
 * Checks the indicator catalogue from three sides. Every measurer that the TManagerMeasurers
 * singleton offers must yield a serial link, a frame parser and a driver entry of the same name,
 * and its output kind must agree with both the link and IndicatorOutput. GetMeasurerSettings and
 * GetMeasurerCaption must answer only for the model and connection pairs listed. TScale's setters
 * must raise the database flag or the settings flag only on a real change, and CopyFrom must carry
 * both values and flags. All three measurer tests share the manager's single instance.
 */
#include "FakeLinkEnvironment.h"
#include "scalelink/cItemScale.h"
#include "scalelink/cManagerMeasurers.h"
#include "scalelink/uIndicatorDrivers.h"
#include "scalelink/uLinkTime.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Every model the settings window offers must give the station a working link, and that link
// must deliver what the model's kind of scale weighs. The engine takes its rules from the table
// (IndicatorOutput) while the capture reads the link it made, so the two must agree.
TEST(Measurers, EveryOfferedModelMakesALinkDeliveringItsKindOfOutput)
{
    namespace IM = IndicatorModel;
    // Expected output kind per model. A model the manager offers without an entry here fails the
    // find in the loop, and an entry the manager no longer offers leaves the set below smaller
    // than this map.
    const std::map<int, TLinkOutput> kinds{
        {IM::Dini3590E, TLinkOutput::AxleRecords},      // dynamic axles, one record each
        {IM::FlintecLDU781, TLinkOutput::SampledAxles}, // a curve per axle
        {IM::DiniDFWKR, TLinkOutput::Channels},         // load-cell channels
        {IM::RhewaEPD1, TLinkOutput::StaticWeight},     // static platforms from here on
        {IM::RhewaDisplay, TLinkOutput::StaticWeight},   {IM::SatisF1, TLinkOutput::StaticWeight},
        {IM::SatisF2, TLinkOutput::StaticWeight},        {IM::TScaleBWSM, TLinkOutput::StaticWeight},
        {IM::TScaleBWSMAuto, TLinkOutput::StaticWeight},
    };
    auto& manager = TManagerMeasurers::Instance();
    // Offered ids go into a set so the size comparison after the loop counts each model once, even
    // if the manager lists it twice.
    std::set<int> offered;
    for (const auto& measurer : manager.GetMeasurers()) {
        const int model = measurer->Id();
        offered.insert(model);
        const auto kind = kinds.find(model);
        // ASSERT ends the test at the first unknown model, so the later checks never run with the
        // map's end iterator.
        ASSERT_NE(kind, kinds.end()) << "an offered model no kind of scale is known for: " << model;
        // Each model gets its own fake environment, so a link never sees state left by the
        // previous model's link.
        TFakeLinkEnvironment fake;
        const auto link = CreateSerialTransmission(model, fake.Environment());
        ASSERT_NE(link, nullptr) << model;
        // The enum is compared as int so a failure prints numbers instead of raw bytes.
        EXPECT_EQ(int(link->Output()), int(kind->second)) << model;
        // The engine's table and the link that was actually built must name the same kind;
        // checking both against the map catches a change made in only one of them.
        EXPECT_EQ(int(IndicatorOutput(model)), int(kind->second)) << model;
        // The frame parser's clock is built from the fake's time, the same source the link uses.
        const TLinkTime time(fake.Time);
        EXPECT_NE(CreateFrameParser(model, time), nullptr) << model;
        ASSERT_NE(FindIndicatorDriver(model), nullptr);
        // Driver names are plain Latin-1 C strings, converted before they are compared with the
        // manager's QString name.
        EXPECT_EQ(measurer->Name(), QString::fromLatin1(FindIndicatorDriver(model)->Name)) << model;
    }
    EXPECT_EQ(offered.size(), kinds.size()) << "a model with a driver is not offered";
    TFakeLinkEnvironment unknown;
    // An id no driver knows gives no link, while IndicatorOutput below still answers StaticWeight
    // for it, so callers of the table never get an undefined kind.
    EXPECT_EQ(CreateSerialTransmission(999, unknown.Environment()), nullptr);
    EXPECT_EQ(int(IndicatorOutput(999)), int(TLinkOutput::StaticWeight));
    // The connection list has exactly three entries and the serial port comes first.
    ASSERT_EQ(manager.GetConnections().size(), 3u);
    EXPECT_EQ(manager.GetConnections()[0]->Name(), QStringLiteral("Port COM"));
}

TEST(Measurers, IndicatorSettingsOnlyForTheSerialConnection)
{
    // pairs is the expected number of settings for a model on a connection; last is the expected
    // name of the final parameter, or null when no name is checked.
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
    // The list starts with a stale pair, so a zero-count case passes only if GetMeasurerSettings
    // clears the list before filling it; otherwise 15/2 would still see the 15 entries left by
    // 15/1.
    std::vector<TItemMeasurerSetting> list{{QStringLiteral("stale"), QStringLiteral("x")}};
    for (const Case& c : cases) {
        TManagerMeasurers::Instance().GetMeasurerSettings(c.model, c.connection, list);
        ASSERT_EQ(list.size(), c.pairs) << c.model << "/" << c.connection;
        if (c.last) {
            EXPECT_EQ(list.back().Parameter, QString::fromLatin1(c.last)) << c.model;
        }
    }
    // The same list is reused, so these checks read what this call wrote: model 30 on connection 1
    // ends with the value "5".
    TManagerMeasurers::Instance().GetMeasurerSettings(30, 1, list);
    EXPECT_EQ(list.back().SettingValue, QStringLiteral("5"));
    // For model 15 on connection 1 the first pair is the serial baud rate, shown with its unit.
    TManagerMeasurers::Instance().GetMeasurerSettings(15, 1, list);
    EXPECT_EQ(list.front().Parameter, QStringLiteral("SERIAL/ComPC/bAud"));
    EXPECT_EQ(list.front().SettingValue, QStringLiteral("9600 bit/s"));
}

TEST(Measurers, CaptionOnlyForDynamicModelsOnSerial)
{
    const auto& m = TManagerMeasurers::Instance();
    // Captions exist only for models 15 and 16 on connection 1; another connection or model 18
    // gives an empty string.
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
    // Defaults of a new scale: axis start threshold 500, accuracy 2, receipts to the default
    // printer.
    EXPECT_EQ(scale.AxisStartTreshold(), 500);
    EXPECT_EQ(scale.Accuracy(), 2);
    EXPECT_TRUE(scale.ReceiptDefaultPrinter());

    scale.SetAccuracy(2);                // same value
    // The name is trimmed before it is compared, so "  " equals the empty default and raises no
    // flag.
    scale.SetName(QStringLiteral("  ")); // blanks around an empty name are no change
    EXPECT_FALSE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());

    // The plot value is a settings-file field, so only the settings flag rises.
    scale.SetPlotValue(0.5);
    EXPECT_TRUE(scale.IsSettingsModified());
    EXPECT_FALSE(scale.IsDbModified());

    // The flag is cleared so the next setter's effect is seen alone.
    scale.SetIsSettingsModified(false);
    // The axle-to-wheel channel is a database field: it raises the database flag only.
    scale.SetWeighAxisWheelCanal(2);
    EXPECT_TRUE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());

    scale.SetIsDbModified(false);
    // Turning off saving pictures to the database turns on saving them to disk, and that counts as
    // a settings change.
    scale.SetCameraSavePictureToDB(false);
    EXPECT_TRUE(scale.CameraSavePictureToDisk());
    EXPECT_TRUE(scale.IsSettingsModified());

    scale.SetIsSettingsModified(false);
    // Deletion touches both stores, so both flags rise together.
    scale.SetIsDeleted(true);
    EXPECT_TRUE(scale.IsDbModified());
    EXPECT_TRUE(scale.IsSettingsModified());

    TScale copy;
    // CopyFrom carries the values set above and both modified flags.
    copy.CopyFrom(scale);
    EXPECT_EQ(copy.PlotValue(), 0.5);
    EXPECT_EQ(copy.WeighAxisWheelCanal(), 2);
    EXPECT_TRUE(copy.CameraSavePictureToDisk());
    EXPECT_TRUE(copy.IsDeleted());
    EXPECT_TRUE(copy.IsDbModified());
    EXPECT_TRUE(copy.IsSettingsModified());
}
} // namespace

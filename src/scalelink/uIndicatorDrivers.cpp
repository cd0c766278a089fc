/*
 * Table of every supported indicator model, linking its id to a name, a driver factory, a parser
 * factory and a link profile. Each lookup by id goes through FindIndicatorDriver, a linear search
 * that returns the first matching entry or null.
 */
#include "uIndicatorDrivers.h"

#include "indSerial_Dini_3590E_Dynamic.h"
#include "indSerial_Dini_DFWKR.h"
#include "indSerial_Flintec_LDU_78_1.h"
#include "indSerial_RhewaDisplay.h"
#include "indSerial_RhewaEPD1.h"
#include "indSerial_Satis_STB_7_F1.h"
#include "indSerial_Satis_STB_7_F2.h"
#include "indSerial_TScale_BWS_M.h"
#include "indSerial_TScale_BWS_M_Auto.h"

#include <algorithm>

namespace {

// The lambda captures nothing, so it converts to a plain function pointer; each TDriver needs a
// constructor taking the environment, a static CreateParser and a static LinkProfile matching the
// table's types.
template <class TDriver> constexpr TIndicatorDriver Driver(int id, const char* name)
{
    return {id, name,
            [](const TLinkEnvironment& environment) -> std::unique_ptr<TSerialTransmission> {
                return std::make_unique<TDriver>(environment);
            },
            &TDriver::CreateParser, &TDriver::LinkProfile};
}

// The order here is the order of IndicatorDrivers; with a repeated id, only the first entry is
// ever found.
const TIndicatorDriver Drivers[] = {
    Driver<TSerial_Dini_3590E_Dynamic>(IndicatorModel::Dini3590E, "Dini Argeo 3590E"),
    Driver<TSerial_Dini_DFWKR>(IndicatorModel::DiniDFWKR, "Dini Argeo DFWKR"),
    Driver<TSerial_Flintec_LDU_78_1>(IndicatorModel::FlintecLDU781, "Flintec LDU 78.1"),
    Driver<TSerialRhewa_EPD1>(IndicatorModel::RhewaEPD1, "Rhewa EPD1"),
    Driver<TSerialRhewa_Display>(IndicatorModel::RhewaDisplay, "Rhewa Display"),
    Driver<TSerial_Satis_STB_7_F1>(IndicatorModel::SatisF1, "Satis STB-7 Auto Format1"),
    Driver<TSerial_Satis_STB_7_F2>(IndicatorModel::SatisF2, "Satis STB-7 Auto Format2"),
    Driver<TSerial_TScale_BWS_M>(IndicatorModel::TScaleBWSM, "T-Scale BWS-M"),
    Driver<TSerial_TScale_BWS_M_Auto>(IndicatorModel::TScaleBWSMAuto, "T-Scale BWS-M Auto"),
};

} // namespace

std::span<const TIndicatorDriver> IndicatorDrivers()
{
    return Drivers;
}

const TIndicatorDriver* FindIndicatorDriver(int idMeasurer)
{
    const auto* found = std::find_if(std::begin(Drivers), std::end(Drivers),
                                     [idMeasurer](const TIndicatorDriver& d) { return d.Id == idMeasurer; });
    return found == std::end(Drivers) ? nullptr : found;
}

std::unique_ptr<TSerialTransmission> CreateSerialTransmission(int idMeasurer,
                                                              const TLinkEnvironment& environment)
{
    const TIndicatorDriver* driver = FindIndicatorDriver(idMeasurer);
    // An unknown id gives null, not a default driver.
    return driver ? driver->CreateLink(environment) : nullptr;
}

std::unique_ptr<TFrameParser> CreateFrameParser(int idMeasurer, const TLinkTime& time)
{
    const TIndicatorDriver* driver = FindIndicatorDriver(idMeasurer);
    return driver ? driver->CreateParser(time) : nullptr;
}

TLinkOutput IndicatorOutput(int idMeasurer)
{
    const TIndicatorDriver* driver = FindIndicatorDriver(idMeasurer);
    // The profile is built afresh on each call; an unknown id gives StaticWeight.
    return driver ? driver->Profile().Output : TLinkOutput::StaticWeight;
}

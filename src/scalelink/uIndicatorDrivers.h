#pragma once
#include "SerialTransmission.h"

#include <QString>

#include <memory>
#include <span>

// Indicator model ids as stored in a scale's IdMeasurer.
namespace IndicatorModel {
constexpr int Dini3590E = 15;
constexpr int FlintecLDU781 = 16;
constexpr int DiniDFWKR = 17;
constexpr int RhewaEPD1 = 18;
constexpr int RhewaDisplay = 19;
constexpr int TScaleBWSM = 27;
constexpr int TScaleBWSMAuto = 28;
constexpr int SatisF1 = 29;
constexpr int SatisF2 = 30;
} // namespace IndicatorModel

// One indicator model the program can read: its id, its name in the measurer list, and how to
// make its driver and its parser. A new model is a driver class and one entry of the table.
struct TIndicatorDriver {
    int Id = 0;
    const char* Name = "";
    std::unique_ptr<TSerialTransmission> (*CreateLink)(const TLinkEnvironment&) = nullptr;
    std::unique_ptr<TFrameParser> (*CreateParser)(const TLinkTime&) = nullptr;
    TLinkProfile (*Profile)() = nullptr;
};

// Every model with a driver, in the order of the measurer list.
std::span<const TIndicatorDriver> IndicatorDrivers();
// The entry of a model id; null for an id without a driver.
const TIndicatorDriver* FindIndicatorDriver(int idMeasurer);

// The driver of an indicator model; null for an id without one.
std::unique_ptr<TSerialTransmission> CreateSerialTransmission(int idMeasurer,
                                                              const TLinkEnvironment& environment);

// The frame parser of an indicator model on its own (tests, fuzzing, benchmarks); null for an id
// without one.
std::unique_ptr<TFrameParser> CreateFrameParser(int idMeasurer, const TLinkTime& time);

// What a model's link delivers; a static weight for an id without a driver.
TLinkOutput IndicatorOutput(int idMeasurer);

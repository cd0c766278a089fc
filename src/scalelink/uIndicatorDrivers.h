#pragma once
#include "SerialTransmission.h"

#include <memory>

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
constexpr int All[] = {Dini3590E,  FlintecLDU781,  DiniDFWKR, RhewaEPD1, RhewaDisplay,
                       TScaleBWSM, TScaleBWSMAuto, SatisF1,   SatisF2};
} // namespace IndicatorModel

// The driver of an indicator model; null for an id without one.
std::unique_ptr<TSerialTransmission> CreateSerialTransmission(int idMeasurer,
                                                              const TLinkEnvironment& environment);

// The frame parser of an indicator model on its own (tests, fuzzing, benchmarks); null for an id
// without one.
std::unique_ptr<TFrameParser> CreateFrameParser(int idMeasurer, const TLinkTime& time);

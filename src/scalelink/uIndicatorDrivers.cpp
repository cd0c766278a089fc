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

std::unique_ptr<TSerialTransmission> CreateSerialTransmission(int idMeasurer,
                                                              const TLinkEnvironment& environment)
{
    switch (idMeasurer) {
    case IndicatorModel::Dini3590E:
        return std::make_unique<TSerial_Dini_3590E_Dynamic>(environment);
    case IndicatorModel::FlintecLDU781:
        return std::make_unique<TSerial_Flintec_LDU_78_1>(environment);
    case IndicatorModel::DiniDFWKR:
        return std::make_unique<TSerial_Dini_DFWKR>(environment);
    case IndicatorModel::RhewaEPD1:
        return std::make_unique<TSerialRhewa_EPD1>(environment);
    case IndicatorModel::RhewaDisplay:
        return std::make_unique<TSerialRhewa_Display>(environment);
    case IndicatorModel::TScaleBWSM:
        return std::make_unique<TSerial_TScale_BWS_M>(environment);
    case IndicatorModel::TScaleBWSMAuto:
        return std::make_unique<TSerial_TScale_BWS_M_Auto>(environment);
    case IndicatorModel::SatisF1:
        return std::make_unique<TSerial_Satis_STB_7_F1>(environment);
    case IndicatorModel::SatisF2:
        return std::make_unique<TSerial_Satis_STB_7_F2>(environment);
    default:
        return nullptr;
    }
}

std::unique_ptr<TFrameParser> CreateFrameParser(int idMeasurer, const TLinkTime& time)
{
    switch (idMeasurer) {
    case IndicatorModel::Dini3590E:
        return std::make_unique<TDini3590EParser>(time);
    case IndicatorModel::FlintecLDU781:
        return std::make_unique<TFlintecParser>(time);
    case IndicatorModel::DiniDFWKR:
        return std::make_unique<TDiniDFWKRParser>(time);
    case IndicatorModel::RhewaEPD1:
        return std::make_unique<TRhewaEPD1Parser>(time);
    case IndicatorModel::RhewaDisplay:
        return std::make_unique<TRhewaDisplayParser>(time);
    case IndicatorModel::TScaleBWSM:
        return std::make_unique<TTScaleBWSMParser>(time);
    case IndicatorModel::TScaleBWSMAuto:
        return std::make_unique<TStatusWeightLineParser>(time, false);
    case IndicatorModel::SatisF1:
        return std::make_unique<TStatusWeightLineParser>(time, true);
    case IndicatorModel::SatisF2:
        return std::make_unique<TSatisF2Parser>(time);
    default:
        return nullptr;
    }
}

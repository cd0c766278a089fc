/*
 * Link profile and constructor of the continuous T-Scale output; the shared status-weight parser
 * is built with ReportsOverload false, so "OL" never sets out of range.
 */
#include "indSerial_TScale_BWS_M_Auto.h"

TLinkProfile TSerial_TScale_BWS_M_Auto::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Listening;
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerial_TScale_BWS_M_Auto::TSerial_TScale_BWS_M_Auto(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile(), ReportsOverload)
{
}

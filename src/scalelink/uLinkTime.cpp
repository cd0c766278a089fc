/*
 * Holds the one process-wide system clock, built on first use.
 */
#include "uLinkTime.h"

const TSystemLinkClock& TSystemLinkClock::Instance()
{
    static const TSystemLinkClock clock;
    return clock;
}

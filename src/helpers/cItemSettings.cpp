#include "cItemSettings.h"

void TItemSettings::CopyFrom(const TItemSettings& source)
{
    v = source.v;
    f = source.f;
}

/*
 * Copies a camera: base fields, then its values if the source is a camera.
 */
#include "cItemCamera.h"

void TCamera::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TCamera*>(&source))
        v = s->v;
}

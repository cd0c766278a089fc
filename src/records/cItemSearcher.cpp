/*
 * Both CopyFrom overrides call TItemDBBase::CopyFrom directly, then copy their own fields only
 * when the source has the same type.
 */
#include "cItemSearcher.h"

void TItemSearcher::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    // All four additional texts are copied, including empty ones.
    if (const auto* other = dynamic_cast<const TItemSearcher*>(&source))
        for (int k = 0; k < 4; ++k)
            m_additional[k] = other->m_additional[k];
}

void TItemSearcherWeight::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* other = dynamic_cast<const TItemSearcherWeight*>(&source)) {
        m_weightingType = other->m_weightingType;
        m_weightingKind = other->m_weightingKind;
    }
}

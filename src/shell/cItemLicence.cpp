/*
 * Extends the base record's copy and load. CopyFrom adds the licensee values only when the source
 * is a TLicence, and a row adds ADDRESS, PHONE and LOCATION.
 */
#include "cItemLicence.h"

#include "data/uDbRow.h"

void TLicence::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TLicence*>(&source))
        v = s->v;
}

void TLicence::LoadFromQuery(const IDbRow& row, bool withName)
{
    TItemDBBase::LoadFromQuery(row, withName);
    v.Address = row.Value("ADDRESS").toString();
    v.Phone = row.Value("PHONE").toString();
    v.Location = row.Value("LOCATION").toString();
}

/*
 * Works out a weighing's state from its kind, its authors and its dates, and copies or loads its
 * stored fields. A single or axle weighing is complete once its only pass has an author and a
 * valid creation date. A double weighing is awaiting its second pass while the second author and
 * date are still empty, and it is complete once both are set. TCustomWeighting adds its axles,
 * pictures and history to the copy.
 */
#include "cItemWeighting.h"

#include "data/uDbRow.h"

namespace {
bool IsSet(const QDateTime& value)
{
    // A NULL date column loads as an invalid QDateTime, so it counts as not set.
    return value.isValid();
}
} // namespace

bool TWeighting::IsAwaitingSecond() const
{
    // Id() > 0 requires the first pass to be stored already, so a double weighing that is not yet
    // saved counts as the first of a double.
    return m_weightingKind == wkDouble && Id() > 0 && IdAuthor() > 0 && IsSet(CreationDate()) &&
           m_idAuthor2 == 0 && !IsSet(m_dateAuthor2);
}

bool TWeighting::IsCompleted() const
{
    return (IsSingleKind() && IdAuthor() > 0 && IsSet(CreationDate())) ||
           (m_weightingKind == wkDouble && m_idAuthor2 > 0 && IsSet(m_dateAuthor2));
}

bool TWeighting::IsEdited() const
{
    // Only whole seconds are compared, so times that differ only in milliseconds count as not
    // edited.
    return CreationDate().toSecsSinceEpoch() != EditDate().toSecsSinceEpoch();
}

void TWeighting::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TWeighting*>(&source)) {
        m_idScale = s->m_idScale;
        m_idWeightingType = s->m_idWeightingType;
        m_valueNet = s->m_valueNet;
        m_valueGross = s->m_valueGross;
        m_valueTare = s->m_valueTare;
        m_valueReal = s->m_valueReal;
        m_idUnit = s->m_idUnit;
        m_weightingKind = s->m_weightingKind;
        m_dateAuthor2 = s->m_dateAuthor2;
        m_idAuthor2 = s->m_idAuthor2;
        m_weightingIdent = s->m_weightingIdent;
        m_deletedDate = s->m_deletedDate;
        m_idDeletedBy = s->m_idDeletedBy;
    }
}

void TWeighting::LoadFromQuery(const IDbRow& row, bool withName)
{
    TItemDBBase::LoadFromQuery(row, withName);
    m_idScale = row.Value("ID_SCALE").toInt();
    m_idWeightingType = row.Value("ID_WEIGHTING_TYPE").toInt();
    m_valueNet = row.Value("VALUE_NET").toDouble();
    m_valueGross = row.Value("VALUE_GROSS").toDouble();
    m_valueTare = row.Value("VALUE_TARE").toDouble();
    m_valueReal = row.Value("VALUE_REAL").toDouble();
    m_idUnit = row.Value("ID_UNIT").toInt();
    m_weightingKind = row.Value("WEIGHTING_KIND").toInt();
    // NULL second-pass columns load as an invalid date and author 0, which IsAwaitingSecond reads
    // as waiting.
    m_dateAuthor2 = row.Value("WEIGHT_CREATION_DATE_2").toDateTime();
    m_idAuthor2 = row.Value("WEIGHT_ID_AUTHOR_2").toInt();
    m_weightingIdent = row.Value("WEIGHTING_IDENT").toString();
    m_deletedDate = row.Value("DELETED_DATE").toDateTime();
    m_idDeletedBy = row.Value("ID_DELETED_BY").toInt();
}

void TCustomWeighting::CopyFrom(const TItemDBBase& source)
{
    TWeighting::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TCustomWeighting*>(&source)) {
        m_axles = CloneList(s->m_axles);
        m_pictures = CloneList(s->m_pictures);
        // History entries are plain structs and are assigned directly; the axles and pictures go
        // through CloneList.
        m_history = s->m_history;
    }
}

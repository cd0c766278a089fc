/*
 * Forwards the list manager's reads and its delete to a TServiceWeightingList and puts what is
 * read into the table model. OpenList and OpenSearch read into a local vector and hand it to the
 * model whatever the outcome, so after a failed read the model shows the rows read before the
 * error. DetailTree rebuilds a TWeighting from one listed row, reads that weighing's attribute
 * values and axles through the same service, turns ids into names through the lookups and passes
 * everything to TManagerVSTDetail::BuildDetailTree.
 */
#include "cManagerWeightingList.h"

#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"

TManagerWeightingList::TManagerWeightingList(TConnectionFb& connection, IAccessRights& access)
    : m_access(access), m_service([c = &connection] { return c; })
{
}

bool TManagerWeightingList::OpenList(const QDateTime& dateStart, const QDateTime& dateStop)
{
    std::vector<TWeightingListRow> rows;
    const bool read = m_service.ReadList(dateStart, dateStop, rows);
    // The model gets the rows even when read is false.
    m_model.SetRows(std::move(rows));
    return read;
}

bool TManagerWeightingList::OpenSearch(const QDateTime& dateStart, const QDateTime& dateStop)
{
    std::vector<TWeightingListRow> rows;
    // The criteria come from m_searcher, so set them through Searcher() before opening the search.
    const bool read = m_service.ReadSearch(dateStart, dateStop, m_searcher, rows);
    m_model.SetRows(std::move(rows));
    return read;
}

void TManagerWeightingList::DeleteWeighing(int idWeighting, TResultRec& result)
{
    // The delete runs as the user m_access reports as current; a refusal or error comes back in
    // result.
    result = m_service.DeleteWeighing(idWeighting, m_access.CurrentUserId());
}

bool TManagerWeightingList::LoadAxles(int idWeighting, TItemList<TItemWeightAxis>& axles) const
{
    return m_service.LoadAxles(idWeighting, axles);
}

bool TManagerWeightingList::LoadAttributeValues(int idWeighting,
                                                TItemList<TWeightingAttribTypeValue>& values) const
{
    return m_service.LoadAttributeValues(idWeighting, values);
}

std::vector<std::unique_ptr<TItemWeightVSTDetail>>
TManagerWeightingList::DetailTree(const TWeightingListRow& row, const TWeightingListLookups& lookups) const
{
    // Only the fields the tree uses are copied from the list row; the weighing itself is not read
    // again.
    TWeighting weighting;
    weighting.SetId(row.Id);
    weighting.SetIdScale(row.IdScale);
    weighting.SetIdWeightingType(row.IdWeightingType);
    weighting.SetValueNet(row.ValueNet);
    weighting.SetValueGross(row.ValueGross);
    weighting.SetValueTare(row.ValueTare);
    weighting.SetIsDeleted(row.IsDeleted);
    weighting.SetCreationDate(row.CreationDate);
    weighting.SetIdAuthor(row.IdAuthor);
    weighting.SetDateAuthor2(row.CreationDate2);
    weighting.SetIdAuthor2(row.IdAuthor2);
    weighting.SetEditDate(row.EditDate);
    weighting.SetIdUnit(row.IdUnit);
    weighting.SetWeightingKind(row.WeightingKind);
    weighting.SetDeletedDate(row.DeletedDate);
    weighting.SetIdDeletedBy(row.IdDeletedBy);
    weighting.SetIsModified(row.IsModified); // the tree's "Modified:" row
    TItemList<TWeightingAttribTypeValue> attributes;
    TItemList<TItemWeightAxis> axles;
    LoadAttributeValues(row.Id, attributes);
    LoadAxles(row.Id, axles);
    // An id missing from the lookups gives a default-constructed entry, so its name is empty.
    const TWeightingListLookups::TScaleInfo scale = lookups.Scales.value(row.IdScale);
    TManagerVSTDetail::TNames names;
    names.ScaleName = scale.Name;
    names.ScaleKind = scale.Kind;
    names.WeightingTypeName = lookups.WeightingTypes.value(row.IdWeightingType);
    names.UnitName = lookups.Units.value(row.IdUnit);
    names.Author = lookups.Users.value(row.IdAuthor);
    names.Author2 = lookups.Users.value(row.IdAuthor2);
    names.DeletedBy = lookups.Users.value(row.IdDeletedBy);
    // The tree is built from whatever the two loads put in the lists.
    return TManagerVSTDetail::BuildDetailTree(weighting, attributes, axles, names);
}

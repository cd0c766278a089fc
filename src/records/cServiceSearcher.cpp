/*
 * Fills the rows of the search windows from two kinds of source. LoadSearchList chooses by
 * input.Selector: dictionary entries come from TManagerDictionaries and elements from
 * TManagerElements, each turned into a TItemSearcher by copying its base fields. Contractors and
 * products instead go to LoadElementHits, which reads them with their four additional texts from
 * ELEM_SELECT_SEARCHER_LIST, and OpenWeighingIdents reads weighings the same way from
 * WEIGHTING_IDENT_SELECT. SearcherAdditionalColumns gives the titles and visibility of the four
 * additional columns for the same data type and source. The connection pointer and both managers
 * are only referred to, so they must outlive the service.
 */
#include "cServiceSearcher.h"

#include "catalogues/cItemAttributeType.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElements.h"
#include "data/uConnectionFb.h"
#include "data/uDbRow.h"
#include "data/uServiceBase.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcSearcher, "ortavel.records.searcher")

namespace {
const QString kService = QStringLiteral("TServiceSearcher");

// Copies only the TItemDBBase part of the source, so it works for any item with that base,
// dictionary entries and elements alike, and fields of the derived types are not copied.
template <class T> std::unique_ptr<TItemSearcher> HitOf(const T& source)
{
    auto hit = std::make_unique<TItemSearcher>();
    hit->TItemDBBase::CopyFrom(source);
    // A copy made for display does not count as an edit.
    hit->SetIsModified(false);
    return hit;
}
} // namespace

TServiceSearcher::TServiceSearcher(TConnectionFb* connection, TManagerDictionaries& dictionaries,
                                   TManagerElements& elements)
    : m_connection(connection), m_dictionaries(dictionaries), m_elements(elements)
{
}

TServiceSearcher TServiceSearcher::Program()
{
    // Each call makes a new value over the program's shared connection and the managers' single
    // instances.
    return TServiceSearcher(TConnectionFb::AccessInstance(TConnectionFb::arCreate),
                            TManagerDictionaries::Instance(), TManagerElements::Instance());
}

void TServiceSearcher::LoadSearchList(const TSearcherInput& input, TItemList<TItemSearcher>& target) const
{
    target.clear();
    if (input.Selector == dtDictionaryItem) {
        TItemList<TDictionaryItem> entries;
        m_dictionaries.GetDictionaryEntries(entries, input.Source);
        // With OnlyActive false every entry is kept; with it true only the active ones.
        for (const auto& entry : entries)
            if (entry->IsActive() || !input.OnlyActive)
                target.push_back(HitOf(*entry));
    } else if (input.Selector == dtElement) {
        // Contractors and products skip the manager because their hits need the additional texts
        // the procedure returns; LoadElementHits clears target itself as well.
        if (input.Source == ContractorType || input.Source == ProductType) {
            LoadElementHits(input.Source, input.OnlyActive, target);
            return;
        }
        TItemList<TElement> elements;
        m_elements.GetElementsOfType(input.Source, elements);
        for (const auto& element : elements)
            if (element->IsActive() || !input.OnlyActive)
                target.push_back(HitOf(*element));
    }
}

void TServiceSearcher::LoadElementHits(int idElementType, bool onlyActive,
                                       TItemList<TItemSearcher>& target) const
{
    target.clear();
    TServiceBase::ReadList(
        m_connection, "ELEM_SELECT_SEARCHER_LIST",
        {{"ID_ELEM_TYPE_IN", idElementType}, {"ONLY_ACTIVE", onlyActive ? 1 : 0}},
        [&](const IDbRow& row) {
            auto hit = std::make_unique<TItemSearcher>();
            hit->LoadFromQuery(row);
            hit->SetAdditional1(row.Value("ADDITIONAL_1").toString());
            hit->SetAdditional2(row.Value("ADDITIONAL_2").toString());
            hit->SetAdditional3(row.Value("ADDITIONAL_3").toString());
            hit->SetAdditional4(row.Value("ADDITIONAL_4").toString());
            hit->SetIsModified(false);
            target.push_back(std::move(hit));
        },
        kService);
}

void TServiceSearcher::OpenWeighingIdents(const TSearcherInput& input,
                                          TItemList<TItemSearcherWeight>& target) const
{
    target.clear();
    TServiceBase::ReadList(
        m_connection, "WEIGHTING_IDENT_SELECT", {{"ID_SCALE", input.Selector}, {"KIND", input.Source}},
        [&](const IDbRow& row) {
            auto hit = std::make_unique<TItemSearcherWeight>();
            hit->SetId(row.Value("ID").toInt());
            hit->SetName(row.Value("NAME").toString());
            hit->SetCreationDate(row.Value("CREATION_DATE").toDateTime());
            hit->SetWeightingType(row.Value("WEIGHTING_TYPE").toString());
            hit->SetWeightingKind(row.Value("WEIGHTING_KIND").toInt());
            hit->SetIsModified(false);
            target.push_back(std::move(hit));
        },
        kService);
}

QList<TSearcherColumn> SearcherAdditionalColumns(int dataType, int source)
{
    // The four columns start with generic titles "Additional 1" to "Additional 4" and hidden, as
    // Visible defaults to false.
    QList<TSearcherColumn> columns(4);
    for (int k = 0; k < 4; ++k)
        columns[k].Title = QCoreApplication::translate("TFormSearcher", "Additional %1").arg(k + 1);
    // Only elements get named columns; dictionary entries and any other data type keep the four
    // hidden generic ones.
    if (dataType != dtElement)
        return columns;
    // A contractor shows all four columns and a product only the first, its code; any other
    // element type keeps all four hidden.
    if (source == TServiceSearcher::ContractorType) {
        //% "Contractor code"
        columns[0] = {qtTrId("strtxtFormSearcher005"), true};
        //% "Address"
        columns[1] = {qtTrId("strtxtFormSearcher001"), true};
        //% "Post code and town/city"
        columns[2] = {qtTrId("strtxtFormSearcher002"), true};
        //% "Tax-no."
        columns[3] = {qtTrId("strtxtFormSearcher003"), true};
    } else if (source == TServiceSearcher::ProductType) {
        //% "Product code"
        columns[0] = {qtTrId("strtxtFormSearcher004"), true};
    }
    return columns;
}

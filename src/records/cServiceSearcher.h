#pragma once
#include "cItemSearcher.h"

#include <QLoggingCategory>
#include <QString>

class TConnectionFb;
class TManagerDictionaries;
class TManagerElements;

Q_DECLARE_LOGGING_CATEGORY(lcSearcher)

// The rows of the search windows. Dictionary entries and ordinary elements come from their
// managers; contractors and products (element types 1 and 2) and the weighings from their own
// procedures, because they carry more columns than the managers keep.
class TServiceSearcher {
public:
    static constexpr int ContractorType = 1;
    static constexpr int ProductType = 2;

    TServiceSearcher(TConnectionFb* connection, TManagerDictionaries& dictionaries,
                     TManagerElements& elements);
    // Over the program's connection and managers.
    static TServiceSearcher Program();

    // The hits of TFormSearcher: entries of dictionary Source (data type 16) or elements of
    // type Source (21); none for other data types. The list is cleared first.
    void LoadSearchList(const TSearcherInput& input, TItemList<TItemSearcher>& target) const;
    // Elements with their additional texts, read from ELEM_SELECT_SEARCHER_LIST.
    void LoadElementHits(int idElementType, bool onlyActive, TItemList<TItemSearcher>& target) const;
    // The weighings of scale Selector by search kind Source, from WEIGHTING_IDENT_SELECT.
    void OpenWeighingIdents(const TSearcherInput& input, TItemList<TItemSearcherWeight>& target) const;

private:
    TConnectionFb* m_connection;
    TManagerDictionaries& m_dictionaries;
    TManagerElements& m_elements;
};

// The four additional columns of TFormSearcher: their titles and which are shown.
struct TSearcherColumn {
    QString Title;
    bool Visible = false;
};
// For element type 1 all four with the contractor titles, for 2 only the product code, else none.
QList<TSearcherColumn> SearcherAdditionalColumns(int dataType, int source);

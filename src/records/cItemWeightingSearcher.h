/*
 * Holds the search criteria of the weighings list as Qt properties, and every setter goes through
 * Assign like the other records.
 */
#pragma once
#include "data/uItemDbBase.h"

// What the weighings list searches for; the search panel binds to it by property name.
class TWeightingSearcher : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool WithIdWeighting READ WithIdWeighting WRITE SetWithIdWeighting)
    Q_PROPERTY(int IdWeighting READ IdWeighting WRITE SetIdWeighting)
    Q_PROPERTY(QString SearchText READ SearchText WRITE SetSearchText)
    Q_PROPERTY(bool WithDates READ WithDates WRITE SetWithDates)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool WithIdWeighting() const { return m_withIdWeighting; }
    void SetWithIdWeighting(bool v) { Assign(m_withIdWeighting, v); }
    int IdWeighting() const { return m_idWeighting; }
    void SetIdWeighting(int v) { Assign(m_idWeighting, v); }
    QString SearchText() const { return m_searchText; }
    void SetSearchText(const QString& v) { Assign(m_searchText, v); }
    bool WithDates() const { return m_withDates; }
    void SetWithDates(bool v) { Assign(m_withDates, v); }

private:
    bool m_withIdWeighting = false;
    // Defaults: the search by ID is off, the ID is 1 once that search is switched on, the text is
    // empty and dates are included.
    int m_idWeighting = 1;
    QString m_searchText;
    bool m_withDates = true;
};

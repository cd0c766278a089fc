#pragma once
#include "data/uItemDbBase.h"

// What a search window is asked to list. TFormSearcher: Selector is the attribute's data type
// (16 dictionary, 21 element) and Source the dictionary or element type. TFormSearcherWeight:
// Selector is the scale and Source the search kind (2 only first passes awaiting their second,
// 0 every weighing of the scale).
struct TSearcherInput {
    int Selector = 0;
    int Source = 0;
    bool OnlyActive = true;
    int ComponentSize = 1; // 1 small, 2 medium, 3 big
};

// One hit of the entry search: a dictionary entry or an element with up to four more texts.
class TItemSearcher : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(QString Additional1 READ Additional1 WRITE SetAdditional1)
    Q_PROPERTY(QString Additional2 READ Additional2 WRITE SetAdditional2)
    Q_PROPERTY(QString Additional3 READ Additional3 WRITE SetAdditional3)
    Q_PROPERTY(QString Additional4 READ Additional4 WRITE SetAdditional4)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QString Additional1() const { return m_additional[0]; }
    void SetAdditional1(const QString& v) { Assign(m_additional[0], v); }
    QString Additional2() const { return m_additional[1]; }
    void SetAdditional2(const QString& v) { Assign(m_additional[1], v); }
    QString Additional3() const { return m_additional[2]; }
    void SetAdditional3(const QString& v) { Assign(m_additional[2], v); }
    QString Additional4() const { return m_additional[3]; }
    void SetAdditional4(const QString& v) { Assign(m_additional[3], v); }
    // k from 1 to 4.
    QString Additional(int k) const { return k >= 1 && k <= 4 ? m_additional[k - 1] : QString(); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    QString m_additional[4];
};

// One weighing of the weighing search: Name is the vehicle identification.
class TItemSearcherWeight : public TItemDBBase {
    Q_GADGET
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QString WeightingType() const { return m_weightingType; }
    void SetWeightingType(const QString& v) { Assign(m_weightingType, v); }
    int WeightingKind() const { return m_weightingKind; }
    void SetWeightingKind(int v) { Assign(m_weightingKind, v); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    QString m_weightingType;
    int m_weightingKind = 0;
};

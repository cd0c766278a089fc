#pragma once
#include "cItemFile.h"
#include "cItemWeightAxis.h"
#include "data/uItemDbBase.h"

// Weighing kinds.
enum TWeightingKind { wkAxle = 0, wkSingle = 1, wkDouble = 2 };

// A stored weighing: totals, type and the second pass of a double weighing. CreationDate and
// IdAuthor belong to the first (or only) pass.
class TWeighting : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdScale READ IdScale WRITE SetIdScale)
    Q_PROPERTY(int IdWeightingType READ IdWeightingType WRITE SetIdWeightingType)
    Q_PROPERTY(double ValueNet READ ValueNet WRITE SetValueNet)
    Q_PROPERTY(double ValueGross READ ValueGross WRITE SetValueGross)
    Q_PROPERTY(double ValueTare READ ValueTare WRITE SetValueTare)
    Q_PROPERTY(double ValueReal READ ValueReal WRITE SetValueReal)
    Q_PROPERTY(int IdUnit READ IdUnit WRITE SetIdUnit)
    Q_PROPERTY(int WeightingKind READ WeightingKind WRITE SetWeightingKind)
    Q_PROPERTY(QDateTime DateAuthor2 READ DateAuthor2 WRITE SetDateAuthor2)
    Q_PROPERTY(int IdAuthor2 READ IdAuthor2 WRITE SetIdAuthor2)
    Q_PROPERTY(QString WeightingIdent READ WeightingIdent WRITE SetWeightingIdent)
    Q_PROPERTY(QDateTime DeletedDate READ DeletedDate WRITE SetDeletedDate)
    Q_PROPERTY(int IdDeletedBy READ IdDeletedBy WRITE SetIdDeletedBy)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdScale() const { return m_idScale; }
    void SetIdScale(int v) { Assign(m_idScale, v); }
    int IdWeightingType() const { return m_idWeightingType; }
    void SetIdWeightingType(int v) { Assign(m_idWeightingType, v); }
    // Weights always count as a change: a recomputed total is written even when equal.
    double ValueNet() const { return m_valueNet; }
    void SetValueNet(double v) { SetWeight(m_valueNet, v); }
    double ValueGross() const { return m_valueGross; }
    void SetValueGross(double v) { SetWeight(m_valueGross, v); }
    double ValueTare() const { return m_valueTare; }
    void SetValueTare(double v) { SetWeight(m_valueTare, v); }
    double ValueReal() const { return m_valueReal; }
    void SetValueReal(double v) { SetWeight(m_valueReal, v); }
    int IdUnit() const { return m_idUnit; }
    void SetIdUnit(int v) { Assign(m_idUnit, v); }
    int WeightingKind() const { return m_weightingKind; }
    void SetWeightingKind(int v) { Assign(m_weightingKind, v); }
    QDateTime DateAuthor2() const { return m_dateAuthor2; }
    void SetDateAuthor2(const QDateTime& v) { Assign(m_dateAuthor2, v); }
    int IdAuthor2() const { return m_idAuthor2; }
    void SetIdAuthor2(int v) { Assign(m_idAuthor2, v); }
    QString WeightingIdent() const { return m_weightingIdent; }
    void SetWeightingIdent(const QString& v) { Assign(m_weightingIdent, v); }
    // When and by whom a deleted weighing was deleted; invalid and 0 for any other.
    QDateTime DeletedDate() const { return m_deletedDate; }
    void SetDeletedDate(const QDateTime& v) { Assign(m_deletedDate, v); }
    int IdDeletedBy() const { return m_idDeletedBy; }
    void SetIdDeletedBy(int v) { Assign(m_idDeletedBy, v); }

    bool IsSingleKind() const { return m_weightingKind == wkAxle || m_weightingKind == wkSingle; }
    // A stored first pass of a double weighing, waiting for its second.
    bool IsAwaitingSecond() const;
    // A double weighing whose first pass is being made.
    bool IsFirstOfDouble() const { return !IsSingleKind() && !IsAwaitingSecond(); }
    bool IsCompleted() const;
    // Edited after it was made (creation and edit time differ to the second).
    bool IsEdited() const;

    void CopyFrom(const TItemDBBase& source) override;
    void LoadFromQuery(const IDbRow& row, bool withName = false) override;

private:
    void SetWeight(double& field, double v)
    {
        field = v;
        SetIsModified(true);
    }

    int m_idScale = 0;
    int m_idWeightingType = 0;
    double m_valueNet = 0;
    double m_valueGross = 0;
    double m_valueTare = 0;
    double m_valueReal = 0;
    int m_idUnit = 0;
    int m_weightingKind = wkAxle;
    QDateTime m_dateAuthor2;
    int m_idAuthor2 = 0;
    QString m_weightingIdent;
    QDateTime m_deletedDate;
    int m_idDeletedBy = 0;
};

// One change of a stored weighing: an attribute's value before and after it, or (IdAttributeType
// 0) the weighing type's name before and after it.
struct TWeightingHistoryItem {
    int Id = 0;
    QDateTime EditDate;
    int IdEditor = 0;
    int IdWeighting = 0;
    int IdAttributeType = 0;
    int IdDictDataType = 0;
    QString ValueText;
    QString NewValueText;
};

// One row of a receipt: an axle's weight in the first and the second pass.
struct TItemWeightAxisReceipt {
    int AxisNumber = 0;
    double ValueReal1 = 0;
    double ValueReal2 = 0;
    bool HasValue1 = true; // false: the pass has no row of this number
    bool HasValue2 = true;
};

// The working weighing of a station or of the edit window, with its axles, pictures and history.
class TCustomWeighting : public TWeighting {
    Q_GADGET
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    TItemList<TItemWeightAxis>& Axles() { return m_axles; }
    const TItemList<TItemWeightAxis>& Axles() const { return m_axles; }
    TItemList<TFilePicture>& Pictures() { return m_pictures; }
    const TItemList<TFilePicture>& Pictures() const { return m_pictures; }
    std::vector<TWeightingHistoryItem>& History() { return m_history; }
    const std::vector<TWeightingHistoryItem>& History() const { return m_history; }

    void CopyFrom(const TItemDBBase& source) override;

private:
    TItemList<TItemWeightAxis> m_axles;
    TItemList<TFilePicture> m_pictures;
    std::vector<TWeightingHistoryItem> m_history;
};

// The filter of the weighings list; 0 means all scales or all types.
class TInputForRefreshList : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdScale READ IdScale WRITE SetIdScale)
    Q_PROPERTY(int IdWeightingType READ IdWeightingType WRITE SetIdWeightingType)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QDateTime DateStart;
    QDateTime DateStop;
    int IdScale() const { return m_idScale; }
    void SetIdScale(int v) { Assign(m_idScale, v); }
    int IdWeightingType() const { return m_idWeightingType; }
    void SetIdWeightingType(int v) { Assign(m_idWeightingType, v); }

private:
    int m_idScale = 0;
    int m_idWeightingType = 0;
};

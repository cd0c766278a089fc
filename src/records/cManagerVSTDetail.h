#pragma once
#include "cItemWeighting.h"
#include "catalogues/cItemAttributeType.h"

#include <QAbstractItemModel>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// One row of the detail tree of a weighing: a caption and its value.
struct TItemWeightVSTDetail {
    enum TValueKind { vkHeading = 0, vkNumber = 1, vkDateTime = 2, vkText = 3 };
    QString Caption;
    QVariant Value;
    int ValueKind = vkText;
    bool BoldValue = false;
    std::vector<std::unique_ptr<TItemWeightVSTDetail>> Children;

    // Empty for no value; a date-time as "ddddd t"; anything else as its text.
    QString ValueText() const;
    // Shown on several lines: longer than 40 characters, or holding a line break.
    bool IsMultiLine() const;
};

// Builds the detail tree of the focused weighing of the list: its information, its axles (or
// wheels or channels) and its attribute values.
class TManagerVSTDetail {
public:
    struct TNames {
        QString ScaleName;
        int ScaleKind = 0; // 0 axles, 1 wheels, 2 channels
        QString WeightingTypeName;
        QString UnitName;
        QString Author;
        QString Author2;
        QString DeletedBy;
    };

    static std::vector<std::unique_ptr<TItemWeightVSTDetail>>
    BuildDetailTree(const TWeighting& weighting, const TItemList<TWeightingAttribTypeValue>& attributes,
                    const TItemList<TItemWeightAxis>& axles, const TNames& names);
};

// The detail tree as a two-column tree model (caption, value); BoldRole marks bold cells.
class TDetailTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    void SetRows(std::vector<std::unique_ptr<TItemWeightVSTDetail>> rows);
    const std::vector<std::unique_ptr<TItemWeightVSTDetail>>& Rows() const { return m_rows; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TNode {
        TItemWeightVSTDetail* Item;
        TNode* Parent;
        int Row;
        std::vector<std::unique_ptr<TNode>> Children;
    };
    void Index(TNode& node);
    TNode* NodeOf(const QModelIndex& index) const;

    std::vector<std::unique_ptr<TItemWeightVSTDetail>> m_rows;
    TNode m_root{nullptr, nullptr, 0, {}};
};

/*
 * Builds the detail view of one weighing as a tree of caption and value rows, and shows the tree
 * through a Qt item model. BuildDetailTree makes three headings: information, the axle, wheel or
 * channel list, and attributes. The headings' child rows carry a value kind and a bold flag.
 * TDetailTreeModel takes ownership of these rows and mirrors them in a tree of nodes that know
 * their parent and row. index and parent hand those nodes out as internal pointers.
 */
#include "cManagerVSTDetail.h"

#include "uWeightingListView.h"

#include <QFont>
#include <QLocale>

#include <algorithm>

QString TItemWeightVSTDetail::ValueText() const
{
    // Null or invalid values show as empty text; headings and the two pass separator rows use
    // this.
    if (Value.isNull() || !Value.isValid())
        return {};
    if (ValueKind == vkDateTime)
        return TWeightingListView::StampText(Value.toDateTime());
    // Only a stored double gets 15 significant digits in the current locale; an integer ID goes
    // through toString.
    if (ValueKind == vkNumber && Value.typeId() == QMetaType::Double)
        return QLocale().toString(Value.toDouble(), 'g', 15);
    return Value.toString();
}

bool TItemWeightVSTDetail::IsMultiLine() const
{
    const QString text = ValueText();
    // More than 40 characters or any line break counts as multi-line, and data then repeats the
    // text as a tooltip.
    return text.size() > 40 || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

namespace {
using TRow = std::unique_ptr<TItemWeightVSTDetail>;

TRow Row(const QString& caption, const QVariant& value, int kind, bool bold = false)
{
    auto row = std::make_unique<TItemWeightVSTDetail>();
    row->Caption = caption;
    row->Value = value;
    row->ValueKind = kind;
    row->BoldValue = bold;
    return row;
}

TRow Heading(const QString& caption)
{
    return Row(caption, {}, TItemWeightVSTDetail::vkHeading);
}

QString Text(const char* id)
{
    return qtTrId(id);
}

QString Numbered(const char* id, int number)
{
    // The translated text holds a literal %d, so "Axis %d:" with 3 gives "Axis 3:".
    return qtTrId(id).replace(QLatin1String("%d"), QString::number(number));
}
} // namespace

std::vector<TRow> TManagerVSTDetail::BuildDetailTree(const TWeighting& weighting,
                                                     const TItemList<TWeightingAttribTypeValue>& attributes,
                                                     const TItemList<TItemWeightAxis>& axles,
                                                     const TNames& names)
{
    using K = TItemWeightVSTDetail;
    const bool isDouble = weighting.WeightingKind() == wkDouble;
    // Weights in full precision with the unit, drawn bold.
    const auto weight = [&names](double value) {
        // The weight is stored as text with its unit, so these rows take the plain toString path
        // in ValueText.
        return QVariant(QLocale().toString(value, 'g', 15) + QLatin1Char(' ') + names.UnitName);
    };
    std::vector<TRow> tree;

    //% "Information"
    auto info = Heading(Text("strtxtManagerWeightVSTDetail001"));
    //% "Weighing ID:"
    info->Children.push_back(Row(Text("strtxtFormWeightingList005"), weighting.Id(), K::vkNumber, true));
    if (weighting.IsDeleted()) {
        //% "Deleted:"
        info->Children.push_back(
            Row(Text("strtxtManagerWeightVSTDetail007"), weighting.DeletedDate(), K::vkDateTime, true));
        //% "Deleted by:"
        info->Children.push_back(
            Row(Text("strtxtManagerWeightVSTDetail008"), names.DeletedBy, K::vkText, true));
    }
    if (weighting.IsModified())
        //% "Modified:"
        info->Children.push_back(Row(Text("strtxtManagerWeightVSTDetail004"), weighting.EditDate(), K::vkDateTime));
    //% "Weighing date 1:"
    info->Children.push_back(Row(isDouble ? Text("strtxtFormWeightingList006")
                                          //% "Weighing date:"
                                          : Text("strtxtFormWeightingList021"),
                                 weighting.CreationDate(), K::vkDateTime));
    if (weighting.DateAuthor2().isValid())
        //% "Weighing date 2:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList019"), weighting.DateAuthor2(), K::vkDateTime));
    //% "Operator 1:"
    info->Children.push_back(Row(isDouble ? Text("strtxtFormWeightingList007")
                                          //% "Operator:"
                                          : Text("strtxtFormWeightingList022"),
                                 names.Author, K::vkText));
    // For a double weighing the second-operator row is shown even while empty, until a second
    // author is stored.
    if (isDouble)
        //% "Operator 2:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList020"),
                                     weighting.IdAuthor2() > 0 ? names.Author2 : QString(), K::vkText));
    //% "Scale:"
    info->Children.push_back(Row(Text("strtxtFormWeightingList008"), names.ScaleName, K::vkText));
    //% "Weighing type:"
    info->Children.push_back(Row(Text("strtxtFormWeightingList009"), names.WeightingTypeName, K::vkText));
    // Single weighings show gross and tare. Double weighings show the same two fields labelled as
    // the first and second pass. Axle weighings show neither.
    if (weighting.WeightingKind() == wkSingle) {
        //% "Gross:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList026"), weight(weighting.ValueGross()), K::vkText, true));
        //% "Tare:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList027"), weight(weighting.ValueTare()), K::vkText, true));
    } else if (isDouble) {
        //% "Weighing 1:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList012"), weight(weighting.ValueGross()), K::vkText, true));
        //% "Weighing 2:"
        info->Children.push_back(Row(Text("strtxtFormWeightingList011"), weight(weighting.ValueTare()), K::vkText, true));
    }
    QString netCaption;
    // The caption depends on the weighing kind and, for axle weighings, on the scale kind: 1 gives
    // wheels, 2 gives a channel total, and any other value gives axles.
    if (weighting.WeightingKind() != wkAxle)
        //% "Net:"
        netCaption = Text("strtxtFormWeightingList010");
    else if (names.ScaleKind == 1)
        //% "Wheels mass:"
        netCaption = Text("strtxtManagerWeightVSTDetail006");
    else if (names.ScaleKind == 2)
        //% "Weight (total):"
        netCaption = Text("strtxtFormWeightingList030");
    else
        //% "Axle weigh:"
        netCaption = Text("strtxtFormWeightingList025");
    info->Children.push_back(Row(netCaption, weight(weighting.ValueNet()), K::vkText, true));
    tree.push_back(std::move(info));

    //% "Axes list"
    const char* listId = "strtxtManagerWeightVSTDetail002";
    //% "Axis %d:"
    const char* itemId = "strtxtFormWeighting007";
    if (names.ScaleKind == 1) {
        //% "Wheel list"
        listId = "strtxtManagerWeightVSTDetail005";
        //% "Wheel %d:"
        itemId = "strtxtFormWeighting011";
    } else if (names.ScaleKind == 2) {
        //% "Channel list"
        listId = "strtxtFormWeightingList031";
        //% "Channel %d"
        itemId = "strtxtFormWeighting016";
    }
    auto list = Heading(Text(listId));
    const auto addAxles = [&](int pass) {
        for (const auto& axle : axles)
            if (pass == 0 || (pass == 1 ? axle->WeighingNumber() != 2 : axle->WeighingNumber() == 2))
                list->Children.push_back(
                    Row(Numbered(itemId, axle->AxisNumber()), weight(axle->ValueReal()), K::vkText, true));
    };
    if (isDouble) {
        //% "Weighing 1"
        list->Children.push_back(Row(Text("strtxtFormWeightingList023"), {}, K::vkText));
        addAxles(1);
        //% "Weighing 2"
        list->Children.push_back(Row(Text("strtxtFormWeightingList024"), {}, K::vkText));
        addAxles(2);
    } else {
        addAxles(0);
    }
    tree.push_back(std::move(list));

    //% "Attributes"
    auto attributeRows = Heading(Text("strtxtManagerWeightVSTDetail003"));
    for (const auto& value : attributes)
        attributeRows->Children.push_back(
            Row(value->Name() + QLatin1Char(':'), value->AttrValueAsString(), K::vkText));
    tree.push_back(std::move(attributeRows));
    return tree;
}

void TDetailTreeModel::SetRows(std::vector<std::unique_ptr<TItemWeightVSTDetail>> rows)
{
    // The reset brackets the swap, so views drop every index into the old nodes before those nodes
    // are freed.
    beginResetModel();
    m_rows = std::move(rows);
    m_root.Children.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // A top-level node has the root as its parent and its position as its Row; Index then
        // builds its subtree.
        auto node = std::make_unique<TNode>(TNode{m_rows[i].get(), &m_root, int(i), {}});
        Index(*node);
        m_root.Children.push_back(std::move(node));
    }
    endResetModel();
}

void TDetailTreeModel::Index(TNode& node)
{
    // Nodes point into rows owned by m_rows, so a node stays valid only as long as those rows
    // exist.
    auto& children = node.Item->Children;
    for (size_t i = 0; i < children.size(); ++i) {
        auto child = std::make_unique<TNode>(TNode{children[i].get(), &node, int(i), {}});
        Index(*child);
        node.Children.push_back(std::move(child));
    }
}

TDetailTreeModel::TNode* TDetailTreeModel::NodeOf(const QModelIndex& index) const
{
    // An invalid index stands for the root, the only node that is not reached through an internal
    // pointer.
    return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : const_cast<TNode*>(&m_root);
}

QModelIndex TDetailTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const TNode* node = NodeOf(parent);
    // Both columns share the same node. A row outside the child count or a column outside 0..1
    // gives an invalid index.
    if (row < 0 || row >= int(node->Children.size()) || column < 0 || column > 1)
        return {};
    return createIndex(row, column, node->Children[size_t(row)].get());
}

QModelIndex TDetailTreeModel::parent(const QModelIndex& child) const
{
    const TNode* node = NodeOf(child);
    // The root and top-level rows have no parent index. Other rows point to their parent node at
    // column 0 and that node's stored Row.
    if (!child.isValid() || node->Parent == &m_root || !node->Parent)
        return {};
    return createIndex(node->Parent->Row, 0, node->Parent);
}

int TDetailTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, so a value cell never expands.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(NodeOf(parent)->Children.size());
}

int TDetailTreeModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant TDetailTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TItemWeightVSTDetail& item = *NodeOf(index)->Item;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return item.Caption;
        // A carriage return alone (the element's texts) breaks the line as well.
        return item.ValueText().replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    case Qt::FontRole:
        // Heading captions and values flagged bold are drawn bold. Everything else returns no
        // font, so it keeps the view's font.
        if ((index.column() == 0 && item.ValueKind == TItemWeightVSTDetail::vkHeading) ||
            (index.column() == 1 && item.BoldValue)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        return index.column() == 1 && item.IsMultiLine() ? data(index, Qt::DisplayRole) : QVariant();
    default:
        return {};
    }
}

QVariant TDetailTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are given: section 0 is the name column and any other
    // section is the value column.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    //% "Name"
    //% "Value"
    return section == 0 ? qtTrId("strtxtFormWeightingList028") : qtTrId("strtxtFormWeightingList029");
}

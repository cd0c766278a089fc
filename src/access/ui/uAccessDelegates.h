#pragma once
#include "helpers/uItemIdAndName.h"

#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

// Posts the value of a cell editor that is open in the view, as leaving the cell would: commands
// that save or change rows call it first, so what was typed last is not lost (whatever has the
// focus at that moment).
void CommitOpenEditor(QAbstractItemView* view);

// Text cells of the access windows: each column's editor takes at most its column's length, and
// password columns hide what is typed.
class TAccessTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TAccessTextDelegate(QHash<int, int> maxLengths, QSet<int> passwordColumns, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QHash<int, int> m_maxLengths;
    QSet<int> m_passwordColumns;
};

// The level cell: a choice of the access levels (value: the level's id, text: its name). A choice
// is written at once.
class TAccessLevelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TLevels = std::function<QList<TItemIdAndName>()>;
    explicit TAccessLevelDelegate(TLevels levels, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TLevels m_levels;
};

#pragma once
#include "catalogues/uEditableRowsModel.h"

#include <QList>
#include <QStyledItemDelegate>

#include <functional>

class QLabel;
class QToolBar;
class QWidget;
class TFilterGrid;

// The grid editors of the type windows. Names are cut at the length the database keeps as they
// are typed; a look-up cell offers the choices of its row (TEditableRowsModel::LookupRole) and,
// with postAtOnce, writes the one picked without waiting for the cell to be left.
class TTypeNameDelegate : public QStyledItemDelegate {
public:
    static constexpr int MaxNameLength = 100;
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

class TLookupDelegate : public QStyledItemDelegate {
public:
    explicit TLookupDelegate(bool postAtOnce, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_postAtOnce(postAtOnce)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    bool m_postAtOnce;
};

// What the type windows build alike.
namespace TypeWindows {
// A tool bar of large buttons with their captions.
QToolBar* MakeBar(QWidget* parent, const char* name);
// The white panel with the window's explanation at its top.
QWidget* MakeHeader(QWidget* parent, const QList<QLabel*>& labels);
// Makes the row current in a grid (shown again if filtered out) and edits the column.
void FocusRow(TFilterGrid* grid, int sourceRow, int column, bool edit, bool takeFocus = true);
// Posts the cell edit open in one of the window's grids, as leaving the cell would, so that a
// command works on what was typed. Returns the grid that has the window's focus (none: null).
// The window's own focus child decides, so it holds while a message box is in front.
TFilterGrid* PostEdits(QWidget* window, const QList<TFilterGrid*>& grids);
// Moves the current row of grid one place (step -1 up, +1 down) through move, and the current
// row follows it. Refused with notSelected when grid is not the one with the window's focus
// (focused, as PostEdits gives it) or the first row would go up; a warning of move is shown.
void MoveRow(QWidget* window, TFilterGrid* grid, TFilterGrid* focused, int step, int column,
             const std::function<bool(int row, QString* warning)>& move, const QString& notSelected);
} // namespace TypeWindows

/*
 * Implements the grid delegates and helpers that the type windows share. TTypeNameDelegate keeps
 * the default editor and only limits the length of a line edit; TLookupDelegate builds a combo
 * from the edited cell's LookupRole list and writes the chosen Id back as the cell's EditRole
 * value. The TypeWindows helpers work through a TFilterGrid's filter model, mapping source rows to
 * shown indexes: FocusRow makes a row current, PostEdits commits an open cell editor before a
 * command, and MoveRow uses the result of PostEdits and FocusRow to move a row and keep it
 * current.
 */
#include "uTypeGridEditors.h"

#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

QWidget* TTypeNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Columns whose default editor is not a line edit keep it unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(MaxNameLength);
    return editor;
}

QWidget* TLookupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cmbLookup"));
    // The choices come from the cell, so each row can offer its own list; each item carries its Id
    // as data.
    for (const TLookupItem& choice : index.data(TEditableRowsModel::LookupRole).value<TLookupItems>())
        combo->addItem(choice.Name, choice.Id);
    if (m_postAtOnce) {
        // createEditor is const, but the signals need a non-const sender.
        auto* self = const_cast<TLookupDelegate*>(this);
        // activated fires only on the operator's pick, not on the setCurrentIndex in
        // setEditorData, so opening the editor writes nothing.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo);
        });
    }
    return combo;
}

void TLookupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
}

void TLookupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    // With nothing selected no value is written and the cell keeps its old one.
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

namespace TypeWindows {

QToolBar* MakeBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    return bar;
}

QWidget* MakeHeader(QWidget* parent, const QList<QLabel*>& labels)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("pnlHeader"));
    // Filling the background with a white Window colour paints the header white whatever the
    // style.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(2);
    for (QLabel* label : labels) {
        label->setParent(header);
        layout->addWidget(label);
    }
    return header;
}

void FocusRow(TFilterGrid* grid, int sourceRow, int column, bool edit, bool takeFocus)
{
    QAbstractItemModel* rows = grid->Filter()->sourceModel();
    QTableView* view = grid->View();
    // A grid without a source model or a row out of range is left as it is.
    if (!rows || sourceRow < 0 || sourceRow >= rows->rowCount())
        return;
    QModelIndex shown = grid->Filter()->mapFromSource(rows->index(sourceRow, column));
    if (!shown.isValid()) { // filtered out: the row is shown again
        // After the filter is cleared every source row is shown, so the second mapping finds the
        // row.
        grid->ClearFilter();
        shown = grid->Filter()->mapFromSource(rows->index(sourceRow, column));
    }
    if (takeFocus)
        view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(shown);
    if (edit)
        view->edit(shown);
}

TFilterGrid* PostEdits(QWidget* window, const QList<TFilterGrid*>& grids)
{
    QWidget* focus = window->focusWidget();
    for (TFilterGrid* grid : grids) {
        // The first grid that holds the focus widget decides; the others are not looked at.
        if (!focus || !grid->isAncestorOf(focus))
            continue;
        QTableView* view = grid->View();
        // A closed editor stays the focus child, hidden, while the window is not active.
        if (view->viewport()->isAncestorOf(focus) && focus->isVisible()) {
            QWidget* editor = focus;
            // Climbs from the focused widget to the viewport's direct child, which is the open
            // cell editor.
            while (editor->parentWidget() != view->viewport())
                editor = editor->parentWidget();
            // The delegate of the current index is the one whose editor is open.
            if (QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex())) {
                Q_EMIT delegate->commitData(editor);
                Q_EMIT delegate->closeEditor(editor);
            }
            view->setFocus(Qt::OtherFocusReason);
        }
        // The grid is returned even when no editor was open, so the caller still learns which grid
        // has the focus.
        return grid;
    }
    return nullptr;
}

void MoveRow(QWidget* window, TFilterGrid* grid, TFilterGrid* focused, int step, int column,
             const std::function<bool(int row, QString* warning)>& move, const QString& notSelected)
{
    const int row = grid->CurrentSourceRow();
    // Example: the first row (0) with step -1 gives -1 and is refused; a step past the last row is
    // left to move to refuse.
    if (focused != grid || row < 0 || row + step < 0) {
        ShowWarning(notSelected, window);
        return;
    }
    QString warning;
    if (move(row, &warning))
        FocusRow(grid, row + step, column, false);
    else if (!warning.isEmpty())
        ShowWarning(warning, window);
}

} // namespace TypeWindows

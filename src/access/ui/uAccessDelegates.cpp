/*
 * Cell editing for the access grids. A helper pushes an open editor's value into the model through
 * the view's own slots. A text delegate limits length per column and masks password columns. A
 * level delegate fills its combo box with levels fetched each time it opens and writes the chosen
 * id at once. The delegates only shape the editor; the model receives each value through setData
 * in the edit role.
 */
#include "uAccessDelegates.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

void CommitOpenEditor(QAbstractItemView* view)
{
    // Only an editor open on the current index is found; an editor on another cell, or no editor
    // at all, leaves the call without effect.
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor)
        return;
    // The view's own reaction to an editor being left: its value is written, the editor closed.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
    // Closing comes after commitData so the value is written before the editor goes; NoHint asks
    // the view not to move to or open another cell.
    QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

TAccessTextDelegate::TAccessTextDelegate(QHash<int, int> maxLengths, QSet<int> passwordColumns,
                                         QObject* parent)
    : QStyledItemDelegate(parent), m_maxLengths(std::move(maxLengths)),
      m_passwordColumns(std::move(passwordColumns))
{
}

QWidget* TAccessTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    // The base delegate picks the editor by the cell's value type; only a QLineEdit gets the
    // limits below, any other editor comes back untouched.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A column with no entry in m_maxLengths keeps the line edit's own default limit.
        if (const auto length = m_maxLengths.constFind(index.column()); length != m_maxLengths.cend())
            line->setMaxLength(*length);
        if (m_passwordColumns.contains(index.column()))
            line->setEchoMode(QLineEdit::Password);
    }
    return editor;
}

TAccessLevelDelegate::TAccessLevelDelegate(TLevels levels, QObject* parent)
    : QStyledItemDelegate(parent), m_levels(std::move(levels))
{
}

QWidget* TAccessLevelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cmbAccessLevel"));
    // m_levels is called on each opening, so levels reloaded since the delegate was made appear;
    // each id is kept as item data for setEditorData and setModelData.
    for (const TItemIdAndName& level : m_levels())
        combo->addItem(level.Name, level.Id);
    // activated fires only on a user's choice, not on the setCurrentIndex of setEditorData, so
    // loading the current value does not write it back; the signals are non-const, hence the cast.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<TAccessLevelDelegate*>(this);
        Q_EMIT self->commitData(combo);
        Q_EMIT self->closeEditor(combo);
    });
    return combo;
}

void TAccessLevelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // A level id not in the list gives findData -1, which leaves the combo with no current item.
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
}

void TAccessLevelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    // With no item chosen (index -1) nothing is written, so an unknown level stays as it was.
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

/*
 * Edits dictionaries in two linked grids: the master grid lists the manager's dictionaries, and
 * the detail grid lists the entries of the master's current row. Each grid is a TFilterGrid over a
 * TEditableRowsModel. Its row rules read the item straight from the manager's source and ask
 * DictionaryRowEditable whether it may change. A change of the current master row calls
 * ShowEntriesOf, which moves the manager's focused dictionary and rebinds the detail model. Every
 * data command first calls PostEdits so that an open cell editor is committed, then calls the
 * manager and moves focus or reports the result.
 */
#include "frmDictionaries.h"

#include "catalogues/cManagerDictionaries.h"
#include "catalogues/uEditableRowsModel.h"
#include "data/uAccessRights.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The slot is returned by reference, so Instance, Existing and the destructor all read and write
// the same pointer.
TFormDictionaries*& Slot()
{
    static TFormDictionaries* instance = nullptr;
    return instance;
}

// Name length cap shared by the editors of both grids.
constexpr int MaxNameLength = 100;

// Names are cut at the column's length as they are typed.
class TNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // Only a line-edit editor gets the cap; any other editor comes back unchanged.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(MaxNameLength);
        return editor;
    }
};
} // namespace

TFormDictionaries* TFormDictionaries::Instance(TManagerDictionaries& dictionaries, IAccessRights& access,
                                               QWidget* parent)
{
    // While a window is open, later calls return it and ignore their arguments, including other
    // managers.
    if (!Slot())
        Slot() = new TFormDictionaries(dictionaries, access, parent);
    return Slot();
}

TFormDictionaries* TFormDictionaries::Existing()
{
    return Slot();
}

TFormDictionaries::TFormDictionaries(TManagerDictionaries& dictionaries, IAccessRights& access,
                                     QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_dictionaries(dictionaries), m_access(access)
{
    setObjectName(QStringLiteral("TFormDictionaries"));
    // Closing deletes the window, and the destructor then empties the slot, so the next Instance
    // builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    bmbDictionaries = new QToolBar(this);
    bmbDictionaries->setObjectName(QStringLiteral("bmbDictionaries"));
    bmbDictionaries->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmbDictionaries->setIconSize(QSize(24, 24));
    layout->addWidget(bmbDictionaries);
    // Each action takes its icon from the current style and is placed on the toolbar in call
    // order. Its text stays empty until Retranslate.
    auto makeAction = [&](const char* name, QStyle::StandardPixmap icon, void (TFormDictionaries::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        bmbDictionaries->addAction(action);
        return action;
    };
    actClose = makeAction("actClose", QStyle::SP_DialogCloseButton, &TFormDictionaries::ActClose);
    bmbDictionaries->addSeparator();
    actDictRefresh = makeAction("actDictRefresh", QStyle::SP_BrowserReload, &TFormDictionaries::ActRefresh);
    actDictAdd =
        makeAction("actDictAdd", QStyle::SP_FileDialogNewFolder, &TFormDictionaries::ActAddDictionary);
    actDictAddItem = makeAction("actDictAddItem", QStyle::SP_FileIcon, &TFormDictionaries::ActAddItem);
    actDictDelItem = makeAction("actDictDelItem", QStyle::SP_TrashIcon, &TFormDictionaries::ActDelete);
    bmbDictionaries->addSeparator();
    actDictSave = makeAction("actDictSave", QStyle::SP_DialogSaveButton, &TFormDictionaries::ActSave);

    // One delegate per grid; ArrangeColumns later sets each on its own view.
    m_masterDelegate = new TNameDelegate(this);
    m_detailDelegate = new TNameDelegate(this);
    BuildGrids();
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitterDictionaries"));
    auto makePane = [&](QLabel*& caption, TFilterGrid* grid) {
        auto* pane = new QWidget(splitter);
        auto* paneLayout = new QVBoxLayout(pane);
        paneLayout->setContentsMargins(8, 6, 8, 4);
        paneLayout->setSpacing(3);
        caption = new QLabel(pane);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        paneLayout->addWidget(caption);
        // BuildGrids parented the grids to the window; here they move into their splitter panes.
        grid->setParent(pane);
        paneLayout->addWidget(grid, 1);
        splitter->addWidget(pane);
    };
    makePane(lblDictionaries, gridMasterTableView);
    makePane(lblEntries, gridDetailTableView);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    // Read-only operators look but change nothing.
    const bool canEdit = m_access.GetAccessLevel(TRights::Dictionaries) > TAccessLevels::ReadOnly;
    // Only the four actions that change data depend on the access level. Close and refresh stay
    // enabled at every level.
    for (QAction* action : {actDictAdd, actDictAddItem, actDictDelItem, actDictSave})
        action->setEnabled(canEdit);

    // Remembers the grid that last held focus anywhere inside it; ActDelete uses this to choose
    // between entry and dictionary. Focus moving outside both grids leaves the value as it was.
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (TFilterGrid* grid : {gridMasterTableView, gridDetailTableView})
            if (now && grid->isAncestorOf(now))
                m_lastGrid = grid;
    });
    Retranslate();
    Rebind();
    resize(640, 560);
}

TFormDictionaries::~TFormDictionaries()
{
    // Dropped first, so that focus changes while the child grids are torn down no longer reach the
    // lambda, which reads them.
    disconnect(m_focusTracking);
    // The slot is cleared only if it still points at this window.
    if (Slot() == this)
        Slot() = nullptr;
    m_dictionaries.ClearWorkingList();
}

void TFormDictionaries::BuildGrids()
{
    // Both models get the Active column as their check column.
    const QSet<int> checks{ColumnIsActive};
    auto setUp = [&](TFilterGrid*& grid, TEditableRowsModel*& rows, const char* name) {
        grid = new TFilterGrid(this);
        grid->setObjectName(QLatin1String(name));
        rows = new TEditableRowsModel(this);
        rows->SetCheckColumns(checks);
        QTableView* view = grid->View();
        // Editing starts on a double click, the edit key or any typed key.
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
        grid->SetSourceModel(rows);
        grid->SetFilterColumns({ColumnName}, {ColumnName});
    };
    setUp(gridMasterTableView, m_masterRows, "gridMasterTableView");
    setUp(gridDetailTableView, m_detailRows, "gridDetailTableView");
    // The rules look the row up in the manager's source on every call, so they follow whatever
    // that source holds at that moment.
    m_masterRows->SetRules(
        [this](int row) {
            return DictionaryRowEditable(m_access, m_dictionaries.DictionariesSource()->Item(row));
        },
        [this](int row) -> const TItemDBBase* { return m_dictionaries.DictionariesSource()->Item(row); });
    m_detailRows->SetRules(
        [this](int row) {
            return DictionaryRowEditable(m_access, m_dictionaries.EntriesSource()->Item(row));
        },
        [this](int row) -> const TItemDBBase* { return m_dictionaries.EntriesSource()->Item(row); });
    // The row the signal carries becomes the dictionary whose entries are shown.
    connect(gridMasterTableView, &TFilterGrid::CurrentChanged, this, &TFormDictionaries::ShowEntriesOf);
}

void TFormDictionaries::Rebind()
{
    m_masterRows->setSourceModel(m_dictionaries.GetDictionariesSource());
    ArrangeColumns(gridMasterTableView);
    // The detail grid is rebound for row -1 before any master row is current. Selecting the first
    // row then reaches ShowEntriesOf again through CurrentChanged.
    ShowEntriesOf(-1);
    // The first dictionary is chosen, so its entries show as the window opens.
    const QModelIndex first = gridMasterTableView->Filter()->index(0, ColumnName);
    // When the list is empty or fully filtered out, there is no first row and the entries stay
    // bound for -1.
    if (first.isValid())
        gridMasterTableView->View()->setCurrentIndex(first);
}

void TFormDictionaries::ArrangeColumns(TFilterGrid* grid)
{
    QTableView* view = grid->View();
    // The id, modified, deleted and author columns stay in the models but are hidden.
    for (int column : {ColumnId, ColumnIsModified, ColumnIsDeleted, ColumnAuthor})
        view->setColumnHidden(column, true);
    view->horizontalHeader()->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    view->horizontalHeader()->setSectionResizeMode(ColumnIsActive, QHeaderView::Fixed);
    view->setColumnWidth(ColumnIsActive, 80);
    // A delegate serves one view: its commit signals reach every view it is set on.
    view->setItemDelegateForColumn(ColumnName,
                                   grid == gridMasterTableView ? m_masterDelegate : m_detailDelegate);
}

void TFormDictionaries::ShowEntriesOf(int dictionaryRow)
{
    m_dictionaries.SetFocusedDictionary(dictionaryRow);
    m_detailRows->setSourceModel(m_dictionaries.EntriesSource());
    // A filter typed for the previous dictionary's entries is cleared so it cannot hide the new
    // ones.
    gridDetailTableView->ClearFilter();
    ArrangeColumns(gridDetailTableView);
    // Run again after the rebind so both models carry their header captions.
    Retranslate();
}

void TFormDictionaries::FocusMasterRow(int row, bool edit)
{
    // The row is in model terms and is mapped through the filter. A row the filter hides maps to
    // an invalid index, and then only the grid gets focus.
    const QModelIndex source = m_masterRows->index(row, ColumnName);
    const QModelIndex shown = gridMasterTableView->Filter()->mapFromSource(source);
    QTableView* view = gridMasterTableView->View();
    view->setFocus(Qt::OtherFocusReason);
    if (!shown.isValid())
        return;
    view->setCurrentIndex(shown);
    if (edit)
        view->edit(shown);
}

void TFormDictionaries::PostEdits()
{
    // Moving focus from an open cell editor back to its view ends the editor; the Qt item delegate
    // commits the data when its editor loses focus.
    QWidget* focus = QApplication::focusWidget();
    for (TFilterGrid* grid : {gridMasterTableView, gridDetailTableView})
        if (focus && grid->View()->isAncestorOf(focus))
            grid->View()->setFocus(Qt::OtherFocusReason);
}

void TFormDictionaries::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormDictionaries::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

void TFormDictionaries::ActRefresh()
{
    gridMasterTableView->ClearFilter();
    gridDetailTableView->ClearFilter();
    // The reload flag is set before Rebind, which binds the dictionaries source again and selects
    // the first row.
    m_dictionaries.SetReloadDictionaries(true);
    Rebind();
}

void TFormDictionaries::ActAddDictionary()
{
    PostEdits();
    // The filter is cleared so the new row is visible for FocusMasterRow. A negative Status means
    // no row was added, and nothing is focused.
    gridMasterTableView->ClearFilter();
    const TResultRec result = m_dictionaries.AddDictionary();
    if (result.Status >= 0)
        FocusMasterRow(result.Status, true);
}

void TFormDictionaries::ActAddItem()
{
    PostEdits();
    const TResultRec result = m_dictionaries.AddEntry();
    if (!result.Success) {
        ShowError(result.ErrorMessage, this);
        return;
    }
    // AddEntry appended the row to the model the entries grid shows.
    gridDetailTableView->ClearFilter();
    QTableView* view = gridDetailTableView->View();
    const QModelIndex shown =
        gridDetailTableView->Filter()->mapFromSource(m_detailRows->index(result.Status, ColumnName));
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(shown);
    view->edit(shown);
}

void TFormDictionaries::ActDelete()
{
    PostEdits();
    TResultRec result;
    // When the entries grid had focus last, the current entry is deleted; otherwise, including
    // before either grid had focus, the current dictionary is deleted.
    if (m_lastGrid == gridDetailTableView)
        result = m_dictionaries.DeleteEntry(gridDetailTableView->CurrentSourceRow());
    else
        result = m_dictionaries.DeleteDictionary(gridMasterTableView->CurrentSourceRow());
    // A failure without a message is silent.
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowError(result.ErrorMessage, this);
}

void TFormDictionaries::ActSave()
{
    Save();
}

bool TFormDictionaries::Save()
{
    PostEdits();
    const TResultRec result = m_dictionaries.SaveAllDictionaries();
    // A message box may run an event loop in which the window closes and, being WA_DeleteOnClose,
    // is deleted; self is checked before the window is touched again.
    const QPointer<TFormDictionaries> self(this);
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        if (self)
            FocusMasterRow(result.Status, false);
        return false;
    }
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (self)
        ActRefresh();
    return true;
}

bool TFormDictionaries::HasUnsavedChanges()
{
    // An open editor's text is committed first so that it counts as a change.
    PostEdits();
    return m_dictionaries.HasUnsavedChanges();
}

void TFormDictionaries::Retranslate()
{
    setWindowTitle(tr("Dictionaries"));
    bmbDictionaries->setWindowTitle(tr("Dictionaries"));
    lblDictionaries->setText(tr("Dictionaries"));
    lblEntries->setText(tr("Dictionary elements"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    for (const TText& t : {TText{actClose, tr("Close"), tr("Close window")},
                           TText{actDictRefresh, tr("Refresh"), tr("Refresh dictionaries list")},
                           TText{actDictAdd, tr("Add dictionary"), tr("Add new dictionary")},
                           TText{actDictAddItem, tr("Add element"), tr("Add element to dictionary")},
                           TText{actDictDelItem, tr("Delete"), tr("Delete element from dictionary")},
                           TText{actDictSave, tr("Save"), tr("Save dictionaries")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    // The names differ per grid; both grids use the same caption for the Active column.
    auto title = [](TEditableRowsModel* rows, const QString& name, const QString& active) {
        rows->SetHeader(ColumnName, name);
        rows->SetHeader(ColumnIsActive, active);
    };
    title(m_masterRows, tr("Dictionary name"), tr("Active"));
    title(m_detailRows, tr("Dictionary element name"), tr("Active"));
}

void TFormDictionaries::changeEvent(QEvent* event)
{
    // Captions are rebuilt on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

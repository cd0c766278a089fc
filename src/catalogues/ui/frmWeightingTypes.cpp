/*
 * Shows scales with the weighing types offered on each, and weighing types with their ordered
 * attributes, as two master-detail panes joined by a column of buttons that put types onto scales
 * and reorder attributes. At most one window exists at a time, held in a static slot that Instance
 * fills and the destructor empties. Each grid shows a TEditableRowsModel over a source taken from
 * the weighing-types manager; when the current master row changes, the manager is told which scale
 * or type is focused and the detail grid is bound to that item's source again. Every command first
 * posts any open cell edit, and all saves go through SaveAndReload, whose mode decides which half
 * is reloaded afterwards.
 */
#include "frmWeightingTypes.h"

#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uAccessRights.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TypeWindows;

namespace {
// Returns a reference to a function-local static pointer, so Instance, Existing and the destructor
// all read and write the same slot for the one open window.
TFormWeightingTypes*& Slot()
{
    static TFormWeightingTypes* instance = nullptr;
    return instance;
}
} // namespace

// Only the first call constructs the window. Later calls return the open one and ignore every
// argument, the parent included.
TFormWeightingTypes* TFormWeightingTypes::Instance(TManagerWeightingTypes& types,
                                                   TManagerElemAttribTypes& catalogue,
                                                   TManagerDictionaries& dictionaries, IAccessRights& access,
                                                   QWidget* parent)
{
    if (!Slot())
        Slot() = new TFormWeightingTypes(types, catalogue, dictionaries, access, parent);
    return Slot();
}

// Returns null when no window is open, and never creates one.
TFormWeightingTypes* TFormWeightingTypes::Existing()
{
    return Slot();
}

// The build steps run in this order because the layout places the actions and grids made before
// it. Retranslate needs the pane captions made in BuildLayout and the models made in BuildGrids,
// and the lookups are filled before the first bind so the attribute columns have their choices.
TFormWeightingTypes::TFormWeightingTypes(TManagerWeightingTypes& types, TManagerElemAttribTypes& catalogue,
                                         TManagerDictionaries& dictionaries, IAccessRights& access,
                                         QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_types(types), m_catalogue(catalogue), m_dictionaries(dictionaries),
      m_access(access)
{
    setObjectName(QStringLiteral("TFormWeightingTypes"));
    // Closing the window deletes it, and the destructor then frees the slot, so the next Instance
    // call makes a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 500);
    BuildActions();
    BuildGrids();
    BuildLayout();

    // Read-only operators look but change nothing.
    const bool canEdit = m_access.GetAccessLevel(TRights::WeighingTypes) > TAccessLevels::ReadOnly;
    for (QAction* action : {actWeightTypeAdd, actWeightTypesDel, actAttribAdd, actAttribDel, actAttrMoveUp,
                            actAttrMoveDown, actScaleWeightTypeAdd, actScaleWeightTypeDel,
                            actScaleWeightTypeSave, actWeightTypeSave, actWeightTypeScaleSave})
        action->setEnabled(canEdit);

    Retranslate();
    FillLookups();
    RebindScales();
    RebindWeightingTypes();
    resize(1000, 600);
}

// The slot is cleared only if it still points at this window, so deleting some other instance
// cannot drop the open one. The manager's working lists are cleared when the window goes.
TFormWeightingTypes::~TFormWeightingTypes()
{
    if (Slot() == this)
        Slot() = nullptr;
    m_types.ClearWorkingLists();
}

void TFormWeightingTypes::BuildActions()
{
    // Each action is owned by the form and takes its icon from the current style. It is connected
    // to the given member slot, and its text and tooltip are set later in Retranslate, so they can
    // change with the language.
    auto make = [this](const char* name, QStyle::StandardPixmap icon, void (TFormWeightingTypes::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    using F = TFormWeightingTypes;
    actClose = make("actClose", QStyle::SP_DialogCloseButton, &F::ActClose);
    actScaleWeightTypeRefresh =
        make("actScaleWeightTypeRefresh", QStyle::SP_BrowserReload, &F::ActScaleWeightTypeRefresh);
    actScaleWeightTypeSave =
        make("actScaleWeightTypeSave", QStyle::SP_DialogSaveButton, &F::ActScaleWeightTypeSave);
    actWeightTypeRefresh = make("actWeightTypeRefresh", QStyle::SP_BrowserReload, &F::ActWeightTypeRefresh);
    actWeightTypeSave = make("actWeightTypeSave", QStyle::SP_DialogSaveButton, &F::ActWeightTypeSave);
    actWeightTypeScaleRefresh =
        make("actWeightTypeScaleRefresh", QStyle::SP_BrowserReload, &F::ActWeightTypeScaleRefresh);
    actWeightTypeScaleSave =
        make("actWeightTypeScaleSave", QStyle::SP_DialogSaveButton, &F::ActWeightTypeScaleSave);
    actWeightTypeAdd = make("actWeightTypeAdd", QStyle::SP_FileDialogNewFolder, &F::ActWeightTypeAdd);
    actWeightTypesDel = make("actWeightTypesDel", QStyle::SP_TrashIcon, &F::ActWeightTypesDel);
    actAttribAdd = make("actAttribAdd", QStyle::SP_FileIcon, &F::ActAttribAdd);
    actAttribDel = make("actAttribDel", QStyle::SP_DialogDiscardButton, &F::ActAttribDel);
    actAttrMoveUp = make("actAttrMoveUp", QStyle::SP_ArrowUp, &F::ActAttrMoveUp);
    actAttrMoveDown = make("actAttrMoveDown", QStyle::SP_ArrowDown, &F::ActAttrMoveDown);
    actScaleWeightTypeAdd = make("actScaleWeightTypeAdd", QStyle::SP_ArrowLeft, &F::ActScaleWeightTypeAdd);
    actScaleWeightTypeDel = make("actScaleWeightTypeDel", QStyle::SP_ArrowRight, &F::ActScaleWeightTypeDel);
    // Saving and refreshing both halves at once has no button of its own.
    addAction(actWeightTypeScaleRefresh);
    addAction(actWeightTypeScaleSave);
}

void TFormWeightingTypes::BuildGrids()
{
    // Each grid gets its own rows model owned by the form. Editing starts on a double click, on
    // the edit key or on any typed key. Filtering is switched off here, and only the scales and
    // the weighing types get a name filter afterwards.
    auto setUp = [this](TFilterGrid*& grid, TEditableRowsModel*& rows, const char* name,
                        const QSet<int>& checks) {
        grid = new TFilterGrid(this);
        grid->setObjectName(QLatin1String(name));
        rows = new TEditableRowsModel(this);
        rows->SetCheckColumns(checks);
        grid->View()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
        grid->SetSourceModel(rows);
        grid->SetFilterColumns({}, {});
    };
    setUp(gridScaleTableView, m_scaleRows, "gridScaleTableView", {ColumnScaleActive});
    setUp(gridScaleWeightTypesTableView, m_assignmentRows, "gridScaleWeightTypesTableView",
          {ColumnScaleWeightTypeIsActive, ColumnScaleWeightTypeIsDefault});
    setUp(gridWeightTypesTableView, m_typeRows, "gridWeightTypesTableView", {ColumnWeightTypesIsActive});
    setUp(gridWeightAttrTypesTableView, m_attributeRows, "gridWeightAttrTypesTableView",
          {ColumnAttrIsActive});
    gridScaleTableView->SetFilterColumns({ColumnScaleName}, {ColumnScaleName});
    gridWeightTypesTableView->SetFilterColumns({ColumnWeightTypesName}, {ColumnWeightTypesName});

    // These lookups check bounds, so row -1 or a row past the end gives null instead of reading
    // outside the working list. For example, row 5 with 5 scales gives null.
    const auto scale = [this](int row) -> const TScaleWeighting* {
        const auto& scales = m_types.ScalesWorkingList();
        return row >= 0 && row < int(scales.size()) ? scales[std::size_t(row)].get() : nullptr;
    };
    const auto type = [this](int row) -> const TWeightingType* {
        const auto& types = m_types.WeightingTypesWorkingList();
        return row >= 0 && row < int(types.size()) ? types[std::size_t(row)].get() : nullptr;
    };
    // Scale rows are never editable, since the first rule returns false for every row; the second
    // rule maps a row to its item.
    m_scaleRows->SetRules([](int) { return false; },
                          [scale](int row) -> const TItemDBBase* { return scale(row); });
    // The offered types are edited under the scale's author, as adding and removing them are.
    m_assignmentRows->SetRules(
        [this, scale](int) {
            const TScaleWeighting* owner = scale(gridScaleTableView->CurrentSourceRow());
            return owner && m_access.HasAccess(owner->IdAuthor(), TRights::WeighingTypes);
        },
        [this](int row) -> const TItemDBBase* { return m_types.AssignmentsSource()->Item(row); });
    // Each weighing type row is judged on its own item. A row past the end passes null to
    // WeightingTypeRowEditable.
    m_typeRows->SetRules([this, type](int row) { return WeightingTypeRowEditable(m_access, type(row)); },
                         [type](int row) -> const TItemDBBase* { return type(row); });
    // Attribute rows are editable exactly when the currently selected weighing type is, whichever
    // attribute row is asked about.
    m_attributeRows->SetRules(
        [this, type](int) {
            return WeightingTypeRowEditable(m_access, type(gridWeightTypesTableView->CurrentSourceRow()));
        },
        [this](int row) -> const TItemDBBase* { return m_types.AttributesSource()->Item(row); });
    // The attribute type and data type columns choose from lists that FillLookups rebuilds.
    m_attributeRows->SetLookup(ColumnAttrTypeID,
                               [this](int) -> const TLookupItems& { return m_attributeChoices; });
    m_attributeRows->SetLookup(ColumnAttrDataTypeID,
                               [this](int) -> const TLookupItems& { return m_dataTypes; });
    // The kind choices depend on the row's own data type. A row with no item passes 0, and
    // KindChoices picks from the dictionary kinds and the element type kinds.
    m_attributeRows->SetLookup(ColumnAttrKind, [this](int row) -> const TLookupItems& {
        const TWeightingAttribType* link = m_types.AttributesSource()->Item(row);
        return KindChoices(link ? link->IdDictDataType() : 0, m_dictionaryKinds, m_elementTypeKinds);
    });

    // Both delegates are owned by the form and set on one column each: the type name column and
    // the attribute type column.
    m_nameDelegate = new TTypeNameDelegate(this);
    m_attributeDelegate = new TLookupDelegate(true, this);
    gridWeightTypesTableView->View()->setItemDelegateForColumn(ColumnWeightTypesName, m_nameDelegate);
    gridWeightAttrTypesTableView->View()->setItemDelegateForColumn(ColumnAttrTypeID, m_attributeDelegate);
    // A change of the current scale or weighing type binds that master's detail grid to the newly
    // focused item.
    connect(gridScaleTableView, &TFilterGrid::CurrentChanged, this, &TFormWeightingTypes::ShowAssignmentsOf);
    connect(gridWeightTypesTableView, &TFilterGrid::CurrentChanged, this,
            &TFormWeightingTypes::ShowAttributesOf);
}

void TFormWeightingTypes::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    layout->addWidget(MakeHeader(this, {cxLabel1}));

    // Builds one pane: its toolbar, a bold caption, and a vertical splitter with the master grid
    // above the detail grid. The bar and grids are reparented into the pane.
    auto makePane = [this](QToolBar* bar, QLabel*& caption, TFilterGrid* master, TFilterGrid* detail) {
        auto* pane = new QWidget(this);
        auto* paneLayout = new QVBoxLayout(pane);
        paneLayout->setContentsMargins(0, 0, 0, 0);
        paneLayout->setSpacing(3);
        bar->setParent(pane);
        paneLayout->addWidget(bar);
        caption = new QLabel(pane);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setContentsMargins(8, 0, 8, 0);
        paneLayout->addWidget(caption);
        auto* splitter = new QSplitter(Qt::Vertical, pane);
        master->setParent(splitter);
        detail->setParent(splitter);
        splitter->addWidget(master);
        splitter->addWidget(detail);
        paneLayout->addWidget(splitter, 1);
        return pane;
    };
    dxBarManagerWeightTypeBar1 = MakeBar(this, "dxBarManagerWeightTypeBar1");
    dxBarManagerWeightTypeBar1->addAction(actClose);
    dxBarManagerWeightTypeBar1->addSeparator();
    dxBarManagerWeightTypeBar1->addAction(actScaleWeightTypeRefresh);
    dxBarManagerWeightTypeBar1->addAction(actScaleWeightTypeSave);
    dxBarManagerWeightTypeBar2 = MakeBar(this, "dxBarManagerWeightTypeBar2");
    dxBarManagerWeightTypeBar2->addAction(actWeightTypeRefresh);
    dxBarManagerWeightTypeBar2->addSeparator();
    for (QAction* action : {actWeightTypeAdd, actWeightTypesDel, actAttribAdd, actAttribDel})
        dxBarManagerWeightTypeBar2->addAction(action);
    dxBarManagerWeightTypeBar2->addSeparator();
    dxBarManagerWeightTypeBar2->addAction(actWeightTypeSave);
    // The vertical, icon-only bar sits between the two panes, and the stretches above and below it
    // keep it centred in height.
    pnlMoveButtons = MakeBar(this, "pnlMoveButtons");
    pnlMoveButtons->setOrientation(Qt::Vertical);
    pnlMoveButtons->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* action : {actScaleWeightTypeAdd, actScaleWeightTypeDel, actAttrMoveUp, actAttrMoveDown})
        pnlMoveButtons->addAction(action);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 4, 6, 6);
    // The weighing types' bar has three times the scales' buttons.
    body->addWidget(
        makePane(dxBarManagerWeightTypeBar1, lblScales, gridScaleTableView, gridScaleWeightTypesTableView),
        2);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(pnlMoveButtons);
    middle->addStretch(1);
    body->addLayout(middle);
    // The stretch factors 2 and 3 give the scales pane two fifths of the spare width and the
    // weighing types pane three fifths.
    body->addWidget(makePane(dxBarManagerWeightTypeBar2, lblWeightTypes, gridWeightTypesTableView,
                             gridWeightAttrTypesTableView),
                    3);
    layout->addLayout(body, 1);
}

// Rebuilds every choice list from the catalogue and the dictionaries. The data types come from the
// entries of dictionary 4. Repainting the attribute grid afterwards makes its lookup cells show
// text from the new lists.
void TFormWeightingTypes::FillLookups()
{
    m_attributeChoices = WeighingAttributeChoices(m_catalogue.GetAttributeTypes());
    TItemList<TDictionaryItem> dataTypes;
    m_dictionaries.GetDictionaryEntries(dataTypes, 4);
    m_dataTypes = LookupItems(dataTypes);
    TItemList<TDictionary> dictionaries;
    m_dictionaries.GetUserDictionaries(dictionaries);
    m_dictionaryKinds = LookupItems(dictionaries);
    TItemList<TElementType> elementTypes;
    m_catalogue.GetElementTypeList(elementTypes);
    m_elementTypeKinds = LookupItems(elementTypes);
    gridWeightAttrTypesTableView->View()->viewport()->update();
}

// The current row is read before the source is swapped. ShowAssignmentsOf(-1) first unfocuses the
// scale, so the detail grid does not keep the old scale's assignments while the master resets.
// Example: if row 7 was current and only 5 scales come back, row 0 is focused.
void TFormWeightingTypes::RebindScales()
{
    const int current = gridScaleTableView->CurrentSourceRow();
    m_scaleRows->setSourceModel(m_types.GetScalesSource());
    ShowAssignmentsOf(-1);
    // The scale chosen before stays chosen, or else the first, so its types show at once.
    const int count = m_scaleRows->rowCount();
    FocusRow(gridScaleTableView, current >= 0 && current < count ? current : 0, ColumnScaleName, false,
             false);
    ShowAssignmentsOf(gridScaleTableView->CurrentSourceRow());
}

// Follows the same steps as RebindScales for weighing types and their attributes: remember the
// row, unfocus, rebind, refocus the old row or row 0, then show that type's attributes.
void TFormWeightingTypes::RebindWeightingTypes()
{
    const int current = gridWeightTypesTableView->CurrentSourceRow();
    m_typeRows->setSourceModel(m_types.GetWeightingTypesSource());
    ShowAttributesOf(-1);
    const int count = m_typeRows->rowCount();
    FocusRow(gridWeightTypesTableView, current >= 0 && current < count ? current : 0, ColumnWeightTypesName,
             false, false);
    ShowAttributesOf(gridWeightTypesTableView->CurrentSourceRow());
}

// The manager is told which scale is focused before its assignments source is fetched, because
// that source depends on the focus. The columns are arranged again so the settings apply to the
// newly bound source.
void TFormWeightingTypes::ShowAssignmentsOf(int scaleRow)
{
    m_types.SetFocusedScale(scaleRow);
    m_assignmentRows->setSourceModel(m_types.AssignmentsSource());
    ArrangeColumns();
}

// Works like ShowAssignmentsOf, but for the focused weighing type and its attributes source.
void TFormWeightingTypes::ShowAttributesOf(int typeRow)
{
    m_types.SetFocusedWeightingType(typeRow);
    m_attributeRows->setSourceModel(m_types.AttributesSource());
    ArrangeColumns();
}

// Leaves alone any grid that has no model or no columns yet, such as a detail grid before its
// first bind. Otherwise it hides the given columns, stretches one, and fixes the rest to 70
// pixels.
void TFormWeightingTypes::ArrangeColumns()
{
    auto arrange = [](TFilterGrid* grid, const QList<int>& hidden, int stretch, const QList<int>& fixed) {
        QTableView* view = grid->View();
        if (!view->model() || view->model()->columnCount() == 0)
            return;
        for (int column : hidden)
            view->setColumnHidden(column, true);
        view->horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
        for (int column : fixed) {
            view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
            view->setColumnWidth(column, 70);
        }
    };
    arrange(gridScaleTableView,
            {ColumnScaleID, ColumnScaleIsModified, ColumnScaleIsDeleted, ColumnScaleAuthorID},
            ColumnScaleName, {ColumnScaleActive});
    arrange(gridScaleWeightTypesTableView,
            {ColumnScaleWeightTypeID, ColumnScaleWeightTypeIsModified, ColumnScaleWeightTypeIsDeleted},
            ColumnScaleWeightTypeName, {ColumnScaleWeightTypeIsActive, ColumnScaleWeightTypeIsDefault});
    arrange(gridWeightTypesTableView,
            {ColumnWeightTypesID, ColumnWeightTypesIsModified, ColumnWeightTypesIsDeleted,
             ColumnWeightTypesAuthorID},
            ColumnWeightTypesName, {ColumnWeightTypesIsActive});
    arrange(gridWeightAttrTypesTableView,
            {ColumnAttrWeightID, ColumnAttrIsActive, ColumnAttrIsModified, ColumnAttrIsDeleted},
            ColumnAttrTypeID, {});
}

// Posts the open edit in any of the four grids and returns the grid holding the focus. The delete
// actions compare the result with the grid they act on.
TFilterGrid* TFormWeightingTypes::PostEdits()
{
    return TypeWindows::PostEdits(this, {gridScaleTableView, gridScaleWeightTypesTableView,
                                         gridWeightTypesTableView, gridWeightAttrTypesTableView});
}

void TFormWeightingTypes::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormWeightingTypes::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

// Clears both filters so every row shows again. It sets the manager's reload flag for scales
// before rebinding, because rebinding asks the manager for the scales source again.
void TFormWeightingTypes::ActScaleWeightTypeRefresh()
{
    gridScaleTableView->ClearFilter();
    gridScaleWeightTypesTableView->ClearFilter();
    m_types.SetReloadScales(true);
    RebindScales();
}

// Also refills the lookups, because the attribute and kind choices come from the catalogue and the
// dictionaries, which may have changed too.
void TFormWeightingTypes::ActWeightTypeRefresh()
{
    gridWeightTypesTableView->ClearFilter();
    gridWeightAttrTypesTableView->ClearFilter();
    m_types.SetReloadWeightingTypes(true);
    RebindWeightingTypes();
    FillLookups();
}

// Runs the scales refresh and then the weighing types refresh.
void TFormWeightingTypes::ActWeightTypeScaleRefresh()
{
    ActScaleWeightTypeRefresh();
    ActWeightTypeRefresh();
}

// On failure it shows a warning and returns false without reloading anything. On success the
// guarded pointer turns null if the window is deleted while the message is shown, and then nothing
// of it is touched. Mode 1 reloads only the scales (1 != 2 holds, but 1 != 1 fails), mode 2 only
// the weighing types, and mode 0 both.
bool TFormWeightingTypes::SaveAndReload(int mode)
{
    PostEdits();
    const TResultRec result = m_types.SaveWeightingTypes(mode);
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        return false;
    }
    const QPointer<TFormWeightingTypes> self(this);
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return false;
    if (mode != 2)
        ActScaleWeightTypeRefresh();
    if (mode != 1)
        ActWeightTypeRefresh();
    return true;
}

void TFormWeightingTypes::ActScaleWeightTypeSave()
{
    SaveAndReload(1);
}

void TFormWeightingTypes::ActWeightTypeSave()
{
    SaveAndReload(2);
}

void TFormWeightingTypes::ActWeightTypeScaleSave()
{
    SaveAndReload(0);
}

// The filter is cleared so the new row cannot be hidden by it. The manager's Status is taken as
// the new row, and that row is focused in its name column.
void TFormWeightingTypes::ActWeightTypeAdd()
{
    PostEdits();
    gridWeightTypesTableView->ClearFilter();
    const TResultRec result = m_types.AddWeightingType();
    FocusRow(gridWeightTypesTableView, result.Status, ColumnWeightTypesName, true);
}

// Deleting works only when the weighing types grid has the focus. The current source row is then
// passed to the manager, and a failure is shown as an error.
void TFormWeightingTypes::ActWeightTypesDel()
{
    if (PostEdits() != gridWeightTypesTableView) {
        ShowWarning(TAccessTexts::SelectToDelete(), this);
        return;
    }
    const TResultRec result = m_types.DeleteWeightingType(gridWeightTypesTableView->CurrentSourceRow());
    if (!result.Success)
        ShowError(result.ErrorMessage, this);
}

// The manager's Status is the new attribute row, which is focused in its attribute type column. On
// failure the manager's message is shown as a warning instead.
void TFormWeightingTypes::ActAttribAdd()
{
    PostEdits();
    const TResultRec result = m_types.AddTypeAttribute();
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        return;
    }
    FocusRow(gridWeightAttrTypesTableView, result.Status, ColumnAttrTypeID, true);
}

void TFormWeightingTypes::ActAttribDel()
{
    if (PostEdits() != gridWeightAttrTypesTableView) {
        ShowWarning(TAccessTexts::SelectToDelete(), this);
        return;
    }
    const TResultRec result = m_types.DeleteTypeAttribute(gridWeightAttrTypesTableView->CurrentSourceRow());
    if (!result.Success)
        ShowError(result.ErrorMessage, this);
}

void TFormWeightingTypes::ActAttrMoveUp()
{
    MoveAttribute(-1);
}

void TFormWeightingTypes::ActAttrMoveDown()
{
    MoveAttribute(1);
}

// A negative step calls MoveAttributeUp, and any other step calls MoveAttributeDown. For example,
// ActAttrMoveUp passes -1. The grid that had the focus and the warning text go to MoveRow together
// with the move.
void TFormWeightingTypes::MoveAttribute(int step)
{
    TFilterGrid* focused = PostEdits();
    const auto move = [this, step](int row, QString* warning) {
        return step < 0 ? m_types.MoveAttributeUp(row, warning) : m_types.MoveAttributeDown(row, warning);
    };
    //% "Select weighing attribute on list!"
    MoveRow(this, gridWeightAttrTypesTableView, focused, step, ColumnAttrTypeID, move,
            qtTrId("strtxtFormWeightingTypes003"));
}

// A weighing type must be selected within the working list, and it must have a nonzero Id before
// it can be offered on a scale. A failure whose message is empty shows nothing. On success, Status
// is the new assignment row, which gets the focus.
void TFormWeightingTypes::ActScaleWeightTypeAdd()
{
    PostEdits();
    const int row = gridWeightTypesTableView->CurrentSourceRow();
    if (row < 0 || row >= int(m_types.WeightingTypesWorkingList().size())) {
        //% "Select weighing type on list!"
        ShowWarning(qtTrId("strtxtFormWeightingTypes002"), this);
        return;
    }
    const TWeightingType& type = *m_types.WeightingTypesWorkingList()[std::size_t(row)];
    if (type.Id() == 0) {
        //% "To add selected weighing type, first you have to save it"
        ShowWarning(qtTrId("strtxtFormWeightingTypes001"), this);
        return;
    }
    const TResultRec result = m_types.AddTypeToScale(type);
    if (!result.Success) {
        if (!result.ErrorMessage.isEmpty())
            ShowWarning(result.ErrorMessage, this);
        return;
    }
    FocusRow(gridScaleWeightTypesTableView, result.Status, ColumnScaleWeightTypeName, false);
}

// Removing a type from a scale works only when the assignment grid has the focus. A failure is
// shown as a warning here, not as an error.
void TFormWeightingTypes::ActScaleWeightTypeDel()
{
    if (PostEdits() != gridScaleWeightTypesTableView) {
        ShowWarning(TAccessTexts::SelectToDelete(), this);
        return;
    }
    const TResultRec result =
        m_types.DeleteScaleAssignment(gridScaleWeightTypesTableView->CurrentSourceRow());
    if (!result.Success)
        ShowWarning(result.ErrorMessage, this);
}

// Sets the window title, the captions, the texts and tooltips of every action, and the grid
// headers through the models. It runs once at construction and again on every language change.
void TFormWeightingTypes::Retranslate()
{
    setWindowTitle(tr("Weighing types"));
    cxLabel1->setText(tr("You can manage data used in weighing process"));
    dxBarManagerWeightTypeBar1->setWindowTitle(tr("Scales"));
    dxBarManagerWeightTypeBar2->setWindowTitle(tr("Weighing types"));
    lblScales->setText(tr("Scales"));
    lblWeightTypes->setText(tr("Weighing types"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    for (const TText& t :
         {TText{actClose, tr("Close"), tr("Close window")},
          TText{actScaleWeightTypeRefresh, tr("Refresh"), tr("Refresh scales list")},
          TText{actScaleWeightTypeSave, tr("Save"), tr("Save scales list")},
          TText{actWeightTypeRefresh, tr("Refresh"), tr("Refresh weighing types list")},
          TText{actWeightTypeSave, tr("Save"), tr("Save weighing types list")},
          TText{actWeightTypeScaleRefresh, tr("Refresh"), tr("Refresh")},
          TText{actWeightTypeScaleSave, tr("Save"), tr("Save")},
          TText{actWeightTypeAdd, tr("Add type"), tr("Add new weighing type")},
          TText{actWeightTypesDel, tr("Delete type"), tr("Delete weighing type")},
          TText{actAttribAdd, tr("Add attribute"), tr("Add attribute to type")},
          TText{actAttribDel, tr("Delete attribute"), tr("Delete attribute")},
          TText{actAttrMoveUp, tr("Move attribute up"), tr("Move attribute up")},
          TText{actAttrMoveDown, tr("Move attribute down"), tr("Move attribute down")},
          TText{actScaleWeightTypeAdd, tr("Add type to scale"), tr("Add type to scale")},
          TText{actScaleWeightTypeDel, tr("Delete type from scale"), tr("Delete type from scale")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    m_scaleRows->SetHeader(ColumnScaleName, tr("Scale name"));
    m_scaleRows->SetHeader(ColumnScaleActive, tr("Active"));
    m_assignmentRows->SetHeader(ColumnScaleWeightTypeName, tr("Weighing type's name"));
    m_assignmentRows->SetHeader(ColumnScaleWeightTypeIsActive, tr("Active"));
    m_assignmentRows->SetHeader(ColumnScaleWeightTypeIsDefault, tr("Default"));
    m_typeRows->SetHeader(ColumnWeightTypesName, tr("Weighing type's name"));
    m_typeRows->SetHeader(ColumnWeightTypesIsActive, tr("Active"));
    m_attributeRows->SetHeader(ColumnAttrTypeID, tr("Attribute name"));
    m_attributeRows->SetHeader(ColumnAttrDataTypeID, tr("Data type"));
    m_attributeRows->SetHeader(ColumnAttrKind, tr("Kind"));
}

// The texts are retranslated before the event goes on to the base class.
void TFormWeightingTypes::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

// Posts any open cell edit first, so a change still being typed counts as unsaved.
bool TFormWeightingTypes::HasUnsavedChanges()
{
    PostEdits();
    return m_types.HasUnsavedChanges();
}

// Saves both halves in mode 0 and returns false if the save fails or the window is deleted
// meanwhile.
bool TFormWeightingTypes::SaveUnsavedChanges()
{
    return SaveAndReload(0);
}

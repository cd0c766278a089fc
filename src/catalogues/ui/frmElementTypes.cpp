/*
 * Edits element types, attribute types and the links that give an element type its attributes,
 * side by side in three grids. Each grid shows a TEditableRowsModel over a source taken from the
 * catalogue manager; row rules look items up in the manager's working lists, and choosing an
 * element type row sets the manager's focused type and binds the link grid again. Before each
 * command, pending cell edits are posted. Saving goes through Save with a mode: 1 for element
 * types, 2 for attribute types, 0 for both. Afterwards the side that was saved is reloaded
 * together with the lookups. The window exists at most once, through a static pointer cleared by
 * its destructor.
 */
#include "frmElementTypes.h"

#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "data/uAccessRights.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"
#include "uTypeGridEditors.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TypeWindows;

namespace {
// The single instance pointer shared by Instance, Existing and the destructor.
TFormElementTypes*& Slot()
{
    static TFormElementTypes* instance = nullptr;
    return instance;
}
} // namespace

TFormElementTypes* TFormElementTypes::Instance(TManagerElemAttribTypes& catalogue,
                                               TManagerDictionaries& dictionaries, IAccessRights& access,
                                               QWidget* parent)
{
    // An existing window is returned as it is; the new arguments are ignored.
    if (!Slot())
        Slot() = new TFormElementTypes(catalogue, dictionaries, access, parent);
    return Slot();
}

TFormElementTypes* TFormElementTypes::Existing()
{
    return Slot();
}

TFormElementTypes::TFormElementTypes(TManagerElemAttribTypes& catalogue, TManagerDictionaries& dictionaries,
                                     IAccessRights& access, QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_catalogue(catalogue), m_dictionaries(dictionaries), m_access(access)
{
    setObjectName(QStringLiteral("TFormElementTypes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 500);
    // The grids are built before the layout, which reparents them into splitters. The labels and
    // bars that Retranslate needs exist only after BuildLayout.
    BuildActions();
    BuildGrids();
    BuildLayout();

    // Read-only operators look but change nothing.
    const bool canEdit = m_access.GetAccessLevel(TRights::ElementTypes) > TAccessLevels::ReadOnly;
    // Every editing action follows the element type right. Close and the refresh actions stay
    // enabled.
    for (QAction* action :
         {actElemTypeAddItem, actElemTypesDelItem, actElemTypesSave, actAttribSave, actElemTypeAttribSave,
          actElemAttribAdd, actElemAttribDel, actAttribAdd, actAttribDel, actAttrMoveUp, actAttrMoveDown})
        action->setEnabled(canEdit);

    Retranslate();
    // Lookups are filled before the attribute grid is bound, so its data type and kind cells can
    // show names at once.
    FillLookups();
    RebindElementTypes();
    RebindAttributeTypes();
    resize(960, 600);
}

TFormElementTypes::~TFormElementTypes()
{
    if (Slot() == this)
        Slot() = nullptr;
    // Leaving the window also clears the manager's working lists.
    m_catalogue.ClearWorkingLists();
}

void TFormElementTypes::BuildActions()
{
    // Actions are only created here; BuildLayout places them on the bars.
    auto make = [this](const char* name, QStyle::StandardPixmap icon, void (TFormElementTypes::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    using F = TFormElementTypes;
    actClose = make("actClose", QStyle::SP_DialogCloseButton, &F::ActClose);
    actElemTypesRefresh = make("actElemTypesRefresh", QStyle::SP_BrowserReload, &F::ActElemTypesRefresh);
    actElemTypesSave = make("actElemTypesSave", QStyle::SP_DialogSaveButton, &F::ActElemTypesSave);
    actElemTypeAddItem = make("actElemTypeAddItem", QStyle::SP_FileDialogNewFolder, &F::ActElemTypeAddItem);
    actElemTypesDelItem = make("actElemTypesDelItem", QStyle::SP_TrashIcon, &F::ActElemTypesDelItem);
    actElemAttribAdd = make("actElemAttribAdd", QStyle::SP_ArrowLeft, &F::ActElemAttribAdd);
    actElemAttribDel = make("actElemAttribDel", QStyle::SP_ArrowRight, &F::ActElemAttribDel);
    actAttrMoveUp = make("actAttrMoveUp", QStyle::SP_ArrowUp, &F::ActAttrMoveUp);
    actAttrMoveDown = make("actAttrMoveDown", QStyle::SP_ArrowDown, &F::ActAttrMoveDown);
    actAttribRefresh = make("actAttribRefresh", QStyle::SP_BrowserReload, &F::ActAttribRefresh);
    actAttribAdd = make("actAttribAdd", QStyle::SP_FileIcon, &F::ActAttribAdd);
    actAttribDel = make("actAttribDel", QStyle::SP_TrashIcon, &F::ActAttribDel);
    actAttribSave = make("actAttribSave", QStyle::SP_DialogSaveButton, &F::ActAttribSave);
    actElemTypeAttribRefresh =
        make("actElemTypeAttribRefresh", QStyle::SP_BrowserReload, &F::ActElemTypeAttribRefresh);
    actElemTypeAttribSave =
        make("actElemTypeAttribSave", QStyle::SP_DialogSaveButton, &F::ActElemTypeAttribSave);
    // Saving and refreshing both sides at once has no button of its own.
    addAction(actElemTypeAttribRefresh);
    addAction(actElemTypeAttribSave);
}

void TFormElementTypes::BuildGrids()
{
    // Editing starts on a double click, on the edit key or on any typed key. All filter columns
    // are cleared first; the two lists with names then get a name filter below.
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
    setUp(gridElemTypesTableView, m_typeRows, "gridElemTypesTableView", {ColumnElemTypeActive});
    setUp(gridElemAttribTypesTableView, m_linkRows, "gridElemAttribTypesTableView", {});
    setUp(gridAttribTypesTableView, m_attributeRows, "gridAttribTypesTableView", {ColumnAttrIsActive});
    gridElemTypesTableView->SetFilterColumns({ColumnElemTypeName}, {ColumnElemTypeName});
    gridAttribTypesTableView->SetFilterColumns({ColumnAttrName}, {ColumnAttrName});

    // Rows outside the working list give null, which the rules below treat as no item.
    const auto type = [this](int row) -> const TElementType* {
        const auto& types = m_catalogue.ElementTypesWorkingList();
        return row >= 0 && row < int(types.size()) ? types[std::size_t(row)].get() : nullptr;
    };
    const auto attribute = [this](int row) -> const TAttributeType* {
        const auto& types = m_catalogue.AttributeTypesWorkingList();
        return row >= 0 && row < int(types.size()) ? types[std::size_t(row)].get() : nullptr;
    };
    m_typeRows->SetRules(
        [this, type](int row) { return CatalogueRowEditable(m_access, type(row), TRights::ElementTypes); },
        [type](int row) -> const TItemDBBase* { return type(row); });
    // A link row is editable exactly when the element type chosen in the upper grid is, whatever
    // the link row.
    m_linkRows->SetRules(
        [this, type](int) {
            return CatalogueRowEditable(m_access, type(gridElemTypesTableView->CurrentSourceRow()),
                                        TRights::ElementTypes);
        },
        [this](int row) -> const TItemDBBase* { return m_catalogue.ElemAttribTypesSource()->Item(row); });
    m_attributeRows->SetRules(
        [this, attribute](int row) {
            return CatalogueRowEditable(m_access, attribute(row), TRights::ElementTypes);
        },
        [attribute](int row) -> const TItemDBBase* { return attribute(row); });
    // The data type and kind columns have rules of their own; any other column of an existing item
    // is editable, and a missing item refuses all columns.
    m_attributeRows->SetCellRule([attribute](int row, int column) {
        const TAttributeType* item = attribute(row);
        if (!item)
            return false;
        if (column == ColumnAttrType)
            return AttributeTypeDataTypeEditable(*item);
        if (column == ColumnAttrKind)
            return AttributeTypeKindEditable(*item);
        return true;
    });
    m_attributeRows->SetLookup(ColumnAttrType, [this](int) -> const TLookupItems& { return m_dataTypes; });
    // The kind choices depend on the row's data type id, which is 0 when the row has no item.
    m_attributeRows->SetLookup(ColumnAttrKind, [this, attribute](int row) -> const TLookupItems& {
        const TAttributeType* item = attribute(row);
        return KindChoices(item ? item->IdDictDataType() : 0, m_dictionaryKinds, m_elementTypeKinds);
    });

    m_typeNameDelegate = new TTypeNameDelegate(this);
    m_attributeNameDelegate = new TTypeNameDelegate(this);
    m_dataTypeDelegate = new TLookupDelegate(false, this);
    m_kindDelegate = new TLookupDelegate(false, this);
    gridElemTypesTableView->View()->setItemDelegateForColumn(ColumnElemTypeName, m_typeNameDelegate);
    QTableView* attributes = gridAttribTypesTableView->View();
    attributes->setItemDelegateForColumn(ColumnAttrName, m_attributeNameDelegate);
    attributes->setItemDelegateForColumn(ColumnAttrType, m_dataTypeDelegate);
    attributes->setItemDelegateForColumn(ColumnAttrKind, m_kindDelegate);
    // Choosing another element type shows that type's attributes in the link grid.
    connect(gridElemTypesTableView, &TFilterGrid::CurrentChanged, this, &TFormElementTypes::ShowLinksOf);
}

void TFormElementTypes::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel2 = new QLabel(this);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    layout->addWidget(MakeHeader(this, {cxLabel1, cxLabel2}));

    // Moves the bar and the grids into one pane: the bar, a bold caption, then the grids in a
    // vertical splitter that takes the remaining height.
    auto makePane = [this](QToolBar* bar, QLabel*& caption, const QList<QWidget*>& grids) {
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
        for (QWidget* grid : grids) {
            grid->setParent(splitter);
            splitter->addWidget(grid);
        }
        paneLayout->addWidget(splitter, 1);
        return pane;
    };
    bmbElementTypes = MakeBar(this, "bmbElementTypes");
    bmbElementTypes->addAction(actClose);
    bmbElementTypes->addSeparator();
    for (QAction* action : {actElemTypesRefresh, actElemTypeAddItem, actElemTypesDelItem})
        bmbElementTypes->addAction(action);
    bmbElementTypes->addSeparator();
    bmbElementTypes->addAction(actElemTypesSave);
    dxBarManagerElemTypesBar1 = MakeBar(this, "dxBarManagerElemTypesBar1");
    for (QAction* action : {actAttribRefresh, actAttribAdd, actAttribDel})
        dxBarManagerElemTypesBar1->addAction(action);
    dxBarManagerElemTypesBar1->addSeparator();
    dxBarManagerElemTypesBar1->addAction(actAttribSave);
    pnlMoveButtons = MakeBar(this, "pnlMoveButtons");
    pnlMoveButtons->setOrientation(Qt::Vertical);
    pnlMoveButtons->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* action : {actElemAttribAdd, actElemAttribDel, actAttrMoveUp, actAttrMoveDown})
        pnlMoveButtons->addAction(action);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(
        makePane(bmbElementTypes, lblElemTypes, {gridElemTypesTableView, gridElemAttribTypesTableView}), 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(pnlMoveButtons);
    middle->addStretch(1);
    body->addLayout(middle);
    body->addWidget(makePane(dxBarManagerElemTypesBar1, lblAttribTypes, {gridAttribTypesTableView}), 1);
    layout->addLayout(body, 1);
}

void TFormElementTypes::FillLookups()
{
    TItemList<TDictionaryItem> dataTypes;
    m_dictionaries.GetDictionaryEntries(dataTypes, 4);
    m_dataTypes = LookupItems(dataTypes);
    TItemList<TDictionary> dictionaries;
    m_dictionaries.GetUserDictionaries(dictionaries);
    m_dictionaryKinds = LookupItems(dictionaries);
    TItemList<TElementType> elementTypes;
    m_catalogue.GetElementTypeList(elementTypes);
    m_elementTypeKinds = LookupItems(elementTypes);
    gridAttribTypesTableView->View()->viewport()->update();
}

void TFormElementTypes::RebindElementTypes()
{
    // The source row chosen before is kept as a number, not as an item.
    const int current = gridElemTypesTableView->CurrentSourceRow();
    m_typeRows->setSourceModel(m_catalogue.GetElementTypesSource());
    // The focused type is cleared before the old row is chosen again. For example, if row 5 was
    // chosen and the list now has 3 rows, row 0 is chosen.
    ShowLinksOf(-1);
    // The type chosen before stays chosen, or else the first, so its attributes show at once.
    const int count = m_typeRows->rowCount();
    FocusRow(gridElemTypesTableView, current >= 0 && current < count ? current : 0, ColumnElemTypeName, false,
             false);
    ShowLinksOf(gridElemTypesTableView->CurrentSourceRow());
}

void TFormElementTypes::RebindAttributeTypes()
{
    m_attributeRows->setSourceModel(m_catalogue.GetAttributeTypesSource());
    ArrangeColumns();
}

void TFormElementTypes::ShowLinksOf(int typeRow)
{
    // The focused type must be set before the link source is read, because the manager answers
    // that source for the focused type.
    m_catalogue.SetFocusedElementType(typeRow);
    m_linkRows->setSourceModel(m_catalogue.ElemAttribTypesSource());
    ArrangeColumns();
}

void TFormElementTypes::ArrangeColumns()
{
    // Nothing is arranged while a grid has no model or no columns, since the column numbers would
    // not exist yet. Internal columns are hidden, the name column stretches and check columns are
    // fixed at 70 pixels.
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
    arrange(gridElemTypesTableView,
            {ColumnElemTypeID, ColumnElemTypeIsModified, ColumnElemTypeIsDeleted, ColumnElemTypeAuthorID},
            ColumnElemTypeName, {ColumnElemTypeActive});
    arrange(gridElemAttribTypesTableView,
            {ColumnElemAttribID, ColumnElemAttribIsModified, ColumnElemAttribIsDeleted}, ColumnElemAttribName,
            {});
    arrange(gridAttribTypesTableView,
            {ColumnAttrID, ColumnAttrIsModified, ColumnAttrIsDeleted, ColumnAttrAuthorID}, ColumnAttrName,
            {ColumnAttrIsActive});
}

// Returns the grid given by TypeWindows::PostEdits. ActElemAttribDel and MoveAttribute use it to
// tell which grid the command came from.
TFilterGrid* TFormElementTypes::PostEdits()
{
    return TypeWindows::PostEdits(
        this, {gridElemTypesTableView, gridElemAttribTypesTableView, gridAttribTypesTableView});
}

void TFormElementTypes::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormElementTypes::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

// Lookups are filled again after the reload because the kind lookup holds the names of the element
// types.
void TFormElementTypes::ActElemTypesRefresh()
{
    gridElemTypesTableView->ClearFilter();
    gridElemAttribTypesTableView->ClearFilter();
    m_catalogue.SetReloadElementTypes(true);
    RebindElementTypes();
    FillLookups();
}

void TFormElementTypes::ActAttribRefresh()
{
    gridAttribTypesTableView->ClearFilter();
    m_catalogue.SetReloadAttributeTypes(true);
    RebindAttributeTypes();
    FillLookups();
}

void TFormElementTypes::ActElemTypeAttribRefresh()
{
    ActElemTypesRefresh();
    ActAttribRefresh();
}

// Mode 1 saves the element types, mode 2 the attribute types, and mode 0 both. Edits are posted
// first, so a cell still being edited is saved too.
bool TFormElementTypes::Save(int mode, TFilterGrid* faultGrid)
{
    PostEdits();
    const TResultRec result = m_catalogue.SaveCatalogue(mode);
    // The window may no longer exist when a message returns; self tells, and no member is touched
    // then.
    const QPointer<TFormElementTypes> self(this);
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        if (!self)
            return false;
        // The grid given by the caller gets focus. For mode 0 that is the element types grid.
        faultGrid->View()->setFocus(Qt::OtherFocusReason);
        // Only the attribute types' fault is told by its row (the element types' may be a link's).
        if (mode == 2)
            FocusRow(gridAttribTypesTableView, result.Status, ColumnAttrName, false);
        return false;
    }
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return false;
    // After a successful save only the side that was saved is reloaded: mode 1 reloads the element
    // types, mode 2 the attribute types, and mode 0 both.
    if (mode != 2)
        ActElemTypesRefresh();
    if (mode != 1)
        ActAttribRefresh();
    // The main window's buttons follow the saved element types.
    if (mode != 2 && m_elementTypesSaved)
        m_elementTypesSaved();
    return true;
}

void TFormElementTypes::ActElemTypesSave()
{
    Save(1, gridElemTypesTableView);
}

void TFormElementTypes::ActAttribSave()
{
    Save(2, gridAttribTypesTableView);
}

void TFormElementTypes::ActElemTypeAttribSave()
{
    Save(0, gridElemTypesTableView);
}

// The filter is cleared so the new row can be seen. The row number comes in the result's Status,
// and editing starts in its name cell.
void TFormElementTypes::ActElemTypeAddItem()
{
    PostEdits();
    gridElemTypesTableView->ClearFilter();
    FocusRow(gridElemTypesTableView, m_catalogue.AddElementType().Status, ColumnElemTypeName, true);
}

void TFormElementTypes::ActElemTypesDelItem()
{
    PostEdits();
    // Deletes the item of the current source row; a refusal is shown as an error.
    const TResultRec result = m_catalogue.DeleteElementType(gridElemTypesTableView->CurrentSourceRow());
    if (!result.Success)
        ShowError(result.ErrorMessage, this);
}

void TFormElementTypes::ActElemAttribAdd()
{
    PostEdits();
    // An attribute row must be chosen, and it must already be saved: Id 0 is refused with a
    // request to save it first. On success the link row given in Status is focused.
    const int row = gridAttribTypesTableView->CurrentSourceRow();
    if (row < 0 || row >= int(m_catalogue.AttributeTypesWorkingList().size())) {
        //% "Select element on attribute list!"
        ShowWarning(qtTrId("strtxtFormElementTypes002"), this);
        return;
    }
    const TAttributeType& attribute = *m_catalogue.AttributeTypesWorkingList()[std::size_t(row)];
    if (attribute.Id() == 0) {
        //% "To add selected attribute, first you have to save it"
        ShowWarning(qtTrId("strtxtFormElementTypes001"), this);
        return;
    }
    const TResultRec result = m_catalogue.AddAttributeToElementType(attribute);
    if (!result.Success) {
        ShowError(result.ErrorMessage, this);
        return;
    }
    FocusRow(gridElemAttribTypesTableView, result.Status, ColumnElemAttribName, false);
}

void TFormElementTypes::ActElemAttribDel()
{
    // Deleting a link is done only when the command came from the link grid; otherwise the
    // operator is asked to choose a row.
    if (PostEdits() != gridElemAttribTypesTableView) {
        ShowWarning(TAccessTexts::SelectToDelete(), this);
        return;
    }
    const TResultRec result =
        m_catalogue.DeleteElementTypeAttribute(gridElemAttribTypesTableView->CurrentSourceRow());
    // A row past the end is refused without a text: nothing to tell.
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowError(result.ErrorMessage, this);
}

void TFormElementTypes::ActAttrMoveUp()
{
    MoveAttribute(-1);
}

void TFormElementTypes::ActAttrMoveDown()
{
    MoveAttribute(1);
}

// A step of -1 moves the chosen link up and +1 moves it down. MoveRow gets the focused grid and
// the text to show when no link is chosen.
void TFormElementTypes::MoveAttribute(int step)
{
    TFilterGrid* focused = PostEdits();
    const auto move = [this, step](int row, QString* warning) {
        return step < 0 ? m_catalogue.MoveAttributeUp(row, warning)
                        : m_catalogue.MoveAttributeDown(row, warning);
    };
    //% "Select attribute on elements list!"
    MoveRow(this, gridElemAttribTypesTableView, focused, step, ColumnElemAttribName, move,
            qtTrId("strtxtFormElementTypes003"));
}

void TFormElementTypes::ActAttribAdd()
{
    // Same order as for an element type: post edits, clear the filter, then focus and edit the new
    // row from Status.
    PostEdits();
    gridAttribTypesTableView->ClearFilter();
    FocusRow(gridAttribTypesTableView, m_catalogue.AddAttributeType().Status, ColumnAttrName, true);
}

void TFormElementTypes::ActAttribDel()
{
    PostEdits();
    const TResultRec result = m_catalogue.DeleteAttributeType(gridAttribTypesTableView->CurrentSourceRow());
    if (!result.Success)
        ShowError(result.ErrorMessage, this);
}

void TFormElementTypes::Retranslate()
{
    setWindowTitle(tr("Element types"));
    cxLabel1->setText(tr("You can manage \"element types\" used to create \"data types\" (data set)"));
    cxLabel2->setText(tr("used in weighing process on scale."));
    bmbElementTypes->setWindowTitle(tr("Element types"));
    dxBarManagerElemTypesBar1->setWindowTitle(tr("Attribute types"));
    lblElemTypes->setText(tr("Element types"));
    lblAttribTypes->setText(tr("Attribute types"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    // Each entry pairs an action with its caption and tooltip; the combined refresh and save
    // actions get plain texts.
    for (const TText& t :
         {TText{actClose, tr("Close"), tr("Close window")},
          TText{actElemTypesRefresh, tr("Refresh"), tr("Refresh element types list")},
          TText{actElemTypesSave, tr("Save"), tr("Save element types list")},
          TText{actElemTypeAddItem, tr("Add type"), tr("Add new element type")},
          TText{actElemTypesDelItem, tr("Remove type"), tr("Delete element type")},
          TText{actElemAttribAdd, tr("Add attribute to element"), tr("Add attribute to element")},
          TText{actElemAttribDel, tr("Delete attribute from element"), tr("Delete attribute from element")},
          TText{actAttrMoveUp, tr("Move attribute up"), tr("Move attribute up")},
          TText{actAttrMoveDown, tr("Move attribute down"), tr("Move attribute down")},
          TText{actAttribRefresh, tr("Refresh"), tr("Refresh attributes list")},
          TText{actAttribAdd, tr("Add attribute"), tr("Add new attribute")},
          TText{actAttribDel, tr("Remove attribute"), tr("Delete attribute")},
          TText{actAttribSave, tr("Save"), tr("Save attributes")},
          TText{actElemTypeAttribRefresh, tr("Refresh"), tr("Refresh")},
          TText{actElemTypeAttribSave, tr("Save"), tr("Save")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    m_typeRows->SetHeader(ColumnElemTypeName, tr("Element type name"));
    m_typeRows->SetHeader(ColumnElemTypeActive, tr("Active"));
    m_typeRows->SetHeader(ColumnElemTypeAuthorID, tr("Author"));
    m_linkRows->SetHeader(ColumnElemAttribName, tr("Element attribute name"));
    m_attributeRows->SetHeader(ColumnAttrName, tr("Attribute name"));
    m_attributeRows->SetHeader(ColumnAttrType, tr("Data type"));
    m_attributeRows->SetHeader(ColumnAttrKind, tr("Type"));
    m_attributeRows->SetHeader(ColumnAttrIsActive, tr("Active"));
    m_attributeRows->SetHeader(ColumnAttrAuthorID, tr("Author"));
}

void TFormElementTypes::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

bool TFormElementTypes::HasUnsavedChanges()
{
    // Edits are posted first, so a value still in an open editor counts as a change.
    PostEdits();
    return m_catalogue.HasUnsavedChanges();
}

bool TFormElementTypes::SaveUnsavedChanges()
{
    // Saves both sides; false when the save fails or the window is gone.
    return Save(0, gridElemTypesTableView);
}

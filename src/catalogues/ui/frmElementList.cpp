/*
 * Lists the elements of one element type, or of all types, in a read-only grid with a filter row.
 * The rows pass through a chain: the manager's element source, an equality filter on the type id,
 * TNamedIdsModel, which shows names in place of ids (and thumbnails in a picture column), then
 * TEditableRowsModel and the filter grid. TNamedIdDelegate edits such id cells with a combo box of
 * the same names. The window exists at most once: Instance, Existing and the destructor share one
 * static pointer. Opening an element is left to the callback given to Instance, and ActRefresh
 * marks the manager's list for reloading before binding it again.
 */
#include "frmElementList.h"

#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/uEditableRowsModel.h"
#include "data/uAccessRights.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QMetaMethod>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// Replaces the names of one column. The whole column is then reported as changed, so views repaint
// the new names. An empty model is skipped, because index(-1, column) would be invalid.
void TNamedIdsModel::SetNames(int column, const QList<TItemIdAndName>& names)
{
    m_names.insert(column, names);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

const QList<TItemIdAndName>& TNamedIdsModel::Names(int column) const
{
    // A column without names gets this shared empty list, so the caller always receives a
    // reference that stays valid.
    static const QList<TItemIdAndName> none;
    const auto it = m_names.constFind(column);
    return it == m_names.cend() ? none : *it;
}

// In a picture column the text is suppressed and the decoration is decoded from the cell's
// edit-role bytes. In a named column the display shows the name of the id: id 0 or less shows
// nothing, and an id missing from the list shows as its number (id 7 with no name becomes "7").
// Every other role, including EditRole, passes through unchanged.
QVariant TNamedIdsModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.column() == m_pictureColumn) {
        if (role == Qt::DisplayRole)
            return {};
        if (role == Qt::DecorationRole) {
            const QByteArray bytes = QIdentityProxyModel::data(index, Qt::EditRole).toByteArray();
            if (bytes.isEmpty())
                return {};
            // Painting asks often; the thumbnail is decoded once per content.
            const QString key = QStringLiteral("ortavel-thumbnail-%1-%2").arg(qHash(bytes)).arg(bytes.size());
            QPixmap picture;
            // On a cache miss the bytes are decoded and cached. If decoding fails, an empty pixmap
            // is returned and nothing is cached, so those bytes are tried again on the next paint.
            if (!QPixmapCache::find(key, &picture) && picture.loadFromData(bytes))
                QPixmapCache::insert(key, picture);
            return picture;
        }
    }
    if (role == Qt::DisplayRole && index.isValid() && m_names.contains(index.column())) {
        const int id = QIdentityProxyModel::data(index, Qt::EditRole).toInt();
        if (id <= 0)
            return QString();
        for (const TItemIdAndName& name : m_names[index.column()])
            if (name.Id == id)
                return name.Name;
        return QString::number(id);
    }
    return QIdentityProxyModel::data(index, role);
}

TNamedIdDelegate::TNamedIdDelegate(const TNamedIdsModel& names, int column, QObject* parent)
    : QStyledItemDelegate(parent), m_names(names), m_column(column)
{
}

QWidget* TNamedIdDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const
{
    // The combo is filled when the editor is created, from the names of the delegate's column at
    // that moment.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cmbNamedId"));
    for (const TItemIdAndName& name : m_names.Names(m_column))
        combo->addItem(name.Name, name.Id);
    // A choice is taken at once, so the row shows its type without leaving the cell.
    connect(combo, &QComboBox::activated, this,
            [this, combo] { Q_EMIT const_cast<TNamedIdDelegate*>(this)->commitData(combo); });
    return combo;
}

void TNamedIdDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // findData gives -1 for an id missing from the list, which leaves the combo without a
    // selection; setModelData then writes nothing.
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
}

void TNamedIdDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Without a selection the cell keeps its old value.
    if (combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

namespace {
// The one instance pointer read by Instance and Existing and cleared by the destructor.
TFormElementList*& Slot()
{
    static TFormElementList* instance = nullptr;
    return instance;
}
} // namespace

TFormElementList* TFormElementList::Instance(const TElementWindowsContext& context, int idElementType,
                                             TOpenElement openElement, QWidget* parent)
{
    // Later calls return the existing window and ignore their context, type and callback.
    if (!Slot())
        Slot() = new TFormElementList(context, idElementType, std::move(openElement), parent);
    return Slot();
}

TFormElementList* TFormElementList::Existing()
{
    return Slot();
}

TFormElementList::TFormElementList(const TElementWindowsContext& context, int idElementType,
                                   TOpenElement openElement, QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_context(context), m_idElementType(idElementType),
      m_openElement(std::move(openElement))
{
    setObjectName(QStringLiteral("TFormElementList"));
    // Closing deletes the window, and the destructor clears the slot, so the next Instance builds
    // a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bmbElementList = new QToolBar(this);
    bmbElementList->setObjectName(QStringLiteral("bmbElementList"));
    bmbElementList->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmbElementList->setIconSize(QSize(24, 24));
    layout->addWidget(bmbElementList);
    auto makeAction = [&](const char* name, QStyle::StandardPixmap icon, void (TFormElementList::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        bmbElementList->addAction(action);
        return action;
    };
    actClose = makeAction("actClose", QStyle::SP_DialogCloseButton, &TFormElementList::ActClose);
    bmbElementList->addSeparator();
    actElemRefresh = makeAction("actElemRefresh", QStyle::SP_BrowserReload, &TFormElementList::ActRefresh);
    actElemAddItem = makeAction("actElemAddItem", QStyle::SP_FileIcon, &TFormElementList::ActAddItem);
    actElemEdit = makeAction("actElemEdit", QStyle::SP_FileDialogDetailedView, &TFormElementList::ActEdit);

    gridElementsTableView = new TFilterGrid(this);
    gridElementsTableView->setObjectName(QStringLiteral("gridElementsTableView"));
    layout->addWidget(gridElementsTableView, 1);
    // Elements of the list's type only: an equality filter on the type id, below the names.
    m_typeFilter = new QSortFilterProxyModel(this);
    m_typeFilter->setFilterKeyColumn(ColumnType);
    m_typeFilter->setFilterRole(Qt::EditRole);
    // With type 0 no pattern is set, so every row passes. The anchors make the match exact: for
    // type 1, a row of type 12 does not pass.
    if (m_idElementType > 0)
        m_typeFilter->setFilterRegularExpression(
            QRegularExpression(QStringLiteral("^%1$").arg(m_idElementType)));
    m_names = new TNamedIdsModel(this);
    m_names->setSourceModel(m_typeFilter);
    m_rows = new TEditableRowsModel(this);
    m_rows->setSourceModel(m_names);
    m_rows->SetCheckColumns({ColumnIsActive});
    // The first rule refuses every row, so nothing in the grid counts as editable. The second rule
    // finds the item behind a grid row.
    m_rows->SetRules([](int) { return false; },
                     [this](int row) -> const TItemDBBase* {
                         // The grid row is a row of the type filter, because TNamedIdsModel keeps
                         // rows as they are; mapToSource turns it into a row of the manager's
                         // list.
                         const QModelIndex source = m_typeFilter->mapToSource(m_typeFilter->index(row, 0));
                         // The bound list itself: asking the manager here could reload it mid-paint.
                         auto* elements = static_cast<TDataSourceElements*>(m_typeFilter->sourceModel());
                         // This cast relies on Rebind having bound the manager's elements source.
                         // When no source is bound the result is null.
                         return elements ? elements->Item(source.row()) : nullptr;
                     });
    gridElementsTableView->SetSourceModel(m_rows);
    // Opened for one type, the list filters on the name only.
    if (m_idElementType > 0)
        gridElementsTableView->SetFilterColumns({ColumnName}, {ColumnName});
    else
        gridElementsTableView->SetFilterColumns({ColumnName, ColumnType}, {ColumnName});
    QTableView* view = gridElementsTableView->View();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    // Column -1 drops any sort, so rows show in source order until a header is clicked.
    view->sortByColumn(-1, Qt::AscendingOrder);
    connect(gridElementsTableView, &TFilterGrid::Chosen, this, &TFormElementList::ActEdit);

    // Adding needs rights above read-only; without an access object it stays disabled. ActAddItem
    // checks the action again before opening anything.
    actElemAddItem->setEnabled(m_context.Access &&
                               m_context.Access->GetAccessLevel(TRights::Elements) > TAccessLevels::ReadOnly);
    Retranslate();
    Rebind();
    resize(560, 480);
}

TFormElementList::~TFormElementList()
{
    // Only the registered instance clears the slot.
    if (Slot() == this)
        Slot() = nullptr;
}

void TFormElementList::FillTypeNames()
{
    QList<TItemIdAndName> names;
    // Without a type manager the list stays empty, and the type column then shows the plain ids.
    if (m_context.Types)
        for (const auto& type : m_context.Types->GetElementTypes())
            names.append({type->Id(), type->Name()});
    m_names->SetNames(ColumnType, names);
}

// Type names are set before the source is bound. Column hiding and widths are applied again after
// each binding.
void TFormElementList::Rebind()
{
    FillTypeNames();
    m_typeFilter->setSourceModel(m_context.Elements ? m_context.Elements->GetElementsSource() : nullptr);
    QTableView* view = gridElementsTableView->View();
    for (int column : {ColumnId, ColumnIsModified, ColumnIsDeleted})
        view->setColumnHidden(column, true);
    view->horizontalHeader()->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    view->setColumnWidth(ColumnType, 180);
    view->setColumnWidth(ColumnIsActive, 70);
}

void TFormElementList::RefreshData(const QString& className)
{
    // Reacts only to its own class name, and only when the manager's ReloadElements call answers
    // true.
    if (className != QLatin1String("TFormElementList") || !m_context.Elements ||
        !m_context.Elements->ReloadElements())
        return;
    // The filter the operator typed stays and applies to the rows read again.
    m_context.Elements->GetElementsSource();
    FillTypeNames();
}

void TFormElementList::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormElementList::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

// Clears the filter and the sort and sets the manager's reload flag before Rebind asks it for the
// elements source.
void TFormElementList::ActRefresh()
{
    gridElementsTableView->ClearFilter();
    gridElementsTableView->View()->sortByColumn(-1, Qt::AscendingOrder);
    if (m_context.Elements)
        m_context.Elements->SetReloadElements(true);
    Rebind();
}

void TFormElementList::ActAddItem()
{
    if (actElemAddItem->isEnabled() && m_openElement)
        m_openElement(m_idElementType, 0);
}

void TFormElementList::ActEdit()
{
    const QModelIndex current = gridElementsTableView->View()->currentIndex();
    // The id comes from the row's ItemRole. No current row, or an id of 0 or less, opens nothing.
    const int id = current.isValid() ? current.data(TItemListModelBase::ItemRole).toInt() : 0;
    if (id <= 0 || !m_openElement)
        return;
    // The type is read from the row itself, so a list of every type opens each element with its
    // own type.
    const int type = current.siblingAtColumn(ColumnType).data(Qt::EditRole).toInt();
    m_openElement(type, id);
}

void TFormElementList::Retranslate()
{
    setWindowTitle(tr("Elements list"));
    bmbElementList->setWindowTitle(tr("Elements list"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    // Each entry pairs an action with its caption and tooltip.
    for (const TText& t :
         {TText{actClose, tr("Close"), tr("Close")}, TText{actElemRefresh, tr("Refresh"), tr("Refresh")},
          TText{actElemAddItem, tr("Add"), tr("Add new element")},
          TText{actElemEdit, tr("Edit"), tr("Edit selected element")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    m_rows->SetHeader(ColumnName, tr("Element name"));
    m_rows->SetHeader(ColumnType, tr("Element type"));
    m_rows->SetHeader(ColumnIsActive, tr("Active"));
}

void TFormElementList::changeEvent(QEvent* event)
{
    // Texts are set again on a language change; the base class still receives the event.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

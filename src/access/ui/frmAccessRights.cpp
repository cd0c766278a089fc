/*
 * The access-rights window edits groups, their members and their levels against
 * TManagerAccessGroups, which owns the working list and the source models. A single instance is
 * kept in Slot. The four grids wrap manager sources in row models, whose rules come from
 * uAccessRows. Choosing a group calls ShowGroup, which focuses that group in the manager and
 * rebinds the members and levels grids. Each command first commits any open cell editor through
 * PostEdits. Save and Refresh go through Reload, which reads the groups again, restores the
 * focused group and re-applies the operator's own level.
 */
#include "frmAccessRights.h"

#include "access/cAccessManagers.h"
#include "access/uAccessRows.h"
#include "catalogues/uEditableRowsModel.h"
#include "helpers/uHelpFunctions.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"
#include "uAccessDelegates.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
TFormAccessRights*& Slot()
{
    // Holds the one live window. The destructor clears it.
    static TFormAccessRights* instance = nullptr;
    return instance;
}
} // namespace

TFormAccessRights* TFormAccessRights::Instance(TAccessManagers& managers, TSaved onSaved, QWidget* parent)
{
    // Once a window exists, later calls return it and ignore the managers and callback they pass.
    if (!Slot())
        Slot() = new TFormAccessRights(managers, std::move(onSaved), parent);
    return Slot();
}

TFormAccessRights* TFormAccessRights::Existing()
{
    // Null when no window is open. Unlike Instance, it never creates one.
    return Slot();
}

TFormAccessRights::TFormAccessRights(TAccessManagers& managers, TSaved onSaved, QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_managers(managers), m_onSaved(std::move(onSaved))
{
    setObjectName(QStringLiteral("TFormAccessRights"));
    // Closing deletes the window, and the destructor then frees the slot.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The actions come first because BuildGrids connects the users grid to actUserAdd. The grids
    // come before BuildLayout, which puts them into panes.
    BuildActions();
    layout->addWidget(bmbAccessRights);
    BuildGrids();
    layout->addWidget(BuildLayout(), 1);

    // The grid worked in last: the one that got the focus or had a row chosen last.
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (TFilterGrid* grid :
             {gridGroupsTableView, gridGroupsUsersViewTable, gridAccessRightsTableView, gridUsersTableView})
            if (now && grid->isAncestorOf(now))
                m_lastGrid = grid;
    });
    // A row chosen with the mouse or keyboard also marks its grid, even when the focus did not
    // change.
    for (TFilterGrid* grid :
         {gridGroupsTableView, gridGroupsUsersViewTable, gridAccessRightsTableView, gridUsersTableView})
        connect(grid->View()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, grid](const QModelIndex& current) {
                    if (current.isValid())
                        m_lastGrid = grid;
                });
    // Retranslate needs the labels made in BuildLayout. FillLevels must run before Rebind so that
    // level names exist when the level rows are shown.
    Retranslate();
    FillLevels();
    Rebind();
    ApplyOwnLevel();
    resize(980, 620);
}

TFormAccessRights::~TFormAccessRights()
{
    // The focus lambda reads the grid pointers. It is disconnected before the base destructor
    // deletes the child grids, whose focus changes would otherwise still reach it.
    disconnect(m_focusTracking);
    if (Slot() == this)
        Slot() = nullptr;
    // Once the window is gone, the manager's working list is emptied.
    m_managers.AccessGroups.ClearWorkingList();
}

void TFormAccessRights::BuildActions()
{
    bmbAccessRights = new QToolBar(this);
    bmbAccessRights->setObjectName(QStringLiteral("bmbAccessRights"));
    bmbAccessRights->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmbAccessRights->setIconSize(QSize(24, 24));
    // Each action is owned by the window and triggers one member slot. onBar decides whether it
    // also appears on the toolbar.
    auto makeAction = [&](const char* name, QStyle::StandardPixmap icon, void (TFormAccessRights::*slot)(),
                          bool onBar) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        if (onBar)
            bmbAccessRights->addAction(action);
        return action;
    };
    // Captions and hints are set later in Retranslate, so a language change can redo them.
    actClose = makeAction("actClose", QStyle::SP_DialogCloseButton, &TFormAccessRights::ActClose, true);
    bmbAccessRights->addSeparator();
    actAccessRefresh =
        makeAction("actAccessRefresh", QStyle::SP_BrowserReload, &TFormAccessRights::ActRefresh, true);
    actAccessAddItem =
        makeAction("actAccessAddItem", QStyle::SP_FileDialogNewFolder, &TFormAccessRights::ActAddGroup, true);
    actAccessDelItem =
        makeAction("actAccessDelItem", QStyle::SP_TrashIcon, &TFormAccessRights::ActDeleteGroup, true);
    bmbAccessRights->addSeparator();
    actAccessSave =
        makeAction("actAccessSave", QStyle::SP_DialogSaveButton, &TFormAccessRights::ActSave, true);
    // The two member commands sit between the members and the users.
    actUserAdd = makeAction("actUserAdd", QStyle::SP_ArrowLeft, &TFormAccessRights::ActAddUserToGroup, false);
    actUserDel =
        makeAction("actUserDel", QStyle::SP_ArrowRight, &TFormAccessRights::ActRemoveUserFromGroup, false);
}

void TFormAccessRights::BuildGrids()
{
    // Every grid filters and searches on its name column only.
    auto setUp = [this](TFilterGrid*& grid, TEditableRowsModel* rows, const char* name, int nameColumn) {
        grid = new TFilterGrid(this);
        grid->setObjectName(QLatin1String(name));
        grid->View()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
        grid->SetSourceModel(rows);
        grid->SetFilterColumns({nameColumn}, {nameColumn});
    };
    TManagerAccessGroups& groups = m_managers.AccessGroups;
    m_groupRows = new TEditableRowsModel(this);
    // A group row is editable according to GroupRowEditable for the group at that source row. The
    // second rule maps a row to its item.
    m_groupRows->SetRules(
        [this, &groups](int row) {
            return GroupRowEditable(m_managers, groups.DataSourceModel()->Item(row));
        },
        [&groups](int row) -> const TItemDBBase* { return groups.DataSourceModel()->Item(row); });
    setUp(gridGroupsTableView, m_groupRows, "gridGroupsTableView", TGroupColumns::Name);
    gridGroupsTableView->View()->setItemDelegate(
        new TAccessTextDelegate({{TGroupColumns::Name, TAccessLengths::GroupName}}, {}, gridGroupsTableView));
    connect(gridGroupsTableView, &TFilterGrid::CurrentChanged, this, &TFormAccessRights::ShowGroup);

    // Members are added and removed by the commands; none of their cells is typed into.
    m_memberRows = new TEditableRowsModel(this);
    m_memberRows->SetRules(
        [&groups](int row) {
            // Only the deletable-id rule applies here. The members grid still gets the default
            // typing triggers from setUp, but adding and removing members goes through the two
            // commands.
            const TItemDBBase* member = groups.MembersSource()->Item(row);
            return member && THelpFunctions::IsDeletableId(member->Id());
        },
        [&groups](int row) -> const TItemDBBase* { return groups.MembersSource()->Item(row); });
    setUp(gridGroupsUsersViewTable, m_memberRows, "gridGroupsUsersViewTable", TMemberColumns::Name);

    m_levelRows = new TLevelRowsModel(this);
    m_levelRows->SetRules(
        [this, &groups](int) {
            // Every level row shares one rule: all rows are editable only while a group is focused
            // and GroupLevelsEditable allows it. With no focused group (-1), none are editable.
            const int focused = groups.FocusedGroup();
            return focused >= 0 &&
                   GroupLevelsEditable(m_managers, groups.WorkingList()[std::size_t(focused)].get());
        },
        [&groups](int row) -> const TItemDBBase* { return groups.LevelsSource()->Item(row); });
    setUp(gridAccessRightsTableView, m_levelRows, "gridAccessRightsTableView", TLevelColumns::Name);
    // SelectedClicked is added, so one click on an already chosen level cell opens its editor.
    gridAccessRightsTableView->View()->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    gridAccessRightsTableView->View()->setItemDelegateForColumn(
        TLevelColumns::IdStatus,
        new TAccessLevelDelegate([this] { return m_levels; }, gridAccessRightsTableView));

    m_userRows = new TEditableRowsModel(this);
    m_userRows->SetCheckColumns({TSimpleUserColumns::IsEnabled});
    m_userRows->SetRules(
        [](int) { return false; },
        [&groups](int row) -> const TItemDBBase* { return groups.SimpleUsersSource()->Item(row); });
    setUp(gridUsersTableView, m_userRows, "gridUsersTableView", TSimpleUserColumns::Name);
    gridUsersTableView->View()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Enter or a double click on a user adds them to the chosen group.
    connect(gridUsersTableView, &TFilterGrid::Chosen, actUserAdd, &QAction::trigger);
}

QWidget* TFormAccessRights::BuildLayout()
{
    // The caption is made bold, and the grid is moved into the pane's box under the caption,
    // taking the remaining height.
    auto pane = [this](QLabel*& caption, TFilterGrid* grid, QWidget* parent) {
        auto* box = new QWidget(parent);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(8, 6, 8, 4);
        layout->setSpacing(3);
        caption = new QLabel(box);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        layout->addWidget(caption);
        grid->setParent(box);
        layout->addWidget(grid, 1);
        return box;
    };
    // Groups and their levels sit side by side on top. Below them come the members, the two member
    // buttons, and the users.
    auto* rows = new QSplitter(Qt::Vertical, this);
    rows->setObjectName(QStringLiteral("splitterAccessRights"));
    auto* top = new QSplitter(Qt::Horizontal, rows);
    top->addWidget(pane(lblGroups, gridGroupsTableView, top));
    top->addWidget(pane(lblLevels, gridAccessRightsTableView, top));

    // Members, the two member buttons, and the users that can be added.
    auto* bottom = new QWidget(rows);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addWidget(pane(lblMembers, gridGroupsUsersViewTable, bottom), 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    // The buttons show the member actions' icons and take their enabled state from the actions,
    // which ApplyOwnLevel sets.
    auto makeButton = [bottom](QToolButton*& button, const char* name, QAction* action) {
        button = new QToolButton(bottom);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(24, 24));
        button->setMinimumSize(40, 36);
    };
    makeButton(btnUserAdd, "btnUserAdd", actUserAdd);
    makeButton(cxButton1, "cxButton1", actUserDel);
    buttons->addWidget(btnUserAdd);
    buttons->addSpacing(6);
    buttons->addWidget(cxButton1);
    buttons->addStretch(1);
    bottomLayout->addLayout(buttons);
    bottomLayout->addWidget(pane(lblUsers, gridUsersTableView, bottom), 1);
    rows->addWidget(top);
    rows->addWidget(bottom);
    return rows;
}

void TFormAccessRights::FillLevels()
{
    TItemList<TDictionaryItem> entries;
    // The access-levels dictionary supplies the id and name of each level that the level column
    // offers and shows.
    m_managers.Dictionaries.GetDictionaryEntries(entries, TDictionary::AccessLevels);
    m_levels.clear();
    for (const auto& entry : entries)
        m_levels.append({entry->Id(), entry->Name()});
    m_levelRows->SetLevels(m_levels);
}

void TFormAccessRights::Rebind(int focusGroupId)
{
    TManagerAccessGroups& groups = m_managers.AccessGroups;
    // The source models are attached again, because a reload can replace the manager's sources.
    m_groupRows->setSourceModel(groups.GetDataSource());
    m_userRows->setSourceModel(groups.SimpleUsersSource());
    // The focused group is cleared first, and the members and levels grids are bound to that empty
    // focus.
    ShowGroup(-1);
    int row = 0;
    // A focusGroupId of 0 skips the search and falls back to the first source row. For example, id
    // 7 stored at working index 3 gives row 3.
    for (std::size_t i = 0; focusGroupId > 0 && i < groups.WorkingList().size(); ++i)
        if (groups.WorkingList()[i]->Id() == focusGroupId)
            row = int(i);
    const QModelIndex shown =
        gridGroupsTableView->Filter()->mapFromSource(m_groupRows->index(row, TGroupColumns::Name));
    // When the filter hides that row, the first visible group is chosen instead. An empty grid
    // gets no current index.
    if (shown.isValid())
        gridGroupsTableView->View()->setCurrentIndex(shown);
    else if (gridGroupsTableView->Filter()->rowCount() > 0)
        gridGroupsTableView->View()->setCurrentIndex(
            gridGroupsTableView->Filter()->index(0, TGroupColumns::Name));
}

void TFormAccessRights::Reload()
{
    // The focused id is read before the groups are marked for reading, while the working list
    // still holds it.
    const int focused = FocusedGroupId();
    m_managers.AccessGroups.SetReloadGroups(true);
    FillLevels();
    Rebind(focused);
    // An operator who took their own access away cannot go on working here.
    if (ApplyOwnLevel() < TAccessLevels::ReadOnly)
        QTimer::singleShot(0, this, &TFormAccessRights::ActClose);
}

int TFormAccessRights::FocusedGroupId() const
{
    TManagerAccessGroups& groups = m_managers.AccessGroups;
    const int focused = groups.FocusedGroup();
    // Gives 0 when no group is focused, which Rebind treats as "no preference".
    return focused >= 0 ? groups.WorkingList()[std::size_t(focused)]->Id() : 0;
}

void TFormAccessRights::ShowGroup(int groupRow)
{
    TManagerAccessGroups& groups = m_managers.AccessGroups;
    // groupRow -1 clears the focus. The members and levels sources that follow belong to the newly
    // focused group.
    groups.SetFocusedGroup(groupRow);
    m_memberRows->setSourceModel(groups.MembersSource());
    m_levelRows->setSourceModel(groups.LevelsSource());
    gridGroupsUsersViewTable->ClearFilter();
    gridAccessRightsTableView->ClearFilter();
    // Hidden columns and stretch modes are applied again after each new source model.
    ArrangeColumns();
    Retranslate();
}

void TFormAccessRights::ArrangeColumns()
{
    auto arrange = [](TFilterGrid* grid, std::initializer_list<int> hidden, int stretch) {
        QTableView* view = grid->View();
        for (int column : hidden)
            view->setColumnHidden(column, true);
        // The name column takes the spare width, and the hidden columns stay in the model for the
        // rules to read.
        view->horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
    };
    arrange(gridGroupsTableView,
            {TGroupColumns::Id, TGroupColumns::IsModified, TGroupColumns::IsDeleted, TGroupColumns::Author},
            TGroupColumns::Name);
    arrange(gridGroupsUsersViewTable,
            {TMemberColumns::Id, TMemberColumns::IsModified, TMemberColumns::IsDeleted},
            TMemberColumns::Name);
    arrange(gridAccessRightsTableView, {TLevelColumns::Id, TLevelColumns::IsModified}, TLevelColumns::Name);
    gridAccessRightsTableView->View()->horizontalHeader()->setSectionResizeMode(TLevelColumns::IdStatus,
                                                                                QHeaderView::Stretch);
    arrange(gridUsersTableView, {TSimpleUserColumns::Id}, TSimpleUserColumns::Name);
    gridUsersTableView->View()->horizontalHeader()->setSectionResizeMode(TSimpleUserColumns::IsEnabled,
                                                                         QHeaderView::Fixed);
    // The check column for active users keeps a fixed 70-pixel width.
    gridUsersTableView->View()->setColumnWidth(TSimpleUserColumns::IsEnabled, 70);
}

int TFormAccessRights::ApplyOwnLevel()
{
    // The operator's own level of right 5 decides whether the editing commands work. Close and
    // Refresh always stay enabled.
    const int level = m_managers.GetAccessLevel(TRights::AccessRights);
    for (QAction* action : {actAccessAddItem, actAccessDelItem, actAccessSave, actUserAdd, actUserDel})
        action->setEnabled(level > TAccessLevels::ReadOnly);
    return level;
}

void TFormAccessRights::FocusRow(TFilterGrid* grid, TEditableRowsModel* rows, int sourceRow, int column,
                                 bool edit)
{
    const QModelIndex shown = grid->Filter()->mapFromSource(rows->index(sourceRow, column));
    QTableView* view = grid->View();
    // The grid gets the focus even when the row is filtered out and nothing can be selected.
    view->setFocus(Qt::OtherFocusReason);
    if (!shown.isValid())
        return;
    view->setCurrentIndex(shown);
    if (edit)
        view->edit(shown);
}

void TFormAccessRights::PostEdits()
{
    QWidget* focus = QApplication::focusWidget();
    for (TFilterGrid* grid :
         {gridGroupsTableView, gridGroupsUsersViewTable, gridAccessRightsTableView, gridUsersTableView}) {
        // An editor still open would otherwise lose its text before a command reads the data.
        CommitOpenEditor(grid->View());
        // If the focus was in that grid, it returns to the view once the editor has closed.
        if (focus && grid->View()->isAncestorOf(focus))
            grid->View()->setFocus(Qt::OtherFocusReason);
    }
}

void TFormAccessRights::RefreshData(const QString& className)
{
    // Edits not saved yet are never dropped by another window's save: the groups are read again
    // with this window's own save or refresh.
    if (className == QLatin1String(metaObject()->className()) && m_managers.AccessGroups.ReloadGroups() &&
        !HasUnsavedChanges())
        Reload();
}

void TFormAccessRights::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormAccessRights::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

void TFormAccessRights::ActRefresh()
{
    // Filters are cleared so that the reloaded rows are not hidden.
    for (TFilterGrid* grid :
         {gridGroupsTableView, gridGroupsUsersViewTable, gridAccessRightsTableView, gridUsersTableView})
        grid->ClearFilter();
    Reload();
}

void TFormAccessRights::ActAddGroup()
{
    PostEdits();
    // The filter is cleared first so the new row is visible. Its name editor opens straight away.
    gridGroupsTableView->ClearFilter();
    const TResultRec result = m_managers.AccessGroups.AddGroup();
    // Status is the new group's source row. A negative value means no row was added.
    if (result.Status >= 0)
        FocusRow(gridGroupsTableView, m_groupRows, result.Status, TGroupColumns::Name, true);
}

void TFormAccessRights::ActDeleteGroup()
{
    PostEdits();
    gridGroupsTableView->View()->setFocus(Qt::OtherFocusReason);
    const TResultRec result = m_managers.AccessGroups.DeleteGroup(gridGroupsTableView->CurrentSourceRow());
    // The warning may run its own event loop, during which the window can be deleted. The guarded
    // pointer tells whether it still exists.
    const QPointer<TFormAccessRights> self(this);
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowWarning(result.ErrorMessage, this);
    if (!self)
        return;
    // The group's members were marked with it.
    gridGroupsUsersViewTable->View()->viewport()->update();
}

void TFormAccessRights::ActSave()
{
    Save();
}

bool TFormAccessRights::HasUnsavedChanges()
{
    // Editors still open are committed first, so typed text counts as unsaved.
    PostEdits();
    return m_managers.AccessGroups.HasUnsavedChanges();
}

bool TFormAccessRights::Save()
{
    PostEdits();
    const TResultRec result = m_managers.AccessGroups.SaveGroups();
    // Created before any message box, which can let the window be deleted while it is open.
    const QPointer<TFormAccessRights> self(this);
    if (!result.Success) {
        if (!result.ErrorMessage.isEmpty())
            ShowWarning(result.ErrorMessage, this);
        // After a failure the focus goes back to the groups grid.
        if (self)
            gridGroupsTableView->View()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return true;
    // A successful save reads the groups again, then tells the caller through m_onSaved.
    Reload();
    if (m_onSaved)
        m_onSaved();
    return true;
}

void TFormAccessRights::ActAddUserToGroup()
{
    PostEdits();
    const int userRow = gridUsersTableView->CurrentSourceRow();
    // With no user chosen (row -1), nothing is added and a warning is shown.
    if (userRow < 0) {
        gridGroupsTableView->View()->setFocus(Qt::OtherFocusReason);
        //% "Select element on user list!"
        ShowWarning(qtTrId("strtxtFormAccessRights001"), this);
        return;
    }
    const TUserSimple* user = m_managers.AccessGroups.SimpleUsersSource()->Item(userRow);
    // An item that is missing or not stored (id 0 or less) is skipped without a message.
    if (!user || user->Id() <= 0)
        return;
    const TResultRec result = m_managers.AccessGroups.AddUserToGroup(user->Id(), user->Name());
    if (!result.Success) {
        gridGroupsTableView->View()->setFocus(Qt::OtherFocusReason);
        if (!result.ErrorMessage.isEmpty())
            ShowWarning(result.ErrorMessage, this);
        return;
    }
    // The new member shows in the chosen group's members.
    gridGroupsUsersViewTable->ClearFilter();
    // Status is the new member's source row. The filter was cleared first so that the row can be
    // found.
    FocusRow(gridGroupsUsersViewTable, m_memberRows, result.Status, TMemberColumns::Name, false);
}

void TFormAccessRights::ActRemoveUserFromGroup()
{
    PostEdits();
    // The command removes a member only when the members grid was the last one worked in. This
    // keeps a row chosen in another grid from being taken for a member.
    if (m_lastGrid != gridGroupsUsersViewTable) {
        gridGroupsTableView->View()->setFocus(Qt::OtherFocusReason);
        //% "Select element which you want to delete."
        ShowWarning(qtTrId("strtxtManagerAccessGroup010"), this);
        return;
    }
    const TResultRec result =
        m_managers.AccessGroups.RemoveUserFromGroup(gridGroupsUsersViewTable->CurrentSourceRow());
    gridGroupsUsersViewTable->View()->setFocus(Qt::OtherFocusReason);
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowWarning(result.ErrorMessage, this);
}

void TFormAccessRights::Retranslate()
{
    setWindowTitle(tr("Access rights"));
    bmbAccessRights->setWindowTitle(tr("Access rights"));
    lblGroups->setText(tr("Groups"));
    lblMembers->setText(tr("Group members"));
    lblLevels->setText(tr("Access rights of the group"));
    lblUsers->setText(tr("Users"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    for (const TText& t : {TText{actClose, tr("Close"), tr("Close window")},
                           TText{actAccessRefresh, tr("Refresh"), tr("Refresh Access rights list")},
                           TText{actAccessAddItem, tr("Add"), tr("Add new group")},
                           TText{actAccessDelItem, tr("Delete"), tr("Delete group")},
                           TText{actAccessSave, tr("Save"), tr("Save access rights")},
                           TText{actUserAdd, QString(), tr("Add user to group")},
                           TText{actUserDel, QString(), tr("Delete user from group")}}) {
        // An action without a caption (the two member buttons) uses its hint as its text. The
        // buttons show only their icon.
        t.Action->setText(t.Caption.isEmpty() ? t.Hint : t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    m_groupRows->SetHeader(TGroupColumns::Id, tr("ID"));
    m_groupRows->SetHeader(TGroupColumns::Name, tr("Group name"));
    m_memberRows->SetHeader(TMemberColumns::Id, tr("ID"));
    m_memberRows->SetHeader(TMemberColumns::Name, tr("Surname and firstname"));
    m_levelRows->SetHeader(TLevelColumns::Id, tr("ID"));
    m_levelRows->SetHeader(TLevelColumns::Name, tr("Access name"));
    m_levelRows->SetHeader(TLevelColumns::IdStatus, tr("Access type"));
    m_userRows->SetHeader(TSimpleUserColumns::Id, tr("ID"));
    m_userRows->SetHeader(TSimpleUserColumns::Name, tr("Surname and firstname"));
    m_userRows->SetHeader(TSimpleUserColumns::IsEnabled, tr("Active"));
}

void TFormAccessRights::changeEvent(QEvent* event)
{
    // lblUsers is the last widget BuildLayout makes. While it is missing, a language change
    // arriving during construction is ignored, and the constructor calls Retranslate itself.
    if (event->type() == QEvent::LanguageChange && lblUsers)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

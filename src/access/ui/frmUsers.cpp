/*
 * Keeps one users window over the users manager's working list. A static slot holds the open
 * instance, Instance creates it only while the slot is empty, and the destructor empties the slot
 * and clears the working list. The grid shows the manager's data source through a TUserRowsModel
 * behind a filter, with per-row edit rules taken from the manager. Commands first post any open
 * cell edit. Save writes through the manager, rebinds the grid, marks the groups for reloading and
 * calls the host's callback, then narrows editing to the operator's own level.
 */
#include "frmUsers.h"

#include "access/cAccessManagers.h"
#include "access/uAccessRows.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"
#include "uAccessDelegates.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMetaMethod>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The single instance lives in a function-local static, which Instance, Existing and the
// destructor share.
TFormUsers*& Slot()
{
    static TFormUsers* instance = nullptr;
    return instance;
}
} // namespace

TFormUsers* TFormUsers::Instance(TAccessManagers& managers, TSaved onSaved, QWidget* parent)
{
    // When a window is already open, its pointer comes back unchanged, and the managers, callback
    // and parent passed here are ignored.
    if (!Slot())
        Slot() = new TFormUsers(managers, std::move(onSaved), parent);
    return Slot();
}

TFormUsers* TFormUsers::Existing()
{
    return Slot();
}

TFormUsers::TFormUsers(TAccessManagers& managers, TSaved onSaved, QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_managers(managers), m_onSaved(std::move(onSaved))
{
    setObjectName(QStringLiteral("TFormUsers"));
    // Closing deletes the window, and the destructor then frees the slot, so the next Instance
    // builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    bmbUsers = new QToolBar(this);
    bmbUsers->setObjectName(QStringLiteral("bmbUsers"));
    bmbUsers->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmbUsers->setIconSize(QSize(24, 24));
    layout->addWidget(bmbUsers);
    // Each action gets a standard style icon, its object name and a connection to its slot.
    // Captions come later from Retranslate, so they follow language changes.
    auto makeAction = [&](const char* name, QStyle::StandardPixmap icon, void (TFormUsers::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        bmbUsers->addAction(action);
        return action;
    };
    actClose = makeAction("actClose", QStyle::SP_DialogCloseButton, &TFormUsers::ActClose);
    bmbUsers->addSeparator();
    actUserRefresh = makeAction("actUserRefresh", QStyle::SP_BrowserReload, &TFormUsers::ActRefresh);
    actUserAdd = makeAction("actUserAdd", QStyle::SP_FileIcon, &TFormUsers::ActAdd);
    actUserDel = makeAction("actUserDel", QStyle::SP_TrashIcon, &TFormUsers::ActDelete);
    bmbUsers->addSeparator();
    actUserSave = makeAction("actUserSave", QStyle::SP_DialogSaveButton, &TFormUsers::ActSave);

    BuildGrid();
    auto* pane = new QWidget(this);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(8, 6, 8, 4);
    gridUsersTableView->setParent(pane);
    paneLayout->addWidget(gridUsersTableView);
    layout->addWidget(pane, 1);

    // Retranslate needs the row model from BuildGrid for its headers, and Rebind gives that model
    // its source. ApplyOwnLevel comes last, when the actions it enables already exist.
    Retranslate();
    Rebind();
    ApplyOwnLevel();
    resize(760, 480);
}

TFormUsers::~TFormUsers()
{
    if (Slot() == this)
        Slot() = nullptr;
    m_managers.Users.ClearWorkingList();
}

void TFormUsers::BuildGrid()
{
    using namespace TUserColumns;
    gridUsersTableView = new TFilterGrid(this);
    gridUsersTableView->setObjectName(QStringLiteral("gridUsersTableView"));
    m_rows = new TUserRowsModel(this);
    m_rows->SetCheckColumns({IsEnabled});
    // Both rules take the model's row as an index into the manager's data source. The first
    // decides whether that user may be edited, and the second returns the item itself.
    m_rows->SetRules(
        [this](int row) { return UserRowEditable(m_managers, m_managers.Users.DataSource()->Item(row)); },
        [this](int row) -> const TItemDBBase* { return m_managers.Users.DataSource()->Item(row); });
    QTableView* view = gridUsersTableView->View();
    // Any key press starts an edit, so typing into a cell opens its editor without a double click.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    gridUsersTableView->SetSourceModel(m_rows);
    gridUsersTableView->SetFilterColumns({Surname, FirstName, Login}, {Surname, FirstName, Login});
    view->setItemDelegate(new TAccessTextDelegate({{Surname, TAccessLengths::Surname},
                                                   {FirstName, TAccessLengths::FirstName},
                                                   {Login, TAccessLengths::Login},
                                                   {Password, TAccessLengths::Password},
                                                   {PasswordRepeated, TAccessLengths::Password}},
                                                  {Password, PasswordRepeated}, view));
}

void TFormUsers::Rebind()
{
    using namespace TUserColumns;
    // Rebind runs again after every refresh and save, so the column setup below is applied each
    // time the source model is set.
    m_rows->setSourceModel(m_managers.Users.GetDataSource());
    QTableView* view = gridUsersTableView->View();
    for (int column : {Id, IsModified, IsDeleted, Author})
        view->setColumnHidden(column, true);
    QHeaderView* header = view->horizontalHeader();
    for (int column : {Surname, FirstName, Login})
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    header->setSectionResizeMode(IsEnabled, QHeaderView::Fixed);
    view->setColumnWidth(IsEnabled, 70);
    for (int column : {Password, PasswordRepeated}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        view->setColumnWidth(column, 130);
    }
}

int TFormUsers::ApplyOwnLevel()
{
    // Add, delete and save need more than read-only access. Close and refresh stay available at
    // any level.
    const int level = m_managers.GetAccessLevel(TRights::Users);
    for (QAction* action : {actUserAdd, actUserDel, actUserSave})
        action->setEnabled(level > TAccessLevels::ReadOnly);
    return level;
}

void TFormUsers::FocusRow(int sourceRow, bool edit)
{
    // The row is mapped through the filter at the Surname column. A row the filter hides maps to
    // an invalid index, and then only the focus moves to the grid.
    const QModelIndex shown =
        gridUsersTableView->Filter()->mapFromSource(m_rows->index(sourceRow, TUserColumns::Surname));
    QTableView* view = gridUsersTableView->View();
    view->setFocus(Qt::OtherFocusReason);
    if (!shown.isValid())
        return;
    view->setCurrentIndex(shown);
    if (edit)
        view->edit(shown);
}

void TFormUsers::PostEdits()
{
    // Focus is captured before committing, because the committed editor goes away. If focus sat
    // inside the table, it returns to the table rather than being lost.
    QWidget* focus = QApplication::focusWidget();
    CommitOpenEditor(gridUsersTableView->View());
    if (focus && gridUsersTableView->View()->isAncestorOf(focus))
        gridUsersTableView->View()->setFocus(Qt::OtherFocusReason);
}

void TFormUsers::ActClose()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormUsers::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

void TFormUsers::ActRefresh()
{
    gridUsersTableView->ClearFilter();
    m_managers.Users.SetReloadUsers(true);
    Rebind();
}

void TFormUsers::ActAdd()
{
    // The filter is cleared so the new row can be shown. A non-negative status is the new row's
    // source row, which is made current and opened for editing.
    PostEdits();
    gridUsersTableView->ClearFilter();
    const TResultRec result = m_managers.Users.AddUser();
    if (result.Status >= 0)
        FocusRow(result.Status, true);
}

void TFormUsers::ActDelete()
{
    PostEdits();
    // The row to delete is read after focus is back on the table. A refusal without a message
    // shows nothing.
    gridUsersTableView->View()->setFocus(Qt::OtherFocusReason);
    const TResultRec result = m_managers.Users.DeleteUser(gridUsersTableView->CurrentSourceRow());
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowError(result.ErrorMessage, this);
}

void TFormUsers::ActSave()
{
    Save();
}

bool TFormUsers::HasUnsavedChanges()
{
    // An open cell edit is posted first, so it counts as a change.
    PostEdits();
    return m_managers.Users.HasUnsavedChanges();
}

bool TFormUsers::Save()
{
    PostEdits();
    const TResultRec result = m_managers.Users.SaveUsers();
    // The window may be destroyed while a message box is open, so the guarded pointer is checked
    // after each message before any member is used.
    const QPointer<TFormUsers> self(this);
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        if (!self)
            return false;
        gridUsersTableView->ClearFilter(); // the row at fault may be filtered out
        // On failure the status is the source row at fault, which is made current without opening
        // an editor.
        FocusRow(result.Status, false);
        return false;
    }
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return true;
    m_managers.Users.SetReloadUsers(true);
    Rebind();
    // Memberships go with a deleted user, and the user list of the groups changes: the levels
    // are read again, for the logged-in user as well.
    m_managers.AccessGroups.SetReloadGroups(true);
    if (m_onSaved)
        m_onSaved();
    // An operator who took their own access away cannot go on working here.
    if (ApplyOwnLevel() < TAccessLevels::ReadOnly)
        QTimer::singleShot(0, this, &TFormUsers::ActClose);
    return true;
}

void TFormUsers::Retranslate()
{
    setWindowTitle(tr("Users"));
    bmbUsers->setWindowTitle(tr("Users"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    // One table gives each action its caption and its tooltip. The column headers are then set on
    // the row model, and the grid shows them from there.
    for (const TText& t : {TText{actClose, tr("Close"), tr("Close window")},
                           TText{actUserRefresh, tr("Refresh"), tr("Refresh list")},
                           TText{actUserAdd, tr("Add"), tr("Add new user")},
                           TText{actUserDel, tr("Delete"), tr("Delete user")},
                           TText{actUserSave, tr("Save"), tr("Save changes")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    using namespace TUserColumns;
    m_rows->SetHeader(Id, tr("ID"));
    m_rows->SetHeader(Surname, tr("Lastname"));
    m_rows->SetHeader(FirstName, tr("Firstname"));
    m_rows->SetHeader(IsEnabled, tr("Active"));
    m_rows->SetHeader(Login, tr("Login"));
    m_rows->SetHeader(Password, tr("Password"));
    m_rows->SetHeader(PasswordRepeated, tr("Repeat password"));
    m_rows->SetHeader(IsModified, tr("Modified"));
    m_rows->SetHeader(Author, tr("Author"));
}

void TFormUsers::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

/*
 * Shows one element of a user-defined type for viewing and editing, either inside a child window
 * with a command bar or, through Exec, inside a modal dialog with Ok and Cancel. The element lives
 * in m_element. A tab widget shows its attribute values in a stack of panels headed by a type
 * panel, and its files and pictures in two filter grids whose models read the element's lists.
 * Loading, saving, deleting and file work all go to the manager in m_context, and failures with a
 * message are shown to the operator. BuildDataPage loads the element and takes State() as the
 * baseline for HasUnsavedChanges; Save and ActDelete reset that baseline on success.
 */
#include "frmElement.h"

#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/uEditableRowsModel.h"
#include "data/uAccessRights.h"
#include "frmAttributeHeadings.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmAppMessages.h"
#include "shell/uAncestorForDialog.h"
#include "shell/uFileDialogs.h"
#include "shell/uMessageText.h"
#include "shell/uModalDialog.h"
#include "uAttributePanelStack.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Descriptions are cut at the column's length as they are typed.
class TDescriptionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The default editor is kept. Only when it is a line edit is its length capped, so typed
        // or pasted text cannot exceed MaxDescriptionLength. Other editors are returned unchanged.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(TFormElement::MaxDescriptionLength);
        return editor;
    }
};

// Row height of the picture grid: the 75-pixel icon height set in BuildPages plus 6 pixels of
// margin.
constexpr int ThumbnailRowHeight = 81;

QString FileFilter()
{
    //% "All files (*)"
    return qtTrId("strtxtFormElement003");
}

QString PictureFilter()
{
    //% "Pictures (*.jpg *.jpeg *.bmp)"
    return qtTrId("strtxtFormElement004");
}

QString SavingFileTitle()
{
    //% "Saving file…"
    return qtTrId("strtxtManagerCustomElement005");
}

QString SavingPictureTitle()
{
    //% "Saving picture file…"
    return qtTrId("strtxtManagerCustomElement007");
}
} // namespace

// The order matters. The commands must exist before the pages, whose buttons connect to actOk and
// actCancel. Retranslate needs the row models made with the pages. BuildDataPage then loads the
// element and builds the panels. The element id is also kept in the tag property.
TFormElement::TFormElement(const TElementWindowsContext& context, int idElementType, int idElement,
                           TMode mode, QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_context(context), m_mode(mode)
{
    setObjectName(QStringLiteral("TFormElement"));
    setProperty("tag", idElement);
    m_element.SetId(idElement);
    // Only a new element takes the given type; a stored one gets its type when it is loaded.
    if (idElement <= 0)
        m_element.SetIdElementType(idElementType);
    BuildCommands();
    BuildPages();
    Retranslate();
    BuildDataPage();
    ShowCommandsOf(PageData);
    resize(560, 600);
}

TFormElement::~TFormElement()
{
    // The panels and grids show the element: they let go of it before it goes.
    scrollBoxData->Clear();
    m_fileNames->setSourceModel(nullptr);
    m_pictureNames->setSourceModel(nullptr);
}

// Returns the element's id when the dialog is accepted, and 0 when it is cancelled or closed.
int TFormElement::Exec(const TElementWindowsContext& context, int idElementType, int idElement,
                       QWidget* parent)
{
    TModalDialog<TFormAncestorForDialog> dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(QStringLiteral("dlgElement"));
    auto* layout = new QVBoxLayout(dialog.Get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new TFormElement(context, idElementType, idElement, Dialog, dialog.Get());
    layout->addWidget(form);
    dialog->SetEditing(form);
    dialog->setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, dialog.Get(), &QWidget::setWindowTitle);
    // Accepted closes the dialog as accepted. Connecting CloseRequested also makes Finish emit it
    // instead of closing the form itself.
    connect(form, &TFormElement::Accepted, dialog.Get(), &QDialog::accept);
    connect(form, &TFormElement::CloseRequested, dialog.Get(), &QDialog::reject);
    dialog->resize(520, 580);
    // Centred on the screen, as a dialog of its own.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    // The form is the dialog's child: accepted means both still exist.
    if (!dialog.Accepted())
        return 0;
    // This is the id m_element holds after the save that led to the accept.
    return form->Element().Id();
}

void TFormElement::BuildCommands()
{
    bmbElement = new QToolBar(this);
    bmbElement->setObjectName(QStringLiteral("bmbElement"));
    bmbElement->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmbElement->setIconSize(QSize(24, 24));
    // Each bar action gets a standard style icon and an empty text, which Retranslate fills in.
    // Actions appear on the bar in the order they are made.
    auto makeAction = [&](const char* name, QStyle::StandardPixmap icon, std::function<void()> run) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, std::move(run));
        bmbElement->addAction(action);
        return action;
    };
    actClose = makeAction("actClose", QStyle::SP_DialogCloseButton, [this] { ActClose(); });
    actElemRefresh = makeAction("actElemRefresh", QStyle::SP_BrowserReload, [this] { ActRefresh(); });
    actElemSave = makeAction("actElemSave", QStyle::SP_DialogSaveButton, [this] { ActSave(); });
    actElemDel = makeAction("actElemDel", QStyle::SP_TrashIcon, [this] { ActDelete(); });
    // Files and pictures have the same four commands.
    for (const bool isPicture : {false, true}) {
        // References to the member pointers let one loop body fill both the file and the picture
        // commands.
        QAction*& add = isPicture ? actPictureAdd : actFileAdd;
        QAction*& del = isPicture ? actPictureDel : actFileDel;
        QAction*& open = isPicture ? actPictureOpen : actFileOpen;
        QAction*& save = isPicture ? actPictureSave : actFileSave;
        add = makeAction(isPicture ? "actPictureAdd" : "actFileAdd", QStyle::SP_FileIcon,
                         [this, isPicture] { AddFileOrPicture(isPicture); });
        del = makeAction(isPicture ? "actPictureDel" : "actFileDel", QStyle::SP_TrashIcon,
                         [this, isPicture] { DeleteFileOrPicture(isPicture); });
        open = makeAction(isPicture ? "actPictureOpen" : "actFileOpen", QStyle::SP_DialogOpenButton,
                          [this, isPicture] { OpenFileOrPicture(isPicture); });
        save = makeAction(isPicture ? "actPictureSave" : "actFileSave", QStyle::SP_DriveHDIcon,
                          [this, isPicture] { SaveFileOrPicture(isPicture); });
    }
    // Ok and Cancel are not placed on the bar; only the bottom buttons reach them.
    actOk = new QAction(this);
    actOk->setObjectName(QStringLiteral("actOk"));
    connect(actOk, &QAction::triggered, this, &TFormElement::ActOk);
    actCancel = new QAction(this);
    actCancel->setObjectName(QStringLiteral("actCancel"));
    connect(actCancel, &QAction::triggered, this, &TFormElement::ActClose);
}

// Chains the element's list into a TNamedIdsModel, then a TEditableRowsModel, then the grid's
// filter. Both models are handed back through the reference parameters for later use. Filtering
// searches the name and description columns.
TFilterGrid* TFormElement::MakeFileGrid(QWidget* page, const char* name, TItemListModelBase* source,
                                        int nameColumn, int typeColumn, int descriptionColumn,
                                        TNamedIdsModel*& names, TEditableRowsModel*& rows)
{
    auto* grid = new TFilterGrid(page);
    grid->setObjectName(QLatin1String(name));
    names = new TNamedIdsModel(this);
    names->setSourceModel(source);
    rows = new TEditableRowsModel(this);
    rows->setSourceModel(names);
    grid->SetSourceModel(rows);
    grid->SetFilterColumns({nameColumn, descriptionColumn}, {nameColumn, descriptionColumn});
    QTableView* view = grid->View();
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setSortingEnabled(true);
    // A sort column of -1 shows rows in source order, so grid rows start out in the element's list
    // order.
    view->sortByColumn(-1, Qt::AscendingOrder);
    // The type column is edited through the names model, which gets its choices in BuildPanels.
    view->setItemDelegateForColumn(typeColumn, new TNamedIdDelegate(*names, typeColumn, view));
    view->setItemDelegateForColumn(descriptionColumn, new TDescriptionDelegate(view));
    view->horizontalHeader()->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    view->setColumnWidth(nameColumn, 180);
    view->setColumnWidth(typeColumn, 140);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid);
    return grid;
}

void TFormElement::BuildPages()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bmbElement);
    pageMain = new QTabWidget(this);
    pageMain->setObjectName(QStringLiteral("pageMain"));
    layout->addWidget(pageMain, 1);

    tabData = new QWidget(pageMain);
    tabData->setObjectName(QStringLiteral("tabData"));
    auto* dataLayout = new QVBoxLayout(tabData);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    scrollBoxData = new TAttributePanelStack(tabData);
    dataLayout->addWidget(scrollBoxData);
    pageMain->addTab(tabData, QString());

    tabFiles = new QWidget(pageMain);
    tabFiles->setObjectName(QStringLiteral("tabFiles"));
    gridFilesTableView =
        MakeFileGrid(tabFiles, "gridFilesTableView", &m_element.GetFilesSource(), FileColumnName,
                     FileColumnType, FileColumnDescription, m_fileNames, m_fileRows);
    pageMain->addTab(tabFiles, QString());

    tabPictures = new QWidget(pageMain);
    tabPictures->setObjectName(QStringLiteral("tabPictures"));
    gridPicturesCardView =
        MakeFileGrid(tabPictures, "gridPicturesCardView", &m_element.GetPicturesSource(), PictColumnName,
                     PictColumnType, PictColumnDescription, m_pictureNames, m_pictureRows);
    m_pictureNames->SetPictureColumn(PictColumnPicture);
    QTableView* pictures = gridPicturesCardView->View();
    pictures->setIconSize(QSize(100, 75));
    pictures->verticalHeader()->setDefaultSectionSize(ThumbnailRowHeight);
    pictures->setColumnWidth(PictColumnPicture, 108);
    pageMain->addTab(tabPictures, QString());

    for (int column : {FileColumnId, FileColumnSize, FileColumnIsModified, FileColumnIsDeleted})
        gridFilesTableView->View()->setColumnHidden(column, true);
    for (int column : {PictColumnId, PictColumnSize, PictColumnIsModified, PictColumnIsDeleted})
        pictures->setColumnHidden(column, true);
    // The first rule allows editing a row only while m_canEdit is set and the row's item exists
    // and is not marked deleted. Since the lambdas read m_canEdit at call time, a later
    // ApplyRights changes editing without resetting the rules. The second rule gives the item
    // behind a row.
    m_fileRows->SetRules(
        [this](int row) {
            const TFile* file = m_element.GetFilesSource().Item(row);
            return m_canEdit && file && !file->IsDeleted();
        },
        [this](int row) -> const TItemDBBase* { return m_element.GetFilesSource().Item(row); });
    m_pictureRows->SetRules(
        [this](int row) {
            const TFilePicture* picture = m_element.GetPicturesSource().Item(row);
            return m_canEdit && picture && !picture->IsDeleted();
        },
        [this](int row) -> const TItemDBBase* { return m_element.GetPicturesSource().Item(row); });
    connect(pageMain, &QTabWidget::currentChanged, this, &TFormElement::ShowCommandsOf);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(10, 8, 10, 10);
    buttons->addStretch(1);
    btnOk = new QPushButton(pnlBottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(pnlBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(90, 28);
        buttons->addWidget(button);
    }
    // The buttons only trigger the actions, and the actions' enabled state is mirrored onto the
    // buttons, so ApplyRights governs both.
    connect(btnOk, &QPushButton::clicked, actOk, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
    connect(actOk, &QAction::enabledChanged, btnOk, &QWidget::setEnabled);
    connect(actCancel, &QAction::enabledChanged, btnCancel, &QWidget::setEnabled);
    layout->addWidget(pnlBottom);

    // A child window has its bar; a dialog has Ok and Cancel.
    const bool dialog = m_mode == Dialog;
    bmbElement->setVisible(!dialog);
    pnlBottom->setVisible(dialog);
    // In child-window mode Ok and Cancel stay disabled, so ActOk does nothing there.
    actOk->setEnabled(dialog);
    actCancel->setEnabled(dialog);
}

void TFormElement::BuildDataPage()
{
    // The panels are cleared and the heading pointer dropped before the values are rebuilt or
    // reloaded under them.
    scrollBoxData->Clear();
    FormAttributeMain = nullptr;
    // A new element with a type gets that type's values built. With no type its values are left as
    // they are. A stored element is reloaded, and a failure without a message stays silent.
    if (m_element.Id() <= 0) {
        if (m_element.IdElementType() > 0)
            m_context.Manager->BuildValues(m_element.IdElementType(), m_element.Values());
    } else {
        const TResultRec result = m_context.Manager->LoadElement(m_element);
        if (!result.Success && !result.ErrorMessage.isEmpty())
            ShowWarning(result.ErrorMessage, this);
    }
    m_canEdit = m_context.Manager->CanEdit(m_element);
    // Retranslate runs again because the title uses the name, which is known only after loading.
    Retranslate();
    BuildPanels();
    m_savedState = State();
}

QVariantList TFormElement::State() const
{
    // Any change to the element's own fields, its values, its files or its pictures makes the list
    // differ from the baseline.
    return {QVariant(m_element.State()), QVariant(ListState(m_element.Values())),
            QVariant(ListState(m_element.Files())), QVariant(ListState(m_element.Pictures()))};
}

bool TFormElement::HasUnsavedChanges()
{
    // Open cell editors are closed first, so text still being typed counts as a change.
    PostEdits();
    // A read-only element never reports unsaved changes.
    return m_canEdit && State() != m_savedState;
}

void TFormElement::BuildPanels()
{
    auto* heading = new TFormAttributeMain(m_element, *m_context.Types, 1);
    // The heading is rebuilt with the panels: the new type is taken up once its combo has returned.
    heading->SetTypeChangedHandler(
        [this](int) { QMetaObject::invokeMethod(this, &TFormElement::ChangeType, Qt::QueuedConnection); });
    FormAttributeMain = heading;
    const QList<TItemIdAndName> fileTypes = TManagerCustomElement::AttributesOfDataType(m_element, dtFile);
    const QList<TItemIdAndName> pictureTypes =
        TManagerCustomElement::AttributesOfDataType(m_element, dtPicture);
    m_fileNames->SetNames(FileColumnType, fileTypes);
    m_pictureNames->SetNames(PictColumnType, pictureTypes);
    // A tab is hidden when the element's type has no attribute of that data type; tab indices stay
    // the same.
    pageMain->setTabVisible(PageFiles, !fileTypes.isEmpty());
    pageMain->setTabVisible(PagePictures, !pictureTypes.isEmpty());

    TAttributePanelStack::TOptions options;
    options.ComponentSize = 1;
    options.ShowButton = true;
    options.AddButton = true;
    scrollBoxData->Build(heading, m_element.Values(), options, m_context.Panels);
    // Each rebuild clears the grid filters and returns the rows to source order.
    for (TFilterGrid* grid : {gridFilesTableView, gridPicturesCardView}) {
        grid->ClearFilter();
        grid->View()->sortByColumn(-1, Qt::AscendingOrder);
    }
    ApplyRights();
}

void TFormElement::ChangeType()
{
    // Only a new element takes a type; files and pictures of another type's attributes go.
    if (m_element.Id() > 0)
        return;
    m_context.Manager->ClearFiles(m_element);
    m_context.Manager->ClearPictures(m_element);
    // The panels are cleared before the values under them are rebuilt for the new type.
    scrollBoxData->Clear();
    m_context.Manager->BuildValues(m_element.IdElementType(), m_element.Values());
    BuildPanels();
    scrollBoxData->FocusFirst();
}

void TFormElement::ShowCommandsOf(int page)
{
    // Close, Refresh and Save stay visible on every page; Delete element shows only on the data
    // page.
    actElemDel->setVisible(page == PageData);
    for (QAction* action : {actFileAdd, actFileDel, actFileOpen, actFileSave})
        action->setVisible(page == PageFiles);
    for (QAction* action : {actPictureAdd, actPictureDel, actPictureOpen, actPictureSave})
        action->setVisible(page == PagePictures);
}

void TFormElement::ApplyRights()
{
    // Close, Refresh and the open and save commands for files and pictures stay enabled in
    // read-only mode.
    for (QAction* action : {actElemSave, actElemDel, actFileAdd, actFileDel, actPictureAdd, actPictureDel})
        action->setEnabled(m_canEdit);
    // Ok needs both dialog mode and edit rights.
    actOk->setEnabled(m_mode == Dialog && m_canEdit);
}

void TFormElement::PostEdits()
{
    // An open cell editor hands its text over when the focus goes back to its grid.
    QWidget* focus = QApplication::focusWidget();
    // Focus is moved to a grid's view only when it is inside that view, that is in one of its cell
    // editors.
    for (TFilterGrid* grid : {gridFilesTableView, gridPicturesCardView})
        if (focus && grid->View()->isAncestorOf(focus))
            grid->View()->setFocus(Qt::OtherFocusReason);
}

void TFormElement::ShowFailure(const TResultRec& result)
{
    //% "Not connected"
    ShowWarning(result.ErrorMessage.isEmpty() ? qtTrId("strtxtFormMain002") : result.ErrorMessage, this);
}

void TFormElement::FocusRow(TFilterGrid* grid, TEditableRowsModel* rows, int row, int column, bool edit)
{
    // The source row is mapped through the grid's filter. A row the filter hides gives an invalid
    // index, and then nothing is focused.
    const QModelIndex shown = grid->Filter()->mapFromSource(rows->index(row, column));
    if (!shown.isValid())
        return;
    QTableView* view = grid->View();
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(shown);
    if (edit)
        view->edit(shown);
}

bool TFormElement::Save()
{
    PostEdits();
    const TResultRec result = m_context.Manager->SaveElement(m_element);
    if (!result.Success) {
        ShowFailure(result);
        // A file or picture without type: its row is shown.
        if (result.ErrorMessage == qtTrId("strtxtManagerCustomElement011")) {
            pageMain->setCurrentIndex(PageFiles);
            FocusRow(gridFilesTableView, m_fileRows, result.Status, FileColumnType, false);
        } else if (result.ErrorMessage == qtTrId("strtxtManagerCustomElement012")) {
            pageMain->setCurrentIndex(PagePictures);
            FocusRow(gridPicturesCardView, m_pictureRows, result.Status, PictColumnType, false);
        }
        return false;
    }
    // The message box runs its own event loop, during which the form can be deleted. The guard
    // stops any use of a deleted form.
    const QPointer<TFormElement> self(this);
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return false;
    // Only after a successful save are the baseline reset, the element list flagged for reload and
    // ElementsChanged emitted.
    m_savedState = State();
    if (m_context.Elements)
        m_context.Elements->SetReloadElements(true);
    Q_EMIT ElementsChanged();
    return true;
}

void TFormElement::Finish()
{
    // Inside a child window the frame closes; on its own the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormElement::CloseRequested)))
        Q_EMIT CloseRequested();
    else
        close();
}

void TFormElement::ActRefresh()
{
    BuildDataPage();
}

void TFormElement::ActSave()
{
    // A successful save from the bar also closes the form.
    if (actElemSave->isEnabled() && Save())
        Finish();
}

void TFormElement::ActOk()
{
    // Accepted is emitted only after a successful save, and Exec then accepts the dialog.
    if (actOk->isEnabled() && Save())
        Q_EMIT Accepted();
}

void TFormElement::ActDelete()
{
    if (!actElemDel->isEnabled())
        return;
    PostEdits();
    const TResultRec result = m_context.Manager->DeleteElement(m_element);
    if (!result.Success) {
        ShowFailure(result);
        return;
    }
    m_savedState = State(); // nothing of it is left to save
    // Elements other rows refer to are deactivated instead, which the operator is told.
    const QPointer<TFormElement> self(this);
    if (!result.Message.isEmpty())
        ShowInformation(result.Message, this);
    if (!self)
        return;
    if (m_context.Elements)
        m_context.Elements->SetReloadElements(true);
    Q_EMIT ElementsChanged();
    Finish();
}

void TFormElement::ActClose()
{
    Finish();
}

TFile* TFormElement::CurrentFile()
{
    // The pointer can be null, as the checks in BuildPages and SaveFileOrPicture allow.
    return m_element.GetFilesSource().Item(gridFilesTableView->CurrentSourceRow());
}

TFilePicture* TFormElement::CurrentPicture()
{
    return m_element.GetPicturesSource().Item(gridPicturesCardView->CurrentSourceRow());
}

void TFormElement::AddFileOrPicture(bool isPicture)
{
    PostEdits();
    QAction* command = isPicture ? actPictureAdd : actFileAdd;
    // The command's enabled state is checked after any open editor has been closed.
    if (!command->isEnabled())
        return;
    const QString filter = isPicture ? PictureFilter() : FileFilter();
    const QString path = FileDialogs::AskOpenFile(this, command->text(), QString(), filter);
    // An empty path means the operator cancelled the dialog.
    if (path.isEmpty())
        return;
    const TResultRec result = isPicture ? m_context.Manager->AddPicture(m_element, path)
                                        : m_context.Manager->AddFile(m_element, path);
    if (!result.Success) {
        ShowFailure(result);
        return;
    }
    // The new row is chosen with its type cell open: a file needs a type before the save.
    TFilterGrid* grid = isPicture ? gridPicturesCardView : gridFilesTableView;
    // The filter is cleared so the new row, whose source index comes back in result.Status, cannot
    // be hidden from FocusRow.
    grid->ClearFilter();
    FocusRow(grid, isPicture ? m_pictureRows : m_fileRows, result.Status,
             isPicture ? int(PictColumnType) : int(FileColumnType), true);
}

void TFormElement::OpenFileOrPicture(bool isPicture)
{
    PostEdits();
    // The current item is passed as it is, possibly null, and the manager reports the outcome. A
    // failure without a message stays silent.
    const TResultRec result = isPicture ? m_context.Manager->OpenPicture(CurrentPicture())
                                        : m_context.Manager->OpenFile(CurrentFile());
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowWarning(result.ErrorMessage, this);
}

void TFormElement::SaveFileOrPicture(bool isPicture)
{
    PostEdits();
    const TFile* file = isPicture ? CurrentPicture() : CurrentFile();
    if (!file)
        return;
    const auto saveTo = [&](const QString& path) {
        return isPicture ? m_context.Manager->SavePictureAs(static_cast<const TFilePicture*>(file), path)
                         : m_context.Manager->SaveFileAs(file, path);
    };
    TResultRec result;
    if (file->Id() <= 0) {
        result = saveTo(QString()); // tells that it is not stored yet
    } else {
        // The stored name is only proposed, as a plain name in the user's documents folder.
        const QString name = TServiceCustomElement::BareFileName(file->Name());
        QString path = FileDialogs::AskSaveFile(
            this, isPicture ? SavingPictureTitle() : SavingFileTitle(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name),
            QString());
        if (path.isEmpty())
            return;
        // For example, with a stored name "plan.pdf" a chosen path ending in "report" becomes
        // "report.pdf", while "report.txt" is kept as it is.
        if (const QString suffix = QFileInfo(name).suffix();
            !suffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + suffix;
        result = saveTo(path);
    }
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowWarning(result.ErrorMessage, this);
}

void TFormElement::DeleteFileOrPicture(bool isPicture)
{
    if (!(isPicture ? actPictureDel : actFileDel)->isEnabled())
        return;
    PostEdits();
    // The manager receives the grid's current source row, read after PostEdits has closed any open
    // editor.
    if (isPicture)
        m_context.Manager->DeletePicture(m_element, gridPicturesCardView->CurrentSourceRow());
    else
        m_context.Manager->DeleteFile(m_element, gridFilesTableView->CurrentSourceRow());
}

void TFormElement::Retranslate()
{
    // A stored element is titled with its name; a new one gets the new-element title.
    if (m_element.Id() > 0)
        //% "Element %s"
        setWindowTitle(FormatMessage(qtTrId("strtxtFormElement001"), {m_element.Name()}));
    else
        //% "New element…"
        setWindowTitle(qtTrId("strtxtFormElement002"));
    bmbElement->setWindowTitle(tr("Element"));
    pageMain->setTabText(PageData, tr("Data"));
    pageMain->setTabText(PageFiles, tr("Files"));
    pageMain->setTabText(PagePictures, tr("Pictures"));
    struct TText {
        QAction* Action;
        QString Caption;
        QString Hint;
    };
    for (const TText& t : {TText{actClose, tr("Close"), tr("Close")},
                           TText{actElemRefresh, tr("Refresh"), tr("Refresh elements list")},
                           TText{actElemSave, tr("Save element"), tr("Save element")},
                           TText{actElemDel, tr("Delete element"), tr("Delete element")},
                           TText{actFileAdd, tr("Add file"), tr("Add file")},
                           TText{actFileDel, tr("Delete file"), tr("Delete file")},
                           TText{actFileOpen, tr("Open file"), tr("Open file")},
                           TText{actFileSave, tr("Save file"), tr("Save file on disk")},
                           TText{actPictureAdd, tr("Add picture"), tr("Add picture")},
                           TText{actPictureDel, tr("Delete picture"), tr("Delete picture")},
                           TText{actPictureOpen, tr("Open picture"), tr("Open picture")},
                           TText{actPictureSave, tr("Save picture"), tr("Save picture")},
                           TText{actOk, tr("Ok"), tr("Ok")}, TText{actCancel, tr("Cancel"), tr("Cancel")}}) {
        t.Action->setText(t.Caption);
        t.Action->setToolTip(t.Hint);
    }
    // The buttons copy the texts of the actions they trigger.
    btnOk->setText(actOk->text());
    btnCancel->setText(actCancel->text());
    m_fileRows->SetHeader(FileColumnName, tr("File name"));
    m_fileRows->SetHeader(FileColumnType, tr("File type"));
    m_fileRows->SetHeader(FileColumnDescription, tr("Description"));
    m_fileRows->SetHeader(FileColumnSize, tr("Size [kB]"));
    m_pictureRows->SetHeader(PictColumnPicture, tr("Picture"));
    m_pictureRows->SetHeader(PictColumnName, tr("Name"));
    m_pictureRows->SetHeader(PictColumnType, tr("Type"));
    m_pictureRows->SetHeader(PictColumnDescription, tr("Description"));
}

void TFormElement::changeEvent(QEvent* event)
{
    // This is skipped until pageMain exists, because Retranslate uses widgets made in BuildPages.
    if (event->type() == QEvent::LanguageChange && pageMain)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

#pragma once
#include "catalogues/cItemElement.h"
#include "frmElementList.h"
#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

class QAction;
class QPushButton;
class QTabWidget;
class QToolBar;
class TAttributePanelStack;
class TEditableRowsModel;
class TFilterGrid;
class TFormAttributeMain;
struct TResultRec;

// One element with its attribute values, files and pictures; nothing is written until it is
// saved. As a child window of the main window its bar shows the commands of the page shown; as a
// modal dialog (Exec) the bar is hidden and Ok and Cancel stand at the bottom. Closed with changes
// not saved, it asks whether to save them.
class TFormElement : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    enum TMode { ChildWindow, Dialog };
    enum TPage { PageData, PageFiles, PagePictures };
    enum TFileColumn {
        FileColumnId,
        FileColumnName,
        FileColumnType,
        FileColumnDescription,
        FileColumnSize,
        FileColumnIsModified,
        FileColumnIsDeleted
    };
    enum TPictureColumn {
        PictColumnId,
        PictColumnPicture,
        PictColumnName,
        PictColumnType,
        PictColumnDescription,
        PictColumnSize,
        PictColumnIsModified,
        PictColumnIsDeleted
    };
    static constexpr int MaxDescriptionLength = 500;

    // idElement 0: a new element of idElementType (0: the operator chooses the type).
    TFormElement(const TElementWindowsContext& context, int idElementType, int idElement, TMode mode,
                 QWidget* parent = nullptr);
    ~TFormElement() override;

    // Runs the window as a modal dialog: the id of the element saved with Ok, 0 when cancelled.
    static int Exec(const TElementWindowsContext& context, int idElementType, int idElement,
                    QWidget* parent = nullptr);

    TCustomElement& Element() { return m_element; }
    TMode Mode() const { return m_mode; }

    void ActRefresh();
    void ActSave();
    void ActOk();
    void ActDelete();
    void ActClose();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }

    QToolBar* bmbElement = nullptr;
    QTabWidget* pageMain = nullptr;
    QWidget* tabData = nullptr;
    QWidget* tabFiles = nullptr;
    QWidget* tabPictures = nullptr;
    TAttributePanelStack* scrollBoxData = nullptr;
    TFormAttributeMain* FormAttributeMain = nullptr; // rebuilt with the data page
    TFilterGrid* gridFilesTableView = nullptr;
    TFilterGrid* gridPicturesCardView = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QAction* actElemRefresh = nullptr;
    QAction* actElemSave = nullptr;
    QAction* actElemDel = nullptr;
    QAction* actFileAdd = nullptr;
    QAction* actFileDel = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileSave = nullptr;
    QAction* actPictureAdd = nullptr;
    QAction* actPictureDel = nullptr;
    QAction* actPictureOpen = nullptr;
    QAction* actPictureSave = nullptr;
    QAction* actClose = nullptr;
    QAction* actOk = nullptr;
    QAction* actCancel = nullptr;

Q_SIGNALS:
    // Close without saving: the child window's frame closes, the dialog is cancelled.
    void CloseRequested();
    // The dialog's element was saved with Ok.
    void Accepted();
    // An element was saved or deleted: the element lists read their rows again.
    void ElementsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildCommands();
    void BuildPages();
    TFilterGrid* MakeFileGrid(QWidget* page, const char* name, TItemListModelBase* source, int nameColumn,
                              int typeColumn, int descriptionColumn, TNamedIdsModel*& names,
                              TEditableRowsModel*& rows);
    void BuildDataPage();
    void BuildPanels();
    void ChangeType();
    void ShowCommandsOf(int page);
    void ApplyRights();
    void PostEdits();
    bool Save();
    void Finish();
    void ShowFailure(const TResultRec& result);
    void FocusRow(TFilterGrid* grid, TEditableRowsModel* rows, int row, int column, bool edit);
    TFile* CurrentFile();
    TFilePicture* CurrentPicture();
    void AddFileOrPicture(bool isPicture);
    void DeleteFileOrPicture(bool isPicture);
    void OpenFileOrPicture(bool isPicture);
    void SaveFileOrPicture(bool isPicture);
    void Retranslate();
    QVariantList State() const;

    TElementWindowsContext m_context;
    TMode m_mode;
    TCustomElement m_element;
    bool m_canEdit = false;
    QVariantList m_savedState; // what a close compares with
    TNamedIdsModel* m_fileNames = nullptr;
    TNamedIdsModel* m_pictureNames = nullptr;
    TEditableRowsModel* m_fileRows = nullptr;
    TEditableRowsModel* m_pictureRows = nullptr;
};

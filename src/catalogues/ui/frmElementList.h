#pragma once
#include "frmAttributeComboBox.h"
#include "helpers/uItemIdAndName.h"
#include "shell/uAncestorForMDIChild.h"

#include <QIdentityProxyModel>
#include <QStyledItemDelegate>

#include <functional>

class QAction;
class QSortFilterProxyModel;
class QToolBar;
class TEditableRowsModel;
class TFilterGrid;
class TManagerCustomElement;
class TManagerElemAttribTypes;

// What the element windows work with: the element lists, the editor of one element, the element
// types, the operator's rights, and the context of the attribute panels of an element.
struct TElementWindowsContext {
    TManagerElements* Elements = nullptr;
    TManagerCustomElement* Manager = nullptr;
    TManagerElemAttribTypes* Types = nullptr;
    IAccessRights* Access = nullptr;
    TAttributePanelContext Panels;
};

// Grid cells that hold an id show the name that goes with it (element types, the file and
// picture attributes); the edit value stays the id. A picture column shows the stored
// thumbnail bytes as a picture.
class TNamedIdsModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void SetNames(int column, const QList<TItemIdAndName>& names);
    const QList<TItemIdAndName>& Names(int column) const;
    void SetPictureColumn(int column) { m_pictureColumn = column; }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QHash<int, QList<TItemIdAndName>> m_names;
    int m_pictureColumn = -1;
};

// The editor of such a cell: a fixed list of the names of its column.
class TNamedIdDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TNamedIdDelegate(const TNamedIdsModel& names, int column, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const TNamedIdsModel& m_names;
    int m_column;
};

// The elements of one element type (or of all types) in a read-only grid with a filter row.
// It exists at most once (Instance). It is the content of a child window: the host frames it
// and closes that frame on CloseRequested; the host opens the element windows (OpenElement).
class TFormElementList : public TFormAncestorForMDIChild {
    Q_OBJECT
public:
    enum TColumn { ColumnId, ColumnName, ColumnType, ColumnIsActive, ColumnIsModified, ColumnIsDeleted };
    // Opens the window of the element (0: a new one of the type) or brings an open one forward.
    using TOpenElement = std::function<void(int idElementType, int idElement)>;

    // idElementType 0: every element type.
    static TFormElementList* Instance(const TElementWindowsContext& context, int idElementType,
                                      TOpenElement openElement, QWidget* parent = nullptr);
    static TFormElementList* Existing();
    ~TFormElementList() override;

    int IdElementType() const { return m_idElementType; }
    // The elements read again when a save or delete flagged them ("TFormElementList" only).
    void RefreshData(const QString& className) override;

    void ActClose();
    void ActRefresh();
    void ActAddItem();
    void ActEdit();

    TFilterGrid* gridElementsTableView = nullptr;
    QToolBar* bmbElementList = nullptr;
    QAction* actClose = nullptr;
    QAction* actElemRefresh = nullptr;
    QAction* actElemAddItem = nullptr;
    QAction* actElemEdit = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    TFormElementList(const TElementWindowsContext& context, int idElementType, TOpenElement openElement,
                     QWidget* parent);
    void Rebind();
    void FillTypeNames();
    void Retranslate();

    TElementWindowsContext m_context;
    int m_idElementType;
    TOpenElement m_openElement;
    QSortFilterProxyModel* m_typeFilter = nullptr;
    TNamedIdsModel* m_names = nullptr;
    TEditableRowsModel* m_rows = nullptr;
};

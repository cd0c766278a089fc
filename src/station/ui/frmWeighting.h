#pragma once
#include "catalogues/ui/frmAttributeComboBox.h"
#include "shell/uAncestorForDialog.h"
#include "shell/uUnsavedChanges.h"
#include "station/cItemCustomScale.h"
#include "station/uWeighingEdit.h"
#include "station/uWeighingEditView.h"

#include <QLoggingCategory>

#include <functional>
#include <memory>

class IWeighingSource;
class QAction;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TAttributePanelStack;
class TDataSourceWeightAxis;
class TDataSourceWeightingsHistory;
class TFormAttributeWeight;
class TManagerCustomScale;
class TManagerElemAttribTypes;
class TManagerScales;
class TManagerUsers;
class TManagerWeightingTypes;
class TPhotoCards;

Q_DECLARE_LOGGING_CATEGORY(lcWeighingWindow)

// What the edit window of a stored weighing works with. Panels.Access answers for the operator
// (his id and his rights); the other managers name users, scales, units and attributes.
struct TWeighingWindowContext {
    TAttributePanelContext Panels;
    TManagerWeightingTypes* Types = nullptr;
    TManagerElemAttribTypes* AttributeTypes = nullptr;
    TManagerCustomScale* Manager = nullptr;
    IWeighingSource* Source = nullptr; // OwnedSource when that is given
    std::unique_ptr<IWeighingSource> OwnedSource;
    TManagerUsers* Users = nullptr;
    TManagerScales* Scales = nullptr;
    // Opens a file with the desktop's program for it; empty: QDesktopServices.
    std::function<bool(const QString& path)> OpenFile;
    // The program's connection and managers.
    static TWeighingWindowContext Program();
};

// Shows one stored weighing and lets the operator change its type and attribute values; weights,
// axles and photos are only shown. It saves through the manager's edit path only, which never
// touches weights or passes. Closed with changes not saved, it asks whether to save them.
class TFormWeighting : public TFormAncestorForDialog, public TUnsavedChanges {
    Q_OBJECT
public:
    // idAxis: the axle (wheel, channel) to show at once, as when opened from one of its photos.
    TFormWeighting(int idWeighting, TWeighingWindowContext context, int idAxis = 0,
                   QWidget* parent = nullptr);
    ~TFormWeighting() override;

    // Opens the window modally over the program's managers. A weighing that cannot be loaded is
    // reported and no window opens. True when the edit was stored.
    static bool Edit(int idWeighting, int idAxis = 0, QWidget* parent = nullptr);
    static bool Edit(int idWeighting, int idAxis, TWeighingWindowContext context, QWidget* parent);

    // False when the weighing could not be loaded (LoadError says why): do not show the window.
    bool IsLoaded() const { return m_loaded; }
    const QString& LoadError() const { return m_loadError; }
    TCustomScale& Scale() { return m_scale; }
    const TWeighingEditView& View() const { return m_view; }
    QSize sizeHint() const override;
    // The axle with that id on the axle page: selected, shown and focused; false when not there.
    bool SelectAxis(int idAxis);

    void ActSaveWeighting();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override;

    QAction* actSaveWeighting = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsActualData = nullptr;
    QWidget* tsAxisDetails = nullptr;
    QWidget* tsHistory = nullptr;
    QLabel* lblScale = nullptr;
    QList<QLabel*> lblWeightCaptions; // top to bottom, three rows
    QList<QLabel*> lblWeightValues;
    QLabel* lblAuthor1 = nullptr;
    QLabel* lblAuthor2 = nullptr;
    QLabel* lblDate1 = nullptr;
    QLabel* lblDate2 = nullptr;
    TFormAttributeWeight* FormAttributeWeight = nullptr;
    TAttributePanelStack* scrollBoxData = nullptr;
    QPushButton* btnSaveWeighting = nullptr;
    QLabel* lblReadOnly = nullptr; // why the weighing cannot be changed, when it cannot
    QTreeWidget* tvAxis = nullptr;
    QChartView* chartAxis = nullptr;
    QLineSeries* seriesReadings = nullptr;
    TPhotoCards* cardsPhotos = nullptr;
    QTableView* gridHistory = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Load(int idWeighting);
    QWidget* BuildActualDataPage();
    QWidget* BuildAxisPage();
    QWidget* BuildHistoryPage();
    void Retranslate();
    void RenderDisplay();
    void FillAxes();
    void BuildAttributeEditors();
    void ChangeType(int idWeightingType);
    void UpdateActions();
    bool Save();
    void ShowAxis(QTreeWidgetItem* item);
    void ShowReadings(int idAxis);
    void ShowPhotos(int idAxis);
    void OpenPhoto(int index);
    QString UserName(int idUser) const;
    QString AttributeName(int idAttributeType) const;

    TWeighingWindowContext m_context;
    IWeighingSource* m_source = nullptr;
    TCustomScale m_scale;
    bool m_loaded = false;
    bool m_mayEdit = false;                 // else everything is shown read-only
    WeighingEdit::TEditState m_loadedState; // what a close compares with
    QString m_loadError;
    QString m_unit;
    TWeighingEditView m_view;
    int m_idAxisToShow = 0;
    TItemList<TFilePicture> m_photos; // of the axle shown
    TDataSourceWeightAxis* m_axes = nullptr;
    TDataSourceWeightingsHistory* m_history = nullptr;
    QLabel* lblAuthorHeader = nullptr;
    QLabel* lblDateHeader = nullptr;
    QLabel* lblPass1 = nullptr;
    QLabel* lblPass2 = nullptr;
    QLabel* lblAxisHint = nullptr;
};

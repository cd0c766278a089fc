#pragma once
#include "helpers/uItemIdAndName.h"
#include "records/uWeightingListView.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class IAccessRights;
class QAction;
class QCheckBox;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeView;
class TDetailTreeModel;
class TFilterGrid;
class TManagerChartWeightingList;
class TManagerPhotoWeightingList;
class TManagerWeightingList;
class TPhotoCards;
class TWeightingListView;

// What the weighings list works with: its managers, the user's rights, the names of the
// catalogues, and the windows it opens (made where the program's windows are put together).
struct TWeightingListContext {
    TManagerWeightingList* List = nullptr;
    TManagerChartWeightingList* Chart = nullptr;
    TManagerPhotoWeightingList* Photos = nullptr;
    IAccessRights* Access = nullptr;
    // The names of users, scales (with their decimals and kinds), types, kinds and units.
    std::function<TWeightingListLookups()> Lookups;
    // The scales for the chart and photo filters, and the weighing types of one scale.
    std::function<QList<TItemIdAndName>()> Scales;
    std::function<QList<TItemIdAndName>(int idScale)> WeightingTypesOfScale;
    // Opens the edit window of a weighing (with an axle to show, or 0); true when it was saved.
    std::function<bool(QWidget* parent, int idWeighting, int idAxis)> EditWeighing;
    // Empty while the program has no receipts or reports yet: the commands say so.
    std::function<void(QWidget* parent, int idWeighting)> PrintReceipt;
    std::function<void(QWidget* parent, const QDateTime& start, const QDateTime& stop)> OpenReports;
    // The separator of exported text files.
    std::function<QChar()> ExportSeparator;

    static TWeightingListContext Program(); // defined where the program's windows are made
};

// The stored weighings of a period: a grid with its filter row and the detail tree of the
// focused weighing, a text search, a chart of net weights, and the photos of the period. It
// exists at most once (Instance). It is the content of a child window: the host frames it and
// closes that frame on CloseRequested.
class TFormWeightingList : public QWidget {
    Q_OBJECT
public:
    enum TPage { PageWeighings, PageChart, PagePhotos };

    static TFormWeightingList* Instance(TWeightingListContext context, QWidget* parent = nullptr);
    static TFormWeightingList* Existing();
    ~TFormWeightingList() override;

    // The period; an invalid date is an open end (the stop: now).
    void SetPeriod(const QDateTime& start, const QDateTime& stop);
    QDateTime PeriodStart() const;
    QDateTime PeriodStop() const;

    void ActRefresh();
    void ActEdit();
    void ActDelete();
    void ActReceipt();
    void ActReport();
    void ActSearchPanel();
    void ActSearch();
    void ActSaveList();
    // Writes the shown rows to a file by its extension; false (after telling the user) when not.
    bool SaveListTo(const QString& path);
    void ActChartZoomIn();
    void ActChartZoomOut();
    void ActChartDefSize();
    void ActChartSave();
    // The detail tree of the focused weighing now (the grid waits 300 ms for the focus to settle).
    void ShowDetails();
    // Read again after a weighing was stored or changed elsewhere; the focused weighing stays.
    void WeighingsChanged();

    TFilterGrid* grid = nullptr;
    TWeightingListView* listView = nullptr;
    QTreeView* detailTree = nullptr;
    TDetailTreeModel* detailModel = nullptr;
    QTabWidget* pages = nullptr;
    QChartView* chartView = nullptr;
    TPhotoCards* photoCards = nullptr;
    QDateTimeEdit* edtDateStart = nullptr;
    QDateTimeEdit* edtDateStop = nullptr;
    QComboBox* cbScale = nullptr;
    QComboBox* cbWeightingType = nullptr;
    QFrame* pnlSearch = nullptr;
    // While a search narrows the list: what it found, and the way back to all the period's rows.
    QFrame* pnlSearchState = nullptr;
    QLabel* lblSearchState = nullptr;
    QAction* actShowAll = nullptr;
    QCheckBox* chBoxSearchWeightNbr = nullptr;
    QSpinBox* seSearchWeightNbr = nullptr;
    QLineEdit* edtSearchText = nullptr;
    QCheckBox* chBoxSearchWithDates = nullptr;
    QToolBar* toolBar = nullptr;
    QAction* actElemRefresh = nullptr;
    QAction* actElemEdit = nullptr;
    QAction* actElemDel = nullptr;
    QAction* actReceiptWeight = nullptr;
    QAction* actReportWeight = nullptr;
    QAction* actSearchPanel = nullptr;
    QAction* actSaveList = nullptr;
    QAction* actChartZoomIn = nullptr;
    QAction* actChartZoomOut = nullptr;
    QAction* actChartDefSize = nullptr;
    QAction* actChartSave = nullptr;
    QAction* actClose = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFormWeightingList(TWeightingListContext context, QWidget* parent);
    void BuildActions();
    void BuildToolBar();
    void BuildSearchPanel();
    void BuildWeighingsPage();
    void BuildChartPage();
    void BuildPhotosPage();
    void Retranslate();
    void RetranslateChart();
    void PageChanged();
    // Reads the period; false (after telling the user) when the start is after the stop.
    bool ReadPeriod(QDateTime& start, QDateTime& stop);
    void RefreshWeighings(bool search);
    void RefreshChart();
    void RefreshPhotos();
    void FillChoosers();
    void ScaleChosen();
    void FocusWeighing(int idWeighting);
    void FocusedRowChanged(int sourceRow);
    // Edit (or View), Delete and Receipt follow the focused weighing and the user's rights.
    void UpdateRowCommands();
    void ShowSearchState(bool searching);
    void UpdateCommands();
    const TWeightingListRow* FocusedRow() const;
    void OpenEdit(int idWeighting, int idAxis);

    TWeightingListContext m_context;
    QTimer* m_detailTimer = nullptr;
    int m_detailRow = -1;
    int m_periodRows = -1;                 // weighings of the period at the last full read; -1 not known
    QDateTime m_periodStart, m_periodStop; // the period of that read
    // Pages read again when they are next shown.
    bool m_chartStale = true;
    bool m_photosStale = true;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateStop = nullptr;
    QLabel* lblScale = nullptr;
    QLabel* lblWeightingType = nullptr;
    QAction* m_scaleChooser = nullptr;
    QAction* m_typeChooser = nullptr;
    QAction* btnSearch = nullptr;
    QLabel* lblSearchText = nullptr;
    QList<QAction*> m_chartActions;
    QChart* m_chart = nullptr;
    QScatterSeries* m_points = nullptr;
    QLineSeries* m_line = nullptr;
    QScatterSeries* m_deleted = nullptr;
    QDateTimeAxis* m_axisDate = nullptr;
    QValueAxis* m_axisValue = nullptr;
};

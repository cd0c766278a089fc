/*
 * Runs the weighings window. It has a toolbar with the period dates, the scale and type choosers
 * and the commands, a search panel, and three tabs for the list, a chart and photos. The list tab
 * shows the list manager's model through TWeightingListView in a TFilterGrid. Beside it, a detail
 * tree is filled by a 300 ms single-shot timer once the focused row stays put. ActRefresh and
 * WeighingsChanged read the list again through RefreshWeighings and mark the chart and photos
 * stale. PageChanged then reads a stale page only when it is shown, and sets which commands are
 * visible and enabled. Only one window is kept, through a guarded pointer that empties itself when
 * the window is deleted on close.
 */
#include "frmWeightingList.h"

#include "data/uAccessRights.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerVSTDetail.h"
#include "records/cManagerWeightingList.h"
#include "records/uFilterRowModel.h"
#include "reports/uTableExport.h"
#include "shell/frmAppMessages.h"
#include "shell/uFileDialogs.h"
#include "uFilterGrid.h"
#include "uPhotoCards.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// A QPointer, so it turns null when the window, which deletes itself on close, is destroyed;
// Instance then builds a new window.
QPointer<TFormWeightingList>& Current()
{
    static QPointer<TFormWeightingList> form;
    return form;
}

using M = TWeightingListModel;

// The grid's columns in the order they are shown; the rest are hidden.
// The weights come right after the vehicle, so that they show on a 1366-pixel screen beside the
// details.
const QList<int> kShownColumns = {M::colId,          M::colCreationDate,    M::colName,          M::colValueGross,
                                  M::colValueTare,   M::colValueNet,        M::colIdUnit,        M::colWeightingKind,
                                  M::colIdScale,     M::colIdWeightingType, M::colCreationDate2, M::colIdAuthor,
                                  M::colIdAuthor2};
// Names are found anywhere in the text; numbers and dates from their beginning.
const QList<int> kContainsColumns = {M::colName, M::colIdAuthor, M::colIdAuthor2, M::colIdScale,
                                     M::colIdWeightingType};

// The empty date of the period edits: the edits cannot be empty, so their minimum stands for it.
const QDateTime kNoDate(QDate(1900, 1, 1), QTime(0, 0));

} // namespace

// Returns the open window if there is one. The context and parent are used only when a new window
// is made and are otherwise dropped.
TFormWeightingList* TFormWeightingList::Instance(TWeightingListContext context, QWidget* parent)
{
    if (!Current())
        Current() = new TFormWeightingList(std::move(context), parent);
    return Current();
}

// Null when no window is open; it never creates one.
TFormWeightingList* TFormWeightingList::Existing()
{
    return Current();
}

TFormWeightingList::TFormWeightingList(TWeightingListContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("TFormWeightingList"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Each change of the focused row restarts this timer, so while focus moves quickly over rows
    // only the row that keeps the focus for 300 ms has its details read.
    m_detailTimer = new QTimer(this);
    m_detailTimer->setSingleShot(true);
    m_detailTimer->setInterval(300);
    connect(m_detailTimer, &QTimer::timeout, this, &TFormWeightingList::ShowDetails);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    BuildActions();
    BuildToolBar();
    layout->addWidget(toolBar);
    BuildSearchPanel();
    layout->addWidget(pnlSearch);
    layout->addWidget(pnlSearchState);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pcWeightings"));
    layout->addWidget(pages, 1);
    BuildWeighingsPage();
    BuildChartPage();
    BuildPhotosPage();
    connect(pages, &QTabWidget::currentChanged, this, &TFormWeightingList::PageChanged);

    // The last seven days, whole: the reports count whole days too.
    SetPeriod(QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0)), {});
    // The choosers and texts are filled before PageChanged, which then sets the commands'
    // visibility for the first page.
    FillChoosers();
    Retranslate();
    PageChanged();
    // The first read happens once the window is on screen, so it opens at once.
    QTimer::singleShot(0, this, &TFormWeightingList::ActRefresh);
}

// Closing the window releases the list the manager read and clears the chart.
TFormWeightingList::~TFormWeightingList()
{
    if (m_context.List)
        m_context.List->CloseList();
    if (m_context.Chart)
        m_context.Chart->Clear();
}

void TFormWeightingList::BuildActions()
{
    // Each action gets a standard style icon, an object name and the slot it triggers. Its text
    // comes later from Retranslate, so it follows language changes.
    const auto make = [this](const char* name, QStyle::StandardPixmap icon, void (TFormWeightingList::*slot)()) {
        auto* action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actElemRefresh = make("actElemRefresh", QStyle::SP_BrowserReload, &TFormWeightingList::ActRefresh);
    actElemRefresh->setShortcut(QKeySequence::Refresh);
    actElemEdit = make("actElemEdit", QStyle::SP_FileDialogDetailedView, &TFormWeightingList::ActEdit);
    actElemDel = make("actElemDel", QStyle::SP_TrashIcon, &TFormWeightingList::ActDelete);
    actReceiptWeight = make("actReceiptWeight", QStyle::SP_FileIcon, &TFormWeightingList::ActReceipt);
    actReportWeight = make("actReportWeight", QStyle::SP_FileDialogContentsView, &TFormWeightingList::ActReport);
    actSearchPanel = make("actSearchPanel", QStyle::SP_FileDialogListView, &TFormWeightingList::ActSearchPanel);
    actSearchPanel->setCheckable(true);
    actSearchPanel->setShortcut(QKeySequence::Find);
    actSaveList = make("actSaveList", QStyle::SP_DialogSaveButton, &TFormWeightingList::ActSaveList);
    actChartZoomIn = make("actChartZoomIn", QStyle::SP_ArrowUp, &TFormWeightingList::ActChartZoomIn);
    actChartZoomOut = make("actChartZoomOut", QStyle::SP_ArrowDown, &TFormWeightingList::ActChartZoomOut);
    actChartDefSize = make("actChartDefSize", QStyle::SP_DesktopIcon, &TFormWeightingList::ActChartDefSize);
    actChartSave = make("actChartSave", QStyle::SP_DialogSaveButton, &TFormWeightingList::ActChartSave);
    actClose = make("actClose", QStyle::SP_DialogCloseButton, &TFormWeightingList::CloseRequested);
    m_chartActions = {actChartZoomIn, actChartZoomOut, actChartDefSize, actChartSave};
}

void TFormWeightingList::BuildToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("bmbWeightings"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(24, 24));
    for (QAction* action : {actElemRefresh, actElemEdit, actElemDel, actReceiptWeight, actReportWeight,
                            actSearchPanel, actSaveList})
        toolBar->addAction(action);
    toolBar->addActions(m_chartActions);
    toolBar->addSeparator();

    // The edits cannot be empty, so kNoDate is their minimum and the special value text shows a
    // blank in its place. The event filter lets Delete and Backspace set that value.
    const auto dateEdit = [this](const char* name) {
        auto* edit = new QDateTimeEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setMinimumDateTime(kNoDate);
        edit->setSpecialValueText(QStringLiteral(" "));
        edit->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
        edit->installEventFilter(this);
        return edit;
    };
    auto* period = new QWidget(toolBar);
    auto* grid = new QGridLayout(period);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setVerticalSpacing(2);
    lblDateStart = new QLabel(period);
    lblDateStop = new QLabel(period);
    edtDateStart = dateEdit("edtDateStart");
    edtDateStop = dateEdit("edtDateStop");
    grid->addWidget(lblDateStart, 0, 0);
    grid->addWidget(edtDateStart, 0, 1);
    grid->addWidget(lblDateStop, 1, 0);
    grid->addWidget(edtDateStop, 1, 1);
    toolBar->addWidget(period);

    auto* filters = new QWidget(toolBar);
    auto* filterGrid = new QGridLayout(filters);
    filterGrid->setContentsMargins(4, 0, 4, 0);
    filterGrid->setVerticalSpacing(2);
    lblScale = new QLabel(filters);
    lblWeightingType = new QLabel(filters);
    cbScale = new QComboBox(filters);
    cbScale->setObjectName(QStringLiteral("cbScale"));
    cbScale->setMinimumContentsLength(16);
    cbWeightingType = new QComboBox(filters);
    cbWeightingType->setObjectName(QStringLiteral("cbWeightingType"));
    cbWeightingType->setMinimumContentsLength(16);
    filterGrid->addWidget(lblScale, 0, 0);
    filterGrid->addWidget(cbScale, 0, 1);
    filterGrid->addWidget(lblWeightingType, 1, 0);
    filterGrid->addWidget(cbWeightingType, 1, 1);
    // The toolbar action for both choosers lets PageChanged hide them together on the weighings
    // page.
    m_scaleChooser = toolBar->addWidget(filters);
    connect(cbScale, &QComboBox::activated, this, &TFormWeightingList::ScaleChosen);
    // The weighing type filters both the chart and the photos. Both become stale, and PageChanged
    // reads only the page being shown; the other is read the next time it is shown.
    connect(cbWeightingType, &QComboBox::activated, this, [this] {
        const int type = cbWeightingType->currentData().toInt();
        m_context.Chart->Filter().SetIdWeightingType(type);
        m_context.Photos->Filter().SetIdWeightingType(type);
        m_chartStale = m_photosStale = true;
        PageChanged();
    });

    auto* spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    toolBar->addAction(actClose);
}

void TFormWeightingList::BuildWeighingsPage()
{
    auto* splitter = new QSplitter(Qt::Horizontal, pages);
    splitter->setObjectName(QStringLiteral("tsWeightings"));
    grid = new TFilterGrid(splitter);
    grid->setObjectName(QStringLiteral("gridWeightings"));
    // The view sits between the list model and the grid's filter, so filtering and sorting see its
    // display text and SortRole values.
    listView = new TWeightingListView(this);
    listView->setSourceModel(&m_context.List->Model());
    grid->SetSourceModel(listView);
    // Sorting by SortRole orders weights and dates by their values, not by their text.
    grid->Filter()->setSortRole(TWeightingListView::SortRole);
    grid->SetFilterColumns(kShownColumns, kContainsColumns);
    TGridView* view = grid->View();
    view->setSortingEnabled(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 means unsorted, so the list first appears in the model's own row order.
    view->sortByColumn(-1, Qt::AscendingOrder);
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < M::colCount; ++column)
        view->setColumnHidden(column, !kShownColumns.contains(column));
    // Moves each shown column to its place in kShownColumns. The columns already placed sit before
    // the index visual, so each move fills the next slot.
    for (int visual = 0; visual < kShownColumns.size(); ++visual)
        header->moveSection(header->visualIndex(kShownColumns[visual]), visual);
    // Widths are counted in digits of the view's font. The date columns fit a sample stamp with
    // two-digit day, month, hour and minute, plus 16 pixels.
    const int digit = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int stamp = view->fontMetrics().horizontalAdvance(TWeightingListView::StampText(
                          QDateTime(QDate(2026, 12, 31), QTime(23, 59)))) + 16;
    // Narrow enough that the weights show beside the details on a 1366-pixel screen.
    for (const auto& [column, width] :
         {std::pair{M::colId, digit * 7}, {M::colCreationDate, stamp}, {M::colCreationDate2, stamp},
          {M::colName, digit * 11}, {M::colIdAuthor, digit * 11}, {M::colIdAuthor2, digit * 11},
          {M::colIdScale, digit * 12}, {M::colIdWeightingType, digit * 12}, {M::colWeightingKind, digit * 9},
          {M::colValueGross, digit * 10}, {M::colValueTare, digit * 10}, {M::colValueNet, digit * 10},
          {M::colIdUnit, digit * 5}})
        view->setColumnWidth(column, width);
    connect(grid, &TFilterGrid::CurrentChanged, this, &TFormWeightingList::FocusedRowChanged);
    // A choice in the grid takes the Edit command's path, including its check that the action is
    // enabled.
    connect(grid, &TFilterGrid::Chosen, this, &TFormWeightingList::ActEdit);

    detailTree = new QTreeView(splitter);
    detailTree->setObjectName(QStringLiteral("vstDetails"));
    detailModel = new TDetailTreeModel(this);
    detailTree->setModel(detailModel);
    detailTree->setUniformRowHeights(false);
    detailTree->setWordWrap(true);
    detailTree->setAlternatingRowColors(true);
    detailTree->setSelectionMode(QAbstractItemView::NoSelection);
    detailTree->header()->setStretchLastSection(true);
    detailTree->setColumnWidth(0, 125);
    splitter->addWidget(grid);
    splitter->addWidget(detailTree);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    // The splitter starts at 960 and 320 pixels. Extra width is shared at four parts to the grid
    // for each part to the tree.
    splitter->setSizes({960, 320});
    pages->addTab(splitter, QString());
}

void TFormWeightingList::PageChanged()
{
    const int page = pages->currentIndex();
    const bool weighings = page == PageWeighings;
    const int level = m_context.Access ? m_context.Access->GetAccessLevel(TRights::Weighings) : 0;
    // On the photos page Edit depends only on the level, 8 or more. On the list page
    // UpdateRowCommands sets it from the focused row, and on the chart page it stays off.
    actElemEdit->setEnabled(page == PagePhotos && level >= 8);
    actElemDel->setEnabled(false);
    UpdateRowCommands();
    for (QAction* action : {actReceiptWeight, actReportWeight, actSearchPanel, actSaveList})
        action->setVisible(weighings);
    // The scale and type choosers filter only the chart and the photos, so they are hidden on the
    // weighings page.
    m_scaleChooser->setVisible(!weighings);
    for (QAction* action : std::as_const(m_chartActions))
        action->setVisible(page == PageChart);
    pnlSearch->setVisible(weighings && actSearchPanel->isChecked());
    // The search state line shows only while the grid holds a search result, which is kept in its
    // searching property.
    pnlSearchState->setVisible(weighings && grid->property("searching").toBool());
    // A stale page is read when it comes into view, not when the period or a chooser changes.
    if (page == PageChart && m_chartStale)
        RefreshChart();
    if (page == PagePhotos && m_photosStale)
        RefreshPhotos();
}

// An invalid date, such as a default one, becomes kNoDate, the edits' blank minimum; the
// constructor uses this to leave the stop open.
void TFormWeightingList::SetPeriod(const QDateTime& start, const QDateTime& stop)
{
    edtDateStart->setDateTime(start.isValid() ? start : kNoDate);
    edtDateStop->setDateTime(stop.isValid() ? stop : kNoDate);
}

QDateTime TFormWeightingList::PeriodStart() const
{
    // kNoDate reads back as an invalid date, an open start; so midnight of 1 January 1900 itself
    // can never be a bound.
    return edtDateStart->dateTime() == kNoDate ? QDateTime() : edtDateStart->dateTime();
}

QDateTime TFormWeightingList::PeriodStop() const
{
    return edtDateStop->dateTime() == kNoDate ? QDateTime() : edtDateStop->dateTime();
}

// A start after the stop shows a warning and returns false. The focus goes back to the start date
// only if the window survived while the warning was shown.
bool TFormWeightingList::ReadPeriod(QDateTime& start, QDateTime& stop)
{
    start = PeriodStart();
    stop = PeriodStop();
    if (WeightingListRules::IsPeriodValid(start, stop))
        return true;
    //% "Incorrect values of chosen dates!"
    const QPointer<TFormWeightingList> self(this);
    ShowWarning(qtTrId("strtxtFormWeightingList002"), this);
    if (self)
        edtDateStart->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFormWeightingList::ActRefresh()
{
    QDateTime start, stop;
    // The period is checked here as well, so an invalid period leaves the chart and photos
    // unmarked and the page unchanged.
    if (!ReadPeriod(start, stop))
        return;
    m_chartStale = m_photosStale = true;
    RefreshWeighings(false);
    PageChanged();
}

void TFormWeightingList::WeighingsChanged()
{
    // A list that shows a search keeps it: the search is read again.
    RefreshWeighings(grid->property("searching").toBool());
    m_chartStale = m_photosStale = true;
    PageChanged();
}

// Reads the list for the period or, when search is set, runs the manager's current search. The
// focused weighing is kept by its id. Filter and sort are reset before the read, so FocusWeighing
// looks at the rows in model order. The detail tree is emptied and its pending timer stopped,
// since its row may be gone.
void TFormWeightingList::RefreshWeighings(bool search)
{
    QDateTime start, stop;
    if (!ReadPeriod(start, stop))
        return;
    const TWeightingListRow* focused = FocusedRow();
    const int keep = focused ? focused->Id : 0;
    grid->ClearFilter();
    grid->View()->sortByColumn(-1, Qt::AscendingOrder);
    grid->Filter()->sort(-1);
    m_detailTimer->stop();
    detailModel->SetRows({});
    // A plain read uses the period. A search uses it only when the searcher's WithDates is set;
    // otherwise both bounds are open.
    if (!search) {
        start = PeriodStart();
        stop = PeriodStop();
    } else if (!m_context.List->Searcher().WithDates()) {
        start = stop = QDateTime();
    }
    const bool read = search ? m_context.List->OpenSearch(start, stop) : m_context.List->OpenList(start, stop);
    grid->setProperty("searching", search);
    // The period's count is what a later search within the same period is measured against.
    if (!search) {
        // This is -1 when the read failed, so no total is shown. For example, 120 rows in the
        // period and a search that finds 8 within it give 8 found of 120.
        m_periodRows = read ? m_context.List->Model().rowCount() : -1;
        m_periodStart = start;
        m_periodStop = stop;
    }
    const bool samePeriod = PeriodStart() == m_periodStart && PeriodStop() == m_periodStop;
    // A search made after the dates changed without a new read is not measured against the old
    // period's count.
    if (search && !samePeriod)
        m_periodRows = -1;
    ShowSearchState(search);
    // Lookups is optional; without it, the view keeps the names it already had.
    if (m_context.Lookups)
        listView->SetLookups(m_context.Lookups());
    FocusWeighing(keep);
    UpdateRowCommands();
    if (!read)
        //% "The weighings could not be read from the database. The reason is in the program's log."
        ShowWarning(qtTrId("strtxtFormWeightingList034"), this);
}

// Rows are scanned in the filter's order, comparing the id column's EditRole. An id of 0, or one
// that is not found, gives the last row. An empty list focuses nothing.
void TFormWeightingList::FocusWeighing(int idWeighting)
{
    TGridView* view = grid->View();
    const int rows = grid->Filter()->rowCount();
    if (rows == 0)
        return;
    // The weighing that was focused, else the latest one.
    int row = rows - 1;
    if (idWeighting > 0)
        for (int r = 0; r < rows; ++r)
            if (grid->Filter()->index(r, M::colId).data(Qt::EditRole).toInt() == idWeighting) {
                row = r;
                break;
            }
    const QModelIndex index = grid->Filter()->index(row, M::colId);
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

const TWeightingListRow* TFormWeightingList::FocusedRow() const
{
    // Maps the grid's current source row to its TWeightingListRow through the view.
    return listView->Row(grid->CurrentSourceRow());
}

// Only the row is stored and the timer restarted, so quick moves read the details once; the
// commands follow at once.
void TFormWeightingList::FocusedRowChanged(int sourceRow)
{
    m_detailRow = sourceRow;
    m_detailTimer->start();
    UpdateRowCommands();
}

void TFormWeightingList::UpdateRowCommands()
{
    // On the other pages PageChanged has already set the commands, and the focused list row does
    // not apply.
    if (pages->currentIndex() != PageWeighings)
        return;
    const int level = m_context.Access ? m_context.Access->GetAccessLevel(TRights::Weighings) : 0;
    const int user = m_context.Access ? m_context.Access->CurrentUserId() : 0;
    // Without access data, the level and user are both 0, and CommandsFor decides from those
    // values.
    const auto commands = WeightingListRules::CommandsFor(FocusedRow(), level, user);
    actElemEdit->setEnabled(commands.Open);
    // A weighing that cannot be changed opens to be looked at.
    actElemEdit->setText(commands.Open && !commands.Edit ? tr("View") : tr("Edit"));
    actElemDel->setEnabled(commands.Delete);
    actReceiptWeight->setEnabled(commands.Receipt);
}

// Reads the details of the row stored at the last focus change. A row the view no longer has
// empties the tree.
void TFormWeightingList::ShowDetails()
{
    m_detailTimer->stop();
    const TWeightingListRow* row = listView->Row(m_detailRow);
    if (!row) {
        detailModel->SetRows({});
        return;
    }
    detailModel->SetRows(m_context.List->DetailTree(*row, listView->Lookups()));
    detailTree->expandAll();
    // Captions whole, as long as the values keep some room.
    detailTree->resizeColumnToContents(0);
    // A tree not on screen (another window in front) has no width yet to share.
    const int room = detailTree->isVisible() ? detailTree->viewport()->width() * 3 / 5 : 260;
    // Column 0 fits its captions but takes at most three fifths of the viewport, with a limit of
    // no less than 120 pixels. For example, a 500-pixel viewport allows up to 300.
    detailTree->setColumnWidth(0, std::min(detailTree->columnWidth(0), std::max(room, 120)));
}

// Opens the edit window through the context's EditWeighing. When it reports a change, the list is
// read again, keeping any search.
void TFormWeightingList::OpenEdit(int idWeighting, int idAxis)
{
    if (!m_context.EditWeighing) {
        //% "Chosen option is unavailable in current version!"
        ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
        return;
    }
    // The list may be gone when the edit window returns.
    const QPointer<TFormWeightingList> self(this);
    if (m_context.EditWeighing(this, idWeighting, idAxis) && self)
        WeighingsChanged();
}

void TFormWeightingList::ActEdit()
{
    // Chosen from the grid reaches this without the action, so the action's enabled state is
    // checked here.
    if (!actElemEdit->isEnabled())
        return;
    if (pages->currentIndex() == PagePhotos) {
        // On the photos page, the current card gives the weighing and axis ids. A card out of
        // range, or one without a weighing, opens nothing.
        const int row = photoCards->CurrentRow();
        const auto& pictures = m_context.Photos->Pictures();
        if (row >= 0 && row < int(pictures.size()) && pictures[size_t(row)]->IdWeighting() > 0)
            OpenEdit(pictures[size_t(row)]->IdWeighting(), pictures[size_t(row)]->IdAxis());
        return;
    }
    const TWeightingListRow* row = FocusedRow();
    if (!row || row->Id <= 0)
        return;
    // A deleted weighing, or one the user may only read, opens read-only.
    OpenEdit(row->Id, 0);
}

void TFormWeightingList::ActDelete()
{
    const TWeightingListRow* row = FocusedRow();
    if (!row || row->Id <= 0 || row->IsDeleted || pages->currentIndex() != PageWeighings)
        return;
    // The rights are checked again at the moment of deleting, apart from the enabled state of the
    // action.
    const int level = m_context.Access->GetAccessLevel(TRights::Weighings);
    if (!WeightingListRules::CanDelete(level, m_context.Access->CurrentUserId(), row->IdAuthor)) {
        //% "You have no access to delete this weighing!"
        ShowWarning(qtTrId("strtxtFormWeightingList016"), this);
        return;
    }
    //% "Delete weighing No. %1 of %2, vehicle %3?"
    const QString question =
        qtTrId("strtxtFormWeightingList035")
            .arg(row->Id)
            .arg(QLocale().toString(row->CreationDate, QLocale::ShortFormat),
                 row->Name.trimmed().isEmpty() ? QStringLiteral("-") : row->Name.trimmed());
    // The id is kept before the question, since only the id is needed once the answer comes.
    const int id = row->Id;
    if (!AskQuestion(question, this))
        return;
    TResultRec result;
    m_context.List->DeleteWeighing(id, result);
    // A failed delete shows the manager's error, and the list is not read again.
    if (!result.Success) {
        ShowWarning(result.ErrorMessage, this);
        return;
    }
    WeighingsChanged();
}

void TFormWeightingList::ActReceipt()
{
    const TWeightingListRow* row = FocusedRow();
    if (!row || row->Id == 0)
        return;
    // A two-pass weighing with no second date yet gets no receipt. Every other weighing goes to
    // PrintReceipt with its id.
    if (row->WeightingKind == wkDouble && !row->CreationDate2.isValid()) {
        //% "This weighing waits for its second pass: its receipt is printed after the second weighing."
        ShowInformation(qtTrId("strtxtFormWeightingList032"), this);
        return;
    }
    if (!m_context.PrintReceipt) {
        ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
        return;
    }
    m_context.PrintReceipt(this, row->Id);
}

void TFormWeightingList::ActReport()
{
    if (!m_context.OpenReports) {
        ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
        return;
    }
    // Reports open on the same period, with open ends passed as invalid dates.
    m_context.OpenReports(this, PeriodStart(), PeriodStop());
}

// Exports the rows as the grid filters and sorts them, in the shown columns in their visual order.
// It reports the row count and path, replacing %d and %s by hand. It returns false, after a
// warning, when the file cannot be written.
bool TFormWeightingList::SaveListTo(const QString& path)
{
    QList<int> columns;
    const QHeaderView* header = grid->View()->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns << logical;
    }
    // Deleted weighings are listed, so they are exported too, and said so in a column of their own:
    // the sums of the other rows are what the reports count.
    if (!columns.contains(TWeightingListModel::colIsDeleted))
        columns << TWeightingListModel::colIsDeleted;
    const TExportTable table = ExportRows(*grid->Filter(), columns, tr("Weighings"));
    // Without a separator setting, the export uses a semicolon.
    const QChar separator = m_context.ExportSeparator ? m_context.ExportSeparator() : QLatin1Char(';');
    QString error;
    if (!TableExport::Save(table, path, separator, &error)) {
        ShowWarning(error, this);
        return false;
    }
    //% "Weighings saved: %d. File: %s"
    ShowInformation(qtTrId("strtxtFormWeightingList033")
                        .replace(QLatin1String("%d"), QString::number(table.Rows.size()))
                        .replace(QLatin1String("%s"), QDir::toNativeSeparators(path)),
                    this);
    return true;
}

void TFormWeightingList::ActSaveList()
{
    // Each file type with the extension a name typed without one gets.
    const std::pair<QString, const char*> types[] = {{tr("CSV files (*.csv)"), ".csv"},
                                                     {tr("Text files (*.txt)"), ".txt"},
                                                     {tr("Excel files (*.xlsx)"), ".xlsx"},
                                                     {tr("HTML files (*.html *.htm)"), ".html"},
                                                     {tr("RTF files (*.rtf)"), ".rtf"}};
    QStringList filters;
    for (const auto& type : types)
        filters << type.first;
    // CSV, the first filter, is preselected; the dialog writes the filter that was chosen back
    // into this variable.
    QString filter = filters.first();
    QString path =
        FileDialogs::AskSaveFile(this, actSaveList->text(), tr("weighings") + QStringLiteral(".csv"),
                                 filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // A name with no suffix gets the chosen filter's extension; for example, "march" with Excel
    // chosen becomes "march.xlsx". A name that has any suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        for (const auto& type : types)
            if (type.first == filter)
                path += QLatin1String(type.second);
    SaveListTo(path);
}

bool TFormWeightingList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // In the search text, Enter runs the search and Escape is consumed there.
        if (watched == edtSearchText) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ActSearch();
                return true;
            }
            if (key->key() == Qt::Key_Escape)
                return true;
        }
        // Delete empties a date of the period: an open end.
        if ((watched == edtDateStart || watched == edtDateStop) &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
            key->modifiers() == Qt::NoModifier) {
            // kNoDate shows as a blank and reads back as an open end.
            static_cast<QDateTimeEdit*>(watched)->setDateTime(kNoDate);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Renews every visible text. The header signal makes the grid read its captions again, and
// FillChoosers refills the choosers so their entries follow the language.
void TFormWeightingList::Retranslate()
{
    setWindowTitle(tr("Weighing list"));
    for (auto [action, text] : {std::pair{actElemRefresh, tr("Refresh")}, {actElemEdit, tr("Edit")},
                                {actElemDel, tr("Delete")}, {actReceiptWeight, tr("Receipt")},
                                {actReportWeight, tr("Report")}, {actSearchPanel, tr("Search")},
                                {actSaveList, tr("Save list")}, {actChartZoomIn, tr("Zoom in")},
                                {actChartZoomOut, tr("Zoom out")}, {actChartDefSize, tr("Default size")},
                                {actChartSave, tr("Save chart")}, {actClose, tr("Close")},
                                {btnSearch, tr("Find")}})
        action->setText(text);
    pages->setTabText(PageWeighings, tr("Weighings"));
    pages->setTabText(PageChart, tr("Chart"));
    pages->setTabText(PagePhotos, tr("Photos"));
    lblDateStart->setText(tr("From:"));
    lblDateStop->setText(tr("To:"));
    edtDateStop->setToolTip(tr("Empty: until now"));
    edtDateStart->setToolTip(tr("Empty: from the first weighing"));
    lblScale->setText(tr("Scale:"));
    lblWeightingType->setText(tr("Weighing type:"));
    chBoxSearchWeightNbr->setText(tr("Weighing no."));
    lblSearchText->setText(tr("Text:"));
    edtSearchText->setPlaceholderText(tr("Vehicle no., customer, product..."));
    chBoxSearchWithDates->setText(tr("Within the period"));
    actShowAll->setText(tr("Show all"));
    // The search line holds translated words, so it is rebuilt, but only while it is shown.
    if (pnlSearchState->isVisible())
        ShowSearchState(true);
    listView->headerDataChanged(Qt::Horizontal, 0, M::colCount - 1);
    RetranslateChart();
    FillChoosers();
    // Runs last, so the focused row's View or Edit text replaces the plain Edit set above.
    UpdateRowCommands();
}

void TFormWeightingList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

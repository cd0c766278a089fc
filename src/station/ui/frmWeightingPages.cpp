// The pages of the weighing edit window: the weighing with its editors, the axles with their
// readings and photos, and the history of changes.
#include "frmWeighting.h"

#include "catalogues/ui/uAttributePanelStack.h"
#include "helpers/uHelpFunctions.h"
#include "records/cDataSourceWeightAxis.h"
#include "records/cDataSourceWeightingsHistory.h"
#include "shell/frmAppMessages.h"
#include "station/cManagerCustomScale.h"
#include "records/ui/uFilterGrid.h"
#include "records/ui/uPhotoCards.h"

#include <QChart>
#include <QChartView>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// Item data role that holds each axle item's id. Group items never get it, so their id reads as 0.
constexpr int kAxisIdRole = Qt::UserRole + 1;

// Names instead of ids in the history grid, and the grid's captions.
class THistoryNames : public QIdentityProxyModel {
public:
    // The lookups are passed in as functions, so the proxy names users and attributes through the
    // window without holding its managers.
    THistoryNames(std::function<QString(int)> userName, std::function<QString(int)> attributeName,
                  QObject* parent)
        : QIdentityProxyModel(parent), m_userName(std::move(userName)),
          m_attributeName(std::move(attributeName))
    {
    }

    // Replaces every caption at once and tells attached views that all horizontal headers changed.
    void SetHeaders(const QStringList& headers)
    {
        m_headers = headers;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    // Only display text is rewritten, and other roles pass through unchanged. The edit date is
    // formatted as text, the editor id becomes a user name and the attribute type id becomes an
    // attribute name; every other column keeps the source value.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole)
            return value;
        switch (index.column()) {
        case TDataSourceWeightingsHistory::colEditDate:
            return THelpFunctions::DateTimeText(value.toDateTime());
        case TDataSourceWeightingsHistory::colIdEditor:
            return m_userName(value.toInt());
        case TDataSourceWeightingsHistory::colIdAttributeType:
            return m_attributeName(value.toInt());
        default:
            return value;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A caption from SetHeaders is used for each column the list covers. Columns beyond the
        // list, vertical headers and other roles fall back to the source model.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < m_headers.size())
            return m_headers[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    std::function<QString(int)> m_userName;
    std::function<QString(int)> m_attributeName;
    QStringList m_headers;
};

QLabel* Label(const QString& name, QWidget* parent, double scale = 1.0, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(bold);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}
} // namespace

// Builds the display panel on the left with stretch 3 and the editors column on the right with
// stretch 2. The labels are only created here and RenderDisplay fills them. The page needs
// actSaveWeighting to exist already, because the save button is connected to it.
QWidget* TFormWeighting::BuildActualDataPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsActualData"));
    auto* layout = new QHBoxLayout(page);

    auto* pnlDisplay = new QFrame(page);
    pnlDisplay->setObjectName(QStringLiteral("pnlDisplay"));
    pnlDisplay->setFrameShape(QFrame::StyledPanel);
    pnlDisplay->setAutoFillBackground(true);
    pnlDisplay->setBackgroundRole(QPalette::Base);
    auto* grid = new QGridLayout(pnlDisplay);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    lblScale = Label(QStringLiteral("lblScale"), pnlDisplay, 1.1, true);
    grid->addWidget(lblScale, 0, 0, 1, 3);
    // The first row is what the weighing came to; it stands out.
    for (int row = 0; row < 3; ++row) {
        // Row 0's value is three times the default font size and its caption 2.25 times; rows 1
        // and 2 use 2 and 1.5 times.
        const double size = row == 0 ? 3.0 : 2.0;
        QLabel* caption = Label(QStringLiteral("lblWeightCaption%1").arg(row + 1), pnlDisplay, size * 0.75);
        QLabel* value = Label(QStringLiteral("lblWeightValue%1").arg(row + 1), pnlDisplay, size, true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (row == 0)
            value->setStyleSheet(QStringLiteral("color:#0b6b1f;"));
        grid->addWidget(caption, row + 1, 0);
        grid->addWidget(value, row + 1, 1, 1, 2);
        lblWeightCaptions << caption;
        lblWeightValues << value;
    }
    // Row 4 is a separator. Rows 5 to 7 form a small table with a header row, the first pass and
    // the second pass, in operator and date columns.
    auto* line = new QFrame(pnlDisplay);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 4, 0, 1, 3);
    lblAuthorHeader = Label(QStringLiteral("lblAuthorHeader"), pnlDisplay, 1.0, true);
    lblDateHeader = Label(QStringLiteral("lblDateHeader"), pnlDisplay, 1.0, true);
    grid->addWidget(lblAuthorHeader, 5, 1);
    grid->addWidget(lblDateHeader, 5, 2);
    lblPass1 = Label(QStringLiteral("lblPass1"), pnlDisplay, 1.0, true);
    lblPass2 = Label(QStringLiteral("lblPass2"), pnlDisplay, 1.0, true);
    lblAuthor1 = Label(QStringLiteral("lblAuthor1"), pnlDisplay);
    lblAuthor2 = Label(QStringLiteral("lblAuthor2"), pnlDisplay);
    lblDate1 = Label(QStringLiteral("lblDate1"), pnlDisplay);
    lblDate2 = Label(QStringLiteral("lblDate2"), pnlDisplay);
    grid->addWidget(lblPass1, 6, 0);
    grid->addWidget(lblAuthor1, 6, 1);
    grid->addWidget(lblDate1, 6, 2);
    grid->addWidget(lblPass2, 7, 0);
    grid->addWidget(lblAuthor2, 7, 1);
    grid->addWidget(lblDate2, 7, 2);
    // Columns 1 and 2 share any extra width and row 8 takes any spare height, so the rows above
    // stay packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);
    layout->addWidget(pnlDisplay, 3);

    auto* pnlEditors = new QWidget(page);
    pnlEditors->setObjectName(QStringLiteral("pnlEditors"));
    auto* editors = new QVBoxLayout(pnlEditors);
    editors->setContentsMargins(0, 0, 0, 0);
    // Starts hidden; Retranslate shows it only when the view gives a notice.
    lblReadOnly = new QLabel(pnlEditors);
    lblReadOnly->setObjectName(QStringLiteral("lblReadOnly"));
    lblReadOnly->setWordWrap(true);
    lblReadOnly->setMargin(6);
    lblReadOnly->setStyleSheet(
        QStringLiteral("background:#fff3cd; color:#5c4400; border:1px solid #e0c36a;"));
    lblReadOnly->hide();
    editors->addWidget(lblReadOnly);
    scrollBoxData = new TAttributePanelStack(pnlEditors);
    scrollBoxData->setObjectName(QStringLiteral("scrollBoxData"));
    editors->addWidget(scrollBoxData, 1);
    btnSaveWeighting = new QPushButton(pnlEditors);
    btnSaveWeighting->setObjectName(QStringLiteral("btnSaveWeighting"));
    btnSaveWeighting->setMinimumHeight(44);
    // In a dialog, an auto-default button acts as the default while it has focus, so Enter on the
    // focused save button presses it.
    btnSaveWeighting->setAutoDefault(true);
    QFont bold = btnSaveWeighting->font();
    bold.setBold(true);
    btnSaveWeighting->setFont(bold);
    // Both the button and the Ctrl+S shortcut go through the action, so ActSaveWeighting is the
    // single place where a save starts.
    connect(btnSaveWeighting, &QPushButton::clicked, actSaveWeighting, &QAction::trigger);
    editors->addWidget(btnSaveWeighting);
    layout->addWidget(pnlEditors, 2);
    return page;
}

QWidget* TFormWeighting::BuildAxisPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsAxisDetails"));
    auto* layout = new QHBoxLayout(page);
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->setObjectName(QStringLiteral("splitAxis"));
    split->setChildrenCollapsible(false);

    // The model wraps the weighing's axle list with the scale's number of decimals and supplies
    // the rows FillAxes turns into the tree.
    m_axes = new TDataSourceWeightAxis(m_scale.WeightingItem().Axles(), this);
    m_axes->SetDecimals(m_scale.Accuracy());
    tvAxis = new QTreeWidget(split);
    tvAxis->setObjectName(QStringLiteral("tvAxis"));
    tvAxis->setColumnCount(2);
    tvAxis->setRootIsDecorated(true);
    tvAxis->setAlternatingRowColors(true);
    tvAxis->setSelectionMode(QAbstractItemView::SingleSelection);
    tvAxis->header()->setStretchLastSection(false);
    tvAxis->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvAxis->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tvAxis->setMinimumWidth(280);
    // Every change of the current item, including a change to none, reloads the chart and the
    // photos through ShowAxis.
    connect(tvAxis, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ShowAxis(current); });
    split->addWidget(tvAxis);

    auto* right = new QSplitter(Qt::Vertical, split);
    right->setObjectName(QStringLiteral("splitAxisDetails"));
    right->setChildrenCollapsible(false);
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    seriesReadings = new QLineSeries(chart);
    seriesReadings->setObjectName(QStringLiteral("seriesReadings"));
    chart->addSeries(seriesReadings);
    auto* axisX = new QValueAxis(chart);
    axisX->setObjectName(QStringLiteral("axisX"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    // Whole reading numbers only: ticks between them would repeat a label.
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(0);
    auto* axisY = new QValueAxis(chart);
    axisY->setObjectName(QStringLiteral("axisY"));
    // The value axis shows as many decimals as the scale's accuracy, with a negative accuracy
    // counted as 0; accuracy 2 gives the format %.2f.
    axisY->setLabelFormat(QStringLiteral("%.") + QString::number(std::max(0, m_scale.Accuracy())) +
                          QStringLiteral("f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    seriesReadings->attachAxis(axisX);
    seriesReadings->attachAxis(axisY);
    chartAxis = new QChartView(chart, right);
    chartAxis->setObjectName(QStringLiteral("chartAxis"));
    chartAxis->setRenderHint(QPainter::Antialiasing);
    chartAxis->setMinimumHeight(160);
    right->addWidget(chartAxis);

    auto* photos = new QWidget(right);
    auto* photosLayout = new QVBoxLayout(photos);
    photosLayout->setContentsMargins(0, 0, 0, 0);
    lblAxisHint = new QLabel(photos);
    lblAxisHint->setObjectName(QStringLiteral("lblAxisHint"));
    photosLayout->addWidget(lblAxisHint);
    cardsPhotos = new TPhotoCards(photos);
    cardsPhotos->setObjectName(QStringLiteral("cardsPhotos"));
    connect(cardsPhotos, &TPhotoCards::Activated, this, &TFormWeighting::OpenPhoto);
    photosLayout->addWidget(cardsPhotos, 1);
    right->addWidget(photos);
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 1);
    // Start sizes are 320 and 280 pixels for chart and photos, and 300 and 700 for tree and
    // details. The stretch factors then divide any extra space 1:1 and 1:3.
    right->setSizes({320, 280});
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setSizes({300, 700});
    layout->addWidget(split);
    return page;
}

QWidget* TFormWeighting::BuildHistoryPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHistory"));
    auto* layout = new QVBoxLayout(page);
    // The history model is wrapped in THistoryNames, so the grid shows names and formatted dates
    // instead of ids; its captions are set later by RenderDisplay.
    m_history = new TDataSourceWeightingsHistory(m_scale.WeightingItem().History(), this);
    auto* names = new THistoryNames([this](int id) { return UserName(id); },
                                    [this](int id) { return AttributeName(id); }, this);
    names->setObjectName(QStringLiteral("historyNames"));
    names->setSourceModel(m_history);
    gridHistory = new TGridView(page);
    gridHistory->setObjectName(QStringLiteral("gridHistory"));
    gridHistory->setModel(names);
    // Read-only with whole-row selection, and the id column hidden.
    gridHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridHistory->setAlternatingRowColors(true);
    gridHistory->verticalHeader()->hide();
    gridHistory->setColumnHidden(TDataSourceWeightingsHistory::colId, true);
    // The values share what the date, the author and the attribute leave.
    gridHistory->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridHistory->horizontalHeader()->setSectionResizeMode(TDataSourceWeightingsHistory::colValueText,
                                                          QHeaderView::Stretch);
    gridHistory->horizontalHeader()->setSectionResizeMode(TDataSourceWeightingsHistory::colNewValueText,
                                                          QHeaderView::Stretch);
    gridHistory->setWordWrap(false);
    layout->addWidget(gridHistory);
    return page;
}

void TFormWeighting::RenderDisplay()
{
    // Runs after Retranslate has rebuilt m_view, so a change of language also refreshes these
    // labels, the chart axis titles and the history captions.
    lblScale->setText(tr("Scale: %1").arg(m_scale.Name()));
    for (int row = 0; row < lblWeightValues.size(); ++row) {
        // Rows beyond the view's weight list are hidden and emptied; two weights leave the third
        // row hidden.
        const bool shown = row < m_view.Weights.size();
        lblWeightCaptions[row]->setVisible(shown);
        lblWeightValues[row]->setVisible(shown);
        lblWeightCaptions[row]->setText(shown ? m_view.Weights[row].Caption : QString());
        lblWeightValues[row]->setText(shown ? m_view.Weights[row].Value : QString());
    }
    lblAuthorHeader->setText(tr("Operator"));
    lblDateHeader->setText(tr("Date"));
    lblPass1->setText(WeighingEditView::GroupCaption(1));
    lblPass2->setText(WeighingEditView::GroupCaption(2));
    lblAuthor1->setText(m_view.Author1);
    lblAuthor2->setText(m_view.Author2);
    lblDate1->setText(m_view.Date1);
    lblDate2->setText(m_view.Date2);
    // Only a double weighing has a second pass.
    const bool twoPasses = !m_scale.WeightingItem().IsSingleKind();
    for (QLabel* label : {lblPass2, lblAuthor2, lblDate2})
        label->setVisible(twoPasses);
    lblAxisHint->setText(tr("Photos of the chosen entry (double-click opens one)"));
    const auto axes = seriesReadings->attachedAxes();
    for (QAbstractAxis* axis : axes)
        axis->setTitleText(axis->orientation() == Qt::Horizontal ? tr("Reading") : m_unit);
    // The cast finds the proxy set in BuildHistoryPage; captions are assigned by column position.
    if (auto* names = dynamic_cast<THistoryNames*>(gridHistory->model()))
        names->SetHeaders({QStringLiteral("ID"), tr("Date of change"), tr("Author of change"),
                           tr("Attribute"), tr("Value"), tr("New value")});
}

void TFormWeighting::FillAxes()
{
    // The current axle's id is read before the tree is cleared and is selected again at the end,
    // so a rebuild keeps the selection.
    const int current = tvAxis->currentItem() ? tvAxis->currentItem()->data(0, kAxisIdRole).toInt() : 0;
    // The blocker lasts to the end of the method, so neither clearing nor selecting again emits
    // currentItemChanged. The chart and photos are therefore not reloaded here.
    const QSignalBlocker blocker(tvAxis);
    tvAxis->clear();
    tvAxis->setHeaderLabels(
        {m_view.AxleListTitle.isEmpty() ? tr("Axles") : m_view.AxleListTitle, tr("Weight")});
    m_axes->DataChanged();
    QTreeWidgetItem* groups[2] = {nullptr, nullptr};
    // A second group is created only when at least one axle belongs to pass 2; otherwise all axles
    // go under the first group.
    bool second = false;
    for (int row = 0; row < m_axes->rowCount(); ++row)
        second = second || m_axes->index(row, 0).data(TDataSourceWeightAxis::WeighingNumberRole).toInt() == 2;
    for (int number = 1; number <= (second ? 2 : 1); ++number) {
        auto* group = new QTreeWidgetItem(tvAxis, {WeighingEditView::GroupCaption(number)});
        QFont font = group->font(0);
        font.setBold(true);
        group->setFont(0, font);
        group->setFlags(Qt::ItemIsEnabled);
        groups[number - 1] = group;
    }
    for (int row = 0; row < m_axes->rowCount(); ++row) {
        const auto at = [&](int column) { return m_axes->index(row, column); };
        // Any pass number other than 2 goes into the first group, so group 1 also collects rows
        // without a pass number.
        const int number = at(0).data(TDataSourceWeightAxis::WeighingNumberRole).toInt() == 2 ? 2 : 1;
        // Value and unit are joined by a space and trimmed, so a missing unit leaves no trailing
        // space.
        const QString weight = at(TDataSourceWeightAxis::colValueReal).data().toString() + QLatin1Char(' ') +
                               at(TDataSourceWeightAxis::colUnitText).data().toString();
        auto* item = new QTreeWidgetItem(
            groups[number - 1], {at(TDataSourceWeightAxis::colCaption).data().toString(), weight.trimmed()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Only axle items carry an id, so a positive id given to SelectAxis can never match a
        // group.
        item->setData(0, kAxisIdRole, at(0).data(TItemListModelBase::ItemRole));
    }
    tvAxis->expandAll();
    if (current > 0)
        SelectAxis(current);
}

bool TFormWeighting::SelectAxis(int idAxis)
{
    // Walks every tree item, groups included, and stops at the first one whose stored id matches.
    // When nothing matches, for example an axle not in this weighing, it returns false and leaves
    // the page, the selection and the focus unchanged.
    for (QTreeWidgetItemIterator it(tvAxis); *it; ++it) {
        if ((*it)->data(0, kAxisIdRole).toInt() != idAxis)
            continue;
        pcMain->setCurrentWidget(tsAxisDetails);
        tvAxis->setCurrentItem(*it);
        tvAxis->scrollToItem(*it);
        tvAxis->setFocus();
        return true;
    }
    return false;
}

void TFormWeighting::ShowAxis(QTreeWidgetItem* item)
{
    // A group item, or no item at all, gives id 0, which empties the chart and the photo cards.
    const int idAxis = item ? item->data(0, kAxisIdRole).toInt() : 0;
    ShowReadings(idAxis);
    ShowPhotos(idAxis);
}

void TFormWeighting::ShowReadings(int idAxis)
{
    // The series is cleared first, so an axle with fewer than two readings, or a window without a
    // manager, leaves an empty chart.
    seriesReadings->clear();
    TItemList<TItemWeightAxisDetail> details;
    if (idAxis > 0 && m_context.Manager)
        m_context.Manager->LoadAxisDetails(idAxis, m_scale.DoFilteringValues(), details);
    // One reading is no curve.
    if (details.size() < 2)
        return;
    QList<QPointF> points;
    for (const auto& detail : details)
        points << QPointF(detail->ItemIndex(), detail->ValueReal());
    seriesReadings->replace(points);
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    // Adds 5% of the value span above and below, at least 1 unit. Readings from 100 to 300 give a
    // range of 90 to 310 before the nice numbers round it.
    const double margin = std::max(1.0, (maxY->y() - minY->y()) * 0.05);
    const auto axes = seriesReadings->attachedAxes();
    for (QAbstractAxis* axis : axes) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (!values)
            continue;
        if (axis->orientation() == Qt::Horizontal) {
            values->setRange(minX->x(), maxX->x());
            // Aims at about ten ticks, never closer than 1 apart: indices 0 to 45 give an interval
            // of ceil(4.5) = 5.
            values->setTickInterval(std::max(1.0, std::ceil((maxX->x() - minX->x()) / 10)));
        } else {
            values->setRange(minY->y() - margin, maxY->y() + margin);
            values->applyNiceNumbers();
        }
    }
}

void TFormWeighting::ShowPhotos(int idAxis)
{
    // m_photos keeps the loaded photos after the cards are built, because OpenPhoto looks them up
    // by card position, which follows m_photos order.
    m_photos.clear();
    if (idAxis > 0 && m_context.Manager)
        m_context.Manager->LoadAxisPhotos(idAxis, m_photos);
    QList<TPhotoCards::TCard> cards;
    for (const auto& photo : m_photos)
        cards << TPhotoCards::TCard{photo->Content(), photo->Description(), photo->Id()};
    cardsPhotos->SetCards(cards);
}

void TFormWeighting::OpenPhoto(int index)
{
    // Ignores positions outside the current photo list, which changes whenever another axle is
    // shown.
    if (index < 0 || index >= int(m_photos.size()))
        return;
    const TFilePicture& photo = *m_photos[std::size_t(index)];
    // The photo's content is written to a copy on disk, which is opened with the context's
    // OpenFile or, when none is given, with the desktop's program for that file type; an empty
    // path or a failed open is reported as an error.
    const QString path = WeighingEditView::WriteViewCopy(photo.Content(), photo.FilePath());
    std::function<bool(const QString&)> open = m_context.OpenFile;
    if (!open)
        open = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    if (path.isEmpty() || !open(path))
        //% "An undefined error while downloading file!"
        ShowError(qtTrId("strtxtServiceCustomElement005"), this);
}

/*
 * Shows a query result as a row of filter line edits above a table view, with TResultFilterModel
 * as the view's proxy over the source model. The edits are rebuilt, one per column, for each new
 * source or model reset. They are repositioned over their header sections whenever sections resize
 * or move, the view scrolls, or the view is resized or shown. RowsChanged fires on resets, on row
 * inserts and removals, on layout changes and on filter edits, so listeners can refresh their row
 * counts. A delegate writes nulls as grey italic "<null>".
 */
#include "uResultGrid.h"

#include "uResultFilterModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// These bounds limit the column widths FitColumns sets.
constexpr int MinColumnWidth = 70;
constexpr int MaxColumnWidth = 360;

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// Writes values as the filter row reads them; null in grey, numbers to the right.
class TResultDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        // Non-null values use ResultCellText, so a cell shows the same text the filter row
        // matches, except that a date-time's filter text is its date alone.
        return IsNull(value) ? QStringLiteral("<null>") : ResultCellText(value);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant value = index.data(Qt::DisplayRole);
        if (IsNull(value)) {
            // The base class writes nothing for a value it thinks empty: null is told apart here.
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = QStringLiteral("<null>");
            option->palette.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
            option->font.setItalic(true);
        }
        // Numbers, exact decimals included, are right-aligned by the model's alignment role.
    }
};

} // namespace

TResultView::TResultView(QWidget* parent) : QTableView(parent) {}

void TResultView::SetNoDataText(const QString& text)
{
    m_noData = text;
    // Repaints at once so the empty-view message changes immediately.
    viewport()->update();
}

void TResultView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // model() is the proxy here, so the message also shows when the filter hides every row.
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The message sits horizontally centred, 12 pixels below the viewport's top.
    painter.drawText(viewport()->rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop, m_noData);
}

TResultGrid::TResultGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_filterRow = new QWidget(this);
    m_filterRow->setObjectName(QStringLiteral("pnlFilterRow"));
    layout->addWidget(m_filterRow);
    m_view = new TResultView(this);
    m_view->setObjectName(QStringLiteral("gridViewSqlResult"));
    m_view->setItemDelegate(new TResultDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Each row is the font's height plus 6 pixels.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    QHeaderView* header = m_view->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsMovable(true);
    // The statement's own order first; a click on a header sorts.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    layout->addWidget(m_view, 1);

    m_filter = new TResultFilterModel(this);
    m_view->setModel(m_filter);

    // These four connections keep the filter edits aligned over the header sections.
    connect(header, &QHeaderView::sectionResized, this, &TResultGrid::PlaceFilterEdits);
    connect(header, &QHeaderView::sectionMoved, this, &TResultGrid::PlaceFilterEdits);
    connect(header, &QHeaderView::geometriesChanged, this, &TResultGrid::PlaceFilterEdits);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TResultGrid::PlaceFilterEdits);
    // A reset can bring new columns, so the row of edits is rebuilt and the columns are fitted
    // again.
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] {
        RebuildFilterRow();
        FitColumns();
        Q_EMIT RowsChanged();
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filter, signal, this, &TResultGrid::RowsChanged);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &TResultGrid::RowsChanged);
    // The view's resize and show events reach eventFilter below.
    m_view->installEventFilter(this);
}

void TResultGrid::SetSourceModel(QAbstractItemModel* model)
{
    // Drops every connection from the old source to this grid, so a replaced model no longer
    // triggers RowsChanged.
    if (QAbstractItemModel* old = m_filter->sourceModel())
        disconnect(old, nullptr, this, nullptr);
    m_filter->setSourceModel(model);
    if (model)
        connect(model, &QAbstractItemModel::rowsInserted, this, &TResultGrid::RowsChanged);
    RebuildFilterRow();
    FitColumns();
}

void TResultGrid::SetTexts(const QString& filtering, const QString& noData)
{
    m_filteringText = filtering;
    // Updates the existing edits; edits created later take m_filteringText in RebuildFilterRow.
    for (QLineEdit* edit : std::as_const(m_edits))
        edit->setPlaceholderText(filtering);
    m_view->SetNoDataText(noData);
}

int TResultGrid::ReadRows() const
{
    const QAbstractItemModel* source = m_filter->sourceModel();
    // Counts the rows fetched so far, before filtering; ShownRows counts them after filtering.
    return source ? source->rowCount() : 0;
}

int TResultGrid::ShownRows() const
{
    return m_filter->rowCount();
}

bool TResultGrid::MoreFollow() const
{
    const QAbstractItemModel* source = m_filter->sourceModel();
    return source && source->canFetchMore({});
}

bool TResultGrid::IsFiltered() const
{
    return m_filter->IsFiltered();
}

void TResultGrid::RebuildFilterRow()
{
    // A new result: its own columns, no filter, the statement's order.
    qDeleteAll(m_edits);
    m_edits.clear();
    m_filter->ClearFilter();
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const int columns = m_filter->columnCount();
    for (int column = 0; column < columns; ++column) {
        auto* edit = new QLineEdit(m_filterRow);
        edit->setObjectName(QStringLiteral("edtFilter%1").arg(column));
        edit->setPlaceholderText(m_filteringText);
        edit->setClearButtonEnabled(true);
        edit->setToolTip(m_filter->headerData(column, Qt::Horizontal).toString());
        // The column is captured by value, so each edit filters its own logical column even after
        // its section is moved.
        connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) {
            m_filter->SetFilterValue(column, text);
            Q_EMIT RowsChanged();
        });
        m_edits.append(edit);
    }
    // With no columns the filter row's height is 0, which hides it.
    m_filterRow->setFixedHeight(m_edits.isEmpty() ? 0 : m_edits.first()->sizeHint().height());
    PlaceFilterEdits();
}

void TResultGrid::FitColumns()
{
    QHeaderView* header = m_view->horizontalHeader();
    const QAbstractItemView* view = m_view; // the size hint is public there
    // Wide enough for the filter cell's "Filtering" text, which would otherwise be cut.
    const int narrowest = qMax(MinColumnWidth, fontMetrics().horizontalAdvance(m_filteringText) + 16);
    for (int column = 0; column < header->count(); ++column) {
        // Takes the wider of the cells' hint and the header's hint, then clamps it: a hint of 500
        // becomes 360, and one of 40 becomes the narrowest width.
        const int width = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        header->resizeSection(column, qBound(narrowest, width, MaxColumnWidth));
    }
}

void TResultGrid::PlaceFilterEdits()
{
    QHeaderView* header = m_view->horizontalHeader();
    // The header's sections start where the rows' viewport does, after the view's frame.
    const int left = m_view->viewport()->x();
    for (int column = 0; column < int(m_edits.size()); ++column) {
        QLineEdit* edit = m_edits[column];
        // Edits are hidden for columns the header lacks or hides. sectionViewportPosition already
        // accounts for scrolling and moved sections.
        if (column >= header->count() || header->isSectionHidden(column)) {
            edit->hide();
            continue;
        }
        edit->setGeometry(left + header->sectionViewportPosition(column), 0, header->sectionSize(column),
                          m_filterRow->height());
        edit->show();
    }
}

bool TResultGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A resize or first show moves the viewport and the sections, so the edits are placed again.
    if (watched == m_view && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        PlaceFilterEdits();
    return QWidget::eventFilter(watched, event);
}

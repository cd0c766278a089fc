/*
 * Builds a table view with a strip of line edits above it, one for each filtered column, laid over
 * the header sections. The edits are moved again whenever sections resize, move or scroll. Typed
 * text goes straight into the TFilterRowModel proxy between the view and the source model, and the
 * grid reports rows in source numbering. An event filter on the view and on every edit turns Enter
 * into Chosen and Down from an edit into a move to the rows. CurrentChanged is emitted only once
 * SetSourceModel has connected the view's selection model. SetFilterColumns may be called again;
 * it replaces the filter row.
 */
#include "uFilterGrid.h"

#include "records/uFilterRowModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

void PaintNoData(QAbstractItemView& view)
{
    // Having no model counts as empty too, so the message shows before any model is set.
    if (view.model() && view.model()->rowCount() > 0)
        return;
    // The text is painted on the viewport, 12 pixels below its top, centred, in the disabled text
    // colour.
    QPainter painter(view.viewport());
    painter.setPen(view.palette().color(QPalette::Disabled, QPalette::Text));
    //% "No data"
    painter.drawText(view.viewport()->rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     qtTrId("strtxtNoData"));
}

void TGridView::paintEvent(QPaintEvent* event)
{
    // The base painting comes first so the message lands on top of the empty viewport instead of
    // being painted over.
    QTableView::paintEvent(event);
    PaintNoData(*this);
}

TFilterGrid::TFilterGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Zero margins and spacing put the filter row flush against the view, which PlaceFilterEdits
    // relies on when it lines the edits up with header sections.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_filterRow = new QWidget(this);
    m_filterRow->setObjectName(QStringLiteral("pnlFilterRow"));
    m_filterRow->setAutoFillBackground(true);
    layout->addWidget(m_filterRow);
    m_view = new TGridView(this);
    m_view->setObjectName(QStringLiteral("gridView"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->hide();
    // Row height is the font's line height plus 8 pixels of padding.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setWordWrap(false);
    layout->addWidget(m_view, 1);
    // The view shows the proxy and never the source model, so every row number leaving the grid is
    // mapped back through it.
    m_filter = new TFilterRowModel(this);
    // Dynamic filtering makes the proxy filter again when the source data changes, not only when a
    // filter value is set.
    m_filter->setDynamicSortFilter(true);
    m_view->setModel(m_filter);
    // The view's key presses pass through eventFilter, so Enter there can become Chosen.
    m_view->installEventFilter(this);

    connect(m_view, &QAbstractItemView::doubleClicked, this, &TFilterGrid::Chosen);
    QHeaderView* header = m_view->horizontalHeader();
    // A change of section width, order, header geometry or horizontal scroll moves the edits, so
    // each stays over its column.
    connect(header, &QHeaderView::sectionResized, this, &TFilterGrid::PlaceFilterEdits);
    connect(header, &QHeaderView::sectionMoved, this, &TFilterGrid::PlaceFilterEdits);
    connect(header, &QHeaderView::geometriesChanged, this, &TFilterGrid::PlaceFilterEdits);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFilterGrid::PlaceFilterEdits);
    // After filtering a row is current again, so Enter always has one to choose.
    connect(m_filter, &TFilterRowModel::FilterChanged, this, [this] {
        if (!m_view->currentIndex().isValid() && m_filter->rowCount() > 0)
            m_view->setCurrentIndex(m_filter->index(0, 0));
        // The repaint lets the "No data" message appear or vanish with the filter result.
        m_view->viewport()->update();
    });
}

void TFilterGrid::SetSourceModel(QAbstractItemModel* model)
{
    m_filter->setSourceModel(model);
    // The current row is forwarded in source numbering; an invalid current index maps to -1.
    connect(
        m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { Q_EMIT CurrentChanged(m_filter->mapToSource(current).row()); });
    // The header now follows the new model's columns, so the edits are placed again.
    PlaceFilterEdits();
}

void TFilterGrid::SetFilterColumns(const QList<int>& columns, const QList<int>& containsColumns)
{
    // Edits from an earlier call are destroyed first, so a second call replaces the filter row
    // instead of adding to it.
    qDeleteAll(m_edits);
    m_edits.clear();
    m_filter->SetContainsColumns(QSet<int>(containsColumns.begin(), containsColumns.end()));
    for (int column : columns) {
        auto* edit = new QLineEdit(m_filterRow);
        edit->setObjectName(QStringLiteral("edtFilter%1").arg(column));
        edit->setClearButtonEnabled(true);
        edit->installEventFilter(this);
        // textEdited fires only for the user's typing and not for the setText below, so rewriting
        // the edit's text here does not loop back.
        connect(edit, &QLineEdit::textEdited, this, [this, column, edit](const QString& text) {
            m_filter->SetFilterValue(column, text);
            // The rule's "%" shows in the cell, as the value that filters.
            const QString stored = m_filter->FilterValue(column);
            if (stored != text) {
                edit->setText(stored);
                // The cursor goes to the end so typing continues after the text the model added.
                edit->setCursorPosition(int(stored.size()));
            }
        });
        m_edits.insert(column, edit);
    }
    // The height is the first edit's size hint plus 1 pixel above and below, matching y = 1 and
    // height - 2 in PlaceFilterEdits; with no filter columns the row collapses to 0.
    m_filterRow->setFixedHeight(m_edits.isEmpty() ? 0 : m_edits.begin().value()->sizeHint().height() + 2);
    Retranslate();
    PlaceFilterEdits();
}

QLineEdit* TFilterGrid::FilterEdit(int column) const
{
    // Returns nullptr for a column without a filter cell; FocusFilter then does nothing.
    return m_edits.value(column);
}

void TFilterGrid::FocusFilter(int column)
{
    if (QLineEdit* edit = m_edits.value(column))
        edit->setFocus(Qt::OtherFocusReason);
}

void TFilterGrid::ClearFilter()
{
    // clear() does not emit textEdited, so the model's filter is cleared separately once the edits
    // are empty.
    for (QLineEdit* edit : std::as_const(m_edits))
        edit->clear();
    m_filter->ClearFilter();
}

int TFilterGrid::CurrentSourceRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // -1 also when filtering left no row current.
    return current.isValid() ? m_filter->mapToSource(current).row() : -1;
}

void TFilterGrid::Retranslate()
{
    for (QLineEdit* edit : std::as_const(m_edits))
        //% "Filtering"
        edit->setPlaceholderText(qtTrId("strtxtFiltering"));
}

void TFilterGrid::PlaceFilterEdits()
{
    QHeaderView* header = m_view->horizontalHeader();
    // The filter row starts at the grid's edge while the header sits inside the view's frame, so
    // the frame width is added to each section's position.
    const int left = m_view->frameWidth();
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it) {
        QLineEdit* edit = it.value();
        // Columns that are hidden, or that the model lacks, get no visible edit.
        if (header->isSectionHidden(it.key()) || it.key() >= header->count()) {
            edit->hide();
            continue;
        }
        // sectionViewportPosition already allows for scrolling and moved sections: with a frame of
        // 1 and a section at 120 scrolled by 40, the edit goes to x = 1 + 80.
        const int x = left + header->sectionViewportPosition(it.key());
        edit->setGeometry(x, 1, header->sectionSize(it.key()), m_filterRow->height() - 2);
        edit->show();
    }
}

bool TFilterGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A language change on any watched object refreshes the placeholders, and the event still goes
    // on to its target.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter or Return in the view or in any filter edit is consumed and emitted as Chosen.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Q_EMIT Chosen();
        return true;
    }
    // Down from the filter row goes into the rows.
    if (watched != m_view && key->key() == Qt::Key_Down) {
        m_view->setFocus(Qt::OtherFocusReason);
        // If nothing is current, the first row becomes current so the arrow lands on a row; Down
        // pressed in the view itself is not intercepted.
        if (!m_view->currentIndex().isValid() && m_filter->rowCount() > 0)
            m_view->setCurrentIndex(m_filter->index(0, 0));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

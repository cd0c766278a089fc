/*
 * Builds the frame shared by the search dialogs and the item search window on top of it.
 * TFormSearcherBase lays out a borderless modal dialog holding a frame, a TFilterGrid and Ok and
 * Cancel buttons. The Ok button and the grid's Chosen signal both lead to ActOk, which hands the
 * grid's current source row to the subclass's Choose and accepts the dialog only when Choose
 * agrees. Each time the window is shown, the filter is cleared and the focus goes to the filter
 * cell of m_nameColumn. TFormSearcher loads its hits from the search service into m_hits and shows
 * them through a TSearcherRowsModel whose columns follow its TColumn order. When a hit is chosen,
 * its id goes into the target.
 */
#include "frmSearcher.h"

#include "catalogues/uAttributePanelRules.h"
#include "records/cServiceSearcher.h"
#include "records/uFilterRowModel.h"
#include "uFilterGrid.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormSearcherBase::TFormSearcherBase(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("pnlFrame"));
    // Borderless window: its own thin line keeps it apart from the window under it.
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    // The outer layout has no margins, so the frame's line runs along the very edge of the window.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    gridSearcher = new TFilterGrid(frame);
    gridSearcher->setObjectName(QStringLiteral("gridSearcher"));
    gridSearcher->View()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridSearcher, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(frame);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(frame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Neither button becomes the default, so a focused button never takes Enter; a choice made
    // with Enter comes through the grid's Chosen signal instead.
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TFormSearcherBase::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Ok and a choice in the grid take the same path through ActOk, so both face the same Choose
    // check.
    connect(gridSearcher, &TFilterGrid::Chosen, this, &TFormSearcherBase::ActOk);
}

// Component size 2 adds 100 by 50 pixels and sets 12-point text, and size 3 adds 200 by 100 pixels
// and sets 16-point text. Any other value keeps the designed size and the grid's font. For
// example, size 2 with a designed 520 by 340 gives 620 by 390.
void TFormSearcherBase::ApplyComponentSize(int componentSize, QSize designed)
{
    QSize size = designed;
    int points = 0;
    if (componentSize == 2) {
        size += QSize(100, 50);
        points = 12;
    } else if (componentSize == 3) {
        size += QSize(200, 100);
        points = 16;
    }
    if (points > 0) {
        QFont font = gridSearcher->font();
        font.setPointSize(points);
        gridSearcher->setFont(font);
        // The rows grow to fit the new font: each row is the font's line height plus 8 pixels.
        gridSearcher->View()->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 8);
    }
    resize(size);
}

void TFormSearcherBase::PlaceAt(QWidget* panel)
{
    if (!panel)
        return;
    // The window's top-left corner goes to the panel's bottom-left corner in screen coordinates.
    // It is then clamped so the whole window stays inside the available area. The max keeps the
    // upper bound from falling below the lower one when the window is larger than the area; the
    // window then sits at the area's left or top edge. A panel with no screen leaves the point
    // unclamped.
    QPoint at = panel->mapToGlobal(QPoint(0, panel->height()));
    if (const QScreen* screen = panel->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
}

void TFormSearcherBase::ActOk()
{
    // accept() runs only after Choose has written the result, so the dialog ends as Accepted only
    // when the target was actually changed.
    if (Choose(gridSearcher->CurrentSourceRow()))
        accept();
}

void TFormSearcherBase::showEvent(QShowEvent* event)
{
    // This runs on every show, so a reused dialog opens without the previous filter. The view
    // takes the focus before the filter cell of m_nameColumn does.
    QDialog::showEvent(event);
    gridSearcher->ClearFilter();
    gridSearcher->View()->setFocus();
    gridSearcher->FocusFilter(m_nameColumn);
}

void TFormSearcherBase::Retranslate()
{
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormSearcherBase::changeEvent(QEvent* event)
{
    // Retranslate is virtual, so a language change also renews the subclass's column titles.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

namespace {
// Gives the columns in the order of TFormSearcher::TColumn: id, Additional1, name, then
// Additional2 to Additional4. Every title except ID is empty here and is set later by Retranslate.
// The text helper turns a getter of TItemSearcher into a column reader.
QList<TItemListModel<TItemSearcher>::TColumn> HitColumns()
{
    auto text = [](QString (TItemSearcher::*get)() const) {
        return [get](const TItemSearcher& i) { return QVariant((i.*get)()); };
    };
    return {{QStringLiteral("ID"), [](const TItemSearcher& i) { return QVariant(i.Id()); }, {}},
            {QString(), text(&TItemSearcher::Additional1), {}},
            {QString(), [](const TItemSearcher& i) { return QVariant(i.Name()); }, {}},
            {QString(), text(&TItemSearcher::Additional2), {}},
            {QString(), text(&TItemSearcher::Additional3), {}},
            {QString(), text(&TItemSearcher::Additional4), {}}};
}

} // namespace

TFormSearcher::TFormSearcher(TItemDBBase& target, const TSearcherInput& input,
                             const TServiceSearcher& service, QWidget* parent)
    : TFormSearcherBase(parent), m_target(target), m_input(input)
{
    setObjectName(QStringLiteral("TFormSearcher"));
    // Set before the first show, so the name filter takes the focus when the window opens.
    m_nameColumn = ColumnName;
    service.LoadSearchList(input, m_hits);
    m_model = std::make_unique<TSearcherRowsModel<TItemSearcher>>(m_hits, HitColumns());
    gridSearcher->SetSourceModel(m_model.get());
    // The first list names the columns that get a filter cell. The second names those whose filter
    // matches anywhere in the text, as kContainsColumns does for the weighings list.
    gridSearcher->SetFilterColumns(
        {ColumnAdditional1, ColumnName, ColumnAdditional2, ColumnAdditional3, ColumnAdditional4},
        {ColumnName, ColumnAdditional1, ColumnAdditional2, ColumnAdditional3});
    QTableView* view = gridSearcher->View();
    view->setColumnHidden(ColumnId, true);
    // Each of the four additional columns is shown only when the selector and source mark it
    // visible. Retranslate reads its title from the same list.
    const QList<TSearcherColumn> additional = SearcherAdditionalColumns(input.Selector, input.Source);
    const int additionalColumns[] = {ColumnAdditional1, ColumnAdditional2, ColumnAdditional3,
                                     ColumnAdditional4};
    for (int k = 0; k < 4; ++k)
        view->setColumnHidden(additionalColumns[k], !additional[k].Visible);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    // Called after m_model exists, since Retranslate writes the titles into it.
    Retranslate();
    ApplyComponentSize(input.ComponentSize, QSize(520, 340));
}

TFormSearcher::~TFormSearcher() = default;

void TFormSearcher::Retranslate()
{
    TFormSearcherBase::Retranslate();
    const QList<TSearcherColumn> additional = SearcherAdditionalColumns(m_input.Selector, m_input.Source);
    m_model->SetTitles({QStringLiteral("ID"), additional[0].Title, tr("Name"), additional[1].Title,
                        additional[2].Title, additional[3].Title});
}

// A missing row, or an id of 0 or less, leaves the target untouched and returns false. For an
// attribute value, the id goes both into the stored AttrValue property and into its bound control.
// Any other target takes the hit's id and name.
bool TFormSearcher::Choose(int sourceRow)
{
    const TItemSearcher* hit = m_model->Item(sourceRow);
    if (!hit || hit->Id() <= 0)
        return false;
    if (AttributePanel::IsAttributeValue(m_target)) {
        m_target.WriteProperty(QStringLiteral("AttrValue"), hit->Id());
        m_target.SetControlValue(QStringLiteral("AttrValue"), hit->Id());
    } else {
        m_target.SetId(hit->Id());
        m_target.SetName(hit->Name());
    }
    return true;
}

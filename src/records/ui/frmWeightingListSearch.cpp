// The search panel of the weighings list: its controls over the list manager's criteria, and
// the search itself.
#include "frmWeightingList.h"

#include "records/cManagerWeightingList.h"
#include "records/uWeightingListView.h"
#include "shell/frmAppMessages.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <limits>

void TFormWeightingList::BuildSearchPanel()
{
    pnlSearch = new QFrame(this);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlSearch->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(pnlSearch);
    layout->setContentsMargins(6, 4, 6, 4);
    chBoxSearchWeightNbr = new QCheckBox(pnlSearch);
    chBoxSearchWeightNbr->setObjectName(QStringLiteral("chBoxSearchWeightNbr"));
    seSearchWeightNbr = new QSpinBox(pnlSearch);
    seSearchWeightNbr->setObjectName(QStringLiteral("seSearchWeightNbr"));
    // 0 is allowed here, but ActSearch refuses a number of 0 or below when searching by number.
    seSearchWeightNbr->setRange(0, std::numeric_limits<int>::max());
    lblSearchText = new QLabel(pnlSearch);
    edtSearchText = new QLineEdit(pnlSearch);
    edtSearchText->setObjectName(QStringLiteral("edtSearchText"));
    edtSearchText->setClearButtonEnabled(true);
    edtSearchText->installEventFilter(this);
    chBoxSearchWithDates = new QCheckBox(pnlSearch);
    chBoxSearchWithDates->setObjectName(QStringLiteral("chBoxSearchWithDates"));
    auto* search = new QToolButton(pnlSearch);
    // The search command is an action owned by the form and is shown through the tool button as
    // its default action.
    btnSearch = new QAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this);
    btnSearch->setObjectName(QStringLiteral("actSearchAdvanced"));
    connect(btnSearch, &QAction::triggered, this, &TFormWeightingList::ActSearch);
    search->setDefaultAction(btnSearch);
    search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(chBoxSearchWeightNbr);
    layout->addWidget(seSearchWeightNbr);
    layout->addSpacing(12);
    layout->addWidget(lblSearchText);
    layout->addWidget(edtSearchText, 1);
    layout->addWidget(chBoxSearchWithDates);
    layout->addWidget(search);
    pnlSearch->hide();

    pnlSearchState = new QFrame(this);
    pnlSearchState->setObjectName(QStringLiteral("pnlSearchState"));
    pnlSearchState->setAutoFillBackground(true);
    // The yellow banner is styled by object name, so the rule does not spill into the child
    // widgets.
    pnlSearchState->setStyleSheet(
        QStringLiteral("#pnlSearchState { background:#fff3cd; border:1px solid #e0c36a; }"));
    auto* state = new QHBoxLayout(pnlSearchState);
    state->setContentsMargins(8, 2, 4, 2);
    lblSearchState = new QLabel(pnlSearchState);
    lblSearchState->setObjectName(QStringLiteral("lblSearchState"));
    // Plain text, so a search text that contains markup is shown as typed.
    lblSearchState->setTextFormat(Qt::PlainText);
    actShowAll = new QAction(style()->standardIcon(QStyle::SP_BrowserReload), QString(), this);
    actShowAll->setObjectName(QStringLiteral("actShowAll"));
    // Reads the whole period again without the search, which also hides this banner through
    // ShowSearchState.
    connect(actShowAll, &QAction::triggered, this, [this] { RefreshWeighings(false); });
    auto* showAll = new QToolButton(pnlSearchState);
    showAll->setDefaultAction(actShowAll);
    showAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    state->addWidget(lblSearchState, 1);
    state->addWidget(showAll);
    pnlSearchState->hide();

    // The controls show and write the list manager's criteria, which outlive the window.
    TWeightingSearcher& searcher = m_context.List->Searcher();
    // The controls are filled before the signals below are connected, so loading them does not
    // write the values back to the searcher.
    chBoxSearchWeightNbr->setChecked(searcher.WithIdWeighting());
    seSearchWeightNbr->setValue(searcher.IdWeighting());
    seSearchWeightNbr->setEnabled(searcher.WithIdWeighting());
    edtSearchText->setText(searcher.SearchText());
    chBoxSearchWithDates->setChecked(searcher.WithDates());
    // These lambdas hold a reference to the searcher, which is only valid while the list manager
    // lives.
    connect(chBoxSearchWeightNbr, &QCheckBox::toggled, this, [this, &searcher](bool on) {
        searcher.SetWithIdWeighting(on);
        seSearchWeightNbr->setEnabled(on);
        if (on)
            seSearchWeightNbr->setFocus(Qt::OtherFocusReason);
    });
    connect(seSearchWeightNbr, &QSpinBox::valueChanged, this, [&searcher](int v) { searcher.SetIdWeighting(v); });
    connect(edtSearchText, &QLineEdit::textChanged, this, [&searcher](const QString& v) { searcher.SetSearchText(v); });
    connect(chBoxSearchWithDates, &QCheckBox::toggled, this, [&searcher](bool on) { searcher.SetWithDates(on); });
}

void TFormWeightingList::ActSearchPanel()
{
    pnlSearch->setVisible(actSearchPanel->isChecked());
    // isVisible is also false while the form itself is hidden. In that case the else branch runs,
    // just as it does for a closed panel.
    if (pnlSearch->isVisible())
        edtSearchText->setFocus(Qt::OtherFocusReason);
    // Closing the panel ends the search: the period's weighings come back.
    else if (pnlSearchState->isVisible())
        RefreshWeighings(false);
}

void TFormWeightingList::ShowSearchState(bool searching)
{
    if (searching)
        lblSearchState->setText(WeightingListRules::SearchStateText(
            m_context.List->Searcher(), m_context.List->Model().rowCount(), m_periodRows));
    // Hiding the banner leaves its old text. It is rewritten on the next search.
    pnlSearchState->setVisible(searching);
}

void TFormWeightingList::ActSearch()
{
    const TWeightingSearcher& searcher = m_context.List->Searcher();
    // ShowWarning can run a modal loop in which the form may be destroyed. The guard keeps the
    // focus calls away from a deleted form.
    const QPointer<TFormWeightingList> self(this);
    // Text of only spaces counts as empty. For example, with the number box checked, a value of
    // 125 and no text, the search goes ahead.
    if (!searcher.WithIdWeighting() && searcher.SearchText().trimmed().isEmpty()) {
        //% "Type the text to search!"
        ShowWarning(qtTrId("strtxtFormWeightingList015"), this);
        if (self)
            edtSearchText->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A checked number of 0 is refused here, even when a search text is also given.
    if (searcher.WithIdWeighting() && searcher.IdWeighting() <= 0) {
        //% "Insert weighing number!"
        ShowWarning(qtTrId("strtxtFormWeightingList014"), this);
        if (self)
            seSearchWeightNbr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // RefreshWeighings(true) applies the searcher's criteria instead of reading the whole period.
    RefreshWeighings(true);
}

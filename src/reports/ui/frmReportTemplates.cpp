/*
 * Shows the reports manager's stored templates in a grid, with a case-insensitive proxy in between
 * that filters on the name column and sorts. The model wraps the manager's template list, so
 * Delete and Save act on the manager and the model is then reloaded from it. SetReloadTemplates is
 * called on construction, on refresh and on destruction, so each opening starts from the stored
 * templates. Delete and Save are enabled only at a reports level above 8, or when no level
 * function is given.
 */
#include "frmReportTemplates.h"

#include "reports/cDataSourceReportTemplates.h"
#include "reports/cManagerReports.h"
#include "shell/frmAppMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

TFormReportTemplates::TFormReportTemplates(TReportTemplatesContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("TFormReportTemplates"));
    setWindowTitle(tr("Report templates"));
    // Marks the templates for reloading before the model takes them, so edits left over from an
    // earlier session are not shown.
    m_context.Reports->SetReloadTemplates();
    m_model = new TDataSourceReportTemplates(m_context.Reports->GetTemplates(), m_context.UserName,
                                             m_context.MayChange, this);
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setSourceModel(m_model);
    m_filter->setFilterKeyColumn(TDataSourceReportTemplates::colName);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);

    edtFilter = new QLineEdit(this);
    edtFilter->setObjectName(QStringLiteral("edtFilter"));
    edtFilter->setPlaceholderText(tr("Filtering"));
    // "%" stands for any text; a filter matches anywhere in the name.
    connect(edtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text is copied before it is changed, leaving the edit untouched; typing "q%2", for
        // example, filters with the wildcard "q*2".
        m_filter->setFilterWildcard(QString(text).replace(QLatin1Char('%'), QLatin1Char('*')));
    });
    gridTemplates = new QTableView(this);
    gridTemplates->setObjectName(QStringLiteral("gridTemplates"));
    gridTemplates->setModel(m_filter);
    gridTemplates->setSortingEnabled(true);
    gridTemplates->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    gridTemplates->verticalHeader()->hide();
    gridTemplates->horizontalHeader()->setSectionResizeMode(TDataSourceReportTemplates::colName, QHeaderView::Stretch);

    auto* refresh = new QPushButton(tr("Refresh"), this);
    refresh->setToolTip(tr("Refresh list"));
    btnDelete = new QPushButton(tr("Delete"), this);
    btnDelete->setToolTip(tr("Delete template"));
    btnSave = new QPushButton(tr("Save"), this);
    btnSave->setToolTip(tr("Save changes"));
    auto* close = new QPushButton(tr("Close"), this);
    // When no ReportsLevel function is set, writing is allowed; otherwise level 9 or higher
    // enables Delete and Save, and level 8 does not.
    const bool mayWrite = !m_context.ReportsLevel || m_context.ReportsLevel() > 8;
    btnDelete->setEnabled(mayWrite);
    btnSave->setEnabled(mayWrite);
    connect(refresh, &QPushButton::clicked, this, &TFormReportTemplates::ActRefresh);
    connect(btnDelete, &QPushButton::clicked, this, &TFormReportTemplates::ActDelete);
    connect(btnSave, &QPushButton::clicked, this, &TFormReportTemplates::ActSave);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtFilter);
    layout->addWidget(gridTemplates, 1);
    layout->addLayout(buttons);
    resize(760, 420);
}

TFormReportTemplates::~TFormReportTemplates()
{
    // Unsaved edits are dropped: the next reader loads the stored templates.
    m_context.Reports->SetReloadTemplates();
}

int TFormReportTemplates::CurrentRow() const
{
    // The grid shows proxy rows, so the index is mapped back to the model row that the manager's
    // methods expect; with no selection the result is -1.
    const QModelIndex index = m_filter->mapToSource(gridTemplates->currentIndex());
    return index.isValid() ? index.row() : -1;
}

void TFormReportTemplates::ActRefresh()
{
    edtFilter->clear();
    // Sorting by column -1 restores the model's own order, so the proxy rows again follow the
    // source rows.
    gridTemplates->sortByColumn(-1, Qt::AscendingOrder);
    m_context.Reports->SetReloadTemplates();
    // GetTemplates is called so that the reload takes place before the model reads the list again.
    m_context.Reports->GetTemplates();
    m_model->Reload();
}

void TFormReportTemplates::ActDelete()
{
    // With no selection the row passed is -1, and the manager's result decides the outcome; on
    // failure the message is shown and the grid is left as it was.
    const TResultRec result = m_context.Reports->DeleteTemplate(CurrentRow());
    if (!result.Success) {
        ShowError(result.ErrorMessage, this);
        return;
    }
    m_model->Reload();
}

void TFormReportTemplates::ActSave()
{
    const TResultRec result = m_context.Reports->SaveTemplates();
    if (!result.Success) {
        // ShowWarning may run an event loop during which this dialog can be deleted; the QPointer
        // detects that before any member is touched.
        const QPointer<TFormReportTemplates> self(this);
        ShowWarning(result.ErrorMessage, this);
        if (!self)
            return;
        // result.Status is used as the source row of the template that failed; mapped through the
        // proxy, it selects that row, unless the filter hides it.
        const QModelIndex row = m_filter->mapFromSource(m_model->index(result.Status, 0));
        if (row.isValid())
            gridTemplates->setCurrentIndex(row);
        gridTemplates->setFocus();
        return;
    }
    // m_changed is set only after a successful save; the refresh that follows re-reads the stored
    // templates and clears both the filter and the sort.
    m_changed = true;
    ActRefresh();
}

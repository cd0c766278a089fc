/*
 * A three-page wizard that fills the reports manager's shared Selection. Step one takes the
 * template, scale, weighing type, kind and period; step two takes the ticked fields and optional
 * entry values; step three takes the sort field, then runs, exports or saves the choices as a
 * template. The combo handlers write straight into the Selection, and the date editors and kind
 * combo reach it through ReadStep1. The constructor and destructor both clear it, so it lasts one
 * dialog. Combos are refilled under QSignalBlocker and their handler is then called by hand, so a
 * cascade such as scale to weighing types to the Forward button runs once. Moving forward reloads
 * fields or sort choices only when the manager reports a change.
 */
#include "frmReportCreator.h"

#include "reports/cDataSourceReportFields.h"
#include "reports/cManagerReports.h"
#include "shell/cItemInputForm.h"
#include "shell/frmAppMessages.h"
#include "shell/frmInputText.h"
#include "shell/uModalDialog.h"
#include "uReportProgress.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// findData gives -1 for a value that is not listed, which leaves the combo with no current item
// rather than keeping the old one.
void SelectData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    combo->setCurrentIndex(index);
}

// Buttons in left sit at the left edge and those in right at the right edge, with a stretch
// between; either list may be empty, as in step three's row.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : left)
        row->addWidget(button);
    row->addStretch(1);
    for (QPushButton* button : right)
        row->addWidget(button);
    return row;
}

} // namespace

TFormReportCreator::TFormReportCreator(TReportCreatorContext context, const QDateTime& start, const QDateTime& stop,
                                       QWidget* parent)
    : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("TFormReportCreator"));
    setWindowTitle(tr("Report creator"));
    TManagerReports& reports = *m_context.Reports;
    // The start and stop set here are read back in BuildStep1, where a valid one selects the
    // date-range option instead of the current day.
    reports.ClearSelection();
    reports.Selection().SetDateStart(start);
    reports.Selection().SetDateStop(stop);

    auto* header = new QWidget(this);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto* headerLayout = new QVBoxLayout(header);
    LblStep = new QLabel(header);
    LblStep->setObjectName(QStringLiteral("LblStep"));
    QFont bold = LblStep->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    LblStep->setFont(bold);
    m_description = new QLabel(header);
    m_description->setWordWrap(true);
    headerLayout->addWidget(LblStep);
    headerLayout->addWidget(m_description);

    m_steps = new QStackedWidget(this);
    // Pages are added in step order, so the stack index is always the step minus one; Step and
    // ShowStep rely on this.
    m_steps->addWidget(BuildStep1());
    m_steps->addWidget(BuildStep2());
    m_steps->addWidget(BuildStep3());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_steps, 1);
    resize(720, 560);
    // ShowStep uses the header labels and the step two grid, so it runs only once all three pages
    // exist.
    ShowStep(1);
}

TFormReportCreator::~TFormReportCreator()
{
    // The selection is the manager's: the next creator starts afresh.
    m_context.Reports->ClearSelection();
}

QWidget* TFormReportCreator::BuildStep1()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    cmbBoxScale = new QComboBox(page);
    cmbBoxWeightingType = new QComboBox(page);
    cmbBoxWeightingType->setObjectName(QStringLiteral("cmbBoxWeightingType"));
    cmbWeightingKind = new QComboBox(page);
    cmbWeightingKind->setObjectName(QStringLiteral("cmbWeightingKind"));
    cmbBoxTemplates = new QComboBox(page);
    cmbBoxTemplates->setObjectName(QStringLiteral("cmbBoxTemplates"));
    form->addRow(tr("Template"), cmbBoxTemplates);
    form->addRow(tr("Scale"), cmbBoxScale);
    form->addRow(tr("Weighing type"), cmbBoxWeightingType);
    form->addRow(tr("Weighing kind"), cmbWeightingKind);

    auto* dates = new QGroupBox(tr("Report period"), page);
    auto* grid = new QGridLayout(dates);
    rbDateToday = new QRadioButton(tr("Current day"), dates);
    rbDateMonth = new QRadioButton(tr("Current month"), dates);
    rbDateCustomDate = new QRadioButton(tr("Selected date"), dates);
    rbDatePeriod = new QRadioButton(tr("Date range"), dates);
    // The button ids are the TInputForReport date types, so checkedId() is the value the selection
    // stores, with no mapping.
    m_dateTypes = new QButtonGroup(this);
    m_dateTypes->addButton(rbDateToday, TInputForReport::dtCurrentDay);
    m_dateTypes->addButton(rbDateMonth, TInputForReport::dtCurrentMonth);
    m_dateTypes->addButton(rbDateCustomDate, TInputForReport::dtChosenDate);
    m_dateTypes->addButton(rbDatePeriod, TInputForReport::dtDateRange);
    const auto dateEdit = [dates](const char* name) {
        auto* edit = new QDateEdit(dates);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        return edit;
    };
    deDateCustom = dateEdit("deDateCustom");
    deDateStart = dateEdit("deDateStart");
    deDateStop = dateEdit("deDateStop");
    grid->addWidget(rbDateToday, 0, 0);
    grid->addWidget(rbDateMonth, 1, 0);
    grid->addWidget(rbDateCustomDate, 2, 0);
    grid->addWidget(deDateCustom, 2, 1);
    grid->addWidget(rbDatePeriod, 3, 0);
    grid->addWidget(deDateStart, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("–"), dates), 3, 2);
    grid->addWidget(deDateStop, 3, 3);
    // The empty fifth column absorbs extra width, so the date editors keep their natural size.
    grid->setColumnStretch(4, 1);

    chBoxClose = new QCheckBox(tr("Close window after finish report"), page);
    auto* cancel = new QPushButton(tr("Cancel"), page);
    btnStep1Forward = new QPushButton(tr("Forward"), page);
    btnStep1Forward->setObjectName(QStringLiteral("btnStep1Forward"));
    btnStep1Forward->setToolTip(tr("Next step"));
    btnStep1Forward->setDefault(true);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(dates);
    layout->addWidget(chBoxClose);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({cancel}, {btnStep1Forward}));

    const TInputForReport& selection = m_context.Reports->Selection();
    const QDate today = QDate::currentDate();
    deDateCustom->setDate(today);
    // Opened with a period (the weighings list's), the report covers it: an open start from the
    // first weighing, an open stop until today.
    const bool period = selection.DateStart().isValid() || selection.DateStop().isValid();
    // Example: with only a stop given, the start editor goes to its minimum date and the stop to
    // the given day. With neither given, both show today and Current day is checked.
    deDateStart->setDate(selection.DateStart().isValid() ? selection.DateStart().date()
                         : period                        ? deDateStart->minimumDate()
                                                         : today);
    deDateStop->setDate(selection.DateStop().isValid() ? selection.DateStop().date() : today);
    //% "All"
    cmbWeightingKind->addItem(qtTrId("strtxtManagerReports048"), TInputForReport::AllKinds);
    //% "Axles"
    cmbWeightingKind->addItem(qtTrId("strtxtManagerReports022"), 0);
    //% "Single"
    cmbWeightingKind->addItem(qtTrId("strtxtManagerReports023"), 1);
    //% "Double"
    cmbWeightingKind->addItem(qtTrId("strtxtManagerReports024"), 2);
    // FillScales runs ScaleChosen and then WeightingTypeChosen, which use the template combo and
    // the Forward button; both are created above. The template combo is still empty here, so its
    // index check does nothing.
    FillScales();
    FillTemplates();
    (period ? rbDatePeriod : rbDateToday)->setChecked(true);
    DateTypeChosen();

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStep1Forward, &QPushButton::clicked, this, &TFormReportCreator::ActStep1Forward);
    connect(cmbBoxScale, &QComboBox::currentIndexChanged, this, &TFormReportCreator::ScaleChosen);
    connect(cmbBoxWeightingType, &QComboBox::currentIndexChanged, this, &TFormReportCreator::WeightingTypeChosen);
    connect(cmbBoxTemplates, &QComboBox::currentIndexChanged, this, &TFormReportCreator::TemplateChosen);
    // idClicked fires only on user clicks, not on setChecked, which is why the code above and
    // TemplateChosen call DateTypeChosen themselves.
    connect(m_dateTypes, &QButtonGroup::idClicked, this, &TFormReportCreator::DateTypeChosen);
    return page;
}

QWidget* TFormReportCreator::BuildStep2()
{
    auto* page = new QWidget(this);
    // The model shows the manager's own field list. After fields change, Reload refreshes the
    // grid; the step two handlers below each call it after their edits.
    m_fieldsModel = new TDataSourceReportFields(m_context.Reports->Fields(), this);
    gridFields = new QTableView(page);
    gridFields->setObjectName(QStringLiteral("gridFields"));
    gridFields->setModel(m_fieldsModel);
    gridFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridFields->setSelectionMode(QAbstractItemView::SingleSelection);
    gridFields->verticalHeader()->hide();
    gridFields->horizontalHeader()->setSectionResizeMode(TDataSourceReportFields::colName, QHeaderView::Stretch);
    gridFields->horizontalHeader()->setSectionResizeMode(TDataSourceReportFields::colValue, QHeaderView::Stretch);
    connect(gridFields, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Only a double-click on the value column opens the entry chooser.
        if (index.column() == TDataSourceReportFields::colValue)
            ChooseValue(index.row());
    });

    auto* checkAll = new QPushButton(tr("Check all"), page);
    auto* uncheckAll = new QPushButton(tr("Uncheck all"), page);
    auto* chooseValue = new QPushButton(tr("Choose value..."), page);
    auto* clearValue = new QPushButton(tr("Clear value"), page);
    auto* back = new QPushButton(tr("Backward"), page);
    auto* forward = new QPushButton(tr("Forward"), page);
    forward->setObjectName(QStringLiteral("btnStep2Forward"));
    forward->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), page);
    connect(checkAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(uncheckAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
    // These act on the grid's current row; with none, the row is -1 and the result depends on what
    // Field returns for it.
    connect(chooseValue, &QPushButton::clicked, this, [this] { ChooseValue(gridFields->currentIndex().row()); });
    connect(clearValue, &QPushButton::clicked, this, [this] { ClearValue(gridFields->currentIndex().row()); });
    connect(back, &QPushButton::clicked, this, &TFormReportCreator::ActStep2Back);
    connect(forward, &QPushButton::clicked, this, &TFormReportCreator::ActStep2Forward);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gridFields, 1);
    layout->addLayout(ButtonRow({checkAll, uncheckAll}, {chooseValue, clearValue}));
    layout->addLayout(ButtonRow({cancel}, {back, forward}));
    return page;
}

QWidget* TFormReportCreator::BuildStep3()
{
    auto* page = new QWidget(this);
    cmbBoxSortField = new QComboBox(page);
    cmbBoxSortField->setObjectName(QStringLiteral("cmbBoxSortField"));
    rbSortUp = new QRadioButton(tr("Ascending"), page);
    rbSortDown = new QRadioButton(tr("Descending"), page);
    // Ascending holds only until ActStep2Forward sets the radios from the stored selection.
    rbSortUp->setChecked(true);
    auto* sort = new QGroupBox(tr("Sorting"), page);
    auto* sortLayout = new QHBoxLayout(sort);
    sortLayout->addWidget(cmbBoxSortField, 1);
    sortLayout->addWidget(rbSortUp);
    sortLayout->addWidget(rbSortDown);

    btnDoReport = new QPushButton(tr("Generate report"), page);
    btnDoReport->setObjectName(QStringLiteral("btnDoReport"));
    btnExportReport = new QPushButton(tr("Export to MS Excel"), page);
    btnExportReport->setObjectName(QStringLiteral("btnExportReport"));
    btnSaveTemplate = new QPushButton(tr("Save template"), page);
    btnSaveTemplate->setObjectName(QStringLiteral("btnSaveTemplate"));
    auto* back = new QPushButton(tr("Backward"), page);
    auto* finish = new QPushButton(tr("Finish"), page);
    connect(cmbBoxSortField, &QComboBox::currentIndexChanged, this, &TFormReportCreator::SortFieldChosen);
    connect(btnDoReport, &QPushButton::clicked, this, &TFormReportCreator::ActDoReport);
    connect(btnExportReport, &QPushButton::clicked, this, &TFormReportCreator::ActExportReport);
    connect(btnSaveTemplate, &QPushButton::clicked, this, &TFormReportCreator::ActSaveTemplate);
    connect(back, &QPushButton::clicked, this, &TFormReportCreator::ActStep3Back);
    // Finish only closes the dialog; a report is produced only by the action buttons above.
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);

    auto* actions = new QVBoxLayout;
    actions->addWidget(btnDoReport);
    actions->addWidget(btnExportReport);
    actions->addWidget(btnSaveTemplate);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sort);
    layout->addLayout(actions);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({}, {back, finish}));
    return page;
}

int TFormReportCreator::Step() const
{
    return m_steps->currentIndex() + 1;
}

void TFormReportCreator::ShowStep(int step)
{
    // Any step other than 1 or 2 gets step three's texts through the default branch.
    m_steps->setCurrentIndex(step - 1);
    switch (step) {
    case 1:
        //% "Step 1 of 3"
        LblStep->setText(qtTrId("strtxtFormReportCreator004"));
        m_description->setText(tr("Choose the weighings to report: the scale, the weighing type and kind, and the "
                                  "period. A stored template fills them in."));
        break;
    case 2:
        //% "Step 2 of 3"
        LblStep->setText(qtTrId("strtxtFormReportCreator005"));
        m_description->setText(tr("Tick the fields that become the report's columns (4 to 15). A dictionary or "
                                  "element field can keep only the weighings of one entry: double-click its value."));
        // The grid takes focus so the fields can be worked from the keyboard at once.
        gridFields->setFocus();
        break;
    default:
        //% "Step 3 of 3"
        LblStep->setText(qtTrId("strtxtFormReportCreator006"));
        m_description->setText(tr("Choose the sort field, then show the report, export it, or store the choices as "
                                  "a template."));
        break;
    }
}

void TFormReportCreator::FillScales()
{
    // The blocker stops clear and addItem from firing ScaleChosen in the middle of the fill; it is
    // called once at the end instead.
    const QSignalBlocker block(cmbBoxScale);
    cmbBoxScale->clear();
    //% "All scales"
    cmbBoxScale->addItem(qtTrId("strtxtManagerReports017"), 0);
    // Scales is an optional callback; without it only the all-scales item is offered.
    if (m_context.Scales)
        for (const TItemIdAndName& scale : m_context.Scales())
            cmbBoxScale->addItem(scale.Name, scale.Id);
    cmbBoxScale->setCurrentIndex(0);
    ScaleChosen();
}

void TFormReportCreator::ScaleChosen()
{
    const int idScale = cmbBoxScale->currentData().toInt();
    m_context.Reports->Selection().SetIdScale(idScale);
    {
        const QSignalBlocker block(cmbBoxWeightingType);
        cmbBoxWeightingType->clear();
        // The blank first item carries id 0, meaning no weighing type, and that keeps Forward
        // disabled until the user picks a real type.
        cmbBoxWeightingType->addItem(QString(), 0);
        if (m_context.WeightingTypesOfScale)
            for (const TItemIdAndName& type : m_context.WeightingTypesOfScale(idScale))
                cmbBoxWeightingType->addItem(type.Name, type.Id);
        cmbBoxWeightingType->setCurrentIndex(0);
    }
    WeightingTypeChosen();
}

void TFormReportCreator::WeightingTypeChosen()
{
    const int idType = cmbBoxWeightingType->currentData().toInt();
    m_context.Reports->Selection().SetIdWeightingType(idType);
    // A type picked by hand drops the loaded template by resetting that combo to its blank item,
    // blocked so TemplateChosen does not run. While a template is loading, the flag skips this so
    // the template stays chosen.
    if (!m_loadingTemplate && cmbBoxTemplates->currentIndex() > 0) {
        const QSignalBlocker block(cmbBoxTemplates);
        cmbBoxTemplates->setCurrentIndex(0);
    }
    // Forward needs a type id above 0, the same test that ActStep1Forward applies.
    btnStep1Forward->setEnabled(idType > 0);
}

void TFormReportCreator::FillTemplates()
{
    const QSignalBlocker block(cmbBoxTemplates);
    cmbBoxTemplates->clear();
    // The blank item, id 0, means no template; deleted templates are not offered. Saving calls
    // this again, which puts the choice back on the blank item.
    cmbBoxTemplates->addItem(QString(), 0);
    for (const auto& item : m_context.Reports->GetTemplates())
        if (!item->IsDeleted())
            cmbBoxTemplates->addItem(item->Name(), item->Id());
    cmbBoxTemplates->setCurrentIndex(0);
}

int TFormReportCreator::ChosenTemplate() const
{
    return cmbBoxTemplates->currentData().toInt();
}

void TFormReportCreator::TemplateChosen()
{
    const int id = ChosenTemplate();
    // Choosing the blank item leaves the current selection as it is; only a real template is
    // loaded.
    if (id <= 0)
        return;
    // The flag keeps WeightingTypeChosen from resetting the template combo while the template's
    // values are applied.
    m_loadingTemplate = true;
    TInputForReport& selection = m_context.Reports->Selection();
    m_context.Reports->LoadTemplateSelection(id);
    // The type is copied before ScaleChosen refills the type combo and stores 0. Example: a
    // template with type 5 loads 5, ScaleChosen stores 0, SelectData finds 5 from this copy, and
    // WeightingTypeChosen stores 5 again.
    const int idType = selection.IdWeightingType();
    const int kind = selection.WeightingKind();
    // button() gives null for a date type with no radio, and then the previous radio stays
    // checked.
    if (QAbstractButton* button = m_dateTypes->button(selection.DateType()))
        button->setChecked(true);
    if (selection.CustomDate().isValid())
        deDateCustom->setDate(selection.CustomDate());
    if (selection.DateStart().isValid())
        deDateStart->setDate(selection.DateStart().date());
    if (selection.DateStop().isValid())
        deDateStop->setDate(selection.DateStop().date());
    DateTypeChosen();
    // A scale the list does not offer leaves the combo with no current item, and ScaleChosen then
    // stores 0.
    SelectData(cmbBoxScale, selection.IdScale());
    ScaleChosen();
    // A type not offered for that scale leaves no current item, so 0 is stored and Forward is
    // disabled.
    SelectData(cmbBoxWeightingType, idType);
    WeightingTypeChosen();
    SelectData(cmbWeightingKind, kind);
    m_loadingTemplate = false;
}

void TFormReportCreator::DateTypeChosen()
{
    // checkedId is -1 when no radio is checked; the constructor always checks one before calling
    // this.
    const int type = m_dateTypes->checkedId();
    m_context.Reports->Selection().SetDateType(type);
    deDateCustom->setEnabled(type == TInputForReport::dtChosenDate);
    deDateStart->setEnabled(type == TInputForReport::dtDateRange);
    deDateStop->setEnabled(type == TInputForReport::dtDateRange);
}

// The date editors and the kind combo have no change handlers; their values reach the selection
// only here, when the user moves forward.
void TFormReportCreator::ReadStep1()
{
    TInputForReport& selection = m_context.Reports->Selection();
    selection.SetIdScale(cmbBoxScale->currentData().toInt());
    selection.SetIdWeightingType(cmbBoxWeightingType->currentData().toInt());
    selection.SetWeightingKind(cmbWeightingKind->currentData().toInt());
    selection.SetDateType(m_dateTypes->checkedId());
    selection.SetCustomDate(deDateCustom->date());
    // Dates are stored as midnight times, the same form the constructor's start and stop take.
    selection.SetDateStart(QDateTime(deDateStart->date(), QTime(0, 0)));
    selection.SetDateStop(QDateTime(deDateStop->date(), QTime(0, 0)));
}

void TFormReportCreator::ActStep1Forward()
{
    ReadStep1();
    TInputForReport& selection = m_context.Reports->Selection();
    if (selection.IdWeightingType() <= 0)
        return;
    // Fields are reloaded only when the type changed since the last load or none are loaded yet,
    // so ticks and values survive a trip back to step one. A chosen template then overlays its own
    // field choices.
    if (selection.WeightingTypeChanged() || m_context.Reports->Fields().empty()) {
        m_context.Reports->LoadReportFields();
        if (ChosenTemplate() > 0)
            m_context.Reports->LoadTemplateFields(ChosenTemplate());
        m_fieldsModel->Reload();
        // Clearing the flag lets the next move forward with the same type keep the user's field
        // edits.
        selection.ClearWeightingTypeChanged();
    }
    ShowStep(2);
}

void TFormReportCreator::ActStep2Back()
{
    ShowStep(1);
}

void TFormReportCreator::ActStep2Forward()
{
    // The count is checked on every move forward, also when nothing was ticked since the last.
    const TResultRec check = m_context.Reports->CheckChosenFields();
    if (!check.Success) {
        // The warning box is modal and runs its own event loop, so the dialog may be gone on
        // return; the guard keeps gridFields from being touched then.
        const QPointer<TFormReportCreator> self(this);
        ShowWarning(check.ErrorMessage, this);
        if (self)
            gridFields->setFocus();
        return;
    }
    // The sort list is rebuilt on the first visit or after the fields changed. The stored sort
    // field, for example a template's, is selected again; if it is no longer offered the index is
    // -1.
    if (m_context.Reports->FieldsChanged() || cmbBoxSortField->count() == 0) {
        const int keep = m_context.Reports->Selection().IdSortField();
        const QSignalBlocker block(cmbBoxSortField);
        cmbBoxSortField->clear();
        for (const TItemIdAndName& field : m_context.Reports->GetSortFields())
            cmbBoxSortField->addItem(field.Name, field.Id);
        cmbBoxSortField->setCurrentIndex(cmbBoxSortField->findData(keep));
        rbSortUp->setChecked(m_context.Reports->Selection().SortAscending());
        rbSortDown->setChecked(!m_context.Reports->Selection().SortAscending());
        m_context.Reports->ClearFieldsModified();
    }
    // This is called even without a rebuild, because the refill above is blocked and the action
    // buttons must follow the current choice.
    SortFieldChosen();
    ShowStep(3);
}

void TFormReportCreator::ActStep3Back()
{
    ShowStep(2);
}

void TFormReportCreator::SortFieldChosen()
{
    // An index of -1 means no sort field: id 0 is stored and the report, export and save buttons
    // are disabled.
    const bool chosen = cmbBoxSortField->currentIndex() >= 0;
    m_context.Reports->Selection().SetIdSortField(chosen ? cmbBoxSortField->currentData().toInt() : 0);
    btnDoReport->setEnabled(chosen);
    btnExportReport->setEnabled(chosen);
    // Saving a template also needs either no level callback or a level above 8.
    btnSaveTemplate->setEnabled(chosen && (!m_context.ReportsLevel || m_context.ReportsLevel() > 8));
}

void TFormReportCreator::ActDoReport()
{
    // The sort direction reaches the selection only when an action runs; toggling the radios
    // writes nothing.
    m_context.Reports->Selection().SetSortAscending(rbSortUp->isChecked());
    TResultRec result;
    {
        // The progress object lives only for the run; its scope ends before Finished can show a
        // message.
        const TReportProgress progress(*m_context.Reports, this);
        result = m_context.Reports->RunReport();
    }
    Finished(result);
}

void TFormReportCreator::ActExportReport()
{
    m_context.Reports->Selection().SetSortAscending(rbSortUp->isChecked());
    TResultRec result;
    {
        const TReportProgress progress(*m_context.Reports, this);
        result = m_context.Reports->ExportToExcel();
    }
    Finished(result);
}

void TFormReportCreator::Finished(const TResultRec& result)
{
    // A cancelled export has nothing to say.
    if (!result.Success) {
        if (!result.ErrorMessage.isEmpty())
            ShowWarning(result.ErrorMessage, this);
        return;
    }
    // After a success the dialog closes only when the user asked for it; otherwise it stays on
    // step three.
    if (chBoxClose->isChecked())
        accept();
}

void TFormReportCreator::ActSaveTemplate()
{
    TInputForReport& selection = m_context.Reports->Selection();
    selection.SetSortAscending(rbSortUp->isChecked());
    const int dateType = selection.DateType();
    TItemInputForm params;
    //% "Enter the template name"
    params.SetFormCaption(qtTrId("strtxtFormReportCreator007"));
    params.TextProperty.SetItemCaption(qtTrId("strtxtFormReportCreator007"));
    params.TextProperty.SetItemVisible(true);
    //% "Show report in menu"
    params.BoolProperty1.SetItemCaption(qtTrId("strtxtFormReportCreator010"));
    params.BoolProperty1.SetItemVisible(true);
    params.BoolProperty1.SetItemValue(false);
    //% "Change of report date enabled"
    params.BoolProperty2.SetItemCaption(qtTrId("strtxtFormReportCreator011"));
    // The option to change the report date is offered only for the chosen-date and date-range
    // types, which carry dates a user could change.
    params.BoolProperty2.SetItemVisible(dateType == TInputForReport::dtChosenDate ||
                                        dateType == TInputForReport::dtDateRange);
    params.BoolProperty2.SetItemValue(false);
    // The same params go back into the dialog on each pass, so after a failure with a message the
    // user edits the entered name instead of retyping it. A failure with no message shows a
    // generic error and ends the loop.
    for (;;) {
        if (!TModalDialog<TFormInputText>(params, this).Accepted())
            return;
        const bool inMenu = params.BoolProperty1.AsBoolean();
        const TResultRec result = m_context.Reports->SaveTemplate(params.TextProperty.AsText(), inMenu,
                                                                  params.BoolProperty2.AsBoolean());
        const QPointer<TFormReportCreator> self(this);
        if (result.Success) {
            //% "Template was saved"
            ShowInformation(qtTrId("strtxtFormReportCreator008"), this);
            if (!self)
                return;
            // The template list is refilled, which resets it to the blank item; the menu callback
            // runs only for templates shown in the menu.
            FillTemplates();
            if (inMenu && m_context.MenuTemplatesChanged)
                m_context.MenuTemplatesChanged();
            return;
        }
        //% "Error while saving template!"
        ShowError(result.ErrorMessage.isEmpty() ? qtTrId("strtxtFormReportCreator009") : result.ErrorMessage, this);
        if (!self || result.ErrorMessage.isEmpty())
            return;
    }
}

void TFormReportCreator::ChooseValue(int row)
{
    TReportField* field = m_fieldsModel->Field(row);
    // Only fields whose dictionary data type has kinds can take a value, and only when a chooser
    // callback is given.
    if (!field || !DataTypeHasKind(field->IdDictDataType()) || !m_context.ChooseEntry)
        return;
    int id = 0;
    QString name;
    // The chooser reports a cancel as false, and an id of 0 or less is treated the same way.
    if (!m_context.ChooseEntry(this, field->IdDictDataType(), field->IdKind(), id, name) || id <= 0)
        return;
    field->SetIdValue(id);
    field->SetValueStr(name);
    // The row is selected again after the reload, so the value buttons keep acting on the same
    // field.
    m_fieldsModel->Reload();
    gridFields->selectRow(row);
}

void TFormReportCreator::ClearValue(int row)
{
    TReportField* field = m_fieldsModel->Field(row);
    if (!field)
        return;
    // An id of 0 with an empty name means the field keeps weighings of every entry.
    field->SetIdValue(0);
    field->SetValueStr({});
    m_fieldsModel->Reload();
    gridFields->selectRow(row);
}

void TFormReportCreator::CheckAll(bool checked)
{
    // This ticks the manager's fields directly. The allowed count is checked only by
    // CheckChosenFields when the user moves forward.
    for (auto& field : m_context.Reports->Fields())
        field->SetChecked(checked);
    m_fieldsModel->Reload();
}

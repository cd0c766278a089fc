#pragma once
#include "helpers/uItemIdAndName.h"
#include "helpers/uResultRec.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class TDataSourceReportFields;
class TManagerReports;

// What the report creator needs of the program.
struct TReportCreatorContext {
    TManagerReports* Reports = nullptr;
    std::function<QList<TItemIdAndName>()> Scales;
    std::function<QList<TItemIdAndName>(int idScale)> WeightingTypesOfScale; // 0: all types
    // Lets the user pick a dictionary entry (data type 16) or an element (21) of a kind.
    std::function<bool(QWidget* parent, int dataType, int kind, int& id, QString& name)> ChooseEntry;
    std::function<int()> ReportsLevel; // the user's level of the reports right
    std::function<void()> MenuTemplatesChanged;
};

// The report creator: step 1 the scale, weighing type, kind and period (or a stored template),
// step 2 the fields and their entry filters, step 3 the sort field, then the report, an export
// or a stored template. Modal; it works on the reports manager's selection and resets it when
// it closes.
class TFormReportCreator : public QDialog {
    Q_OBJECT
public:
    TFormReportCreator(TReportCreatorContext context, const QDateTime& start, const QDateTime& stop,
                       QWidget* parent = nullptr);
    ~TFormReportCreator() override;

    int Step() const;
    void ActStep1Forward();
    void ActStep2Back();
    void ActStep2Forward();
    void ActStep3Back();
    void ActDoReport();
    void ActExportReport();
    void ActSaveTemplate();
    void ChooseValue(int row);
    void ClearValue(int row);
    void CheckAll(bool checked);

    QComboBox* cmbBoxScale = nullptr;
    QComboBox* cmbBoxWeightingType = nullptr;
    QComboBox* cmbWeightingKind = nullptr;
    QComboBox* cmbBoxTemplates = nullptr;
    QRadioButton* rbDateToday = nullptr;
    QRadioButton* rbDateMonth = nullptr;
    QRadioButton* rbDateCustomDate = nullptr;
    QRadioButton* rbDatePeriod = nullptr;
    QDateEdit* deDateCustom = nullptr;
    QDateEdit* deDateStart = nullptr;
    QDateEdit* deDateStop = nullptr;
    QCheckBox* chBoxClose = nullptr;
    QTableView* gridFields = nullptr;
    QComboBox* cmbBoxSortField = nullptr;
    QRadioButton* rbSortUp = nullptr;
    QRadioButton* rbSortDown = nullptr;
    QPushButton* btnStep1Forward = nullptr;
    QPushButton* btnDoReport = nullptr;
    QPushButton* btnExportReport = nullptr;
    QPushButton* btnSaveTemplate = nullptr;
    QLabel* LblStep = nullptr;

private:
    QWidget* BuildStep1();
    QWidget* BuildStep2();
    QWidget* BuildStep3();
    void ShowStep(int step);
    void FillScales();
    void ScaleChosen();
    void WeightingTypeChosen();
    void FillTemplates();
    void TemplateChosen();
    void DateTypeChosen();
    void ReadStep1();
    void SortFieldChosen();
    void Finished(const TResultRec& result);
    int ChosenTemplate() const;

    TReportCreatorContext m_context;
    QStackedWidget* m_steps = nullptr;
    QLabel* m_description = nullptr;
    QButtonGroup* m_dateTypes = nullptr;
    TDataSourceReportFields* m_fieldsModel = nullptr;
    bool m_loadingTemplate = false;
};

#pragma once
#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TDataSourceReportTemplates;
class TManagerReports;

struct TReportTemplatesContext {
    TManagerReports* Reports = nullptr;
    std::function<QString(int idUser)> UserName;
    std::function<bool(int idAuthor)> MayChange;
    std::function<int()> ReportsLevel;
};

// "Report templates": the stored templates renamed, shown in the menu or not, their dates made
// changeable, or deleted; "Save" writes the changes. Modal. Changed() tells whether anything was
// saved (the ribbon's report buttons then follow).
class TFormReportTemplates : public QDialog {
    Q_OBJECT
public:
    explicit TFormReportTemplates(TReportTemplatesContext context, QWidget* parent = nullptr);
    ~TFormReportTemplates() override;

    bool Changed() const { return m_changed; }
    void ActRefresh();
    void ActDelete();
    void ActSave();

    QTableView* gridTemplates = nullptr;
    QLineEdit* edtFilter = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSave = nullptr;

private:
    int CurrentRow() const;

    TReportTemplatesContext m_context;
    TDataSourceReportTemplates* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    bool m_changed = false;
};

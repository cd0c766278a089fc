#pragma once
#include <QTableView>
#include <QWidget>

#include <functional>

class QLineEdit;
class TFilterRowModel;

class QAbstractItemView;

// Writes "No data" at the top of an item view that has no rows.
void PaintNoData(QAbstractItemView& view);

// A table view that says "No data" when it has no rows.
class TGridView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A grid with its filter row: one line edit above each column that has a filter, following
// the columns' widths. What is typed applies at once, through a TFilterRowModel; in its
// "contains" columns the "%" the rule puts in front shows in the cell.
class TFilterGrid : public QWidget {
    Q_OBJECT
public:
    explicit TFilterGrid(QWidget* parent = nullptr);

    void SetSourceModel(QAbstractItemModel* model);
    TFilterRowModel* Filter() const { return m_filter; }
    TGridView* View() const { return m_view; }
    // Columns that get a filter cell and which of them match anywhere ("%" rule).
    void SetFilterColumns(const QList<int>& columns, const QList<int>& containsColumns);
    QLineEdit* FilterEdit(int column) const;
    void FocusFilter(int column);
    void ClearFilter();
    // The source row of the current row of the view; -1 when there is none.
    int CurrentSourceRow() const;

Q_SIGNALS:
    // Enter in the grid or its filter row, or a double click on a row.
    void Chosen();
    void CurrentChanged(int sourceRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceFilterEdits();
    void Retranslate();

    QWidget* m_filterRow = nullptr;
    TGridView* m_view = nullptr;
    TFilterRowModel* m_filter = nullptr;
    QHash<int, QLineEdit*> m_edits;
};

#pragma once
#include <QList>
#include <QTableView>
#include <QWidget>

class QLineEdit;
class TResultFilterModel;

// The result's table: writes its "No data" text over an empty result and shows null apart from
// an empty text.
class TResultView : public QTableView {
    Q_OBJECT
public:
    explicit TResultView(QWidget* parent = nullptr);
    void SetNoDataText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_noData;
};

// The result grid with its filter row: one line edit above each column, kept over its header
// section as columns are resized, moved or scrolled. What is typed filters at once.
class TResultGrid : public QWidget {
    Q_OBJECT
public:
    explicit TResultGrid(QWidget* parent = nullptr);

    void SetSourceModel(QAbstractItemModel* model);
    TResultView* View() const { return m_view; }
    TResultFilterModel* Filter() const { return m_filter; }
    void SetTexts(const QString& filtering, const QString& noData);

    // What the row-count note tells: rows read so far, rows the filter keeps, whether more follow.
    int ReadRows() const;
    int ShownRows() const;
    bool MoreFollow() const;
    bool IsFiltered() const;

Q_SIGNALS:
    void RowsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RebuildFilterRow();
    void PlaceFilterEdits();
    void FitColumns();

    QWidget* m_filterRow = nullptr;
    TResultView* m_view = nullptr;
    TResultFilterModel* m_filter = nullptr;
    QList<QLineEdit*> m_edits;
    QString m_filteringText;
};

#pragma once
#include "records/cItemSearcher.h"

#include <QDialog>

#include <memory>

#include "data/cItemListModel.h"

class QPushButton;
class TFilterGrid;
class TServiceSearcher;

// A search window's rows: the header texts are the window's, in its language.
template <class T> class TSearcherRowsModel : public TItemListModel<T> {
public:
    using TItemListModel<T>::TItemListModel;
    void SetTitles(const QStringList& titles)
    {
        m_titles = titles;
        Q_EMIT this->headerDataChanged(Qt::Horizontal, 0, int(m_titles.size()) - 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < m_titles.size())
            return m_titles[section];
        return TItemListModel<T>::headerData(section, orientation, role);
    }

private:
    QStringList m_titles;
};

// Base of the two search windows: a small borderless dialog with a filtered grid that chooses
// a row with Enter, a double click or Ok, and cancels with Escape.
class TFormSearcherBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormSearcherBase(QWidget* parent);

    TFilterGrid* Grid() const { return gridSearcher; }
    // Shows the window under the panel (within the screen).
    void PlaceAt(QWidget* panel);
    // Chooses the current row; a row with id 0 or less is ignored and the window stays open.
    void ActOk();

protected:
    // The window's designed size, grown and with larger text for component sizes 2 and 3.
    void ApplyComponentSize(int componentSize, QSize designed);
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual bool Choose(int sourceRow) = 0;
    virtual void Retranslate();
    // The column whose filter cell takes the focus when the window opens.
    int m_nameColumn = 1;

    TFilterGrid* gridSearcher = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Picks a dictionary entry or an element for an attribute value (or any item): Ok writes the
// chosen id into the value and shows it in the value's bound control.
class TFormSearcher : public TFormSearcherBase {
    Q_OBJECT
public:
    enum TColumn {
        ColumnId,
        ColumnAdditional1,
        ColumnName,
        ColumnAdditional2,
        ColumnAdditional3,
        ColumnAdditional4
    };

    TFormSearcher(TItemDBBase& target, const TSearcherInput& input, const TServiceSearcher& service,
                  QWidget* parent = nullptr);
    ~TFormSearcher() override;

    const TItemList<TItemSearcher>& Hits() const { return m_hits; }

protected:
    bool Choose(int sourceRow) override;
    void Retranslate() override;

private:
    TItemDBBase& m_target;
    TSearcherInput m_input;
    TItemList<TItemSearcher> m_hits;
    std::unique_ptr<TSearcherRowsModel<TItemSearcher>> m_model;
};

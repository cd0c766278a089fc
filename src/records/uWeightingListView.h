#pragma once
#include "cItemWeightingSearcher.h"
#include "cWeightingListModel.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QString>

#include <vector>

struct TExportTable;

// The names and formats the weighings list shows for the ids of its rows, filled from the
// program's catalogues each time the list is read.
struct TWeightingListLookups {
    struct TScaleInfo {
        QString Name;
        int Accuracy = 0; // decimals of the scale's weights, 0 to 4
        int Kind = 0;     // 0 axles, 1 wheels, 2 channels
    };
    QHash<int, QString> Users;
    QHash<int, TScaleInfo> Scales;
    QHash<int, QString> WeightingTypes;
    QHash<int, QString> Kinds;
    QHash<int, QString> Units;

    // The decimals of a scale's weights; a scale that is gone shows its weights as stored.
    int Accuracy(int idScale) const;
};

// The weighings list as the grid shows it: captions, names for the ids, weights with the row's
// scale decimals, dates in the short format, and the styles of deleted and edited rows. The
// displayed text is what the filter row matches; SortRole keeps the values themselves, so that
// weights and dates sort by value and never by their text.
class TWeightingListView : public QIdentityProxyModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 10;
    static constexpr int DecimalsRole = Qt::UserRole + 11; // weights: the row's decimals

    explicit TWeightingListView(QObject* parent = nullptr);

    void SetLookups(TWeightingListLookups lookups);
    const TWeightingListLookups& Lookups() const { return m_lookups; }
    const TWeightingListRow* Row(int sourceRow) const;

    void setSourceModel(QAbstractItemModel* model) override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The caption of a column in the user's language.
    static QString Caption(int column);
    // "ddddd t": the short date and the short time of the user's language.
    static QString StampText(const QDateTime& stamp);
    static QString WeightText(double value, int decimals);

private:
    QString DisplayText(const TWeightingListRow& row, int column) const;

    TWeightingListLookups m_lookups;
    const TWeightingListModel* m_list = nullptr; // the source, looked up once
};

// What the list's commands may do, by the user's level for the weighings right.
namespace WeightingListRules {
bool CanEdit(int level);
// Level 10, or 9 for the user's own weighing or one without an operator.
bool CanDelete(int level, int idUser, int idAuthor);

// What the commands do with one weighing of the list (none: nothing).
struct TRowCommands {
    bool Open = false;    // its window opens: to change it when Edit, else read-only
    bool Edit = false;    // it is not deleted and the user may change weighings
    bool Delete = false;  // it is not deleted and the user may delete it
    bool Receipt = false; // it is not deleted: a deleted weighing gets no receipt
};
TRowCommands CommandsFor(const TWeightingListRow* row, int level, int idUser);
// A start after the stop is refused; an invalid date is an open end.
bool IsPeriodValid(const QDateTime& start, const QDateTime& stop);
// What the list says above its rows while a search narrows them: what was looked for, how many
// were found, and of how many the period holds (periodRows < 0: not known, or the search looked
// beyond the period).
QString SearchStateText(const TWeightingSearcher& searcher, int found, int periodRows);
} // namespace WeightingListRules

// The rows of a grid as they are shown (after its filter and sort), in the given columns: each
// cell's text as shown, its value (SortRole) and its decimals (DecimalsRole) for a spreadsheet.
TExportTable ExportRows(const QAbstractItemModel& model, const QList<int>& columns, const QString& sheetName);

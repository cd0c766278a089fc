/*
 * Presents the weighings list for display, sorting and export without changing its rows.
 * TWeightingListView wraps the list model row for row and reads each row's struct directly through
 * Row. It shows names from TWeightingListLookups in place of ids, formats dates and weights, and
 * styles deleted and modified rows. SetLookups repaints every cell when the lookups change.
 * WeightingListRules decides which row commands a user level allows and builds the search status
 * text. ExportRows copies a model's rows and chosen columns into a table of shown text, value and
 * decimals.
 */
#include "uWeightingListView.h"

#include "helpers/uHelpFunctions.h"
#include "reports/uTableExport.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QColor>

int TWeightingListLookups::Accuracy(int idScale) const
{
    // An unknown scale gives -1, which WeightText reads as having no fixed decimals.
    const auto scale = Scales.constFind(idScale);
    return scale == Scales.cend() ? -1 : scale->Accuracy;
}

TWeightingListView::TWeightingListView(QObject* parent) : QIdentityProxyModel(parent) {}

void TWeightingListView::SetLookups(TWeightingListLookups lookups)
{
    m_lookups = std::move(lookups);
    // Every cell is marked changed, since any name or number of decimals may differ. An empty list
    // is skipped, because index(-1, …) would be invalid.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TWeightingListView::setSourceModel(QAbstractItemModel* model)
{
    // Keeps a typed pointer to the source. A source of any other type leaves it null, so Row
    // returns null and data gives nothing for any cell.
    m_list = qobject_cast<const TWeightingListModel*>(model);
    QIdentityProxyModel::setSourceModel(model);
}

const TWeightingListRow* TWeightingListView::Row(int sourceRow) const
{
    // A missing list or a row out of range gives null rather than reading past the vector.
    if (!m_list || sourceRow < 0 || sourceRow >= int(m_list->Rows().size()))
        return nullptr;
    return &m_list->Rows()[size_t(sourceRow)];
}

QString TWeightingListView::StampText(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return {};
    const QLocale locale;
    // The short date and short time of the current locale are joined by a space; an invalid stamp
    // gives empty text.
    return locale.toString(stamp.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(stamp.time(), QLocale::ShortFormat);
}

QString TWeightingListView::WeightText(double value, int decimals)
{
    // Negative decimals, meaning an unknown scale, show up to 15 significant digits. Otherwise the
    // decimals are clamped to 0..4; for example, an accuracy of 6 shows 12.5 with four decimals.
    if (decimals < 0)
        return QLocale().toString(value, 'g', 15);
    return QLocale().toString(value, 'f', qBound(0, decimals, 4));
}

QString TWeightingListView::Caption(int column)
{
    using M = TWeightingListModel;
    switch (column) {
    case M::colId:
        return QCoreApplication::translate("TFormWeightingList", "ID");
    case M::colCreationDate:
        return QCoreApplication::translate("TFormWeightingList", "Date 1");
    case M::colCreationDate2:
        return QCoreApplication::translate("TFormWeightingList", "Date 2");
    case M::colIdAuthor:
        return QCoreApplication::translate("TFormWeightingList", "Operator 1");
    case M::colIdAuthor2:
        return QCoreApplication::translate("TFormWeightingList", "Operator 2");
    case M::colIdScale:
        return QCoreApplication::translate("TFormWeightingList", "Scale");
    case M::colIdWeightingType:
        return QCoreApplication::translate("TFormWeightingList", "Weighing type");
    case M::colWeightingKind:
        return QCoreApplication::translate("TFormWeightingList", "Weighing kind");
    case M::colValueGross:
        return QCoreApplication::translate("TFormWeightingList", "Weighing 1 /Gross");
    case M::colValueTare:
        return QCoreApplication::translate("TFormWeightingList", "Weighing 2 /Tare");
    case M::colValueNet:
        return QCoreApplication::translate("TFormWeightingList", "Net");
    case M::colIdUnit:
        return QCoreApplication::translate("TFormWeightingList", "Unit");
    case M::colName:
        return QCoreApplication::translate("TFormWeightingList", "Vehicle no.");
    case M::colIsDeleted:
        return QCoreApplication::translate("TFormWeightingList", "Deleted");
    default:
        // Columns without a translated caption here, such as edit_date and is_modified, fall back
        // to their field names.
        return M::FieldName(column);
    }
}

QString TWeightingListView::DisplayText(const TWeightingListRow& row, int column) const
{
    using M = TWeightingListModel;
    switch (column) {
    case M::colId:
        return QString::number(row.Id);
    case M::colCreationDate:
        return StampText(row.CreationDate);
    case M::colCreationDate2:
        return StampText(row.CreationDate2);
    case M::colIdAuthor:
        return m_lookups.Users.value(row.IdAuthor);
    case M::colIdAuthor2:
        // The second operator is empty when the id is 0 or below, matching the model's own rule.
        return row.IdAuthor2 > 0 ? m_lookups.Users.value(row.IdAuthor2) : QString();
    case M::colIdScale:
        return m_lookups.Scales.value(row.IdScale).Name;
    case M::colIdWeightingType:
        return m_lookups.WeightingTypes.value(row.IdWeightingType);
    case M::colWeightingKind:
        return m_lookups.Kinds.value(row.WeightingKind);
    case M::colValueGross:
        // All three weights use the decimals of the row's own scale.
        return WeightText(row.ValueGross, m_lookups.Accuracy(row.IdScale));
    case M::colValueTare:
        return WeightText(row.ValueTare, m_lookups.Accuracy(row.IdScale));
    case M::colValueNet:
        return WeightText(row.ValueNet, m_lookups.Accuracy(row.IdScale));
    case M::colIdUnit:
        return m_lookups.Units.value(row.IdUnit);
    case M::colEditDate:
        return StampText(row.EditDate);
    case M::colName:
        return row.Name;
    case M::colIsDeleted:
        return row.IsDeleted ? QCoreApplication::translate("TFormWeightingList", "Deleted") : QString();
    default:
        return {};
    }
}

QVariant TWeightingListView::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The proxy's row is mapped to the source row before the struct is read directly.
    const TWeightingListRow* row = Row(mapToSource(index).row());
    if (!row)
        return {};
    using M = TWeightingListModel;
    const int column = index.column();
    // The three weight columns share right alignment and the decimals role.
    const bool weight = column == M::colValueGross || column == M::colValueTare || column == M::colValueNet;
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(*row, column);
    case SortRole:
        // Names sort by what is shown; numbers and dates by their values.
        if (column == M::colIdAuthor || column == M::colIdAuthor2 || column == M::colIdScale ||
            column == M::colIdWeightingType || column == M::colWeightingKind || column == M::colIdUnit ||
            column == M::colIsDeleted)
            return DisplayText(*row, column);
        // Every other column sorts by the source's edit value: raw numbers, date-times, or null
        // for a missing date.
        return QIdentityProxyModel::data(index, Qt::EditRole);
    case DecimalsRole:
        // Only the weight columns carry decimals; other columns give an invalid variant, which
        // ExportRows turns into -1.
        return weight ? QVariant(m_lookups.Accuracy(row->IdScale)) : QVariant();
    case Qt::TextAlignmentRole:
        if (weight || column == M::colId)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::FontRole:
        // Deleted takes precedence over modified, so a row that is both is struck through but not
        // italic.
        if (row->IsDeleted) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        if (row->IsModified) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        // Colours follow the same precedence as the font: red for deleted, blue for modified.
        if (row->IsDeleted)
            return QColor(0xa0, 0x20, 0x20);
        if (row->IsModified)
            return QColor(0x20, 0x40, 0xa0);
        return {};
    case TWeightingListModel::IsDeletedRole:
        return row->IsDeleted;
    default:
        // All remaining roles, including edit, pass through to the source unchanged.
        return QIdentityProxyModel::data(index, role);
    }
}

QVariant TWeightingListView::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Caption(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

namespace WeightingListRules {
bool CanEdit(int level)
{
    // Editing needs a level of 9 or above.
    return level > 8;
}

bool CanDelete(int level, int idUser, int idAuthor)
{
    // Level 10 or above may delete any row. Level 9 may delete only rows it authored, or rows
    // whose author is 0 or below. For example, level 9 with user 5 and author 7 gives false.
    return level >= 10 || (level == 9 && (idAuthor <= 0 || idAuthor == idUser));
}

TRowCommands CommandsFor(const TWeightingListRow* row, int level, int idUser)
{
    TRowCommands commands;
    // With no row, an id of 0 or below, or a level under 8, every command stays off.
    if (!row || row->Id <= 0 || level < 8)
        return commands;
    // Level 8 may open rows but not edit or delete them; a deleted row may only be opened.
    commands.Open = true;
    commands.Edit = !row->IsDeleted && CanEdit(level);
    commands.Delete = !row->IsDeleted && CanDelete(level, idUser, row->IdAuthor);
    commands.Receipt = !row->IsDeleted;
    return commands;
}

QString SearchStateText(const TWeightingSearcher& searcher, int found, int periodRows)
{
    // A search by id shows the translated weighing number; any other search shows its trimmed text
    // in curly quotes.
    const QString what = searcher.WithIdWeighting()
                             //% "weighing No. %1"
                             ? qtTrId("strtxtFormWeightingList038").arg(searcher.IdWeighting())
                             : QStringLiteral("\u201c%1\u201d").arg(searcher.SearchText().trimmed());
    // The "of" form needs a known period count (0 or more) and a search with dates; for example, 3
    // found of 120 reads "… 3 of 120".
    if (periodRows >= 0 && searcher.WithDates())
        //% "Search: %1 — %2 of %3"
        return qtTrId("strtxtFormWeightingList036")
            .arg(what, QString::number(found), QString::number(periodRows));
    //% "Search: %1 — %2 found"
    return qtTrId("strtxtFormWeightingList037").arg(what, QString::number(found));
}

bool IsPeriodValid(const QDateTime& start, const QDateTime& stop)
{
    // A missing bound leaves the period open and therefore valid; equal stamps are also valid.
    return !start.isValid() || !stop.isValid() || start <= stop;
}
} // namespace WeightingListRules

TExportTable ExportRows(const QAbstractItemModel& model, const QList<int>& columns, const QString& sheetName)
{
    TExportTable table;
    table.SheetName = sheetName;
    // Headers come from the model's display header, so the view gives its translated captions.
    for (int column : columns)
        table.Headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int rows = model.rowCount();
    table.Rows.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<TExportCell> cells;
        cells.reserve(size_t(columns.size()));
        for (int column : columns) {
            const QModelIndex index = model.index(r, column);
            TExportCell cell;
            cell.Text = index.data(Qt::DisplayRole).toString();
            // SortRole supplies the typed value; for names it is text, which is replaced by the
            // shown text.
            const QVariant value = index.data(TWeightingListView::SortRole);
            // Names are written as the text shown; numbers and dates as values.
            cell.Value = value.typeId() == QMetaType::QString ? QVariant(cell.Text) : value;
            const QVariant decimals = index.data(TWeightingListView::DecimalsRole);
            // A missing decimals value is stored as -1.
            cell.Decimals = decimals.isValid() ? decimals.toInt() : -1;
            cells.push_back(std::move(cell));
        }
        table.Rows.push_back(std::move(cells));
    }
    return table;
}

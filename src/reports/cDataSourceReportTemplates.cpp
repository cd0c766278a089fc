/*
 * Exposes the referenced template list as five columns, reading and writing the templates in
 * place. flags decides what may be edited from the deleted state and the mayChange callback.
 * setData checks those flags before writing, so a read-only cell rejects an edit even if a view
 * tries one. Each accepted edit marks its template modified, and Reload must follow any change to
 * the list made elsewhere.
 */
#include "cDataSourceReportTemplates.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>

namespace {
QString Caption(const char* text)
{
    // The captions are looked up under the translation context TFormReportTemplates.
    return QCoreApplication::translate("TFormReportTemplates", text);
}
} // namespace

TDataSourceReportTemplates::TDataSourceReportTemplates(TItemList<TItemSerializeDb>& templates,
                                                       std::function<QString(int)> userName,
                                                       std::function<bool(int)> mayChange, QObject* parent)
    : QAbstractTableModel(parent), m_templates(templates), m_userName(std::move(userName)),
      m_mayChange(std::move(mayChange))
{
}

void TDataSourceReportTemplates::Reload()
{
    // The list is held by reference, so the reset only makes views read it again.
    beginResetModel();
    endResetModel();
}

TItemSerializeDb* TDataSourceReportTemplates::Item(int row) const
{
    return row >= 0 && row < int(m_templates.size()) ? m_templates[std::size_t(row)].get() : nullptr;
}

int TDataSourceReportTemplates::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_templates.size());
}

int TDataSourceReportTemplates::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TDataSourceReportTemplates::data(const QModelIndex& index, int role) const
{
    const TItemSerializeDb* item = Item(index.row());
    if (!item)
        return {};
    // The strike-out is returned before the column switch, so every cell of a deleted row is
    // struck out, author and date included.
    if (role == Qt::FontRole && item->IsDeleted()) {
        QFont font;
        font.setStrikeOut(true);
        return font;
    }
    switch (index.column()) {
    case colName:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return item->Name();
        break;
    case colIsDefault:
        if (role == Qt::CheckStateRole)
            return item->IsDefault() ? Qt::Checked : Qt::Unchecked;
        break;
    case colIsChangeable:
        if (role == Qt::CheckStateRole)
            return item->IsChangeable() ? Qt::Checked : Qt::Unchecked;
        break;
    case colAuthor:
        if (role == Qt::DisplayRole)
            return m_userName ? m_userName(item->IdAuthor()) : QString::number(item->IdAuthor());
        break;
    case colCreationDate:
        // The short date-time format of the current default locale.
        if (role == Qt::DisplayRole)
            return QLocale().toString(item->CreationDate(), QLocale::ShortFormat);
        break;
    default:
        break;
    }
    return {};
}

bool TDataSourceReportTemplates::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TItemSerializeDb* item = Item(index.row());
    // Checking flags first rejects writes to deleted rows, to rows the user may not change, and to
    // the author and date columns, which carry neither flag.
    if (!item || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    switch (index.column()) {
    case colName: {
        if (role != Qt::EditRole)
            return false;
        // Names longer than 50 characters are cut to their first 50, and ValueStr gets the same
        // text as the name.
        const QString name = value.toString().left(MaxNameLength);
        item->SetName(name);
        item->ValueStr = name;
        break;
    }
    case colIsDefault:
        if (role != Qt::CheckStateRole)
            return false;
        item->SetIsDefault(value.toInt() == Qt::Checked);
        break;
    case colIsChangeable:
        if (role != Qt::CheckStateRole)
            return false;
        item->SetIsChangeable(value.toInt() == Qt::Checked);
        break;
    default:
        return false;
    }
    // Only accepted edits get here; dataChanged without roles tells views that any role of the
    // cell may have changed.
    item->SetIsModified(true);
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags TDataSourceReportTemplates::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const TItemSerializeDb* item = Item(index.row());
    // Another author's template is read only for a user without the full right.
    if (!item || item->IsDeleted() || (m_mayChange && !m_mayChange(item->IdAuthor())))
        return flags;
    // With no mayChange callback every template that is not deleted can be edited.
    if (index.column() == colName)
        flags |= Qt::ItemIsEditable;
    else if (index.column() == colIsDefault || index.column() == colIsChangeable)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TDataSourceReportTemplates::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colName:
        return Caption("Name");
    case colIsDefault:
        return Caption("Show in menu");
    case colIsChangeable:
        return Caption("Modification dates");
    case colAuthor:
        return Caption("Created by");
    case colCreationDate:
        return Caption("Create date");
    default:
        return {};
    }
}

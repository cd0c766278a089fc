#pragma once
#include "cItemListModel.h"

// Grid columns every kind of item has: the id (read only), the modified and deleted marks
// (writable, as the grids' hidden columns are) and the author (read only).
namespace ItemColumns {
template <class T> using TColumn = typename TItemListModel<T>::TColumn;

template <class T> TColumn<T> Id()
{
    return {QStringLiteral("Id"), [](const T& i) { return QVariant(i.Id()); }, {}};
}

template <class T> TColumn<T> Name()
{
    return {QStringLiteral("Name"), [](const T& i) { return QVariant(i.Name()); },
            [](T& i, const QVariant& v) { i.SetName(v.toString()); }};
}

template <class T> TColumn<T> IsModified()
{
    return {QStringLiteral("IsModified"), [](const T& i) { return QVariant(i.IsModified()); },
            [](T& i, const QVariant& v) { i.SetIsModified(v.toBool()); }};
}

template <class T> TColumn<T> IsDeleted()
{
    return {QStringLiteral("IsDeleted"), [](const T& i) { return QVariant(i.IsDeleted()); },
            [](T& i, const QVariant& v) { i.SetIsDeleted(v.toBool()); }};
}

template <class T> TColumn<T> IdAuthor()
{
    return {QStringLiteral("IdAuthor"), [](const T& i) { return QVariant(i.IdAuthor()); }, {}};
}
} // namespace ItemColumns

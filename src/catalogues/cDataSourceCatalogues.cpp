/*
 * Builds the column lists that the catalogue grid models are given. Each column is a name, a
 * getter that wraps a field in a QVariant and, when the cell may be edited, a setter. Shared
 * helpers produce the common columns, with an editable flag for Name and IsActive, and each public
 * function lists its model's columns in order. The setters enforce catalogue rules themselves:
 * they refuse changes to stored attribute types and copy fields from a looked-up attribute.
 */
#include "cDataSourceCatalogues.h"

namespace CatalogueColumns {

namespace {
template <class T> typename TItemListModel<T>::TColumn Id()
{
    return {QStringLiteral("Id"), [](const T& i) { return QVariant(i.Id()); }, {}};
}
// With editable false the column gets an empty setter, which is what Scales, Elements and the link
// lists ask for.
template <class T> typename TItemListModel<T>::TColumn Name(bool editable = true)
{
    if (!editable)
        return {QStringLiteral("Name"), [](const T& i) { return QVariant(i.Name()); }, {}};
    return {QStringLiteral("Name"), [](const T& i) { return QVariant(i.Name()); },
            [](T& i, const QVariant& v) { i.SetName(v.toString()); }};
}
template <class T> typename TItemListModel<T>::TColumn IsActive(bool editable = true)
{
    if (!editable)
        return {QStringLiteral("IsActive"), [](const T& i) { return QVariant(i.IsActive()); }, {}};
    return {QStringLiteral("IsActive"), [](const T& i) { return QVariant(i.IsActive()); },
            [](T& i, const QVariant& v) { i.SetIsActive(v.toBool()); }};
}
template <class T> typename TItemListModel<T>::TColumn IsModified()
{
    return {QStringLiteral("IsModified"), [](const T& i) { return QVariant(i.IsModified()); }, {}};
}
template <class T> typename TItemListModel<T>::TColumn IsDeleted()
{
    return {QStringLiteral("IsDeleted"), [](const T& i) { return QVariant(i.IsDeleted()); }, {}};
}
template <class T> typename TItemListModel<T>::TColumn IdAuthor()
{
    return {QStringLiteral("IdAuthor"), [](const T& i) { return QVariant(i.IdAuthor()); }, {}};
}
template <class T> QList<typename TItemListModel<T>::TColumn> MasterColumns()
{
    return {Id<T>(), Name<T>(), IsActive<T>(), IsModified<T>(), IsDeleted<T>(), IdAuthor<T>()};
}
} // namespace

QList<TDataSourceAttributeTypes::TColumn> AttributeTypes()
{
    using T = TAttributeType;
    return {
        Id<T>(),
        Name<T>(),
        {QStringLiteral("IdDictDataType"), [](const T& i) { return QVariant(i.IdDictDataType()); },
         [](T& i, const QVariant& v) {
             // A stored type (Id above 0) keeps its data type, and choosing the current one again
             // is ignored so its kind survives. For a new type with data type 16 and kind 7,
             // choosing 21 clears the kind to 0 and then stores 21. Choosing 16 while it is
             // already 16 returns with kind 7 kept.
             if (i.Id() > 0 || i.IdDictDataType() == v.toInt())
                 return;
             // A kind chosen for the old data type names a dictionary or an element type: it
             // would be read as the other under the new one.
             i.SetIdKind(0);
             i.SetIdDictDataType(v.toInt());
         }},
        {QStringLiteral("IdKind"), [](const T& i) { return QVariant(i.IdKind()); },
         [](T& i, const QVariant& v) {
             // The kind is writable only until the type is stored; after that the write is dropped
             // silently.
             if (i.Id() <= 0)
                 i.SetIdKind(v.toInt());
         }},
        IsActive<T>(),
        IsModified<T>(),
        IsDeleted<T>(),
        IdAuthor<T>(),
    };
}

QList<TDataSourceElementTypes::TColumn> ElementTypes()
{
    return MasterColumns<TElementType>();
}

QList<TDataSourceWeightingTypes::TColumn> WeightingTypes()
{
    return MasterColumns<TWeightingType>();
}

QList<TDataSourceScaleWeighting::TColumn> Scales()
{
    using T = TScaleWeighting;
    return {Id<T>(), Name<T>(false), IsActive<T>(false), IsModified<T>(), IsDeleted<T>(), IdAuthor<T>()};
}

QList<TDataSourceElemAttribTypes::TColumn> ElementTypeLinks()
{
    using T = TElemAttribType;
    return {Id<T>(), Name<T>(false), IsModified<T>(), IsDeleted<T>()};
}

QList<TDataSourceWeightingAttribType::TColumn>
WeightingTypeLinks(std::function<const TAttributeType*(int id)> findAttribute)
{
    using T = TWeightingAttribType;
    return {
        Id<T>(),
        {QStringLiteral("IdAttributeType"), [](const T& i) { return QVariant(i.IdAttributeType()); },
         [findAttribute](T& i, const QVariant& v) {
             i.SetIdAttributeType(v.toInt());
             // With no lookup, or an id the lookup does not find, only the link's attribute id
             // changes; the data type, kind and name keep their previous values.
             if (const TAttributeType* attribute = findAttribute ? findAttribute(v.toInt()) : nullptr) {
                 i.SetIdDictDataType(attribute->IdDictDataType());
                 i.SetIdKind(attribute->IdKind());
                 i.SetName(attribute->Name());
             }
         }},
        {QStringLiteral("IdDictDataType"), [](const T& i) { return QVariant(i.IdDictDataType()); }, {}},
        {QStringLiteral("IdKind"), [](const T& i) { return QVariant(i.IdKind()); }, {}},
        IsActive<T>(false),
        IsModified<T>(),
        IsDeleted<T>(),
    };
}

QList<TDataSourceWeightingForScale::TColumn> ScaleAssignments()
{
    using T = TWeightingForScale;
    return {
        Id<T>(),
        Name<T>(false),
        IsActive<T>(),
        {QStringLiteral("IsDefault"), [](const T& i) { return QVariant(i.IsDefault()); },
         [](T& i, const QVariant& v) { i.SetIsDefault(v.toBool()); }},
        IsModified<T>(),
        IsDeleted<T>(),
    };
}

QList<TDataSourceElements::TColumn> Elements()
{
    using T = TElement;
    return {Id<T>(),
            Name<T>(false),
            {QStringLiteral("IdElementType"), [](const T& i) { return QVariant(i.IdElementType()); }, {}},
            IsActive<T>(false),
            IsModified<T>(),
            IsDeleted<T>()};
}

} // namespace CatalogueColumns

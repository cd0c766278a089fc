#pragma once
#include "data/uDbRow.h"
#include "data/uDetailSource.h"
#include "data/uItemDbBase.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"

#include <functional>

// What weighing types and element types share: an ordered list of attribute links, read
// together with the types, moved in the window, and stored with their positions.
namespace TypeLinks {

// The links of one type from its ..._ATTR_TYPE_SELECT_LIST (idParam naming the type); setOwner
// gives each link the type's id. All come unmodified.
template <class TLink>
void LoadLinks(TConnectionFb* connection, const QByteArray& linksProcedure, const QByteArray& idParam,
               void (TLink::*setOwner)(int), int idType, TItemList<TLink>& target, const QString& service)
{
    target.clear();
    TServiceBase::ReadList(
        connection, linksProcedure, {{idParam, idType}},
        [&](const IDbRow& row) {
            auto link = std::make_unique<TLink>();
            link->LoadFromQuery(row);
            link->LoadAttributeColumns(row);
            (link.get()->*setOwner)(idType);
            link->SetIdAttributeType(row.Value("ID_ATTRIBUTE_TYPE").toInt());
            link->SetIsModified(false);
            target.push_back(std::move(link));
        },
        service);
}

// The types of a ..._SELECT_LIST, each with its links (loadLinks).
template <class TType>
void Load(TConnectionFb* connection, const QByteArray& typesProcedure,
          const std::function<void(TType&)>& loadLinks, TItemList<TType>& target, const QString& service)
{
    target.clear();
    TServiceBase::ReadList(
        connection, typesProcedure, {},
        [&](const IDbRow& row) {
            auto item = std::make_unique<TType>();
            item->LoadFromQuery(row);
            item->SetIsActive(row.Value("IS_ACTIVE").toInt() != 0);
            target.push_back(std::move(item));
        },
        service);
    for (auto& type : target) {
        loadLinks(*type);
        type->SetIsModified(false);
        type->SetOrderChanged(false);
    }
}

// Stores the 1-based positions of the links of every type whose order changed through the
// position gateway TPosition; deleted links keep their place in the count.
template <class TPosition, class TType>
void StorePositions(const TItemList<TType>& types, TFbTransaction& transaction)
{
    TWriteProcedures procedures(transaction);
    for (const auto& type : types) {
        if (!type->OrderChanged() || type->IsDeleted())
            continue;
        int position = 0;
        for (const auto& link : type->Attributes()) {
            ++position;
            if (link->IsDeleted() || link->Id() <= 0)
                continue;
            TPosition row;
            row.Id = link->Id();
            row.NumberOnList = position;
            row.Execute(procedures);
        }
    }
}

// Moves a link one place up (step -1) or down (1); false when it would leave the list.
template <class TType, class TLink> bool Move(TType& type, TDetailSource<TLink>& source, int index, int step)
{
    auto& links = type.Attributes();
    const int target = index + step;
    if (index < 0 || index >= int(links.size()) || target < 0 || target >= int(links.size()))
        return false;
    std::swap(links[std::size_t(index)], links[std::size_t(target)]);
    type.SetOrderChanged(true);
    source.SetModified(true);
    source.Model()->DataChanged();
    return true;
}

} // namespace TypeLinks

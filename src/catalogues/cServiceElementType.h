#pragma once
#include "cItemAttributeType.h"
#include "cItemElementType.h"
#include "helpers/uResultRec.h"

class TConnectionFb;
class TFbTransaction;

// Stored procedures of attribute types, element types and their links. Writes run as the user
// idUser (the logged-in operator).
class TServiceElementType {
public:
    explicit TServiceElementType(TConnectionFb* connection) : m_connection(connection) {}

    void LoadAttributeTypes(TItemList<TAttributeType>& target) const;
    void LoadElementTypes(TItemList<TElementType>& target) const;
    void LoadElementTypeAttributes(int idElementType, TItemList<TElemAttribType>& target) const;

    bool SaveAttributeType(TAttributeType& item, int idUser, TFbTransaction* transaction,
                           TResultRec& result) const;
    bool SaveElementType(TElementType& item, int idUser, TFbTransaction* transaction,
                         TResultRec& result) const;
    bool SaveElementTypeAttribute(TElemAttribType& item, int idUser, TFbTransaction* transaction,
                                  TResultRec& result) const;

    // One transaction: mode 0 both lists, 1 element types with their links, 2 attribute types.
    // The positions of links of types with OrderChanged are stored in the same transaction.
    bool SaveAll(TItemList<TElementType>& elementTypes, TItemList<TAttributeType>& attributeTypes,
                 TResultRec& result, int mode, int idUser) const;
    // ELEM_ATTR_TYPE_QUEUE_UPDATE for every type with OrderChanged; positions count deleted
    // links too.
    void UpdateAttributeOrder(const TItemList<TElementType>& elementTypes, TFbTransaction& transaction) const;

private:
    TConnectionFb* m_connection;
};

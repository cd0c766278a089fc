/*
 * Stores an object's published properties as a tree of text rows and reads them back. SaveObject
 * opens one transaction in which WriteTree writes a root row, one row per property below it and,
 * for sub-objects, a LIST row whose children are one row per sub-object (class name, key), each
 * with its own property rows. Every row goes through WriteItem, which runs the write procedure and
 * turns its refusals into messages. LoadObject walks the same tree level by level with LoadItems
 * and matches sub-objects by class name and key.
 */
#include "cServiceSerializeDb.h"

#include "helpers/uControlBind.h"
#include "uAccessRights.h"
#include "uDbRow.h"
#include "uFbClient.h"
#include "uPropertyText.h"
#include "uSerializationWrite.h"
#include "uServiceBase.h"
#include "uWriteProcedure.h"

namespace {
const QString kService = QStringLiteral("TServiceSerializeDB");
const QString kListRow = QStringLiteral("LIST");

// The class name from the object's meta-object; it is the row name of a sub-object, and loading
// compares against it.
QString ClassName(const TBaseControlBind& object)
{
    return QString::fromLatin1(object.MetaObject()->className());
}
} // namespace

QString TServiceSerializeDB::TemplateExistsText()
{
    //% "Template %s exists. Correct the name."
    return qtTrId("strtxtServiceSerializeDb001");
}

QList<TItemProperty> TServiceSerializeDB::GetProperties(const TBaseControlBind& object)
{
    return TPropertyText::Properties(object);
}

// The list is cleared first, so a reused list (as in LoadObject) holds only this query's rows.
void TServiceSerializeDB::LoadItems(const QString& itemType, int id, TItemList<TItemSerializeDb>& list) const
{
    list.clear();
    TServiceBase::ReadList(
        m_connection, "SERIALIZATION_SELECT", {{"ITEM_TYPE_IN", itemType}, {"ID_IN", id}},
        [&](const IDbRow& row) {
            auto item = std::make_unique<TItemSerializeDb>();
            item->LoadFromQuery(row);
            item->IdParent = row.Value("ID_PARENT").toInt();
            item->ValueStr = row.Value("VALUE_STR").toString();
            item->ItemType = row.Value("ITEM_TYPE").toString();
            // The flags are stored as integers; only 1 counts as true.
            item->IsList = row.Value("IS_LIST").toInt() == 1;
            item->SetIsDefault(row.Value("IS_DEFAULT").toInt() == 1);
            item->SetIsChangeable(row.Value("IS_CHANGEABLE").toInt() == 1);
            // Reset after all fields are set, so a freshly read row counts as unmodified until
            // edited.
            item->SetIsModified(false);
            list.push_back(std::move(item));
        },
        kService);
}

// The procedure's answer goes to ApplyGuardedWrite, which stores the new id in the row and fills
// result, or throws a refusal. Status ends as the row's id, which WriteRow and WriteTree use as
// the parent of the next rows.
void TServiceSerializeDB::WriteItem(TItemSerializeDb& item, TFbTransaction* transaction, TResultRec& result,
                                    int idUser) const
{
    TServiceBase::RunWrite(m_connection, transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        auto inputs = ItemInputs<TSerializationWrite>(item, idUser);
        // A root row (IdParent 0) leaves the parent input at its default instead of sending 0.
        if (item.IdParent > 0)
            inputs.IdParent = item.IdParent;
        inputs.ValueStr = item.ValueStr;
        inputs.ItemType = item.ItemType;
        inputs.IsList = item.IsList;
        inputs.IsDefault = item.IsDefault();
        inputs.IsChangeable = item.IsChangeable();
        // The guard's owner is the row's author; no default delete text is given, so a refusal is
        // only told apart as a rights refusal.
        ApplyGuardedWrite(inputs.Execute(procedures), t, item, result, TemplateExistsText(),
                          {idUser, TRights::Reports, item.IdAuthor(), {}});
    });
    result.Status = item.Id();
}

// Writes one row and returns its id; a refusal becomes an ERefusal, so the surrounding write in
// SaveObject stops the whole tree.
int TServiceSerializeDB::WriteRow(TFbTransaction& transaction, const QString& itemType, int idParent,
                                  const QString& name, const QString& value, bool isList, int idUser) const
{
    TItemSerializeDb row;
    row.SetName(name);
    row.ValueStr = value;
    row.ItemType = itemType;
    row.IdParent = idParent;
    row.IsList = isList;
    TResultRec result;
    WriteItem(row, &transaction, result, idUser);
    if (!result.Success)
        throw ERefusal(result.ErrorMessage);
    return row.Id();
}

// One row per published property not in excluded, with the property name as row name and its value
// as text. Enum properties use the value's own string conversion instead of TPropertyText::ToText.
void TServiceSerializeDB::WriteProperties(TFbTransaction& transaction, const QString& itemType, int idParent,
                                          const TBaseControlBind& object, const QStringList& excluded,
                                          int idUser) const
{
    const QMetaObject* meta = object.MetaObject();
    for (const TItemProperty& property : GetProperties(object)) {
        if (excluded.contains(property.PropName))
            continue;
        const QMetaProperty metaProperty =
            meta->property(meta->indexOfProperty(property.PropName.toLatin1()));
        const QString text = metaProperty.isEnumType() ? property.Value.toString()
                                                       : TPropertyText::ToText(metaProperty, property.Value);
        WriteRow(transaction, itemType, idParent, property.PropName, text, false, idUser);
    }
}

void TServiceSerializeDB::WriteTree(TFbTransaction& transaction, TResultRec& result, const QString& name,
                                    bool isDefault, bool isChangeable, const QStringList& excluded,
                                    const TSerializeSubObjects* subObjects, const TBaseControlBind* object,
                                    const QString& itemType, int idUser) const
{
    // The name is both the row's name and its value; the root's result goes into the caller's
    // result, so SaveObject can tell a refused root from a later failure.
    TItemSerializeDb root;
    root.SetName(name);
    root.ValueStr = name;
    root.ItemType = itemType;
    root.SetIsDefault(isDefault);
    root.SetIsChangeable(isChangeable);
    WriteItem(root, &transaction, result, idUser);
    if (!result.Success)
        throw ERefusal(result.ErrorMessage);
    const int idRoot = root.Id();
    if (object)
        WriteProperties(transaction, itemType, idRoot, *object, excluded, idUser);
    // Sub-objects are found again by their keys: without one distinct key each they are not stored.
    if (!subObjects || subObjects->Items.empty() ||
        qsizetype(subObjects->Items.size()) != subObjects->Keys.size())
        return;
    // The LIST row sits below the root with ListTypeName as its value; LoadObject finds it by that
    // value.
    const int idList =
        WriteRow(transaction, itemType, idRoot, kListRow, subObjects->ListTypeName, true, idUser);
    for (std::size_t i = 0; i < subObjects->Items.size(); ++i) {
        const TBaseControlBind& sub = *subObjects->Items[i];
        // Below the LIST row, name is the sub-object's class name and value its key at the same
        // index.
        const int idSub = WriteRow(transaction, itemType, idList, ClassName(sub),
                                   subObjects->Keys[qsizetype(i)], false, idUser);
        WriteProperties(transaction, itemType, idSub, sub, excluded, idUser);
    }
}

// With neither object nor sub-objects the result is reset and nothing is written. rootResult holds
// the root write's own outcome, whole that of the transaction.
void TServiceSerializeDB::SaveObject(const QString& name, bool isDefault, TResultRec& result,
                                     const QStringList& excluded, const TSerializeSubObjects* subObjects,
                                     const TBaseControlBind* object, const QString& itemType,
                                     bool isChangeable, int idUser) const
{
    TResultRec rootResult;
    TResultRec whole;
    if (!object && !subObjects) {
        result.Reset();
        return;
    }
    TServiceBase::RunWrite(m_connection, nullptr, whole, kService, [&](TFbTransaction& t) {
        WriteTree(t, rootResult, name, isDefault, isChangeable, excluded, subObjects, object, itemType,
                  idUser);
    });
    // On success the root's result is returned, so Status is the new root id.
    if (whole.Success) {
        result = rootResult;
        return;
    }
    // The root's refusal is the caller's message; any other failure undid the whole tree.
    result = rootResult.Success ? whole : rootResult;
    result.Success = false;
}

// Only modified root rows (IdParent 0) are written. failedIndex is the row's position in list: a
// failure at the third entry gives Status 2.
void TServiceSerializeDB::SaveItems(TItemList<TItemSerializeDb>& list, TResultRec& result, int idUser) const
{
    int failedIndex = -1;
    const bool ok = TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& t) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            TItemSerializeDb& item = *list[i];
            if (!item.IsModified() || item.IdParent != 0)
                continue;
            TResultRec one;
            WriteItem(item, &t, one, idUser);
            if (!one.Success) {
                failedIndex = int(i);
                throw ERefusal(one.ErrorMessage);
            }
        }
    });
    // A failure before any row was refused keeps the Status that RunWrite set.
    if (!ok && failedIndex >= 0)
        result.Status = failedIndex;
}

void TServiceSerializeDB::LoadObject(const QString& itemType, int id, TSerializeSubObjects* subObjects,
                                     TBaseControlBind* object) const
{
    // Ids of 0 or below return without touching object or sub-objects.
    if (id <= 0)
        return;
    TItemList<TItemSerializeDb> rows;
    LoadItems(itemType, id, rows);
    int idList = 0;
    // At the root level, non-list rows are the root's property values; the list row whose value is
    // ListTypeName gives idList, the last one found if there are several.
    for (const auto& row : rows) {
        if (row->IsList) {
            if (subObjects && row->ValueStr == subObjects->ListTypeName)
                idList = row->Id();
        } else if (object) {
            TPropertyText::WriteText(*object, row->Name(), row->ValueStr);
        }
    }
    // The same count check as in WriteTree: without one key per sub-object nothing below the list
    // is read.
    if (idList <= 0 || !subObjects || subObjects->Items.empty() ||
        qsizetype(subObjects->Items.size()) != subObjects->Keys.size())
        return;
    // Reusing rows is fine here because the loop over the root's rows has finished; LoadItems
    // clears it first.
    LoadItems(itemType, idList, rows);
    for (const auto& row : rows) {
        // Each sub-object row goes to the first sub-object with the same class name and key; rows
        // that match none are ignored.
        for (std::size_t i = 0; i < subObjects->Items.size(); ++i) {
            TBaseControlBind& sub = *subObjects->Items[i];
            if (ClassName(sub) != row->Name() || subObjects->Keys[qsizetype(i)] != row->ValueStr)
                continue;
            TItemList<TItemSerializeDb> values;
            LoadItems(itemType, row->Id(), values);
            for (const auto& value : values)
                TPropertyText::WriteText(sub, value->Name(), value->ValueStr);
            break;
        }
    }
}

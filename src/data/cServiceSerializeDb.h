#pragma once
#include "cItemSerializeDb.h"
#include "helpers/uResultRec.h"

#include <QStringList>

#include <vector>

class TBaseControlBind;
class TConnectionFb;
class TFbTransaction;

// The sub-objects stored with an object (a report's fields): the list's type name, the objects
// and one key text per object that finds it again on loading.
struct TSerializeSubObjects {
    QString ListTypeName;
    std::vector<TBaseControlBind*> Items;
    QStringList Keys;
};

// Keeps objects as trees of text rows in the store (SERIALIZATION_SELECT and
// SERIALIZATION_INSERT_UPDATE). Stateless; idUser is the acting user, checked by the procedure
// against right 44 (reports). Every operation does nothing without an open connection.
class TServiceSerializeDB {
public:
    explicit TServiceSerializeDB(TConnectionFb* connection) : m_connection(connection) {}

    // The rows directly below id, or the root rows of the item type for id 0.
    void LoadItems(const QString& itemType, int id, TItemList<TItemSerializeDb>& list) const;
    void WriteItem(TItemSerializeDb& item, TFbTransaction* transaction, TResultRec& result, int idUser) const;
    // Writes the object's tree in one transaction: all of it, or nothing when any row fails.
    // The result is the root row's (Status its id); a refused name writes nothing.
    void SaveObject(const QString& name, bool isDefault, TResultRec& result, const QStringList& excluded,
                    const TSerializeSubObjects* subObjects, const TBaseControlBind* object,
                    const QString& itemType, bool isChangeable, int idUser) const;
    // The modified root rows of a working list in one transaction; on failure Status is the
    // failing row's index and nothing is written.
    void SaveItems(TItemList<TItemSerializeDb>& list, TResultRec& result, int idUser) const;
    // Reads the tree of root id back into the object and the sub-objects; stored values that no
    // longer fit a property are skipped.
    void LoadObject(const QString& itemType, int id, TSerializeSubObjects* subObjects,
                    TBaseControlBind* object) const;
    static QList<struct TItemProperty> GetProperties(const TBaseControlBind& object);

    static QString TemplateExistsText(); // strtxtServiceSerializeDb001

private:
    void WriteTree(TFbTransaction& transaction, TResultRec& result, const QString& name, bool isDefault,
                   bool isChangeable, const QStringList& excluded, const TSerializeSubObjects* subObjects,
                   const TBaseControlBind* object, const QString& itemType, int idUser) const;
    int WriteRow(TFbTransaction& transaction, const QString& itemType, int idParent, const QString& name,
                 const QString& value, bool isList, int idUser) const;
    void WriteProperties(TFbTransaction& transaction, const QString& itemType, int idParent,
                         const TBaseControlBind& object, const QStringList& excluded, int idUser) const;

    TConnectionFb* m_connection;
};

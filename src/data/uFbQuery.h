#pragma once
#include "uDbRow.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird
class TConnectionFb;
class TFbTransaction;

// One statement inside one transaction. Values only ever travel as parameters: a statement is
// either fixed text with "?" placeholders, or a stored procedure whose inputs are bound by the
// names the database declares for them. Rows are read through IDbRow; column positions are
// looked up once per statement. Text is UTF-8 both ways; SQL NULL is a null QVariant.
class TFbQuery : public IDbRow {
public:
    explicit TFbQuery(TFbTransaction& transaction);
    ~TFbQuery() override;
    TFbQuery(const TFbQuery&) = delete;
    TFbQuery& operator=(const TFbQuery&) = delete;

    void Prepare(const QString& sql);
    // A selectable procedure is read as "select * from NAME(...)", any other is executed and
    // gives its outputs as one row.
    void PrepareProcedure(const QByteArray& name);

    int ParamCount() const { return int(m_inFields.size()); }
    void SetParam(int index, const QVariant& value); // null or invalid QVariant: SQL NULL
    // Procedure inputs by name; an unknown name raises EDatabaseError.
    void SetParam(const QByteArray& name, const QVariant& value);
    void ClearParams();

    // Runs the statement. A select is then read with Next(); an executed procedure's outputs are
    // the current row straight away (and Next() returns it once).
    void Execute();
    bool Next();
    void Close();

    int ColumnCount() const { return int(m_outFields.size()); }
    QByteArray ColumnName(int index) const;
    int ColumnIndex(const QByteArray& name) const override;
    QVariant Value(int index) const override;
    using IDbRow::Value;

private:
    struct TField {
        QByteArray Name;
        unsigned Type = 0;
        int SubType = 0;
        int Scale = 0;
        unsigned Length = 0;
        unsigned CharSet = 0;
        unsigned Offset = 0;
        unsigned NullOffset = 0;
    };
    static std::vector<TField> ReadFields(Firebird::IMessageMetadata* meta);
    void Free();
    void CloseCursor();
    void DecodeRow();
    QVariant Decode(const TField& field) const;
    void Encode(const TField& field, const QVariant& value, const QByteArray& name);
    QByteArray ReadBlob(const void* id) const;
    void WriteBlob(void* id, const QByteArray& data);

    TFbTransaction& m_transaction;
    Firebird::IStatement* m_statement = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
    Firebird::IMessageMetadata* m_inMeta = nullptr;
    Firebird::IMessageMetadata* m_outMeta = nullptr;
    std::vector<TField> m_inFields;
    std::vector<TField> m_outFields;
    QByteArray m_inBuffer;
    QByteArray m_outBuffer;
    QHash<QByteArray, int> m_columnIndex;
    QHash<QByteArray, int> m_paramIndex; // procedure inputs only
    QList<QVariant> m_row;
    bool m_hasCursor = false;
    bool m_singleRowPending = false;
    bool m_executed = false;
};

#include "uFbApi.h"

#include <vector>

using namespace Firebird;

namespace {

QByteArray ReadBlob(ThrowStatusWrapper* status, IAttachment* attachment, ITransaction* transaction,
                    const ISC_QUAD& id)
{
    ISC_QUAD blobId = id;
    TFbRef<IBlob> blob(attachment->openBlob(status, transaction, &blobId, 0, nullptr));
    QByteArray content;
    char segment[32768];
    for (;;) {
        unsigned length = 0;
        const int result = blob->getSegment(status, sizeof segment, segment, &length);
        if (result != IStatus::RESULT_OK && result != IStatus::RESULT_SEGMENT)
            break;
        content.append(segment, length);
    }
    return content;
}

struct TOutputColumn {
    TFbColumnType Type;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
};

} // namespace

void RunFbStatement(IMaster* master, IAttachment* attachment, ITransaction*& transaction, const QString& sql,
                    TFbRows* rows)
{
    TFbStatus statusHolder(master);
    ThrowStatusWrapper* status = statusHolder.Get();
    const QByteArray text = sql.toUtf8();
    TFbRef<IStatement> statement(attachment->prepare(status, transaction, unsigned(text.size()),
                                                     text.constData(), SQL_DIALECT_V6,
                                                     IStatement::PREPARE_PREFETCH_METADATA));
    TFbRef<IMessageMetadata> output(statement->getOutputMetadata(status));
    const unsigned count = output->getCount(status);
    const unsigned type = statement->getType(status);
    const bool isSelect = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;

    std::vector<unsigned char> buffer(output->getMessageLength(status));
    std::vector<TOutputColumn> columns(count);
    for (unsigned i = 0; i < count; ++i) {
        TOutputColumn& column = columns[i];
        column.Type.Type = output->getType(status, i);
        column.Type.SubType = output->getSubType(status, i);
        column.Type.Scale = output->getScale(status, i);
        column.Type.Length = output->getLength(status, i);
        column.Type.CharSet = output->getCharSet(status, i);
        column.Offset = output->getOffset(status, i);
        column.NullOffset = output->getNullOffset(status, i);
        if (rows)
            rows->FieldNames.append(QString::fromUtf8(output->getAlias(status, i)));
    }
    const TBlobReader readBlob = [&](const ISC_QUAD& id) {
        return ReadBlob(status, attachment, transaction, id);
    };
    auto takeRow = [&] {
        QVector<QVariant> row;
        row.reserve(int(count));
        for (const TOutputColumn& column : columns) {
            const bool isNull = *reinterpret_cast<const short*>(&buffer[column.NullOffset]) != 0;
            row.append(isNull ? QVariant() : FbValueToVariant(column.Type, &buffer[column.Offset], readBlob));
        }
        rows->Rows.append(row);
    };

    if (isSelect) {
        TFbRef<IResultSet> cursor(
            statement->openCursor(status, transaction, nullptr, nullptr, output.get(), 0));
        if (!rows)
            return;
        while (cursor->fetchNext(status, buffer.data()) == IStatus::RESULT_OK)
            takeRow();
    } else if (count > 0) {
        transaction = statement->execute(status, transaction, nullptr, nullptr, output.get(), buffer.data());
        if (rows)
            takeRow();
    } else {
        transaction = statement->execute(status, transaction, nullptr, nullptr, nullptr, nullptr);
    }
}

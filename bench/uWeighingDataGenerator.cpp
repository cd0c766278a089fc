#include "uWeighingDataGenerator.h"

#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

namespace WeighingDataGenerator {

void Generate(TConnectionFb& connection, int count, const QDateTime& start)
{
    TFbTransaction transaction(connection);
    {
        TFbQuery scale(transaction);
        scale.Prepare(QStringLiteral("insert into SCALES (ID, NAME) values (?, 'Bench bridge')"));
        scale.SetParam(0, ScaleId);
        scale.Execute();
    }
    TFbQuery fill(transaction);
    fill.Prepare(QStringLiteral(
        "execute block (P_COUNT integer = ?, P_START timestamp = ?, P_SCALE integer = ?) as "
        "declare I integer = 0; declare GROSS double precision; "
        "begin "
        "  while (I < P_COUNT) do begin "
        "    GROSS = 10000 + mod(I * 37, 30000); "
        "    insert into WEIGHTINGS (ID, ID_SCALE, VALUE_REAL, VALUE_TARE, VALUE_GROSS, VALUE_NET, ID_UNIT, "
        "        WEIGHTING_KIND, WEIGHTING_IDENT, IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, "
        "ID_EDITOR, "
        "        ID_AUTHOR_2, CREATION_DATE_2) "
        "      values (next value for GEN_WEIGHTINGS_ID, :P_SCALE, :GROSS, 8000, :GROSS, :GROSS - 8000, 23, "
        "        mod(:I, 3), 'WX ' || (10000 + :I), iif(mod(:I, 50) = 0, 1, 0), dateadd(:I * 25 second to "
        ":P_START), "
        "        1, dateadd(:I * 25 second to :P_START), 1, iif(mod(:I, 3) = 2, 1, null), "
        "        iif(mod(:I, 3) = 2, dateadd(:I * 25 + 600 second to :P_START), null)); "
        "    I = I + 1; "
        "  end "
        "end"));
    fill.SetParam(0, count);
    fill.SetParam(1, start);
    fill.SetParam(2, ScaleId);
    fill.Execute();
    fill.Close();
    transaction.Commit();
}

} // namespace WeighingDataGenerator

/*
 * Fills a database with weighings for the benchmarks. Generate makes sure the scale exists and
 * then inserts all the weighings with one execute block, in one transaction that it commits at the
 * end. AddAttributes then creates dictionaries, element types, attribute types, items and elements
 * with fixed ids starting at 301, and gives three attribute values to every weighing already
 * stored. For that reason it covers only the rows written by an earlier Generate.
 */
#include "uWeighingDataGenerator.h"

#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

namespace WeighingDataGenerator {

void Generate(TConnectionFb& connection, int count, const QDateTime& start)
{
    // The scale check and the bulk insert share this one transaction and are committed together.
    TFbTransaction transaction(connection);
    {
        // A station made by setup has a scale of that id already; then its weighings go there.
        TFbQuery scale(transaction);
        // The scale is inserted only if that id is missing, so a database that already has it
        // keeps its own row.
        scale.Prepare(QStringLiteral("execute block (P_ID integer = ?) as begin "
                                     "  if (not exists(select 1 from SCALES where ID = :P_ID)) then "
                                     "    insert into SCALES (ID, NAME) values (:P_ID, 'Bench bridge'); "
                                     "end"));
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
    // The parameters are bound in the order of the block's inputs: count, start, scale.
    fill.SetParam(0, count);
    fill.SetParam(1, start);
    fill.SetParam(2, ScaleId);
    fill.Execute();
    fill.Close();
    transaction.Commit();
}

void AddAttributes(TConnectionFb& connection)
{
    TFbTransaction transaction(connection);
    // The statements run in list order, so the dictionary and element type exist before the
    // attribute types and items that use them. The last block assigns, for weighing W, item 301 +
    // (W mod 5), element 301 + (7W mod 50) and the text "Driver" with 3W mod 20; for W = 12 that
    // is item 303, element 335 and "Driver 16".
    const QStringList catalogues{
        "insert into DICTIONARIES (ID, NAME) values (301, 'Bench cargo')",
        "insert into ELEMENT_TYPES (ID, NAME) values (301, 'Bench customers')",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (301, 'Cargo', 16, 301)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) "
        "  values (302, 'Customer', 21, 301)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (303, 'Driver', 17)",
        "execute block as declare I integer = 0; begin "
        "  while (I < 5) do begin "
        "    insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (301 + :I, 301, "
        "      decode(:I, 0, 'Gravel 8-16', 1, 'Sand 0-2', 2, 'Żwir płukany', 3, 'Kies gewaschen', 'Grus')); "
        "    I = I + 1; "
        "  end "
        "  I = 0; "
        "  while (I < 50) do begin "
        "    insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) "
        "      values (301 + :I, 'Customer ' || :I || ' Sp. z o.o.', 301); "
        "    I = I + 1; "
        "  end "
        "end",
        "execute block as declare W integer; begin "
        "  for select ID from WEIGHTINGS into :W do begin "
        "    insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_ID_DICT_ITEM) "
        "      values (next value for GEN_WEIGHT_ATTR_VALUES_ID, :W, 301, 301 + mod(:W, 5)); "
        "    insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_ID_ELEMENT) "
        "      values (next value for GEN_WEIGHT_ATTR_VALUES_ID, :W, 302, 301 + mod(:W * 7, 50)); "
        "    insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_TEXT_100) "
        "      values (next value for GEN_WEIGHT_ATTR_VALUES_ID, :W, 303, 'Driver ' || mod(:W * 3, 20)); "
        "  end "
        "end",
    };
    // Each statement is prepared, run and closed with its own query, all inside the one
    // transaction committed after the loop.
    for (const QString& sql : catalogues) {
        TFbQuery query(transaction);
        query.Prepare(sql);
        query.Execute();
        query.Close();
    }
    transaction.Commit();
}

} // namespace WeighingDataGenerator

-- Readings of an axle written in blocks: a weighing carries hundreds of readings, and one call
-- per reading costs more than the rows themselves. Changed and deleted readings still go through
-- WEIGHT_AXES_DET_INSERT_UPDATE, one at a time.

-- Raised when a block names more readings than it has slots, or none.
create exception E_BLOCK_COUNT 'The count of readings does not fit the block';

set term ^ ;

-- Inserts ITEM_COUNT (1..25) new readings of the axle ID_WEIGHTING_AXES from the slots
-- 1..ITEM_COUNT; the other slots are ignored. STATUS 1: inserted, the readings have the ids
-- NEW_ID .. NEW_ID + ITEM_COUNT - 1 in slot order; -1 refused (right 43), nothing inserted.
-- The slots are spelled out one by one: procedures have no arrays.
create or alter procedure WEIGHT_AXES_DET_INSERT_BLOCK (
    ID_WEIGHTING_AXES integer, ID_USER integer, ITEM_COUNT integer,
    VALUE_REAL_1 double precision, MEASURE_TIME_1 timestamp, ITEM_INDEX_1 integer,
    VALUE_REAL_2 double precision, MEASURE_TIME_2 timestamp, ITEM_INDEX_2 integer,
    VALUE_REAL_3 double precision, MEASURE_TIME_3 timestamp, ITEM_INDEX_3 integer,
    VALUE_REAL_4 double precision, MEASURE_TIME_4 timestamp, ITEM_INDEX_4 integer,
    VALUE_REAL_5 double precision, MEASURE_TIME_5 timestamp, ITEM_INDEX_5 integer,
    VALUE_REAL_6 double precision, MEASURE_TIME_6 timestamp, ITEM_INDEX_6 integer,
    VALUE_REAL_7 double precision, MEASURE_TIME_7 timestamp, ITEM_INDEX_7 integer,
    VALUE_REAL_8 double precision, MEASURE_TIME_8 timestamp, ITEM_INDEX_8 integer,
    VALUE_REAL_9 double precision, MEASURE_TIME_9 timestamp, ITEM_INDEX_9 integer,
    VALUE_REAL_10 double precision, MEASURE_TIME_10 timestamp, ITEM_INDEX_10 integer,
    VALUE_REAL_11 double precision, MEASURE_TIME_11 timestamp, ITEM_INDEX_11 integer,
    VALUE_REAL_12 double precision, MEASURE_TIME_12 timestamp, ITEM_INDEX_12 integer,
    VALUE_REAL_13 double precision, MEASURE_TIME_13 timestamp, ITEM_INDEX_13 integer,
    VALUE_REAL_14 double precision, MEASURE_TIME_14 timestamp, ITEM_INDEX_14 integer,
    VALUE_REAL_15 double precision, MEASURE_TIME_15 timestamp, ITEM_INDEX_15 integer,
    VALUE_REAL_16 double precision, MEASURE_TIME_16 timestamp, ITEM_INDEX_16 integer,
    VALUE_REAL_17 double precision, MEASURE_TIME_17 timestamp, ITEM_INDEX_17 integer,
    VALUE_REAL_18 double precision, MEASURE_TIME_18 timestamp, ITEM_INDEX_18 integer,
    VALUE_REAL_19 double precision, MEASURE_TIME_19 timestamp, ITEM_INDEX_19 integer,
    VALUE_REAL_20 double precision, MEASURE_TIME_20 timestamp, ITEM_INDEX_20 integer,
    VALUE_REAL_21 double precision, MEASURE_TIME_21 timestamp, ITEM_INDEX_21 integer,
    VALUE_REAL_22 double precision, MEASURE_TIME_22 timestamp, ITEM_INDEX_22 integer,
    VALUE_REAL_23 double precision, MEASURE_TIME_23 timestamp, ITEM_INDEX_23 integer,
    VALUE_REAL_24 double precision, MEASURE_TIME_24 timestamp, ITEM_INDEX_24 integer,
    VALUE_REAL_25 double precision, MEASURE_TIME_25 timestamp, ITEM_INDEX_25 integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    if (ITEM_COUNT is null or ITEM_COUNT < 1 or ITEM_COUNT > 25) then
        exception E_BLOCK_COUNT;
    select ALLOWED from WEIGHT_AXIS_DETAILS_CAN_WRITE(:ID_USER, :ID_WEIGHTING_AXES) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        exit;
    end
    -- One step of the sequence for the whole block: the ids are contiguous.
    NEW_ID = gen_id(GEN_WEIGHT_AXES_DETAILS_ID, ITEM_COUNT) - ITEM_COUNT + 1;
    STATUS = 1;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID, :ID_WEIGHTING_AXES, :VALUE_REAL_1, :MEASURE_TIME_1, :ITEM_INDEX_1, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 2) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 1, :ID_WEIGHTING_AXES, :VALUE_REAL_2, :MEASURE_TIME_2, :ITEM_INDEX_2, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 3) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 2, :ID_WEIGHTING_AXES, :VALUE_REAL_3, :MEASURE_TIME_3, :ITEM_INDEX_3, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 4) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 3, :ID_WEIGHTING_AXES, :VALUE_REAL_4, :MEASURE_TIME_4, :ITEM_INDEX_4, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 5) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 4, :ID_WEIGHTING_AXES, :VALUE_REAL_5, :MEASURE_TIME_5, :ITEM_INDEX_5, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 6) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 5, :ID_WEIGHTING_AXES, :VALUE_REAL_6, :MEASURE_TIME_6, :ITEM_INDEX_6, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 7) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 6, :ID_WEIGHTING_AXES, :VALUE_REAL_7, :MEASURE_TIME_7, :ITEM_INDEX_7, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 8) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 7, :ID_WEIGHTING_AXES, :VALUE_REAL_8, :MEASURE_TIME_8, :ITEM_INDEX_8, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 9) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 8, :ID_WEIGHTING_AXES, :VALUE_REAL_9, :MEASURE_TIME_9, :ITEM_INDEX_9, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 10) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 9, :ID_WEIGHTING_AXES, :VALUE_REAL_10, :MEASURE_TIME_10, :ITEM_INDEX_10, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 11) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 10, :ID_WEIGHTING_AXES, :VALUE_REAL_11, :MEASURE_TIME_11, :ITEM_INDEX_11, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 12) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 11, :ID_WEIGHTING_AXES, :VALUE_REAL_12, :MEASURE_TIME_12, :ITEM_INDEX_12, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 13) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 12, :ID_WEIGHTING_AXES, :VALUE_REAL_13, :MEASURE_TIME_13, :ITEM_INDEX_13, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 14) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 13, :ID_WEIGHTING_AXES, :VALUE_REAL_14, :MEASURE_TIME_14, :ITEM_INDEX_14, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 15) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 14, :ID_WEIGHTING_AXES, :VALUE_REAL_15, :MEASURE_TIME_15, :ITEM_INDEX_15, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 16) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 15, :ID_WEIGHTING_AXES, :VALUE_REAL_16, :MEASURE_TIME_16, :ITEM_INDEX_16, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 17) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 16, :ID_WEIGHTING_AXES, :VALUE_REAL_17, :MEASURE_TIME_17, :ITEM_INDEX_17, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 18) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 17, :ID_WEIGHTING_AXES, :VALUE_REAL_18, :MEASURE_TIME_18, :ITEM_INDEX_18, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 19) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 18, :ID_WEIGHTING_AXES, :VALUE_REAL_19, :MEASURE_TIME_19, :ITEM_INDEX_19, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 20) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 19, :ID_WEIGHTING_AXES, :VALUE_REAL_20, :MEASURE_TIME_20, :ITEM_INDEX_20, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 21) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 20, :ID_WEIGHTING_AXES, :VALUE_REAL_21, :MEASURE_TIME_21, :ITEM_INDEX_21, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 22) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 21, :ID_WEIGHTING_AXES, :VALUE_REAL_22, :MEASURE_TIME_22, :ITEM_INDEX_22, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 23) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 22, :ID_WEIGHTING_AXES, :VALUE_REAL_23, :MEASURE_TIME_23, :ITEM_INDEX_23, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 24) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 23, :ID_WEIGHTING_AXES, :VALUE_REAL_24, :MEASURE_TIME_24, :ITEM_INDEX_24, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    if (ITEM_COUNT < 25) then
        exit;
    insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                     IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID + 24, :ID_WEIGHTING_AXES, :VALUE_REAL_25, :MEASURE_TIME_25, :ITEM_INDEX_25, 0,
                current_timestamp, :ID_USER, current_timestamp, :ID_USER);
end^

set term ; ^

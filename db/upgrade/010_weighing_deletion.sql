-- Who deleted a weighing and when is kept apart from the last edit: before, the deletion only
-- overwrote EDIT_DATE and ID_EDITOR, which a later write could overwrite again. The reads of the
-- list, of one weighing and of the edit window return both; for a weighing deleted before this
-- step they fall back to its last edit, which was the deletion.

alter table WEIGHTINGS add DELETED_DATE timestamp;
alter table WEIGHTINGS add ID_DELETED_BY integer;

set term ^ ;

-- STATUS 1 inserted (NEW_ID), 2 updated (a second pass completes the first weighing), 3 marked
-- deleted (the stored values stay as they are; the first deletion's time and user are kept); -1
-- the acting user may not write weighings (right 43); -2 a second pass of a first weighing that
-- is removed or already completed; -3 a new weighing of a vehicle whose double weighing still
-- owes its second pass.
-- IS_SECOND 1: this is the second pass of the double weighing ID; VALUE_TARE is its weight.
create or alter procedure WEIGHTING_INSERT_UPDATE (
    ID integer, IS_DELETED smallint, ID_SCALE integer, ID_WEIGHTING_TYPE integer, ID_USER integer,
    VALUE_REAL double precision, VALUE_TARE double precision, VALUE_GROSS double precision,
    VALUE_NET double precision, ID_UNIT integer, WEIGHTING_KIND smallint,
    WEIGHTING_IDENT varchar(100), IS_SECOND smallint)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
declare variable OWNER integer;
declare variable WAS_DELETED smallint;
declare variable AUTHOR_2 integer;
declare variable STORED_KIND smallint;
declare variable STORED_GROSS double precision;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    WEIGHTING_IDENT = trim(WEIGHTING_IDENT);
    if (ID > 0) then
        select ID_AUTHOR from WEIGHTINGS where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 43, :OWNER) into :ALLOWED;
    if (coalesce(ALLOWED, 0) = 0) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        update WEIGHTINGS set
            DELETED_DATE = iif(IS_DELETED = 1, coalesce(DELETED_DATE, EDIT_DATE), current_timestamp),
            ID_DELETED_BY = iif(IS_DELETED = 1, coalesce(ID_DELETED_BY, ID_EDITOR), :ID_USER),
            EDIT_DATE = iif(IS_DELETED = 1, EDIT_DATE, current_timestamp),
            ID_EDITOR = iif(IS_DELETED = 1, ID_EDITOR, :ID_USER),
            IS_DELETED = 1
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (coalesce(IS_SECOND, 0) = 1) then
    begin
        -- The lock makes a second station completing the same first weighing wait for this
        -- transaction and then fail, instead of completing it twice.
        WAS_DELETED = null;
        select IS_DELETED, ID_AUTHOR_2, WEIGHTING_KIND, VALUE_GROSS from WEIGHTINGS
            where ID = :ID with lock
            into :WAS_DELETED, :AUTHOR_2, :STORED_KIND, :STORED_GROSS;
        if (WAS_DELETED is null or WAS_DELETED = 1 or AUTHOR_2 is not null or STORED_KIND <> 2) then
        begin
            STATUS = -2;
            exit;
        end
        update WEIGHTINGS set VALUE_TARE = :VALUE_TARE,
            VALUE_NET = abs(coalesce(:STORED_GROSS, 0) - coalesce(:VALUE_TARE, 0)),
            ID_WEIGHTING_TYPE = coalesce(:ID_WEIGHTING_TYPE, ID_WEIGHTING_TYPE),
            ID_AUTHOR_2 = :ID_USER, CREATION_DATE_2 = current_timestamp,
            EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        NEW_ID = ID;
        STATUS = 2;
        exit;
    end
    if (ID = 0) then
    begin
        -- The expression of IX_WEIGHTINGS_OPEN_IDENT, so that the index is used.
        if (coalesce(WEIGHTING_IDENT, '') <> '' and exists(
                select 1 from WEIGHTINGS
                where iif(WEIGHTING_KIND = 2 and IS_DELETED = 0 and ID_AUTHOR_2 is null,
                          upper(trim(WEIGHTING_IDENT)), null) = upper(:WEIGHTING_IDENT))) then
        begin
            STATUS = -3;
            exit;
        end
        NEW_ID = next value for GEN_WEIGHTINGS_ID;
        insert into WEIGHTINGS (ID, ID_SCALE, ID_WEIGHTING_TYPE, VALUE_REAL, VALUE_TARE, VALUE_GROSS,
                                VALUE_NET, ID_UNIT, WEIGHTING_KIND, WEIGHTING_IDENT, IS_DELETED,
                                CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_SCALE, :ID_WEIGHTING_TYPE, :VALUE_REAL, :VALUE_TARE, :VALUE_GROSS,
                    :VALUE_NET, :ID_UNIT, coalesce(:WEIGHTING_KIND, 0), :WEIGHTING_IDENT, 0,
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    -- An edit of a stored weighing: its type and identification; the weights, kind and passes
    -- stay as they were measured.
    update WEIGHTINGS set ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE, WEIGHTING_IDENT = :WEIGHTING_IDENT,
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- The weighings made from DATE_START to DATE_STOP (a null date leaves that end open), in the
-- order they were made. NAME is the weighing's identification (the vehicle number). IS_MODIFIED
-- is 1 when the weighing was edited after its last pass. DELETED_DATE and ID_DELETED_BY: when
-- and by whom a deleted weighing was deleted.
create or alter procedure WEIGHTING_SELECT_LIST (DATE_START timestamp, DATE_STOP timestamp)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, CREATION_DATE_2 timestamp, ID_AUTHOR_2 integer,
         ID_SCALE integer, ID_WEIGHTING_TYPE integer, WEIGHTING_KIND smallint,
         VALUE_GROSS double precision, VALUE_TARE double precision, VALUE_NET double precision,
         VALUE_REAL double precision, ID_UNIT integer, IS_DELETED smallint, IS_MODIFIED smallint,
         WEIGHTING_IDENT varchar(100), DELETED_DATE timestamp, ID_DELETED_BY integer)
as
begin
    for select ID, WEIGHTING_IDENT, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED,
               iif(EDIT_DATE > dateadd(second, 1, coalesce(CREATION_DATE_2, CREATION_DATE)), 1, 0),
               WEIGHTING_IDENT,
               iif(IS_DELETED = 1, coalesce(DELETED_DATE, EDIT_DATE), null),
               iif(IS_DELETED = 1, coalesce(ID_DELETED_BY, ID_EDITOR), null)
        from WEIGHTINGS
        where (:DATE_START is null or CREATION_DATE >= :DATE_START)
          and (:DATE_STOP is null or CREATION_DATE <= :DATE_STOP)
        order by CREATION_DATE, ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT,
             :DELETED_DATE, :ID_DELETED_BY
    do
        suspend;
end^

-- The weighings of WEIGHTING_SELECT_LIST (same columns, same open ends) that match: with
-- ID_WEIGHTING > 0 only that weighing; with a SEARCH_TEXT only weighings whose vehicle number or
-- an attribute text holds it anywhere, without regard to case. The text is matched as it
-- stands: no character of it is a wildcard.
create or alter procedure WEIGHTING_SEARCH_LIST (DATE_START timestamp, DATE_STOP timestamp,
    SEARCH_TEXT varchar(100), ID_WEIGHTING integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, CREATION_DATE_2 timestamp, ID_AUTHOR_2 integer,
         ID_SCALE integer, ID_WEIGHTING_TYPE integer, WEIGHTING_KIND smallint,
         VALUE_GROSS double precision, VALUE_TARE double precision, VALUE_NET double precision,
         VALUE_REAL double precision, ID_UNIT integer, IS_DELETED smallint, IS_MODIFIED smallint,
         WEIGHTING_IDENT varchar(100), DELETED_DATE timestamp, ID_DELETED_BY integer)
as
declare variable FOUND smallint;
begin
    SEARCH_TEXT = trim(coalesce(SEARCH_TEXT, ''));
    ID_WEIGHTING = coalesce(ID_WEIGHTING, 0);
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED, IS_MODIFIED, WEIGHTING_IDENT,
               DELETED_DATE, ID_DELETED_BY
        from WEIGHTING_SELECT_LIST(:DATE_START, :DATE_STOP)
        where (:ID_WEIGHTING <= 0 or ID = :ID_WEIGHTING)
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT,
             :DELETED_DATE, :ID_DELETED_BY
    do
    begin
        FOUND = 1;
        if (SEARCH_TEXT <> '' and not (coalesce(WEIGHTING_IDENT, '') containing SEARCH_TEXT)) then
            select FOUND from WEIGHTING_ATTR_CONTAINS(:ID, :SEARCH_TEXT) into :FOUND;
        if (FOUND = 1) then
            suspend;
    end
end^

-- The columns of WEIGHTING_SELECT_LIST for one weighing; no row when it does not exist.
create or alter procedure WEIGHTING_SELECT_ONE (ID_WEIGHTING integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, CREATION_DATE_2 timestamp, ID_AUTHOR_2 integer,
         ID_SCALE integer, ID_WEIGHTING_TYPE integer, WEIGHTING_KIND smallint,
         VALUE_GROSS double precision, VALUE_TARE double precision, VALUE_NET double precision,
         VALUE_REAL double precision, ID_UNIT integer, IS_DELETED smallint, IS_MODIFIED smallint,
         WEIGHTING_IDENT varchar(100), DELETED_DATE timestamp, ID_DELETED_BY integer)
as
begin
    for select ID, WEIGHTING_IDENT, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED,
               iif(EDIT_DATE > dateadd(second, 1, coalesce(CREATION_DATE_2, CREATION_DATE)), 1, 0),
               WEIGHTING_IDENT,
               iif(IS_DELETED = 1, coalesce(DELETED_DATE, EDIT_DATE), null),
               iif(IS_DELETED = 1, coalesce(ID_DELETED_BY, ID_EDITOR), null)
        from WEIGHTINGS
        where ID = :ID_WEIGHTING
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT,
             :DELETED_DATE, :ID_DELETED_BY
    do
        suspend;
end^

-- A stored weighing with the scale it was made on: the scale's standard columns, then the
-- weighing's columns prefixed WEIGHT_. No row when the weighing does not exist.
create or alter procedure SCALE_WEIGHTING_SELECT (ID_WEIGHTING integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, WEIGHT_ID_WEIGHT_TYPE integer,
         WEIGHT_KIND smallint, WEIGHT_ID_AUTHOR integer, WEIGHT_ID_EDITOR integer,
         WEIGHT_CREATION_DATE timestamp, WEIGHT_EDIT_DATE timestamp, WEIGHT_ID_AUTHOR_2 integer,
         WEIGHT_CREATION_DATE_2 timestamp, WEIGHT_VALUE_TARE double precision,
         WEIGHT_ID_UNIT integer, WEIGHT_IS_DELETED smallint, WEIGHT_VALUE_NET double precision,
         WEIGHT_VALUE_GROSS double precision, WEIGHT_VALUE_REAL double precision,
         WEIGHT_IDENT varchar(100), WEIGHT_DELETED_DATE timestamp, WEIGHT_ID_DELETED_BY integer)
as
begin
    for select s.ID, s.NAME, s.CREATION_DATE, s.ID_AUTHOR, s.EDIT_DATE, s.ID_EDITOR,
               w.ID_WEIGHTING_TYPE, w.WEIGHTING_KIND, w.ID_AUTHOR, w.ID_EDITOR, w.CREATION_DATE,
               w.EDIT_DATE, w.ID_AUTHOR_2, w.CREATION_DATE_2, w.VALUE_TARE, w.ID_UNIT, w.IS_DELETED,
               w.VALUE_NET, w.VALUE_GROSS, w.VALUE_REAL, w.WEIGHTING_IDENT,
               iif(w.IS_DELETED = 1, coalesce(w.DELETED_DATE, w.EDIT_DATE), null),
               iif(w.IS_DELETED = 1, coalesce(w.ID_DELETED_BY, w.ID_EDITOR), null)
        from WEIGHTINGS w
        join SCALES s on s.ID = w.ID_SCALE
        where w.ID = :ID_WEIGHTING
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :WEIGHT_ID_WEIGHT_TYPE,
             :WEIGHT_KIND, :WEIGHT_ID_AUTHOR, :WEIGHT_ID_EDITOR, :WEIGHT_CREATION_DATE,
             :WEIGHT_EDIT_DATE, :WEIGHT_ID_AUTHOR_2, :WEIGHT_CREATION_DATE_2, :WEIGHT_VALUE_TARE,
             :WEIGHT_ID_UNIT, :WEIGHT_IS_DELETED, :WEIGHT_VALUE_NET, :WEIGHT_VALUE_GROSS,
             :WEIGHT_VALUE_REAL, :WEIGHT_IDENT, :WEIGHT_DELETED_DATE, :WEIGHT_ID_DELETED_BY
    do
        suspend;
end^

set term ; ^

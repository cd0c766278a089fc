-- The history of an edited weighing says who changed what, when, from which value to which: each
-- changed attribute keeps its value before and after the change, and a change of the weighing's
-- type is kept as well (a second pass that chooses the type is part of the weighing, not an edit).

alter table WEIGHT_ATTR_VALUES_HIST
    add NEW_VALUE_INT integer,
    add NEW_VALUE_FLOAT double precision,
    add NEW_VALUE_DATETIME timestamp,
    add NEW_VALUE_TEXT D_TEXT500;

create table WEIGHTINGS_HIST (
    ID                      D_ID not null primary key,
    ID_WEIGHTING            D_ID not null references WEIGHTINGS (ID) on delete cascade,
    OLD_ID_WEIGHTING_TYPE   D_ID,
    NEW_ID_WEIGHTING_TYPE   D_ID,
    EDIT_DATE               D_STAMP default current_timestamp not null,
    ID_EDITOR               D_ID
);
create index IX_WEIGHTINGS_HIST on WEIGHTINGS_HIST (ID_WEIGHTING);
create sequence GEN_WEIGHTINGS_HIST_ID start with 300;

set term ^ ;

-- The history columns of each data type, before and after: 11 and 19 VALUE_INT, 12 VALUE_FLOAT,
-- 13 to 15 VALUE_DATETIME (a time on 1899-12-30), 16 the dictionary entry's name, 17 and 18 the
-- text, 21 the element's name.
create or alter trigger WEIGHT_ATTR_VALUES_AU_HIST for WEIGHT_ATTR_VALUES
active after update position 0
as
declare variable DATA_TYPE integer;
declare variable V_INT integer;
declare variable V_FLOAT double precision;
declare variable V_DATETIME timestamp;
declare variable V_TEXT varchar(500);
declare variable N_INT integer;
declare variable N_FLOAT double precision;
declare variable N_DATETIME timestamp;
declare variable N_TEXT varchar(500);
begin
    if (old.VALUE_INTEGER is not distinct from new.VALUE_INTEGER
        and old.VALUE_FLOAT is not distinct from new.VALUE_FLOAT
        and old.VALUE_DATE is not distinct from new.VALUE_DATE
        and old.VALUE_TIME is not distinct from new.VALUE_TIME
        and old.VALUE_DATETIME is not distinct from new.VALUE_DATETIME
        and old.VALUE_ID_DICT_ITEM is not distinct from new.VALUE_ID_DICT_ITEM
        and old.VALUE_ID_ELEMENT is not distinct from new.VALUE_ID_ELEMENT
        and old.VALUE_TEXT_100 is not distinct from new.VALUE_TEXT_100
        and old.VALUE_TEXT_500 is not distinct from new.VALUE_TEXT_500
        and old.VALUE_BOOLEAN is not distinct from new.VALUE_BOOLEAN) then
        exit;
    select ID_DICT_DATA_TYPE from ATTRIBUTE_TYPES where ID = old.ID_ATTRIBUTE_TYPE into :DATA_TYPE;
    if (DATA_TYPE = 11) then
    begin
        V_INT = old.VALUE_INTEGER;
        N_INT = new.VALUE_INTEGER;
    end
    else if (DATA_TYPE = 19) then
    begin
        V_INT = old.VALUE_BOOLEAN;
        N_INT = new.VALUE_BOOLEAN;
    end
    else if (DATA_TYPE = 12) then
    begin
        V_FLOAT = old.VALUE_FLOAT;
        N_FLOAT = new.VALUE_FLOAT;
    end
    else if (DATA_TYPE = 13) then
    begin
        V_DATETIME = old.VALUE_DATE;
        N_DATETIME = new.VALUE_DATE;
    end
    else if (DATA_TYPE = 14) then
    begin
        V_DATETIME = old.VALUE_DATETIME;
        N_DATETIME = new.VALUE_DATETIME;
    end
    else if (DATA_TYPE = 15) then
    begin
        V_DATETIME = cast('1899-12-30' as date) + old.VALUE_TIME;
        N_DATETIME = cast('1899-12-30' as date) + new.VALUE_TIME;
    end
    else if (DATA_TYPE = 16) then
    begin
        select NAME from DICTIONARY_ITEMS where ID = old.VALUE_ID_DICT_ITEM into :V_TEXT;
        select NAME from DICTIONARY_ITEMS where ID = new.VALUE_ID_DICT_ITEM into :N_TEXT;
    end
    else if (DATA_TYPE = 17) then
    begin
        V_TEXT = old.VALUE_TEXT_100;
        N_TEXT = new.VALUE_TEXT_100;
    end
    else if (DATA_TYPE = 18) then
    begin
        V_TEXT = old.VALUE_TEXT_500;
        N_TEXT = new.VALUE_TEXT_500;
    end
    else if (DATA_TYPE = 21) then
    begin
        select NAME from ELEMENTS where ID = old.VALUE_ID_ELEMENT into :V_TEXT;
        select NAME from ELEMENTS where ID = new.VALUE_ID_ELEMENT into :N_TEXT;
    end
    insert into WEIGHT_ATTR_VALUES_HIST (ID, ID_WEIGHT_ATTR_VALUE, ID_WEIGHTING, ID_ATTRIBUTE_TYPE,
            ID_DICT_DATA_TYPE, VALUE_INT, VALUE_FLOAT, VALUE_DATETIME, VALUE_TEXT, NEW_VALUE_INT,
            NEW_VALUE_FLOAT, NEW_VALUE_DATETIME, NEW_VALUE_TEXT, EDIT_DATE, ID_EDITOR)
        values (next value for GEN_WEIGHT_ATTR_VALUES_HIST_ID, old.ID, old.ID_WEIGHTING,
            old.ID_ATTRIBUTE_TYPE, :DATA_TYPE, :V_INT, :V_FLOAT, :V_DATETIME, :V_TEXT, :N_INT,
            :N_FLOAT, :N_DATETIME, :N_TEXT, coalesce(new.EDIT_DATE, current_timestamp), new.ID_EDITOR);
end^

create or alter trigger WEIGHTINGS_AU_HIST for WEIGHTINGS
active after update position 0
as
begin
    if (old.ID_WEIGHTING_TYPE is not distinct from new.ID_WEIGHTING_TYPE
        or old.ID_AUTHOR_2 is distinct from new.ID_AUTHOR_2) then
        exit;
    insert into WEIGHTINGS_HIST (ID, ID_WEIGHTING, OLD_ID_WEIGHTING_TYPE, NEW_ID_WEIGHTING_TYPE,
            EDIT_DATE, ID_EDITOR)
        values (next value for GEN_WEIGHTINGS_HIST_ID, old.ID, old.ID_WEIGHTING_TYPE,
            new.ID_WEIGHTING_TYPE, coalesce(new.EDIT_DATE, current_timestamp), new.ID_EDITOR);
end^

-- Earlier values of the weighing's attributes with the values they were changed to, and the
-- changes of its type (ID_ATTRIBUTE_TYPE 0, ID_DICT_DATA_TYPE 0, the types' names as texts, ID
-- negative so that it differs from the attributes' rows), the latest change first.
create or alter procedure WEIGHT_ATTR_VALUE_SELECT_HIST (ID_WEIGHTING integer)
returns (ID integer, EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         ID_DICT_DATA_TYPE integer, VALUE_INT integer, VALUE_FLOAT double precision,
         VALUE_DATETIME timestamp, VALUE_TEXT varchar(500), NEW_VALUE_INT integer,
         NEW_VALUE_FLOAT double precision, NEW_VALUE_DATETIME timestamp, NEW_VALUE_TEXT varchar(500))
as
begin
    for select ID, EDIT_DATE, ID_EDITOR, ID_ATTRIBUTE_TYPE, ID_DICT_DATA_TYPE, VALUE_INT,
               VALUE_FLOAT, VALUE_DATETIME, VALUE_TEXT, NEW_VALUE_INT, NEW_VALUE_FLOAT,
               NEW_VALUE_DATETIME, NEW_VALUE_TEXT
        from (select ID, EDIT_DATE, ID_EDITOR, ID_ATTRIBUTE_TYPE, ID_DICT_DATA_TYPE, VALUE_INT,
                     VALUE_FLOAT, VALUE_DATETIME, VALUE_TEXT, NEW_VALUE_INT, NEW_VALUE_FLOAT,
                     NEW_VALUE_DATETIME, NEW_VALUE_TEXT
                  from WEIGHT_ATTR_VALUES_HIST
                  where ID_WEIGHTING = :ID_WEIGHTING
              union all
              select -H.ID, H.EDIT_DATE, H.ID_EDITOR, 0, 0, null, null, null,
                     (select NAME from WEIGHT_TYPES where ID = H.OLD_ID_WEIGHTING_TYPE), null, null,
                     null, (select NAME from WEIGHT_TYPES where ID = H.NEW_ID_WEIGHTING_TYPE)
                  from WEIGHTINGS_HIST H
                  where H.ID_WEIGHTING = :ID_WEIGHTING) as CHANGES
        order by EDIT_DATE desc, ID desc
        into :ID, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE, :ID_DICT_DATA_TYPE, :VALUE_INT,
             :VALUE_FLOAT, :VALUE_DATETIME, :VALUE_TEXT, :NEW_VALUE_INT, :NEW_VALUE_FLOAT,
             :NEW_VALUE_DATETIME, :NEW_VALUE_TEXT
    do
        suspend;
end^

set term ; ^

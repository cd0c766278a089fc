-- Reading stored weighings: the list of a period, the text search, one weighing with its scale,
-- its attribute values (current and earlier ones), axles, readings and photos, and the photos of
-- a period. Rows marked deleted are left out everywhere except in the weighings lists, which
-- show deleted weighings with their own style.

-- Earlier values of weighings' attributes: one row each time a stored value changes, holding
-- the value it had before, as the history shows it, with the time and the user of the change.
create table WEIGHT_ATTR_VALUES_HIST (
    ID                  D_ID not null primary key,
    ID_WEIGHT_ATTR_VALUE D_ID not null references WEIGHT_ATTR_VALUES (ID) on delete cascade,
    ID_WEIGHTING        D_ID not null references WEIGHTINGS (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    ID_DICT_DATA_TYPE   D_ID,
    VALUE_INT           integer,
    VALUE_FLOAT         double precision,
    VALUE_DATETIME      timestamp,
    VALUE_TEXT          D_TEXT500,
    EDIT_DATE           D_STAMP default current_timestamp not null,
    ID_EDITOR           D_ID
);
create index IX_WEIGHT_ATTR_VALUES_HIST on WEIGHT_ATTR_VALUES_HIST (ID_WEIGHTING);
create sequence GEN_WEIGHT_ATTR_VALUES_HIST_ID start with 300;

create index IX_WEIGHT_ATTR_VALUES_ELEMENT on WEIGHT_ATTR_VALUES (VALUE_ID_ELEMENT);

set term ^ ;

-- The history column of each data type: 11 and 19 VALUE_INT, 12 VALUE_FLOAT, 13 to 15
-- VALUE_DATETIME (a time on 1899-12-30), 16 the dictionary entry's name, 17 and 18 the text,
-- 21 the element's name.
create or alter trigger WEIGHT_ATTR_VALUES_AU_HIST for WEIGHT_ATTR_VALUES
active after update position 0
as
declare variable DATA_TYPE integer;
declare variable V_INT integer;
declare variable V_FLOAT double precision;
declare variable V_DATETIME timestamp;
declare variable V_TEXT varchar(500);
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
        V_INT = old.VALUE_INTEGER;
    else if (DATA_TYPE = 19) then
        V_INT = old.VALUE_BOOLEAN;
    else if (DATA_TYPE = 12) then
        V_FLOAT = old.VALUE_FLOAT;
    else if (DATA_TYPE = 13) then
        V_DATETIME = old.VALUE_DATE;
    else if (DATA_TYPE = 14) then
        V_DATETIME = old.VALUE_DATETIME;
    else if (DATA_TYPE = 15) then
        V_DATETIME = cast('1899-12-30' as date) + old.VALUE_TIME;
    else if (DATA_TYPE = 16) then
        select NAME from DICTIONARY_ITEMS where ID = old.VALUE_ID_DICT_ITEM into :V_TEXT;
    else if (DATA_TYPE = 17) then
        V_TEXT = old.VALUE_TEXT_100;
    else if (DATA_TYPE = 18) then
        V_TEXT = old.VALUE_TEXT_500;
    else if (DATA_TYPE = 21) then
        select NAME from ELEMENTS where ID = old.VALUE_ID_ELEMENT into :V_TEXT;
    insert into WEIGHT_ATTR_VALUES_HIST (ID, ID_WEIGHT_ATTR_VALUE, ID_WEIGHTING, ID_ATTRIBUTE_TYPE,
            ID_DICT_DATA_TYPE, VALUE_INT, VALUE_FLOAT, VALUE_DATETIME, VALUE_TEXT, EDIT_DATE, ID_EDITOR)
        values (next value for GEN_WEIGHT_ATTR_VALUES_HIST_ID, old.ID, old.ID_WEIGHTING,
            old.ID_ATTRIBUTE_TYPE, :DATA_TYPE, :V_INT, :V_FLOAT, :V_DATETIME, :V_TEXT,
            coalesce(new.EDIT_DATE, current_timestamp), new.ID_EDITOR);
end^

-- The weighings made from DATE_START to DATE_STOP (a null date leaves that end open), in the
-- order they were made. NAME is the weighing's identification (the vehicle number). IS_MODIFIED
-- is 1 when the weighing was edited after its last pass.
create or alter procedure WEIGHTING_SELECT_LIST (DATE_START timestamp, DATE_STOP timestamp)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, CREATION_DATE_2 timestamp, ID_AUTHOR_2 integer,
         ID_SCALE integer, ID_WEIGHTING_TYPE integer, WEIGHTING_KIND smallint,
         VALUE_GROSS double precision, VALUE_TARE double precision, VALUE_NET double precision,
         VALUE_REAL double precision, ID_UNIT integer, IS_DELETED smallint, IS_MODIFIED smallint,
         WEIGHTING_IDENT varchar(100))
as
begin
    for select ID, WEIGHTING_IDENT, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED,
               iif(EDIT_DATE > dateadd(second, 1, coalesce(CREATION_DATE_2, CREATION_DATE)), 1, 0),
               WEIGHTING_IDENT
        from WEIGHTINGS
        where (:DATE_START is null or CREATION_DATE >= :DATE_START)
          and (:DATE_STOP is null or CREATION_DATE <= :DATE_STOP)
        order by CREATION_DATE, ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT
    do
        suspend;
end^

-- Whether SEARCH_TEXT occurs, without regard to case, in one of the weighing's attribute values
-- shown as text: short and long texts, the dictionary entry's name, the element's name.
create or alter procedure WEIGHTING_ATTR_CONTAINS (ID_WEIGHTING integer, SEARCH_TEXT varchar(100))
returns (FOUND smallint)
as
begin
    FOUND = 0;
    if (exists(select 1 from WEIGHT_ATTR_VALUES v
               left join DICTIONARY_ITEMS d on d.ID = v.VALUE_ID_DICT_ITEM
               left join ELEMENTS e on e.ID = v.VALUE_ID_ELEMENT
               where v.ID_WEIGHTING = :ID_WEIGHTING and v.IS_DELETED = 0
                 and (v.VALUE_TEXT_100 containing :SEARCH_TEXT
                      or v.VALUE_TEXT_500 containing :SEARCH_TEXT
                      or d.NAME containing :SEARCH_TEXT
                      or e.NAME containing :SEARCH_TEXT))) then
        FOUND = 1;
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
         WEIGHTING_IDENT varchar(100))
as
declare variable FOUND smallint;
begin
    SEARCH_TEXT = trim(coalesce(SEARCH_TEXT, ''));
    ID_WEIGHTING = coalesce(ID_WEIGHTING, 0);
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED, IS_MODIFIED, WEIGHTING_IDENT
        from WEIGHTING_SELECT_LIST(:DATE_START, :DATE_STOP)
        where (:ID_WEIGHTING <= 0 or ID = :ID_WEIGHTING)
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT
    do
    begin
        FOUND = 1;
        if (SEARCH_TEXT <> '' and not (coalesce(WEIGHTING_IDENT, '') containing SEARCH_TEXT)) then
            select FOUND from WEIGHTING_ATTR_CONTAINS(:ID, :SEARCH_TEXT) into :FOUND;
        if (FOUND = 1) then
            suspend;
    end
end^

-- The axles of a weighing: the first pass's, then the second's, each by number.
create or alter procedure WEIGHTING_AXES_SELECT (ID_WEIGHTING_IN integer)
returns (ID integer, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, WEIGHING_NUMBER smallint, ID_WEIGHTING integer, AXIS_NUMBER integer,
         VALUE_REAL double precision)
as
begin
    for select ID, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, WEIGHTING_NUMBER, ID_WEIGHTING,
               AXIS_NUMBER, VALUE_REAL
        from WEIGHT_AXES
        where ID_WEIGHTING = :ID_WEIGHTING_IN and IS_DELETED = 0
        order by WEIGHTING_NUMBER, AXIS_NUMBER, ID
        into :ID, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :WEIGHING_NUMBER,
             :ID_WEIGHTING, :AXIS_NUMBER, :VALUE_REAL
    do
        suspend;
end^

-- The attribute values of a weighing: one row per attribute of its weighing type, in the type's
-- order (ID 0 and no value where nothing is stored), then stored values of attributes the type
-- no longer lists. VALUE_DICT is the dictionary entry's name, VALUE_ELEM the element's name.
create or alter procedure WEIGHT_ATTR_VALUE_SELECT_LIST (ID_WEIGHTING integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         ID_WEIGHTING_TYPE integer, IS_ACTIVE smallint, ID_DICT_DATA_TYPE integer, ID_KIND integer,
         VALUE_INTEGER integer, VALUE_FLOAT double precision, VALUE_DATE date,
         VALUE_DATETIME timestamp, VALUE_TIME time, VALUE_ID_DICT_ITEM integer,
         VALUE_DICT varchar(100), VALUE_TEXT_100 varchar(100), VALUE_TEXT_500 varchar(500),
         VALUE_BOOLEAN smallint, VALUE_ID_ELEMENT integer, VALUE_ELEM varchar(100))
as
declare variable TYPE_OF_WEIGHTING integer;
begin
    select ID_WEIGHTING_TYPE from WEIGHTINGS where ID = :ID_WEIGHTING into :TYPE_OF_WEIGHTING;
    for select coalesce(v.ID, 0), a.NAME, coalesce(v.CREATION_DATE, l.CREATION_DATE),
               coalesce(v.ID_AUTHOR, l.ID_AUTHOR), coalesce(v.EDIT_DATE, l.EDIT_DATE),
               coalesce(v.ID_EDITOR, l.ID_EDITOR), l.ID_ATTRIBUTE_TYPE, l.ID_WEIGHTING_TYPE,
               a.IS_ACTIVE, a.ID_DICT_DATA_TYPE, a.ID_KIND, v.VALUE_INTEGER, v.VALUE_FLOAT,
               v.VALUE_DATE, v.VALUE_DATETIME, v.VALUE_TIME, v.VALUE_ID_DICT_ITEM, d.NAME,
               v.VALUE_TEXT_100, v.VALUE_TEXT_500, v.VALUE_BOOLEAN, v.VALUE_ID_ELEMENT, e.NAME
        from WEIGHT_ATTR_TYPES l
        join ATTRIBUTE_TYPES a on a.ID = l.ID_ATTRIBUTE_TYPE
        left join WEIGHT_ATTR_VALUES v on v.ID_WEIGHTING = :ID_WEIGHTING
             and v.ID_ATTRIBUTE_TYPE = l.ID_ATTRIBUTE_TYPE and v.IS_DELETED = 0
        left join DICTIONARY_ITEMS d on d.ID = v.VALUE_ID_DICT_ITEM
        left join ELEMENTS e on e.ID = v.VALUE_ID_ELEMENT
        where l.ID_WEIGHTING_TYPE = :TYPE_OF_WEIGHTING
        order by l.NUMBER_ON_LIST nulls last, l.ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE,
             :ID_WEIGHTING_TYPE, :IS_ACTIVE, :ID_DICT_DATA_TYPE, :ID_KIND, :VALUE_INTEGER,
             :VALUE_FLOAT, :VALUE_DATE, :VALUE_DATETIME, :VALUE_TIME, :VALUE_ID_DICT_ITEM,
             :VALUE_DICT, :VALUE_TEXT_100, :VALUE_TEXT_500, :VALUE_BOOLEAN, :VALUE_ID_ELEMENT,
             :VALUE_ELEM
    do
        suspend;
    for select v.ID, a.NAME, v.CREATION_DATE, v.ID_AUTHOR, v.EDIT_DATE, v.ID_EDITOR,
               v.ID_ATTRIBUTE_TYPE, :TYPE_OF_WEIGHTING, a.IS_ACTIVE, a.ID_DICT_DATA_TYPE, a.ID_KIND,
               v.VALUE_INTEGER, v.VALUE_FLOAT, v.VALUE_DATE, v.VALUE_DATETIME, v.VALUE_TIME,
               v.VALUE_ID_DICT_ITEM, d.NAME, v.VALUE_TEXT_100, v.VALUE_TEXT_500, v.VALUE_BOOLEAN,
               v.VALUE_ID_ELEMENT, e.NAME
        from WEIGHT_ATTR_VALUES v
        join ATTRIBUTE_TYPES a on a.ID = v.ID_ATTRIBUTE_TYPE
        left join DICTIONARY_ITEMS d on d.ID = v.VALUE_ID_DICT_ITEM
        left join ELEMENTS e on e.ID = v.VALUE_ID_ELEMENT
        where v.ID_WEIGHTING = :ID_WEIGHTING and v.IS_DELETED = 0
          and not exists(select 1 from WEIGHT_ATTR_TYPES l
                         where l.ID_WEIGHTING_TYPE = :TYPE_OF_WEIGHTING
                           and l.ID_ATTRIBUTE_TYPE = v.ID_ATTRIBUTE_TYPE)
        order by v.ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE,
             :ID_WEIGHTING_TYPE, :IS_ACTIVE, :ID_DICT_DATA_TYPE, :ID_KIND, :VALUE_INTEGER,
             :VALUE_FLOAT, :VALUE_DATE, :VALUE_DATETIME, :VALUE_TIME, :VALUE_ID_DICT_ITEM,
             :VALUE_DICT, :VALUE_TEXT_100, :VALUE_TEXT_500, :VALUE_BOOLEAN, :VALUE_ID_ELEMENT,
             :VALUE_ELEM
    do
        suspend;
end^

-- Earlier values of the weighing's attributes, the latest change first.
create or alter procedure WEIGHT_ATTR_VALUE_SELECT_HIST (ID_WEIGHTING integer)
returns (ID integer, EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         ID_DICT_DATA_TYPE integer, VALUE_INT integer, VALUE_FLOAT double precision,
         VALUE_DATETIME timestamp, VALUE_TEXT varchar(500))
as
begin
    for select ID, EDIT_DATE, ID_EDITOR, ID_ATTRIBUTE_TYPE, ID_DICT_DATA_TYPE, VALUE_INT,
               VALUE_FLOAT, VALUE_DATETIME, VALUE_TEXT
        from WEIGHT_ATTR_VALUES_HIST
        where ID_WEIGHTING = :ID_WEIGHTING
        order by EDIT_DATE desc, ID desc
        into :ID, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE, :ID_DICT_DATA_TYPE, :VALUE_INT,
             :VALUE_FLOAT, :VALUE_DATETIME, :VALUE_TEXT
    do
        suspend;
end^

-- The readings of an axle in the order they were taken.
create or alter procedure WEIGHT_AXES_DETAILS_SELECT (ID_WEIGHTING_AXES_IN integer)
returns (ID integer, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, VALUE_REAL double precision, MEASURE_TIME timestamp,
         ID_WEIGHTING_AXES integer, ITEM_INDEX integer)
as
begin
    for select ID, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, VALUE_REAL, MEASURE_TIME,
               ID_WEIGHTING_AXES, ITEM_INDEX
        from WEIGHT_AXES_DETAILS
        where ID_WEIGHTING_AXES = :ID_WEIGHTING_AXES_IN and IS_DELETED = 0
        order by ITEM_INDEX, ID
        into :ID, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :VALUE_REAL, :MEASURE_TIME,
             :ID_WEIGHTING_AXES, :ITEM_INDEX
    do
        suspend;
end^

-- The photos of an axle by camera.
create or alter procedure WEIGHT_AXES_PHOTOS_SELECT (ID_WEIGHTING_AXES_IN integer)
returns (ID integer, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, ID_WEIGHTING_AXES integer, CAMERA_NBR integer, FILE_PATH varchar(500),
         FILE_PHOTO blob sub_type binary)
as
begin
    for select ID, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_WEIGHTING_AXES, CAMERA_NBR,
               FILE_PATH, FILE_PHOTO
        from WEIGHT_AXES_PHOTOS
        where ID_WEIGHTING_AXES = :ID_WEIGHTING_AXES_IN and IS_DELETED = 0
        order by CAMERA_NBR, ID
        into :ID, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_WEIGHTING_AXES,
             :CAMERA_NBR, :FILE_PATH, :FILE_PHOTO
    do
        suspend;
end^

-- The photos of the weighings made in a period (null dates leave that end open) on one scale
-- and of one weighing type (0 or null: all), with the scale's kind of entries (AXIS_TO_WHEEL),
-- the pass and the axle's number. Deleted weighings, axles and photos are left out.
create or alter procedure WEIGHT_AXES_PHOTOS_SEARCH (DATE_START timestamp, DATE_STOP timestamp,
    ID_SCALE_IN integer, ID_WEIGHTING_TYPE_IN integer)
returns (ID integer, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, ID_WEIGHTING integer, ID_AXIS integer, AXIS_TO_WHEEL smallint,
         WEIGHTING_NUMBER smallint, AXIS_NUMBER integer, CAMERA_NBR integer,
         FILE_PATH varchar(500), FILE_PHOTO blob sub_type binary)
as
begin
    ID_SCALE_IN = coalesce(ID_SCALE_IN, 0);
    ID_WEIGHTING_TYPE_IN = coalesce(ID_WEIGHTING_TYPE_IN, 0);
    for select p.ID, p.CREATION_DATE, p.ID_AUTHOR, p.EDIT_DATE, p.ID_EDITOR, w.ID, x.ID,
               s.AXIS_TO_WHEEL, x.WEIGHTING_NUMBER, x.AXIS_NUMBER, p.CAMERA_NBR, p.FILE_PATH,
               p.FILE_PHOTO
        from WEIGHTINGS w
        join SCALES s on s.ID = w.ID_SCALE
        join WEIGHT_AXES x on x.ID_WEIGHTING = w.ID and x.IS_DELETED = 0
        join WEIGHT_AXES_PHOTOS p on p.ID_WEIGHTING_AXES = x.ID and p.IS_DELETED = 0
        where w.IS_DELETED = 0
          and (:DATE_START is null or w.CREATION_DATE >= :DATE_START)
          and (:DATE_STOP is null or w.CREATION_DATE <= :DATE_STOP)
          and (:ID_SCALE_IN <= 0 or w.ID_SCALE = :ID_SCALE_IN)
          and (:ID_WEIGHTING_TYPE_IN <= 0 or w.ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE_IN)
        order by w.CREATION_DATE, w.ID, x.WEIGHTING_NUMBER, x.AXIS_NUMBER, p.CAMERA_NBR, p.ID
        into :ID, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_WEIGHTING, :ID_AXIS,
             :AXIS_TO_WHEEL, :WEIGHTING_NUMBER, :AXIS_NUMBER, :CAMERA_NBR, :FILE_PATH, :FILE_PHOTO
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
         WEIGHT_IDENT varchar(100))
as
begin
    for select s.ID, s.NAME, s.CREATION_DATE, s.ID_AUTHOR, s.EDIT_DATE, s.ID_EDITOR,
               w.ID_WEIGHTING_TYPE, w.WEIGHTING_KIND, w.ID_AUTHOR, w.ID_EDITOR, w.CREATION_DATE,
               w.EDIT_DATE, w.ID_AUTHOR_2, w.CREATION_DATE_2, w.VALUE_TARE, w.ID_UNIT, w.IS_DELETED,
               w.VALUE_NET, w.VALUE_GROSS, w.VALUE_REAL, w.WEIGHTING_IDENT
        from WEIGHTINGS w
        join SCALES s on s.ID = w.ID_SCALE
        where w.ID = :ID_WEIGHTING
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :WEIGHT_ID_WEIGHT_TYPE,
             :WEIGHT_KIND, :WEIGHT_ID_AUTHOR, :WEIGHT_ID_EDITOR, :WEIGHT_CREATION_DATE,
             :WEIGHT_EDIT_DATE, :WEIGHT_ID_AUTHOR_2, :WEIGHT_CREATION_DATE_2, :WEIGHT_VALUE_TARE,
             :WEIGHT_ID_UNIT, :WEIGHT_IS_DELETED, :WEIGHT_VALUE_NET, :WEIGHT_VALUE_GROSS,
             :WEIGHT_VALUE_REAL, :WEIGHT_IDENT
    do
        suspend;
end^

set term ; ^

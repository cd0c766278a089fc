-- Weighings: one row per weighing, its attribute values, its axles (or wheels or channels), each
-- axle's readings and photos. Child rows go with their parent through "on delete cascade"; the
-- program itself only marks rows deleted (IS_DELETED), it never removes a weighing.
-- WEIGHTING_KIND: 0 axle weighing, 1 single weighing with a known tare, 2 double weighing (two
-- passes). A double weighing owes its second pass while ID_AUTHOR_2 is empty; once completed,
-- VALUE_GROSS holds the first pass, VALUE_TARE the second and VALUE_NET the absolute difference.

create table WEIGHTINGS (
    ID                  D_ID not null primary key,
    ID_SCALE            D_ID not null references SCALES (ID),
    ID_WEIGHTING_TYPE   D_ID references WEIGHT_TYPES (ID),
    VALUE_REAL          D_WEIGHT,
    VALUE_TARE          D_WEIGHT,
    VALUE_GROSS         D_WEIGHT,
    VALUE_NET           D_WEIGHT,
    ID_UNIT             D_ID references DICTIONARY_ITEMS (ID),
    WEIGHTING_KIND      smallint default 0 not null check (WEIGHTING_KIND in (0, 1, 2)),
    WEIGHTING_IDENT     D_TEXT100,
    IS_DELETED          D_FLAG,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID,
    ID_AUTHOR_2         D_ID,
    CREATION_DATE_2     D_STAMP
);
create index IX_WEIGHTINGS_DATE on WEIGHTINGS (CREATION_DATE);
create index IX_WEIGHTINGS_IDENT on WEIGHTINGS computed by (upper(trim(WEIGHTING_IDENT)));
-- The vehicle numbers of double weighings that still owe their second pass (null for every other
-- row): every new weighing looks its vehicle up here, and a vehicle weighed daily for years must
-- not cost a visit to each of its old rows.
create index IX_WEIGHTINGS_OPEN_IDENT on WEIGHTINGS computed by
    (iif(WEIGHTING_KIND = 2 and IS_DELETED = 0 and ID_AUTHOR_2 is null, upper(trim(WEIGHTING_IDENT)), null));
create sequence GEN_WEIGHTINGS_ID start with 300;

-- One value per attribute of a weighing; exactly one value column (or none) is filled.
create table WEIGHT_ATTR_VALUES (
    ID                  D_ID not null primary key,
    ID_WEIGHTING        D_ID not null references WEIGHTINGS (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    VALUE_ID_DICT_ITEM  D_ID references DICTIONARY_ITEMS (ID),
    VALUE_ID_ELEMENT    D_ID references ELEMENTS (ID),
    VALUE_TEXT_500      D_TEXT500,
    VALUE_TEXT_100      D_TEXT100,
    VALUE_BOOLEAN       smallint,
    VALUE_DATE          date,
    VALUE_TIME          time,
    VALUE_DATETIME      timestamp,
    VALUE_FLOAT         double precision,
    VALUE_INTEGER       integer,
    IS_DELETED          D_FLAG,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_WEIGHT_ATTR_VALUES on WEIGHT_ATTR_VALUES (ID_WEIGHTING, ID_ATTRIBUTE_TYPE);
create sequence GEN_WEIGHT_ATTR_VALUES_ID start with 300;

-- WEIGHTING_NUMBER: the pass (1 or 2) of a double weighing the axle belongs to.
create table WEIGHT_AXES (
    ID                  D_ID not null primary key,
    ID_WEIGHTING        D_ID not null references WEIGHTINGS (ID) on delete cascade,
    AXIS_NUMBER         integer,
    WEIGHTING_NUMBER    smallint default 1 not null check (WEIGHTING_NUMBER in (1, 2)),
    VALUE_REAL          D_WEIGHT,
    IS_DELETED          D_FLAG,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_WEIGHT_AXES_WEIGHTING on WEIGHT_AXES (ID_WEIGHTING);
create sequence GEN_WEIGHT_AXES_ID start with 300;

create table WEIGHT_AXES_DETAILS (
    ID                  D_ID not null primary key,
    ID_WEIGHTING_AXES   D_ID not null references WEIGHT_AXES (ID) on delete cascade,
    VALUE_REAL          D_WEIGHT,
    MEASURE_TIME        timestamp,
    ITEM_INDEX          integer,
    IS_DELETED          D_FLAG,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_WEIGHT_AXES_DETAILS_AXIS on WEIGHT_AXES_DETAILS (ID_WEIGHTING_AXES);
create sequence GEN_WEIGHT_AXES_DETAILS_ID start with 300;

-- A photo is kept either as a path on a shared disk or as the image's bytes.
create table WEIGHT_AXES_PHOTOS (
    ID                  D_ID not null primary key,
    ID_WEIGHTING_AXES   D_ID not null references WEIGHT_AXES (ID) on delete cascade,
    CAMERA_NBR          integer,
    FILE_PATH           D_TEXT500,
    FILE_PHOTO          D_BINARY,
    IS_DELETED          D_FLAG,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_WEIGHT_AXES_PHOTOS_AXIS on WEIGHT_AXES_PHOTOS (ID_WEIGHTING_AXES);
create sequence GEN_WEIGHT_AXES_PHOTOS_ID start with 300;

set term ^ ;

-- A scale that has weighings is deactivated, never deleted.
create or alter procedure SCALE_IS_REFERENCED (ID integer)
returns (IS_REFERENCED smallint)
as
begin
    IS_REFERENCED = 0;
    if (exists(select 1 from WEIGHTINGS where ID_SCALE = :ID)) then
        IS_REFERENCED = 1;
    suspend;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated (a second pass completes the first weighing), 3 marked
-- deleted (the stored values stay as they are); -1 the acting user may not write weighings
-- (right 43); -2 a second pass of a first weighing that is removed or already completed; -3 a
-- new weighing of a vehicle whose double weighing still owes its second pass.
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
        update WEIGHTINGS set IS_DELETED = 1, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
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

-- Whether ID_USER may write the children of the weighing ID_WEIGHTING (right 43, its author).
create or alter procedure WEIGHTING_CAN_WRITE (ID_USER integer, ID_WEIGHTING integer)
returns (ALLOWED smallint)
as
declare variable OWNER integer;
begin
    select ID_AUTHOR from WEIGHTINGS where ID = :ID_WEIGHTING into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 43, :OWNER) into :ALLOWED;
    ALLOWED = coalesce(ALLOWED, 0);
    suspend;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 marked deleted, -1 refused (right 43).
create or alter procedure WEIGHT_ATTR_VALUE_INSERT_UPDATE (
    ID integer, ID_WEIGHTING integer, ID_ATTRIBUTE_TYPE integer, IS_DELETED smallint, ID_USER integer,
    VALUE_ID_DICT_ITEM integer, VALUE_ID_ELEMENT integer, VALUE_TEXT_500 varchar(500),
    VALUE_TEXT_100 varchar(100), VALUE_BOOLEAN smallint, VALUE_DATE date, VALUE_TIME time,
    VALUE_DATETIME timestamp, VALUE_FLOAT double precision, VALUE_INTEGER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ALLOWED from WEIGHTING_CAN_WRITE(:ID_USER, :ID_WEIGHTING) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        NEW_ID = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        update WEIGHT_ATTR_VALUES set IS_DELETED = 1, EDIT_DATE = current_timestamp,
            ID_EDITOR = :ID_USER where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_WEIGHT_ATTR_VALUES_ID;
        insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_ID_DICT_ITEM,
                VALUE_ID_ELEMENT, VALUE_TEXT_500, VALUE_TEXT_100, VALUE_BOOLEAN, VALUE_DATE,
                VALUE_TIME, VALUE_DATETIME, VALUE_FLOAT, VALUE_INTEGER, IS_DELETED, CREATION_DATE,
                ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_WEIGHTING, :ID_ATTRIBUTE_TYPE, :VALUE_ID_DICT_ITEM,
                :VALUE_ID_ELEMENT, :VALUE_TEXT_500, :VALUE_TEXT_100, :VALUE_BOOLEAN, :VALUE_DATE,
                :VALUE_TIME, :VALUE_DATETIME, :VALUE_FLOAT, :VALUE_INTEGER, 0, current_timestamp,
                :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update WEIGHT_ATTR_VALUES set VALUE_ID_DICT_ITEM = :VALUE_ID_DICT_ITEM,
        VALUE_ID_ELEMENT = :VALUE_ID_ELEMENT, VALUE_TEXT_500 = :VALUE_TEXT_500,
        VALUE_TEXT_100 = :VALUE_TEXT_100, VALUE_BOOLEAN = :VALUE_BOOLEAN, VALUE_DATE = :VALUE_DATE,
        VALUE_TIME = :VALUE_TIME, VALUE_DATETIME = :VALUE_DATETIME, VALUE_FLOAT = :VALUE_FLOAT,
        VALUE_INTEGER = :VALUE_INTEGER, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 marked deleted, -1 refused (right 43).
create or alter procedure WEIGHTING_AXES_INSERT_UPDATE (
    ID integer, ID_WEIGHTING integer, AXIS_NUMBER integer, VALUE_REAL double precision,
    IS_DELETED smallint, ID_USER integer, WEIGHTING_NUMBER smallint)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ALLOWED from WEIGHTING_CAN_WRITE(:ID_USER, :ID_WEIGHTING) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        update WEIGHT_AXES set IS_DELETED = 1, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_WEIGHT_AXES_ID;
        insert into WEIGHT_AXES (ID, ID_WEIGHTING, AXIS_NUMBER, WEIGHTING_NUMBER, VALUE_REAL,
                                 IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_WEIGHTING, :AXIS_NUMBER, coalesce(:WEIGHTING_NUMBER, 1), :VALUE_REAL,
                    0, current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update WEIGHT_AXES set AXIS_NUMBER = :AXIS_NUMBER, VALUE_REAL = :VALUE_REAL,
        WEIGHTING_NUMBER = coalesce(:WEIGHTING_NUMBER, 1), EDIT_DATE = current_timestamp,
        ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- Whether ID_USER may write the children of the axle ID_WEIGHTING_AXES.
create or alter procedure WEIGHT_AXIS_CAN_WRITE (ID_USER integer, ID_WEIGHTING_AXES integer)
returns (ALLOWED smallint)
as
declare variable ID_WEIGHTING integer;
begin
    select ID_WEIGHTING from WEIGHT_AXES where ID = :ID_WEIGHTING_AXES into :ID_WEIGHTING;
    select ALLOWED from WEIGHTING_CAN_WRITE(:ID_USER, :ID_WEIGHTING) into :ALLOWED;
    ALLOWED = coalesce(ALLOWED, 0);
    suspend;
end^

-- WEIGHT_AXIS_CAN_WRITE for the readings of an axle. An axle carries dozens of readings: a
-- granted right is remembered per user and axle for the rest of this transaction, which sees the
-- same rights throughout. A null user or axle is never taken as remembered.
create or alter procedure WEIGHT_AXIS_DETAILS_CAN_WRITE (ID_USER integer, ID_WEIGHTING_AXES integer)
returns (ALLOWED smallint)
as
declare variable GRANTED varchar(40);
declare variable REMEMBERED integer;
begin
    ALLOWED = 1;
    GRANTED = ID_USER || ':' || ID_WEIGHTING_AXES;
    if (GRANTED is null
        or rdb$get_context('USER_TRANSACTION', 'WEIGHT_AXIS_GRANTED') is distinct from GRANTED) then
    begin
        select ALLOWED from WEIGHT_AXIS_CAN_WRITE(:ID_USER, :ID_WEIGHTING_AXES) into :ALLOWED;
        if (ALLOWED = 1) then
            REMEMBERED = rdb$set_context('USER_TRANSACTION', 'WEIGHT_AXIS_GRANTED', GRANTED);
    end
    suspend;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 marked deleted, -1 refused (right 43).
create or alter procedure WEIGHT_AXES_DET_INSERT_UPDATE (
    ID integer, ID_WEIGHTING_AXES integer, VALUE_REAL double precision, MEASURE_TIME timestamp,
    ITEM_INDEX integer, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ALLOWED from WEIGHT_AXIS_DETAILS_CAN_WRITE(:ID_USER, :ID_WEIGHTING_AXES) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        update WEIGHT_AXES_DETAILS set IS_DELETED = 1, EDIT_DATE = current_timestamp,
            ID_EDITOR = :ID_USER where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_WEIGHT_AXES_DETAILS_ID;
        insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX,
                                         IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_WEIGHTING_AXES, :VALUE_REAL, :MEASURE_TIME, :ITEM_INDEX, 0,
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update WEIGHT_AXES_DETAILS set VALUE_REAL = :VALUE_REAL, MEASURE_TIME = :MEASURE_TIME,
        ITEM_INDEX = :ITEM_INDEX, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 marked deleted, -1 refused (right 43).
create or alter procedure WEIGHT_AXES_PHOTO_INSERT_UPDATE (
    ID integer, ID_WEIGHTING_AXES integer, CAMERA_NBR integer, FILE_PATH varchar(500),
    FILE_PHOTO blob sub_type binary, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ALLOWED from WEIGHT_AXIS_CAN_WRITE(:ID_USER, :ID_WEIGHTING_AXES) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        update WEIGHT_AXES_PHOTOS set IS_DELETED = 1, EDIT_DATE = current_timestamp,
            ID_EDITOR = :ID_USER where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_WEIGHT_AXES_PHOTOS_ID;
        insert into WEIGHT_AXES_PHOTOS (ID, ID_WEIGHTING_AXES, CAMERA_NBR, FILE_PATH, FILE_PHOTO,
                                        IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_WEIGHTING_AXES, :CAMERA_NBR, :FILE_PATH, :FILE_PHOTO, 0,
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update WEIGHT_AXES_PHOTOS set CAMERA_NBR = :CAMERA_NBR, FILE_PATH = :FILE_PATH,
        FILE_PHOTO = :FILE_PHOTO, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

set term ; ^

-- Elements with their attribute values, files and pictures (right 45; a detail row belongs to
-- its element, whose author decides the right). STATUS and refusal codes as in
-- 210_attribute_type_procedures.sql.

set term ^ ;

create or alter procedure ELEMENT_SELECT_LIST (ID_ELEMENT integer, ID_ELEM_TYPE_IN integer,
                                               ONLY_ACTIVE smallint)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ELEMENT_TYPE integer, IS_ACTIVE smallint)
as
begin
    if (coalesce(ID_ELEMENT, 0) > 0) then
    begin
        for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_ELEMENT_TYPE, IS_ACTIVE
            from ELEMENTS where ID = :ID_ELEMENT
            into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ELEMENT_TYPE, :IS_ACTIVE
        do
            suspend;
        exit;
    end
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_ELEMENT_TYPE, IS_ACTIVE
        from ELEMENTS
        where (coalesce(:ID_ELEM_TYPE_IN, 0) = 0 or ID_ELEMENT_TYPE = :ID_ELEM_TYPE_IN)
          and (coalesce(:ONLY_ACTIVE, 0) = 0 or IS_ACTIVE = 1)
        order by upper(NAME), ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ELEMENT_TYPE, :IS_ACTIVE
    do
        suspend;
end^

-- One row per attribute of the element's type, in the type's order, with the stored value
-- when there is one (ID 0 when there is none yet).
create or alter procedure ELEM_ATTR_VALUE_SELECT_FOR_ELEM (ID_ELEMENT integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ELEMENT_TYPE integer, ID_ATTRIBUTE_TYPE integer,
         ID_DICT_DATA_TYPE integer, ID_KIND integer, VALUE_ID_DICT_ITEM integer,
         VALUE_ID_ELEMENT integer, VALUE_TEXT_500 varchar(500), VALUE_TEXT_100 varchar(100),
         VALUE_BOOLEAN smallint, VALUE_DATE date, VALUE_TIME time, VALUE_DATETIME timestamp,
         VALUE_FLOAT double precision, VALUE_INTEGER integer)
as
begin
    for select coalesce(v.ID, 0), a.NAME, coalesce(v.CREATION_DATE, l.CREATION_DATE),
               coalesce(v.ID_AUTHOR, l.ID_AUTHOR), coalesce(v.EDIT_DATE, l.EDIT_DATE),
               coalesce(v.ID_EDITOR, l.ID_EDITOR), e.ID_ELEMENT_TYPE, l.ID_ATTRIBUTE_TYPE,
               a.ID_DICT_DATA_TYPE, a.ID_KIND, v.VALUE_ID_DICT_ITEM, v.VALUE_ID_ELEMENT,
               v.VALUE_TEXT_500, v.VALUE_TEXT_100, v.VALUE_BOOLEAN, v.VALUE_DATE, v.VALUE_TIME,
               v.VALUE_DATETIME, v.VALUE_FLOAT, v.VALUE_INTEGER
        from ELEMENTS e
        join ELEM_ATTR_TYPES l on l.ID_ELEMENT_TYPE = e.ID_ELEMENT_TYPE
        join ATTRIBUTE_TYPES a on a.ID = l.ID_ATTRIBUTE_TYPE
        left join ELEM_ATTR_VALUES v on v.ID_ELEMENT = e.ID and v.ID_ATTRIBUTE_TYPE = l.ID_ATTRIBUTE_TYPE
        where e.ID = :ID_ELEMENT
        order by l.NUMBER_ON_LIST nulls last, l.ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ELEMENT_TYPE,
             :ID_ATTRIBUTE_TYPE, :ID_DICT_DATA_TYPE, :ID_KIND, :VALUE_ID_DICT_ITEM, :VALUE_ID_ELEMENT,
             :VALUE_TEXT_500, :VALUE_TEXT_100, :VALUE_BOOLEAN, :VALUE_DATE, :VALUE_TIME,
             :VALUE_DATETIME, :VALUE_FLOAT, :VALUE_INTEGER
    do
        suspend;
end^

create or alter procedure ELEM_FILES_SELECT_FOR_ELEM (ID_ELEMENT integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         DESCRIPTION varchar(500), FILE_SIZE integer)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_ATTRIBUTE_TYPE,
               DESCRIPTION, FILE_SIZE
        from ELEM_FILES where ID_ELEMENT = :ID_ELEMENT order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE,
             :DESCRIPTION, :FILE_SIZE
    do
        suspend;
end^

create or alter procedure ELEM_PICTURES_SELECT_FOR_ELEM (ID_ELEMENT integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         DESCRIPTION varchar(500), FILE_SIZE integer, FILE_MINI_SIZE integer,
         FILE_MINI_VALUE blob sub_type binary)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_ATTRIBUTE_TYPE,
               DESCRIPTION, FILE_SIZE, FILE_MINI_SIZE, FILE_MINI_VALUE
        from ELEM_PICTURES where ID_ELEMENT = :ID_ELEMENT order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_ATTRIBUTE_TYPE,
             :DESCRIPTION, :FILE_SIZE, :FILE_MINI_SIZE, :FILE_MINI_VALUE
    do
        suspend;
end^

create or alter procedure ELEMENT_FILE_SELECT (ID_FILE integer, IS_PICTURE smallint)
returns (NAME varchar(100), FILE_VALUE blob sub_type binary)
as
begin
    if (coalesce(IS_PICTURE, 0) = 1) then
        for select NAME, FILE_VALUE from ELEM_PICTURES where ID = :ID_FILE into :NAME, :FILE_VALUE do
            suspend;
    else
        for select NAME, FILE_VALUE from ELEM_FILES where ID = :ID_FILE into :NAME, :FILE_VALUE do
            suspend;
end^

create or alter procedure ELEMENT_INSERT_UPDATE (
    ID integer, NAME varchar(100), ID_ELEMENT_TYPE integer, IS_ACTIVE smallint, IS_DELETED smallint,
    ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    select ID_AUTHOR from ELEMENTS where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 45, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        NEW_ID = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
        begin
            STATUS = -1;
            NEW_ID = -2;
            exit;
        end
        STATUS = 3;
        begin
            delete from ELEMENTS where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4; -- the statement is undone with its cascade: values, files and pictures stay
        end
        if (STATUS = 4) then
            update ELEMENTS set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from ELEMENTS where ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE
                   and upper(NAME) = upper(:NAME) and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_ELEMENTS_ID;
        insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE, IS_ACTIVE, CREATION_DATE, ID_AUTHOR, EDIT_DATE,
                              ID_EDITOR)
            values (:NEW_ID, :NAME, :ID_ELEMENT_TYPE, coalesce(:IS_ACTIVE, 1), current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEMENTS set NAME = :NAME, ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE, IS_ACTIVE = coalesce(:IS_ACTIVE, 1),
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

create or alter procedure ELEM_ATTR_VALUE_INSERT_UPDATE (
    ID integer, ID_ELEMENT integer, ID_ATTRIBUTE_TYPE integer, IS_DELETED smallint, ID_USER integer,
    VALUE_ID_DICT_ITEM integer, VALUE_ID_ELEMENT integer, VALUE_TEXT_500 varchar(500),
    VALUE_TEXT_100 varchar(100), VALUE_BOOLEAN smallint, VALUE_DATE date, VALUE_TIME time,
    VALUE_DATETIME timestamp, VALUE_FLOAT double precision, VALUE_INTEGER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ID_AUTHOR from ELEMENTS where ID = :ID_ELEMENT into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 45, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        NEW_ID = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        delete from ELEM_ATTR_VALUES where ID = :ID;
        exit;
    end
    -- A value row the element already has for this attribute (kept from an earlier type of
    -- the element) is reused rather than duplicated.
    if (ID = 0) then
        select ID from ELEM_ATTR_VALUES where ID_ELEMENT = :ID_ELEMENT and ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE
            into :ID;
    ID = coalesce(ID, 0);
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_ELEM_ATTR_VALUES_ID;
        insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, VALUE_ID_DICT_ITEM, VALUE_ID_ELEMENT,
                                      VALUE_TEXT_500, VALUE_TEXT_100, VALUE_BOOLEAN, VALUE_DATE, VALUE_TIME,
                                      VALUE_DATETIME, VALUE_FLOAT, VALUE_INTEGER, CREATION_DATE, ID_AUTHOR,
                                      EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_ELEMENT, :ID_ATTRIBUTE_TYPE, :VALUE_ID_DICT_ITEM, :VALUE_ID_ELEMENT,
                    :VALUE_TEXT_500, :VALUE_TEXT_100, :VALUE_BOOLEAN, :VALUE_DATE, :VALUE_TIME,
                    :VALUE_DATETIME, :VALUE_FLOAT, :VALUE_INTEGER, current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEM_ATTR_VALUES set ID_ELEMENT = :ID_ELEMENT, ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE,
        VALUE_ID_DICT_ITEM = :VALUE_ID_DICT_ITEM, VALUE_ID_ELEMENT = :VALUE_ID_ELEMENT,
        VALUE_TEXT_500 = :VALUE_TEXT_500, VALUE_TEXT_100 = :VALUE_TEXT_100, VALUE_BOOLEAN = :VALUE_BOOLEAN,
        VALUE_DATE = :VALUE_DATE, VALUE_TIME = :VALUE_TIME, VALUE_DATETIME = :VALUE_DATETIME,
        VALUE_FLOAT = :VALUE_FLOAT, VALUE_INTEGER = :VALUE_INTEGER,
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- A new file needs its contents; a stored one keeps them unless new ones are given.
create or alter procedure ELEM_FILES_INSERT_UPDATE (
    ID integer, ID_ELEMENT integer, ID_ATTRIBUTE_TYPE integer, DESCRIPTION varchar(500),
    IS_DELETED smallint, ID_USER integer, NAME varchar(100), FILE_SIZE integer,
    FILE_VALUE blob sub_type binary)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    NAME = trim(NAME);
    DESCRIPTION = trim(DESCRIPTION);
    select ID_AUTHOR from ELEMENTS where ID = :ID_ELEMENT into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 45, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        NEW_ID = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        delete from ELEM_FILES where ID = :ID;
        exit;
    end
    if (ID = 0) then
    begin
        if (FILE_VALUE is null) then
        begin
            STATUS = -1;
            exit;
        end
        NEW_ID = next value for GEN_ELEM_FILES_ID;
        insert into ELEM_FILES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, NAME, DESCRIPTION, FILE_SIZE, FILE_VALUE,
                                CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_ELEMENT, :ID_ATTRIBUTE_TYPE, :NAME, :DESCRIPTION, :FILE_SIZE, :FILE_VALUE,
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEM_FILES set ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE, NAME = coalesce(:NAME, NAME),
        DESCRIPTION = :DESCRIPTION, FILE_SIZE = iif(:FILE_VALUE is null, FILE_SIZE, :FILE_SIZE),
        FILE_VALUE = coalesce(:FILE_VALUE, FILE_VALUE), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID and ID_ELEMENT = :ID_ELEMENT;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

create or alter procedure ELEMENT_PICTURE_INSERT_UPDATE (
    ID integer, ID_ELEMENT integer, ID_ATTRIBUTE_TYPE integer, DESCRIPTION varchar(500),
    IS_DELETED smallint, ID_USER integer, NAME varchar(100), FILE_SIZE integer, FILE_MINI_SIZE integer,
    FILE_VALUE blob sub_type binary, FILE_MINI_VALUE blob sub_type binary)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    NAME = trim(NAME);
    DESCRIPTION = trim(DESCRIPTION);
    select ID_AUTHOR from ELEMENTS where ID = :ID_ELEMENT into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 45, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
    begin
        STATUS = -1;
        NEW_ID = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        delete from ELEM_PICTURES where ID = :ID;
        exit;
    end
    if (ID = 0) then
    begin
        if (FILE_VALUE is null) then
        begin
            STATUS = -1;
            exit;
        end
        NEW_ID = next value for GEN_ELEM_PICTURES_ID;
        insert into ELEM_PICTURES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, NAME, DESCRIPTION, FILE_SIZE,
                                   FILE_MINI_SIZE, FILE_VALUE, FILE_MINI_VALUE, CREATION_DATE, ID_AUTHOR,
                                   EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_ELEMENT, :ID_ATTRIBUTE_TYPE, :NAME, :DESCRIPTION, :FILE_SIZE,
                    :FILE_MINI_SIZE, :FILE_VALUE, :FILE_MINI_VALUE, current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEM_PICTURES set ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE, NAME = coalesce(:NAME, NAME),
        DESCRIPTION = :DESCRIPTION, FILE_SIZE = iif(:FILE_VALUE is null, FILE_SIZE, :FILE_SIZE),
        FILE_MINI_SIZE = iif(:FILE_MINI_VALUE is null, FILE_MINI_SIZE, :FILE_MINI_SIZE),
        FILE_VALUE = coalesce(:FILE_VALUE, FILE_VALUE),
        FILE_MINI_VALUE = coalesce(:FILE_MINI_VALUE, FILE_MINI_VALUE),
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID and ID_ELEMENT = :ID_ELEMENT;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

set term ; ^

-- Element types and the attributes they list (right 46).
-- STATUS and refusal codes as in 210_attribute_type_procedures.sql.

set term ^ ;

create or alter procedure ELEMENT_TYPE_SELECT_LIST
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, IS_ACTIVE smallint)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, IS_ACTIVE
        from ELEMENT_TYPES order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :IS_ACTIVE
    do
        suspend;
end^

create or alter procedure ELEM_ATTR_TYPE_SELECT_LIST (ID_ELEMENT_TYPE integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_ATTRIBUTE_TYPE integer,
         ID_DICT_DATA_TYPE integer, ID_KIND integer, IS_ACTIVE smallint)
as
begin
    for select l.ID, a.NAME, l.CREATION_DATE, l.ID_AUTHOR, l.EDIT_DATE, l.ID_EDITOR,
               l.ID_ATTRIBUTE_TYPE, a.ID_DICT_DATA_TYPE, a.ID_KIND, a.IS_ACTIVE
        from ELEM_ATTR_TYPES l
        join ATTRIBUTE_TYPES a on a.ID = l.ID_ATTRIBUTE_TYPE
        where l.ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE
        order by l.NUMBER_ON_LIST nulls last, l.ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR,
             :ID_ATTRIBUTE_TYPE, :ID_DICT_DATA_TYPE, :ID_KIND, :IS_ACTIVE
    do
        suspend;
end^

create or alter procedure ELEMENT_TYPE_INSERT_UPDATE (
    ID integer, NAME varchar(100), IS_ACTIVE smallint, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    select ID_AUTHOR from ELEMENT_TYPES where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 46, :OWNER) into :ALLOWED;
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
        -- Attributes of kind "element of this type" refer to it without a foreign key.
        if (exists(select 1 from ATTRIBUTE_TYPES where ID_DICT_DATA_TYPE = 21 and ID_KIND = :ID)) then
            STATUS = 4;
        else
        begin
            delete from ELEMENT_TYPES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4; -- the statement is undone with its cascade
        end
        if (STATUS = 4) then
            update ELEMENT_TYPES set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from ELEMENT_TYPES where upper(NAME) = upper(:NAME) and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_ELEMENT_TYPES_ID;
        insert into ELEMENT_TYPES (ID, NAME, IS_ACTIVE, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :NAME, coalesce(:IS_ACTIVE, 1), current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEMENT_TYPES set NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 1),
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

-- A link belongs to its element type: the type's author decides the right.
create or alter procedure ELEM_ATTR_TYPE_INSERT_UPDATE (
    ID integer, ID_ELEMENT_TYPE integer, ID_ATTRIBUTE_TYPE integer, IS_DELETED smallint,
    ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ID_AUTHOR from ELEMENT_TYPES where ID = :ID_ELEMENT_TYPE into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 46, :OWNER) into :ALLOWED;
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
            delete from ELEM_ATTR_TYPES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        exit;
    end
    if (exists(select 1 from ELEM_ATTR_TYPES where ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE
                   and ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_ELEM_ATTR_TYPES_ID;
        insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST,
                                     CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_ELEMENT_TYPE, :ID_ATTRIBUTE_TYPE,
                    (select coalesce(max(NUMBER_ON_LIST), 0) + 1 from ELEM_ATTR_TYPES
                        where ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE),
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update ELEM_ATTR_TYPES set ID_ELEMENT_TYPE = :ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE,
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

create or alter procedure ELEM_ATTR_TYPE_QUEUE_UPDATE (ID integer, NUMBER_ON_LIST integer)
as
begin
    update ELEM_ATTR_TYPES set NUMBER_ON_LIST = :NUMBER_ON_LIST where ID = :ID;
end^

set term ; ^

-- The catalogue of attribute types.
-- Write procedures of the catalogues answer STATUS 1 inserted (NEW_ID the key), 2 updated,
-- 3 deleted, 4 deactivated because other rows refer to the row, -1 refused. A refusal tells
-- why in NEW_ID: 0 the name (or pair) exists, -1 the acting user may not write this row
-- (USER_CAN_WRITE under the kind's right, owner = the stored author of the row or of its
-- parent), -2 a shipped row (key 1..300) cannot be deleted, -3 a stored attribute type's data
-- type or kind cannot change. They never commit.

set term ^ ;

create or alter procedure ATTRIBUTE_TYPE_SELECT_LIST
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, IS_ACTIVE smallint, ID_DICT_DATA_TYPE integer,
         ID_KIND integer)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, IS_ACTIVE,
               ID_DICT_DATA_TYPE, ID_KIND
        from ATTRIBUTE_TYPES order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :IS_ACTIVE,
             :ID_DICT_DATA_TYPE, :ID_KIND
    do
        suspend;
end^

create or alter procedure ATTRIBUTE_TYPE_INSERT_UPDATE (
    ID integer, NAME varchar(100), ID_DICT_DATA_TYPE integer, IS_ACTIVE smallint,
    IS_DELETED smallint, ID_USER integer, ID_KIND integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
declare variable OLD_TYPE integer;
declare variable OLD_KIND integer;
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    -- The kind means something only for dictionary entries and elements.
    if (ID_DICT_DATA_TYPE not in (16, 21) or coalesce(ID_KIND, 0) <= 0) then
        ID_KIND = null;
    select ID_AUTHOR, ID_DICT_DATA_TYPE, ID_KIND from ATTRIBUTE_TYPES where ID = :ID
        into :OWNER, :OLD_TYPE, :OLD_KIND;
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
            delete from ATTRIBUTE_TYPES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        if (STATUS = 4) then
            update ATTRIBUTE_TYPES set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from ATTRIBUTE_TYPES where upper(NAME) = upper(:NAME) and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_ATTRIBUTE_TYPES_ID;
        insert into ATTRIBUTE_TYPES (ID, NAME, IS_ACTIVE, ID_DICT_DATA_TYPE, ID_KIND, CREATION_DATE,
                                     ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :NAME, coalesce(:IS_ACTIVE, 1), :ID_DICT_DATA_TYPE, :ID_KIND, current_timestamp,
                    :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    if (OLD_TYPE is null) then
        exception E_ROW_MISSING;
    -- Stored values are read by the data type, so it never changes once stored.
    if (OLD_TYPE <> ID_DICT_DATA_TYPE or coalesce(OLD_KIND, 0) <> coalesce(ID_KIND, 0)) then
    begin
        STATUS = -1;
        NEW_ID = -3;
        exit;
    end
    update ATTRIBUTE_TYPES set NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 1),
        EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    NEW_ID = ID;
    STATUS = 2;
end^

set term ; ^

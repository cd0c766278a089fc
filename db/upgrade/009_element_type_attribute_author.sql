-- An element type's attribute links are written under the author check of the type they are
-- stored under, not only of the type the caller names: before, a user with level 9 for element
-- types (right 46) could change, move to a type of their own or delete a link of another
-- author's type by passing the link's ID with a type of their own, or with none.

set term ^ ;

-- A link belongs to its element type: the type's author decides the right, both of the type the
-- link is stored under and of the type it is written to.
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
    if (ALLOWED = 1 and ID <> 0) then
    begin
        OWNER = null;
        select t.ID_AUTHOR from ELEM_ATTR_TYPES l
            join ELEMENT_TYPES t on t.ID = l.ID_ELEMENT_TYPE
            where l.ID = :ID
            into :OWNER;
        select ALLOWED from USER_CAN_WRITE(:ID_USER, 46, :OWNER) into :ALLOWED;
    end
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

set term ; ^

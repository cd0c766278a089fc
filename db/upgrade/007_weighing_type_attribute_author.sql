-- A weighing type's attribute links are written under the author check of the type they are
-- stored under, not only of the type the caller names: before, a user with level 9 for weighing
-- types (right 47) could change, move to a type of their own or delete a link of another
-- author's type by passing the link's ID with a type of their own, or with none.

set term ^ ;

-- A link belongs to its weighing type: the type's author decides the right, both of the type
-- the link is stored under and of the type it is written to. So a link of another author's type
-- is neither changed, moved nor deleted by naming a type of one's own (or none) beside its ID.
create or alter procedure WEIGHT_ATTR_TYPE_INSERT_UPDATE (
    ID integer, ID_WEIGHTING_TYPE integer, ID_ATTRIBUTE_TYPE integer, IS_DELETED smallint,
    ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ID_AUTHOR from WEIGHT_TYPES where ID = :ID_WEIGHTING_TYPE into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 47, :OWNER) into :ALLOWED;
    if (ALLOWED = 1 and ID <> 0) then
    begin
        OWNER = null;
        select t.ID_AUTHOR from WEIGHT_ATTR_TYPES l
            join WEIGHT_TYPES t on t.ID = l.ID_WEIGHTING_TYPE
            where l.ID = :ID
            into :OWNER;
        select ALLOWED from USER_CAN_WRITE(:ID_USER, 47, :OWNER) into :ALLOWED;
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
            delete from WEIGHT_ATTR_TYPES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4; -- a link has no active flag: it simply stays
        end
        exit;
    end
    if (exists(select 1 from WEIGHT_ATTR_TYPES where ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE
                   and ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_WEIGHT_ATTR_TYPES_ID;
        insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST,
                                       CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_WEIGHTING_TYPE, :ID_ATTRIBUTE_TYPE,
                    (select coalesce(max(NUMBER_ON_LIST), 0) + 1 from WEIGHT_ATTR_TYPES
                        where ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE),
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
        exit;
    end
    update WEIGHT_ATTR_TYPES set ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE,
        ID_ATTRIBUTE_TYPE = :ID_ATTRIBUTE_TYPE, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    if (row_count = 0) then
        exception E_ROW_MISSING;
    NEW_ID = ID;
    STATUS = 2;
end^

set term ; ^

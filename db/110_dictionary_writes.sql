-- Writing dictionaries and their entries.
-- Write procedures: STATUS 1 inserted (NEW_ID the new key), 2 updated, 3 deleted, 4 delete
-- refused because other rows refer to the row, which was deactivated instead, -1 refused (the
-- name exists, the acting user may not write the row, a shipped row 1..300 cannot be deleted,
-- dictionaries 2..4 take no new entries). They never commit: the caller's transaction decides.
-- Dictionaries are guarded by right 4; entries of dictionary 1 are access groups, guarded by
-- right 5. The owner checked is the row's stored author.

set term ^ ;

create or alter procedure DICTIONARY_INSERT_UPDATE (
    ID integer, NAME varchar(100), IS_ACTIVE smallint, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    STATUS = -1;
    if (ID <> 0) then
        select ID_AUTHOR from DICTIONARIES where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 4, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
            exit;
        STATUS = 3;
        if (exists(select 1 from ATTRIBUTE_TYPES where ID_DICT_DATA_TYPE = 16 and ID_KIND = :ID)) then
            STATUS = 4;
        else
        begin
            -- the entries go with it (cascading key): one statement, undone whole when refused
            delete from DICTIONARIES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        if (STATUS = 4) then
        begin
            update DICTIONARIES set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
            update DICTIONARY_ITEMS set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID_DICTIONARY = :ID;
        end
        exit;
    end
    if (exists(select 1 from DICTIONARIES where upper(NAME) = upper(:NAME) and ID <> :ID)) then
        exit;
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_DICTIONARIES_ID;
        insert into DICTIONARIES (ID, NAME, IS_ACTIVE, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :NAME, coalesce(:IS_ACTIVE, 1), current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update DICTIONARIES set NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 1),
            EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

create or alter procedure DICTIONARY_ITEM_INSERT_UPDATE (
    ID integer, NAME varchar(100), ID_DICTIONARY integer, IS_ACTIVE smallint, IS_DELETED smallint,
    ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable STORED_DICTIONARY integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    STATUS = -1;
    if (ID <> 0) then
        select ID_AUTHOR, ID_DICTIONARY from DICTIONARY_ITEMS where ID = :ID
            into :OWNER, :STORED_DICTIONARY;
    select ALLOWED from USER_CAN_WRITE(:ID_USER,
        iif(coalesce(:STORED_DICTIONARY, :ID_DICTIONARY) = 1, 5, 4), :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
            exit;
        STATUS = 3;
        begin
            -- an access group takes its memberships and levels with it (cascading keys)
            delete from DICTIONARY_ITEMS where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        if (STATUS = 4) then
            update DICTIONARY_ITEMS set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    -- rights, levels and data types are fixed lists the program relies on
    if (ID_DICTIONARY between 2 and 4 and (ID = 0 or STORED_DICTIONARY is distinct from ID_DICTIONARY)) then
        exit;
    if (exists(select 1 from DICTIONARY_ITEMS where ID_DICTIONARY = :ID_DICTIONARY
                   and upper(NAME) = upper(:NAME) and ID <> :ID)) then
        exit;
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_DICTIONARY_ITEMS_ID;
        insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, IS_ACTIVE, CREATION_DATE, ID_AUTHOR,
                                      EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_DICTIONARY, :NAME, coalesce(:IS_ACTIVE, 1), current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update DICTIONARY_ITEMS set NAME = :NAME, ID_DICTIONARY = :ID_DICTIONARY,
            IS_ACTIVE = coalesce(:IS_ACTIVE, 1), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

set term ; ^

-- Reading and writing dictionaries and their entries.
-- Write procedures: STATUS 1 inserted (NEW_ID the new key), 2 updated, 3 deleted, 4 delete
-- refused because other rows refer to the row, which was deactivated instead, -1 refused
-- (the name exists). They never commit: the caller's transaction decides.

set term ^ ;

create or alter procedure DICTIONARY_SELECT_LIST
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, IS_ACTIVE smallint)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, IS_ACTIVE
        from DICTIONARIES order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :IS_ACTIVE
    do
        suspend;
end^

create or alter procedure DICTIONARY_ITEM_SELECT_LIST (ID_DICTIONARY integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, IS_ACTIVE smallint)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, IS_ACTIVE
        from DICTIONARY_ITEMS where ID_DICTIONARY = :ID_DICTIONARY order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :IS_ACTIVE
    do
        suspend;
end^

create or alter procedure DICTIONARY_INSERT_UPDATE (
    ID integer, NAME varchar(100), IS_ACTIVE smallint, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        if (exists(select 1 from ATTRIBUTE_TYPES where ID_DICT_DATA_TYPE = 16 and ID_KIND = :ID)) then
            STATUS = 4;
        else
        begin
            delete from DICTIONARY_ITEMS where ID_DICTIONARY = :ID;
            delete from DICTIONARIES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4; -- the block's deletes are undone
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
    begin
        STATUS = -1;
        exit;
    end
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
begin
    NEW_ID = 0;
    NAME = trim(NAME);
    ID = coalesce(ID, 0);
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        begin
            delete from DICTIONARY_ITEMS where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        if (STATUS = 4) then
            update DICTIONARY_ITEMS set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from DICTIONARY_ITEMS where ID_DICTIONARY = :ID_DICTIONARY
                   and upper(NAME) = upper(:NAME) and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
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

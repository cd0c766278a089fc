-- Reading dictionaries and their entries. The write procedures follow the access tables
-- (110_dictionary_writes.sql): deleting an access group removes its memberships and levels.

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

set term ; ^

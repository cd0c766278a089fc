-- The object store: named objects as trees of text values (report templates among them).
-- A root row has no parent; deleting a row takes the rows below it along. Writes are guarded
-- by right 44 (reports) with the row's stored author.

create table SERIALIZATION (
    ID              D_ID not null primary key,
    ID_PARENT       D_ID references SERIALIZATION (ID) on delete cascade,
    NAME            D_NAME,
    VALUE_STR       varchar(8000),
    ITEM_TYPE       D_TEXT100 not null,
    IS_LIST         D_FLAG,
    IS_DEFAULT      D_FLAG,
    IS_CHANGEABLE   D_FLAG,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create index IX_SERIALIZATION_TYPE on SERIALIZATION (ITEM_TYPE);

create sequence GEN_SERIALIZATION_ID start with 300;

set term ^ ;

-- ID_IN 0: the root rows of the item type; otherwise the rows directly below ID_IN.
create or alter procedure SERIALIZATION_SELECT (ITEM_TYPE_IN varchar(100), ID_IN integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, ID_PARENT integer, VALUE_STR varchar(8000), ITEM_TYPE varchar(100),
         IS_LIST smallint, IS_DEFAULT smallint, IS_CHANGEABLE smallint)
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_PARENT, VALUE_STR, ITEM_TYPE,
               IS_LIST, IS_DEFAULT, IS_CHANGEABLE
        from SERIALIZATION
        where ITEM_TYPE = :ITEM_TYPE_IN
          and ((coalesce(:ID_IN, 0) = 0 and ID_PARENT is null) or ID_PARENT = :ID_IN)
        order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_PARENT, :VALUE_STR,
             :ITEM_TYPE, :IS_LIST, :IS_DEFAULT, :IS_CHANGEABLE
    do
        suspend;
end^

-- STATUS 1 inserted, 2 updated, 3 deleted, -1 refused (a root of that name and type exists, no
-- right, a shipped row cannot be deleted).
create or alter procedure SERIALIZATION_INSERT_UPDATE (
    ID integer, ID_PARENT integer, NAME varchar(100), VALUE_STR varchar(8000), ITEM_TYPE varchar(100),
    IS_LIST smallint, IS_DEFAULT smallint, IS_CHANGEABLE smallint, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    ID_PARENT = nullif(ID_PARENT, 0);
    STATUS = -1;
    if (ID <> 0) then
        select ID_AUTHOR from SERIALIZATION where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 44, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
            exit;
        delete from SERIALIZATION where ID = :ID;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID_PARENT is null and exists(select 1 from SERIALIZATION where ID_PARENT is null
            and ITEM_TYPE = :ITEM_TYPE and upper(NAME) = upper(trim(:NAME)) and ID <> :ID)) then
        exit;
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_SERIALIZATION_ID;
        insert into SERIALIZATION (ID, ID_PARENT, NAME, VALUE_STR, ITEM_TYPE, IS_LIST, IS_DEFAULT,
                                   IS_CHANGEABLE, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :ID_PARENT, :NAME, :VALUE_STR, :ITEM_TYPE, coalesce(:IS_LIST, 0),
                    coalesce(:IS_DEFAULT, 0), coalesce(:IS_CHANGEABLE, 0), current_timestamp, :ID_USER,
                    current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update SERIALIZATION set ID_PARENT = :ID_PARENT, NAME = :NAME, VALUE_STR = :VALUE_STR,
            ITEM_TYPE = :ITEM_TYPE, IS_LIST = coalesce(:IS_LIST, 0), IS_DEFAULT = coalesce(:IS_DEFAULT, 0),
            IS_CHANGEABLE = coalesce(:IS_CHANGEABLE, 0), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

set term ; ^

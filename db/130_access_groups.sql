-- Memberships and per-group levels. A group itself is an entry of dictionary 1, written through
-- DICTIONARY_ITEM_INSERT_UPDATE. Writes are guarded by right 5 with the group's author as the
-- owner; a membership is identified by user and group, a level by right and group.

set term ^ ;

create or alter procedure ACCESS_GR_USER_SELECT_LIST (ID_GROUP integer)
returns (ID integer, NAME varchar(102), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ID_USER integer)
as
begin
    for select g.ID, coalesce(u.SURNAME, '') || ' ' || coalesce(u.FIRST_NAME, ''), g.CREATION_DATE,
               g.ID_AUTHOR, g.EDIT_DATE, g.ID_EDITOR, g.ID_USER
        from ACCESS_GR_USER g
        join USERS u on u.ID = g.ID_USER
        where g.ID_GROUP = :ID_GROUP
        order by g.ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_USER
    do
        suspend;
end^

create or alter procedure ACCESS_GR_RIGHT_SELECT_LIST (ID_GROUP integer)
returns (ID integer, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer, ID_RIGHT integer, ID_STATUS integer)
as
begin
    for select ID, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ID_RIGHT, ID_STATUS
        from ACCESS_GR_RIGHT
        where ID_GROUP = :ID_GROUP
        order by ID_RIGHT
        into :ID, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ID_RIGHT, :ID_STATUS
    do
        suspend;
end^

-- Whether the acting user may change the group's members and levels; false for a row that is
-- not an access group.
create or alter procedure ACCESS_GROUP_CAN_WRITE (ID_GROUP integer, ID_USER integer)
returns (ALLOWED smallint)
as
declare variable OWNER integer;
begin
    ALLOWED = 0;
    if (exists(select 1 from DICTIONARY_ITEMS where ID = :ID_GROUP and ID_DICTIONARY = 1)) then
    begin
        select ID_AUTHOR from DICTIONARY_ITEMS where ID = :ID_GROUP into :OWNER;
        select ALLOWED from USER_CAN_WRITE(:ID_USER, 5, :OWNER) into :ALLOWED;
    end
    suspend;
end^

create or alter procedure ACCESS_GR_USER_INSERT_UPDATE (
    ID_USER_IN integer, ID_GROUP integer, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
declare variable ROW_ID integer;
begin
    NEW_ID = 0;
    STATUS = -1;
    select ID from ACCESS_GR_USER where ID_GROUP = :ID_GROUP and ID_USER = :ID_USER_IN into :ROW_ID;
    -- already gone, e.g. with its group earlier in the same save
    if (coalesce(IS_DELETED, 0) = 1 and ROW_ID is null) then
    begin
        STATUS = 3;
        exit;
    end
    select ALLOWED from ACCESS_GROUP_CAN_WRITE(:ID_GROUP, :ID_USER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ROW_ID between 1 and 300) then
            exit;
        delete from ACCESS_GR_USER where ID = :ROW_ID;
        NEW_ID = ROW_ID;
        STATUS = 3;
        exit;
    end
    if (ROW_ID is not null) then
    begin
        NEW_ID = ROW_ID;
        STATUS = 2;
        exit;
    end
    if (not exists(select 1 from USERS where ID = :ID_USER_IN)) then
        exit;
    NEW_ID = next value for GEN_ACCESS_GR_USER_ID;
    insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
        values (:NEW_ID, :ID_USER_IN, :ID_GROUP, current_timestamp, :ID_USER, current_timestamp, :ID_USER);
    STATUS = 1;
end^

create or alter procedure ACCESS_GR_RIGHT_INSERT_UPDATE (
    ID_RIGHT integer, ID_STATUS integer, ID_GROUP integer, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
declare variable ROW_ID integer;
begin
    NEW_ID = 0;
    STATUS = -1;
    select ID from ACCESS_GR_RIGHT where ID_GROUP = :ID_GROUP and ID_RIGHT = :ID_RIGHT into :ROW_ID;
    -- already gone, e.g. with its group earlier in the same save
    if (coalesce(IS_DELETED, 0) = 1 and ROW_ID is null) then
    begin
        STATUS = 3;
        exit;
    end
    select ALLOWED from ACCESS_GROUP_CAN_WRITE(:ID_GROUP, :ID_USER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ROW_ID between 1 and 300) then
            exit;
        delete from ACCESS_GR_RIGHT where ID = :ROW_ID;
        NEW_ID = ROW_ID;
        STATUS = 3;
        exit;
    end
    -- a right is an entry of dictionary 2, a level one of dictionary 3
    if (not exists(select 1 from DICTIONARY_ITEMS where ID = :ID_RIGHT and ID_DICTIONARY = 2)
        or not exists(select 1 from DICTIONARY_ITEMS where ID = :ID_STATUS and ID_DICTIONARY = 3)) then
        exit;
    if (ROW_ID is not null) then
    begin
        update ACCESS_GR_RIGHT set ID_STATUS = :ID_STATUS, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ROW_ID;
        NEW_ID = ROW_ID;
        STATUS = 2;
        exit;
    end
    NEW_ID = next value for GEN_ACCESS_GR_RIGHT_ID;
    insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS, CREATION_DATE, ID_AUTHOR, EDIT_DATE,
                                 ID_EDITOR)
        values (:NEW_ID, :ID_GROUP, :ID_RIGHT, :ID_STATUS, current_timestamp, :ID_USER, current_timestamp,
                :ID_USER);
    STATUS = 1;
end^

set term ; ^

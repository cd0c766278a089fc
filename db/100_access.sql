-- Access groups hold one access level per right; users belong to any number of groups.
-- Groups, rights and levels themselves are entries of dictionaries 1, 2 and 3.
-- Memberships and levels belong to their user or group and go with it in the same statement:
-- a write procedure deletes only the owner, so a delete refused by another reference leaves
-- them all in place (a handled error in PSQL does not undo the statements before it).

create table ACCESS_GR_USER (
    ID              D_ID not null primary key,
    ID_USER         D_ID not null references USERS (ID) on delete cascade,
    ID_GROUP        D_ID not null references DICTIONARY_ITEMS (ID) on delete cascade,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_ACCESS_GR_USER on ACCESS_GR_USER (ID_GROUP, ID_USER);

create table ACCESS_GR_RIGHT (
    ID              D_ID not null primary key,
    ID_GROUP        D_ID not null references DICTIONARY_ITEMS (ID) on delete cascade,
    ID_RIGHT        D_ID not null references DICTIONARY_ITEMS (ID),
    ID_STATUS       D_ID not null references DICTIONARY_ITEMS (ID),
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_ACCESS_GR_RIGHT on ACCESS_GR_RIGHT (ID_GROUP, ID_RIGHT);

create sequence GEN_ACCESS_GR_USER_ID start with 300;
create sequence GEN_ACCESS_GR_RIGHT_ID start with 300;

-- The administrator belongs to the administrators' group.
insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP, ID_AUTHOR) values (1, 1, 1, 1);

set term ^ ;

-- The effective level of a user for a right, as the program computes it: user 1 always has
-- full access (10); otherwise the best level over the user's groups, where a right a group does
-- not store counts 10 in group 1 and 7 elsewhere; a user in no group gets 7 (no access).
-- Write procedures call it to refuse a write the acting user's level does not allow.
create or alter procedure USER_ACCESS_LEVEL (ID_USER integer, ID_RIGHT integer)
returns (ACCESS_LEVEL integer)
as
declare variable GROUP_LEVEL integer;
begin
    if (ID_USER = 1) then
    begin
        ACCESS_LEVEL = 10;
        suspend;
        exit;
    end
    ACCESS_LEVEL = 7;
    for select coalesce(r.ID_STATUS, iif(g.ID_GROUP = 1, 10, 7))
        from ACCESS_GR_USER g
        left join ACCESS_GR_RIGHT r on r.ID_GROUP = g.ID_GROUP and r.ID_RIGHT = :ID_RIGHT
        where g.ID_USER = :ID_USER
        into :GROUP_LEVEL
    do
        if (GROUP_LEVEL > ACCESS_LEVEL) then
            ACCESS_LEVEL = GROUP_LEVEL;
    suspend;
end^

-- Whether a user may write a record under a right: level 10 always, level 9 only records of
-- their own or without an author, 8 and below never.
create or alter procedure USER_CAN_WRITE (ID_USER integer, ID_RIGHT integer, ID_OWNER integer)
returns (ALLOWED smallint)
as
declare variable LEVEL integer;
begin
    select ACCESS_LEVEL from USER_ACCESS_LEVEL(:ID_USER, :ID_RIGHT) into :LEVEL;
    ALLOWED = 0;
    if (LEVEL >= 10) then
        ALLOWED = 1;
    else if (LEVEL = 9 and (coalesce(ID_OWNER, 0) <= 0 or ID_OWNER = ID_USER)) then
        ALLOWED = 1;
    suspend;
end^

set term ; ^

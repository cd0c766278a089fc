-- Scales: the identity every station shares. A station keeps everything else about a scale
-- (port, indicator, receipt, cameras) in its own settings file under SCALES/ID_<ID>/.
-- AXIS_TO_WHEEL: entries of a weighing are 0 axles, 1 wheels, 2 indicator channels.

create table SCALES (
    ID              D_ID not null primary key,
    NAME            D_NAME not null,
    DESCRIPTION     D_TEXT500,
    AXIS_TO_WHEEL   smallint default 0 not null check (AXIS_TO_WHEEL in (0, 1, 2)),
    IS_ACTIVE       D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_SCALES_NAME on SCALES computed by (upper(NAME));

create sequence GEN_SCALES_ID start with 300;

set term ^ ;

create or alter procedure SCALE_SELECT_LIST
returns (ID integer, NAME varchar(100), DESCRIPTION varchar(500), AXIS_TO_WHEEL smallint,
         IS_ACTIVE smallint, CREATION_DATE timestamp, ID_AUTHOR integer, EDIT_DATE timestamp,
         ID_EDITOR integer)
as
begin
    for select ID, NAME, DESCRIPTION, AXIS_TO_WHEEL, IS_ACTIVE, CREATION_DATE, ID_AUTHOR,
               EDIT_DATE, ID_EDITOR
        from SCALES order by ID
        into :ID, :NAME, :DESCRIPTION, :AXIS_TO_WHEEL, :IS_ACTIVE, :CREATION_DATE, :ID_AUTHOR,
             :EDIT_DATE, :ID_EDITOR
    do
        suspend;
end^

-- Whether rows that are not tied to SCALES by a foreign key still name the scale. Nothing does
-- yet; the scripts of the weighings (and of anything else that keeps a scale id without a
-- foreign key) redefine this procedure with "create or alter" and add their check. Rows that
-- do have a foreign key to SCALES need nothing here: the delete below fails on them and the
-- scale is deactivated instead.
create or alter procedure SCALE_IS_REFERENCED (ID integer)
returns (IS_REFERENCED smallint)
as
begin
    IS_REFERENCED = 0;
    suspend;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 deleted, 4 delete refused (a shipped row, ids
-- 1..300, or a scale something still refers to): deactivated instead; -1 refused: the name
-- exists, or the acting user may not change settings (right 3).
create or alter procedure SCALE_INSERT_UPDATE (
    ID integer, NAME varchar(100), DESCRIPTION varchar(500), AXIS_TO_WHEEL smallint,
    ID_USER integer, IS_DELETED smallint)
returns (STATUS integer, NEW_ID integer)
as
declare variable ALLOWED smallint;
declare variable REFERENCED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    NAME = trim(NAME);
    DESCRIPTION = trim(DESCRIPTION);
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 3, null) into :ALLOWED;
    if (coalesce(ALLOWED, 0) = 0) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        STATUS = 3;
        select IS_REFERENCED from SCALE_IS_REFERENCED(:ID) into :REFERENCED;
        if (ID between 1 and 300 or coalesce(REFERENCED, 0) = 1) then
            STATUS = 4;
        else
        begin
            delete from SCALES where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4; -- the failed statement is undone; nothing else ran
        end
        if (STATUS = 4) then
            update SCALES set IS_ACTIVE = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from SCALES where upper(NAME) = upper(:NAME) and ID <> :ID)) then
    begin
        STATUS = -1;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_SCALES_ID;
        insert into SCALES (ID, NAME, DESCRIPTION, AXIS_TO_WHEEL, IS_ACTIVE, CREATION_DATE, ID_AUTHOR,
                            EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :NAME, :DESCRIPTION, coalesce(:AXIS_TO_WHEEL, 0), 1, current_timestamp,
                    :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update SCALES set NAME = :NAME, DESCRIPTION = :DESCRIPTION,
            AXIS_TO_WHEEL = coalesce(:AXIS_TO_WHEEL, 0), EDIT_DATE = current_timestamp,
            ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

set term ; ^

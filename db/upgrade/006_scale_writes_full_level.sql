-- Scales are written only with full access to the settings, as licensee records are: a user
-- with level 9 sees the settings window but stores nothing from it.

set term ^ ;

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 deleted, 4 delete refused (a shipped row, ids
-- 1..300, or a scale something still refers to): deactivated instead; -1 refused: the name
-- exists, or the acting user has no full access to the settings (right 3, level 10: the
-- settings window stores nothing below it, and neither does the database).
create or alter procedure SCALE_INSERT_UPDATE (
    ID integer, NAME varchar(100), DESCRIPTION varchar(500), AXIS_TO_WHEEL smallint,
    ID_USER integer, IS_DELETED smallint)
returns (STATUS integer, NEW_ID integer)
as
declare variable LEVEL integer;
declare variable REFERENCED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    NAME = trim(NAME);
    DESCRIPTION = trim(DESCRIPTION);
    select ACCESS_LEVEL from USER_ACCESS_LEVEL(:ID_USER, 3) into :LEVEL;
    if (coalesce(LEVEL, 0) < 10) then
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

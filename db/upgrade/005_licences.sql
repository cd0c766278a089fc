-- Licensee records: the companies that use the program. The settings of a station name the
-- active one (LICENCE/ID_LICENCE); its data are printed on receipts and reports. A deleted record
-- is only marked, so that nothing a station still names disappears underneath it.

create table LICENCES (
    ID              D_ID not null primary key,
    NAME            D_NAME not null,
    ADDRESS         D_TEXT500,
    PHONE           D_TEXT100,
    LOCATION        D_TEXT100,
    IS_DELETED      D_FLAG,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);

create sequence GEN_LICENCES_ID start with 300;

set term ^ ;

-- The records not marked deleted, in the order they were made.
create or alter procedure LICENCE_SELECT_LIST
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, ADDRESS varchar(500), PHONE varchar(100),
         LOCATION varchar(100))
as
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, ADDRESS, PHONE, LOCATION
        from LICENCES
        where IS_DELETED = 0
        order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :ADDRESS, :PHONE,
             :LOCATION
    do
        suspend;
end^

-- STATUS 1 inserted (NEW_ID), 2 updated, 3 deleted (marked); -1 refused: the acting user has no
-- full access to the settings (right 3, level 10), or the record is a shipped one (ids 1..300)
-- that is never deleted. A record already marked deleted cannot be changed: E_ROW_MISSING.
create or alter procedure LICENCE_INSERT_UPDATE (
    ID integer, NAME varchar(100), ADDRESS varchar(500), LOCATION varchar(100),
    PHONE varchar(100), IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable LEVEL integer;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    select ACCESS_LEVEL from USER_ACCESS_LEVEL(:ID_USER, 3) into :LEVEL;
    if (coalesce(LEVEL, 0) < 10) then
    begin
        STATUS = -1;
        exit;
    end
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
        begin
            STATUS = -1;
            exit;
        end
        update LICENCES set IS_DELETED = 1, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID and IS_DELETED = 0;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 3;
        exit;
    end
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_LICENCES_ID;
        insert into LICENCES (ID, NAME, ADDRESS, PHONE, LOCATION, IS_DELETED, CREATION_DATE,
                              ID_AUTHOR, EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, trim(:NAME), trim(:ADDRESS), trim(:PHONE), trim(:LOCATION), 0,
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update LICENCES set NAME = trim(:NAME), ADDRESS = trim(:ADDRESS), PHONE = trim(:PHONE),
            LOCATION = trim(:LOCATION), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID and IS_DELETED = 0;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

set term ; ^

-- Every user may change their own password: before, the password was stored only for someone
-- who may edit users (right 6), so an operator with read-only access to the users could not
-- change the password they log in with. The program asks for the current password first.

set term ^ ;

-- STATUS 2 updated; -1 refused: no such user, an empty password, or the acting user neither is
-- that user (and enabled) nor may edit that user's row (right 6).
create or alter procedure USER_PASSWORD_UPDATE (ID integer, PASSW varchar(200), ID_USER integer)
returns (STATUS integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    STATUS = -1;
    if (not exists(select 1 from USERS where ID = :ID) or nullif(trim(PASSW), '') is null) then
        exit;
    if (ID = ID_USER) then
        ALLOWED = iif(exists(select 1 from USERS where ID = :ID and IS_ENABLED = 1), 1, 0);
    else
    begin
        select ID_AUTHOR from USERS where ID = :ID into :OWNER;
        select ALLOWED from USER_CAN_WRITE(:ID_USER, 6, :OWNER) into :ALLOWED;
    end
    if (ALLOWED = 0) then
        exit;
    update USERS set PASSW = trim(:PASSW), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    STATUS = 2;
end^

set term ; ^

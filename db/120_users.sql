-- Reading and writing operators, guarded by right 6 (owner: the row's stored author).
-- PASSW holds a salted password hash made by the program ("pbkdf2-sha256$..."); the program
-- checks passwords itself, and no list returns the hash.

set term ^ ;

create or alter procedure USER_SELECT_LIST
returns (ID integer, NAME varchar(102), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, FIRST_NAME varchar(50), SURNAME varchar(50),
         IS_ENABLED smallint, LOGIN varchar(50))
as
begin
    for select ID, coalesce(SURNAME, '') || ' ' || coalesce(FIRST_NAME, ''), CREATION_DATE, ID_AUTHOR,
               EDIT_DATE, ID_EDITOR, FIRST_NAME, SURNAME, IS_ENABLED, LOGIN
        from USERS order by ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :FIRST_NAME, :SURNAME,
             :IS_ENABLED, :LOGIN
    do
        suspend;
end^

-- What the login needs to check a password: NEW_ID -1 when no user has the login.
create or alter procedure USER_SELECT_BY_LOGIN (LOGIN varchar(50))
returns (NEW_ID integer, PASSW varchar(200), FIRST_NAME varchar(50), SURNAME varchar(50),
         IS_ENABLED smallint)
as
begin
    NEW_ID = -1;
    select first 1 ID, PASSW, FIRST_NAME, SURNAME, IS_ENABLED from USERS
        where upper(LOGIN) = upper(trim(:LOGIN))
        into :NEW_ID, :PASSW, :FIRST_NAME, :SURNAME, :IS_ENABLED;
end^

-- An empty PASSW keeps the stored password of an existing user.
create or alter procedure USER_INSERT_UPDATE (
    ID integer, FIRST_NAME varchar(50), SURNAME varchar(50), LOGIN varchar(50), PASSW varchar(200),
    IS_ENABLED smallint, IS_DELETED smallint, ID_USER integer)
returns (STATUS integer, NEW_ID integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    NEW_ID = 0;
    ID = coalesce(ID, 0);
    FIRST_NAME = trim(FIRST_NAME);
    SURNAME = trim(SURNAME);
    LOGIN = trim(LOGIN);
    PASSW = nullif(trim(PASSW), '');
    STATUS = -1;
    if (ID <> 0) then
        select ID_AUTHOR from USERS where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 6, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    if (coalesce(IS_DELETED, 0) = 1) then
    begin
        if (ID between 1 and 300) then
            exit;
        STATUS = 3;
        begin
            -- memberships go with the user (cascading key)
            delete from USERS where ID = :ID;
            when gdscode foreign_key do
                STATUS = 4;
        end
        if (STATUS = 4) then
            update USERS set IS_ENABLED = 0, EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
                where ID = :ID;
        exit;
    end
    if (exists(select 1 from USERS where upper(LOGIN) = upper(:LOGIN) and ID <> :ID)) then
        exit;
    if (ID = 0) then
    begin
        NEW_ID = next value for GEN_USERS_ID;
        insert into USERS (ID, FIRST_NAME, SURNAME, LOGIN, PASSW, IS_ENABLED, CREATION_DATE, ID_AUTHOR,
                           EDIT_DATE, ID_EDITOR)
            values (:NEW_ID, :FIRST_NAME, :SURNAME, :LOGIN, :PASSW, coalesce(:IS_ENABLED, 1),
                    current_timestamp, :ID_USER, current_timestamp, :ID_USER);
        STATUS = 1;
    end
    else
    begin
        update USERS set FIRST_NAME = :FIRST_NAME, SURNAME = :SURNAME, LOGIN = :LOGIN,
            PASSW = coalesce(:PASSW, PASSW), IS_ENABLED = coalesce(:IS_ENABLED, 1),
            EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
            where ID = :ID;
        if (row_count = 0) then
            exception E_ROW_MISSING;
        NEW_ID = ID;
        STATUS = 2;
    end
end^

-- Sets one user's password hash (the station set-up sets the administrator's).
create or alter procedure USER_PASSWORD_UPDATE (ID integer, PASSW varchar(200), ID_USER integer)
returns (STATUS integer)
as
declare variable OWNER integer;
declare variable ALLOWED smallint;
begin
    STATUS = -1;
    if (not exists(select 1 from USERS where ID = :ID) or nullif(trim(PASSW), '') is null) then
        exit;
    select ID_AUTHOR from USERS where ID = :ID into :OWNER;
    select ALLOWED from USER_CAN_WRITE(:ID_USER, 6, :OWNER) into :ALLOWED;
    if (ALLOWED = 0) then
        exit;
    update USERS set PASSW = trim(:PASSW), EDIT_DATE = current_timestamp, ID_EDITOR = :ID_USER
        where ID = :ID;
    STATUS = 2;
end^

-- Whether a user has a password at all (a new station's administrator has none).
create or alter procedure USER_HAS_PASSWORD (ID integer)
returns (HAS_PASSWORD smallint)
as
begin
    HAS_PASSWORD = 0;
    if (exists(select 1 from USERS where ID = :ID and coalesce(PASSW, '') <> '')) then
        HAS_PASSWORD = 1;
    suspend;
end^

set term ; ^

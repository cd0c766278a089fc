-- Operators. PASSW holds what the access layer stores for a password; a list never returns it
-- to a window.

create table USERS (
    ID              D_ID not null primary key,
    FIRST_NAME      D_TEXT50,
    SURNAME         D_TEXT50,
    LOGIN           D_TEXT50 not null,
    PASSW           varchar(200),
    IS_ENABLED      D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_USERS_LOGIN on USERS computed by (upper(LOGIN));

-- Keys 1..300 belong to the rows shipped with the database.
create sequence GEN_USERS_ID start with 300;

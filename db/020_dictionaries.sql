-- Dictionaries and their entries. Dictionaries 1..5 are the system lists (access groups, rights,
-- access levels, attribute data types, weight units); users' dictionaries start at 301.

create table DICTIONARIES (
    ID              D_ID not null primary key,
    NAME            D_NAME not null,
    IS_ACTIVE       D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_DICTIONARIES_NAME on DICTIONARIES computed by (upper(NAME));

create table DICTIONARY_ITEMS (
    ID              D_ID not null primary key,
    ID_DICTIONARY   D_ID not null references DICTIONARIES (ID) on delete cascade,
    NAME            D_NAME not null,
    IS_ACTIVE       D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create index IX_DICTIONARY_ITEMS_DICT on DICTIONARY_ITEMS (ID_DICTIONARY);

create sequence GEN_DICTIONARIES_ID start with 300;
create sequence GEN_DICTIONARY_ITEMS_ID start with 300;

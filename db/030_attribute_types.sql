-- The catalogue of attributes. Its data type is an entry of dictionary 4 (11..22); ID_KIND names
-- a dictionary (type 16) or an element type (type 21) and is null otherwise. Attribute type 13
-- is the vehicle number.

create table ATTRIBUTE_TYPES (
    ID                  D_ID not null primary key,
    NAME                D_NAME not null,
    IS_ACTIVE           D_FLAG default 1,
    ID_DICT_DATA_TYPE   D_ID not null references DICTIONARY_ITEMS (ID),
    ID_KIND             D_ID,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_ATTRIBUTE_TYPES_NAME on ATTRIBUTE_TYPES computed by (upper(NAME));

create sequence GEN_ATTRIBUTE_TYPES_ID start with 300;

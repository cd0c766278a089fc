-- Weighing types, element types, elements and what hangs on them.
-- Keys 1..300 are rows shipped with the database and are never deleted.
-- A row's own detail rows (links, values, files) go with it (on delete cascade), so one delete
-- statement removes both or, when other rows still refer to the row (a foreign key), neither:
-- the procedures then deactivate the row instead.

create table WEIGHT_TYPES (
    ID              D_ID not null primary key,
    NAME            D_NAME not null,
    IS_ACTIVE       D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_WEIGHT_TYPES_NAME on WEIGHT_TYPES computed by (upper(NAME));

-- The attributes a weighing type asks for, ordered by NUMBER_ON_LIST.
create table WEIGHT_ATTR_TYPES (
    ID                  D_ID not null primary key,
    ID_WEIGHTING_TYPE   D_ID not null references WEIGHT_TYPES (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    NUMBER_ON_LIST      integer,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_WEIGHT_ATTR_TYPES on WEIGHT_ATTR_TYPES (ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE);

-- The weighing types offered at a scale. ID_SCALE is a scale's key; the scales' own table
-- ties to it when it exists.
create table SCALE_WEIGHT_TYPES (
    ID                  D_ID not null primary key,
    ID_WEIGHTING_TYPE   D_ID not null references WEIGHT_TYPES (ID),
    ID_SCALE            D_ID not null,
    IS_ACTIVE           D_FLAG default 1,
    IS_DEFAULT          D_FLAG default 0,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_SCALE_WEIGHT_TYPES on SCALE_WEIGHT_TYPES (ID_SCALE, ID_WEIGHTING_TYPE);

create table ELEMENT_TYPES (
    ID              D_ID not null primary key,
    NAME            D_NAME not null,
    IS_ACTIVE       D_FLAG default 1,
    CREATION_DATE   D_STAMP default current_timestamp not null,
    ID_AUTHOR       D_ID,
    EDIT_DATE       D_STAMP,
    ID_EDITOR       D_ID
);
create unique index UX_ELEMENT_TYPES_NAME on ELEMENT_TYPES computed by (upper(NAME));

create table ELEM_ATTR_TYPES (
    ID                  D_ID not null primary key,
    ID_ELEMENT_TYPE     D_ID not null references ELEMENT_TYPES (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    NUMBER_ON_LIST      integer,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_ELEM_ATTR_TYPES on ELEM_ATTR_TYPES (ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE);

-- Element names are unique within their element type.
create table ELEMENTS (
    ID                  D_ID not null primary key,
    NAME                D_NAME not null,
    ID_ELEMENT_TYPE     D_ID not null references ELEMENT_TYPES (ID),
    IS_ACTIVE           D_FLAG default 1,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_ELEMENTS_NAME on ELEMENTS computed by (ID_ELEMENT_TYPE || '/' || upper(NAME));
create index IX_ELEMENTS_TYPE on ELEMENTS (ID_ELEMENT_TYPE);

-- One value per attribute of an element; exactly one value column (or none) is filled.
create table ELEM_ATTR_VALUES (
    ID                  D_ID not null primary key,
    ID_ELEMENT          D_ID not null references ELEMENTS (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    VALUE_ID_DICT_ITEM  D_ID references DICTIONARY_ITEMS (ID),
    VALUE_ID_ELEMENT    D_ID references ELEMENTS (ID),
    VALUE_TEXT_500      D_TEXT500,
    VALUE_TEXT_100      D_TEXT100,
    VALUE_BOOLEAN       smallint,
    VALUE_DATE          date,
    VALUE_TIME          time,
    VALUE_DATETIME      timestamp,
    VALUE_FLOAT         double precision,
    VALUE_INTEGER       integer,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create unique index UX_ELEM_ATTR_VALUES on ELEM_ATTR_VALUES (ID_ELEMENT, ID_ATTRIBUTE_TYPE);

create table ELEM_FILES (
    ID                  D_ID not null primary key,
    ID_ELEMENT          D_ID not null references ELEMENTS (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    NAME                D_NAME not null,
    DESCRIPTION         D_TEXT500,
    FILE_SIZE           integer,
    FILE_VALUE          D_BINARY,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_ELEM_FILES_ELEMENT on ELEM_FILES (ID_ELEMENT);

create table ELEM_PICTURES (
    ID                  D_ID not null primary key,
    ID_ELEMENT          D_ID not null references ELEMENTS (ID) on delete cascade,
    ID_ATTRIBUTE_TYPE   D_ID not null references ATTRIBUTE_TYPES (ID),
    NAME                D_NAME not null,
    DESCRIPTION         D_TEXT500,
    FILE_SIZE           integer,
    FILE_MINI_SIZE      integer,
    FILE_VALUE          D_BINARY,
    FILE_MINI_VALUE     D_BINARY,
    CREATION_DATE       D_STAMP default current_timestamp not null,
    ID_AUTHOR           D_ID,
    EDIT_DATE           D_STAMP,
    ID_EDITOR           D_ID
);
create index IX_ELEM_PICTURES_ELEMENT on ELEM_PICTURES (ID_ELEMENT);

create sequence GEN_WEIGHT_TYPES_ID start with 300;
create sequence GEN_WEIGHT_ATTR_TYPES_ID start with 300;
create sequence GEN_SCALE_WEIGHT_TYPES_ID start with 300;
create sequence GEN_ELEMENT_TYPES_ID start with 300;
create sequence GEN_ELEM_ATTR_TYPES_ID start with 300;
create sequence GEN_ELEMENTS_ID start with 300;
create sequence GEN_ELEM_ATTR_VALUES_ID start with 300;
create sequence GEN_ELEM_FILES_ID start with 300;
create sequence GEN_ELEM_PICTURES_ID start with 300;

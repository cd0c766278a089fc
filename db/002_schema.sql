-- What this database is: the program checks the marker before it adds anything to a database
-- it did not make. The row is written by the last script, so a database whose creation broke
-- off has no marker.

create table DB_SCHEMA (
    SCHEMA_NAME     D_TEXT50 not null,
    SCHEMA_VERSION  integer not null,
    CREATION_DATE   D_STAMP default current_timestamp not null
);

set term ^ ;

create or alter procedure DB_SCHEMA_SELECT
returns (SCHEMA_NAME varchar(50), SCHEMA_VERSION integer)
as
begin
    for select first 1 SCHEMA_NAME, SCHEMA_VERSION from DB_SCHEMA
        into :SCHEMA_NAME, :SCHEMA_VERSION
    do
        suspend;
end^

-- The default character set of the database; the program connects with it.
create or alter procedure DB_CHARSET_SELECT
returns (CHARSET varchar(63))
as
begin
    select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE into :CHARSET;
    suspend;
end^

set term ; ^

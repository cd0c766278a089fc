-- Domains shared by every table. Flags are 0/1, weights double precision, text UTF8
-- (the database's default character set).

create domain D_ID as integer;
create domain D_FLAG as smallint default 0 not null check (value in (0, 1));
create domain D_NAME as varchar(100);
create domain D_TEXT50 as varchar(50);
create domain D_TEXT100 as varchar(100);
create domain D_TEXT500 as varchar(500);
create domain D_STAMP as timestamp;
create domain D_WEIGHT as double precision;
create domain D_MEMO as blob sub_type text;
create domain D_BINARY as blob sub_type binary;

-- Raised by a write procedure asked to change a row that is not there.
create exception E_ROW_MISSING 'The row to change does not exist (deleted by another station?)';

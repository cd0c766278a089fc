-- The reads of a weighing receipt: one weighing by its id (without reading the whole list), and
-- its axles with both passes side by side.

set term ^ ;

-- The columns of WEIGHTING_SELECT_LIST for one weighing; no row when it does not exist.
create or alter procedure WEIGHTING_SELECT_ONE (ID_WEIGHTING integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, CREATION_DATE_2 timestamp, ID_AUTHOR_2 integer,
         ID_SCALE integer, ID_WEIGHTING_TYPE integer, WEIGHTING_KIND smallint,
         VALUE_GROSS double precision, VALUE_TARE double precision, VALUE_NET double precision,
         VALUE_REAL double precision, ID_UNIT integer, IS_DELETED smallint, IS_MODIFIED smallint,
         WEIGHTING_IDENT varchar(100))
as
begin
    for select ID, WEIGHTING_IDENT, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, CREATION_DATE_2,
               ID_AUTHOR_2, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_GROSS, VALUE_TARE,
               VALUE_NET, VALUE_REAL, ID_UNIT, IS_DELETED,
               iif(EDIT_DATE > dateadd(second, 1, coalesce(CREATION_DATE_2, CREATION_DATE)), 1, 0),
               WEIGHTING_IDENT
        from WEIGHTINGS
        where ID = :ID_WEIGHTING
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :CREATION_DATE_2,
             :ID_AUTHOR_2, :ID_SCALE, :ID_WEIGHTING_TYPE, :WEIGHTING_KIND, :VALUE_GROSS, :VALUE_TARE,
             :VALUE_NET, :VALUE_REAL, :ID_UNIT, :IS_DELETED, :IS_MODIFIED, :WEIGHTING_IDENT
    do
        suspend;
end^

-- One row per axle (wheel, channel) number of a weighing, in order: its weight in the first pass
-- and in the second; a pass without that number gives null.
create or alter procedure WEIGHTING_RECEIPT_AXES_SELECT (ID_WEIGHTING integer)
returns (AXIS_NUMBER integer, VALUE_REAL_1 double precision, VALUE_REAL_2 double precision)
as
begin
    for select AXIS_NUMBER,
               max(iif(WEIGHTING_NUMBER = 1, VALUE_REAL, null)),
               max(iif(WEIGHTING_NUMBER = 2, VALUE_REAL, null))
        from WEIGHT_AXES
        where ID_WEIGHTING = :ID_WEIGHTING and IS_DELETED = 0
        group by AXIS_NUMBER
        order by AXIS_NUMBER
        into :AXIS_NUMBER, :VALUE_REAL_1, :VALUE_REAL_2
    do
        suspend;
end^

set term ; ^

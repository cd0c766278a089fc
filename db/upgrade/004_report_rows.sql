-- The rows of weighing reports: per weighing of the period, first its built-in fields (negative
-- attribute ids), then its stored attribute values, the rows of one weighing together.

set term ^ ;

-- DATE_START / DATE_STOP: the period [start, stop), a null end is open. ID_SCALE_IN and
-- ID_WEIGHTING_TYPE_IN: 0 or null for all. WEIGHTING_KIND_IN: null for all kinds, else 0 axle,
-- 1 single, 2 double. Deleted weighings are not reported. The value is in the column of its data
-- type: VALUE_INT (integer, yes/no), VALUE_FLOAT (decimal), VALUE_DATE (date, date and time; a
-- time on 1899-12-30), VALUE_STR (texts, the dictionary entry's or element's name, the scale's
-- name), with VALUE_ID the dictionary entry's or element's id.
-- Built-in fields: -1 number (11), -6 scale name (17), -2 date 1 (14), -7 date 2 (14),
-- -5 weighing 1 / gross (12), -4 weighing 2 / tare (12), -3 net (12).
create or alter procedure REPORT_WEIGHTINGS_LIST_3 (DATE_START timestamp, DATE_STOP timestamp,
    ID_SCALE_IN integer, ID_WEIGHTING_TYPE_IN integer, WEIGHTING_KIND_IN smallint)
returns (ID_WEIGHTING integer, ID_ATTRIBUTE_TYPE integer, ID_DICT_DATA_TYPE integer,
         ID_SCALE integer, VALUE_INT integer, VALUE_FLOAT double precision, VALUE_DATE timestamp,
         VALUE_STR varchar(500), VALUE_ID integer)
as
declare variable W_DATE timestamp;
declare variable W_DATE_2 timestamp;
declare variable W_GROSS double precision;
declare variable W_TARE double precision;
declare variable W_NET double precision;
declare variable W_SCALE_NAME varchar(100);
begin
    for select w.ID, w.ID_SCALE, w.CREATION_DATE, w.CREATION_DATE_2, w.VALUE_GROSS, w.VALUE_TARE,
               w.VALUE_NET, s.NAME
        from WEIGHTINGS w
        left join SCALES s on s.ID = w.ID_SCALE
        where w.IS_DELETED = 0
          and (:DATE_START is null or w.CREATION_DATE >= :DATE_START)
          and (:DATE_STOP is null or w.CREATION_DATE < :DATE_STOP)
          and (coalesce(:ID_SCALE_IN, 0) = 0 or w.ID_SCALE = :ID_SCALE_IN)
          and (coalesce(:ID_WEIGHTING_TYPE_IN, 0) = 0 or w.ID_WEIGHTING_TYPE = :ID_WEIGHTING_TYPE_IN)
          and (:WEIGHTING_KIND_IN is null or w.WEIGHTING_KIND = :WEIGHTING_KIND_IN)
        order by w.CREATION_DATE, w.ID
        into :ID_WEIGHTING, :ID_SCALE, :W_DATE, :W_DATE_2, :W_GROSS, :W_TARE, :W_NET, :W_SCALE_NAME
    do
    begin
        VALUE_FLOAT = null; VALUE_DATE = null; VALUE_STR = null; VALUE_ID = null;
        ID_ATTRIBUTE_TYPE = -1; ID_DICT_DATA_TYPE = 11; VALUE_INT = ID_WEIGHTING;
        suspend;
        VALUE_INT = null;
        ID_ATTRIBUTE_TYPE = -6; ID_DICT_DATA_TYPE = 17; VALUE_STR = W_SCALE_NAME;
        suspend;
        VALUE_STR = null;
        ID_ATTRIBUTE_TYPE = -2; ID_DICT_DATA_TYPE = 14; VALUE_DATE = W_DATE;
        suspend;
        ID_ATTRIBUTE_TYPE = -7; VALUE_DATE = W_DATE_2;
        suspend;
        VALUE_DATE = null;
        ID_ATTRIBUTE_TYPE = -5; ID_DICT_DATA_TYPE = 12; VALUE_FLOAT = W_GROSS;
        suspend;
        ID_ATTRIBUTE_TYPE = -4; VALUE_FLOAT = W_TARE;
        suspend;
        ID_ATTRIBUTE_TYPE = -3; VALUE_FLOAT = W_NET;
        suspend;
        for select v.ID_ATTRIBUTE_TYPE, a.ID_DICT_DATA_TYPE,
                   iif(a.ID_DICT_DATA_TYPE = 19, v.VALUE_BOOLEAN, v.VALUE_INTEGER),
                   v.VALUE_FLOAT,
                   case a.ID_DICT_DATA_TYPE
                       when 13 then cast(v.VALUE_DATE as timestamp)
                       when 14 then v.VALUE_DATETIME
                       when 15 then cast('1899-12-30' as date) + v.VALUE_TIME
                   end,
                   case a.ID_DICT_DATA_TYPE
                       when 16 then d.NAME
                       when 21 then e.NAME
                       when 17 then v.VALUE_TEXT_100
                       when 18 then v.VALUE_TEXT_500
                   end,
                   coalesce(v.VALUE_ID_DICT_ITEM, v.VALUE_ID_ELEMENT)
            from WEIGHT_ATTR_VALUES v
            join ATTRIBUTE_TYPES a on a.ID = v.ID_ATTRIBUTE_TYPE
            left join DICTIONARY_ITEMS d on d.ID = v.VALUE_ID_DICT_ITEM
            left join ELEMENTS e on e.ID = v.VALUE_ID_ELEMENT
            where v.ID_WEIGHTING = :ID_WEIGHTING and v.IS_DELETED = 0
            order by v.ID_ATTRIBUTE_TYPE, v.ID
            into :ID_ATTRIBUTE_TYPE, :ID_DICT_DATA_TYPE, :VALUE_INT, :VALUE_FLOAT, :VALUE_DATE,
                 :VALUE_STR, :VALUE_ID
        do
            suspend;
    end
end^

set term ; ^

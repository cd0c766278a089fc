-- Rows of the search windows: the elements of one type with up to four attribute values as
-- texts, and the weighings of a scale by their vehicle identification.

set term ^ ;

-- ADDITIONAL_1..4: the first four value attributes of the element's type (files and pictures
-- carry no value and are skipped), in the type's order, as texts; dictionary entries and
-- elements by their names. Contractors (type 1) list code, address, town and tax number in
-- that order, products (type 2) their code first.
create or alter procedure ELEM_SELECT_SEARCHER_LIST (ID_ELEM_TYPE_IN integer, ONLY_ACTIVE smallint)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, ID_AUTHOR integer,
         EDIT_DATE timestamp, ID_EDITOR integer, IS_ACTIVE smallint,
         ADDITIONAL_1 varchar(500), ADDITIONAL_2 varchar(500), ADDITIONAL_3 varchar(500),
         ADDITIONAL_4 varchar(500))
as
declare variable K integer;
declare variable VALUE_TEXT varchar(500);
begin
    for select ID, NAME, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR, IS_ACTIVE
        from ELEMENTS
        where ID_ELEMENT_TYPE = :ID_ELEM_TYPE_IN
          and (coalesce(:ONLY_ACTIVE, 0) = 0 or IS_ACTIVE = 1)
        order by upper(NAME), ID
        into :ID, :NAME, :CREATION_DATE, :ID_AUTHOR, :EDIT_DATE, :ID_EDITOR, :IS_ACTIVE
    do
    begin
        ADDITIONAL_1 = null;
        ADDITIONAL_2 = null;
        ADDITIONAL_3 = null;
        ADDITIONAL_4 = null;
        K = 0;
        for select case a.ID_DICT_DATA_TYPE
                       when 11 then cast(v.VALUE_INTEGER as varchar(20))
                       when 12 then cast(v.VALUE_FLOAT as varchar(30))
                       when 13 then cast(v.VALUE_DATE as varchar(20))
                       when 14 then cast(v.VALUE_DATETIME as varchar(30))
                       when 15 then cast(v.VALUE_TIME as varchar(20))
                       when 16 then d.NAME
                       when 17 then v.VALUE_TEXT_100
                       when 18 then v.VALUE_TEXT_500
                       when 19 then cast(v.VALUE_BOOLEAN as varchar(1))
                       when 21 then e.NAME
                   end
            from ELEM_ATTR_TYPES l
            join ATTRIBUTE_TYPES a on a.ID = l.ID_ATTRIBUTE_TYPE
            left join ELEM_ATTR_VALUES v on v.ID_ELEMENT = :ID and v.ID_ATTRIBUTE_TYPE = l.ID_ATTRIBUTE_TYPE
            left join DICTIONARY_ITEMS d on d.ID = v.VALUE_ID_DICT_ITEM
            left join ELEMENTS e on e.ID = v.VALUE_ID_ELEMENT
            where l.ID_ELEMENT_TYPE = :ID_ELEM_TYPE_IN and a.ID_DICT_DATA_TYPE not in (20, 22)
            order by l.NUMBER_ON_LIST nulls last, l.ID
            into :VALUE_TEXT
        do
        begin
            K = K + 1;
            if (K = 1) then ADDITIONAL_1 = VALUE_TEXT;
            else if (K = 2) then ADDITIONAL_2 = VALUE_TEXT;
            else if (K = 3) then ADDITIONAL_3 = VALUE_TEXT;
            else if (K = 4) then ADDITIONAL_4 = VALUE_TEXT;
            else break;
        end
        suspend;
    end
end^

-- KIND 2: the first passes of double weighings at the scale that still owe their second;
-- KIND 0 (and any other): every weighing of the scale that is not deleted. Newest first.
create or alter procedure WEIGHTING_IDENT_SELECT (ID_SCALE integer, KIND integer)
returns (ID integer, NAME varchar(100), CREATION_DATE timestamp, WEIGHTING_TYPE varchar(100),
         WEIGHTING_KIND smallint)
as
begin
    for select w.ID, w.WEIGHTING_IDENT, w.CREATION_DATE, t.NAME, w.WEIGHTING_KIND
        from WEIGHTINGS w
        left join WEIGHT_TYPES t on t.ID = w.ID_WEIGHTING_TYPE
        where w.ID_SCALE = :ID_SCALE and w.IS_DELETED = 0
          and (coalesce(:KIND, 0) <> 2 or (w.WEIGHTING_KIND = 2 and w.ID_AUTHOR_2 is null))
        order by w.CREATION_DATE desc, w.ID desc
        into :ID, :NAME, :CREATION_DATE, :WEIGHTING_TYPE, :WEIGHTING_KIND
    do
        suspend;
end^

set term ; ^

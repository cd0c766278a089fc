-- Rows shipped with every database (keys 1..300). The program relies on their ids, not on
-- their names; the names may be translated by an installer.

-- The built-in administrator: full access whatever the groups say. It has no password here;
-- the station's installer sets one (no password is built into the program).
insert into USERS (ID, FIRST_NAME, SURNAME, LOGIN, PASSW, IS_ENABLED, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (1, 'Administrator', 'System', 'admin', null, 1, 1, current_timestamp, 1);

insert into DICTIONARIES (ID, NAME, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (1, 'Grupy dostępu', 1, 1, current_timestamp, 1);
insert into DICTIONARIES (ID, NAME, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (2, 'Uprawnienia', 1, 1, current_timestamp, 1);
insert into DICTIONARIES (ID, NAME, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (3, 'Poziomy dostępu', 1, 1, current_timestamp, 1);
insert into DICTIONARIES (ID, NAME, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (4, 'Typy danych atrybutów', 1, 1, current_timestamp, 1);
insert into DICTIONARIES (ID, NAME, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, ID_EDITOR)
    values (5, 'Jednostki wagi', 1, 1, current_timestamp, 1);

-- Dictionary 1: access groups 1 and 2 are built in.
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (1, 1, 'Administratorzy', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (2, 1, 'Operatorzy', 1);

-- Dictionary 2: rights; the entry id is the right number the program checks.
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (3, 2, 'Ustawienia', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (4, 2, 'Słowniki', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (5, 2, 'Prawa dostępu', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (6, 2, 'Użytkownicy', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (43, 2, 'Ważenia', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (44, 2, 'Raporty', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (45, 2, 'Elementy', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (46, 2, 'Typy elementów i atrybuty', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (47, 2, 'Typy ważeń', 1);

-- Dictionary 3: access levels; the entry id is the level.
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (7, 3, 'Brak dostępu', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (8, 3, 'Tylko odczyt', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (9, 3, 'Własne rekordy', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (10, 3, 'Pełny dostęp', 1);

-- Dictionary 4: attribute data types; the entry id is the data type.
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (11, 4, 'Liczba całkowita', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (12, 4, 'Liczba dziesiętna', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (13, 4, 'Data', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (14, 4, 'Data i czas', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (15, 4, 'Czas', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (16, 4, 'Element słownika', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (17, 4, 'Tekst krótki', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (18, 4, 'Tekst długi', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (19, 4, 'Tak/Nie', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (20, 4, 'Plik', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (21, 4, 'Element', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (22, 4, 'Obraz', 1);

-- Dictionary 5: weight units of scales.
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (23, 5, 'kg', 1);
insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (24, 5, 't', 1);

-- Attribute type 13: the vehicle number, a short text.
insert into ATTRIBUTE_TYPES (ID, NAME, IS_ACTIVE, ID_DICT_DATA_TYPE, ID_KIND, ID_AUTHOR)
    values (13, 'Numer rejestracyjny', 1, 17, null, 1);

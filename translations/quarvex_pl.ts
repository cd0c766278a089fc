<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtExecSqlManager_001">
        <source>Not connected to database!</source>
        <translation>Brak połączenia z bazą danych!</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filtrowanie</translation>
    </message>
    <message id="strtxtFormExecSql_001">
        <source>SQL succeeded</source>
        <translation>SQL wykonany poprawnie</translation>
    </message>
    <message id="strtxtFormExecSql_002">
        <source>SQL failed</source>
        <translation>Błąd wykonania SQL</translation>
    </message>
    <message id="strtxtFormExecSql_006">
        <source>Script succeeded</source>
        <translation>Skrypt wykonany poprawnie</translation>
    </message>
    <message id="strtxtFormExecSql_007">
        <source>Script failed</source>
        <translation>Błąd wykonania skryptu</translation>
    </message>
    <message id="strtxtFormMainQuarvex_001">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message id="strtxtFormMainQuarvex_002">
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message id="strtxtFormMainQuarvex_003">
        <source>SQL %d</source>
        <translation>SQL %d</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
</context>
<context>
    <name>TFormExecSQL</name>
    <message>
        <source>Any file (*)</source>
        <translation>Dowolny plik (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Commit transaction</source>
        <translation>Zatwierdź transakcję</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>Wykonaj SQL</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Wykonaj skrypt</translation>
    </message>
    <message>
        <source>List the columns of every table with their types and keys</source>
        <translation>Pokaż kolumny wszystkich tabel z ich typami i kluczami</translation>
    </message>
    <message>
        <source>Load statements from a file into the editor</source>
        <translation>Wczytaj polecenia z pliku do edytora</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Otwórz plik...</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>Wycofaj</translation>
    </message>
    <message>
        <source>Rollback transaction</source>
        <translation>Wycofaj transakcję</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Wiersze: %1</translation>
    </message>
    <message>
        <source>Rows: %1, more follow when scrolled</source>
        <translation>Wiersze: %1, kolejne po przewinięciu</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Wykonaj zaznaczony tekst, a gdy nic nie zaznaczono – cały tekst</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Wykonaj tekst jako skrypt: polecenia zakończone średnikami, wszystkie albo żadne</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Wykonywanie...</translation>
    </message>
    <message>
        <source>SQL file (*.sql)</source>
        <translation>Plik SQL (*.sql)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save the editor's statements to a file</source>
        <translation>Zapisz polecenia z edytora do pliku</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Stop the running statement (Esc)</source>
        <translation>Przerwij wykonywane polecenie (Esc)</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Lista tabel</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>shown: %1</source>
        <translation>widoczne: %1</translation>
    </message>
</context>
<context>
    <name>TFormMainQuarvex</name>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Active tab</source>
        <translation>Aktywna zakładka</translation>
    </message>
    <message>
        <source>Add new tab</source>
        <translation>Dodaj nową zakładkę</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Close this console window</source>
        <translation>Zamknij to okno konsoli</translation>
    </message>
    <message>
        <source>Commit changes</source>
        <translation>Zatwierdź zmiany</translation>
    </message>
    <message>
        <source>Commit the transaction of the active tab</source>
        <translation>Zatwierdź transakcję aktywnej zakładki</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>Wykonaj SQL</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Wykonaj skrypt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>List the columns of every table in the active tab</source>
        <translation>Pokaż w aktywnej zakładce kolumny wszystkich tabel</translation>
    </message>
    <message>
        <source>Load statements from a file into the active tab</source>
        <translation>Wczytaj polecenia z pliku do aktywnej zakładki</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open one more SQL tab with its own transaction</source>
        <translation>Otwórz kolejną zakładkę SQL z własną transakcją</translation>
    </message>
    <message>
        <source>Roll back the transaction of the active tab</source>
        <translation>Wycofaj transakcję aktywnej zakładki</translation>
    </message>
    <message>
        <source>Rollback changes</source>
        <translation>Wycofaj zmiany</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Wykonaj zaznaczony tekst, a gdy nic nie zaznaczono – cały tekst</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Wykonaj tekst jako skrypt: polecenia zakończone średnikami, wszystkie albo żadne</translation>
    </message>
    <message>
        <source>SQL console</source>
        <translation>Konsola SQL</translation>
    </message>
    <message>
        <source>Save the statements of the active tab to a file</source>
        <translation>Zapisz polecenia aktywnej zakładki do pliku</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Lista tabel</translation>
    </message>
</context>
</TS>

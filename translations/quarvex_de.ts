<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtExecSqlManager_001">
        <source>Not connected to database!</source>
        <translation>Keine Verbindung zur Datenbank!</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filter</translation>
    </message>
    <message id="strtxtFormExecSql_001">
        <source>SQL succeeded</source>
        <translation>SQL erfolgreich ausgeführt</translation>
    </message>
    <message id="strtxtFormExecSql_002">
        <source>SQL failed</source>
        <translation>SQL fehlgeschlagen</translation>
    </message>
    <message id="strtxtFormExecSql_006">
        <source>Script succeeded</source>
        <translation>Skript erfolgreich ausgeführt</translation>
    </message>
    <message id="strtxtFormExecSql_007">
        <source>Script failed</source>
        <translation>Skript fehlgeschlagen</translation>
    </message>
    <message id="strtxtFormMainQuarvex_001">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="strtxtFormMainQuarvex_002">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="strtxtFormMainQuarvex_003">
        <source>SQL %d</source>
        <translation>SQL %d</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>TFormExecSQL</name>
    <message>
        <source>Any file (*)</source>
        <translation>Beliebige Datei (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Commit transaction</source>
        <translation>Transaktion bestätigen</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>SQL ausführen</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>List the columns of every table with their types and keys</source>
        <translation>Die Spalten aller Tabellen mit Typen und Schlüsseln auflisten</translation>
    </message>
    <message>
        <source>Load statements from a file into the editor</source>
        <translation>Anweisungen aus einer Datei in den Editor laden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Rollback transaction</source>
        <translation>Transaktion zurücknehmen</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <source>Rows: %1, more follow when scrolled</source>
        <translation>Zeilen: %1, weitere beim Blättern</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Den markierten Text ausführen, ohne Markierung den ganzen Text</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Den Text als Skript ausführen: Anweisungen mit Semikolon am Ende, alle oder keine</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Wird ausgeführt...</translation>
    </message>
    <message>
        <source>SQL file (*.sql)</source>
        <translation>SQL-Datei (*.sql)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the editor's statements to a file</source>
        <translation>Die Anweisungen des Editors in einer Datei speichern</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Stop the running statement (Esc)</source>
        <translation>Die laufende Anweisung abbrechen (Esc)</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Tabellenliste</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>shown: %1</source>
        <translation>angezeigt: %1</translation>
    </message>
</context>
<context>
    <name>TFormMainQuarvex</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Active tab</source>
        <translation>Aktive Registerkarte</translation>
    </message>
    <message>
        <source>Add new tab</source>
        <translation>Neue Registerkarte</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Close this console window</source>
        <translation>Dieses Konsolenfenster schließen</translation>
    </message>
    <message>
        <source>Commit changes</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Commit the transaction of the active tab</source>
        <translation>Die Transaktion der aktiven Registerkarte bestätigen</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>SQL ausführen</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>List the columns of every table in the active tab</source>
        <translation>Die Spalten aller Tabellen in der aktiven Registerkarte auflisten</translation>
    </message>
    <message>
        <source>Load statements from a file into the active tab</source>
        <translation>Anweisungen aus einer Datei in die aktive Registerkarte laden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open one more SQL tab with its own transaction</source>
        <translation>Eine weitere SQL-Registerkarte mit eigener Transaktion öffnen</translation>
    </message>
    <message>
        <source>Roll back the transaction of the active tab</source>
        <translation>Die Transaktion der aktiven Registerkarte zurücknehmen</translation>
    </message>
    <message>
        <source>Rollback changes</source>
        <translation>Änderungen zurücknehmen</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Den markierten Text ausführen, ohne Markierung den ganzen Text</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Den Text als Skript ausführen: Anweisungen mit Semikolon am Ende, alle oder keine</translation>
    </message>
    <message>
        <source>SQL console</source>
        <translation>SQL-Konsole</translation>
    </message>
    <message>
        <source>Save the statements of the active tab to a file</source>
        <translation>Die Anweisungen der aktiven Registerkarte in einer Datei speichern</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Tabellenliste</translation>
    </message>
</context>
</TS>

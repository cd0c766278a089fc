<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtExecSqlManager_001">
        <source>Not connected to database!</source>
        <translation>Not connected to database!</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filtering</translation>
    </message>
    <message id="strtxtFormExecSql_001">
        <source>SQL succeeded</source>
        <translation>SQL succeeded</translation>
    </message>
    <message id="strtxtFormExecSql_002">
        <source>SQL failed</source>
        <translation>SQL failed</translation>
    </message>
    <message id="strtxtFormExecSql_006">
        <source>Script succeeded</source>
        <translation>Script succeeded</translation>
    </message>
    <message id="strtxtFormExecSql_007">
        <source>Script failed</source>
        <translation>Script failed</translation>
    </message>
    <message id="strtxtFormMainQuarvex_001">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="strtxtFormMainQuarvex_002">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="strtxtFormMainQuarvex_003">
        <source>SQL %d</source>
        <translation>SQL %d</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>TFormExecSQL</name>
    <message>
        <source>Any file (*)</source>
        <translation>Any file (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Commit</translation>
    </message>
    <message>
        <source>Commit transaction</source>
        <translation>Commit transaction</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>Execute SQL</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Execute script</translation>
    </message>
    <message>
        <source>List the columns of every table with their types and keys</source>
        <translation>List the columns of every table with their types and keys</translation>
    </message>
    <message>
        <source>Load statements from a file into the editor</source>
        <translation>Load statements from a file into the editor</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>Rollback</translation>
    </message>
    <message>
        <source>Rollback transaction</source>
        <translation>Rollback transaction</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source>Rows: %1, more follow when scrolled</source>
        <translation>Rows: %1, more follow when scrolled</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Run the selected text, or the whole text when nothing is selected</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Run the text as a script: statements ended by semicolons, all or none</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Running...</translation>
    </message>
    <message>
        <source>SQL file (*.sql)</source>
        <translation>SQL file (*.sql)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Save the editor's statements to a file</source>
        <translation>Save the editor's statements to a file</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Stop the running statement (Esc)</source>
        <translation>Stop the running statement (Esc)</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Table list</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>The file could not be read: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <source>shown: %1</source>
        <translation>shown: %1</translation>
    </message>
</context>
<context>
    <name>TFormMainQuarvex</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Active tab</source>
        <translation>Active tab</translation>
    </message>
    <message>
        <source>Add new tab</source>
        <translation>Add new tab</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Close application</translation>
    </message>
    <message>
        <source>Close this console window</source>
        <translation>Close this console window</translation>
    </message>
    <message>
        <source>Commit changes</source>
        <translation>Commit changes</translation>
    </message>
    <message>
        <source>Commit the transaction of the active tab</source>
        <translation>Commit the transaction of the active tab</translation>
    </message>
    <message>
        <source>Execute SQL</source>
        <translation>Execute SQL</translation>
    </message>
    <message>
        <source>Execute script</source>
        <translation>Execute script</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>List the columns of every table in the active tab</source>
        <translation>List the columns of every table in the active tab</translation>
    </message>
    <message>
        <source>Load statements from a file into the active tab</source>
        <translation>Load statements from a file into the active tab</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open one more SQL tab with its own transaction</source>
        <translation>Open one more SQL tab with its own transaction</translation>
    </message>
    <message>
        <source>Roll back the transaction of the active tab</source>
        <translation>Roll back the transaction of the active tab</translation>
    </message>
    <message>
        <source>Rollback changes</source>
        <translation>Rollback changes</translation>
    </message>
    <message>
        <source>Run the selected text, or the whole text when nothing is selected</source>
        <translation>Run the selected text, or the whole text when nothing is selected</translation>
    </message>
    <message>
        <source>Run the text as a script: statements ended by semicolons, all or none</source>
        <translation>Run the text as a script: statements ended by semicolons, all or none</translation>
    </message>
    <message>
        <source>SQL console</source>
        <translation>SQL console</translation>
    </message>
    <message>
        <source>Save the statements of the active tab to a file</source>
        <translation>Save the statements of the active tab to a file</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Table list</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtBeyondRangeInfo">
        <source>Weight value exceeds scale range</source>
        <translation>Weight value exceeds scale range</translation>
    </message>
    <message id="strtxtBoolAsTextFalse">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="strtxtBoolAsTextTrue">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="strtxtCOM_Open_Error">
        <source>An error has occurred while attempting to open port %s. Check that the port is not used by another program</source>
        <translation>An error has occurred while attempting to open port %s. Check that the port is not used by another program</translation>
    </message>
    <message id="strtxtComponentSizeBig">
        <source>Big</source>
        <translation>Big</translation>
    </message>
    <message id="strtxtComponentSizeMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="strtxtComponentSizeSmall">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="strtxtDataFolderNotInGroup">
        <source>The station's data folder %1 belongs to the group &quot;%2&quot;, and this user (%3) is not in it, so the program cannot use it. An administrator adds the user with: sudo adduser %3 %2 - then log out and in again.</source>
        <translation>The station's data folder %1 belongs to the group &quot;%2&quot;, and this user (%3) is not in it, so the program cannot use it. An administrator adds the user with: sudo adduser %3 %2 - then log out and in again.</translation>
    </message>
    <message id="strtxtDatabaseInUse">
        <source>The database %s is open in another program (a second Ortavel or a database tool), which keeps it for itself. Close that program and start Ortavel again.</source>
        <translation>The database %s is open in another program (a second Ortavel or a database tool), which keeps it for itself. Close that program and start Ortavel again.</translation>
    </message>
    <message id="strtxtDatabaseInUseStatus">
        <source>Open in another program</source>
        <translation>Open in another program</translation>
    </message>
    <message id="strtxtDatabaseNewerSchema">
        <source>The database %1 was upgraded for a newer Ortavel (schema version %2; this program works with version %3). Nothing was changed. Install that newer Ortavel on this station.</source>
        <translation>The database %1 was upgraded for a newer Ortavel (schema version %2; this program works with version %3). Nothing was changed. Install that newer Ortavel on this station.</translation>
    </message>
    <message id="strtxtDatabaseNewerStatus">
        <source>Made for a newer Ortavel</source>
        <translation>Made for a newer Ortavel</translation>
    </message>
    <message id="strtxtDatabaseOlderSchema">
        <source>The database %1 has the schema of an older Ortavel (version %2; this program works with version %3). Nothing was changed. Upgrade it with ortavel-setup, which makes a backup first:
ortavel-setup --data-dir &quot;%4&quot;</source>
        <translation>The database %1 has the schema of an older Ortavel (version %2; this program works with version %3). Nothing was changed. Upgrade it with ortavel-setup, which makes a backup first:
ortavel-setup --data-dir &quot;%4&quot;</translation>
    </message>
    <message id="strtxtDatabaseOlderStatus">
        <source>Needs an upgrade</source>
        <translation>Needs an upgrade</translation>
    </message>
    <message id="strtxtDeactivationMessage001">
        <source>Elements being deleted are linked to database - deleting refused! Elements have been deactivated.</source>
        <translation>Elements being deleted are linked to database - deleting refused! Elements have been deactivated.</translation>
    </message>
    <message id="strtxtDeactivationMessage002">
        <source>There is no possibility to delete element - links to database! Element has been deactivated.</source>
        <translation>There is no possibility to delete element - links to database! Element has been deactivated.</translation>
    </message>
    <message id="strtxtDeleteMessage001">
        <source>Select element which you want to delete</source>
        <translation>Select element which you want to delete</translation>
    </message>
    <message id="strtxtExportComma">
        <source>Comma [,]</source>
        <translation>Comma [,]</translation>
    </message>
    <message id="strtxtExportSemicolon">
        <source>Semicolon [;]</source>
        <translation>Semicolon [;]</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filtering</translation>
    </message>
    <message id="strtxtFormAccessRights001">
        <source>Select element on user list!</source>
        <translation>Select element on user list!</translation>
    </message>
    <message id="strtxtFormAppMesssages001">
        <source>Error…</source>
        <translation>Error…</translation>
    </message>
    <message id="strtxtFormAppMesssages002">
        <source>Information…</source>
        <translation>Information…</translation>
    </message>
    <message id="strtxtFormAppMesssages003">
        <source>Question…</source>
        <translation>Question…</translation>
    </message>
    <message id="strtxtFormAppMesssages004">
        <source>Warning…</source>
        <translation>Warning…</translation>
    </message>
    <message id="strtxtFormElement001">
        <source>Element %s</source>
        <translation>Element %s</translation>
    </message>
    <message id="strtxtFormElement002">
        <source>New element…</source>
        <translation>New element…</translation>
    </message>
    <message id="strtxtFormElement003">
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message id="strtxtFormElement004">
        <source>Pictures (*.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message id="strtxtFormElementTypes001">
        <source>To add selected attribute, first you have to save it</source>
        <translation>To add selected attribute, first you have to save it</translation>
    </message>
    <message id="strtxtFormElementTypes002">
        <source>Select element on attribute list!</source>
        <translation>Select element on attribute list!</translation>
    </message>
    <message id="strtxtFormElementTypes003">
        <source>Select attribute on elements list!</source>
        <translation>Select attribute on elements list!</translation>
    </message>
    <message id="strtxtFormInputText001">
        <source>Field can not be empty!</source>
        <translation>Field can not be empty!</translation>
    </message>
    <message id="strtxtFormMain001">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="strtxtFormMain002">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="strtxtFormMain003">
        <source>Not logged in</source>
        <translation>Not logged in</translation>
    </message>
    <message id="strtxtFormMain004">
        <source>To open settings window you have to close all open windows. Would you like to close all windows automatically?</source>
        <translation>To open settings window you have to close all open windows. Would you like to close all windows automatically?</translation>
    </message>
    <message id="strtxtFormMain005">
        <source>Element type - %s</source>
        <translation>Element type - %s</translation>
    </message>
    <message id="strtxtFormMain006">
        <source>You have no access to open module!</source>
        <translation>You have no access to open module!</translation>
    </message>
    <message id="strtxtFormMain007">
        <source>You have no access to edit dictionary!</source>
        <translation>You have no access to edit dictionary!</translation>
    </message>
    <message id="strtxtFormMain008">
        <source>You have no access to edit elements!</source>
        <translation>You have no access to edit elements!</translation>
    </message>
    <message id="strtxtFormMain009">
        <source>You have no access to this function!</source>
        <translation>You have no access to this function!</translation>
    </message>
    <message id="strtxtFormMain010">
        <source>Local database</source>
        <translation>Local database</translation>
    </message>
    <message id="strtxtFormMain011">
        <source>Remote database</source>
        <translation>Remote database</translation>
    </message>
    <message id="strtxtFormOneCameraSettings001">
        <source>Select the source!</source>
        <translation>Select the source!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings002">
        <source>Select the size!</source>
        <translation>Select the size!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings003">
        <source>Select the input!</source>
        <translation>Select the input!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings004">
        <source>Select the standard!</source>
        <translation>Select the standard!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings001">
        <source>File size exceeds 500 KB!</source>
        <translation>File size exceeds 500 KB!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings002">
        <source>An error has occurred while downloading the file!</source>
        <translation>An error has occurred while downloading the file!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings019">
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message id="strtxtFormOneScaleSettings020">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="strtxtFormReportCreator001">
        <source>Indicate at least %d field to report!</source>
        <translation>Indicate at least %d field to report!</translation>
    </message>
    <message id="strtxtFormReportCreator002">
        <source>%d fields are selected. Cannot select more than %d!</source>
        <translation>%d fields are selected. Cannot select more than %d!</translation>
    </message>
    <message id="strtxtFormReportCreator003">
        <source>Weighings report </source>
        <translation>Weighings report </translation>
    </message>
    <message id="strtxtFormReportCreator004">
        <source>Step 1 of 3</source>
        <translation>Step 1 of 3</translation>
    </message>
    <message id="strtxtFormReportCreator005">
        <source>Step 2 of 3</source>
        <translation>Step 2 of 3</translation>
    </message>
    <message id="strtxtFormReportCreator006">
        <source>Step 3 of 3</source>
        <translation>Step 3 of 3</translation>
    </message>
    <message id="strtxtFormReportCreator007">
        <source>Enter the template name</source>
        <translation>Enter the template name</translation>
    </message>
    <message id="strtxtFormReportCreator008">
        <source>Template was saved</source>
        <translation>Template was saved</translation>
    </message>
    <message id="strtxtFormReportCreator009">
        <source>Error while saving template!</source>
        <translation>Error while saving template!</translation>
    </message>
    <message id="strtxtFormReportCreator010">
        <source>Show report in menu</source>
        <translation>Show report in menu</translation>
    </message>
    <message id="strtxtFormReportCreator011">
        <source>Change of report date enabled</source>
        <translation>Change of report date enabled</translation>
    </message>
    <message id="strtxtFormScale001">
        <source>WEIGHING OK</source>
        <translation>WEIGHING OK</translation>
    </message>
    <message id="strtxtFormScale002">
        <source>An error has occurred during the process of weighing!</source>
        <translation>An error has occurred during the process of weighing!</translation>
    </message>
    <message id="strtxtFormScale011">
        <source>%s - please wait, weighing in progress</source>
        <translation>%s - please wait, weighing in progress</translation>
    </message>
    <message id="strtxtFormScale012">
        <source>Axle</source>
        <translation>Axle</translation>
    </message>
    <message id="strtxtFormScale013">
        <source>Select the type of weighing!</source>
        <translation>Select the type of weighing!</translation>
    </message>
    <message id="strtxtFormScale014">
        <source>WEIGHING SINGLE</source>
        <translation>WEIGHING SINGLE</translation>
    </message>
    <message id="strtxtFormScale015">
        <source>DOUBLE WEIGHING - FIRST</source>
        <translation>DOUBLE WEIGHING - FIRST</translation>
    </message>
    <message id="strtxtFormScale016">
        <source>DOUBLE WEIGHING - SECOND for %s</source>
        <translation>DOUBLE WEIGHING - SECOND for %s</translation>
    </message>
    <message id="strtxtFormScale017">
        <source> (TEST)</source>
        <translation> (TEST)</translation>
    </message>
    <message id="strtxtFormScale018">
        <source>WEIGHING AXIAL</source>
        <translation>WEIGHING AXIAL</translation>
    </message>
    <message id="strtxtFormScale019">
        <source>SAVING DISABLED</source>
        <translation>SAVING DISABLED</translation>
    </message>
    <message id="strtxtFormScale020">
        <source>SAVING ENABLED</source>
        <translation>SAVING ENABLED</translation>
    </message>
    <message id="strtxtFormScale021">
        <source>Wrong measurement! No axle weighing.</source>
        <translation>Wrong measurement! No axle weighing.</translation>
    </message>
    <message id="strtxtFormScale022">
        <source>Weighing interrupted!</source>
        <translation>Weighing interrupted!</translation>
    </message>
    <message id="strtxtFormScale023">
        <source>Weighing time exceeded!</source>
        <translation>Weighing time exceeded!</translation>
    </message>
    <message id="strtxtFormScale024">
        <source>Weighing Error!</source>
        <translation>Weighing Error!</translation>
    </message>
    <message id="strtxtFormScale025">
        <source>Weighing OK</source>
        <translation>Weighing OK</translation>
    </message>
    <message id="strtxtFormScale026">
        <source>Port COM Error!</source>
        <translation>Port COM Error!</translation>
    </message>
    <message id="strtxtFormScale027">
        <source>WHEEL LIST</source>
        <translation>WHEEL LIST</translation>
    </message>
    <message id="strtxtFormScale028">
        <source>WHEEL WEIGHING</source>
        <translation>WHEEL WEIGHING</translation>
    </message>
    <message id="strtxtFormScale029">
        <source>Wheel no.</source>
        <translation>Wheel no.</translation>
    </message>
    <message id="strtxtFormScale030">
        <source>Wheel weighing</source>
        <translation>Wheel weighing</translation>
    </message>
    <message id="strtxtFormScale031">
        <source>Channel list</source>
        <translation>Channel list</translation>
    </message>
    <message id="strtxtFormScale032">
        <source>Weighing channels</source>
        <translation>Weighing channels</translation>
    </message>
    <message id="strtxtFormScale033">
        <source>Channel no.</source>
        <translation>Channel no.</translation>
    </message>
    <message id="strtxtFormScale034">
        <source>WEIGHING CHANNELS</source>
        <translation>WEIGHING CHANNELS</translation>
    </message>
    <message id="strtxtFormScale035">
        <source>%1: gross %2, tare %3, net %4</source>
        <translation>%1: gross %2, tare %3, net %4</translation>
    </message>
    <message id="strtxtFormScale036">
        <source>%1: gross %2; the tare and the net come with the second pass</source>
        <translation>%1: gross %2; the tare and the net come with the second pass</translation>
    </message>
    <message id="strtxtFormScale037">
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message id="strtxtFormScale038">
        <source>Type the vehicle number first!</source>
        <translation>Type the vehicle number first!</translation>
    </message>
    <message id="strtxtFormScale039">
        <source>Not stored: saving is disabled</source>
        <translation>Not stored: saving is disabled</translation>
    </message>
    <message id="strtxtFormScale040">
        <source>SAVING DISABLED: weighings are measured but not stored</source>
        <translation>SAVING DISABLED: weighings are measured but not stored</translation>
    </message>
    <message id="strtxtFormScale041">
        <source>A weighing is in progress on &quot;%1&quot;. Close the window and discard it?</source>
        <translation>A weighing is in progress on &quot;%1&quot;. Close the window and discard it?</translation>
    </message>
    <message id="strtxtFormScale042">
        <source>No axle was weighed: nothing was stored.</source>
        <translation>No axle was weighed: nothing was stored.</translation>
    </message>
    <message id="strtxtFormScale043">
        <source>NOT STORED: your rights let you read weighings only. Weighings are measured but not stored; ask the administrator for the right to store them.</source>
        <translation>NOT STORED: your rights let you read weighings only. Weighings are measured but not stored; ask the administrator for the right to store them.</translation>
    </message>
    <message id="strtxtFormScale044">
        <source>Wait for a stable weight, then press DO WEIGHING again.</source>
        <translation>Wait for a stable weight, then press DO WEIGHING again.</translation>
    </message>
    <message id="strtxtFormSearcher001">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="strtxtFormSearcher002">
        <source>Post code and town/city</source>
        <translation>Post code and town/city</translation>
    </message>
    <message id="strtxtFormSearcher003">
        <source>Tax-no.</source>
        <translation>Tax-no.</translation>
    </message>
    <message id="strtxtFormSearcher004">
        <source>Product code</source>
        <translation>Product code</translation>
    </message>
    <message id="strtxtFormSearcher005">
        <source>Contractor code</source>
        <translation>Contractor code</translation>
    </message>
    <message id="strtxtFormSettings001">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="strtxtFormSettings002">
        <source>Connection OK</source>
        <translation>Connection OK</translation>
    </message>
    <message id="strtxtFormSettings003">
        <source>No connection</source>
        <translation>No connection</translation>
    </message>
    <message id="strtxtFormSettings004">
        <source>An error has occurred while saving the settings to the file!</source>
        <translation>An error has occurred while saving the settings to the file!</translation>
    </message>
    <message id="strtxtFormSettings005">
        <source>Settings have been saved.</source>
        <translation>Settings have been saved.</translation>
    </message>
    <message id="strtxtFormSettings006">
        <source>Licence %d</source>
        <translation>Licence %d</translation>
    </message>
    <message id="strtxtFormSettings007">
        <source>You have no access to edit settings!</source>
        <translation>You have no access to edit settings!</translation>
    </message>
    <message id="strtxtFormSettings008">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="strtxtFormSettings009">
        <source>Database server</source>
        <translation>Database server</translation>
    </message>
    <message id="strtxtFormSettings010">
        <source>Weighing meters</source>
        <translation>Weighing meters</translation>
    </message>
    <message id="strtxtFormSettings011">
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message id="strtxtFormSettings012">
        <source>List of cameras</source>
        <translation>List of cameras</translation>
    </message>
    <message id="strtxtFormSettings013">
        <source>Camera no. %d</source>
        <translation>Camera no. %d</translation>
    </message>
    <message id="strtxtFormSettings014">
        <source>No COM ports</source>
        <translation>No COM ports</translation>
    </message>
    <message id="strtxtFormSettings015">
        <source>SQL Console</source>
        <translation>SQL Console</translation>
    </message>
    <message id="strtxtFormSettings016">
        <source>Enter the password</source>
        <translation>Enter the password</translation>
    </message>
    <message id="strtxtFormSettings017">
        <source>Incorrect password. No access!</source>
        <translation>Incorrect password. No access!</translation>
    </message>
    <message id="strtxtFormSettings018">
        <source>Nothing was saved: the scales could not be saved. %s</source>
        <translation>Nothing was saved: the scales could not be saved. %s</translation>
    </message>
    <message id="strtxtFormSettings019">
        <source>Nothing was saved: the licence records could not be saved. %s</source>
        <translation>Nothing was saved: the licence records could not be saved. %s</translation>
    </message>
    <message id="strtxtFormSettings020">
        <source>The scales and licence records were saved in the database, but the settings file was not written: %s</source>
        <translation>The scales and licence records were saved in the database, but the settings file was not written: %s</translation>
    </message>
    <message id="strtxtFormSettings021">
        <source>The SQL console needs full access to the settings.</source>
        <translation>The SQL console needs full access to the settings.</translation>
    </message>
    <message id="strtxtFormUsers001">
        <source>Select user on list!</source>
        <translation>Select user on list!</translation>
    </message>
    <message id="strtxtFormWeighting001">
        <source>Weighing changed successfully!</source>
        <translation>Weighing changed successfully!</translation>
    </message>
    <message id="strtxtFormWeighting002">
        <source>Weighing editing ID = %d</source>
        <translation>Weighing editing ID = %d</translation>
    </message>
    <message id="strtxtFormWeighting003">
        <source>Weighing %d</source>
        <translation>Weighing %d</translation>
    </message>
    <message id="strtxtFormWeighting004">
        <source>Axle %d</source>
        <translation>Axle %d</translation>
    </message>
    <message id="strtxtFormWeighting005">
        <source>Weighing 1:</source>
        <translation>Weighing 1:</translation>
    </message>
    <message id="strtxtFormWeighting006">
        <source>Weighing 2:</source>
        <translation>Weighing 2:</translation>
    </message>
    <message id="strtxtFormWeighting007">
        <source>Axle %d:</source>
        <translation>Axle %d:</translation>
    </message>
    <message id="strtxtFormWeighting008">
        <source>Axle weighing:</source>
        <translation>Axle weighing:</translation>
    </message>
    <message id="strtxtFormWeighting009">
        <source>Tare:</source>
        <translation>Tare:</translation>
    </message>
    <message id="strtxtFormWeighting010">
        <source>Gross:</source>
        <translation>Gross:</translation>
    </message>
    <message id="strtxtFormWeighting011">
        <source>Wheel %d:</source>
        <translation>Wheel %d:</translation>
    </message>
    <message id="strtxtFormWeighting012">
        <source>Wheels</source>
        <translation>Wheels</translation>
    </message>
    <message id="strtxtFormWeighting013">
        <source>Wheel %d</source>
        <translation>Wheel %d</translation>
    </message>
    <message id="strtxtFormWeighting014">
        <source>Wheel details</source>
        <translation>Wheel details</translation>
    </message>
    <message id="strtxtFormWeighting015">
        <source>Wheel mass:</source>
        <translation>Wheel mass:</translation>
    </message>
    <message id="strtxtFormWeighting016">
        <source>Channel %d</source>
        <translation>Channel %d</translation>
    </message>
    <message id="strtxtFormWeighting017">
        <source>Details of channels</source>
        <translation>Details of channels</translation>
    </message>
    <message id="strtxtFormWeighting018">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="strtxtFormWeighting019">
        <source>Weight (total)</source>
        <translation>Weight (total)</translation>
    </message>
    <message id="strtxtFormWeighting020">
        <source>Channel %d</source>
        <translation>Channel %d</translation>
    </message>
    <message id="strtxtFormWeighting021">
        <source>Weighing ID = %d (read only)</source>
        <translation>Weighing ID = %d (read only)</translation>
    </message>
    <message id="strtxtFormWeighting022">
        <source>This weighing was deleted on %1 by %2. It is shown as it was stored and cannot be changed.</source>
        <translation>This weighing was deleted on %1 by %2. It is shown as it was stored and cannot be changed.</translation>
    </message>
    <message id="strtxtFormWeighting023">
        <source>You may read this weighing but not change it.</source>
        <translation>You may read this weighing but not change it.</translation>
    </message>
    <message id="strtxtFormWeightingList001">
        <source>Do you want to delete selected weighing?</source>
        <translation>Do you want to delete selected weighing?</translation>
    </message>
    <message id="strtxtFormWeightingList002">
        <source>Incorrect values of chosen dates!</source>
        <translation>Incorrect values of chosen dates!</translation>
    </message>
    <message id="strtxtFormWeightingList003">
        <source>All scales</source>
        <translation>All scales</translation>
    </message>
    <message id="strtxtFormWeightingList004">
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message id="strtxtFormWeightingList005">
        <source>Weighing ID:</source>
        <translation>Weighing ID:</translation>
    </message>
    <message id="strtxtFormWeightingList006">
        <source>Weighing date 1:</source>
        <translation>Weighing date 1:</translation>
    </message>
    <message id="strtxtFormWeightingList007">
        <source>Operator 1:</source>
        <translation>Operator 1:</translation>
    </message>
    <message id="strtxtFormWeightingList008">
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message id="strtxtFormWeightingList009">
        <source>Weighing type:</source>
        <translation>Weighing type:</translation>
    </message>
    <message id="strtxtFormWeightingList010">
        <source>Net:</source>
        <translation>Net:</translation>
    </message>
    <message id="strtxtFormWeightingList011">
        <source>Weighing 2:</source>
        <translation>Weighing 2:</translation>
    </message>
    <message id="strtxtFormWeightingList012">
        <source>Weighing 1:</source>
        <translation>Weighing 1:</translation>
    </message>
    <message id="strtxtFormWeightingList013">
        <source>Deleted weighing editing is not possible!</source>
        <translation>Deleted weighing editing is not possible!</translation>
    </message>
    <message id="strtxtFormWeightingList014">
        <source>Insert weighing number!</source>
        <translation>Insert weighing number!</translation>
    </message>
    <message id="strtxtFormWeightingList015">
        <source>Type the text to search!</source>
        <translation>Type the text to search!</translation>
    </message>
    <message id="strtxtFormWeightingList016">
        <source>You have no access to delete this weighing!</source>
        <translation>You have no access to delete this weighing!</translation>
    </message>
    <message id="strtxtFormWeightingList017">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="strtxtFormWeightingList018">
        <source>Weighing date</source>
        <translation>Weighing date</translation>
    </message>
    <message id="strtxtFormWeightingList019">
        <source>Weighing date 2:</source>
        <translation>Weighing date 2:</translation>
    </message>
    <message id="strtxtFormWeightingList020">
        <source>Operator 2:</source>
        <translation>Operator 2:</translation>
    </message>
    <message id="strtxtFormWeightingList021">
        <source>Weighing date:</source>
        <translation>Weighing date:</translation>
    </message>
    <message id="strtxtFormWeightingList022">
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message id="strtxtFormWeightingList023">
        <source>Weighing 1</source>
        <translation>Weighing 1</translation>
    </message>
    <message id="strtxtFormWeightingList024">
        <source>Weighing 2</source>
        <translation>Weighing 2</translation>
    </message>
    <message id="strtxtFormWeightingList025">
        <source>Axle weighing:</source>
        <translation>Axle weighing:</translation>
    </message>
    <message id="strtxtFormWeightingList026">
        <source>Gross:</source>
        <translation>Gross:</translation>
    </message>
    <message id="strtxtFormWeightingList027">
        <source>Tare:</source>
        <translation>Tare:</translation>
    </message>
    <message id="strtxtFormWeightingList028">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="strtxtFormWeightingList029">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="strtxtFormWeightingList030">
        <source>Weight (total):</source>
        <translation>Weight (total):</translation>
    </message>
    <message id="strtxtFormWeightingList031">
        <source>Channel list</source>
        <translation>Channel list</translation>
    </message>
    <message id="strtxtFormWeightingList032">
        <source>This weighing waits for its second pass: its receipt is printed after the second weighing.</source>
        <translation>This weighing waits for its second pass: its receipt is printed after the second weighing.</translation>
    </message>
    <message id="strtxtFormWeightingList033">
        <source>Weighings saved: %d. File: %s</source>
        <translation>Weighings saved: %d. File: %s</translation>
    </message>
    <message id="strtxtFormWeightingList034">
        <source>The weighings could not be read from the database. The reason is in the program's log.</source>
        <translation>The weighings could not be read from the database. The reason is in the program's log.</translation>
    </message>
    <message id="strtxtFormWeightingList035">
        <source>Delete weighing No. %1 of %2, vehicle %3?</source>
        <translation>Delete weighing No. %1 of %2, vehicle %3?</translation>
    </message>
    <message id="strtxtFormWeightingList036">
        <source>Search: %1 — %2 of %3</source>
        <translation>Search: %1 — %2 of %3</translation>
    </message>
    <message id="strtxtFormWeightingList037">
        <source>Search: %1 — %2 found</source>
        <translation>Search: %1 — %2 found</translation>
    </message>
    <message id="strtxtFormWeightingList038">
        <source>weighing No. %1</source>
        <translation>weighing No. %1</translation>
    </message>
    <message id="strtxtFormWeightingTypes001">
        <source>To add selected weighing type, first you have to save it</source>
        <translation>To add selected weighing type, first you have to save it</translation>
    </message>
    <message id="strtxtFormWeightingTypes002">
        <source>Select weighing type on list!</source>
        <translation>Select weighing type on list!</translation>
    </message>
    <message id="strtxtFormWeightingTypes003">
        <source>Select weighing attribute on list!</source>
        <translation>Select weighing attribute on list!</translation>
    </message>
    <message id="strtxtFunctionNotAvailable">
        <source>Chosen option is unavailable in current version!</source>
        <translation>Chosen option is unavailable in current version!</translation>
    </message>
    <message id="strtxtManagerAccessGroup001">
        <source>No name for element type!</source>
        <translation>No name for element type!</translation>
    </message>
    <message id="strtxtManagerAccessGroup002">
        <source>Default group deleting not possible.</source>
        <translation>Default group deleting not possible.</translation>
    </message>
    <message id="strtxtManagerAccessGroup003">
        <source>Default group element deleting not possible.</source>
        <translation>Default group element deleting not possible.</translation>
    </message>
    <message id="strtxtManagerAccessGroup004">
        <source>You have no access to delete selected element.</source>
        <translation>You have no access to delete selected element.</translation>
    </message>
    <message id="strtxtManagerAccessGroup005">
        <source>You have no access to edit selected group.</source>
        <translation>You have no access to edit selected group.</translation>
    </message>
    <message id="strtxtManagerAccessGroup006">
        <source>You have no access to edit selected element.</source>
        <translation>You have no access to edit selected element.</translation>
    </message>
    <message id="strtxtManagerAccessGroup007">
        <source>You have no access to delete selected type.</source>
        <translation>You have no access to delete selected type.</translation>
    </message>
    <message id="strtxtManagerAccessGroup008">
        <source>You have no access to delete selected attribute.</source>
        <translation>You have no access to delete selected attribute.</translation>
    </message>
    <message id="strtxtManagerAccessGroup009">
        <source>To add element to chosen group expand and select elements list.</source>
        <translation>To add element to chosen group expand and select elements list.</translation>
    </message>
    <message id="strtxtManagerAccessGroup010">
        <source>Select element which you want to delete.</source>
        <translation>Select element which you want to delete.</translation>
    </message>
    <message id="strtxtManagerCustomElement001">
        <source>File size is too large.</source>
        <translation>File size is too large.</translation>
    </message>
    <message id="strtxtManagerCustomElement002">
        <source>File not found.</source>
        <translation>File not found.</translation>
    </message>
    <message id="strtxtManagerCustomElement003">
        <source>Picture file is too large.</source>
        <translation>Picture file is too large.</translation>
    </message>
    <message id="strtxtManagerCustomElement004">
        <source>There is no possibility to delete this element.</source>
        <translation>There is no possibility to delete this element.</translation>
    </message>
    <message id="strtxtManagerCustomElement005">
        <source>Saving file…</source>
        <translation>Saving file…</translation>
    </message>
    <message id="strtxtManagerCustomElement006">
        <source>File is not in database yet.</source>
        <translation>File is not in database yet.</translation>
    </message>
    <message id="strtxtManagerCustomElement007">
        <source>Saving picture file…</source>
        <translation>Saving picture file…</translation>
    </message>
    <message id="strtxtManagerCustomElement008">
        <source>Picture file is not in database yet!</source>
        <translation>Picture file is not in database yet!</translation>
    </message>
    <message id="strtxtManagerCustomElement009">
        <source>There is no name for element!</source>
        <translation>There is no name for element!</translation>
    </message>
    <message id="strtxtManagerCustomElement010">
        <source>There is no type for element!</source>
        <translation>There is no type for element!</translation>
    </message>
    <message id="strtxtManagerCustomElement011">
        <source>There is no type for file!</source>
        <translation>There is no type for file!</translation>
    </message>
    <message id="strtxtManagerCustomElement012">
        <source>There is no type for picture!</source>
        <translation>There is no type for picture!</translation>
    </message>
    <message id="strtxtManagerCustomElement013">
        <source>Element name is too long - at most %d characters!</source>
        <translation>Element name is too long - at most %d characters!</translation>
    </message>
    <message id="strtxtManagerCustomScale001">
        <source>Weighing failed - connection with weight meter configured incorrectly.</source>
        <translation>Weighing failed - connection with weight meter configured incorrectly.</translation>
    </message>
    <message id="strtxtManagerCustomScale002">
        <source>Weighing failed - weight meter connection type not set up in scale configuration</source>
        <translation>Weighing failed - weight meter connection type not set up in scale configuration</translation>
    </message>
    <message id="strtxtManagerCustomScale003">
        <source>Weighing failed - unit not set up in scale configuration</source>
        <translation>Weighing failed - unit not set up in scale configuration</translation>
    </message>
    <message id="strtxtManagerCustomScale004">
        <source>Weighing failed - no vehicle number!</source>
        <translation>Weighing failed - no vehicle number!</translation>
    </message>
    <message id="strtxtManagerCustomScale005">
        <source>Weighing No. %d has been removed or already has a second weighing!</source>
        <translation>Weighing No. %d has been removed or already has a second weighing!</translation>
    </message>
    <message id="strtxtManagerCustomScale006">
        <source>Cannot save new weighing. Do second weighing first!</source>
        <translation>Cannot save new weighing. Do second weighing first!</translation>
    </message>
    <message id="strtxtManagerDLL001">
        <source>The SQL console cannot be opened: the library %s could not be loaded (%s).</source>
        <translation>The SQL console cannot be opened: the library %s could not be loaded (%s).</translation>
    </message>
    <message id="strtxtManagerDLL002">
        <source>The SQL console cannot be opened: the library %s has no function %s.</source>
        <translation>The SQL console cannot be opened: the library %s has no function %s.</translation>
    </message>
    <message id="strtxtManagerDLL003">
        <source>The SQL console cannot be opened: the library %s was not found.</source>
        <translation>The SQL console cannot be opened: the library %s was not found.</translation>
    </message>
    <message id="strtxtManagerDictionaries001">
        <source>Adding element to this dictionary not possible!</source>
        <translation>Adding element to this dictionary not possible!</translation>
    </message>
    <message id="strtxtManagerDictionaries002">
        <source>You have no access to edit selected dictionary!</source>
        <translation>You have no access to edit selected dictionary!</translation>
    </message>
    <message id="strtxtManagerDictionaries003">
        <source>Default dictionary deleting not possible!</source>
        <translation>Default dictionary deleting not possible!</translation>
    </message>
    <message id="strtxtManagerDictionaries004">
        <source>Default dictionary element deleting not possible!</source>
        <translation>Default dictionary element deleting not possible!</translation>
    </message>
    <message id="strtxtManagerDictionaries005">
        <source>There is no name for dictionary!</source>
        <translation>There is no name for dictionary!</translation>
    </message>
    <message id="strtxtManagerDictionaries006">
        <source>There is no name for dictionary element!</source>
        <translation>There is no name for dictionary element!</translation>
    </message>
    <message id="strtxtManagerDictionaries007">
        <source>To add element to chosen dictionary expand and select elements list.</source>
        <translation>To add element to chosen dictionary expand and select elements list.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes001">
        <source>Adding attribute to element type not possible! Types are the same.</source>
        <translation>Adding attribute to element type not possible! Types are the same.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes002">
        <source>To add attribute to chosen element expand and select attribute list.</source>
        <translation>To add attribute to chosen element expand and select attribute list.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes003">
        <source>You can not delete default attribute.</source>
        <translation>You can not delete default attribute.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes004">
        <source>You can not delete default type of configuration.</source>
        <translation>You can not delete default type of configuration.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes005">
        <source>You can not delete default type.</source>
        <translation>You can not delete default type.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes006">
        <source>There is no name for element type!</source>
        <translation>There is no name for element type!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes007">
        <source>There is no name for attribute type!</source>
        <translation>There is no name for attribute type!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes008">
        <source>There is no data type for attribute type!</source>
        <translation>There is no data type for attribute type!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes009">
        <source>There is no kind for attribute type!</source>
        <translation>There is no kind for attribute type!</translation>
    </message>
    <message id="strtxtManagerLicence001">
        <source>Licence %d</source>
        <translation>Licence %d</translation>
    </message>
    <message id="strtxtManagerLicence002">
        <source>You can not delete default licence.</source>
        <translation>You can not delete default licence.</translation>
    </message>
    <message id="strtxtManagerLicence003">
        <source>You can not activate a deleted licence.</source>
        <translation>You can not activate a deleted licence.</translation>
    </message>
    <message id="strtxtManagerLicence004">
        <source>There is no name for licence!</source>
        <translation>There is no name for licence!</translation>
    </message>
    <message id="strtxtManagerReports001">
        <source>Weighing receipt No %d</source>
        <translation>Weighing receipt No %d</translation>
    </message>
    <message id="strtxtManagerReports002">
        <source>Weighing date 1   %s</source>
        <translation>Weighing date 1   %s</translation>
    </message>
    <message id="strtxtManagerReports003">
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message id="strtxtManagerReports004">
        <source>Weighing 2</source>
        <translation>Weighing 2</translation>
    </message>
    <message id="strtxtManagerReports005">
        <source>Weighing 1</source>
        <translation>Weighing 1</translation>
    </message>
    <message id="strtxtManagerReports006">
        <source>Operator %s</source>
        <translation>Operator %s</translation>
    </message>
    <message id="strtxtManagerReports007">
        <source>Printing date %s</source>
        <translation>Printing date %s</translation>
    </message>
    <message id="strtxtManagerReports008">
        <source>Choose report period!</source>
        <translation>Choose report period!</translation>
    </message>
    <message id="strtxtManagerReports009">
        <source>Choose weighing type!</source>
        <translation>Choose weighing type!</translation>
    </message>
    <message id="strtxtManagerReports010">
        <source>No elements found for report criteria!</source>
        <translation>No elements found for report criteria!</translation>
    </message>
    <message id="strtxtManagerReports011">
        <source>REPORT FOR PERIOD</source>
        <translation>REPORT FOR PERIOD</translation>
    </message>
    <message id="strtxtManagerReports012">
        <source>from %s to %s</source>
        <translation>from %s to %s</translation>
    </message>
    <message id="strtxtManagerReports013">
        <source>Report date</source>
        <translation>Report date</translation>
    </message>
    <message id="strtxtManagerReports014">
        <source>Report criteria</source>
        <translation>Report criteria</translation>
    </message>
    <message id="strtxtManagerReports015">
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="strtxtManagerReports016">
        <source>Weighing type</source>
        <translation>Weighing type</translation>
    </message>
    <message id="strtxtManagerReports017">
        <source>All scales</source>
        <translation>All scales</translation>
    </message>
    <message id="strtxtManagerReports018">
        <source>All weighing types</source>
        <translation>All weighing types</translation>
    </message>
    <message id="strtxtManagerReports019">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="strtxtManagerReports020">
        <source>Weighing kind</source>
        <translation>Weighing kind</translation>
    </message>
    <message id="strtxtManagerReports021">
        <source>All weighing kinds</source>
        <translation>All weighing kinds</translation>
    </message>
    <message id="strtxtManagerReports022">
        <source>Axles</source>
        <translation>Axles</translation>
    </message>
    <message id="strtxtManagerReports023">
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message id="strtxtManagerReports024">
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message id="strtxtManagerReports025">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="strtxtManagerReports026">
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message id="strtxtManagerReports027">
        <source>from</source>
        <translation>from</translation>
    </message>
    <message id="strtxtManagerReports028">
        <source>Weighing Number</source>
        <translation>Weighing Number</translation>
    </message>
    <message id="strtxtManagerReports029">
        <source>Weighing date 1</source>
        <translation>Weighing date 1</translation>
    </message>
    <message id="strtxtManagerReports030">
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message id="strtxtManagerReports031">
        <source>Weighing 2 /Tare</source>
        <translation>Weighing 2 /Tare</translation>
    </message>
    <message id="strtxtManagerReports032">
        <source>Weighing 1 /Gross</source>
        <translation>Weighing 1 /Gross</translation>
    </message>
    <message id="strtxtManagerReports035">
        <source>%s descending</source>
        <translation>%s descending</translation>
    </message>
    <message id="strtxtManagerReports036">
        <source>%s ascending</source>
        <translation>%s ascending</translation>
    </message>
    <message id="strtxtManagerReports037">
        <source>Choose sorting field!</source>
        <translation>Choose sorting field!</translation>
    </message>
    <message id="strtxtManagerReports038">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="strtxtManagerReports039">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="strtxtManagerReports043">
        <source>Weighing 1 /Gross: </source>
        <translation>Weighing 1 /Gross: </translation>
    </message>
    <message id="strtxtManagerReports044">
        <source>Weighing 2 /Tare: </source>
        <translation>Weighing 2 /Tare: </translation>
    </message>
    <message id="strtxtManagerReports045">
        <source>Net: </source>
        <translation>Net: </translation>
    </message>
    <message id="strtxtManagerReports046">
        <source>There is no report file for criteria!</source>
        <translation>There is no report file for criteria!</translation>
    </message>
    <message id="strtxtManagerReports047">
        <source>Weighing report export</source>
        <translation>Weighing report export</translation>
    </message>
    <message id="strtxtManagerReports048">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="strtxtManagerReports049">
        <source>Weighing date 2</source>
        <translation>Weighing date 2</translation>
    </message>
    <message id="strtxtManagerReports050">
        <source>Weighing date 2   %s</source>
        <translation>Weighing date 2   %s</translation>
    </message>
    <message id="strtxtManagerReports051">
        <source>Operators %s, %s</source>
        <translation>Operators %s, %s</translation>
    </message>
    <message id="strtxtManagerReports052">
        <source>Axle </source>
        <translation>Axle </translation>
    </message>
    <message id="strtxtManagerReports053">
        <source>Axle weighing</source>
        <translation>Axle weighing</translation>
    </message>
    <message id="strtxtManagerReports054">
        <source>Weighing date   %s</source>
        <translation>Weighing date   %s</translation>
    </message>
    <message id="strtxtManagerReports055">
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
    <message id="strtxtManagerReports056">
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message id="strtxtManagerReports057">
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message id="strtxtManagerReports058">
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message id="strtxtManagerReports059">
        <source>Report export...</source>
        <translation>Report export...</translation>
    </message>
    <message id="strtxtManagerReports060">
        <source>Wheel mass</source>
        <translation>Wheel mass</translation>
    </message>
    <message id="strtxtManagerReports061">
        <source>Wheel </source>
        <translation>Wheel </translation>
    </message>
    <message id="strtxtManagerReports062">
        <source>Weight (total)</source>
        <translation>Weight (total)</translation>
    </message>
    <message id="strtxtManagerReports063">
        <source>Channel </source>
        <translation>Channel </translation>
    </message>
    <message id="strtxtManagerReportsReceipt001">
        <source>The weighing %d cannot be read; no receipt is printed.</source>
        <translation>The weighing %d cannot be read; no receipt is printed.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt002">
        <source>The scale of weighing %d is not set up on this computer; no receipt is printed.</source>
        <translation>The scale of weighing %d is not set up on this computer; no receipt is printed.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt003">
        <source>The receipt template %s is missing; no receipt is printed.</source>
        <translation>The receipt template %s is missing; no receipt is printed.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt004">
        <source>Weighing stored, but its receipt was not printed: %s</source>
        <translation>Weighing stored, but its receipt was not printed: %s</translation>
    </message>
    <message id="strtxtManagerReportsReceipt005">
        <source>Weighing %d is deleted; no receipt is printed for it.</source>
        <translation>Weighing %d is deleted; no receipt is printed for it.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate001">
        <source>The report template %s is missing.</source>
        <translation>The report template %s is missing.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate002">
        <source>The weighings of the report cannot be read; see the log.</source>
        <translation>The weighings of the report cannot be read; see the log.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate003">
        <source>Template %d has no name: give it one.</source>
        <translation>Template %d has no name: give it one.</translation>
    </message>
    <message id="strtxtManagerScales001">
        <source>No name for scale!</source>
        <translation>No name for scale!</translation>
    </message>
    <message id="strtxtManagerScales002">
        <source>Scale %s stores its photos in a folder: choose the folder, or store them in the database.</source>
        <translation>Scale %s stores its photos in a folder: choose the folder, or store them in the database.</translation>
    </message>
    <message id="strtxtManagerSettings001">
        <source>Axles</source>
        <translation>Axles</translation>
    </message>
    <message id="strtxtManagerSettings002">
        <source>Wheels</source>
        <translation>Wheels</translation>
    </message>
    <message id="strtxtManagerSettings003">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="strtxtManagerUsers001">
        <source>Default user deleting not possible!</source>
        <translation>Default user deleting not possible!</translation>
    </message>
    <message id="strtxtManagerUsers002">
        <source>No surname for user!</source>
        <translation>No surname for user!</translation>
    </message>
    <message id="strtxtManagerUsers003">
        <source>No first name for user!</source>
        <translation>No first name for user!</translation>
    </message>
    <message id="strtxtManagerUsers004">
        <source>No login for user!</source>
        <translation>No login for user!</translation>
    </message>
    <message id="strtxtManagerUsers005">
        <source>No password for user!</source>
        <translation>No password for user!</translation>
    </message>
    <message id="strtxtManagerUsers006">
        <source>The password and its repetition differ!</source>
        <translation>The password and its repetition differ!</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail001">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail002">
        <source>Axle list</source>
        <translation>Axle list</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail003">
        <source>Attributes</source>
        <translation>Attributes</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail004">
        <source>Modified:</source>
        <translation>Modified:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail005">
        <source>Wheel list</source>
        <translation>Wheel list</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail006">
        <source>Wheel mass:</source>
        <translation>Wheel mass:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail007">
        <source>Deleted:</source>
        <translation>Deleted:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail008">
        <source>Deleted by:</source>
        <translation>Deleted by:</translation>
    </message>
    <message id="strtxtManagerWeightingList001">
        <source>Select weighing on list!</source>
        <translation>Select weighing on list!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes001">
        <source>No name for weighing type!</source>
        <translation>No name for weighing type!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes002">
        <source>No attribute for weighing type!</source>
        <translation>No attribute for weighing type!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes004">
        <source>To add attribute to chosen element expand and select attribute list</source>
        <translation>To add attribute to chosen element expand and select attribute list</translation>
    </message>
    <message id="strtxtManagerWeightingTypes005">
        <source>To add weighing to scale expand and select weighing list</source>
        <translation>To add weighing to scale expand and select weighing list</translation>
    </message>
    <message id="strtxtManagerWeightingTypes006">
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message id="strtxtManagerWeightingTypes007">
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message id="strtxtManagerWeightingTypes008">
        <source>Axles</source>
        <translation>Axles</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="strtxtNoDatabaseConnection">
        <source>No connection to the database!</source>
        <translation>No connection to the database!</translation>
    </message>
    <message id="strtxtNoHelpFileAvailableYet">
        <source>No help file is available yet.</source>
        <translation>No help file is available yet.</translation>
    </message>
    <message id="strtxtNoSettingsFile">
        <source>No settings file. Error while loading application!</source>
        <translation>No settings file. Error while loading application!</translation>
    </message>
    <message id="strtxtNoTransmissionWithScale">
        <source>LACK OF COMMUNICATION BETWEEN PC AND SCALE</source>
        <translation>LACK OF COMMUNICATION BETWEEN PC AND SCALE</translation>
    </message>
    <message id="strtxtNumberInput001">
        <source>Only digits, a sign and the decimal mark &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Only digits, a sign and the decimal mark &quot;.&quot;: a number from %1 to %2.</translation>
    </message>
    <message id="strtxtNumberInput002">
        <source>Only digits and a sign: a whole number from %1 to %2.</source>
        <translation>Only digits and a sign: a whole number from %1 to %2.</translation>
    </message>
    <message id="strtxtNumberInput003">
        <source>Only digits, a sign and the decimal mark &quot;%3&quot; or &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Only digits, a sign and the decimal mark &quot;%3&quot; or &quot;.&quot;: a number from %1 to %2.</translation>
    </message>
    <message id="strtxtPasswordChange001">
        <source>The current password is incorrect!</source>
        <translation>The current password is incorrect!</translation>
    </message>
    <message id="strtxtPasswordChange002">
        <source>Type the new password!</source>
        <translation>Type the new password!</translation>
    </message>
    <message id="strtxtPasswordChange003">
        <source>The new password and its repetition differ!</source>
        <translation>The new password and its repetition differ!</translation>
    </message>
    <message id="strtxtPasswordChange004">
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
    <message id="strtxtPasswordChange005">
        <source>Nobody is logged in.</source>
        <translation>Nobody is logged in.</translation>
    </message>
    <message id="strtxtPhotoCards001">
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message id="strtxtPrintSpool001">
        <source>There is no default printer.</source>
        <translation>There is no default printer.</translation>
    </message>
    <message id="strtxtPrintSpool002">
        <source>Printing on %1 failed: %2</source>
        <translation>Printing on %1 failed: %2</translation>
    </message>
    <message id="strtxtPrintSpool003">
        <source>the printing system (CUPS) cannot be reached at %1</source>
        <translation>the printing system (CUPS) cannot be reached at %1</translation>
    </message>
    <message id="strtxtPrintSpool004">
        <source>the default printer</source>
        <translation>the default printer</translation>
    </message>
    <message id="strtxtReceiptWeigth10cm">
        <source>10 cm</source>
        <translation>10 cm</translation>
    </message>
    <message id="strtxtReceiptWeigth8cm">
        <source>8 cm</source>
        <translation>8 cm</translation>
    </message>
    <message id="strtxtReceiptWeigthA4">
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message id="strtxtReportExport001">
        <source>File type not supported: %s. Choose .xlsx, .html or .rtf.</source>
        <translation>File type not supported: %s. Choose .xlsx, .html or .rtf.</translation>
    </message>
    <message id="strtxtReportRender001">
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>The PDF file %1 cannot be written: %2</translation>
    </message>
    <message id="strtxtReportTemplate001">
        <source>The report template %1 cannot be read: %2</source>
        <translation>The report template %1 cannot be read: %2</translation>
    </message>
    <message id="strtxtServiceAccessGroup001">
        <source>Group named %s already exists in database!</source>
        <translation>Group named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceCustomElement001">
        <source>Element named %s already exists in database!</source>
        <translation>Element named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceCustomElement002">
        <source>An error has occurred while saving attribute value %s!</source>
        <translation>An error has occurred while saving attribute value %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement003">
        <source>An error has occurred while adding file %s!</source>
        <translation>An error has occurred while adding file %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement004">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>An error has occurred while adding attribute %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement005">
        <source>An undefined error while downloading file!</source>
        <translation>An undefined error while downloading file!</translation>
    </message>
    <message id="strtxtServiceCustomScale001">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>An error has occurred while adding attribute %s!</translation>
    </message>
    <message id="strtxtServiceCustomScale002">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="strtxtServiceCustomScale003">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="strtxtServiceCustomScale004">
        <source>Camera no. %d</source>
        <translation>Camera no. %d</translation>
    </message>
    <message id="strtxtServiceCustomScale005">
        <source>You have no rights to save weighings!</source>
        <translation>You have no rights to save weighings!</translation>
    </message>
    <message id="strtxtServiceCustomScale006">
        <source>Weighing No. %d does not exist!</source>
        <translation>Weighing No. %d does not exist!</translation>
    </message>
    <message id="strtxtServiceDictionary001">
        <source>Dictionary named %s already exists in database!</source>
        <translation>Dictionary named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceDictionary002">
        <source>Dictionary element named %s already exists in database!</source>
        <translation>Dictionary element named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceElementType001">
        <source>Attribute %s already exists in database!</source>
        <translation>Attribute %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceElementType002">
        <source>Attribute type named %s already exists in database!</source>
        <translation>Attribute type named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceElementType003">
        <source>Element type named %s already exists in database!</source>
        <translation>Element type named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceElementType004">
        <source>The data type and kind of attribute type %s cannot be changed!</source>
        <translation>The data type and kind of attribute type %s cannot be changed!</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList001">
        <source>Axle %d</source>
        <translation>Axle %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList002">
        <source>Camera no. %d</source>
        <translation>Camera no. %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList003">
        <source>Weighing %d</source>
        <translation>Weighing %d</translation>
    </message>
    <message id="strtxtServiceReports001">
        <source>Scale name</source>
        <translation>Scale name</translation>
    </message>
    <message id="strtxtServiceScale001">
        <source>Scale named %s already exists in database!</source>
        <translation>Scale named %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceSerializeDb001">
        <source>Template %s exists. Correct the name.</source>
        <translation>Template %s exists. Correct the name.</translation>
    </message>
    <message id="strtxtServiceUser001">
        <source>User's login does not exist in database!</source>
        <translation>User's login does not exist in database!</translation>
    </message>
    <message id="strtxtServiceUser002">
        <source>Incorrect password!</source>
        <translation>Incorrect password!</translation>
    </message>
    <message id="strtxtServiceUser003">
        <source>User is inactive!</source>
        <translation>User is inactive!</translation>
    </message>
    <message id="strtxtServiceUser004">
        <source>User's login %s already exists in database!</source>
        <translation>User's login %s already exists in database!</translation>
    </message>
    <message id="strtxtServiceUser005">
        <source>The login or the password is not correct.</source>
        <translation>The login or the password is not correct.</translation>
    </message>
    <message id="strtxtServiceWeightingList001">
        <source>You have no access to delete weighings!</source>
        <translation>You have no access to delete weighings!</translation>
    </message>
    <message id="strtxtServiceWeightingType001">
        <source>Weighing type %s already added to scale!</source>
        <translation>Weighing type %s already added to scale!</translation>
    </message>
    <message id="strtxtServiceWeightingType002">
        <source>Attribute %s already added to weighing type!</source>
        <translation>Attribute %s already added to weighing type!</translation>
    </message>
    <message id="strtxtServiceWeightingType003">
        <source>Weighing type %s already exists in database!</source>
        <translation>Weighing type %s already exists in database!</translation>
    </message>
    <message id="strtxtShippedNamesAttributeType013">
        <source>Vehicle number</source>
        <translation>Vehicle number</translation>
    </message>
    <message id="strtxtShippedNamesDictionary001">
        <source>Access groups</source>
        <translation>Access groups</translation>
    </message>
    <message id="strtxtShippedNamesDictionary002">
        <source>Rights</source>
        <translation>Rights</translation>
    </message>
    <message id="strtxtShippedNamesDictionary003">
        <source>Access levels</source>
        <translation>Access levels</translation>
    </message>
    <message id="strtxtShippedNamesDictionary004">
        <source>Attribute data types</source>
        <translation>Attribute data types</translation>
    </message>
    <message id="strtxtShippedNamesDictionary005">
        <source>Weight units</source>
        <translation>Weight units</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem001">
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem002">
        <source>Operators</source>
        <translation>Operators</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem003">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem004">
        <source>Dictionaries</source>
        <translation>Dictionaries</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem005">
        <source>Access rights</source>
        <translation>Access rights</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem006">
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem007">
        <source>No access</source>
        <translation>No access</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem008">
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem009">
        <source>Own records</source>
        <translation>Own records</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem010">
        <source>Full access</source>
        <translation>Full access</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem011">
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem012">
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem013">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem014">
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem015">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem016">
        <source>Dictionary element</source>
        <translation>Dictionary element</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem017">
        <source>Short text</source>
        <translation>Short text</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem018">
        <source>Long text</source>
        <translation>Long text</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem019">
        <source>Yes/No</source>
        <translation>Yes/No</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem020">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem021">
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem022">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem043">
        <source>Weighings</source>
        <translation>Weighings</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem044">
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem045">
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem046">
        <source>Element types and attributes</source>
        <translation>Element types and attributes</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem047">
        <source>Weighing types</source>
        <translation>Weighing types</translation>
    </message>
    <message id="strtxtTableExport001">
        <source>File type not supported: %s. Choose .csv, .txt, .xlsx, .html or .rtf.</source>
        <translation>File type not supported: %s. Choose .csv, .txt, .xlsx, .html or .rtf.</translation>
    </message>
    <message id="strtxtTableExport002">
        <source>The file %s could not be written: %s</source>
        <translation>The file %s could not be written: %s</translation>
    </message>
    <message id="strtxtUnsavedChanges001">
        <source>The changes in &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>The changes in &quot;%1&quot; have not been saved. Save them before closing?</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; is not a number of zero or more in %2</source>
        <translation>&quot;%1&quot; is not a number of zero or more in %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false in %2</source>
        <translation>&quot;%1&quot; is not true or false in %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>a data band needs a dataset</source>
        <translation>a data band needs a dataset</translation>
    </message>
    <message>
        <source>a font size must be above zero</source>
        <translation>a font size must be above zero</translation>
    </message>
    <message>
        <source>the file is not a report template (no &lt;report&gt; element)</source>
        <translation>the file is not a report template (no &lt;report&gt; element)</translation>
    </message>
    <message>
        <source>the margins leave no room on the page</source>
        <translation>the margins leave no room on the page</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot;</source>
        <translation>unknown alignment &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>unknown band kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>unknown element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown encoding &quot;%1&quot;</source>
        <translation>unknown encoding &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown frame side &quot;%1&quot;</source>
        <translation>unknown frame side &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown object &lt;%1&gt;</source>
        <translation>unknown object &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown orientation &quot;%1&quot;</source>
        <translation>unknown orientation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown report kind &quot;%1&quot;</source>
        <translation>unknown report kind &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TCameraSource</name>
    <message>
        <source>%1: not a camera address (http://, https:// or rtsp:// expected).</source>
        <translation>%1: not a camera address (http://, https:// or rtsp:// expected).</translation>
    </message>
    <message>
        <source>The camera has no address.</source>
        <translation>The camera has no address.</translation>
    </message>
    <message>
        <source>a picture of the stream is larger than %1 MB</source>
        <translation>a picture of the stream is larger than %1 MB</translation>
    </message>
    <message>
        <source>the headers of a picture of the stream are too long</source>
        <translation>the headers of a picture of the stream are too long</translation>
    </message>
    <message>
        <source>the stream has no picture boundaries</source>
        <translation>the stream has no picture boundaries</translation>
    </message>
    <message>
        <source>video input %1</source>
        <translation>video input %1</translation>
    </message>
    <message>
        <source>video input no. %1</source>
        <translation>video input no. %1</translation>
    </message>
</context>
<context>
    <name>TCameraView</name>
    <message>
        <source>Camera %1: %2</source>
        <translation>Camera %1: %2</translation>
    </message>
    <message>
        <source>Camera %1: waiting for a picture</source>
        <translation>Camera %1: waiting for a picture</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Version %1, database schema %2</source>
        <translation>Version %1, database schema %2</translation>
    </message>
</context>
<context>
    <name>TFormAccessRights</name>
    <message>
        <source>Access name</source>
        <translation>Access name</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Access rights</translation>
    </message>
    <message>
        <source>Access rights of the group</source>
        <translation>Access rights of the group</translation>
    </message>
    <message>
        <source>Access type</source>
        <translation>Access type</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Add new group</translation>
    </message>
    <message>
        <source>Add user to group</source>
        <translation>Add user to group</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Delete user from group</source>
        <translation>Delete user from group</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Group members</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh Access rights list</source>
        <translation>Refresh Access rights list</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save access rights</source>
        <translation>Save access rights</translation>
    </message>
    <message>
        <source>Surname and firstname</source>
        <translation>Surname and firstname</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>TFormAppClosing</name>
    <message>
        <source>Closing application...</source>
        <translation>Closing application...</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>TFormAttributeComboBox</name>
    <message>
        <source>Add dictionary element</source>
        <translation>Add dictionary element</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Add element</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Show dictionary element</source>
        <translation>Show dictionary element</translation>
    </message>
    <message>
        <source>Show element</source>
        <translation>Show element</translation>
    </message>
</context>
<context>
    <name>TFormAttributeMain</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>TFormAttributeWeight</name>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>TFormChangePassword</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Repeat new password</translation>
    </message>
</context>
<context>
    <name>TFormDatesItem</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>TFormDictionaries</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add dictionary</source>
        <translation>Add dictionary</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Add element</translation>
    </message>
    <message>
        <source>Add element to dictionary</source>
        <translation>Add element to dictionary</translation>
    </message>
    <message>
        <source>Add new dictionary</source>
        <translation>Add new dictionary</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete element from dictionary</source>
        <translation>Delete element from dictionary</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionaries</translation>
    </message>
    <message>
        <source>Dictionary element name</source>
        <translation>Dictionary element name</translation>
    </message>
    <message>
        <source>Dictionary elements</source>
        <translation>Dictionary elements</translation>
    </message>
    <message>
        <source>Dictionary name</source>
        <translation>Dictionary name</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh dictionaries list</source>
        <translation>Refresh dictionaries list</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save dictionaries</source>
        <translation>Save dictionaries</translation>
    </message>
</context>
<context>
    <name>TFormDictionaryItem</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dictionary element</source>
        <translation>Dictionary element</translation>
    </message>
    <message>
        <source>Dictionary type</source>
        <translation>Dictionary type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TFormElement</name>
    <message>
        <source>Add file</source>
        <translation>Add file</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Delete element</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh elements list</source>
        <translation>Refresh elements list</translation>
    </message>
    <message>
        <source>Save element</source>
        <translation>Save element</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Save file on disk</source>
        <translation>Save file on disk</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Size [kB]</source>
        <translation>Size [kB]</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>TFormElementList</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add new element</source>
        <translation>Add new element</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Edit selected element</translation>
    </message>
    <message>
        <source>Element name</source>
        <translation>Element name</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Elements list</source>
        <translation>Elements list</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>TFormElementTypes</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Add attribute to element</source>
        <translation>Add attribute to element</translation>
    </message>
    <message>
        <source>Add new attribute</source>
        <translation>Add new attribute</translation>
    </message>
    <message>
        <source>Add new element type</source>
        <translation>Add new element type</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Add type</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Attribute types</source>
        <translation>Attribute types</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Delete attribute from element</source>
        <translation>Delete attribute from element</translation>
    </message>
    <message>
        <source>Delete element type</source>
        <translation>Delete element type</translation>
    </message>
    <message>
        <source>Element attribute name</source>
        <translation>Element attribute name</translation>
    </message>
    <message>
        <source>Element type name</source>
        <translation>Element type name</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Element types</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Move attribute down</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Move attribute up</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh attributes list</source>
        <translation>Refresh attributes list</translation>
    </message>
    <message>
        <source>Refresh element types list</source>
        <translation>Refresh element types list</translation>
    </message>
    <message>
        <source>Remove attribute</source>
        <translation>Remove attribute</translation>
    </message>
    <message>
        <source>Remove type</source>
        <translation>Remove type</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save attributes</source>
        <translation>Save attributes</translation>
    </message>
    <message>
        <source>Save element types list</source>
        <translation>Save element types list</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>You can manage &quot;element types&quot; used to create &quot;data types&quot; (data set)</source>
        <translation>You can manage &quot;element types&quot; used to create &quot;data types&quot; (data set)</translation>
    </message>
    <message>
        <source>used in weighing process on scale.</source>
        <translation>used in weighing process on scale.</translation>
    </message>
</context>
<context>
    <name>TFormInputText</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enter the text</source>
        <translation>Enter the text</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TFormLogin</name>
    <message>
        <source>Brimora login...</source>
        <translation>Brimora login...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Ortavel login</source>
        <translation>Ortavel login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TFormMainBrimora</name>
    <message>
        <source>About Ortavel</source>
        <translation>About Ortavel</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Access rights</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>All elements</translation>
    </message>
    <message>
        <source>Arrange windows</source>
        <translation>Arrange windows</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Close program</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Defined reports</source>
        <translation>Defined reports</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionaries</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Element types</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>MDI Windows</source>
        <translation>MDI Windows</translation>
    </message>
    <message>
        <source>Managing</source>
        <translation>Managing</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online Support</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Report wizard</source>
        <translation>Report wizard</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>User's guide</source>
        <translation>User's guide</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Weighing list</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Weighing types</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
</context>
<context>
    <name>TFormOneCameraSettings</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Camera enabled</source>
        <translation>Camera enabled</translation>
    </message>
    <message>
        <source>Capture device of this computer</source>
        <translation>Capture device of this computer</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Connection time-out [ms]</source>
        <translation>Connection time-out [ms]</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>IP camera</source>
        <translation>IP camera</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Receive time-out [ms]</source>
        <translation>Receive time-out [ms]</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>TFormOneLicenceSettings</name>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>City/town</source>
        <translation>City/town</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete licence</source>
        <translation>Delete licence</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone/fax</source>
        <translation>Phone/fax</translation>
    </message>
    <message>
        <source>Set active</source>
        <translation>Set active</translation>
    </message>
    <message>
        <source>Set licence as active</source>
        <translation>Set licence as active</translation>
    </message>
</context>
<context>
    <name>TFormOneScaleSettings</name>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Automatic start measuring</source>
        <translation>Automatic start measuring</translation>
    </message>
    <message>
        <source>Automatically print receipt after weighing</source>
        <translation>Automatically print receipt after weighing</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Camera support</source>
        <translation>Camera support</translation>
    </message>
    <message>
        <source>Camera support enabled</source>
        <translation>Camera support enabled</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Components size</source>
        <translation>Components size</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Filtering weigh values</source>
        <translation>Filtering weigh values</translation>
    </message>
    <message>
        <source>Folder path on disk</source>
        <translation>Folder path on disk</translation>
    </message>
    <message>
        <source>Footer line 1</source>
        <translation>Footer line 1</translation>
    </message>
    <message>
        <source>Footer line 2</source>
        <translation>Footer line 2</translation>
    </message>
    <message>
        <source>Footer line 3</source>
        <translation>Footer line 3</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Lift capacity</source>
        <translation>Lift capacity</translation>
    </message>
    <message>
        <source>Load logo</source>
        <translation>Load logo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Manual add axis mode</source>
        <translation>Manual add axis mode</translation>
    </message>
    <message>
        <source>Max. time axes on scale [s]</source>
        <translation>Max. time axes on scale [s]</translation>
    </message>
    <message>
        <source>Max. time between axes [s]</source>
        <translation>Max. time between axes [s]</translation>
    </message>
    <message>
        <source>Measurement beginning threshold</source>
        <translation>Measurement beginning threshold</translation>
    </message>
    <message>
        <source>Measurement end threshold</source>
        <translation>Measurement end threshold</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Mode without saving to database</source>
        <translation>Mode without saving to database</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>No logo</translation>
    </message>
    <message>
        <source>Null or zero values after weighing</source>
        <translation>Null or zero values after weighing</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Open scale window after program start</source>
        <translation>Open scale window after program start</translation>
    </message>
    <message>
        <source>Open the camera window with the scale</source>
        <translation>Open the camera window with the scale</translation>
    </message>
    <message>
        <source>Path to folder with pictures</source>
        <translation>Path to folder with pictures</translation>
    </message>
    <message>
        <source>Photo for every axis</source>
        <translation>Photo for every axis</translation>
    </message>
    <message>
        <source>Photo only for first axis</source>
        <translation>Photo only for first axis</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpeg *.jpg *.png *.ico)</source>
        <translation>Pictures (*.bmp *.jpeg *.jpg *.png *.ico)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Print in graphics mode</source>
        <translation>Print in graphics mode</translation>
    </message>
    <message>
        <source>Print in text mode</source>
        <translation>Print in text mode</translation>
    </message>
    <message>
        <source>Print logo on weighing receipt</source>
        <translation>Print logo on weighing receipt</translation>
    </message>
    <message>
        <source>Print weighing receipt on default printer</source>
        <translation>Print weighing receipt on default printer</translation>
    </message>
    <message>
        <source>Receipt width</source>
        <translation>Receipt width</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Search only first weighing</source>
        <translation>Search only first weighing</translation>
    </message>
    <message>
        <source>Select receipt printer</source>
        <translation>Select receipt printer</translation>
    </message>
    <message>
        <source>Settings of the indicator</source>
        <translation>Settings of the indicator</translation>
    </message>
    <message>
        <source>Single and double weighing enabled</source>
        <translation>Single and double weighing enabled</translation>
    </message>
    <message>
        <source>Store photos during weighing</source>
        <translation>Store photos during weighing</translation>
    </message>
    <message>
        <source>Type (axis, wheels, channel)</source>
        <translation>Type (axis, wheels, channel)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Weighing receipt</source>
        <translation>Weighing receipt</translation>
    </message>
</context>
<context>
    <name>TFormReportCreator</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Choose the sort field, then show the report, export it, or store the choices as a template.</source>
        <translation>Choose the sort field, then show the report, export it, or store the choices as a template.</translation>
    </message>
    <message>
        <source>Choose the weighings to report: the scale, the weighing type and kind, and the period. A stored template fills them in.</source>
        <translation>Choose the weighings to report: the scale, the weighing type and kind, and the period. A stored template fills them in.</translation>
    </message>
    <message>
        <source>Choose value...</source>
        <translation>Choose value...</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Clear value</translation>
    </message>
    <message>
        <source>Close window after finish report</source>
        <translation>Close window after finish report</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Double-click to report only one entry</source>
        <translation>Double-click to report only one entry</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;HTML files (*.html *.htm);;RTF files (*.rtf)</source>
        <translation>Excel workbooks (*.xlsx);;HTML files (*.html *.htm);;RTF files (*.rtf)</translation>
    </message>
    <message>
        <source>Export to MS Excel</source>
        <translation>Export to MS Excel</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Report creator</source>
        <translation>Report creator</translation>
    </message>
    <message>
        <source>Report period</source>
        <translation>Report period</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation>Selected date</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Tick the fields that become the report's columns (4 to 15). A dictionary or element field can keep only the weighings of one entry: double-click its value.</source>
        <translation>Tick the fields that become the report's columns (4 to 15). A dictionary or element field can keep only the weighings of one entry: double-click its value.</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Weighing kind</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Weighing type</translation>
    </message>
</context>
<context>
    <name>TFormReportPreview</name>
    <message>
        <source> %1 / %2 </source>
        <translation> %1 / %2 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Writing the PDF...</source>
        <translation>Writing the PDF...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>the printer cannot be opened</source>
        <translation>the printer cannot be opened</translation>
    </message>
</context>
<context>
    <name>TFormReportTemplates</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Create date</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>Modification dates</source>
        <translation>Modification dates</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Report templates</source>
        <translation>Report templates</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Show in menu</source>
        <translation>Show in menu</translation>
    </message>
</context>
<context>
    <name>TFormScale</name>
    <message>
        <source>AXLE LIST</source>
        <translation>AXLE LIST</translation>
    </message>
    <message>
        <source>Add another axle</source>
        <translation>Add another axle</translation>
    </message>
    <message>
        <source>Add axle</source>
        <translation>Add axle</translation>
    </message>
    <message>
        <source>Axle no.</source>
        <translation>Axle no.</translation>
    </message>
    <message>
        <source>Axle weighing</source>
        <translation>Axle weighing</translation>
    </message>
    <message>
        <source>Axle weight</source>
        <translation>Axle weight</translation>
    </message>
    <message>
        <source>DO WEIGHING (%1)</source>
        <translation>DO WEIGHING (%1)</translation>
    </message>
    <message>
        <source>END WEIGHING</source>
        <translation>END WEIGHING</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Search for weighing (Ctrl+F)</source>
        <translation>Search for weighing (Ctrl+F)</translation>
    </message>
    <message>
        <source>Start TEST</source>
        <translation>Start TEST</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Start measurement</translation>
    </message>
    <message>
        <source>The measured value</source>
        <translation>The measured value</translation>
    </message>
    <message>
        <source>Time to next axle</source>
        <translation>Time to next axle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Vehicle tare</source>
        <translation>Vehicle tare</translation>
    </message>
    <message>
        <source>Vehicle weighing</source>
        <translation>Vehicle weighing</translation>
    </message>
    <message>
        <source>WEIGH AXLE</source>
        <translation>WEIGH AXLE</translation>
    </message>
    <message>
        <source>WEIGHING IN PROGRESS</source>
        <translation>WEIGHING IN PROGRESS</translation>
    </message>
    <message>
        <source>WEIGHING MODE</source>
        <translation>WEIGHING MODE</translation>
    </message>
</context>
<context>
    <name>TFormSearcher</name>
    <message>
        <source>Additional %1</source>
        <translation>Additional %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TFormSearcherBase</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TFormSearcherWeight</name>
    <message>
        <source>Vehicle no.</source>
        <translation>Vehicle no.</translation>
    </message>
    <message>
        <source>Weighing date</source>
        <translation>Weighing date</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Weighing kind</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Weighing type</translation>
    </message>
</context>
<context>
    <name>TFormSettings</name>
    <message>
        <source>(unchanged)</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <source>Add new licence</source>
        <translation>Add new licence</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Application language</translation>
    </message>
    <message>
        <source>Arrangement of the previews</source>
        <translation>Arrangement of the previews</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Changes of the database parameters take effect after the program is closed and started again.</source>
        <translation>Changes of the database parameters take effect after the program is closed and started again.</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Character set</translation>
    </message>
    <message>
        <source>Database file path</source>
        <translation>Database file path</translation>
    </message>
    <message>
        <source>Export separator</source>
        <translation>Export separator</translation>
    </message>
    <message>
        <source>Full screen mode</source>
        <translation>Full screen mode</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Local database server</source>
        <translation>Local database server</translation>
    </message>
    <message>
        <source>Multiplexed video inputs</source>
        <translation>Multiplexed video inputs</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Remote database server (LAN)</source>
        <translation>Remote database server (LAN)</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Server IP address</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>TFormSplashScreen</name>
    <message>
        <source>Loading application...</source>
        <translation>Loading application...</translation>
    </message>
</context>
<context>
    <name>TFormUsers</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Add new user</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Firstname</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Lastname</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>TFormVideoGrab</name>
    <message>
        <source>The preview image from the cameras</source>
        <translation>The preview image from the cameras</translation>
    </message>
</context>
<context>
    <name>TFormWeighting</name>
    <message>
        <source>Actual data</source>
        <translation>Actual data</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Author of change</source>
        <translation>Author of change</translation>
    </message>
    <message>
        <source>Axle details</source>
        <translation>Axle details</translation>
    </message>
    <message>
        <source>Axles</source>
        <translation>Axles</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date of change</source>
        <translation>Date of change</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Photos of the chosen entry (double-click opens one)</source>
        <translation>Photos of the chosen entry (double-click opens one)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>SAVE WEIGHING</source>
        <translation>SAVE WEIGHING</translation>
    </message>
    <message>
        <source>Scale: %1</source>
        <translation>Scale: %1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Weighing type</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>TFormWeightingList</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Date 1</source>
        <translation>Date 1</translation>
    </message>
    <message>
        <source>Date 2</source>
        <translation>Date 2</translation>
    </message>
    <message>
        <source>Default size</source>
        <translation>Default size</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Deleted weighings</source>
        <translation>Deleted weighings</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Empty: from the first weighing</source>
        <translation>Empty: from the first weighing</translation>
    </message>
    <message>
        <source>Empty: until now</source>
        <translation>Empty: until now</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML files (*.html *.htm)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Operator 1</source>
        <translation>Operator 1</translation>
    </message>
    <message>
        <source>Operator 2</source>
        <translation>Operator 2</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>RTF files (*.rtf)</source>
        <translation>RTF files (*.rtf)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Save list</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Value - line</source>
        <translation>Value - line</translation>
    </message>
    <message>
        <source>Value - points</source>
        <translation>Value - points</translation>
    </message>
    <message>
        <source>Vehicle no.</source>
        <translation>Vehicle no.</translation>
    </message>
    <message>
        <source>Vehicle no., customer, product...</source>
        <translation>Vehicle no., customer, product...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Weighing 1 /Gross</source>
        <translation>Weighing 1 /Gross</translation>
    </message>
    <message>
        <source>Weighing 2 /Tare</source>
        <translation>Weighing 2 /Tare</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Weighing kind</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Weighing list</translation>
    </message>
    <message>
        <source>Weighing no.</source>
        <translation>Weighing no.</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Weighing type</translation>
    </message>
    <message>
        <source>Weighing type:</source>
        <translation>Weighing type:</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <source>Within the period</source>
        <translation>Within the period</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>chart</translation>
    </message>
    <message>
        <source>unknown picture type or no access</source>
        <translation>unknown picture type or no access</translation>
    </message>
    <message>
        <source>weighings</source>
        <translation>weighings</translation>
    </message>
</context>
<context>
    <name>TFormWeightingTypes</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Add attribute to type</source>
        <translation>Add attribute to type</translation>
    </message>
    <message>
        <source>Add new weighing type</source>
        <translation>Add new weighing type</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Add type</translation>
    </message>
    <message>
        <source>Add type to scale</source>
        <translation>Add type to scale</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Delete type</source>
        <translation>Delete type</translation>
    </message>
    <message>
        <source>Delete type from scale</source>
        <translation>Delete type from scale</translation>
    </message>
    <message>
        <source>Delete weighing type</source>
        <translation>Delete weighing type</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Move attribute down</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Move attribute up</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh scales list</source>
        <translation>Refresh scales list</translation>
    </message>
    <message>
        <source>Refresh weighing types list</source>
        <translation>Refresh weighing types list</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save scales list</source>
        <translation>Save scales list</translation>
    </message>
    <message>
        <source>Save weighing types list</source>
        <translation>Save weighing types list</translation>
    </message>
    <message>
        <source>Scale name</source>
        <translation>Scale name</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Weighing type's name</source>
        <translation>Weighing type's name</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Weighing types</translation>
    </message>
    <message>
        <source>You can manage data used in weighing process</source>
        <translation>You can manage data used in weighing process</translation>
    </message>
</context>
<context>
    <name>THttpCameraSource</name>
    <message>
        <source>%1: no answer within %2 ms.</source>
        <translation>%1: no answer within %2 ms.</translation>
    </message>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: no picture within %2 ms.</translation>
    </message>
    <message>
        <source>%1: the answer ended before the picture was complete.</source>
        <translation>%1: the answer ended before the picture was complete.</translation>
    </message>
    <message>
        <source>%1: the answer is not a complete JPEG picture.</source>
        <translation>%1: the answer is not a complete JPEG picture.</translation>
    </message>
    <message>
        <source>%1: the camera answered HTTP %2 %3.</source>
        <translation>%1: the camera answered HTTP %2 %3.</translation>
    </message>
    <message>
        <source>%1: the camera answered with the content type &quot;%2&quot;, not a JPEG picture or an MJPEG stream.</source>
        <translation>%1: the camera answered with the content type &quot;%2&quot;, not a JPEG picture or an MJPEG stream.</translation>
    </message>
    <message>
        <source>%1: the camera refused the login (HTTP 401).</source>
        <translation>%1: the camera refused the login (HTTP 401).</translation>
    </message>
    <message>
        <source>%1: the camera sent no picture.</source>
        <translation>%1: the camera sent no picture.</translation>
    </message>
    <message>
        <source>%1: the picture is larger than %2 MB.</source>
        <translation>%1: the picture is larger than %2 MB.</translation>
    </message>
    <message>
        <source>%1: the stream does not carry JPEG pictures.</source>
        <translation>%1: the stream does not carry JPEG pictures.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: the stream ended.</translation>
    </message>
</context>
<context>
    <name>TLocalCameraSource</name>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 is not connected.</translation>
    </message>
    <message>
        <source>This computer has no video input device.</source>
        <translation>This computer has no video input device.</translation>
    </message>
</context>
<context>
    <name>TMediaCameraSource</name>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: no picture within %2 ms.</translation>
    </message>
</context>
<context>
    <name>TPhotoCards</name>
    <message>
        <source>Card width</source>
        <translation>Card width</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Photo size</translation>
    </message>
</context>
<context>
    <name>TReportProgress</name>
    <message>
        <source>Laying out the report: page %1</source>
        <translation>Laying out the report: page %1</translation>
    </message>
    <message>
        <source>Reading the weighings: %1 rows</source>
        <translation>Reading the weighings: %1 rows</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TRtspCameraSource</name>
    <message>
        <source>%1: the stream cannot be played.</source>
        <translation>%1: the stream cannot be played.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: the stream ended.</translation>
    </message>
    <message>
        <source>%1: this system has no media backend that decodes video streams.</source>
        <translation>%1: this system has no media backend that decodes video streams.</translation>
    </message>
</context>
<context>
    <name>TWeighingEditView</name>
    <message>
        <source>Net:</source>
        <translation>Net:</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtBeyondRangeInfo">
        <source>Weight value exceeds scale range</source>
        <translation>Gewicht außerhalb des Wägebereichs</translation>
    </message>
    <message id="strtxtBoolAsTextFalse">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="strtxtBoolAsTextTrue">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="strtxtCOM_Open_Error">
        <source>An error has occurred while attempting to open port %s. Check that the port is not used by another program</source>
        <translation>Der Port %s konnte nicht geöffnet werden. Prüfen Sie, ob der Port von einem anderen Programm verwendet wird.</translation>
    </message>
    <message id="strtxtComponentSizeBig">
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message id="strtxtComponentSizeMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="strtxtComponentSizeSmall">
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message id="strtxtDataFolderNotInGroup">
        <source>The station's data folder %1 belongs to the group &quot;%2&quot;, and this user (%3) is not in it, so the program cannot use it. An administrator adds the user with: sudo adduser %3 %2 - then log out and in again.</source>
        <translation>Der Datenordner der Station %1 gehört der Gruppe &quot;%2&quot;, in der dieser Benutzer (%3) nicht ist; das Programm kann ihn daher nicht verwenden. Ein Administrator fügt den Benutzer hinzu mit: sudo adduser %3 %2 - danach ab- und wieder anmelden.</translation>
    </message>
    <message id="strtxtDatabaseInUse">
        <source>The database %s is open in another program (a second Ortavel or a database tool), which keeps it for itself. Close that program and start Ortavel again.</source>
        <translation>Die Datenbank %s ist in einem anderen Programm geöffnet (einem zweiten Ortavel oder einem Datenbankwerkzeug), das sie für sich allein beansprucht. Schließen Sie dieses Programm und starten Sie Ortavel erneut.</translation>
    </message>
    <message id="strtxtDatabaseInUseStatus">
        <source>Open in another program</source>
        <translation>In einem anderen Programm geöffnet</translation>
    </message>
    <message id="strtxtDatabaseNewerSchema">
        <source>The database %1 was upgraded for a newer Ortavel (schema version %2; this program works with version %3). Nothing was changed. Install that newer Ortavel on this station.</source>
        <translation>Die Datenbank %1 wurde für ein neueres Ortavel aktualisiert (Schemaversion %2; dieses Programm arbeitet mit Version %3). Es wurde nichts geändert. Installieren Sie dieses neuere Ortavel auf dieser Station.</translation>
    </message>
    <message id="strtxtDatabaseNewerStatus">
        <source>Made for a newer Ortavel</source>
        <translation>Für ein neueres Ortavel</translation>
    </message>
    <message id="strtxtDatabaseOlderSchema">
        <source>The database %1 has the schema of an older Ortavel (version %2; this program works with version %3). Nothing was changed. Upgrade it with ortavel-setup, which makes a backup first:
ortavel-setup --data-dir &quot;%4&quot;</source>
        <translation>Die Datenbank %1 hat das Schema eines älteren Ortavel (Version %2; dieses Programm arbeitet mit Version %3). Es wurde nichts geändert. Aktualisieren Sie sie mit ortavel-setup, das zuerst eine Sicherung anlegt:
ortavel-setup --data-dir &quot;%4&quot;</translation>
    </message>
    <message id="strtxtDatabaseOlderStatus">
        <source>Needs an upgrade</source>
        <translation>Aktualisierung nötig</translation>
    </message>
    <message id="strtxtDeactivationMessage001">
        <source>Elements being deleted are linked to database - deleting refused! Elements have been deactivated.</source>
        <translation>Die zu löschenden Elemente sind mit anderen Daten in der Datenbank verknüpft – Löschen abgelehnt! Die Elemente wurden deaktiviert.</translation>
    </message>
    <message id="strtxtDeactivationMessage002">
        <source>There is no possibility to delete element - links to database! Element has been deactivated.</source>
        <translation>Das Element kann nicht gelöscht werden, da es mit Daten in der Datenbank verknüpft ist! Das Element wurde deaktiviert.</translation>
    </message>
    <message id="strtxtDeleteMessage001">
        <source>Select element which you want to delete</source>
        <translation>Wählen Sie das Element aus, das gelöscht werden soll</translation>
    </message>
    <message id="strtxtExportComma">
        <source>Comma [,]</source>
        <translation>Komma [,]</translation>
    </message>
    <message id="strtxtExportSemicolon">
        <source>Semicolon [;]</source>
        <translation>Semikolon [;]</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filter</translation>
    </message>
    <message id="strtxtFormAccessRights001">
        <source>Select element on user list!</source>
        <translation>Wählen Sie einen Eintrag in der Benutzerliste aus!</translation>
    </message>
    <message id="strtxtFormAppMesssages001">
        <source>Error…</source>
        <translation>Fehler…</translation>
    </message>
    <message id="strtxtFormAppMesssages002">
        <source>Information…</source>
        <translation>Information…</translation>
    </message>
    <message id="strtxtFormAppMesssages003">
        <source>Question…</source>
        <translation>Frage…</translation>
    </message>
    <message id="strtxtFormAppMesssages004">
        <source>Warning…</source>
        <translation>Warnung…</translation>
    </message>
    <message id="strtxtFormElement001">
        <source>Element %s</source>
        <translation>Element %s</translation>
    </message>
    <message id="strtxtFormElement002">
        <source>New element…</source>
        <translation>Neues Element…</translation>
    </message>
    <message id="strtxtFormElement003">
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message id="strtxtFormElement004">
        <source>Pictures (*.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message id="strtxtFormElementTypes001">
        <source>To add selected attribute, first you have to save it</source>
        <translation>Um das ausgewählte Attribut hinzuzufügen, müssen Sie es zuerst speichern</translation>
    </message>
    <message id="strtxtFormElementTypes002">
        <source>Select element on attribute list!</source>
        <translation>Wählen Sie einen Eintrag in der Attributliste aus!</translation>
    </message>
    <message id="strtxtFormElementTypes003">
        <source>Select attribute on elements list!</source>
        <translation>Wählen Sie ein Attribut in der Elementliste aus!</translation>
    </message>
    <message id="strtxtFormInputText001">
        <source>Field can not be empty!</source>
        <translation>Das Feld darf nicht leer sein!</translation>
    </message>
    <message id="strtxtFormMain001">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="strtxtFormMain002">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="strtxtFormMain003">
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message id="strtxtFormMain004">
        <source>To open settings window you have to close all open windows. Would you like to close all windows automatically?</source>
        <translation>Um die Einstellungen zu öffnen, müssen alle offenen Fenster geschlossen werden. Sollen alle Fenster jetzt automatisch geschlossen werden?</translation>
    </message>
    <message id="strtxtFormMain005">
        <source>Element type - %s</source>
        <translation>Elementtyp – %s</translation>
    </message>
    <message id="strtxtFormMain006">
        <source>You have no access to open module!</source>
        <translation>Sie haben keine Berechtigung, dieses Modul zu öffnen!</translation>
    </message>
    <message id="strtxtFormMain007">
        <source>You have no access to edit dictionary!</source>
        <translation>Sie haben keine Berechtigung, das Wörterbuch zu bearbeiten!</translation>
    </message>
    <message id="strtxtFormMain008">
        <source>You have no access to edit elements!</source>
        <translation>Sie haben keine Berechtigung, Elemente zu bearbeiten!</translation>
    </message>
    <message id="strtxtFormMain009">
        <source>You have no access to this function!</source>
        <translation>Sie haben keine Berechtigung für diese Funktion!</translation>
    </message>
    <message id="strtxtFormMain010">
        <source>Local database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message id="strtxtFormMain011">
        <source>Remote database</source>
        <translation>Entfernte Datenbank</translation>
    </message>
    <message id="strtxtFormOneCameraSettings001">
        <source>Select the source!</source>
        <translation>Wählen Sie die Quelle aus!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings002">
        <source>Select the size!</source>
        <translation>Wählen Sie die Größe aus!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings003">
        <source>Select the input!</source>
        <translation>Wählen Sie den Eingang aus!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings004">
        <source>Select the standard!</source>
        <translation>Wählen Sie die Videonorm aus!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings001">
        <source>File size exceeds 500 KB!</source>
        <translation>Die Datei ist größer als 500 KB!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings002">
        <source>An error has occurred while downloading the file!</source>
        <translation>Beim Laden der Datei ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings019">
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message id="strtxtFormOneScaleSettings020">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="strtxtFormReportCreator001">
        <source>Indicate at least %d field to report!</source>
        <translation>Wählen Sie mindestens %d Felder für den Bericht aus!</translation>
    </message>
    <message id="strtxtFormReportCreator002">
        <source>%d fields are selected. Cannot select more than %d!</source>
        <translation>Es sind %d Felder ausgewählt. Es können höchstens %d ausgewählt werden!</translation>
    </message>
    <message id="strtxtFormReportCreator003">
        <source>Weighings report </source>
        <translation>Wägebericht </translation>
    </message>
    <message id="strtxtFormReportCreator004">
        <source>Step 1 of 3</source>
        <translation>Schritt 1 von 3</translation>
    </message>
    <message id="strtxtFormReportCreator005">
        <source>Step 2 of 3</source>
        <translation>Schritt 2 von 3</translation>
    </message>
    <message id="strtxtFormReportCreator006">
        <source>Step 3 of 3</source>
        <translation>Schritt 3 von 3</translation>
    </message>
    <message id="strtxtFormReportCreator007">
        <source>Enter the template name</source>
        <translation>Geben Sie den Namen der Vorlage ein</translation>
    </message>
    <message id="strtxtFormReportCreator008">
        <source>Template was saved</source>
        <translation>Die Vorlage wurde gespeichert</translation>
    </message>
    <message id="strtxtFormReportCreator009">
        <source>Error while saving template!</source>
        <translation>Fehler beim Speichern der Vorlage!</translation>
    </message>
    <message id="strtxtFormReportCreator010">
        <source>Show report in menu</source>
        <translation>Bericht im Menü anzeigen</translation>
    </message>
    <message id="strtxtFormReportCreator011">
        <source>Change of report date enabled</source>
        <translation>Änderung des Berichtsdatums zulassen</translation>
    </message>
    <message id="strtxtFormScale001">
        <source>WEIGHING OK</source>
        <translation>WÄGUNG GESPEICHERT</translation>
    </message>
    <message id="strtxtFormScale002">
        <source>An error has occurred during the process of weighing!</source>
        <translation>Während der Wägung ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtFormScale011">
        <source>%s - please wait, weighing in progress</source>
        <translation>%s – bitte warten, Wägung läuft</translation>
    </message>
    <message id="strtxtFormScale012">
        <source>Axle</source>
        <translation>Achse</translation>
    </message>
    <message id="strtxtFormScale013">
        <source>Select the type of weighing!</source>
        <translation>Wählen Sie den Wägetyp aus!</translation>
    </message>
    <message id="strtxtFormScale014">
        <source>WEIGHING SINGLE</source>
        <translation>EINZELWÄGUNG</translation>
    </message>
    <message id="strtxtFormScale015">
        <source>DOUBLE WEIGHING - FIRST</source>
        <translation>DOPPELWÄGUNG – ERSTWÄGUNG</translation>
    </message>
    <message id="strtxtFormScale016">
        <source>DOUBLE WEIGHING - SECOND for %s</source>
        <translation>DOPPELWÄGUNG – ZWEITWÄGUNG für %s</translation>
    </message>
    <message id="strtxtFormScale017">
        <source> (TEST)</source>
        <translation> (TEST)</translation>
    </message>
    <message id="strtxtFormScale018">
        <source>WEIGHING AXIAL</source>
        <translation>ACHSWÄGUNG</translation>
    </message>
    <message id="strtxtFormScale019">
        <source>SAVING DISABLED</source>
        <translation>SPEICHERN AUS</translation>
    </message>
    <message id="strtxtFormScale020">
        <source>SAVING ENABLED</source>
        <translation>SPEICHERN EIN</translation>
    </message>
    <message id="strtxtFormScale021">
        <source>Wrong measurement! No axle weighing.</source>
        <translation>Fehlerhafte Messung! Es wurde keine Achse gewogen.</translation>
    </message>
    <message id="strtxtFormScale022">
        <source>Weighing interrupted!</source>
        <translation>Wägung abgebrochen!</translation>
    </message>
    <message id="strtxtFormScale023">
        <source>Weighing time exceeded!</source>
        <translation>Wägezeit überschritten!</translation>
    </message>
    <message id="strtxtFormScale024">
        <source>Weighing Error!</source>
        <translation>Wägefehler!</translation>
    </message>
    <message id="strtxtFormScale025">
        <source>Weighing OK</source>
        <translation>Wägung gespeichert</translation>
    </message>
    <message id="strtxtFormScale026">
        <source>Port COM Error!</source>
        <translation>COM-Port-Fehler!</translation>
    </message>
    <message id="strtxtFormScale027">
        <source>WHEEL LIST</source>
        <translation>RADLISTE</translation>
    </message>
    <message id="strtxtFormScale028">
        <source>WHEEL WEIGHING</source>
        <translation>RADWÄGUNG</translation>
    </message>
    <message id="strtxtFormScale029">
        <source>Wheel no.</source>
        <translation>Rad Nr.</translation>
    </message>
    <message id="strtxtFormScale030">
        <source>Wheel weighing</source>
        <translation>Radwägung</translation>
    </message>
    <message id="strtxtFormScale031">
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message id="strtxtFormScale032">
        <source>Weighing channels</source>
        <translation>Kanalwägung</translation>
    </message>
    <message id="strtxtFormScale033">
        <source>Channel no.</source>
        <translation>Kanal Nr.</translation>
    </message>
    <message id="strtxtFormScale034">
        <source>WEIGHING CHANNELS</source>
        <translation>KANALWÄGUNG</translation>
    </message>
    <message id="strtxtFormScale035">
        <source>%1: gross %2, tare %3, net %4</source>
        <translation>%1: Brutto %2, Tara %3, Netto %4</translation>
    </message>
    <message id="strtxtFormScale036">
        <source>%1: gross %2; the tare and the net come with the second pass</source>
        <translation>%1: Brutto %2; Tara und Netto ergibt die zweite Wägung</translation>
    </message>
    <message id="strtxtFormScale037">
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message id="strtxtFormScale038">
        <source>Type the vehicle number first!</source>
        <translation>Geben Sie zuerst das Kennzeichen ein!</translation>
    </message>
    <message id="strtxtFormScale039">
        <source>Not stored: saving is disabled</source>
        <translation>Nicht gespeichert: Speichern ist ausgeschaltet</translation>
    </message>
    <message id="strtxtFormScale040">
        <source>SAVING DISABLED: weighings are measured but not stored</source>
        <translation>SPEICHERN AUS: Wägungen werden gemessen, aber nicht gespeichert</translation>
    </message>
    <message id="strtxtFormScale041">
        <source>A weighing is in progress on &quot;%1&quot;. Close the window and discard it?</source>
        <translation>Auf &quot;%1&quot; läuft eine Wägung. Fenster schließen und die Wägung verwerfen?</translation>
    </message>
    <message id="strtxtFormScale042">
        <source>No axle was weighed: nothing was stored.</source>
        <translation>Keine Achse gewogen: nichts gespeichert.</translation>
    </message>
    <message id="strtxtFormScale043">
        <source>NOT STORED: your rights let you read weighings only. Weighings are measured but not stored; ask the administrator for the right to store them.</source>
        <translation>KEINE SPEICHERUNG: Ihre Rechte erlauben nur das Ansehen von Wägungen. Wägungen werden gemessen, aber nicht gespeichert; bitten Sie den Administrator um das Recht zum Speichern.</translation>
    </message>
    <message id="strtxtFormScale044">
        <source>Wait for a stable weight, then press DO WEIGHING again.</source>
        <translation>Warten Sie auf ein stabiles Gewicht und drücken Sie dann erneut WÄGUNG SPEICHERN.</translation>
    </message>
    <message id="strtxtFormSearcher001">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="strtxtFormSearcher002">
        <source>Post code and town/city</source>
        <translation>PLZ und Ort</translation>
    </message>
    <message id="strtxtFormSearcher003">
        <source>Tax-no.</source>
        <translation>Steuernummer</translation>
    </message>
    <message id="strtxtFormSearcher004">
        <source>Product code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message id="strtxtFormSearcher005">
        <source>Contractor code</source>
        <translation>Partnernummer</translation>
    </message>
    <message id="strtxtFormSettings001">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="strtxtFormSettings002">
        <source>Connection OK</source>
        <translation>Verbindung erfolgreich hergestellt</translation>
    </message>
    <message id="strtxtFormSettings003">
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message id="strtxtFormSettings004">
        <source>An error has occurred while saving the settings to the file!</source>
        <translation>Beim Speichern der Einstellungen in die Datei ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtFormSettings005">
        <source>Settings have been saved.</source>
        <translation>Die Einstellungen wurden gespeichert.</translation>
    </message>
    <message id="strtxtFormSettings006">
        <source>Licence %d</source>
        <translation>Lizenz %d</translation>
    </message>
    <message id="strtxtFormSettings007">
        <source>You have no access to edit settings!</source>
        <translation>Sie haben keine Berechtigung, die Einstellungen zu ändern!</translation>
    </message>
    <message id="strtxtFormSettings008">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="strtxtFormSettings009">
        <source>Database server</source>
        <translation>Datenbankserver</translation>
    </message>
    <message id="strtxtFormSettings010">
        <source>Weighing meters</source>
        <translation>Wägeterminals</translation>
    </message>
    <message id="strtxtFormSettings011">
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message id="strtxtFormSettings012">
        <source>List of cameras</source>
        <translation>Kameraliste</translation>
    </message>
    <message id="strtxtFormSettings013">
        <source>Camera no. %d</source>
        <translation>Kamera Nr. %d</translation>
    </message>
    <message id="strtxtFormSettings014">
        <source>No COM ports</source>
        <translation>Keine COM-Ports vorhanden</translation>
    </message>
    <message id="strtxtFormSettings015">
        <source>SQL Console</source>
        <translation>SQL-Konsole</translation>
    </message>
    <message id="strtxtFormSettings016">
        <source>Enter the password</source>
        <translation>Geben Sie das Kennwort ein</translation>
    </message>
    <message id="strtxtFormSettings017">
        <source>Incorrect password. No access!</source>
        <translation>Falsches Kennwort. Zugriff verweigert!</translation>
    </message>
    <message id="strtxtFormSettings018">
        <source>Nothing was saved: the scales could not be saved. %s</source>
        <translation>Nichts wurde gespeichert: die Waagen konnten nicht gespeichert werden. %s</translation>
    </message>
    <message id="strtxtFormSettings019">
        <source>Nothing was saved: the licence records could not be saved. %s</source>
        <translation>Nichts wurde gespeichert: die Lizenzen konnten nicht gespeichert werden. %s</translation>
    </message>
    <message id="strtxtFormSettings020">
        <source>The scales and licence records were saved in the database, but the settings file was not written: %s</source>
        <translation>Waagen und Lizenzen wurden in der Datenbank gespeichert, aber die Einstellungsdatei wurde nicht geschrieben: %s</translation>
    </message>
    <message id="strtxtFormSettings021">
        <source>The SQL console needs full access to the settings.</source>
        <translation>Die SQL-Konsole erfordert vollen Zugriff auf die Einstellungen.</translation>
    </message>
    <message id="strtxtFormUsers001">
        <source>Select user on list!</source>
        <translation>Wählen Sie einen Benutzer in der Liste aus!</translation>
    </message>
    <message id="strtxtFormWeighting001">
        <source>Weighing changed successfully!</source>
        <translation>Die Wägung wurde erfolgreich geändert!</translation>
    </message>
    <message id="strtxtFormWeighting002">
        <source>Weighing editing ID = %d</source>
        <translation>Wägung bearbeiten – ID = %d</translation>
    </message>
    <message id="strtxtFormWeighting003">
        <source>Weighing %d</source>
        <translation>Wägung %d</translation>
    </message>
    <message id="strtxtFormWeighting004">
        <source>Axle %d</source>
        <translation>Achse %d</translation>
    </message>
    <message id="strtxtFormWeighting005">
        <source>Weighing 1:</source>
        <translation>Wägung 1:</translation>
    </message>
    <message id="strtxtFormWeighting006">
        <source>Weighing 2:</source>
        <translation>Wägung 2:</translation>
    </message>
    <message id="strtxtFormWeighting007">
        <source>Axle %d:</source>
        <translation>Achse %d:</translation>
    </message>
    <message id="strtxtFormWeighting008">
        <source>Axle weighing:</source>
        <translation>Achslastsumme:</translation>
    </message>
    <message id="strtxtFormWeighting009">
        <source>Tare:</source>
        <translation>Tara:</translation>
    </message>
    <message id="strtxtFormWeighting010">
        <source>Gross:</source>
        <translation>Brutto:</translation>
    </message>
    <message id="strtxtFormWeighting011">
        <source>Wheel %d:</source>
        <translation>Rad %d:</translation>
    </message>
    <message id="strtxtFormWeighting012">
        <source>Wheels</source>
        <translation>Räder</translation>
    </message>
    <message id="strtxtFormWeighting013">
        <source>Wheel %d</source>
        <translation>Rad %d</translation>
    </message>
    <message id="strtxtFormWeighting014">
        <source>Wheel details</source>
        <translation>Raddetails</translation>
    </message>
    <message id="strtxtFormWeighting015">
        <source>Wheel mass:</source>
        <translation>Radlastsumme:</translation>
    </message>
    <message id="strtxtFormWeighting016">
        <source>Channel %d</source>
        <translation>Kanal %d</translation>
    </message>
    <message id="strtxtFormWeighting017">
        <source>Details of channels</source>
        <translation>Kanaldetails</translation>
    </message>
    <message id="strtxtFormWeighting018">
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message id="strtxtFormWeighting019">
        <source>Weight (total)</source>
        <translation>Gesamtgewicht</translation>
    </message>
    <message id="strtxtFormWeighting020">
        <source>Channel %d</source>
        <translation>Kanal %d</translation>
    </message>
    <message id="strtxtFormWeighting021">
        <source>Weighing ID = %d (read only)</source>
        <translation>Wägung ID = %d (nur lesen)</translation>
    </message>
    <message id="strtxtFormWeighting022">
        <source>This weighing was deleted on %1 by %2. It is shown as it was stored and cannot be changed.</source>
        <translation>Diese Wägung wurde am %1 von %2 gelöscht. Sie wird so gezeigt, wie sie gespeichert wurde, und kann nicht geändert werden.</translation>
    </message>
    <message id="strtxtFormWeighting023">
        <source>You may read this weighing but not change it.</source>
        <translation>Sie dürfen diese Wägung ansehen, aber nicht ändern.</translation>
    </message>
    <message id="strtxtFormWeightingList001">
        <source>Do you want to delete selected weighing?</source>
        <translation>Möchten Sie die ausgewählte Wägung löschen?</translation>
    </message>
    <message id="strtxtFormWeightingList002">
        <source>Incorrect values of chosen dates!</source>
        <translation>Ungültiger Datumsbereich!</translation>
    </message>
    <message id="strtxtFormWeightingList003">
        <source>All scales</source>
        <translation>Alle Waagen</translation>
    </message>
    <message id="strtxtFormWeightingList004">
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message id="strtxtFormWeightingList005">
        <source>Weighing ID:</source>
        <translation>Wägungs-ID:</translation>
    </message>
    <message id="strtxtFormWeightingList006">
        <source>Weighing date 1:</source>
        <translation>Wägedatum 1:</translation>
    </message>
    <message id="strtxtFormWeightingList007">
        <source>Operator 1:</source>
        <translation>Bediener 1:</translation>
    </message>
    <message id="strtxtFormWeightingList008">
        <source>Scale:</source>
        <translation>Waage:</translation>
    </message>
    <message id="strtxtFormWeightingList009">
        <source>Weighing type:</source>
        <translation>Wägetyp:</translation>
    </message>
    <message id="strtxtFormWeightingList010">
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
    <message id="strtxtFormWeightingList011">
        <source>Weighing 2:</source>
        <translation>Wägung 2:</translation>
    </message>
    <message id="strtxtFormWeightingList012">
        <source>Weighing 1:</source>
        <translation>Wägung 1:</translation>
    </message>
    <message id="strtxtFormWeightingList013">
        <source>Deleted weighing editing is not possible!</source>
        <translation>Eine gelöschte Wägung kann nicht bearbeitet werden!</translation>
    </message>
    <message id="strtxtFormWeightingList014">
        <source>Insert weighing number!</source>
        <translation>Geben Sie die Wägungsnummer ein!</translation>
    </message>
    <message id="strtxtFormWeightingList015">
        <source>Type the text to search!</source>
        <translation>Geben Sie einen Suchbegriff ein!</translation>
    </message>
    <message id="strtxtFormWeightingList016">
        <source>You have no access to delete this weighing!</source>
        <translation>Sie haben keine Berechtigung, diese Wägung zu löschen!</translation>
    </message>
    <message id="strtxtFormWeightingList017">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="strtxtFormWeightingList018">
        <source>Weighing date</source>
        <translation>Wägedatum</translation>
    </message>
    <message id="strtxtFormWeightingList019">
        <source>Weighing date 2:</source>
        <translation>Wägedatum 2:</translation>
    </message>
    <message id="strtxtFormWeightingList020">
        <source>Operator 2:</source>
        <translation>Bediener 2:</translation>
    </message>
    <message id="strtxtFormWeightingList021">
        <source>Weighing date:</source>
        <translation>Wägedatum:</translation>
    </message>
    <message id="strtxtFormWeightingList022">
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message id="strtxtFormWeightingList023">
        <source>Weighing 1</source>
        <translation>Wägung 1</translation>
    </message>
    <message id="strtxtFormWeightingList024">
        <source>Weighing 2</source>
        <translation>Wägung 2</translation>
    </message>
    <message id="strtxtFormWeightingList025">
        <source>Axle weighing:</source>
        <translation>Achslastsumme:</translation>
    </message>
    <message id="strtxtFormWeightingList026">
        <source>Gross:</source>
        <translation>Brutto:</translation>
    </message>
    <message id="strtxtFormWeightingList027">
        <source>Tare:</source>
        <translation>Tara:</translation>
    </message>
    <message id="strtxtFormWeightingList028">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="strtxtFormWeightingList029">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="strtxtFormWeightingList030">
        <source>Weight (total):</source>
        <translation>Gesamtgewicht:</translation>
    </message>
    <message id="strtxtFormWeightingList031">
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message id="strtxtFormWeightingList032">
        <source>This weighing waits for its second pass: its receipt is printed after the second weighing.</source>
        <translation>Diese Wägung wartet auf die zweite Wägung: der Wiegeschein wird nach der zweiten Wägung gedruckt.</translation>
    </message>
    <message id="strtxtFormWeightingList033">
        <source>Weighings saved: %d. File: %s</source>
        <translation>Gespeicherte Wägungen: %d. Datei: %s</translation>
    </message>
    <message id="strtxtFormWeightingList034">
        <source>The weighings could not be read from the database. The reason is in the program's log.</source>
        <translation>Die Wägungen konnten nicht aus der Datenbank gelesen werden. Der Grund steht im Protokoll des Programms.</translation>
    </message>
    <message id="strtxtFormWeightingList035">
        <source>Delete weighing No. %1 of %2, vehicle %3?</source>
        <translation>Wägung Nr. %1 vom %2, Fahrzeug %3 löschen?</translation>
    </message>
    <message id="strtxtFormWeightingList036">
        <source>Search: %1 — %2 of %3</source>
        <translation>Suche: %1 — %2 von %3</translation>
    </message>
    <message id="strtxtFormWeightingList037">
        <source>Search: %1 — %2 found</source>
        <translation>Suche: %1 — %2 gefunden</translation>
    </message>
    <message id="strtxtFormWeightingList038">
        <source>weighing No. %1</source>
        <translation>Wägung Nr. %1</translation>
    </message>
    <message id="strtxtFormWeightingTypes001">
        <source>To add selected weighing type, first you have to save it</source>
        <translation>Um den ausgewählten Wägetyp hinzuzufügen, müssen Sie ihn zuerst speichern</translation>
    </message>
    <message id="strtxtFormWeightingTypes002">
        <source>Select weighing type on list!</source>
        <translation>Wählen Sie einen Wägetyp in der Liste aus!</translation>
    </message>
    <message id="strtxtFormWeightingTypes003">
        <source>Select weighing attribute on list!</source>
        <translation>Wählen Sie ein Wägeattribut in der Liste aus!</translation>
    </message>
    <message id="strtxtFunctionNotAvailable">
        <source>Chosen option is unavailable in current version!</source>
        <translation>Die gewählte Option ist in dieser Version nicht verfügbar!</translation>
    </message>
    <message id="strtxtManagerAccessGroup001">
        <source>No name for element type!</source>
        <translation>Für die Gruppe wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerAccessGroup002">
        <source>Default group deleting not possible.</source>
        <translation>Die Standardgruppe kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerAccessGroup003">
        <source>Default group element deleting not possible.</source>
        <translation>Ein Standardmitglied der Gruppe kann nicht entfernt werden.</translation>
    </message>
    <message id="strtxtManagerAccessGroup004">
        <source>You have no access to delete selected element.</source>
        <translation>Sie haben keine Berechtigung, das ausgewählte Element zu löschen.</translation>
    </message>
    <message id="strtxtManagerAccessGroup005">
        <source>You have no access to edit selected group.</source>
        <translation>Sie haben keine Berechtigung, die ausgewählte Gruppe zu bearbeiten.</translation>
    </message>
    <message id="strtxtManagerAccessGroup006">
        <source>You have no access to edit selected element.</source>
        <translation>Sie haben keine Berechtigung, das ausgewählte Element zu bearbeiten.</translation>
    </message>
    <message id="strtxtManagerAccessGroup007">
        <source>You have no access to delete selected type.</source>
        <translation>Sie haben keine Berechtigung, den ausgewählten Typ zu löschen.</translation>
    </message>
    <message id="strtxtManagerAccessGroup008">
        <source>You have no access to delete selected attribute.</source>
        <translation>Sie haben keine Berechtigung, das ausgewählte Attribut zu löschen.</translation>
    </message>
    <message id="strtxtManagerAccessGroup009">
        <source>To add element to chosen group expand and select elements list.</source>
        <translation>Um der gewählten Gruppe ein Element hinzuzufügen, klappen Sie sie auf und wählen Sie die Elementliste aus.</translation>
    </message>
    <message id="strtxtManagerAccessGroup010">
        <source>Select element which you want to delete.</source>
        <translation>Wählen Sie das Element aus, das gelöscht werden soll.</translation>
    </message>
    <message id="strtxtManagerCustomElement001">
        <source>File size is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message id="strtxtManagerCustomElement002">
        <source>File not found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message id="strtxtManagerCustomElement003">
        <source>Picture file is too large.</source>
        <translation>Die Bilddatei ist zu groß.</translation>
    </message>
    <message id="strtxtManagerCustomElement004">
        <source>There is no possibility to delete this element.</source>
        <translation>Dieses Element kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerCustomElement005">
        <source>Saving file…</source>
        <translation>Datei speichern…</translation>
    </message>
    <message id="strtxtManagerCustomElement006">
        <source>File is not in database yet.</source>
        <translation>Die Datei ist noch nicht in der Datenbank gespeichert.</translation>
    </message>
    <message id="strtxtManagerCustomElement007">
        <source>Saving picture file…</source>
        <translation>Bilddatei speichern…</translation>
    </message>
    <message id="strtxtManagerCustomElement008">
        <source>Picture file is not in database yet!</source>
        <translation>Die Bilddatei ist noch nicht in der Datenbank gespeichert!</translation>
    </message>
    <message id="strtxtManagerCustomElement009">
        <source>There is no name for element!</source>
        <translation>Für das Element wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerCustomElement010">
        <source>There is no type for element!</source>
        <translation>Für das Element wurde kein Typ gewählt!</translation>
    </message>
    <message id="strtxtManagerCustomElement011">
        <source>There is no type for file!</source>
        <translation>Für die Datei wurde kein Typ gewählt!</translation>
    </message>
    <message id="strtxtManagerCustomElement012">
        <source>There is no type for picture!</source>
        <translation>Für das Bild wurde kein Typ gewählt!</translation>
    </message>
    <message id="strtxtManagerCustomElement013">
        <source>Element name is too long - at most %d characters!</source>
        <translation>Der Elementname ist zu lang - höchstens %d Zeichen!</translation>
    </message>
    <message id="strtxtManagerCustomScale001">
        <source>Weighing failed - connection with weight meter configured incorrectly.</source>
        <translation>Wägung fehlgeschlagen – die Verbindung zum Wägeterminal ist falsch konfiguriert.</translation>
    </message>
    <message id="strtxtManagerCustomScale002">
        <source>Weighing failed - weight meter connection type not set up in scale configuration</source>
        <translation>Wägung fehlgeschlagen – in der Waagenkonfiguration ist keine Verbindungsart zum Wägeterminal eingestellt</translation>
    </message>
    <message id="strtxtManagerCustomScale003">
        <source>Weighing failed - unit not set up in scale configuration</source>
        <translation>Wägung fehlgeschlagen – in der Waagenkonfiguration ist keine Einheit eingestellt</translation>
    </message>
    <message id="strtxtManagerCustomScale004">
        <source>Weighing failed - no vehicle number!</source>
        <translation>Wägung fehlgeschlagen – kein Fahrzeugkennzeichen angegeben!</translation>
    </message>
    <message id="strtxtManagerCustomScale005">
        <source>Weighing No. %d has been removed or already has a second weighing!</source>
        <translation>Die Wägung Nr. %d wurde gelöscht oder die Zweitwägung wurde bereits durchgeführt!</translation>
    </message>
    <message id="strtxtManagerCustomScale006">
        <source>Cannot save new weighing. Do second weighing first!</source>
        <translation>Die neue Wägung kann nicht gespeichert werden. Führen Sie zuerst die Zweitwägung durch!</translation>
    </message>
    <message id="strtxtManagerDLL001">
        <source>The SQL console cannot be opened: the library %s could not be loaded (%s).</source>
        <translation>Die SQL-Konsole kann nicht geöffnet werden: Die Bibliothek %s konnte nicht geladen werden (%s).</translation>
    </message>
    <message id="strtxtManagerDLL002">
        <source>The SQL console cannot be opened: the library %s has no function %s.</source>
        <translation>Die SQL-Konsole kann nicht geöffnet werden: Die Bibliothek %s enthält keine Funktion %s.</translation>
    </message>
    <message id="strtxtManagerDLL003">
        <source>The SQL console cannot be opened: the library %s was not found.</source>
        <translation>Die SQL-Konsole kann nicht geöffnet werden: Die Bibliothek %s wurde nicht gefunden.</translation>
    </message>
    <message id="strtxtManagerDictionaries001">
        <source>Adding element to this dictionary not possible!</source>
        <translation>Diesem Wörterbuch können keine Einträge hinzugefügt werden!</translation>
    </message>
    <message id="strtxtManagerDictionaries002">
        <source>You have no access to edit selected dictionary!</source>
        <translation>Sie haben keine Berechtigung, das ausgewählte Wörterbuch zu bearbeiten!</translation>
    </message>
    <message id="strtxtManagerDictionaries003">
        <source>Default dictionary deleting not possible!</source>
        <translation>Ein Standardwörterbuch kann nicht gelöscht werden!</translation>
    </message>
    <message id="strtxtManagerDictionaries004">
        <source>Default dictionary element deleting not possible!</source>
        <translation>Ein Standardeintrag des Wörterbuchs kann nicht gelöscht werden!</translation>
    </message>
    <message id="strtxtManagerDictionaries005">
        <source>There is no name for dictionary!</source>
        <translation>Für das Wörterbuch wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerDictionaries006">
        <source>There is no name for dictionary element!</source>
        <translation>Für den Wörterbucheintrag wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerDictionaries007">
        <source>To add element to chosen dictionary expand and select elements list.</source>
        <translation>Um dem gewählten Wörterbuch einen Eintrag hinzuzufügen, klappen Sie es auf und wählen Sie die Eintragsliste aus.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes001">
        <source>Adding attribute to element type not possible! Types are the same.</source>
        <translation>Das Attribut kann dem Elementtyp nicht hinzugefügt werden – die Typen sind identisch!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes002">
        <source>To add attribute to chosen element expand and select attribute list.</source>
        <translation>Um dem gewählten Element ein Attribut hinzuzufügen, klappen Sie es auf und wählen Sie die Attributliste aus.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes003">
        <source>You can not delete default attribute.</source>
        <translation>Ein Standardattribut kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes004">
        <source>You can not delete default type of configuration.</source>
        <translation>Eine Standardkonfiguration des Typs kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes005">
        <source>You can not delete default type.</source>
        <translation>Ein Standardtyp kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes006">
        <source>There is no name for element type!</source>
        <translation>Für den Elementtyp wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes007">
        <source>There is no name for attribute type!</source>
        <translation>Für den Attributtyp wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes008">
        <source>There is no data type for attribute type!</source>
        <translation>Für den Attributtyp wurde kein Datentyp gewählt!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes009">
        <source>There is no kind for attribute type!</source>
        <translation>Für den Attributtyp wurde keine Art gewählt!</translation>
    </message>
    <message id="strtxtManagerLicence001">
        <source>Licence %d</source>
        <translation>Lizenz %d</translation>
    </message>
    <message id="strtxtManagerLicence002">
        <source>You can not delete default licence.</source>
        <translation>Die Standardlizenz kann nicht gelöscht werden.</translation>
    </message>
    <message id="strtxtManagerLicence003">
        <source>You can not activate a deleted licence.</source>
        <translation>Eine gelöschte Lizenz kann nicht aktiviert werden.</translation>
    </message>
    <message id="strtxtManagerLicence004">
        <source>There is no name for licence!</source>
        <translation>Für die Lizenz wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerReports001">
        <source>Weighing receipt No %d</source>
        <translation>Wiegeschein Nr. %d</translation>
    </message>
    <message id="strtxtManagerReports002">
        <source>Weighing date 1   %s</source>
        <translation>Wägedatum 1   %s</translation>
    </message>
    <message id="strtxtManagerReports003">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="strtxtManagerReports004">
        <source>Weighing 2</source>
        <translation>Wägung 2</translation>
    </message>
    <message id="strtxtManagerReports005">
        <source>Weighing 1</source>
        <translation>Wägung 1</translation>
    </message>
    <message id="strtxtManagerReports006">
        <source>Operator %s</source>
        <translation>Bediener %s</translation>
    </message>
    <message id="strtxtManagerReports007">
        <source>Printing date %s</source>
        <translation>Druckdatum %s</translation>
    </message>
    <message id="strtxtManagerReports008">
        <source>Choose report period!</source>
        <translation>Wählen Sie den Berichtszeitraum aus!</translation>
    </message>
    <message id="strtxtManagerReports009">
        <source>Choose weighing type!</source>
        <translation>Wählen Sie den Wägetyp aus!</translation>
    </message>
    <message id="strtxtManagerReports010">
        <source>No elements found for report criteria!</source>
        <translation>Für die Berichtskriterien wurden keine Daten gefunden!</translation>
    </message>
    <message id="strtxtManagerReports011">
        <source>REPORT FOR PERIOD</source>
        <translation>BERICHT FÜR DEN ZEITRAUM</translation>
    </message>
    <message id="strtxtManagerReports012">
        <source>from %s to %s</source>
        <translation>von %s bis %s</translation>
    </message>
    <message id="strtxtManagerReports013">
        <source>Report date</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message id="strtxtManagerReports014">
        <source>Report criteria</source>
        <translation>Berichtskriterien</translation>
    </message>
    <message id="strtxtManagerReports015">
        <source>Scale</source>
        <translation>Waage</translation>
    </message>
    <message id="strtxtManagerReports016">
        <source>Weighing type</source>
        <translation>Wägetyp</translation>
    </message>
    <message id="strtxtManagerReports017">
        <source>All scales</source>
        <translation>Alle Waagen</translation>
    </message>
    <message id="strtxtManagerReports018">
        <source>All weighing types</source>
        <translation>Alle Wägetypen</translation>
    </message>
    <message id="strtxtManagerReports019">
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message id="strtxtManagerReports020">
        <source>Weighing kind</source>
        <translation>Wägeart</translation>
    </message>
    <message id="strtxtManagerReports021">
        <source>All weighing kinds</source>
        <translation>Alle Wägearten</translation>
    </message>
    <message id="strtxtManagerReports022">
        <source>Axles</source>
        <translation>Achswägung</translation>
    </message>
    <message id="strtxtManagerReports023">
        <source>Single</source>
        <translation>Einzelwägung</translation>
    </message>
    <message id="strtxtManagerReports024">
        <source>Double</source>
        <translation>Doppelwägung</translation>
    </message>
    <message id="strtxtManagerReports025">
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message id="strtxtManagerReports026">
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message id="strtxtManagerReports027">
        <source>from</source>
        <translation>von</translation>
    </message>
    <message id="strtxtManagerReports028">
        <source>Weighing Number</source>
        <translation>Wägungsnummer</translation>
    </message>
    <message id="strtxtManagerReports029">
        <source>Weighing date 1</source>
        <translation>Wägedatum 1</translation>
    </message>
    <message id="strtxtManagerReports030">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="strtxtManagerReports031">
        <source>Weighing 2 /Tare</source>
        <translation>Wägung 2 /Tara</translation>
    </message>
    <message id="strtxtManagerReports032">
        <source>Weighing 1 /Gross</source>
        <translation>Wägung 1 /Brutto</translation>
    </message>
    <message id="strtxtManagerReports035">
        <source>%s descending</source>
        <translation>%s absteigend</translation>
    </message>
    <message id="strtxtManagerReports036">
        <source>%s ascending</source>
        <translation>%s aufsteigend</translation>
    </message>
    <message id="strtxtManagerReports037">
        <source>Choose sorting field!</source>
        <translation>Wählen Sie das Sortierfeld aus!</translation>
    </message>
    <message id="strtxtManagerReports038">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="strtxtManagerReports039">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="strtxtManagerReports043">
        <source>Weighing 1 /Gross: </source>
        <translation>Wägung 1 /Brutto: </translation>
    </message>
    <message id="strtxtManagerReports044">
        <source>Weighing 2 /Tare: </source>
        <translation>Wägung 2 /Tara: </translation>
    </message>
    <message id="strtxtManagerReports045">
        <source>Net: </source>
        <translation>Netto: </translation>
    </message>
    <message id="strtxtManagerReports046">
        <source>There is no report file for criteria!</source>
        <translation>Für die gewählten Kriterien gibt es keine Berichtsdatei!</translation>
    </message>
    <message id="strtxtManagerReports047">
        <source>Weighing report export</source>
        <translation>Export Wägebericht</translation>
    </message>
    <message id="strtxtManagerReports048">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="strtxtManagerReports049">
        <source>Weighing date 2</source>
        <translation>Wägedatum 2</translation>
    </message>
    <message id="strtxtManagerReports050">
        <source>Weighing date 2   %s</source>
        <translation>Wägedatum 2   %s</translation>
    </message>
    <message id="strtxtManagerReports051">
        <source>Operators %s, %s</source>
        <translation>Bediener %s, %s</translation>
    </message>
    <message id="strtxtManagerReports052">
        <source>Axle </source>
        <translation>Achse </translation>
    </message>
    <message id="strtxtManagerReports053">
        <source>Axle weighing</source>
        <translation>Achslastsumme</translation>
    </message>
    <message id="strtxtManagerReports054">
        <source>Weighing date   %s</source>
        <translation>Wägedatum   %s</translation>
    </message>
    <message id="strtxtManagerReports055">
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message id="strtxtManagerReports056">
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message id="strtxtManagerReports057">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="strtxtManagerReports058">
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message id="strtxtManagerReports059">
        <source>Report export...</source>
        <translation>Bericht exportieren...</translation>
    </message>
    <message id="strtxtManagerReports060">
        <source>Wheel mass</source>
        <translation>Radlastsumme</translation>
    </message>
    <message id="strtxtManagerReports061">
        <source>Wheel </source>
        <translation>Rad </translation>
    </message>
    <message id="strtxtManagerReports062">
        <source>Weight (total)</source>
        <translation>Gesamtgewicht</translation>
    </message>
    <message id="strtxtManagerReports063">
        <source>Channel </source>
        <translation>Kanal </translation>
    </message>
    <message id="strtxtManagerReportsReceipt001">
        <source>The weighing %d cannot be read; no receipt is printed.</source>
        <translation>Die Wägung %d kann nicht gelesen werden; es wird kein Wiegeschein gedruckt.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt002">
        <source>The scale of weighing %d is not set up on this computer; no receipt is printed.</source>
        <translation>Die Waage der Wägung %d ist auf diesem Rechner nicht eingerichtet; es wird kein Wiegeschein gedruckt.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt003">
        <source>The receipt template %s is missing; no receipt is printed.</source>
        <translation>Die Wiegescheinvorlage %s fehlt; es wird kein Wiegeschein gedruckt.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt004">
        <source>Weighing stored, but its receipt was not printed: %s</source>
        <translation>Wägung gespeichert, aber der Wiegeschein wurde nicht gedruckt: %s</translation>
    </message>
    <message id="strtxtManagerReportsReceipt005">
        <source>Weighing %d is deleted; no receipt is printed for it.</source>
        <translation>Die Wägung %d ist gelöscht; es wird kein Beleg dafür gedruckt.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate001">
        <source>The report template %s is missing.</source>
        <translation>Die Berichtsvorlage %s fehlt.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate002">
        <source>The weighings of the report cannot be read; see the log.</source>
        <translation>Die Wägungen des Berichts können nicht gelesen werden; siehe Protokoll.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate003">
        <source>Template %d has no name: give it one.</source>
        <translation>Vorlage %d hat keinen Namen: bitte einen vergeben.</translation>
    </message>
    <message id="strtxtManagerScales001">
        <source>No name for scale!</source>
        <translation>Für die Waage wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerScales002">
        <source>Scale %s stores its photos in a folder: choose the folder, or store them in the database.</source>
        <translation>Waage %s speichert ihre Fotos in einem Ordner: wählen Sie den Ordner oder speichern Sie sie in der Datenbank.</translation>
    </message>
    <message id="strtxtManagerSettings001">
        <source>Axles</source>
        <translation>Achsen</translation>
    </message>
    <message id="strtxtManagerSettings002">
        <source>Wheels</source>
        <translation>Räder</translation>
    </message>
    <message id="strtxtManagerSettings003">
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message id="strtxtManagerUsers001">
        <source>Default user deleting not possible!</source>
        <translation>Der Standardbenutzer kann nicht gelöscht werden!</translation>
    </message>
    <message id="strtxtManagerUsers002">
        <source>No surname for user!</source>
        <translation>Für den Benutzer wurde kein Nachname angegeben!</translation>
    </message>
    <message id="strtxtManagerUsers003">
        <source>No first name for user!</source>
        <translation>Für den Benutzer wurde kein Vorname angegeben!</translation>
    </message>
    <message id="strtxtManagerUsers004">
        <source>No login for user!</source>
        <translation>Für den Benutzer wurde kein Anmeldename angegeben!</translation>
    </message>
    <message id="strtxtManagerUsers005">
        <source>No password for user!</source>
        <translation>Für den Benutzer wurde kein Kennwort angegeben!</translation>
    </message>
    <message id="strtxtManagerUsers006">
        <source>The password and its repetition differ!</source>
        <translation>Das Passwort und seine Wiederholung stimmen nicht überein!</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail001">
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail002">
        <source>Axle list</source>
        <translation>Achsliste</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail003">
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail004">
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail005">
        <source>Wheel list</source>
        <translation>Radliste</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail006">
        <source>Wheel mass:</source>
        <translation>Radlastsumme:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail007">
        <source>Deleted:</source>
        <translation>Gelöscht:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail008">
        <source>Deleted by:</source>
        <translation>Gelöscht von:</translation>
    </message>
    <message id="strtxtManagerWeightingList001">
        <source>Select weighing on list!</source>
        <translation>Wählen Sie eine Wägung in der Liste aus!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes001">
        <source>No name for weighing type!</source>
        <translation>Für den Wägetyp wurde kein Name angegeben!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes002">
        <source>No attribute for weighing type!</source>
        <translation>Für den Wägetyp wurde kein Attribut gewählt!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes004">
        <source>To add attribute to chosen element expand and select attribute list</source>
        <translation>Um der gewählten Position ein Attribut hinzuzufügen, klappen Sie sie auf und wählen Sie die Attributliste aus</translation>
    </message>
    <message id="strtxtManagerWeightingTypes005">
        <source>To add weighing to scale expand and select weighing list</source>
        <translation>Um der Waage einen Wägetyp zuzuordnen, klappen Sie sie auf und wählen Sie die Liste der Wägetypen aus</translation>
    </message>
    <message id="strtxtManagerWeightingTypes006">
        <source>Single</source>
        <translation>Einzelwägung</translation>
    </message>
    <message id="strtxtManagerWeightingTypes007">
        <source>Double</source>
        <translation>Doppelwägung</translation>
    </message>
    <message id="strtxtManagerWeightingTypes008">
        <source>Axles</source>
        <translation>Achswägung</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="strtxtNoDatabaseConnection">
        <source>No connection to the database!</source>
        <translation>Keine Verbindung zur Datenbank!</translation>
    </message>
    <message id="strtxtNoHelpFileAvailableYet">
        <source>No help file is available yet.</source>
        <translation>Eine Hilfedatei ist noch nicht verfügbar.</translation>
    </message>
    <message id="strtxtNoSettingsFile">
        <source>No settings file. Error while loading application!</source>
        <translation>Die Einstellungsdatei fehlt. Das Programm kann nicht gestartet werden!</translation>
    </message>
    <message id="strtxtNoTransmissionWithScale">
        <source>LACK OF COMMUNICATION BETWEEN PC AND SCALE</source>
        <translation>KEINE KOMMUNIKATION ZWISCHEN PC UND WAAGE</translation>
    </message>
    <message id="strtxtNumberInput001">
        <source>Only digits, a sign and the decimal mark &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Nur Ziffern, ein Vorzeichen und das Dezimalzeichen &quot;.&quot;: eine Zahl von %1 bis %2.</translation>
    </message>
    <message id="strtxtNumberInput002">
        <source>Only digits and a sign: a whole number from %1 to %2.</source>
        <translation>Nur Ziffern und ein Vorzeichen: eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message id="strtxtNumberInput003">
        <source>Only digits, a sign and the decimal mark &quot;%3&quot; or &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Nur Ziffern, ein Vorzeichen und das Dezimalzeichen &quot;%3&quot; oder &quot;.&quot;: eine Zahl von %1 bis %2.</translation>
    </message>
    <message id="strtxtPasswordChange001">
        <source>The current password is incorrect!</source>
        <translation>Das aktuelle Passwort ist falsch!</translation>
    </message>
    <message id="strtxtPasswordChange002">
        <source>Type the new password!</source>
        <translation>Geben Sie das neue Passwort ein!</translation>
    </message>
    <message id="strtxtPasswordChange003">
        <source>The new password and its repetition differ!</source>
        <translation>Das neue Passwort und seine Wiederholung stimmen nicht überein!</translation>
    </message>
    <message id="strtxtPasswordChange004">
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
    <message id="strtxtPasswordChange005">
        <source>Nobody is logged in.</source>
        <translation>Es ist niemand angemeldet.</translation>
    </message>
    <message id="strtxtPhotoCards001">
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message id="strtxtPrintSpool001">
        <source>There is no default printer.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message id="strtxtPrintSpool002">
        <source>Printing on %1 failed: %2</source>
        <translation>Drucken auf %1 fehlgeschlagen: %2</translation>
    </message>
    <message id="strtxtPrintSpool003">
        <source>the printing system (CUPS) cannot be reached at %1</source>
        <translation>das Drucksystem (CUPS) ist unter %1 nicht erreichbar</translation>
    </message>
    <message id="strtxtPrintSpool004">
        <source>the default printer</source>
        <translation>dem Standarddrucker</translation>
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
        <translation>Dateityp nicht unterstützt: %s. Wählen Sie .xlsx, .html oder .rtf.</translation>
    </message>
    <message id="strtxtReportRender001">
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message id="strtxtReportTemplate001">
        <source>The report template %1 cannot be read: %2</source>
        <translation>Die Druckvorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message id="strtxtServiceAccessGroup001">
        <source>Group named %s already exists in database!</source>
        <translation>Eine Gruppe mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceCustomElement001">
        <source>Element named %s already exists in database!</source>
        <translation>Ein Element mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceCustomElement002">
        <source>An error has occurred while saving attribute value %s!</source>
        <translation>Beim Speichern des Attributwerts %s ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtServiceCustomElement003">
        <source>An error has occurred while adding file %s!</source>
        <translation>Beim Hinzufügen der Datei %s ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtServiceCustomElement004">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>Beim Hinzufügen des Attributs %s ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtServiceCustomElement005">
        <source>An undefined error while downloading file!</source>
        <translation>Beim Herunterladen der Datei ist ein unbekannter Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtServiceCustomScale001">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>Beim Hinzufügen des Attributs %s ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="strtxtServiceCustomScale002">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="strtxtServiceCustomScale003">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="strtxtServiceCustomScale004">
        <source>Camera no. %d</source>
        <translation>Kamera Nr. %d</translation>
    </message>
    <message id="strtxtServiceCustomScale005">
        <source>You have no rights to save weighings!</source>
        <translation>Sie haben keine Berechtigung, Wägungen zu speichern!</translation>
    </message>
    <message id="strtxtServiceCustomScale006">
        <source>Weighing No. %d does not exist!</source>
        <translation>Wägung Nr. %d existiert nicht!</translation>
    </message>
    <message id="strtxtServiceDictionary001">
        <source>Dictionary named %s already exists in database!</source>
        <translation>Ein Wörterbuch mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceDictionary002">
        <source>Dictionary element named %s already exists in database!</source>
        <translation>Ein Wörterbucheintrag mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceElementType001">
        <source>Attribute %s already exists in database!</source>
        <translation>Das Attribut %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceElementType002">
        <source>Attribute type named %s already exists in database!</source>
        <translation>Ein Attributtyp mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceElementType003">
        <source>Element type named %s already exists in database!</source>
        <translation>Ein Elementtyp mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceElementType004">
        <source>The data type and kind of attribute type %s cannot be changed!</source>
        <translation>Datentyp und Art des Attributtyps %s können nicht geändert werden!</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList001">
        <source>Axle %d</source>
        <translation>Achse %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList002">
        <source>Camera no. %d</source>
        <translation>Kamera Nr. %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList003">
        <source>Weighing %d</source>
        <translation>Wägung %d</translation>
    </message>
    <message id="strtxtServiceReports001">
        <source>Scale name</source>
        <translation>Waagenname</translation>
    </message>
    <message id="strtxtServiceScale001">
        <source>Scale named %s already exists in database!</source>
        <translation>Eine Waage mit dem Namen %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceSerializeDb001">
        <source>Template %s exists. Correct the name.</source>
        <translation>Die Vorlage %s ist bereits vorhanden. Bitte ändern Sie den Namen.</translation>
    </message>
    <message id="strtxtServiceUser001">
        <source>User's login does not exist in database!</source>
        <translation>Dieser Anmeldename ist in der Datenbank nicht vorhanden!</translation>
    </message>
    <message id="strtxtServiceUser002">
        <source>Incorrect password!</source>
        <translation>Falsches Kennwort!</translation>
    </message>
    <message id="strtxtServiceUser003">
        <source>User is inactive!</source>
        <translation>Das Benutzerkonto ist deaktiviert!</translation>
    </message>
    <message id="strtxtServiceUser004">
        <source>User's login %s already exists in database!</source>
        <translation>Der Anmeldename %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtServiceUser005">
        <source>The login or the password is not correct.</source>
        <translation>Der Benutzername oder das Passwort ist nicht richtig.</translation>
    </message>
    <message id="strtxtServiceWeightingList001">
        <source>You have no access to delete weighings!</source>
        <translation>Sie haben keine Berechtigung, Wägungen zu löschen!</translation>
    </message>
    <message id="strtxtServiceWeightingType001">
        <source>Weighing type %s already added to scale!</source>
        <translation>Der Wägetyp %s ist der Waage bereits zugeordnet!</translation>
    </message>
    <message id="strtxtServiceWeightingType002">
        <source>Attribute %s already added to weighing type!</source>
        <translation>Das Attribut %s ist dem Wägetyp bereits zugeordnet!</translation>
    </message>
    <message id="strtxtServiceWeightingType003">
        <source>Weighing type %s already exists in database!</source>
        <translation>Der Wägetyp %s ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message id="strtxtShippedNamesAttributeType013">
        <source>Vehicle number</source>
        <translation>Kennzeichen</translation>
    </message>
    <message id="strtxtShippedNamesDictionary001">
        <source>Access groups</source>
        <translation>Zugriffsgruppen</translation>
    </message>
    <message id="strtxtShippedNamesDictionary002">
        <source>Rights</source>
        <translation>Rechte</translation>
    </message>
    <message id="strtxtShippedNamesDictionary003">
        <source>Access levels</source>
        <translation>Zugriffsstufen</translation>
    </message>
    <message id="strtxtShippedNamesDictionary004">
        <source>Attribute data types</source>
        <translation>Datentypen der Attribute</translation>
    </message>
    <message id="strtxtShippedNamesDictionary005">
        <source>Weight units</source>
        <translation>Gewichtseinheiten</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem001">
        <source>Administrators</source>
        <translation>Administratoren</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem002">
        <source>Operators</source>
        <translation>Bediener</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem003">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem004">
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem005">
        <source>Access rights</source>
        <translation>Zugriffsrechte</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem006">
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem007">
        <source>No access</source>
        <translation>Kein Zugriff</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem008">
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem009">
        <source>Own records</source>
        <translation>Eigene Datensätze</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem010">
        <source>Full access</source>
        <translation>Voller Zugriff</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem011">
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem012">
        <source>Decimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem013">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem014">
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem015">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem016">
        <source>Dictionary element</source>
        <translation>Wörterbucheintrag</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem017">
        <source>Short text</source>
        <translation>Kurztext</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem018">
        <source>Long text</source>
        <translation>Langtext</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem019">
        <source>Yes/No</source>
        <translation>Ja/Nein</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem020">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem021">
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem022">
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem043">
        <source>Weighings</source>
        <translation>Wägungen</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem044">
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem045">
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem046">
        <source>Element types and attributes</source>
        <translation>Elementtypen und Attribute</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem047">
        <source>Weighing types</source>
        <translation>Wägungsarten</translation>
    </message>
    <message id="strtxtTableExport001">
        <source>File type not supported: %s. Choose .csv, .txt, .xlsx, .html or .rtf.</source>
        <translation>Dateityp nicht unterstützt: %s. Wählen Sie .csv, .txt, .xlsx, .html oder .rtf.</translation>
    </message>
    <message id="strtxtTableExport002">
        <source>The file %s could not be written: %s</source>
        <translation>Die Datei %s konnte nicht geschrieben werden: %s</translation>
    </message>
    <message id="strtxtUnsavedChanges001">
        <source>The changes in &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Die Änderungen in „%1“ wurden nicht gespeichert. Vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; is not a number of zero or more in %2</source>
        <translation>&quot;%1&quot; in %2 ist keine Zahl ab null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false in %2</source>
        <translation>&quot;%1&quot; in %2 ist weder true noch false</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>a data band needs a dataset</source>
        <translation>ein Datenband braucht einen Datensatz (dataset)</translation>
    </message>
    <message>
        <source>a font size must be above zero</source>
        <translation>die Schriftgröße muss größer als null sein</translation>
    </message>
    <message>
        <source>the file is not a report template (no &lt;report&gt; element)</source>
        <translation>die Datei ist keine Druckvorlage (kein Element &lt;report&gt;)</translation>
    </message>
    <message>
        <source>the margins leave no room on the page</source>
        <translation>die Ränder lassen auf der Seite keinen Platz</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot;</source>
        <translation>unbekannte Ausrichtung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>unbekannte Bandart &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown encoding &quot;%1&quot;</source>
        <translation>unbekannte Kodierung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown frame side &quot;%1&quot;</source>
        <translation>unbekannte Rahmenseite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown object &lt;%1&gt;</source>
        <translation>unbekanntes Objekt &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown orientation &quot;%1&quot;</source>
        <translation>unbekannte Ausrichtung der Seite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown report kind &quot;%1&quot;</source>
        <translation>unbekannte Druckart &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TCameraSource</name>
    <message>
        <source>%1: not a camera address (http://, https:// or rtsp:// expected).</source>
        <translation>%1: keine Kameraadresse (http://, https:// oder rtsp:// erwartet).</translation>
    </message>
    <message>
        <source>The camera has no address.</source>
        <translation>Die Kamera hat keine Adresse.</translation>
    </message>
    <message>
        <source>a picture of the stream is larger than %1 MB</source>
        <translation>ein Bild des Streams ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the headers of a picture of the stream are too long</source>
        <translation>die Kopfzeilen eines Bildes des Streams sind zu lang</translation>
    </message>
    <message>
        <source>the stream has no picture boundaries</source>
        <translation>der Stream hat keine Bildgrenzen</translation>
    </message>
    <message>
        <source>video input %1</source>
        <translation>Videoeingang %1</translation>
    </message>
    <message>
        <source>video input no. %1</source>
        <translation>Videoeingang Nr. %1</translation>
    </message>
</context>
<context>
    <name>TCameraView</name>
    <message>
        <source>Camera %1: %2</source>
        <translation>Kamera %1: %2</translation>
    </message>
    <message>
        <source>Camera %1: waiting for a picture</source>
        <translation>Kamera %1: warte auf ein Bild</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version %1, database schema %2</source>
        <translation>Version %1, Datenbankschema %2</translation>
    </message>
</context>
<context>
    <name>TFormAccessRights</name>
    <message>
        <source>Access name</source>
        <translation>Name des Rechts</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Zugriffsrechte</translation>
    </message>
    <message>
        <source>Access rights of the group</source>
        <translation>Zugriffsrechte der Gruppe</translation>
    </message>
    <message>
        <source>Access type</source>
        <translation>Zugriffsart</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add user to group</source>
        <translation>Benutzer zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Delete user from group</source>
        <translation>Benutzer aus der Gruppe entfernen</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Gruppenmitglieder</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh Access rights list</source>
        <translation>Liste der Zugriffsrechte aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save access rights</source>
        <translation>Zugriffsrechte speichern</translation>
    </message>
    <message>
        <source>Surname and firstname</source>
        <translation>Nachname und Vorname</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>TFormAppClosing</name>
    <message>
        <source>Closing application...</source>
        <translation>Anwendung wird beendet...</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>TFormAttributeComboBox</name>
    <message>
        <source>Add dictionary element</source>
        <translation>Wörterbucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Show dictionary element</source>
        <translation>Wörterbucheintrag anzeigen</translation>
    </message>
    <message>
        <source>Show element</source>
        <translation>Element anzeigen</translation>
    </message>
</context>
<context>
    <name>TFormAttributeMain</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>TFormAttributeWeight</name>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
</context>
<context>
    <name>TFormChangePassword</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
</context>
<context>
    <name>TFormDatesItem</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
</context>
<context>
    <name>TFormDictionaries</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add dictionary</source>
        <translation>Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add element to dictionary</source>
        <translation>Eintrag zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Add new dictionary</source>
        <translation>Neues Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete element from dictionary</source>
        <translation>Eintrag aus dem Wörterbuch löschen</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
    <message>
        <source>Dictionary element name</source>
        <translation>Name des Eintrags</translation>
    </message>
    <message>
        <source>Dictionary elements</source>
        <translation>Wörterbucheinträge</translation>
    </message>
    <message>
        <source>Dictionary name</source>
        <translation>Name des Wörterbuchs</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh dictionaries list</source>
        <translation>Wörterbuchliste aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save dictionaries</source>
        <translation>Wörterbücher speichern</translation>
    </message>
</context>
<context>
    <name>TFormDictionaryItem</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dictionary element</source>
        <translation>Wörterbucheintrag</translation>
    </message>
    <message>
        <source>Dictionary type</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TFormElement</name>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh elements list</source>
        <translation>Elementliste aktualisieren</translation>
    </message>
    <message>
        <source>Save element</source>
        <translation>Element speichern</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save file on disk</source>
        <translation>Datei auf dem Datenträger speichern</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Size [kB]</source>
        <translation>Größe [kB]</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>TFormElementList</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new element</source>
        <translation>Neues Element hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Ausgewähltes Element bearbeiten</translation>
    </message>
    <message>
        <source>Element name</source>
        <translation>Elementname</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Elements list</source>
        <translation>Elementliste</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>TFormElementTypes</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Add attribute to element</source>
        <translation>Attribut zum Element hinzufügen</translation>
    </message>
    <message>
        <source>Add new attribute</source>
        <translation>Neues Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Add new element type</source>
        <translation>Neuen Elementtyp hinzufügen</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Typ hinzufügen</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Attribute types</source>
        <translation>Attributtypen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Delete attribute from element</source>
        <translation>Attribut vom Element entfernen</translation>
    </message>
    <message>
        <source>Delete element type</source>
        <translation>Elementtyp löschen</translation>
    </message>
    <message>
        <source>Element attribute name</source>
        <translation>Name des Elementattributs</translation>
    </message>
    <message>
        <source>Element type name</source>
        <translation>Name des Elementtyps</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Elementtypen</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Attribut nach unten verschieben</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Attribut nach oben verschieben</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh attributes list</source>
        <translation>Attributliste aktualisieren</translation>
    </message>
    <message>
        <source>Refresh element types list</source>
        <translation>Liste der Elementtypen aktualisieren</translation>
    </message>
    <message>
        <source>Remove attribute</source>
        <translation>Attribut entfernen</translation>
    </message>
    <message>
        <source>Remove type</source>
        <translation>Typ entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save attributes</source>
        <translation>Attribute speichern</translation>
    </message>
    <message>
        <source>Save element types list</source>
        <translation>Liste der Elementtypen speichern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>You can manage &quot;element types&quot; used to create &quot;data types&quot; (data set)</source>
        <translation>Hier verwalten Sie „Elementtypen“, aus denen „Datentypen“ (Datensätze) gebildet werden,</translation>
    </message>
    <message>
        <source>used in weighing process on scale.</source>
        <translation>die beim Wägen auf der Waage verwendet werden.</translation>
    </message>
</context>
<context>
    <name>TFormInputText</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the text</source>
        <translation>Text eingeben</translation>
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
        <translation>Anmeldung am Programm...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Ortavel login</source>
        <translation>Anmeldung bei Ortavel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>TFormMainBrimora</name>
    <message>
        <source>About Ortavel</source>
        <translation>Über Ortavel</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Zugriffsrechte</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>Arrange windows</source>
        <translation>Fenster anordnen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Defined reports</source>
        <translation>Definierte Berichte</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Elementtypen</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>MDI Windows</source>
        <translation>MDI-Fenster</translation>
    </message>
    <message>
        <source>Managing</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Report wizard</source>
        <translation>Berichtsassistent</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Waagen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>User's guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Wägungsliste</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Wägungsarten</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Wägungen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>TFormOneCameraSettings</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Camera enabled</source>
        <translation>Kamera eingeschaltet</translation>
    </message>
    <message>
        <source>Capture device of this computer</source>
        <translation>Aufnahmegerät dieses Computers</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Connection time-out [ms]</source>
        <translation>Verbindungs-Zeitlimit [ms]</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>IP camera</source>
        <translation>IP-Kamera</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Receive time-out [ms]</source>
        <translation>Empfangs-Zeitlimit [ms]</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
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
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City/town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete licence</source>
        <translation>Lizenz löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone/fax</source>
        <translation>Telefon/Fax</translation>
    </message>
    <message>
        <source>Set active</source>
        <translation>Aktiv setzen</translation>
    </message>
    <message>
        <source>Set licence as active</source>
        <translation>Lizenz als aktiv setzen</translation>
    </message>
</context>
<context>
    <name>TFormOneScaleSettings</name>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Automatic start measuring</source>
        <translation>Automatischer Messbeginn</translation>
    </message>
    <message>
        <source>Automatically print receipt after weighing</source>
        <translation>Wiegeschein nach dem Wiegen automatisch drucken</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Camera support</source>
        <translation>Kameraunterstützung</translation>
    </message>
    <message>
        <source>Camera support enabled</source>
        <translation>Kameraunterstützung eingeschaltet</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Components size</source>
        <translation>Größe der Bedienelemente</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>Filtering weigh values</source>
        <translation>Filterung der Wägewerte</translation>
    </message>
    <message>
        <source>Folder path on disk</source>
        <translation>Ordner auf der Festplatte</translation>
    </message>
    <message>
        <source>Footer line 1</source>
        <translation>Fußzeile 1</translation>
    </message>
    <message>
        <source>Footer line 2</source>
        <translation>Fußzeile 2</translation>
    </message>
    <message>
        <source>Footer line 3</source>
        <translation>Fußzeile 3</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Lift capacity</source>
        <translation>Höchstlast</translation>
    </message>
    <message>
        <source>Load logo</source>
        <translation>Logo laden</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Manual add axis mode</source>
        <translation>Modus manuelles Hinzufügen von Achsen</translation>
    </message>
    <message>
        <source>Max. time axes on scale [s]</source>
        <translation>Max. Zeit der Achse auf der Waage [s]</translation>
    </message>
    <message>
        <source>Max. time between axes [s]</source>
        <translation>Max. Zeit zwischen Achsen [s]</translation>
    </message>
    <message>
        <source>Measurement beginning threshold</source>
        <translation>Schwelle für Messbeginn</translation>
    </message>
    <message>
        <source>Measurement end threshold</source>
        <translation>Schwelle für Messende</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Mode without saving to database</source>
        <translation>Modus ohne Speichern in der Datenbank</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Null or zero values after weighing</source>
        <translation>Werte nach dem Wiegen leeren</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>Open scale window after program start</source>
        <translation>Waagenfenster nach Programmstart öffnen</translation>
    </message>
    <message>
        <source>Open the camera window with the scale</source>
        <translation>Kamerafenster mit der Waage öffnen</translation>
    </message>
    <message>
        <source>Path to folder with pictures</source>
        <translation>Pfad zum Ordner mit den Fotos</translation>
    </message>
    <message>
        <source>Photo for every axis</source>
        <translation>Foto für jede Achse</translation>
    </message>
    <message>
        <source>Photo only for first axis</source>
        <translation>Foto nur für die erste Achse</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpeg *.jpg *.png *.ico)</source>
        <translation>Bilder (*.bmp *.jpeg *.jpg *.png *.ico)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Print in graphics mode</source>
        <translation>Im Grafikmodus drucken</translation>
    </message>
    <message>
        <source>Print in text mode</source>
        <translation>Im Textmodus drucken</translation>
    </message>
    <message>
        <source>Print logo on weighing receipt</source>
        <translation>Logo auf dem Wiegeschein drucken</translation>
    </message>
    <message>
        <source>Print weighing receipt on default printer</source>
        <translation>Wiegeschein auf dem Standarddrucker drucken</translation>
    </message>
    <message>
        <source>Receipt width</source>
        <translation>Breite des Wiegescheins</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Search only first weighing</source>
        <translation>Nur Erstwägungen suchen</translation>
    </message>
    <message>
        <source>Select receipt printer</source>
        <translation>Drucker für Wiegescheine</translation>
    </message>
    <message>
        <source>Settings of the indicator</source>
        <translation>Einstellungen des Messgeräts</translation>
    </message>
    <message>
        <source>Single and double weighing enabled</source>
        <translation>Einzel- und Doppelwägung eingeschaltet</translation>
    </message>
    <message>
        <source>Store photos during weighing</source>
        <translation>Fotos beim Wiegen speichern</translation>
    </message>
    <message>
        <source>Type (axis, wheels, channel)</source>
        <translation>Art (Achsen, Räder, Kanäle)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wiegen</translation>
    </message>
    <message>
        <source>Weighing receipt</source>
        <translation>Wiegeschein</translation>
    </message>
</context>
<context>
    <name>TFormReportCreator</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Choose the sort field, then show the report, export it, or store the choices as a template.</source>
        <translation>Wählen Sie das Sortierfeld, dann zeigen Sie den Bericht, exportieren ihn oder speichern die Auswahl als Vorlage.</translation>
    </message>
    <message>
        <source>Choose the weighings to report: the scale, the weighing type and kind, and the period. A stored template fills them in.</source>
        <translation>Wählen Sie die Wägungen des Berichts: Waage, Wägungstyp und -art sowie den Zeitraum. Eine gespeicherte Vorlage füllt sie aus.</translation>
    </message>
    <message>
        <source>Choose value...</source>
        <translation>Wert wählen...</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Wert leeren</translation>
    </message>
    <message>
        <source>Close window after finish report</source>
        <translation>Fenster nach dem Bericht schließen</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Aktueller Tag</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Double-click to report only one entry</source>
        <translation>Doppelklick: nur einen Eintrag berichten</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;HTML files (*.html *.htm);;RTF files (*.rtf)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx);;HTML-Dateien (*.html *.htm);;RTF-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Export to MS Excel</source>
        <translation>Export nach MS Excel</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Report creator</source>
        <translation>Berichtsassistent</translation>
    </message>
    <message>
        <source>Report period</source>
        <translation>Berichtszeitraum</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation>Gewähltes Datum</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Tick the fields that become the report's columns (4 to 15). A dictionary or element field can keep only the weighings of one entry: double-click its value.</source>
        <translation>Markieren Sie die Felder, die Spalten des Berichts werden (4 bis 15). Ein Wörterbuch- oder Elementfeld kann auf einen Eintrag beschränken: Doppelklick auf seinen Wert.</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Wägungsart</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Wägungstyp</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Writing the PDF...</source>
        <translation>PDF wird geschrieben...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>the printer cannot be opened</source>
        <translation>der Drucker kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TFormReportTemplates</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Modification dates</source>
        <translation>Datumsänderung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Report templates</source>
        <translation>Berichtsvorlagen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Show in menu</source>
        <translation>Im Menü zeigen</translation>
    </message>
</context>
<context>
    <name>TFormScale</name>
    <message>
        <source>AXLE LIST</source>
        <translation>ACHSLISTE</translation>
    </message>
    <message>
        <source>Add another axle</source>
        <translation>Weitere Achse hinzufügen</translation>
    </message>
    <message>
        <source>Add axle</source>
        <translation>Achse hinzufügen</translation>
    </message>
    <message>
        <source>Axle no.</source>
        <translation>Achse Nr.</translation>
    </message>
    <message>
        <source>Axle weighing</source>
        <translation>Achswägung</translation>
    </message>
    <message>
        <source>Axle weight</source>
        <translation>Achslast</translation>
    </message>
    <message>
        <source>DO WEIGHING (%1)</source>
        <translation>WÄGUNG SPEICHERN (%1)</translation>
    </message>
    <message>
        <source>END WEIGHING</source>
        <translation>WÄGUNG BEENDEN</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Search for weighing (Ctrl+F)</source>
        <translation>Wägung suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Start TEST</source>
        <translation>TEST starten</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>The measured value</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Time to next axle</source>
        <translation>Zeit bis zur nächsten Achse</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Vehicle tare</source>
        <translation>Fahrzeugtara</translation>
    </message>
    <message>
        <source>Vehicle weighing</source>
        <translation>Fahrzeugwägung</translation>
    </message>
    <message>
        <source>WEIGH AXLE</source>
        <translation>ACHSE WIEGEN</translation>
    </message>
    <message>
        <source>WEIGHING IN PROGRESS</source>
        <translation>WÄGUNG LÄUFT</translation>
    </message>
    <message>
        <source>WEIGHING MODE</source>
        <translation>VOR DER WÄGUNG</translation>
    </message>
</context>
<context>
    <name>TFormSearcher</name>
    <message>
        <source>Additional %1</source>
        <translation>Zusätzlich %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormSearcherWeight</name>
    <message>
        <source>Vehicle no.</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Weighing date</source>
        <translation>Wägedatum</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Wägetyp</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Wägeart</translation>
    </message>
</context>
<context>
    <name>TFormSettings</name>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>Add new licence</source>
        <translation>Neue Lizenz hinzufügen</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Sprache der Anwendung</translation>
    </message>
    <message>
        <source>Arrangement of the previews</source>
        <translation>Anordnung der Vorschauen</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgeglichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Changes of the database parameters take effect after the program is closed and started again.</source>
        <translation>Änderungen der Datenbankparameter werden nach dem Schließen und erneuten Starten des Programms wirksam.</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Database file path</source>
        <translation>Pfad der Datenbankdatei</translation>
    </message>
    <message>
        <source>Export separator</source>
        <translation>Trennzeichen für den Export</translation>
    </message>
    <message>
        <source>Full screen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Local database server</source>
        <translation>Lokaler Datenbankserver</translation>
    </message>
    <message>
        <source>Multiplexed video inputs</source>
        <translation>Gemultiplexte Videoeingänge</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Größe der Vorschau</translation>
    </message>
    <message>
        <source>Remote database server (LAN)</source>
        <translation>Entfernter Datenbankserver (LAN)</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>IP-Adresse des Servers</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
</context>
<context>
    <name>TFormSplashScreen</name>
    <message>
        <source>Loading application...</source>
        <translation>Anwendung wird gestartet...</translation>
    </message>
</context>
<context>
    <name>TFormUsers</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Neuen Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>TFormVideoGrab</name>
    <message>
        <source>The preview image from the cameras</source>
        <translation>Vorschaubild der Kameras</translation>
    </message>
</context>
<context>
    <name>TFormWeighting</name>
    <message>
        <source>Actual data</source>
        <translation>Aktuelle Daten</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Author of change</source>
        <translation>Geändert von</translation>
    </message>
    <message>
        <source>Axle details</source>
        <translation>Achsdetails</translation>
    </message>
    <message>
        <source>Axles</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date of change</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Photos of the chosen entry (double-click opens one)</source>
        <translation>Fotos des gewählten Eintrags (Doppelklick öffnet ein Foto)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>SAVE WEIGHING</source>
        <translation>WÄGUNG SPEICHERN</translation>
    </message>
    <message>
        <source>Scale: %1</source>
        <translation>Waage: %1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Wägungsart</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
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
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Date 1</source>
        <translation>Datum 1</translation>
    </message>
    <message>
        <source>Date 2</source>
        <translation>Datum 2</translation>
    </message>
    <message>
        <source>Default size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Deleted weighings</source>
        <translation>Gelöschte Wägungen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Empty: from the first weighing</source>
        <translation>Leer: ab der ersten Wägung</translation>
    </message>
    <message>
        <source>Empty: until now</source>
        <translation>Leer: bis jetzt</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Operator 1</source>
        <translation>Bediener 1</translation>
    </message>
    <message>
        <source>Operator 2</source>
        <translation>Bediener 2</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>RTF files (*.rtf)</source>
        <translation>RTF-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Wiegeschein</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Waage:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value - line</source>
        <translation>Wert - Linie</translation>
    </message>
    <message>
        <source>Value - points</source>
        <translation>Wert - Punkte</translation>
    </message>
    <message>
        <source>Vehicle no.</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Vehicle no., customer, product...</source>
        <translation>Kennzeichen, Kunde, Ware...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Weighing 1 /Gross</source>
        <translation>Wägung 1 /Brutto</translation>
    </message>
    <message>
        <source>Weighing 2 /Tare</source>
        <translation>Wägung 2 /Tara</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Wägungstyp</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Wägungsliste</translation>
    </message>
    <message>
        <source>Weighing no.</source>
        <translation>Wägungsnr.</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Wägungsart</translation>
    </message>
    <message>
        <source>Weighing type:</source>
        <translation>Wägungsart:</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Wägungen</translation>
    </message>
    <message>
        <source>Within the period</source>
        <translation>Im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>diagramm</translation>
    </message>
    <message>
        <source>unknown picture type or no access</source>
        <translation>unbekannter Bildtyp oder kein Zugriff</translation>
    </message>
    <message>
        <source>weighings</source>
        <translation>waegungen</translation>
    </message>
</context>
<context>
    <name>TFormWeightingTypes</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Add attribute to type</source>
        <translation>Attribut zur Art hinzufügen</translation>
    </message>
    <message>
        <source>Add new weighing type</source>
        <translation>Neue Wägungsart hinzufügen</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Art hinzufügen</translation>
    </message>
    <message>
        <source>Add type to scale</source>
        <translation>Art zur Waage hinzufügen</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Delete type</source>
        <translation>Art löschen</translation>
    </message>
    <message>
        <source>Delete type from scale</source>
        <translation>Art von der Waage entfernen</translation>
    </message>
    <message>
        <source>Delete weighing type</source>
        <translation>Wägungsart löschen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Attribut nach unten verschieben</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Attribut nach oben verschieben</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh scales list</source>
        <translation>Waagenliste aktualisieren</translation>
    </message>
    <message>
        <source>Refresh weighing types list</source>
        <translation>Liste der Wägungsarten aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save scales list</source>
        <translation>Waagenliste speichern</translation>
    </message>
    <message>
        <source>Save weighing types list</source>
        <translation>Liste der Wägungsarten speichern</translation>
    </message>
    <message>
        <source>Scale name</source>
        <translation>Waagenname</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Waagen</translation>
    </message>
    <message>
        <source>Weighing type's name</source>
        <translation>Name der Wägungsart</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Wägungsarten</translation>
    </message>
    <message>
        <source>You can manage data used in weighing process</source>
        <translation>Hier verwalten Sie die Daten, die beim Wägen verwendet werden</translation>
    </message>
</context>
<context>
    <name>THttpCameraSource</name>
    <message>
        <source>%1: no answer within %2 ms.</source>
        <translation>%1: keine Antwort innerhalb von %2 ms.</translation>
    </message>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: kein Bild innerhalb von %2 ms.</translation>
    </message>
    <message>
        <source>%1: the answer ended before the picture was complete.</source>
        <translation>%1: Die Antwort endete, bevor das Bild vollständig war.</translation>
    </message>
    <message>
        <source>%1: the answer is not a complete JPEG picture.</source>
        <translation>%1: Die Antwort ist kein vollständiges JPEG-Bild.</translation>
    </message>
    <message>
        <source>%1: the camera answered HTTP %2 %3.</source>
        <translation>%1: Die Kamera antwortete mit HTTP %2 %3.</translation>
    </message>
    <message>
        <source>%1: the camera answered with the content type &quot;%2&quot;, not a JPEG picture or an MJPEG stream.</source>
        <translation>%1: Die Kamera antwortete mit dem Inhaltstyp &quot;%2&quot; statt eines JPEG-Bildes oder MJPEG-Streams.</translation>
    </message>
    <message>
        <source>%1: the camera refused the login (HTTP 401).</source>
        <translation>%1: Die Kamera hat die Anmeldung abgelehnt (HTTP 401).</translation>
    </message>
    <message>
        <source>%1: the camera sent no picture.</source>
        <translation>%1: Die Kamera hat kein Bild gesendet.</translation>
    </message>
    <message>
        <source>%1: the picture is larger than %2 MB.</source>
        <translation>%1: Das Bild ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>%1: the stream does not carry JPEG pictures.</source>
        <translation>%1: Der Stream enthält keine JPEG-Bilder.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: Der Stream wurde beendet.</translation>
    </message>
</context>
<context>
    <name>TLocalCameraSource</name>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>This computer has no video input device.</source>
        <translation>Dieser Computer hat kein Videoeingangsgerät.</translation>
    </message>
</context>
<context>
    <name>TMediaCameraSource</name>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: kein Bild innerhalb von %2 ms.</translation>
    </message>
</context>
<context>
    <name>TPhotoCards</name>
    <message>
        <source>Card width</source>
        <translation>Kartenbreite</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Fotogröße</translation>
    </message>
</context>
<context>
    <name>TReportProgress</name>
    <message>
        <source>Laying out the report: page %1</source>
        <translation>Bericht wird aufgebaut: Seite %1</translation>
    </message>
    <message>
        <source>Reading the weighings: %1 rows</source>
        <translation>Wägungen werden gelesen: %1 Zeilen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>TRtspCameraSource</name>
    <message>
        <source>%1: the stream cannot be played.</source>
        <translation>%1: Der Stream kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: Der Stream wurde beendet.</translation>
    </message>
    <message>
        <source>%1: this system has no media backend that decodes video streams.</source>
        <translation>%1: Dieses System hat kein Multimedia-Backend, das Videostreams dekodiert.</translation>
    </message>
</context>
<context>
    <name>TWeighingEditView</name>
    <message>
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtBeyondRangeInfo">
        <source>Weight value exceeds scale range</source>
        <translation>Masa poza zakresem wagi</translation>
    </message>
    <message id="strtxtBoolAsTextFalse">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="strtxtBoolAsTextTrue">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="strtxtCOM_Open_Error">
        <source>An error has occurred while attempting to open port %s. Check that the port is not used by another program</source>
        <translation>Nie można otworzyć portu %s. Sprawdź, czy port nie jest używany przez inny program.</translation>
    </message>
    <message id="strtxtComponentSizeBig">
        <source>Big</source>
        <translation>Duży</translation>
    </message>
    <message id="strtxtComponentSizeMedium">
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message id="strtxtComponentSizeSmall">
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message id="strtxtDataFolderNotInGroup">
        <source>The station's data folder %1 belongs to the group &quot;%2&quot;, and this user (%3) is not in it, so the program cannot use it. An administrator adds the user with: sudo adduser %3 %2 - then log out and in again.</source>
        <translation>Folder danych stanowiska %1 należy do grupy &quot;%2&quot;, do której ten użytkownik (%3) nie należy, więc program nie może z niego korzystać. Administrator dodaje użytkownika poleceniem: sudo adduser %3 %2 - potem trzeba się wylogować i zalogować ponownie.</translation>
    </message>
    <message id="strtxtDatabaseInUse">
        <source>The database %s is open in another program (a second Ortavel or a database tool), which keeps it for itself. Close that program and start Ortavel again.</source>
        <translation>Baza danych %s jest otwarta w innym programie (drugim programie Ortavel lub narzędziu bazy danych), który nie udostępnia jej innym. Zamknij tamten program i uruchom Ortavel ponownie.</translation>
    </message>
    <message id="strtxtDatabaseInUseStatus">
        <source>Open in another program</source>
        <translation>Otwarta w innym programie</translation>
    </message>
    <message id="strtxtDatabaseNewerSchema">
        <source>The database %1 was upgraded for a newer Ortavel (schema version %2; this program works with version %3). Nothing was changed. Install that newer Ortavel on this station.</source>
        <translation>Baza danych %1 została zaktualizowana dla nowszej wersji Ortavel (wersja schematu %2; ten program pracuje z wersją %3). Niczego nie zmieniono. Zainstaluj na tym stanowisku tę nowszą wersję Ortavel.</translation>
    </message>
    <message id="strtxtDatabaseNewerStatus">
        <source>Made for a newer Ortavel</source>
        <translation>Dla nowszej wersji Ortavel</translation>
    </message>
    <message id="strtxtDatabaseOlderSchema">
        <source>The database %1 has the schema of an older Ortavel (version %2; this program works with version %3). Nothing was changed. Upgrade it with ortavel-setup, which makes a backup first:
ortavel-setup --data-dir &quot;%4&quot;</source>
        <translation>Baza danych %1 ma schemat starszej wersji Ortavel (wersja %2; ten program pracuje z wersją %3). Niczego nie zmieniono. Zaktualizuj ją programem ortavel-setup, który najpierw robi kopię zapasową:
ortavel-setup --data-dir &quot;%4&quot;</translation>
    </message>
    <message id="strtxtDatabaseOlderStatus">
        <source>Needs an upgrade</source>
        <translation>Wymaga aktualizacji</translation>
    </message>
    <message id="strtxtDeactivationMessage001">
        <source>Elements being deleted are linked to database - deleting refused! Elements have been deactivated.</source>
        <translation>Usuwane elementy są powiązane z innymi danymi w bazie – usunięcie odrzucono! Elementy zostały dezaktywowane.</translation>
    </message>
    <message id="strtxtDeactivationMessage002">
        <source>There is no possibility to delete element - links to database! Element has been deactivated.</source>
        <translation>Nie można usunąć elementu – jest powiązany z danymi w bazie! Element został dezaktywowany.</translation>
    </message>
    <message id="strtxtDeleteMessage001">
        <source>Select element which you want to delete</source>
        <translation>Zaznacz element, który chcesz usunąć</translation>
    </message>
    <message id="strtxtExportComma">
        <source>Comma [,]</source>
        <translation>Przecinek [,]</translation>
    </message>
    <message id="strtxtExportSemicolon">
        <source>Semicolon [;]</source>
        <translation>Średnik [;]</translation>
    </message>
    <message id="strtxtFiltering">
        <source>Filtering</source>
        <translation>Filtrowanie</translation>
    </message>
    <message id="strtxtFormAccessRights001">
        <source>Select element on user list!</source>
        <translation>Zaznacz pozycję na liście użytkowników!</translation>
    </message>
    <message id="strtxtFormAppMesssages001">
        <source>Error…</source>
        <translation>Błąd…</translation>
    </message>
    <message id="strtxtFormAppMesssages002">
        <source>Information…</source>
        <translation>Informacja…</translation>
    </message>
    <message id="strtxtFormAppMesssages003">
        <source>Question…</source>
        <translation>Pytanie…</translation>
    </message>
    <message id="strtxtFormAppMesssages004">
        <source>Warning…</source>
        <translation>Ostrzeżenie…</translation>
    </message>
    <message id="strtxtFormElement001">
        <source>Element %s</source>
        <translation>Element %s</translation>
    </message>
    <message id="strtxtFormElement002">
        <source>New element…</source>
        <translation>Nowy element…</translation>
    </message>
    <message id="strtxtFormElement003">
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message id="strtxtFormElement004">
        <source>Pictures (*.jpg *.jpeg *.bmp)</source>
        <translation>Obrazy (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message id="strtxtFormElementTypes001">
        <source>To add selected attribute, first you have to save it</source>
        <translation>Aby dodać zaznaczony atrybut, najpierw go zapisz</translation>
    </message>
    <message id="strtxtFormElementTypes002">
        <source>Select element on attribute list!</source>
        <translation>Zaznacz pozycję na liście atrybutów!</translation>
    </message>
    <message id="strtxtFormElementTypes003">
        <source>Select attribute on elements list!</source>
        <translation>Zaznacz atrybut na liście elementów!</translation>
    </message>
    <message id="strtxtFormInputText001">
        <source>Field can not be empty!</source>
        <translation>Pole nie może być puste!</translation>
    </message>
    <message id="strtxtFormMain001">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message id="strtxtFormMain002">
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message id="strtxtFormMain003">
        <source>Not logged in</source>
        <translation>Nie zalogowano</translation>
    </message>
    <message id="strtxtFormMain004">
        <source>To open settings window you have to close all open windows. Would you like to close all windows automatically?</source>
        <translation>Aby otworzyć okno ustawień, należy zamknąć wszystkie otwarte okna. Czy zamknąć je teraz automatycznie?</translation>
    </message>
    <message id="strtxtFormMain005">
        <source>Element type - %s</source>
        <translation>Typ elementu – %s</translation>
    </message>
    <message id="strtxtFormMain006">
        <source>You have no access to open module!</source>
        <translation>Nie masz uprawnień do otwarcia tego modułu!</translation>
    </message>
    <message id="strtxtFormMain007">
        <source>You have no access to edit dictionary!</source>
        <translation>Nie masz uprawnień do edycji słownika!</translation>
    </message>
    <message id="strtxtFormMain008">
        <source>You have no access to edit elements!</source>
        <translation>Nie masz uprawnień do edycji elementów!</translation>
    </message>
    <message id="strtxtFormMain009">
        <source>You have no access to this function!</source>
        <translation>Nie masz uprawnień do tej funkcji!</translation>
    </message>
    <message id="strtxtFormMain010">
        <source>Local database</source>
        <translation>Lokalna baza danych</translation>
    </message>
    <message id="strtxtFormMain011">
        <source>Remote database</source>
        <translation>Zdalna baza danych</translation>
    </message>
    <message id="strtxtFormOneCameraSettings001">
        <source>Select the source!</source>
        <translation>Wybierz źródło!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings002">
        <source>Select the size!</source>
        <translation>Wybierz rozmiar!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings003">
        <source>Select the input!</source>
        <translation>Wybierz wejście!</translation>
    </message>
    <message id="strtxtFormOneCameraSettings004">
        <source>Select the standard!</source>
        <translation>Wybierz standard wideo!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings001">
        <source>File size exceeds 500 KB!</source>
        <translation>Rozmiar pliku przekracza 500 KB!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings002">
        <source>An error has occurred while downloading the file!</source>
        <translation>Wystąpił błąd podczas wczytywania pliku!</translation>
    </message>
    <message id="strtxtFormOneScaleSettings019">
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message id="strtxtFormOneScaleSettings020">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="strtxtFormReportCreator001">
        <source>Indicate at least %d field to report!</source>
        <translation>Zaznacz pola do raportu (co najmniej %d)!</translation>
    </message>
    <message id="strtxtFormReportCreator002">
        <source>%d fields are selected. Cannot select more than %d!</source>
        <translation>Zaznaczono pól: %d. Można zaznaczyć najwyżej %d!</translation>
    </message>
    <message id="strtxtFormReportCreator003">
        <source>Weighings report </source>
        <translation>Raport ważeń </translation>
    </message>
    <message id="strtxtFormReportCreator004">
        <source>Step 1 of 3</source>
        <translation>Krok 1 z 3</translation>
    </message>
    <message id="strtxtFormReportCreator005">
        <source>Step 2 of 3</source>
        <translation>Krok 2 z 3</translation>
    </message>
    <message id="strtxtFormReportCreator006">
        <source>Step 3 of 3</source>
        <translation>Krok 3 z 3</translation>
    </message>
    <message id="strtxtFormReportCreator007">
        <source>Enter the template name</source>
        <translation>Podaj nazwę szablonu</translation>
    </message>
    <message id="strtxtFormReportCreator008">
        <source>Template was saved</source>
        <translation>Szablon został zapisany</translation>
    </message>
    <message id="strtxtFormReportCreator009">
        <source>Error while saving template!</source>
        <translation>Błąd podczas zapisu szablonu!</translation>
    </message>
    <message id="strtxtFormReportCreator010">
        <source>Show report in menu</source>
        <translation>Pokaż raport w menu</translation>
    </message>
    <message id="strtxtFormReportCreator011">
        <source>Change of report date enabled</source>
        <translation>Zezwalaj na zmianę daty raportu</translation>
    </message>
    <message id="strtxtFormScale001">
        <source>WEIGHING OK</source>
        <translation>WAŻENIE ZAPISANE</translation>
    </message>
    <message id="strtxtFormScale002">
        <source>An error has occurred during the process of weighing!</source>
        <translation>Wystąpił błąd podczas ważenia!</translation>
    </message>
    <message id="strtxtFormScale011">
        <source>%s - please wait, weighing in progress</source>
        <translation>%s – proszę czekać, trwa ważenie</translation>
    </message>
    <message id="strtxtFormScale012">
        <source>Axle</source>
        <translation>Oś</translation>
    </message>
    <message id="strtxtFormScale013">
        <source>Select the type of weighing!</source>
        <translation>Wybierz typ ważenia!</translation>
    </message>
    <message id="strtxtFormScale014">
        <source>WEIGHING SINGLE</source>
        <translation>WAŻENIE POJEDYNCZE</translation>
    </message>
    <message id="strtxtFormScale015">
        <source>DOUBLE WEIGHING - FIRST</source>
        <translation>WAŻENIE PODWÓJNE – PIERWSZE</translation>
    </message>
    <message id="strtxtFormScale016">
        <source>DOUBLE WEIGHING - SECOND for %s</source>
        <translation>WAŻENIE PODWÓJNE – DRUGIE dla %s</translation>
    </message>
    <message id="strtxtFormScale017">
        <source> (TEST)</source>
        <translation> (TEST)</translation>
    </message>
    <message id="strtxtFormScale018">
        <source>WEIGHING AXIAL</source>
        <translation>WAŻENIE OSIOWE</translation>
    </message>
    <message id="strtxtFormScale019">
        <source>SAVING DISABLED</source>
        <translation>ZAPIS WYŁĄCZONY</translation>
    </message>
    <message id="strtxtFormScale020">
        <source>SAVING ENABLED</source>
        <translation>ZAPIS WŁĄCZONY</translation>
    </message>
    <message id="strtxtFormScale021">
        <source>Wrong measurement! No axle weighing.</source>
        <translation>Błędny pomiar! Nie zważono żadnej osi.</translation>
    </message>
    <message id="strtxtFormScale022">
        <source>Weighing interrupted!</source>
        <translation>Ważenie przerwane!</translation>
    </message>
    <message id="strtxtFormScale023">
        <source>Weighing time exceeded!</source>
        <translation>Przekroczono czas ważenia!</translation>
    </message>
    <message id="strtxtFormScale024">
        <source>Weighing Error!</source>
        <translation>Błąd ważenia!</translation>
    </message>
    <message id="strtxtFormScale025">
        <source>Weighing OK</source>
        <translation>Ważenie zapisane</translation>
    </message>
    <message id="strtxtFormScale026">
        <source>Port COM Error!</source>
        <translation>Błąd portu COM!</translation>
    </message>
    <message id="strtxtFormScale027">
        <source>WHEEL LIST</source>
        <translation>LISTA KÓŁ</translation>
    </message>
    <message id="strtxtFormScale028">
        <source>WHEEL WEIGHING</source>
        <translation>WAŻENIE KÓŁ</translation>
    </message>
    <message id="strtxtFormScale029">
        <source>Wheel no.</source>
        <translation>Koło nr</translation>
    </message>
    <message id="strtxtFormScale030">
        <source>Wheel weighing</source>
        <translation>Ważenie kół</translation>
    </message>
    <message id="strtxtFormScale031">
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message id="strtxtFormScale032">
        <source>Weighing channels</source>
        <translation>Ważenie kanałów</translation>
    </message>
    <message id="strtxtFormScale033">
        <source>Channel no.</source>
        <translation>Kanał nr</translation>
    </message>
    <message id="strtxtFormScale034">
        <source>WEIGHING CHANNELS</source>
        <translation>WAŻENIE KANAŁÓW</translation>
    </message>
    <message id="strtxtFormScale035">
        <source>%1: gross %2, tare %3, net %4</source>
        <translation>%1: brutto %2, tara %3, netto %4</translation>
    </message>
    <message id="strtxtFormScale036">
        <source>%1: gross %2; the tare and the net come with the second pass</source>
        <translation>%1: brutto %2; tarę i netto poda drugie ważenie</translation>
    </message>
    <message id="strtxtFormScale037">
        <source>Total: %1</source>
        <translation>Razem: %1</translation>
    </message>
    <message id="strtxtFormScale038">
        <source>Type the vehicle number first!</source>
        <translation>Najpierw wpisz numer pojazdu!</translation>
    </message>
    <message id="strtxtFormScale039">
        <source>Not stored: saving is disabled</source>
        <translation>Nie zapisano: zapis jest wyłączony</translation>
    </message>
    <message id="strtxtFormScale040">
        <source>SAVING DISABLED: weighings are measured but not stored</source>
        <translation>ZAPIS WYŁĄCZONY: ważenia są mierzone, ale nie zapisywane</translation>
    </message>
    <message id="strtxtFormScale041">
        <source>A weighing is in progress on &quot;%1&quot;. Close the window and discard it?</source>
        <translation>Na wadze &quot;%1&quot; trwa ważenie. Zamknąć okno i porzucić je?</translation>
    </message>
    <message id="strtxtFormScale042">
        <source>No axle was weighed: nothing was stored.</source>
        <translation>Nie zważono żadnej osi: nic nie zapisano.</translation>
    </message>
    <message id="strtxtFormScale043">
        <source>NOT STORED: your rights let you read weighings only. Weighings are measured but not stored; ask the administrator for the right to store them.</source>
        <translation>BEZ ZAPISU: Twoje uprawnienia pozwalają tylko przeglądać ważenia. Ważenia są mierzone, ale nie zapisywane; poproś administratora o prawo zapisu.</translation>
    </message>
    <message id="strtxtFormScale044">
        <source>Wait for a stable weight, then press DO WEIGHING again.</source>
        <translation>Poczekaj na stabilny wynik ważenia i naciśnij ponownie ZAPISZ WAŻENIE.</translation>
    </message>
    <message id="strtxtFormSearcher001">
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message id="strtxtFormSearcher002">
        <source>Post code and town/city</source>
        <translation>Kod pocztowy i miejscowość</translation>
    </message>
    <message id="strtxtFormSearcher003">
        <source>Tax-no.</source>
        <translation>NIP</translation>
    </message>
    <message id="strtxtFormSearcher004">
        <source>Product code</source>
        <translation>Kod produktu</translation>
    </message>
    <message id="strtxtFormSearcher005">
        <source>Contractor code</source>
        <translation>Kod kontrahenta</translation>
    </message>
    <message id="strtxtFormSettings001">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="strtxtFormSettings002">
        <source>Connection OK</source>
        <translation>Połączenie działa poprawnie</translation>
    </message>
    <message id="strtxtFormSettings003">
        <source>No connection</source>
        <translation>Brak połączenia</translation>
    </message>
    <message id="strtxtFormSettings004">
        <source>An error has occurred while saving the settings to the file!</source>
        <translation>Wystąpił błąd podczas zapisu ustawień do pliku!</translation>
    </message>
    <message id="strtxtFormSettings005">
        <source>Settings have been saved.</source>
        <translation>Ustawienia zostały zapisane.</translation>
    </message>
    <message id="strtxtFormSettings006">
        <source>Licence %d</source>
        <translation>Licencja %d</translation>
    </message>
    <message id="strtxtFormSettings007">
        <source>You have no access to edit settings!</source>
        <translation>Nie masz uprawnień do zmiany ustawień!</translation>
    </message>
    <message id="strtxtFormSettings008">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="strtxtFormSettings009">
        <source>Database server</source>
        <translation>Serwer bazy danych</translation>
    </message>
    <message id="strtxtFormSettings010">
        <source>Weighing meters</source>
        <translation>Mierniki wagowe</translation>
    </message>
    <message id="strtxtFormSettings011">
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
    <message id="strtxtFormSettings012">
        <source>List of cameras</source>
        <translation>Lista kamer</translation>
    </message>
    <message id="strtxtFormSettings013">
        <source>Camera no. %d</source>
        <translation>Kamera nr %d</translation>
    </message>
    <message id="strtxtFormSettings014">
        <source>No COM ports</source>
        <translation>Brak portów COM</translation>
    </message>
    <message id="strtxtFormSettings015">
        <source>SQL Console</source>
        <translation>Konsola SQL</translation>
    </message>
    <message id="strtxtFormSettings016">
        <source>Enter the password</source>
        <translation>Podaj hasło</translation>
    </message>
    <message id="strtxtFormSettings017">
        <source>Incorrect password. No access!</source>
        <translation>Nieprawidłowe hasło. Brak dostępu!</translation>
    </message>
    <message id="strtxtFormSettings018">
        <source>Nothing was saved: the scales could not be saved. %s</source>
        <translation>Nic nie zapisano: nie udało się zapisać wag. %s</translation>
    </message>
    <message id="strtxtFormSettings019">
        <source>Nothing was saved: the licence records could not be saved. %s</source>
        <translation>Nic nie zapisano: nie udało się zapisać licencji. %s</translation>
    </message>
    <message id="strtxtFormSettings020">
        <source>The scales and licence records were saved in the database, but the settings file was not written: %s</source>
        <translation>Wagi i licencje zapisano w bazie danych, ale nie zapisano pliku ustawień: %s</translation>
    </message>
    <message id="strtxtFormSettings021">
        <source>The SQL console needs full access to the settings.</source>
        <translation>Konsola SQL wymaga pełnego dostępu do ustawień.</translation>
    </message>
    <message id="strtxtFormUsers001">
        <source>Select user on list!</source>
        <translation>Zaznacz użytkownika na liście!</translation>
    </message>
    <message id="strtxtFormWeighting001">
        <source>Weighing changed successfully!</source>
        <translation>Zmiany w ważeniu zostały zapisane!</translation>
    </message>
    <message id="strtxtFormWeighting002">
        <source>Weighing editing ID = %d</source>
        <translation>Edycja ważenia ID = %d</translation>
    </message>
    <message id="strtxtFormWeighting003">
        <source>Weighing %d</source>
        <translation>Ważenie %d</translation>
    </message>
    <message id="strtxtFormWeighting004">
        <source>Axle %d</source>
        <translation>Oś %d</translation>
    </message>
    <message id="strtxtFormWeighting005">
        <source>Weighing 1:</source>
        <translation>Ważenie 1:</translation>
    </message>
    <message id="strtxtFormWeighting006">
        <source>Weighing 2:</source>
        <translation>Ważenie 2:</translation>
    </message>
    <message id="strtxtFormWeighting007">
        <source>Axle %d:</source>
        <translation>Oś %d:</translation>
    </message>
    <message id="strtxtFormWeighting008">
        <source>Axle weighing:</source>
        <translation>Suma osi:</translation>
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
        <translation>Koło %d:</translation>
    </message>
    <message id="strtxtFormWeighting012">
        <source>Wheels</source>
        <translation>Koła</translation>
    </message>
    <message id="strtxtFormWeighting013">
        <source>Wheel %d</source>
        <translation>Koło %d</translation>
    </message>
    <message id="strtxtFormWeighting014">
        <source>Wheel details</source>
        <translation>Szczegóły kół</translation>
    </message>
    <message id="strtxtFormWeighting015">
        <source>Wheel mass:</source>
        <translation>Suma kół:</translation>
    </message>
    <message id="strtxtFormWeighting016">
        <source>Channel %d</source>
        <translation>Kanał %d</translation>
    </message>
    <message id="strtxtFormWeighting017">
        <source>Details of channels</source>
        <translation>Szczegóły kanałów</translation>
    </message>
    <message id="strtxtFormWeighting018">
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message id="strtxtFormWeighting019">
        <source>Weight (total)</source>
        <translation>Masa całkowita</translation>
    </message>
    <message id="strtxtFormWeighting020">
        <source>Channel %d</source>
        <translation>Kanał %d</translation>
    </message>
    <message id="strtxtFormWeighting021">
        <source>Weighing ID = %d (read only)</source>
        <translation>Ważenie ID = %d (tylko do odczytu)</translation>
    </message>
    <message id="strtxtFormWeighting022">
        <source>This weighing was deleted on %1 by %2. It is shown as it was stored and cannot be changed.</source>
        <translation>To ważenie zostało usunięte %1 przez: %2. Jest pokazane tak, jak zostało zapisane, i nie można go zmienić.</translation>
    </message>
    <message id="strtxtFormWeighting023">
        <source>You may read this weighing but not change it.</source>
        <translation>Możesz przeglądać to ważenie, ale nie możesz go zmienić.</translation>
    </message>
    <message id="strtxtFormWeightingList001">
        <source>Do you want to delete selected weighing?</source>
        <translation>Czy usunąć zaznaczone ważenie?</translation>
    </message>
    <message id="strtxtFormWeightingList002">
        <source>Incorrect values of chosen dates!</source>
        <translation>Nieprawidłowy zakres dat!</translation>
    </message>
    <message id="strtxtFormWeightingList003">
        <source>All scales</source>
        <translation>Wszystkie wagi</translation>
    </message>
    <message id="strtxtFormWeightingList004">
        <source>All types</source>
        <translation>Wszystkie typy</translation>
    </message>
    <message id="strtxtFormWeightingList005">
        <source>Weighing ID:</source>
        <translation>ID ważenia:</translation>
    </message>
    <message id="strtxtFormWeightingList006">
        <source>Weighing date 1:</source>
        <translation>Data ważenia 1:</translation>
    </message>
    <message id="strtxtFormWeightingList007">
        <source>Operator 1:</source>
        <translation>Operator 1:</translation>
    </message>
    <message id="strtxtFormWeightingList008">
        <source>Scale:</source>
        <translation>Waga:</translation>
    </message>
    <message id="strtxtFormWeightingList009">
        <source>Weighing type:</source>
        <translation>Typ ważenia:</translation>
    </message>
    <message id="strtxtFormWeightingList010">
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
    <message id="strtxtFormWeightingList011">
        <source>Weighing 2:</source>
        <translation>Ważenie 2:</translation>
    </message>
    <message id="strtxtFormWeightingList012">
        <source>Weighing 1:</source>
        <translation>Ważenie 1:</translation>
    </message>
    <message id="strtxtFormWeightingList013">
        <source>Deleted weighing editing is not possible!</source>
        <translation>Nie można edytować usuniętego ważenia!</translation>
    </message>
    <message id="strtxtFormWeightingList014">
        <source>Insert weighing number!</source>
        <translation>Podaj numer ważenia!</translation>
    </message>
    <message id="strtxtFormWeightingList015">
        <source>Type the text to search!</source>
        <translation>Wpisz szukany tekst!</translation>
    </message>
    <message id="strtxtFormWeightingList016">
        <source>You have no access to delete this weighing!</source>
        <translation>Nie masz uprawnień do usunięcia tego ważenia!</translation>
    </message>
    <message id="strtxtFormWeightingList017">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="strtxtFormWeightingList018">
        <source>Weighing date</source>
        <translation>Data ważenia</translation>
    </message>
    <message id="strtxtFormWeightingList019">
        <source>Weighing date 2:</source>
        <translation>Data ważenia 2:</translation>
    </message>
    <message id="strtxtFormWeightingList020">
        <source>Operator 2:</source>
        <translation>Operator 2:</translation>
    </message>
    <message id="strtxtFormWeightingList021">
        <source>Weighing date:</source>
        <translation>Data ważenia:</translation>
    </message>
    <message id="strtxtFormWeightingList022">
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message id="strtxtFormWeightingList023">
        <source>Weighing 1</source>
        <translation>Ważenie 1</translation>
    </message>
    <message id="strtxtFormWeightingList024">
        <source>Weighing 2</source>
        <translation>Ważenie 2</translation>
    </message>
    <message id="strtxtFormWeightingList025">
        <source>Axle weighing:</source>
        <translation>Suma osi:</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message id="strtxtFormWeightingList029">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="strtxtFormWeightingList030">
        <source>Weight (total):</source>
        <translation>Masa całkowita:</translation>
    </message>
    <message id="strtxtFormWeightingList031">
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message id="strtxtFormWeightingList032">
        <source>This weighing waits for its second pass: its receipt is printed after the second weighing.</source>
        <translation>To ważenie czeka na drugie ważenie: kwit drukuje się po drugim ważeniu.</translation>
    </message>
    <message id="strtxtFormWeightingList033">
        <source>Weighings saved: %d. File: %s</source>
        <translation>Zapisano ważeń: %d. Plik: %s</translation>
    </message>
    <message id="strtxtFormWeightingList034">
        <source>The weighings could not be read from the database. The reason is in the program's log.</source>
        <translation>Nie udało się odczytać ważeń z bazy danych. Przyczyna jest zapisana w dzienniku programu.</translation>
    </message>
    <message id="strtxtFormWeightingList035">
        <source>Delete weighing No. %1 of %2, vehicle %3?</source>
        <translation>Usunąć ważenie nr %1 z %2, pojazd %3?</translation>
    </message>
    <message id="strtxtFormWeightingList036">
        <source>Search: %1 — %2 of %3</source>
        <translation>Wyszukiwanie: %1 — %2 z %3</translation>
    </message>
    <message id="strtxtFormWeightingList037">
        <source>Search: %1 — %2 found</source>
        <translation>Wyszukiwanie: %1 — znaleziono %2</translation>
    </message>
    <message id="strtxtFormWeightingList038">
        <source>weighing No. %1</source>
        <translation>ważenie nr %1</translation>
    </message>
    <message id="strtxtFormWeightingTypes001">
        <source>To add selected weighing type, first you have to save it</source>
        <translation>Aby dodać zaznaczony typ ważenia, najpierw go zapisz</translation>
    </message>
    <message id="strtxtFormWeightingTypes002">
        <source>Select weighing type on list!</source>
        <translation>Zaznacz typ ważenia na liście!</translation>
    </message>
    <message id="strtxtFormWeightingTypes003">
        <source>Select weighing attribute on list!</source>
        <translation>Zaznacz atrybut ważenia na liście!</translation>
    </message>
    <message id="strtxtFunctionNotAvailable">
        <source>Chosen option is unavailable in current version!</source>
        <translation>Wybrana opcja jest niedostępna w tej wersji programu!</translation>
    </message>
    <message id="strtxtManagerAccessGroup001">
        <source>No name for element type!</source>
        <translation>Nie podano nazwy grupy!</translation>
    </message>
    <message id="strtxtManagerAccessGroup002">
        <source>Default group deleting not possible.</source>
        <translation>Nie można usunąć grupy domyślnej.</translation>
    </message>
    <message id="strtxtManagerAccessGroup003">
        <source>Default group element deleting not possible.</source>
        <translation>Nie można usunąć domyślnego członka grupy.</translation>
    </message>
    <message id="strtxtManagerAccessGroup004">
        <source>You have no access to delete selected element.</source>
        <translation>Nie masz uprawnień do usunięcia zaznaczonego elementu.</translation>
    </message>
    <message id="strtxtManagerAccessGroup005">
        <source>You have no access to edit selected group.</source>
        <translation>Nie masz uprawnień do edycji zaznaczonej grupy.</translation>
    </message>
    <message id="strtxtManagerAccessGroup006">
        <source>You have no access to edit selected element.</source>
        <translation>Nie masz uprawnień do edycji zaznaczonego elementu.</translation>
    </message>
    <message id="strtxtManagerAccessGroup007">
        <source>You have no access to delete selected type.</source>
        <translation>Nie masz uprawnień do usunięcia zaznaczonego typu.</translation>
    </message>
    <message id="strtxtManagerAccessGroup008">
        <source>You have no access to delete selected attribute.</source>
        <translation>Nie masz uprawnień do usunięcia zaznaczonego atrybutu.</translation>
    </message>
    <message id="strtxtManagerAccessGroup009">
        <source>To add element to chosen group expand and select elements list.</source>
        <translation>Aby dodać element do wybranej grupy, rozwiń ją i zaznacz listę elementów.</translation>
    </message>
    <message id="strtxtManagerAccessGroup010">
        <source>Select element which you want to delete.</source>
        <translation>Zaznacz element, który chcesz usunąć.</translation>
    </message>
    <message id="strtxtManagerCustomElement001">
        <source>File size is too large.</source>
        <translation>Plik jest za duży.</translation>
    </message>
    <message id="strtxtManagerCustomElement002">
        <source>File not found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message id="strtxtManagerCustomElement003">
        <source>Picture file is too large.</source>
        <translation>Plik obrazu jest za duży.</translation>
    </message>
    <message id="strtxtManagerCustomElement004">
        <source>There is no possibility to delete this element.</source>
        <translation>Nie można usunąć tego elementu.</translation>
    </message>
    <message id="strtxtManagerCustomElement005">
        <source>Saving file…</source>
        <translation>Zapisywanie pliku…</translation>
    </message>
    <message id="strtxtManagerCustomElement006">
        <source>File is not in database yet.</source>
        <translation>Plik nie został jeszcze zapisany w bazie danych.</translation>
    </message>
    <message id="strtxtManagerCustomElement007">
        <source>Saving picture file…</source>
        <translation>Zapisywanie pliku obrazu…</translation>
    </message>
    <message id="strtxtManagerCustomElement008">
        <source>Picture file is not in database yet!</source>
        <translation>Plik obrazu nie został jeszcze zapisany w bazie danych!</translation>
    </message>
    <message id="strtxtManagerCustomElement009">
        <source>There is no name for element!</source>
        <translation>Nie podano nazwy elementu!</translation>
    </message>
    <message id="strtxtManagerCustomElement010">
        <source>There is no type for element!</source>
        <translation>Nie wybrano typu elementu!</translation>
    </message>
    <message id="strtxtManagerCustomElement011">
        <source>There is no type for file!</source>
        <translation>Nie wybrano typu pliku!</translation>
    </message>
    <message id="strtxtManagerCustomElement012">
        <source>There is no type for picture!</source>
        <translation>Nie wybrano typu obrazu!</translation>
    </message>
    <message id="strtxtManagerCustomElement013">
        <source>Element name is too long - at most %d characters!</source>
        <translation>Nazwa elementu jest za długa - najwyżej %d znaków!</translation>
    </message>
    <message id="strtxtManagerCustomScale001">
        <source>Weighing failed - connection with weight meter configured incorrectly.</source>
        <translation>Ważenie nieudane – nieprawidłowo skonfigurowane połączenie z miernikiem wagowym.</translation>
    </message>
    <message id="strtxtManagerCustomScale002">
        <source>Weighing failed - weight meter connection type not set up in scale configuration</source>
        <translation>Ważenie nieudane – w konfiguracji wagi nie ustawiono rodzaju połączenia z miernikiem</translation>
    </message>
    <message id="strtxtManagerCustomScale003">
        <source>Weighing failed - unit not set up in scale configuration</source>
        <translation>Ważenie nieudane – w konfiguracji wagi nie ustawiono jednostki</translation>
    </message>
    <message id="strtxtManagerCustomScale004">
        <source>Weighing failed - no vehicle number!</source>
        <translation>Ważenie nieudane – brak numeru rejestracyjnego pojazdu!</translation>
    </message>
    <message id="strtxtManagerCustomScale005">
        <source>Weighing No. %d has been removed or already has a second weighing!</source>
        <translation>Ważenie nr %d zostało usunięte lub wykonano już dla niego drugie ważenie!</translation>
    </message>
    <message id="strtxtManagerCustomScale006">
        <source>Cannot save new weighing. Do second weighing first!</source>
        <translation>Nie można zapisać nowego ważenia. Najpierw wykonaj drugie ważenie!</translation>
    </message>
    <message id="strtxtManagerDLL001">
        <source>The SQL console cannot be opened: the library %s could not be loaded (%s).</source>
        <translation>Nie można otworzyć konsoli SQL: nie udało się załadować biblioteki %s (%s).</translation>
    </message>
    <message id="strtxtManagerDLL002">
        <source>The SQL console cannot be opened: the library %s has no function %s.</source>
        <translation>Nie można otworzyć konsoli SQL: biblioteka %s nie zawiera funkcji %s.</translation>
    </message>
    <message id="strtxtManagerDLL003">
        <source>The SQL console cannot be opened: the library %s was not found.</source>
        <translation>Nie można otworzyć konsoli SQL: nie znaleziono biblioteki %s.</translation>
    </message>
    <message id="strtxtManagerDictionaries001">
        <source>Adding element to this dictionary not possible!</source>
        <translation>Do tego słownika nie można dodawać pozycji!</translation>
    </message>
    <message id="strtxtManagerDictionaries002">
        <source>You have no access to edit selected dictionary!</source>
        <translation>Nie masz uprawnień do edycji zaznaczonego słownika!</translation>
    </message>
    <message id="strtxtManagerDictionaries003">
        <source>Default dictionary deleting not possible!</source>
        <translation>Nie można usunąć słownika domyślnego!</translation>
    </message>
    <message id="strtxtManagerDictionaries004">
        <source>Default dictionary element deleting not possible!</source>
        <translation>Nie można usunąć domyślnej pozycji słownika!</translation>
    </message>
    <message id="strtxtManagerDictionaries005">
        <source>There is no name for dictionary!</source>
        <translation>Nie podano nazwy słownika!</translation>
    </message>
    <message id="strtxtManagerDictionaries006">
        <source>There is no name for dictionary element!</source>
        <translation>Nie podano nazwy pozycji słownika!</translation>
    </message>
    <message id="strtxtManagerDictionaries007">
        <source>To add element to chosen dictionary expand and select elements list.</source>
        <translation>Aby dodać pozycję do wybranego słownika, rozwiń go i zaznacz listę pozycji.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes001">
        <source>Adding attribute to element type not possible! Types are the same.</source>
        <translation>Nie można dodać atrybutu do typu elementu – typy są takie same!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes002">
        <source>To add attribute to chosen element expand and select attribute list.</source>
        <translation>Aby dodać atrybut do wybranego elementu, rozwiń go i zaznacz listę atrybutów.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes003">
        <source>You can not delete default attribute.</source>
        <translation>Nie można usunąć atrybutu domyślnego.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes004">
        <source>You can not delete default type of configuration.</source>
        <translation>Nie można usunąć domyślnej konfiguracji typu.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes005">
        <source>You can not delete default type.</source>
        <translation>Nie można usunąć typu domyślnego.</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes006">
        <source>There is no name for element type!</source>
        <translation>Nie podano nazwy typu elementu!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes007">
        <source>There is no name for attribute type!</source>
        <translation>Nie podano nazwy typu atrybutu!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes008">
        <source>There is no data type for attribute type!</source>
        <translation>Nie wybrano typu danych dla typu atrybutu!</translation>
    </message>
    <message id="strtxtManagerElemAttribTypes009">
        <source>There is no kind for attribute type!</source>
        <translation>Nie wybrano rodzaju dla typu atrybutu!</translation>
    </message>
    <message id="strtxtManagerLicence001">
        <source>Licence %d</source>
        <translation>Licencja %d</translation>
    </message>
    <message id="strtxtManagerLicence002">
        <source>You can not delete default licence.</source>
        <translation>Nie można usunąć licencji domyślnej.</translation>
    </message>
    <message id="strtxtManagerLicence003">
        <source>You can not activate a deleted licence.</source>
        <translation>Nie można aktywować usuniętej licencji.</translation>
    </message>
    <message id="strtxtManagerLicence004">
        <source>There is no name for licence!</source>
        <translation>Nie podano nazwy licencji!</translation>
    </message>
    <message id="strtxtManagerReports001">
        <source>Weighing receipt No %d</source>
        <translation>Kwit wagowy nr %d</translation>
    </message>
    <message id="strtxtManagerReports002">
        <source>Weighing date 1   %s</source>
        <translation>Data ważenia 1   %s</translation>
    </message>
    <message id="strtxtManagerReports003">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="strtxtManagerReports004">
        <source>Weighing 2</source>
        <translation>Ważenie 2</translation>
    </message>
    <message id="strtxtManagerReports005">
        <source>Weighing 1</source>
        <translation>Ważenie 1</translation>
    </message>
    <message id="strtxtManagerReports006">
        <source>Operator %s</source>
        <translation>Operator %s</translation>
    </message>
    <message id="strtxtManagerReports007">
        <source>Printing date %s</source>
        <translation>Data wydruku %s</translation>
    </message>
    <message id="strtxtManagerReports008">
        <source>Choose report period!</source>
        <translation>Wybierz okres raportu!</translation>
    </message>
    <message id="strtxtManagerReports009">
        <source>Choose weighing type!</source>
        <translation>Wybierz typ ważenia!</translation>
    </message>
    <message id="strtxtManagerReports010">
        <source>No elements found for report criteria!</source>
        <translation>Brak danych spełniających kryteria raportu!</translation>
    </message>
    <message id="strtxtManagerReports011">
        <source>REPORT FOR PERIOD</source>
        <translation>RAPORT ZA OKRES</translation>
    </message>
    <message id="strtxtManagerReports012">
        <source>from %s to %s</source>
        <translation>od %s do %s</translation>
    </message>
    <message id="strtxtManagerReports013">
        <source>Report date</source>
        <translation>Data raportu</translation>
    </message>
    <message id="strtxtManagerReports014">
        <source>Report criteria</source>
        <translation>Kryteria raportu</translation>
    </message>
    <message id="strtxtManagerReports015">
        <source>Scale</source>
        <translation>Waga</translation>
    </message>
    <message id="strtxtManagerReports016">
        <source>Weighing type</source>
        <translation>Typ ważenia</translation>
    </message>
    <message id="strtxtManagerReports017">
        <source>All scales</source>
        <translation>Wszystkie wagi</translation>
    </message>
    <message id="strtxtManagerReports018">
        <source>All weighing types</source>
        <translation>Wszystkie typy ważeń</translation>
    </message>
    <message id="strtxtManagerReports019">
        <source>Sorting</source>
        <translation>Sortowanie</translation>
    </message>
    <message id="strtxtManagerReports020">
        <source>Weighing kind</source>
        <translation>Rodzaj ważenia</translation>
    </message>
    <message id="strtxtManagerReports021">
        <source>All weighing kinds</source>
        <translation>Wszystkie rodzaje ważeń</translation>
    </message>
    <message id="strtxtManagerReports022">
        <source>Axles</source>
        <translation>Osiowe</translation>
    </message>
    <message id="strtxtManagerReports023">
        <source>Single</source>
        <translation>Pojedyncze</translation>
    </message>
    <message id="strtxtManagerReports024">
        <source>Double</source>
        <translation>Podwójne</translation>
    </message>
    <message id="strtxtManagerReports025">
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message id="strtxtManagerReports026">
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message id="strtxtManagerReports027">
        <source>from</source>
        <translation>z</translation>
    </message>
    <message id="strtxtManagerReports028">
        <source>Weighing Number</source>
        <translation>Numer ważenia</translation>
    </message>
    <message id="strtxtManagerReports029">
        <source>Weighing date 1</source>
        <translation>Data ważenia 1</translation>
    </message>
    <message id="strtxtManagerReports030">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="strtxtManagerReports031">
        <source>Weighing 2 /Tare</source>
        <translation>Ważenie 2 /Tara</translation>
    </message>
    <message id="strtxtManagerReports032">
        <source>Weighing 1 /Gross</source>
        <translation>Ważenie 1 /Brutto</translation>
    </message>
    <message id="strtxtManagerReports035">
        <source>%s descending</source>
        <translation>%s malejąco</translation>
    </message>
    <message id="strtxtManagerReports036">
        <source>%s ascending</source>
        <translation>%s rosnąco</translation>
    </message>
    <message id="strtxtManagerReports037">
        <source>Choose sorting field!</source>
        <translation>Wybierz pole sortowania!</translation>
    </message>
    <message id="strtxtManagerReports038">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="strtxtManagerReports039">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="strtxtManagerReports043">
        <source>Weighing 1 /Gross: </source>
        <translation>Ważenie 1 /Brutto: </translation>
    </message>
    <message id="strtxtManagerReports044">
        <source>Weighing 2 /Tare: </source>
        <translation>Ważenie 2 /Tara: </translation>
    </message>
    <message id="strtxtManagerReports045">
        <source>Net: </source>
        <translation>Netto: </translation>
    </message>
    <message id="strtxtManagerReports046">
        <source>There is no report file for criteria!</source>
        <translation>Brak pliku raportu dla wybranych kryteriów!</translation>
    </message>
    <message id="strtxtManagerReports047">
        <source>Weighing report export</source>
        <translation>Eksport raportu ważeń</translation>
    </message>
    <message id="strtxtManagerReports048">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="strtxtManagerReports049">
        <source>Weighing date 2</source>
        <translation>Data ważenia 2</translation>
    </message>
    <message id="strtxtManagerReports050">
        <source>Weighing date 2   %s</source>
        <translation>Data ważenia 2   %s</translation>
    </message>
    <message id="strtxtManagerReports051">
        <source>Operators %s, %s</source>
        <translation>Operatorzy %s, %s</translation>
    </message>
    <message id="strtxtManagerReports052">
        <source>Axle </source>
        <translation>Oś </translation>
    </message>
    <message id="strtxtManagerReports053">
        <source>Axle weighing</source>
        <translation>Suma osi</translation>
    </message>
    <message id="strtxtManagerReports054">
        <source>Weighing date   %s</source>
        <translation>Data ważenia   %s</translation>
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
        <translation>Suma</translation>
    </message>
    <message id="strtxtManagerReports059">
        <source>Report export...</source>
        <translation>Eksport raportu...</translation>
    </message>
    <message id="strtxtManagerReports060">
        <source>Wheel mass</source>
        <translation>Suma kół</translation>
    </message>
    <message id="strtxtManagerReports061">
        <source>Wheel </source>
        <translation>Koło </translation>
    </message>
    <message id="strtxtManagerReports062">
        <source>Weight (total)</source>
        <translation>Masa całkowita</translation>
    </message>
    <message id="strtxtManagerReports063">
        <source>Channel </source>
        <translation>Kanał </translation>
    </message>
    <message id="strtxtManagerReportsReceipt001">
        <source>The weighing %d cannot be read; no receipt is printed.</source>
        <translation>Nie można odczytać ważenia %d; kwit nie został wydrukowany.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt002">
        <source>The scale of weighing %d is not set up on this computer; no receipt is printed.</source>
        <translation>Waga ważenia %d nie jest skonfigurowana na tym komputerze; kwit nie został wydrukowany.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt003">
        <source>The receipt template %s is missing; no receipt is printed.</source>
        <translation>Brak szablonu kwitu %s; kwit nie został wydrukowany.</translation>
    </message>
    <message id="strtxtManagerReportsReceipt004">
        <source>Weighing stored, but its receipt was not printed: %s</source>
        <translation>Ważenie zapisane, ale kwit nie został wydrukowany: %s</translation>
    </message>
    <message id="strtxtManagerReportsReceipt005">
        <source>Weighing %d is deleted; no receipt is printed for it.</source>
        <translation>Ważenie %d jest usunięte; kwit nie zostanie dla niego wydrukowany.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate001">
        <source>The report template %s is missing.</source>
        <translation>Brak szablonu raportu %s.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate002">
        <source>The weighings of the report cannot be read; see the log.</source>
        <translation>Nie można odczytać ważeń raportu; szczegóły w dzienniku.</translation>
    </message>
    <message id="strtxtManagerReportsTemplate003">
        <source>Template %d has no name: give it one.</source>
        <translation>Szablon %d nie ma nazwy: nadaj mu ją.</translation>
    </message>
    <message id="strtxtManagerScales001">
        <source>No name for scale!</source>
        <translation>Nie podano nazwy wagi!</translation>
    </message>
    <message id="strtxtManagerScales002">
        <source>Scale %s stores its photos in a folder: choose the folder, or store them in the database.</source>
        <translation>Waga %s zapisuje zdjęcia w folderze: wybierz folder albo zapisuj je w bazie danych.</translation>
    </message>
    <message id="strtxtManagerSettings001">
        <source>Axles</source>
        <translation>Osie</translation>
    </message>
    <message id="strtxtManagerSettings002">
        <source>Wheels</source>
        <translation>Koła</translation>
    </message>
    <message id="strtxtManagerSettings003">
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message id="strtxtManagerUsers001">
        <source>Default user deleting not possible!</source>
        <translation>Nie można usunąć użytkownika domyślnego!</translation>
    </message>
    <message id="strtxtManagerUsers002">
        <source>No surname for user!</source>
        <translation>Nie podano nazwiska użytkownika!</translation>
    </message>
    <message id="strtxtManagerUsers003">
        <source>No first name for user!</source>
        <translation>Nie podano imienia użytkownika!</translation>
    </message>
    <message id="strtxtManagerUsers004">
        <source>No login for user!</source>
        <translation>Nie podano loginu użytkownika!</translation>
    </message>
    <message id="strtxtManagerUsers005">
        <source>No password for user!</source>
        <translation>Nie podano hasła użytkownika!</translation>
    </message>
    <message id="strtxtManagerUsers006">
        <source>The password and its repetition differ!</source>
        <translation>Hasło i jego powtórzenie różnią się!</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail001">
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail002">
        <source>Axle list</source>
        <translation>Lista osi</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail003">
        <source>Attributes</source>
        <translation>Atrybuty</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail004">
        <source>Modified:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail005">
        <source>Wheel list</source>
        <translation>Lista kół</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail006">
        <source>Wheel mass:</source>
        <translation>Suma kół:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail007">
        <source>Deleted:</source>
        <translation>Usunięte:</translation>
    </message>
    <message id="strtxtManagerWeightVSTDetail008">
        <source>Deleted by:</source>
        <translation>Usunął:</translation>
    </message>
    <message id="strtxtManagerWeightingList001">
        <source>Select weighing on list!</source>
        <translation>Zaznacz ważenie na liście!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes001">
        <source>No name for weighing type!</source>
        <translation>Nie podano nazwy typu ważenia!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes002">
        <source>No attribute for weighing type!</source>
        <translation>Nie wybrano atrybutu dla typu ważenia!</translation>
    </message>
    <message id="strtxtManagerWeightingTypes004">
        <source>To add attribute to chosen element expand and select attribute list</source>
        <translation>Aby dodać atrybut do wybranej pozycji, rozwiń ją i zaznacz listę atrybutów</translation>
    </message>
    <message id="strtxtManagerWeightingTypes005">
        <source>To add weighing to scale expand and select weighing list</source>
        <translation>Aby przypisać typ ważenia do wagi, rozwiń ją i zaznacz listę typów ważeń</translation>
    </message>
    <message id="strtxtManagerWeightingTypes006">
        <source>Single</source>
        <translation>Pojedyncze</translation>
    </message>
    <message id="strtxtManagerWeightingTypes007">
        <source>Double</source>
        <translation>Podwójne</translation>
    </message>
    <message id="strtxtManagerWeightingTypes008">
        <source>Axles</source>
        <translation>Osiowe</translation>
    </message>
    <message id="strtxtNoData">
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message id="strtxtNoDatabaseConnection">
        <source>No connection to the database!</source>
        <translation>Brak połączenia z bazą danych!</translation>
    </message>
    <message id="strtxtNoHelpFileAvailableYet">
        <source>No help file is available yet.</source>
        <translation>Plik pomocy nie jest jeszcze dostępny.</translation>
    </message>
    <message id="strtxtNoSettingsFile">
        <source>No settings file. Error while loading application!</source>
        <translation>Brak pliku ustawień. Nie można uruchomić programu!</translation>
    </message>
    <message id="strtxtNoTransmissionWithScale">
        <source>LACK OF COMMUNICATION BETWEEN PC AND SCALE</source>
        <translation>BRAK KOMUNIKACJI KOMPUTERA Z WAGĄ</translation>
    </message>
    <message id="strtxtNumberInput001">
        <source>Only digits, a sign and the decimal mark &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Tylko cyfry, znak i separator dziesiętny &quot;.&quot;: liczba od %1 do %2.</translation>
    </message>
    <message id="strtxtNumberInput002">
        <source>Only digits and a sign: a whole number from %1 to %2.</source>
        <translation>Tylko cyfry i znak: liczba całkowita od %1 do %2.</translation>
    </message>
    <message id="strtxtNumberInput003">
        <source>Only digits, a sign and the decimal mark &quot;%3&quot; or &quot;.&quot;: a number from %1 to %2.</source>
        <translation>Tylko cyfry, znak i separator dziesiętny &quot;%3&quot; lub &quot;.&quot;: liczba od %1 do %2.</translation>
    </message>
    <message id="strtxtPasswordChange001">
        <source>The current password is incorrect!</source>
        <translation>Obecne hasło jest nieprawidłowe!</translation>
    </message>
    <message id="strtxtPasswordChange002">
        <source>Type the new password!</source>
        <translation>Wpisz nowe hasło!</translation>
    </message>
    <message id="strtxtPasswordChange003">
        <source>The new password and its repetition differ!</source>
        <translation>Nowe hasło i jego powtórzenie różnią się!</translation>
    </message>
    <message id="strtxtPasswordChange004">
        <source>Your password has been changed.</source>
        <translation>Twoje hasło zostało zmienione.</translation>
    </message>
    <message id="strtxtPasswordChange005">
        <source>Nobody is logged in.</source>
        <translation>Nikt nie jest zalogowany.</translation>
    </message>
    <message id="strtxtPhotoCards001">
        <source>No picture</source>
        <translation>Brak zdjęcia</translation>
    </message>
    <message id="strtxtPrintSpool001">
        <source>There is no default printer.</source>
        <translation>Nie ustawiono drukarki domyślnej.</translation>
    </message>
    <message id="strtxtPrintSpool002">
        <source>Printing on %1 failed: %2</source>
        <translation>Drukowanie na %1 nie powiodło się: %2</translation>
    </message>
    <message id="strtxtPrintSpool003">
        <source>the printing system (CUPS) cannot be reached at %1</source>
        <translation>system drukowania (CUPS) jest nieosiągalny pod adresem %1</translation>
    </message>
    <message id="strtxtPrintSpool004">
        <source>the default printer</source>
        <translation>drukarce domyślnej</translation>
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
        <translation>Nieobsługiwany typ pliku: %s. Wybierz plik .xlsx, .html lub .rtf.</translation>
    </message>
    <message id="strtxtReportRender001">
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku PDF %1: %2</translation>
    </message>
    <message id="strtxtReportTemplate001">
        <source>The report template %1 cannot be read: %2</source>
        <translation>Nie można odczytać szablonu wydruku %1: %2</translation>
    </message>
    <message id="strtxtServiceAccessGroup001">
        <source>Group named %s already exists in database!</source>
        <translation>Grupa o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceCustomElement001">
        <source>Element named %s already exists in database!</source>
        <translation>Element o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceCustomElement002">
        <source>An error has occurred while saving attribute value %s!</source>
        <translation>Wystąpił błąd podczas zapisu wartości atrybutu %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement003">
        <source>An error has occurred while adding file %s!</source>
        <translation>Wystąpił błąd podczas dodawania pliku %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement004">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>Wystąpił błąd podczas dodawania atrybutu %s!</translation>
    </message>
    <message id="strtxtServiceCustomElement005">
        <source>An undefined error while downloading file!</source>
        <translation>Wystąpił nieznany błąd podczas pobierania pliku!</translation>
    </message>
    <message id="strtxtServiceCustomScale001">
        <source>An error has occurred while adding attribute %s!</source>
        <translation>Wystąpił błąd podczas dodawania atrybutu %s!</translation>
    </message>
    <message id="strtxtServiceCustomScale002">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="strtxtServiceCustomScale003">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="strtxtServiceCustomScale004">
        <source>Camera no. %d</source>
        <translation>Kamera nr %d</translation>
    </message>
    <message id="strtxtServiceCustomScale005">
        <source>You have no rights to save weighings!</source>
        <translation>Nie masz uprawnień do zapisywania ważeń!</translation>
    </message>
    <message id="strtxtServiceCustomScale006">
        <source>Weighing No. %d does not exist!</source>
        <translation>Ważenie nr %d nie istnieje!</translation>
    </message>
    <message id="strtxtServiceDictionary001">
        <source>Dictionary named %s already exists in database!</source>
        <translation>Słownik o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceDictionary002">
        <source>Dictionary element named %s already exists in database!</source>
        <translation>Pozycja słownika o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceElementType001">
        <source>Attribute %s already exists in database!</source>
        <translation>Atrybut %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceElementType002">
        <source>Attribute type named %s already exists in database!</source>
        <translation>Typ atrybutu o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceElementType003">
        <source>Element type named %s already exists in database!</source>
        <translation>Typ elementu o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceElementType004">
        <source>The data type and kind of attribute type %s cannot be changed!</source>
        <translation>Nie można zmienić typu danych ani rodzaju typu atrybutu %s!</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList001">
        <source>Axle %d</source>
        <translation>Oś %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList002">
        <source>Camera no. %d</source>
        <translation>Kamera nr %d</translation>
    </message>
    <message id="strtxtServicePhotoWeightingList003">
        <source>Weighing %d</source>
        <translation>Ważenie %d</translation>
    </message>
    <message id="strtxtServiceReports001">
        <source>Scale name</source>
        <translation>Nazwa wagi</translation>
    </message>
    <message id="strtxtServiceScale001">
        <source>Scale named %s already exists in database!</source>
        <translation>Waga o nazwie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceSerializeDb001">
        <source>Template %s exists. Correct the name.</source>
        <translation>Szablon %s już istnieje. Zmień nazwę.</translation>
    </message>
    <message id="strtxtServiceUser001">
        <source>User's login does not exist in database!</source>
        <translation>Użytkownik o podanym loginie nie istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceUser002">
        <source>Incorrect password!</source>
        <translation>Nieprawidłowe hasło!</translation>
    </message>
    <message id="strtxtServiceUser003">
        <source>User is inactive!</source>
        <translation>Konto użytkownika jest nieaktywne!</translation>
    </message>
    <message id="strtxtServiceUser004">
        <source>User's login %s already exists in database!</source>
        <translation>Użytkownik o loginie %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtServiceUser005">
        <source>The login or the password is not correct.</source>
        <translation>Login lub hasło jest niepoprawne.</translation>
    </message>
    <message id="strtxtServiceWeightingList001">
        <source>You have no access to delete weighings!</source>
        <translation>Nie masz uprawnień do usuwania ważeń!</translation>
    </message>
    <message id="strtxtServiceWeightingType001">
        <source>Weighing type %s already added to scale!</source>
        <translation>Typ ważenia %s jest już przypisany do wagi!</translation>
    </message>
    <message id="strtxtServiceWeightingType002">
        <source>Attribute %s already added to weighing type!</source>
        <translation>Atrybut %s jest już przypisany do typu ważenia!</translation>
    </message>
    <message id="strtxtServiceWeightingType003">
        <source>Weighing type %s already exists in database!</source>
        <translation>Typ ważenia %s już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtShippedNamesAttributeType013">
        <source>Vehicle number</source>
        <translation>Numer rejestracyjny</translation>
    </message>
    <message id="strtxtShippedNamesDictionary001">
        <source>Access groups</source>
        <translation>Grupy dostępu</translation>
    </message>
    <message id="strtxtShippedNamesDictionary002">
        <source>Rights</source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="strtxtShippedNamesDictionary003">
        <source>Access levels</source>
        <translation>Poziomy dostępu</translation>
    </message>
    <message id="strtxtShippedNamesDictionary004">
        <source>Attribute data types</source>
        <translation>Typy danych atrybutów</translation>
    </message>
    <message id="strtxtShippedNamesDictionary005">
        <source>Weight units</source>
        <translation>Jednostki wagi</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem001">
        <source>Administrators</source>
        <translation>Administratorzy</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem002">
        <source>Operators</source>
        <translation>Operatorzy</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem003">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem004">
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem005">
        <source>Access rights</source>
        <translation>Prawa dostępu</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem006">
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem007">
        <source>No access</source>
        <translation>Brak dostępu</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem008">
        <source>Read only</source>
        <translation>Tylko odczyt</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem009">
        <source>Own records</source>
        <translation>Własne rekordy</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem010">
        <source>Full access</source>
        <translation>Pełny dostęp</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem011">
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem012">
        <source>Decimal</source>
        <translation>Liczba dziesiętna</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem013">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem014">
        <source>Date and time</source>
        <translation>Data i czas</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem015">
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem016">
        <source>Dictionary element</source>
        <translation>Element słownika</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem017">
        <source>Short text</source>
        <translation>Tekst krótki</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem018">
        <source>Long text</source>
        <translation>Tekst długi</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem019">
        <source>Yes/No</source>
        <translation>Tak/Nie</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem020">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem021">
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem022">
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem043">
        <source>Weighings</source>
        <translation>Ważenia</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem044">
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem045">
        <source>Elements</source>
        <translation>Elementy</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem046">
        <source>Element types and attributes</source>
        <translation>Typy elementów i atrybuty</translation>
    </message>
    <message id="strtxtShippedNamesDictionaryItem047">
        <source>Weighing types</source>
        <translation>Typy ważeń</translation>
    </message>
    <message id="strtxtTableExport001">
        <source>File type not supported: %s. Choose .csv, .txt, .xlsx, .html or .rtf.</source>
        <translation>Nieobsługiwany typ pliku: %s. Wybierz plik .csv, .txt, .xlsx, .html lub .rtf.</translation>
    </message>
    <message id="strtxtTableExport002">
        <source>The file %s could not be written: %s</source>
        <translation>Nie udało się zapisać pliku %s: %s</translation>
    </message>
    <message id="strtxtUnsavedChanges001">
        <source>The changes in &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Zmiany w oknie „%1” nie zostały zapisane. Zapisać je przed zamknięciem?</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>&quot;%1&quot; is not a number of zero or more in %2</source>
        <translation>&quot;%1&quot; w %2 nie jest liczbą równą zero lub większą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false in %2</source>
        <translation>&quot;%1&quot; w %2 nie jest wartością true ani false</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>a data band needs a dataset</source>
        <translation>pasmo danych wymaga zbioru danych (dataset)</translation>
    </message>
    <message>
        <source>a font size must be above zero</source>
        <translation>rozmiar czcionki musi być większy od zera</translation>
    </message>
    <message>
        <source>the file is not a report template (no &lt;report&gt; element)</source>
        <translation>plik nie jest szablonem wydruku (brak elementu &lt;report&gt;)</translation>
    </message>
    <message>
        <source>the margins leave no room on the page</source>
        <translation>marginesy nie zostawiają miejsca na stronie</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot;</source>
        <translation>nieznane wyrównanie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>nieznany rodzaj pasma &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>nieznany element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown encoding &quot;%1&quot;</source>
        <translation>nieznane kodowanie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown frame side &quot;%1&quot;</source>
        <translation>nieznany bok ramki &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown object &lt;%1&gt;</source>
        <translation>nieznany obiekt &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown orientation &quot;%1&quot;</source>
        <translation>nieznana orientacja &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown report kind &quot;%1&quot;</source>
        <translation>nieznany rodzaj wydruku &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TCameraSource</name>
    <message>
        <source>%1: not a camera address (http://, https:// or rtsp:// expected).</source>
        <translation>%1: to nie jest adres kamery (oczekiwano http://, https:// lub rtsp://).</translation>
    </message>
    <message>
        <source>The camera has no address.</source>
        <translation>Kamera nie ma adresu.</translation>
    </message>
    <message>
        <source>a picture of the stream is larger than %1 MB</source>
        <translation>obraz strumienia jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>the headers of a picture of the stream are too long</source>
        <translation>nagłówki obrazu strumienia są za długie</translation>
    </message>
    <message>
        <source>the stream has no picture boundaries</source>
        <translation>strumień nie ma granic obrazów</translation>
    </message>
    <message>
        <source>video input %1</source>
        <translation>wejście wideo %1</translation>
    </message>
    <message>
        <source>video input no. %1</source>
        <translation>wejście wideo nr %1</translation>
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
        <translation>Kamera %1: oczekiwanie na obraz</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Version %1, database schema %2</source>
        <translation>Wersja %1, schemat bazy danych %2</translation>
    </message>
</context>
<context>
    <name>TFormAccessRights</name>
    <message>
        <source>Access name</source>
        <translation>Nazwa uprawnienia</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Prawa dostępu</translation>
    </message>
    <message>
        <source>Access rights of the group</source>
        <translation>Prawa dostępu grupy</translation>
    </message>
    <message>
        <source>Access type</source>
        <translation>Rodzaj dostępu</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>Add user to group</source>
        <translation>Dodaj użytkownika do grupy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Delete user from group</source>
        <translation>Usuń użytkownika z grupy</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Członkowie grupy</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh Access rights list</source>
        <translation>Odśwież listę praw dostępu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save access rights</source>
        <translation>Zapisz prawa dostępu</translation>
    </message>
    <message>
        <source>Surname and firstname</source>
        <translation>Nazwisko i imię</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
</context>
<context>
    <name>TFormAppClosing</name>
    <message>
        <source>Closing application...</source>
        <translation>Zamykanie aplikacji...</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>TFormAttributeComboBox</name>
    <message>
        <source>Add dictionary element</source>
        <translation>Dodaj element słownika</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Dodaj element</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Show dictionary element</source>
        <translation>Pokaż element słownika</translation>
    </message>
    <message>
        <source>Show element</source>
        <translation>Pokaż element</translation>
    </message>
</context>
<context>
    <name>TFormAttributeMain</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
</context>
<context>
    <name>TFormChangePassword</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Powtórz nowe hasło</translation>
    </message>
</context>
<context>
    <name>TFormDatesItem</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Data raportu</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>TFormDictionaries</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add dictionary</source>
        <translation>Dodaj słownik</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Dodaj element</translation>
    </message>
    <message>
        <source>Add element to dictionary</source>
        <translation>Dodaj element do słownika</translation>
    </message>
    <message>
        <source>Add new dictionary</source>
        <translation>Dodaj nowy słownik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete element from dictionary</source>
        <translation>Usuń element ze słownika</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message>
        <source>Dictionary element name</source>
        <translation>Nazwa elementu słownika</translation>
    </message>
    <message>
        <source>Dictionary elements</source>
        <translation>Elementy słownika</translation>
    </message>
    <message>
        <source>Dictionary name</source>
        <translation>Nazwa słownika</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh dictionaries list</source>
        <translation>Odśwież listę słowników</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save dictionaries</source>
        <translation>Zapisz słowniki</translation>
    </message>
</context>
<context>
    <name>TFormDictionaryItem</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Dictionary element</source>
        <translation>Element słownika</translation>
    </message>
    <message>
        <source>Dictionary type</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>TFormElement</name>
    <message>
        <source>Add file</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh elements list</source>
        <translation>Odśwież listę elementów</translation>
    </message>
    <message>
        <source>Save element</source>
        <translation>Zapisz element</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Save file on disk</source>
        <translation>Zapisz plik na dysku</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Size [kB]</source>
        <translation>Rozmiar [kB]</translation>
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
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add new element</source>
        <translation>Dodaj nowy element</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Edytuj wybrany element</translation>
    </message>
    <message>
        <source>Element name</source>
        <translation>Nazwa elementu</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Typ elementu</translation>
    </message>
    <message>
        <source>Elements list</source>
        <translation>Lista elementów</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>TFormElementTypes</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Dodaj atrybut</translation>
    </message>
    <message>
        <source>Add attribute to element</source>
        <translation>Dodaj atrybut do elementu</translation>
    </message>
    <message>
        <source>Add new attribute</source>
        <translation>Dodaj nowy atrybut</translation>
    </message>
    <message>
        <source>Add new element type</source>
        <translation>Dodaj nowy typ elementu</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Dodaj typ</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Nazwa atrybutu</translation>
    </message>
    <message>
        <source>Attribute types</source>
        <translation>Typy atrybutów</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Usuń atrybut</translation>
    </message>
    <message>
        <source>Delete attribute from element</source>
        <translation>Usuń atrybut z elementu</translation>
    </message>
    <message>
        <source>Delete element type</source>
        <translation>Usuń typ elementu</translation>
    </message>
    <message>
        <source>Element attribute name</source>
        <translation>Nazwa atrybutu elementu</translation>
    </message>
    <message>
        <source>Element type name</source>
        <translation>Nazwa typu elementu</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Typy elementów</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Przesuń atrybut w dół</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Przesuń atrybut w górę</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh attributes list</source>
        <translation>Odśwież listę atrybutów</translation>
    </message>
    <message>
        <source>Refresh element types list</source>
        <translation>Odśwież listę typów elementów</translation>
    </message>
    <message>
        <source>Remove attribute</source>
        <translation>Usuń atrybut</translation>
    </message>
    <message>
        <source>Remove type</source>
        <translation>Usuń typ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save attributes</source>
        <translation>Zapisz atrybuty</translation>
    </message>
    <message>
        <source>Save element types list</source>
        <translation>Zapisz listę typów elementów</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>You can manage &quot;element types&quot; used to create &quot;data types&quot; (data set)</source>
        <translation>Tutaj zarządzasz „typami elementów” używanymi do tworzenia „typów danych” (zbiorów danych)</translation>
    </message>
    <message>
        <source>used in weighing process on scale.</source>
        <translation>używanych w procesie ważenia na wadze.</translation>
    </message>
</context>
<context>
    <name>TFormInputText</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter the text</source>
        <translation>Podaj tekst</translation>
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
        <translation>Logowanie do programu...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Logowanie do programu Ortavel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>TFormMainBrimora</name>
    <message>
        <source>About Ortavel</source>
        <translation>O programie Ortavel</translation>
    </message>
    <message>
        <source>Access rights</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administracja</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Wszystkie elementy</translation>
    </message>
    <message>
        <source>Arrange windows</source>
        <translation>Układ okien</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Kaskadowo</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Defined reports</source>
        <translation>Zdefiniowane raporty</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message>
        <source>Element types</source>
        <translation>Typy elementów</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>MDI Windows</source>
        <translation>Okna MDI</translation>
    </message>
    <message>
        <source>Managing</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Wsparcie online</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Report wizard</source>
        <translation>Kreator raportów</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Wagi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabele</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>User's guide</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Lista ważeń</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Typy ważeń</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Ważenia</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
</context>
<context>
    <name>TFormOneCameraSettings</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Camera enabled</source>
        <translation>Kamera włączona</translation>
    </message>
    <message>
        <source>Capture device of this computer</source>
        <translation>Urządzenie przechwytujące tego komputera</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta kolorów</translation>
    </message>
    <message>
        <source>Connection time-out [ms]</source>
        <translation>Limit czasu połączenia [ms]</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Klatki na sekundę</translation>
    </message>
    <message>
        <source>IP camera</source>
        <translation>Kamera IP</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>Jakość JPEG</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Receive time-out [ms]</source>
        <translation>Limit czasu odbioru [ms]</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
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
        <translation>Adres</translation>
    </message>
    <message>
        <source>City/town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete licence</source>
        <translation>Usuń licencję</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Phone/fax</source>
        <translation>Telefon/faks</translation>
    </message>
    <message>
        <source>Set active</source>
        <translation>Ustaw jako aktywną</translation>
    </message>
    <message>
        <source>Set licence as active</source>
        <translation>Ustaw licencję jako aktywną</translation>
    </message>
</context>
<context>
    <name>TFormOneScaleSettings</name>
    <message>
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>Automatic start measuring</source>
        <translation>Automatyczny start pomiaru</translation>
    </message>
    <message>
        <source>Automatically print receipt after weighing</source>
        <translation>Automatycznie drukuj kwit po ważeniu</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Camera support</source>
        <translation>Obsługa kamer</translation>
    </message>
    <message>
        <source>Camera support enabled</source>
        <translation>Obsługa kamer włączona</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamery</translation>
    </message>
    <message>
        <source>Components size</source>
        <translation>Rozmiar komponentów</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Działka</translation>
    </message>
    <message>
        <source>Filtering weigh values</source>
        <translation>Filtrowanie wartości ważenia</translation>
    </message>
    <message>
        <source>Folder path on disk</source>
        <translation>Folder na dysku</translation>
    </message>
    <message>
        <source>Footer line 1</source>
        <translation>Stopka, wiersz 1</translation>
    </message>
    <message>
        <source>Footer line 2</source>
        <translation>Stopka, wiersz 2</translation>
    </message>
    <message>
        <source>Footer line 3</source>
        <translation>Stopka, wiersz 3</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Lift capacity</source>
        <translation>Obciążenie maksymalne</translation>
    </message>
    <message>
        <source>Load logo</source>
        <translation>Wczytaj logo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Manual add axis mode</source>
        <translation>Tryb ręcznego dodawania osi</translation>
    </message>
    <message>
        <source>Max. time axes on scale [s]</source>
        <translation>Maks. czas osi na wadze [s]</translation>
    </message>
    <message>
        <source>Max. time between axes [s]</source>
        <translation>Maks. czas między osiami [s]</translation>
    </message>
    <message>
        <source>Measurement beginning threshold</source>
        <translation>Próg rozpoczęcia pomiaru</translation>
    </message>
    <message>
        <source>Measurement end threshold</source>
        <translation>Próg zakończenia pomiaru</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Miernik</translation>
    </message>
    <message>
        <source>Mode without saving to database</source>
        <translation>Tryb bez zapisu do bazy danych</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Brak logo</translation>
    </message>
    <message>
        <source>Null or zero values after weighing</source>
        <translation>Zeruj wartości po ważeniu</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Liczba kopii</translation>
    </message>
    <message>
        <source>Open scale window after program start</source>
        <translation>Otwórz okno wagi po starcie programu</translation>
    </message>
    <message>
        <source>Open the camera window with the scale</source>
        <translation>Otwórz okno kamer razem z wagą</translation>
    </message>
    <message>
        <source>Path to folder with pictures</source>
        <translation>Ścieżka do folderu ze zdjęciami</translation>
    </message>
    <message>
        <source>Photo for every axis</source>
        <translation>Zdjęcie dla każdej osi</translation>
    </message>
    <message>
        <source>Photo only for first axis</source>
        <translation>Zdjęcie tylko dla pierwszej osi</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpeg *.jpg *.png *.ico)</source>
        <translation>Obrazy (*.bmp *.jpeg *.jpg *.png *.ico)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>Print in graphics mode</source>
        <translation>Drukuj w trybie graficznym</translation>
    </message>
    <message>
        <source>Print in text mode</source>
        <translation>Drukuj w trybie tekstowym</translation>
    </message>
    <message>
        <source>Print logo on weighing receipt</source>
        <translation>Drukuj logo na kwicie wagowym</translation>
    </message>
    <message>
        <source>Print weighing receipt on default printer</source>
        <translation>Drukuj kwit wagowy na drukarce domyślnej</translation>
    </message>
    <message>
        <source>Receipt width</source>
        <translation>Szerokość kwitu</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Search only first weighing</source>
        <translation>Szukaj tylko pierwszych ważeń</translation>
    </message>
    <message>
        <source>Select receipt printer</source>
        <translation>Drukarka kwitów</translation>
    </message>
    <message>
        <source>Settings of the indicator</source>
        <translation>Ustawienia miernika</translation>
    </message>
    <message>
        <source>Single and double weighing enabled</source>
        <translation>Ważenie pojedyncze i podwójne włączone</translation>
    </message>
    <message>
        <source>Store photos during weighing</source>
        <translation>Zapisuj zdjęcia podczas ważenia</translation>
    </message>
    <message>
        <source>Type (axis, wheels, channel)</source>
        <translation>Typ (osie, koła, kanały)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Weighing receipt</source>
        <translation>Kwit wagowy</translation>
    </message>
</context>
<context>
    <name>TFormReportCreator</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Choose the sort field, then show the report, export it, or store the choices as a template.</source>
        <translation>Wybierz pole sortowania, a następnie pokaż raport, wyeksportuj go lub zapisz wybór jako szablon.</translation>
    </message>
    <message>
        <source>Choose the weighings to report: the scale, the weighing type and kind, and the period. A stored template fills them in.</source>
        <translation>Wybierz ważenia do raportu: wagę, typ i rodzaj ważenia oraz okres. Zapisany szablon wypełnia je sam.</translation>
    </message>
    <message>
        <source>Choose value...</source>
        <translation>Wybierz wartość...</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Wyczyść wartość</translation>
    </message>
    <message>
        <source>Close window after finish report</source>
        <translation>Zamknij okno po wykonaniu raportu</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Bieżący dzień</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Bieżący miesiąc</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zakres dat</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Double-click to report only one entry</source>
        <translation>Kliknij dwukrotnie, aby raportować tylko jedną pozycję</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;HTML files (*.html *.htm);;RTF files (*.rtf)</source>
        <translation>Skoroszyty Excel (*.xlsx);;Pliki HTML (*.html *.htm);;Pliki RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Export to MS Excel</source>
        <translation>Eksport do MS Excel</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nazwa pola</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generuj raport</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Następny krok</translation>
    </message>
    <message>
        <source>Report creator</source>
        <translation>Kreator raportów</translation>
    </message>
    <message>
        <source>Report period</source>
        <translation>Okres raportu</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Zapisz szablon</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation>Wybrana data</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Tick the fields that become the report's columns (4 to 15). A dictionary or element field can keep only the weighings of one entry: double-click its value.</source>
        <translation>Zaznacz pola, które będą kolumnami raportu (od 4 do 15). Pole słownikowe lub elementu może ograniczyć ważenia do jednej pozycji: kliknij dwukrotnie jego wartość.</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Rodzaj ważenia</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Typ ważenia</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Dopasuj szerokość</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Writing the PDF...</source>
        <translation>Zapisywanie PDF...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>the printer cannot be opened</source>
        <translation>nie można otworzyć drukarki</translation>
    </message>
</context>
<context>
    <name>TFormReportTemplates</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Utworzył</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Usuń szablon</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtrowanie</translation>
    </message>
    <message>
        <source>Modification dates</source>
        <translation>Zmiana dat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Report templates</source>
        <translation>Szablony raportów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Show in menu</source>
        <translation>Pokaż w menu</translation>
    </message>
</context>
<context>
    <name>TFormScale</name>
    <message>
        <source>AXLE LIST</source>
        <translation>LISTA OSI</translation>
    </message>
    <message>
        <source>Add another axle</source>
        <translation>Dodaj kolejną oś</translation>
    </message>
    <message>
        <source>Add axle</source>
        <translation>Dodaj oś</translation>
    </message>
    <message>
        <source>Axle no.</source>
        <translation>Nr osi</translation>
    </message>
    <message>
        <source>Axle weighing</source>
        <translation>Ważenie osi</translation>
    </message>
    <message>
        <source>Axle weight</source>
        <translation>Masa osi</translation>
    </message>
    <message>
        <source>DO WEIGHING (%1)</source>
        <translation>ZAPISZ WAŻENIE (%1)</translation>
    </message>
    <message>
        <source>END WEIGHING</source>
        <translation>ZAKOŃCZ WAŻENIE</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Search for weighing (Ctrl+F)</source>
        <translation>Wyszukaj ważenia (Ctrl+F)</translation>
    </message>
    <message>
        <source>Start TEST</source>
        <translation>Start TEST</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>The measured value</source>
        <translation>Wartość pomiaru</translation>
    </message>
    <message>
        <source>Time to next axle</source>
        <translation>Czas do następnej osi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Vehicle tare</source>
        <translation>Tara pojazdu</translation>
    </message>
    <message>
        <source>Vehicle weighing</source>
        <translation>Ważenie pojazdów</translation>
    </message>
    <message>
        <source>WEIGH AXLE</source>
        <translation>ZWAŻ OŚ</translation>
    </message>
    <message>
        <source>WEIGHING IN PROGRESS</source>
        <translation>WAŻENIE W TRAKCIE</translation>
    </message>
    <message>
        <source>WEIGHING MODE</source>
        <translation>PRZED WAŻENIEM</translation>
    </message>
</context>
<context>
    <name>TFormSearcher</name>
    <message>
        <source>Additional %1</source>
        <translation>Dodatkowe %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>TFormSearcherBase</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Nr pojazdu</translation>
    </message>
    <message>
        <source>Weighing date</source>
        <translation>Data ważenia</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Typ ważenia</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Rodzaj ważenia</translation>
    </message>
</context>
<context>
    <name>TFormSettings</name>
    <message>
        <source>(unchanged)</source>
        <translation>(bez zmian)</translation>
    </message>
    <message>
        <source>Add new licence</source>
        <translation>Dodaj nową licencję</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Język aplikacji</translation>
    </message>
    <message>
        <source>Arrangement of the previews</source>
        <translation>Układ podglądów</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Changes of the database parameters take effect after the program is closed and started again.</source>
        <translation>Zmiany parametrów bazy danych zostaną uwzględnione po zamknięciu i ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Strona kodowa</translation>
    </message>
    <message>
        <source>Database file path</source>
        <translation>Ścieżka pliku bazy danych</translation>
    </message>
    <message>
        <source>Export separator</source>
        <translation>Separator eksportu</translation>
    </message>
    <message>
        <source>Full screen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Local database server</source>
        <translation>Lokalny serwer bazy danych</translation>
    </message>
    <message>
        <source>Multiplexed video inputs</source>
        <translation>Multipleksowane wejścia wideo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Rozmiar podglądu</translation>
    </message>
    <message>
        <source>Remote database server (LAN)</source>
        <translation>Zdalny serwer bazy danych (LAN)</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Adres IP serwera</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowy</translation>
    </message>
</context>
<context>
    <name>TFormSplashScreen</name>
    <message>
        <source>Loading application...</source>
        <translation>Uruchamianie aplikacji...</translation>
    </message>
</context>
<context>
    <name>TFormUsers</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>Dodaj nowego użytkownika</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowany</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Powtórz hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
</context>
<context>
    <name>TFormVideoGrab</name>
    <message>
        <source>The preview image from the cameras</source>
        <translation>Podgląd obrazu z kamer</translation>
    </message>
</context>
<context>
    <name>TFormWeighting</name>
    <message>
        <source>Actual data</source>
        <translation>Dane bieżące</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atrybut</translation>
    </message>
    <message>
        <source>Author of change</source>
        <translation>Autor zmiany</translation>
    </message>
    <message>
        <source>Axle details</source>
        <translation>Szczegóły osi</translation>
    </message>
    <message>
        <source>Axles</source>
        <translation>Osie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date of change</source>
        <translation>Data zmiany</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nowa wartość</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Photos of the chosen entry (double-click opens one)</source>
        <translation>Zdjęcia wybranej pozycji (dwuklik otwiera zdjęcie)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>SAVE WEIGHING</source>
        <translation>ZAPISZ WAŻENIE</translation>
    </message>
    <message>
        <source>Scale: %1</source>
        <translation>Waga: %1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Typ ważenia</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
</context>
<context>
    <name>TFormWeightingList</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Date 1</source>
        <translation>Data 1</translation>
    </message>
    <message>
        <source>Date 2</source>
        <translation>Data 2</translation>
    </message>
    <message>
        <source>Default size</source>
        <translation>Domyślny rozmiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Deleted weighings</source>
        <translation>Usunięte ważenia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Empty: from the first weighing</source>
        <translation>Puste: od pierwszego ważenia</translation>
    </message>
    <message>
        <source>Empty: until now</source>
        <translation>Puste: do teraz</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Pliki Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Pliki HTML (*.html *.htm)</translation>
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
        <translation>Operator 1</translation>
    </message>
    <message>
        <source>Operator 2</source>
        <translation>Operator 2</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>RTF files (*.rtf)</source>
        <translation>Pliki RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kwit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Zapisz listę</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Waga:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value - line</source>
        <translation>Wartość - linia</translation>
    </message>
    <message>
        <source>Value - points</source>
        <translation>Wartość - punkty</translation>
    </message>
    <message>
        <source>Vehicle no.</source>
        <translation>Nr pojazdu</translation>
    </message>
    <message>
        <source>Vehicle no., customer, product...</source>
        <translation>Nr pojazdu, kontrahent, towar...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Weighing 1 /Gross</source>
        <translation>Ważenie 1 /Brutto</translation>
    </message>
    <message>
        <source>Weighing 2 /Tare</source>
        <translation>Ważenie 2 /Tara</translation>
    </message>
    <message>
        <source>Weighing kind</source>
        <translation>Typ ważenia</translation>
    </message>
    <message>
        <source>Weighing list</source>
        <translation>Lista ważeń</translation>
    </message>
    <message>
        <source>Weighing no.</source>
        <translation>Nr ważenia</translation>
    </message>
    <message>
        <source>Weighing type</source>
        <translation>Rodzaj ważenia</translation>
    </message>
    <message>
        <source>Weighing type:</source>
        <translation>Rodzaj ważenia:</translation>
    </message>
    <message>
        <source>Weighings</source>
        <translation>Ważenia</translation>
    </message>
    <message>
        <source>Within the period</source>
        <translation>W wybranym okresie</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>wykres</translation>
    </message>
    <message>
        <source>unknown picture type or no access</source>
        <translation>nieznany typ obrazu lub brak dostępu</translation>
    </message>
    <message>
        <source>weighings</source>
        <translation>wazenia</translation>
    </message>
</context>
<context>
    <name>TFormWeightingTypes</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Add attribute</source>
        <translation>Dodaj atrybut</translation>
    </message>
    <message>
        <source>Add attribute to type</source>
        <translation>Dodaj atrybut do typu</translation>
    </message>
    <message>
        <source>Add new weighing type</source>
        <translation>Dodaj nowy typ ważenia</translation>
    </message>
    <message>
        <source>Add type</source>
        <translation>Dodaj typ</translation>
    </message>
    <message>
        <source>Add type to scale</source>
        <translation>Dodaj typ do wagi</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Nazwa atrybutu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Delete attribute</source>
        <translation>Usuń atrybut</translation>
    </message>
    <message>
        <source>Delete type</source>
        <translation>Usuń typ</translation>
    </message>
    <message>
        <source>Delete type from scale</source>
        <translation>Usuń typ z wagi</translation>
    </message>
    <message>
        <source>Delete weighing type</source>
        <translation>Usuń typ ważenia</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Move attribute down</source>
        <translation>Przesuń atrybut w dół</translation>
    </message>
    <message>
        <source>Move attribute up</source>
        <translation>Przesuń atrybut w górę</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh scales list</source>
        <translation>Odśwież listę wag</translation>
    </message>
    <message>
        <source>Refresh weighing types list</source>
        <translation>Odśwież listę typów ważeń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save scales list</source>
        <translation>Zapisz listę wag</translation>
    </message>
    <message>
        <source>Save weighing types list</source>
        <translation>Zapisz listę typów ważeń</translation>
    </message>
    <message>
        <source>Scale name</source>
        <translation>Nazwa wagi</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Wagi</translation>
    </message>
    <message>
        <source>Weighing type's name</source>
        <translation>Nazwa typu ważenia</translation>
    </message>
    <message>
        <source>Weighing types</source>
        <translation>Typy ważeń</translation>
    </message>
    <message>
        <source>You can manage data used in weighing process</source>
        <translation>Tutaj zarządzasz danymi używanymi w procesie ważenia</translation>
    </message>
</context>
<context>
    <name>THttpCameraSource</name>
    <message>
        <source>%1: no answer within %2 ms.</source>
        <translation>%1: brak odpowiedzi w ciągu %2 ms.</translation>
    </message>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: brak obrazu w ciągu %2 ms.</translation>
    </message>
    <message>
        <source>%1: the answer ended before the picture was complete.</source>
        <translation>%1: odpowiedź urwała się przed końcem obrazu.</translation>
    </message>
    <message>
        <source>%1: the answer is not a complete JPEG picture.</source>
        <translation>%1: odpowiedź nie jest pełnym obrazem JPEG.</translation>
    </message>
    <message>
        <source>%1: the camera answered HTTP %2 %3.</source>
        <translation>%1: kamera odpowiedziała HTTP %2 %3.</translation>
    </message>
    <message>
        <source>%1: the camera answered with the content type &quot;%2&quot;, not a JPEG picture or an MJPEG stream.</source>
        <translation>%1: kamera odpowiedziała typem treści &quot;%2&quot; zamiast obrazu JPEG lub strumienia MJPEG.</translation>
    </message>
    <message>
        <source>%1: the camera refused the login (HTTP 401).</source>
        <translation>%1: kamera odrzuciła logowanie (HTTP 401).</translation>
    </message>
    <message>
        <source>%1: the camera sent no picture.</source>
        <translation>%1: kamera nie przesłała obrazu.</translation>
    </message>
    <message>
        <source>%1: the picture is larger than %2 MB.</source>
        <translation>%1: obraz jest większy niż %2 MB.</translation>
    </message>
    <message>
        <source>%1: the stream does not carry JPEG pictures.</source>
        <translation>%1: strumień nie zawiera obrazów JPEG.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: strumień się zakończył.</translation>
    </message>
</context>
<context>
    <name>TLocalCameraSource</name>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 nie jest podłączone.</translation>
    </message>
    <message>
        <source>This computer has no video input device.</source>
        <translation>Ten komputer nie ma urządzenia wejścia wideo.</translation>
    </message>
</context>
<context>
    <name>TMediaCameraSource</name>
    <message>
        <source>%1: no picture within %2 ms.</source>
        <translation>%1: brak obrazu w ciągu %2 ms.</translation>
    </message>
</context>
<context>
    <name>TPhotoCards</name>
    <message>
        <source>Card width</source>
        <translation>Szerokość karty</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Rozmiar zdjęcia</translation>
    </message>
</context>
<context>
    <name>TReportProgress</name>
    <message>
        <source>Laying out the report: page %1</source>
        <translation>Układanie raportu: strona %1</translation>
    </message>
    <message>
        <source>Reading the weighings: %1 rows</source>
        <translation>Odczyt ważeń: %1 wierszy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>TRtspCameraSource</name>
    <message>
        <source>%1: the stream cannot be played.</source>
        <translation>%1: nie można odtworzyć strumienia.</translation>
    </message>
    <message>
        <source>%1: the stream ended.</source>
        <translation>%1: strumień się zakończył.</translation>
    </message>
    <message>
        <source>%1: this system has no media backend that decodes video streams.</source>
        <translation>%1: ten system nie ma modułu multimediów dekodującego strumienie wideo.</translation>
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

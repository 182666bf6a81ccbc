<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Credits:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;File actions:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Graphical Interface:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;File documentation:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</source>
        <translation>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Mitwirkende:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;Dateifunktionen:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Benutzeroberfläche:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Dateidokumentation:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FilterListDialog</name>
    <message>
        <source>Filter current list</source>
        <translation>Aktuelle Liste filtern</translation>
    </message>
    <message>
        <source>Filter by ID</source>
        <translation>Nach ID filtern</translation>
    </message>
    <message>
        <source>Highest ID</source>
        <translation>Bis ID</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>Ab ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filter by Name</source>
        <translation>Nach Name filtern</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>endet mit</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>Nach Typ filtern</translation>
    </message>
    <message>
        <source>In this dialog you can filter the list so that only
items with, for example, type 05 are shown.
You can also hide all items that don&apos;t start with,
contain or end with the string you&apos;ve typed into
the line above before or search by ID.</source>
        <translation>In diesem Dialog können Sie die Liste so filtern,
dass etwa nur Einträge vom Typ 05 erscheinen.
Sie können auch Einträge ausblenden, die nicht mit
dem oben eingegebenen Text beginnen, enden oder
ihn enthalten, oder nach ID suchen.</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>01: Non-solid, visible object</source>
        <translation>01: Sichtbares Objekt ohne Kollision</translation>
    </message>
    <message>
        <source>02: Player</source>
        <translation>02: Spieler</translation>
    </message>
    <message>
        <source>04: Car</source>
        <translation>04: Auto</translation>
    </message>
    <message>
        <source>05: Standart script</source>
        <translation>05: Standardskript</translation>
    </message>
    <message>
        <source>06: Door definitions</source>
        <translation>06: Türdefinitionen</translation>
    </message>
    <message>
        <source>08: Trolley</source>
        <translation>08: Straßenbahn</translation>
    </message>
    <message>
        <source>09: A chair in the villa-mission</source>
        <translation>09: Ein Stuhl in der Villa-Mission</translation>
    </message>
    <message>
        <source>12: List of traffic car names</source>
        <translation>12: Namensliste der Verkehrsautos</translation>
    </message>
    <message>
        <source>18: List of names of human models</source>
        <translation>18: Namensliste der Personenmodelle</translation>
    </message>
    <message>
        <source>20: Part of the scene.4ds</source>
        <translation>20: Teil der scene.4ds</translation>
    </message>
    <message>
        <source>21: Dogs</source>
        <translation>21: Hunde</translation>
    </message>
    <message>
        <source>22: Plane</source>
        <translation>22: Flugzeug</translation>
    </message>
    <message>
        <source>23: Solid Objects (with Clipping)</source>
        <translation>23: Feste Objekte (mit Kollision)</translation>
    </message>
    <message>
        <source>24: Rail route (&quot;lucky bastard&quot; mission only)</source>
        <translation>24: Schienenstrecke (nur Mission &quot;lucky bastard&quot;)</translation>
    </message>
    <message>
        <source>25: Pumpar</source>
        <translation>25: Pumpar</translation>
    </message>
    <message>
        <source>27: Enemy with script</source>
        <translation>27: Gegner mit Skript</translation>
    </message>
    <message>
        <source>28: Race cameras</source>
        <translation>28: Rennkameras</translation>
    </message>
    <message>
        <source>30: Wagons (&quot;lucky bastard&quot; mission only)</source>
        <translation>30: Waggons (nur Mission &quot;lucky bastard&quot;)</translation>
    </message>
    <message>
        <source>34: Clocks</source>
        <translation>34: Uhren</translation>
    </message>
    <message>
        <source>35: Boxes</source>
        <translation>35: Kisten</translation>
    </message>
    <message>
        <source>36: Truck</source>
        <translation>36: Lastwagen</translation>
    </message>
</context>
<context>
    <name>ListTab</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Object Definitions</source>
        <translation>Objektdefinitionen</translation>
    </message>
    <message>
        <source>This is a list of all objects (sectors) in this scene2.bin.</source>
        <translation>Dies ist eine Liste aller Objekte (Sektoren) in dieser scene2.bin.</translation>
    </message>
    <message>
        <source>To change the properties of an object, select it and change the values shown in the right frame.</source>
        <translation>Um die Eigenschaften eines Objekts zu ändern, wählen Sie es aus und ändern Sie die Werte im rechten Bereich.</translation>
    </message>
    <message>
        <source>To rename an objekt, press F2.</source>
        <translation>Um ein Objekt umzubenennen, drücken Sie F2.</translation>
    </message>
    <message>
        <source>This is a list of all object definitions (scripts) in this scene2.bin</source>
        <translation>Dies ist eine Liste aller Objektdefinitionen (Skripte) in dieser scene2.bin</translation>
    </message>
    <message>
        <source>To change a script, double click on it and a new window will be opened inside the workspace on the right.</source>
        <translation>Um ein Skript zu ändern, doppelklicken Sie darauf; es öffnet sich dann ein neues Fenster im Arbeitsbereich rechts.</translation>
    </message>
    <message>
        <source>You can change the name of a script by pressing F2.</source>
        <translation>Sie können den Namen eines Skripts mit F2 ändern.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Target Listview doesn&apos;t exist!
Please write a bug report to </source>
        <translation>Die Zielliste existiert nicht!
Bitte schreiben Sie einen Fehlerbericht an </translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Program started.</source>
        <translation>Programm gestartet.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Letzte Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation>&amp;Verhalten importieren</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation>&amp;Objektdefinition importieren</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation>&amp;Sektor importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation>&amp;Verhalten exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation>&amp;Objektdefinition exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation>&amp;Sektor exportieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation>&amp;Objektliste</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation>&amp;Skriptvorschau</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>File|Open</comment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>File|Open Recent</comment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>File|Quit</comment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <comment>Import|Behavior</comment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <comment>Import|Object Definition</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <comment>Import|Sector</comment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+Alt+B</source>
        <comment>Export|Behavior</comment>
        <translation>Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <comment>Export|Object Definition</comment>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Export|Sector</comment>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <comment>Help|About</comment>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation>Eine scene2.bin öffnen</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation>Zuletzt geöffnete scene2.bin erneut öffnen</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation>Aktuelle scene2.bin schließen</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation>Aktuelle Objektliste filtern</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation>Objektbaum</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation>Keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation>Unbekannter Typ: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation> in Objekt </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation>Vantor Editor neu starten?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation>Vantor Editor benennt diesen Eintrag jetzt um. Das kann einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation>Wählen Sie ein Verhalten zum Importieren.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation>Wählen Sie eine Objektdefinition zum Importieren.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation>Wählen Sie einen Sektor zum Importieren.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation>Wählen Sie einen Dateinamen.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation>Vantor-Dateien( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation>Sie müssen einen Gegner mit Skript auswählen. Diese haben den Typ 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation>Bitte geben Sie dem importierten Objekt einen Namen, der noch nicht verwendet wird!</translation>
    </message>
    <message>
        <source>Vantor scene2.bin Editor :: 1.2</source>
        <translation>Vantor scene2.bin Editor :: 1.2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File not found.
Please write a bug report to %1.</source>
        <translation>Datei nicht gefunden.
Bitte schreiben Sie einen Fehlerbericht an %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened:
%2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>The lists could not be read again.</source>
        <translation>Die Listen konnten nicht neu eingelesen werden.</translation>
    </message>
    <message>
        <source>The object could not be read.</source>
        <translation>Das Objekt konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The script could not be read.</source>
        <translation>Das Skript konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.
Do you want to close it now?</source>
        <translation>Um die Sprache zu ändern, müssen Sie den Vantor Editor neu starten.
Möchten Sie ihn jetzt schließen?</translation>
    </message>
    <message>
        <source>%1 cannot hold the character &quot;%2&quot;: the scene file holds only characters up to U+00FF (Latin-1). Nothing was written.</source>
        <translation>%1 kann das Zeichen &quot;%2&quot; nicht enthalten: Die Szenendatei fasst nur Zeichen bis U+00FF (Latin-1). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>The new name could not be written.</source>
        <translation>Der neue Name konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Coordinate X</source>
        <translation>Koordinate X</translation>
    </message>
    <message>
        <source>Coordinate Y</source>
        <translation>Koordinate Y</translation>
    </message>
    <message>
        <source>Coordinate Z</source>
        <translation>Koordinate Z</translation>
    </message>
    <message>
        <source>Rotation 1</source>
        <translation>Rotation 1</translation>
    </message>
    <message>
        <source>Rotation 2</source>
        <translation>Rotation 2</translation>
    </message>
    <message>
        <source>Rotation 3</source>
        <translation>Rotation 3</translation>
    </message>
    <message>
        <source>Rotation 4</source>
        <translation>Rotation 4</translation>
    </message>
    <message>
        <source>Scaling X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <source>Scaling Y</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <source>Scaling Z</source>
        <translation>Skalierung Z</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.
Please write one number with a point as the decimal separator, for example 1.5. Nothing was written.</source>
        <translation>%1: &quot;%2&quot; ist keine Zahl.
Bitte geben Sie eine einzelne Zahl mit einem Punkt als Dezimaltrennzeichen ein, zum Beispiel 1.5. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range for this field.
The file stores it as a 32-bit floating-point number, which holds values from -3.40282e+38 to 3.40282e+38. Nothing was written.</source>
        <translation>%1: &quot;%2&quot; liegt außerhalb des Wertebereichs dieses Feldes.
Die Datei speichert den Wert als 32-Bit-Gleitkommazahl, die Werte von -3.40282e+38 bis 3.40282e+38 fasst. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The placement could not be written.</source>
        <translation>Die Platzierung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The model name</source>
        <translation>Der Modellname</translation>
    </message>
    <message>
        <source>The model name could not be written.</source>
        <translation>Der Modellname konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The script could not be written.</source>
        <translation>Das Skript konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The script was changed after this window was filled or last applied, by another window or by an import. Nothing was written, and the window keeps the text you typed.
To see the current script, close the window and open the definition again.</source>
        <translation>Das Skript wurde geändert, nachdem dieses Fenster gefüllt oder zuletzt übernommen wurde, von einem anderen Fenster oder durch einen Import. Es wurde nichts geschrieben, und das Fenster behält den eingegebenen Text.
Um das aktuelle Skript zu sehen, schließen Sie das Fenster und öffnen Sie die Definition erneut.</translation>
    </message>
    <message>
        <source>The behavior could not be imported.</source>
        <translation>Das Verhalten konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>The object definition could not be imported.</source>
        <translation>Die Objektdefinition konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>The sector could not be imported.</source>
        <translation>Der Sektor konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Please select the entry to export first.</source>
        <translation>Bitte wählen Sie zuerst den Eintrag aus, der exportiert werden soll.</translation>
    </message>
    <message>
        <source>The fragment could not be written.</source>
        <translation>Das Fragment konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Interrupted edit undone</source>
        <translation>Unterbrochene Änderung rückgängig gemacht</translation>
    </message>
</context>
<context>
    <name>ObjectWidget</name>
    <message>
        <source>No Object Selected</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <source>Coordinates: </source>
        <translation>Koordinaten: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotation: </translation>
    </message>
    <message>
        <source>Scaling: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>Sector: </source>
        <translation>Sektor: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ScriptMainWindow</name>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Script Preview</source>
        <translation>Skriptvorschau</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>Windows|Cascade</comment>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <comment>Windows|Tile</comment>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+Q</source>
        <comment>Windows|Close All</comment>
        <translation>Alt+Q</translation>
    </message>
</context>
<context>
    <name>ScriptWidget</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The script contains the character &quot;%1&quot; (%2), which the scene file cannot store: it holds only characters up to U+00FF.
Nothing has been written. Replace the character and apply again.</source>
        <translation>Das Skript enthält das Zeichen &quot;%1&quot; (%2), das die Szenendatei nicht speichern kann, da sie nur Zeichen bis U+00FF fasst.
Es wurde nichts geschrieben. Ersetzen Sie das Zeichen und übernehmen Sie erneut.</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Nicht übernommene Änderungen</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window closes?</source>
        <translation>Das Skript von &quot;%1&quot; enthält Änderungen, die noch nicht übernommen wurden.
Möchten Sie sie übernehmen, bevor das Fenster geschlossen wird?</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window shows the other definition of this name?</source>
        <translation>Das Skript von &quot;%1&quot; enthält Änderungen, die noch nicht übernommen wurden.
Möchten Sie sie übernehmen, bevor das Fenster die andere Definition dieses Namens zeigt?</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
    <message>
        <source>Another editor is writing &quot;%1&quot; at this moment; try again when it is done.</source>
        <translation>Ein anderer Editor schreibt gerade in &quot;%1&quot;; versuchen Sie es erneut, wenn er damit fertig ist.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; lies in the work folder of the open scene file; nothing was written.</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; liegt im Arbeitsordner der geöffneten Szenendatei; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The object record at offset %1 does not fit before offset %2.</source>
        <translation>Der Objektdatensatz bei Offset %1 passt nicht vor Offset %2.</translation>
    </message>
    <message>
        <source>Expected an object record at offset %1 but found identifier 0x%2.</source>
        <translation>Bei Offset %1 wurde ein Objektdatensatz erwartet, aber die Kennung 0x%2 gefunden.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Der Objektdatensatz bei Offset %1 gibt %2 Bytes an, weniger als sein Header.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>Der Objektdatensatz bei Offset %1 gibt %2 Bytes an und reicht über Offset %3 hinaus.</translation>
    </message>
    <message>
        <source>The object record at offset %1 (%2 bytes) is too short for its %3.</source>
        <translation>Der Objektdatensatz bei Offset %1 (%2 Bytes) ist zu kurz für %3.</translation>
    </message>
    <message>
        <source>The name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Der Name des Objekts bei Offset %1 gibt %2 Bytes an, weniger als sein Header.</translation>
    </message>
    <message>
        <source>The sector name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Der Sektorname des Objekts bei Offset %1 gibt %2 Bytes an, weniger als sein Header.</translation>
    </message>
    <message>
        <source>The kind sub-record of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Der Typ-Untereintrag des Objekts bei Offset %1 gibt %2 Bytes an, weniger als sein Header.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 does not fit before offset %2.</source>
        <translation>Der Definitionsdatensatz bei Offset %1 passt nicht vor Offset %2.</translation>
    </message>
    <message>
        <source>Expected a definition record at offset %1 but found identifier 0x%2.</source>
        <translation>Bei Offset %1 wurde ein Definitionsdatensatz erwartet, aber die Kennung 0x%2 gefunden.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, less than its name, type and data need.</source>
        <translation>Der Definitionsdatensatz bei Offset %1 gibt %2 Bytes an, weniger als Name, Typ und Daten benötigen.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>Der Definitionsdatensatz bei Offset %1 gibt %2 Bytes an und reicht über Offset %3 hinaus.</translation>
    </message>
    <message>
        <source>The name of the definition at offset %1 claims %2 bytes, which does not fit its record of %3 bytes.</source>
        <translation>Der Name der Definition bei Offset %1 gibt %2 Bytes an, was nicht in ihren Datensatz von %3 Bytes passt.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, but its name, type and data sub-records hold %3.</source>
        <translation>Der Definitionsdatensatz bei Offset %1 gibt %2 Bytes an, seine Untereinträge für Name, Typ und Daten umfassen aber %3.</translation>
    </message>
    <message>
        <source>The data of definition &quot;%1&quot; at offset %2 holds %3 bytes, too few for its script length.</source>
        <translation>Die Daten der Definition &quot;%1&quot; bei Offset %2 umfassen %3 Bytes, zu wenige für ihre Skriptlänge.</translation>
    </message>
    <message>
        <source>The script of definition &quot;%1&quot; at offset %2 claims %3 bytes, but its data has room for %4.</source>
        <translation>Das Skript der Definition &quot;%1&quot; bei Offset %2 gibt %3 Bytes an, ihre Daten bieten aber nur Platz für %4.</translation>
    </message>
    <message>
        <source>Seeking to offset %1 of &quot;%2&quot; failed.</source>
        <translation>Positionieren auf Offset %1 in &quot;%2&quot; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 of &quot;%3&quot; failed.</source>
        <translation>Lesen von %1 Bytes bei Offset %2 in &quot;%3&quot; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends at offset %2, before the %3 bytes expected there; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; endet bei Offset %2, vor den dort erwarteten %3 Bytes; die Datei wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 would run past the end of &quot;%3&quot; (%4 bytes).</source>
        <translation>Das Lesen von %1 Bytes bei Offset %2 würde über das Ende von &quot;%3&quot; (%4 Bytes) hinausgehen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>seinen Namen</translation>
    </message>
    <message>
        <source>name and placement</source>
        <translation>seinen Namen und seine Platzierung</translation>
    </message>
    <message>
        <source>kind sub-record</source>
        <translation>seinen Typ-Untereintrag</translation>
    </message>
    <message>
        <source>sector link</source>
        <translation>seinen Sektorverweis</translation>
    </message>
    <message>
        <source>sector name</source>
        <translation>seinen Sektornamen</translation>
    </message>
    <message>
        <source>No scene file was named.</source>
        <translation>Es wurde keine Szenendatei angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading and writing. %2</source>
        <translation>&quot;%1&quot; konnte nicht zum Lesen und Schreiben geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1 at offset %2 of &quot;%3&quot; failed.</source>
        <translation>%1 bei Offset %2 in &quot;%3&quot; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; failed.</source>
        <translation>%1 &quot;%2&quot; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No scene file is open.</source>
        <translation>Es ist keine Szenendatei geöffnet.</translation>
    </message>
    <message>
        <source>No folder for the work files could be made in &quot;%1&quot;: %2</source>
        <translation>In &quot;%1&quot; konnte kein Ordner für die Arbeitsdateien angelegt werden: %2</translation>
    </message>
    <message>
        <source>The work file &quot;%1&quot; could not be created.</source>
        <translation>Die Arbeitsdatei &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Finding the size of</source>
        <translation>Ermitteln der Größe von</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long; a scene file holds at most %3 bytes.</source>
        <translation>&quot;%1&quot; ist %2 Bytes lang; eine Szenendatei fasst höchstens %3 Bytes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only %2 bytes long; it is not a scene file.</source>
        <translation>&quot;%1&quot; ist nur %2 Bytes lang; das ist keine Szenendatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; claims a logical length of %2 bytes at offset 2 but is %3 bytes long; it is not a scene file or it is damaged.</source>
        <translation>&quot;%1&quot; gibt bei Offset 2 eine logische Länge von %2 Bytes an, ist aber %3 Bytes lang; das ist keine Szenendatei, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no objects chunk; it is not a scene file.</source>
        <translation>&quot;%1&quot; enthält keinen Objekt-Chunk; das ist keine Szenendatei.</translation>
    </message>
    <message>
        <source>The objects chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>Der Objekt-Chunk bei Offset %1 gibt %2 Bytes an und reicht über das logische Dateiende bei Offset %3 hinaus.</translation>
    </message>
    <message>
        <source>No definitions chunk starts where the objects chunk ends (offset %1); &quot;%2&quot; is not a scene file or it is damaged.</source>
        <translation>Wo der Objekt-Chunk endet (Offset %1), beginnt kein Definitions-Chunk; &quot;%2&quot; ist keine Szenendatei oder beschädigt.</translation>
    </message>
    <message>
        <source>The definitions chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>Der Definitions-Chunk bei Offset %1 gibt %2 Bytes an und reicht über das logische Dateiende bei Offset %3 hinaus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened; open it again.</source>
        <translation>&quot;%1&quot; wurde seit dem Öffnen von einem anderen Programm geändert; öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Writing to the work file</source>
        <translation>Schreiben in die Arbeitsdatei</translation>
    </message>
    <message>
        <source>Seeking in</source>
        <translation>Positionieren in</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Positionieren</translation>
    </message>
    <message>
        <source>Reading %1 bytes</source>
        <translation>Lesen von %1 Bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends before offset %2; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; endet vor Offset %2; die Datei wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Writing %1 bytes</source>
        <translation>Schreiben von %1 Bytes</translation>
    </message>
    <message>
        <source>The definitions have not been listed since the file was opened or last changed; list them again before using definition %1.</source>
        <translation>Die Definitionen wurden seit dem Öffnen oder der letzten Änderung der Datei nicht aufgelistet; listen Sie sie erneut auf, bevor Sie Definition %1 verwenden.</translation>
    </message>
    <message>
        <source>No definition has the entry index %1 in the last listing.</source>
        <translation>In der letzten Auflistung hat keine Definition die Eintragsnummer %1.</translation>
    </message>
    <message>
        <source>The objects have not been listed since the file was opened or last changed; list them again before using object %1.</source>
        <translation>Die Objekte wurden seit dem Öffnen oder der letzten Änderung der Datei nicht aufgelistet; listen Sie sie erneut auf, bevor Sie Objekt %1 verwenden.</translation>
    </message>
    <message>
        <source>No listed object has the entry index %1 in the last listing.</source>
        <translation>In der letzten Auflistung hat kein aufgelistetes Objekt die Eintragsnummer %1.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>Der Definitionsdatensatz bei Offset %1 passt nicht mehr zur letzten Auflistung; &quot;%2&quot; wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The object record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>Der Objektdatensatz bei Offset %1 passt nicht mehr zur letzten Auflistung; &quot;%2&quot; wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The script of definition %1 claims %2 bytes, but its data has room for %3.</source>
        <translation>Das Skript von Definition %1 gibt %2 Bytes an, ihre Daten bieten aber nur Platz für %3.</translation>
    </message>
    <message>
        <source>The model name of object %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>Der Modellname von Objekt %1 passt nicht mehr zur letzten Auflistung; &quot;%2&quot; wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Flushing</source>
        <translation>Übertragen der gepufferten Daten nach</translation>
    </message>
    <message>
        <source>%1: no text was given; nothing was written.</source>
        <translation>%1: Es wurde kein Text angegeben; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1: the file holds %2 bytes, but the change of %3 bytes to the new %4 bytes assumes %5; nothing was written.</source>
        <translation>%1: Die Datei enthält %2 Bytes, die Änderung um %3 Bytes auf die neuen %4 Bytes setzt aber %5 voraus; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond %2 bytes; nothing was written.</source>
        <translation>%1: Die Datei würde über %2 Bytes anwachsen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Renaming object %1</source>
        <translation>Umbenennen von Objekt %1</translation>
    </message>
    <message>
        <source>Changing the model of object %1</source>
        <translation>Ändern des Modells von Objekt %1</translation>
    </message>
    <message>
        <source>%1: the object is of kind %2 and has no model name; nothing was written.</source>
        <translation>%1: Das Objekt ist vom Typ %2 und hat keinen Modellnamen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1: the model name no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>%1: Der Modellname passt nicht mehr zur letzten Auflistung; &quot;%2&quot; wurde möglicherweise von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Renaming definition %1</source>
        <translation>Umbenennen von Definition %1</translation>
    </message>
    <message>
        <source>Writing the script of definition %1</source>
        <translation>Schreiben des Skripts von Definition %1</translation>
    </message>
    <message>
        <source>%1: its data holds %2 bytes besides a script of %3 bytes; nothing was written.</source>
        <translation>%1: Die Daten der Definition enthalten neben einem Skript von %3 Bytes noch %2 Bytes; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was not changed.</source>
        <translation>%1 fehlgeschlagen: %2 Die Szenendatei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>the fragment file</source>
        <translation>der Fragmentdatei</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was restored as it was.</source>
        <translation>%1 fehlgeschlagen: %2 Die Szenendatei wurde in ihren vorherigen Zustand zurückversetzt.</translation>
    </message>
    <message>
        <source>No fragment file was named.</source>
        <translation>Es wurde keine Fragmentdatei angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be created for writing. %2</source>
        <translation>&quot;%1&quot; konnte nicht zum Schreiben angelegt werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading. %2</source>
        <translation>&quot;%1&quot; konnte nicht zum Lesen geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Schließen von</translation>
    </message>
    <message>
        <source>Exporting object %1</source>
        <translation>Exportieren von Objekt %1</translation>
    </message>
    <message>
        <source>Exporting definition %1</source>
        <translation>Exportieren von Definition %1</translation>
    </message>
    <message>
        <source>Exporting the behaviour block of definition %1</source>
        <translation>Exportieren des Verhaltensblocks von Definition %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block.</source>
        <translation>%1: Die Daten der Definition enthalten nur %2 Bytes, weniger als die 79 eines Verhaltensblocks.</translation>
    </message>
    <message>
        <source>Importing a behaviour block into definition %1</source>
        <translation>Importieren eines Verhaltensblocks in Definition %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block; nothing was written.</source>
        <translation>%1: Die Daten der Definition enthalten nur %2 Bytes, weniger als die 79 eines Verhaltensblocks; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; enthält %2 Bytes; ein Verhaltensblock hat 79.</translation>
    </message>
    <message>
        <source>%1 failed: %2 Nothing was written.</source>
        <translation>%1 fehlgeschlagen: %2 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Importing an object</source>
        <translation>Importieren eines Objekts</translation>
    </message>
    <message>
        <source>Importing a definition</source>
        <translation>Importieren einer Definition</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is empty.</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; ist leer.</translation>
    </message>
    <message>
        <source>%1 failed: the scene file would grow beyond %2 bytes.</source>
        <translation>%1 fehlgeschlagen: Die Szenendatei würde über %2 Bytes anwachsen.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not an object fragment: %3</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; ist kein Objektfragment: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not a definition fragment: %3</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; ist kein Definitionsfragment: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; holds %3 bytes, but its record claims %4; a fragment holds exactly one record.</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; enthält %3 Bytes, sein Datensatz gibt aber %4 an; ein Fragment enthält genau einen Datensatz.</translation>
    </message>
    <message>
        <source>Listing the definitions</source>
        <translation>Auflisten der Definitionen</translation>
    </message>
    <message>
        <source>Listing the objects</source>
        <translation>Auflisten der Objekte</translation>
    </message>
    <message>
        <source>Reading the script of definition %1</source>
        <translation>Lesen des Skripts von Definition %1</translation>
    </message>
    <message>
        <source>Reading object %1</source>
        <translation>Lesen von Objekt %1</translation>
    </message>
    <message>
        <source>Writing the placement of object %1</source>
        <translation>Schreiben der Platzierung von Objekt %1</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the open scene file itself; nothing was written.</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; ist die geöffnete Szenendatei selbst; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Identifying</source>
        <translation>Ermitteln der Identität von</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3, which carries no script; nothing was written.</source>
        <translation>%1 fehlgeschlagen: Die Definition &quot;%2&quot; hat den Typ %3, der kein Skript enthält; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3; only a definition of type 27 (an enemy with a script) has a behaviour block. Nothing was written.</source>
        <translation>%1 fehlgeschlagen: Die Definition &quot;%2&quot; hat den Typ %3; nur eine Definition vom Typ 27 (ein Gegner mit Skript) hat einen Verhaltensblock. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Reading the symbolic link</source>
        <translation>Lesen des symbolischen Links</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through more than %2 symbolic links; nothing was written.</source>
        <translation>&quot;%1&quot; führt über mehr als %2 symbolische Links; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No new file could be made beside &quot;%1&quot; to take its place. %2</source>
        <translation>Neben &quot;%1&quot; konnte keine neue Datei angelegt werden, die ihren Platz einnimmt. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was created, replaced or removed by another program during the export; it was not overwritten.</source>
        <translation>&quot;%1&quot; wurde während des Exports von einem anderen Programm angelegt, ersetzt oder entfernt; die Datei wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>%1 The unfinished file &quot;%2&quot; could not be removed.</source>
        <translation>%1 Die unfertige Datei &quot;%2&quot; konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; was left as it was.</source>
        <translation>%1 &quot;%2&quot; blieb unverändert.</translation>
    </message>
    <message>
        <source>Setting the permissions of</source>
        <translation>Setzen der Zugriffsrechte von</translation>
    </message>
    <message>
        <source>The new fragment could not take the place of &quot;%1&quot;. %2</source>
        <translation>Das neue Fragment konnte nicht an die Stelle von &quot;%1&quot; treten. %2</translation>
    </message>
    <message>
        <source>an object record</source>
        <translation>ein Objekteintrag</translation>
    </message>
    <message>
        <source>a definition record</source>
        <translation>ein Definitionseintrag</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, %3; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; enthält %2 Bytes, %3; ein Verhaltensblock hat 79.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced, moved or deleted by another program since it was opened; open it again.</source>
        <translation>&quot;%1&quot; wurde seit dem Öffnen von einem anderen Programm ersetzt, verschoben oder gelöscht; öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The objects chunk of &quot;%1&quot; at offset %2 holds no object; this editor opens only scene files with at least one object.</source>
        <translation>Der Objekt-Chunk von &quot;%1&quot; an Offset %2 enthält kein Objekt; dieser Editor öffnet nur Szenendateien mit mindestens einem Objekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a folder, a device or a pipe; it cannot hold a fragment.</source>
        <translation>&quot;%1&quot; ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe; es kann kein Fragment enthalten.</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; was cut off before it was complete: the program ended or the computer stopped while it was being written. That edit has been undone, and the file is as it was before it.</source>
        <translation>Eine Änderung an &quot;%1&quot; wurde abgebrochen, bevor sie vollständig war: Das Programm wurde beendet oder der Rechner hielt an, während sie geschrieben wurde. Diese Änderung wurde rückgängig gemacht; die Datei ist wieder so, wie sie davor war.</translation>
    </message>
    <message>
        <source>%1 failed: an earlier change could not be undone yet, and its journal &quot;%2&quot; is kept beside the scene file; the next open of the file puts the old bytes back. Changes are refused until the file is opened again; nothing was written.</source>
        <translation>%1 fehlgeschlagen: Eine frühere Änderung konnte noch nicht rückgängig gemacht werden, und ihr Journal &quot;%2&quot; wird neben der Szenendatei aufbewahrt; beim nächsten Öffnen der Datei werden die alten Bytes zurückgeschrieben. Änderungen werden abgelehnt, bis die Datei erneut geöffnet wird; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file could not be restored yet; its journal &quot;%3&quot; is kept beside it, and the next open of the file puts the old bytes back. Changes are refused until the file is opened again.</source>
        <translation>%1 fehlgeschlagen: %2 Die Szenendatei konnte noch nicht wiederhergestellt werden; ihr Journal &quot;%3&quot; wird neben ihr aufbewahrt, und beim nächsten Öffnen der Datei werden die alten Bytes zurückgeschrieben. Änderungen werden abgelehnt, bis die Datei erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the journal of the open scene file; nothing was written.</source>
        <translation>%1 fehlgeschlagen: &quot;%2&quot; ist das Journal der geöffneten Szenendatei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Writing the journal</source>
        <translation>Schreiben des Journals</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; already lies beside the scene file; another program may be changing the file. Open the file again.</source>
        <translation>Das Journal &quot;%1&quot; liegt bereits neben der Szenendatei; möglicherweise ändert ein anderes Programm die Datei. Öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be created beside the scene file, and the file is never changed without one.</source>
        <translation>Das Journal &quot;%1&quot; konnte neben der Szenendatei nicht angelegt werden, und ohne Journal wird die Datei nie geändert.</translation>
    </message>
    <message>
        <source>Flushing the folder of</source>
        <translation>Übertragen des Ordners von</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnen von</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be removed.</source>
        <translation>Das Journal &quot;%1&quot; konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; holds the undo of an interrupted edit, but %3, so it was not applied. Both files were left as they are. If the scene file is known to be good, move the journal away and open the file again; otherwise keep copies of both as a backup.</source>
        <translation>Das Journal &quot;%2&quot; neben &quot;%1&quot; enthält die Rücknahme einer unterbrochenen Änderung, aber %3; deshalb wurde es nicht angewendet. Beide Dateien blieben unverändert. Wenn die Szenendatei sicher in Ordnung ist, verschieben Sie das Journal an einen anderen Ort und öffnen Sie die Datei erneut; andernfalls bewahren Sie Kopien beider Dateien als Sicherung auf.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist unvollständig</translation>
    </message>
    <message>
        <source>Looking for the journal</source>
        <translation>Suchen des Journals</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; may hold the undo of an interrupted edit, but it cannot be read.</source>
        <translation>Das Journal &quot;%2&quot; neben &quot;%1&quot; enthält möglicherweise die Rücknahme einer unterbrochenen Änderung, kann aber nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it was written for another file (a copy, or an earlier file of this name)</source>
        <translation>es wurde für eine andere Datei geschrieben (eine Kopie oder eine frühere Datei dieses Namens)</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; could not be undone: %2 Its journal &quot;%3&quot; was kept; open the file again to retry.</source>
        <translation>Eine unterbrochene Änderung an &quot;%1&quot; konnte nicht rückgängig gemacht werden: %2 Ihr Journal &quot;%3&quot; wurde aufbewahrt; öffnen Sie die Datei erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; was undone, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Eine unterbrochene Änderung an &quot;%1&quot; wurde rückgängig gemacht, aber ihr Journal &quot;%2&quot; konnte nicht entfernt werden. Entfernen Sie es und öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>it was written by an earlier version of this editor, which did not record enough to check the file against it</source>
        <translation>es wurde von einer früheren Version dieses Editors geschrieben, die nicht genug festhielt, um die Datei daran zu prüfen</translation>
    </message>
    <message>
        <source>The journal that every edit of &quot;%1&quot; keeps beside it would be named &quot;%2&quot;, which is longer than the system allows. Give the scene file a shorter name to edit it.</source>
        <translation>Das Journal, das jede Änderung von &quot;%1&quot; daneben anlegt, hieße &quot;%2&quot;; dieser Name ist länger, als das System erlaubt. Geben Sie der Szenendatei einen kürzeren Namen, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>a symbolic link to &quot;%1&quot;</source>
        <translation>eine symbolische Verknüpfung auf &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>einen Socket</translation>
    </message>
    <message>
        <source>something that is no plain file</source>
        <translation>etwas, das keine gewöhnliche Datei ist</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then try again.</source>
        <translation>Das Journal von &quot;%1&quot; muss eine gewöhnliche Datei namens &quot;%2&quot; sein, doch diesen Namen belegt %3. Verschieben oder benennen Sie es um, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then open the file again.</source>
        <translation>Das Journal von &quot;%1&quot; muss eine gewöhnliche Datei namens &quot;%2&quot; sein, doch diesen Namen belegt %3. Verschieben oder benennen Sie es um, und öffnen Sie die Datei dann erneut.</translation>
    </message>
    <message>
        <source>the scene file has changed since that edit was cut off (another program or another editor wrote it, or a copy was put in its place)</source>
        <translation>die Szenendatei hat sich geändert, seit diese Änderung abbrach (ein anderes Programm oder ein anderer Editor hat sie geschrieben, oder eine Kopie wurde an ihre Stelle gesetzt)</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; had been written completely, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Eine Änderung von &quot;%1&quot; war vollständig geschrieben, doch ihr Journal &quot;%2&quot; konnte nicht entfernt werden. Entfernen Sie es, und öffnen Sie die Datei erneut.</translation>
    </message>
</context>
</TS>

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
        <translation>Höchste ID</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>Niedrigste ID</translation>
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
dass zum Beispiel nur Einträge vom Typ 05 erscheinen.
Sie können auch alle Einträge ausblenden, die nicht
mit dem oben eingegebenen Text beginnen, ihn nicht
enthalten oder nicht auf ihn enden, oder nach ID suchen.</translation>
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
        <source>This is a list of all objects (sectors) in this scene2.bin.
To change the properties of an object, select it and change the values shown in the right frame.
To rename an objekt, press F2.</source>
        <translation type="vanished">Dies ist eine Liste aller Objekte (Sektoren) in dieser scene2.bin.
Um die Eigenschaften eines Objekts zu ändern, wählen Sie es aus und ändern Sie die Werte im rechten Bereich.
Um ein Objekt umzubenennen, drücken Sie F2.</translation>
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
        <source>This is a list of all object definitions (scripts) in this scene2.bin
To change a script, double click on it and a new window will be opened inside the workspace on the right.
You can change the name of a script by pressing F2.</source>
        <translation type="vanished">Dies ist eine Liste aller Objektdefinitionen (Skripte) in dieser scene2.bin
Um ein Skript zu ändern, doppelklicken Sie darauf; es öffnet sich dann ein neues Fenster im Arbeitsbereich rechts.
Sie können den Namen eines Skripts mit F2 ändern.</translation>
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
        <source>Target Listview doesn&apos;t exist!</source>
        <translation type="vanished">Die Zielliste existiert nicht!</translation>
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
        <translation type="vanished">Programm gestartet.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="vanished">Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="vanished">&amp;Letzte Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="vanished">&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="vanished">&amp;Importieren</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation type="vanished">&amp;Verhalten importieren</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation type="vanished">&amp;Objektdefinition importieren</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation type="vanished">&amp;Sektor importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="vanished">&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation type="vanished">&amp;Verhalten exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation type="vanished">&amp;Objektdefinition exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation type="vanished">&amp;Sektor exportieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation type="vanished">&amp;Objektliste</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation type="vanished">&amp;Skriptvorschau</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">Ü&amp;ber</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>File|Open</comment>
        <translation type="vanished">Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>File|Open Recent</comment>
        <translation type="vanished">Ctrl+R</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>File|Quit</comment>
        <translation type="vanished">Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <comment>Import|Behavior</comment>
        <translation type="vanished">Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <comment>Import|Object Definition</comment>
        <translation type="vanished">Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <comment>Import|Sector</comment>
        <translation type="vanished">Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+Alt+B</source>
        <comment>Export|Behavior</comment>
        <translation type="vanished">Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <comment>Export|Object Definition</comment>
        <translation type="vanished">Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <comment>Export|Sector</comment>
        <translation type="vanished">Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <comment>Help|About</comment>
        <translation type="vanished">Ctrl+H</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation type="vanished">Menüleiste</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation type="vanished">Eine scene2.bin öffnen</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation type="vanished">Zuletzt geöffnete scene2.bin erneut öffnen</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation type="vanished">Aktuelle scene2.bin schließen</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation type="vanished">Aktuelle Objektliste filtern</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation type="vanished">Objektbaum</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation type="vanished">Keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="vanished">Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation type="vanished">Unbekannter Typ: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation type="vanished"> in Objekt </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation type="vanished">Vantor Editor neu starten?</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.</source>
        <translation type="vanished">Um die Sprache zu ändern, müssen Sie den Vantor Editor neu starten.</translation>
    </message>
    <message>
        <source>Do you want to close it now?</source>
        <translation type="vanished">Möchten Sie ihn jetzt schließen?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation type="vanished">Umbenennen...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation type="vanished">Vantor Editor benennt diesen Eintrag jetzt um. Das kann einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Import Behavior</source>
        <translation type="vanished">Verhalten importieren</translation>
    </message>
    <message>
        <source>Import Object Definition</source>
        <translation type="vanished">Objektdefinition importieren</translation>
    </message>
    <message>
        <source>Import Sector</source>
        <translation type="vanished">Sektor importieren</translation>
    </message>
    <message>
        <source>Export Behavior</source>
        <translation type="vanished">Verhalten exportieren</translation>
    </message>
    <message>
        <source>Export Object Definition</source>
        <translation type="vanished">Objektdefinition exportieren</translation>
    </message>
    <message>
        <source>Export Sector</source>
        <translation type="vanished">Sektor exportieren</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation type="vanished">Wählen Sie ein Verhalten zum Importieren.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation type="vanished">Wählen Sie eine Objektdefinition zum Importieren.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation type="vanished">Wählen Sie einen Sektor zum Importieren.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation type="vanished">Wählen Sie einen Dateinamen.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation type="vanished">Vantor-Dateien( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation type="vanished">Sie müssen einen Gegner mit Skript auswählen. Diese haben den Typ 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="vanished">Hinweis</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation type="vanished">Bitte geben Sie dem importierten Objekt einen Namen, der noch nicht verwendet wird!</translation>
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
    <name>SceneParser</name>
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
        <translation type="vanished">Alt+C</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation type="vanished">Alt+T</translation>
    </message>
    <message>
        <source>Alt+Q</source>
        <translation type="vanished">Alt+Q</translation>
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
        <translation>Das Skript enthält das Zeichen &quot;%1&quot; (%2), das die Szenendatei nicht speichern kann: Sie fasst nur Zeichen bis U+00FF.
Es wurde nichts geschrieben. Ersetzen Sie das Zeichen und übernehmen Sie erneut.</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
    <message>
        <source>Seeking to offset %1 of &quot;%2&quot; failed.</source>
        <translation>Der Sprung zu Offset %1 in &quot;%2&quot; ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 of &quot;%3&quot; failed.</source>
        <translation>Das Lesen von %1 Bytes bei Offset %2 in &quot;%3&quot; ist fehlgeschlagen.</translation>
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
</context>
</TS>

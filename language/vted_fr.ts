<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Credits:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;File actions:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Graphical Interface:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;File documentation:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</source>
        <translation>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Crédits&#xa0;:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;Opérations sur les fichiers&#xa0;:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Interface graphique&#xa0;:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Documentation du format&#xa0;:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FilterListDialog</name>
    <message>
        <source>Filter current list</source>
        <translation>Filtrer la liste actuelle</translation>
    </message>
    <message>
        <source>Filter by ID</source>
        <translation>Filtrer par ID</translation>
    </message>
    <message>
        <source>Highest ID</source>
        <translation>ID maximal</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>ID minimal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Filter by Name</source>
        <translation>Filtrer par nom</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>finit par</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <source>In this dialog you can filter the list so that only
items with, for example, type 05 are shown.
You can also hide all items that don&apos;t start with,
contain or end with the string you&apos;ve typed into
the line above before or search by ID.</source>
        <translation>Dans cette boîte de dialogue, vous pouvez filtrer la
liste pour n&apos;afficher, par exemple, que le type 05.
Vous pouvez aussi masquer les éléments qui ne
commencent pas, ne finissent pas par le texte saisi
ci-dessus ou ne le contiennent pas, ou chercher par ID.</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>01: Non-solid, visible object</source>
        <translation>01: Objet visible sans collision</translation>
    </message>
    <message>
        <source>02: Player</source>
        <translation>02: Joueur</translation>
    </message>
    <message>
        <source>04: Car</source>
        <translation>04: Voiture</translation>
    </message>
    <message>
        <source>05: Standart script</source>
        <translation>05: Script standard</translation>
    </message>
    <message>
        <source>06: Door definitions</source>
        <translation>06: Définitions de portes</translation>
    </message>
    <message>
        <source>08: Trolley</source>
        <translation>08: Tramway</translation>
    </message>
    <message>
        <source>09: A chair in the villa-mission</source>
        <translation>09: Une chaise de la mission de la villa</translation>
    </message>
    <message>
        <source>12: List of traffic car names</source>
        <translation>12: Liste des noms des voitures du trafic</translation>
    </message>
    <message>
        <source>18: List of names of human models</source>
        <translation>18: Liste des noms des modèles de personnages</translation>
    </message>
    <message>
        <source>20: Part of the scene.4ds</source>
        <translation>20: Partie du scene.4ds</translation>
    </message>
    <message>
        <source>21: Dogs</source>
        <translation>21: Chiens</translation>
    </message>
    <message>
        <source>22: Plane</source>
        <translation>22: Avion</translation>
    </message>
    <message>
        <source>23: Solid Objects (with Clipping)</source>
        <translation>23: Objets solides (avec collision)</translation>
    </message>
    <message>
        <source>24: Rail route (&quot;lucky bastard&quot; mission only)</source>
        <translation>24: Voie ferrée (mission &quot;lucky bastard&quot; uniquement)</translation>
    </message>
    <message>
        <source>25: Pumpar</source>
        <translation>25: Pumpar</translation>
    </message>
    <message>
        <source>27: Enemy with script</source>
        <translation>27: Ennemi avec script</translation>
    </message>
    <message>
        <source>28: Race cameras</source>
        <translation>28: Caméras de course</translation>
    </message>
    <message>
        <source>30: Wagons (&quot;lucky bastard&quot; mission only)</source>
        <translation>30: Wagons (mission &quot;lucky bastard&quot; uniquement)</translation>
    </message>
    <message>
        <source>34: Clocks</source>
        <translation>34: Horloges</translation>
    </message>
    <message>
        <source>35: Boxes</source>
        <translation>35: Caisses</translation>
    </message>
    <message>
        <source>36: Truck</source>
        <translation>36: Camion</translation>
    </message>
</context>
<context>
    <name>ListTab</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Object Definitions</source>
        <translation>Définitions d&apos;objets</translation>
    </message>
    <message>
        <source>This is a list of all objects (sectors) in this scene2.bin.
To change the properties of an object, select it and change the values shown in the right frame.
To rename an objekt, press F2.</source>
        <translation type="vanished">Voici la liste de tous les objets (secteurs) de ce scene2.bin.
Pour modifier les propriétés d&apos;un objet, sélectionnez-le et modifiez les valeurs affichées dans le cadre de droite.
Pour renommer un objet, appuyez sur F2.</translation>
    </message>
    <message>
        <source>This is a list of all objects (sectors) in this scene2.bin.</source>
        <translation>Voici la liste de tous les objets (secteurs) de ce scene2.bin.</translation>
    </message>
    <message>
        <source>To change the properties of an object, select it and change the values shown in the right frame.</source>
        <translation>Pour modifier les propriétés d&apos;un objet, sélectionnez-le et modifiez les valeurs affichées dans le cadre de droite.</translation>
    </message>
    <message>
        <source>To rename an objekt, press F2.</source>
        <translation>Pour renommer un objet, appuyez sur F2.</translation>
    </message>
    <message>
        <source>This is a list of all object definitions (scripts) in this scene2.bin
To change a script, double click on it and a new window will be opened inside the workspace on the right.
You can change the name of a script by pressing F2.</source>
        <translation type="vanished">Voici la liste de toutes les définitions d&apos;objets (scripts) de ce scene2.bin
Pour modifier un script, double-cliquez dessus&#xa0;: une nouvelle fenêtre s&apos;ouvrira dans l&apos;espace de travail à droite.
Vous pouvez changer le nom d&apos;un script en appuyant sur F2.</translation>
    </message>
    <message>
        <source>This is a list of all object definitions (scripts) in this scene2.bin</source>
        <translation>Voici la liste de toutes les définitions d&apos;objets (scripts) de ce scene2.bin</translation>
    </message>
    <message>
        <source>To change a script, double click on it and a new window will be opened inside the workspace on the right.</source>
        <translation>Pour modifier un script, double-cliquez dessus&#xa0;: une nouvelle fenêtre s&apos;ouvrira dans l&apos;espace de travail à droite.</translation>
    </message>
    <message>
        <source>You can change the name of a script by pressing F2.</source>
        <translation>Vous pouvez changer le nom d&apos;un script en appuyant sur F2.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Target Listview doesn&apos;t exist!</source>
        <translation type="vanished">La liste cible n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Target Listview doesn&apos;t exist!
Please write a bug report to </source>
        <translation>La liste cible n&apos;existe pas&#xa0;!
Veuillez envoyer un rapport de bogue à </translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Program started.</source>
        <translation type="vanished">Programme démarré.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="vanished">&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="vanished">Ouvrir le fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="vanished">&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="vanished">&amp;Importer</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation type="vanished">Importer un &amp;comportement</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation type="vanished">Importer une définition d&apos;&amp;objet</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation type="vanished">Importer un &amp;secteur</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="vanished">&amp;Exporter</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation type="vanished">Exporter un &amp;comportement</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation type="vanished">Exporter une définition d&apos;&amp;objet</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation type="vanished">Exporter un &amp;secteur</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation type="vanished">Liste des &amp;objets</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation type="vanished">Aperçu du &amp;script</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">À &amp;propos</translation>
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
        <translation type="vanished">Barre de menus</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation type="vanished">Ouvrir un scene2.bin</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation type="vanished">Rouvrir le dernier scene2.bin</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation type="vanished">Fermer le scene2.bin actuel</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation type="vanished">Filtrer la liste d&apos;objets actuelle</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation type="vanished">Arborescence des objets</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation type="vanished">Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="vanished">Fichier introuvable.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation type="vanished">Type inconnu&#xa0;: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation type="vanished"> dans l&apos;objet </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation type="vanished">Redémarrer Vantor Editor&#xa0;?</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.</source>
        <translation type="vanished">Pour changer de langue, vous devez redémarrer Vantor Editor.</translation>
    </message>
    <message>
        <source>Do you want to close it now?</source>
        <translation type="vanished">Voulez-vous le fermer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation type="vanished">Renommage...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation type="vanished">Vantor Editor va renommer cet élément. Cela peut prendre un certain temps.</translation>
    </message>
    <message>
        <source>Import Behavior</source>
        <translation type="vanished">Importer un comportement</translation>
    </message>
    <message>
        <source>Import Object Definition</source>
        <translation type="vanished">Importer une définition d&apos;objet</translation>
    </message>
    <message>
        <source>Import Sector</source>
        <translation type="vanished">Importer un secteur</translation>
    </message>
    <message>
        <source>Export Behavior</source>
        <translation type="vanished">Exporter un comportement</translation>
    </message>
    <message>
        <source>Export Object Definition</source>
        <translation type="vanished">Exporter une définition d&apos;objet</translation>
    </message>
    <message>
        <source>Export Sector</source>
        <translation type="vanished">Exporter un secteur</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation type="vanished">Choisissez un comportement à importer.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation type="vanished">Choisissez une définition d&apos;objet à importer.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation type="vanished">Choisissez un secteur à importer.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation type="vanished">Choisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation type="vanished">Fichiers Vantor( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation type="vanished">Vous devez sélectionner un ennemi avec script. Ceux-ci sont de type 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="vanished">Remarque</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation type="vanished">Veuillez donner à l&apos;objet importé un nom qui n&apos;est pas encore utilisé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ObjectWidget</name>
    <message>
        <source>No Object Selected</source>
        <translation>Aucun objet sélectionné</translation>
    </message>
    <message>
        <source>Coordinates: </source>
        <translation>Coordonnées&#xa0;: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotation&#xa0;: </translation>
    </message>
    <message>
        <source>Scaling: </source>
        <translation>Échelle&#xa0;: </translation>
    </message>
    <message>
        <source>Sector: </source>
        <translation>Secteur&#xa0;: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modèle&#xa0;: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>SceneParser</name>
    <message>
        <source>The object record at offset %1 does not fit before offset %2.</source>
        <translation>L&apos;enregistrement d&apos;objet à la position %1 ne tient pas avant la position %2.</translation>
    </message>
    <message>
        <source>Expected an object record at offset %1 but found identifier 0x%2.</source>
        <translation>Un enregistrement d&apos;objet était attendu à la position %1, mais l&apos;identifiant 0x%2 a été trouvé.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes, less than its header.</source>
        <translation>L&apos;enregistrement d&apos;objet à la position %1 indique %2 octets, moins que son en-tête.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>L&apos;enregistrement d&apos;objet à la position %1 indique %2 octets et dépasse la position %3.</translation>
    </message>
    <message>
        <source>The object record at offset %1 (%2 bytes) is too short for its %3.</source>
        <translation>L&apos;enregistrement d&apos;objet à la position %1 (%2 octets) est trop court pour contenir %3.</translation>
    </message>
    <message>
        <source>The name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Le nom de l&apos;objet à la position %1 indique %2 octets, moins que son en-tête.</translation>
    </message>
    <message>
        <source>The sector name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Le nom de secteur de l&apos;objet à la position %1 indique %2 octets, moins que son en-tête.</translation>
    </message>
    <message>
        <source>The kind sub-record of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>Le sous-enregistrement de type de l&apos;objet à la position %1 indique %2 octets, moins que son en-tête.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 does not fit before offset %2.</source>
        <translation>L&apos;enregistrement de définition à la position %1 ne tient pas avant la position %2.</translation>
    </message>
    <message>
        <source>Expected a definition record at offset %1 but found identifier 0x%2.</source>
        <translation>Un enregistrement de définition était attendu à la position %1, mais l&apos;identifiant 0x%2 a été trouvé.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, less than its name, type and data need.</source>
        <translation>L&apos;enregistrement de définition à la position %1 indique %2 octets, moins que ce qu&apos;exigent son nom, son type et ses données.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>L&apos;enregistrement de définition à la position %1 indique %2 octets et dépasse la position %3.</translation>
    </message>
    <message>
        <source>The name of the definition at offset %1 claims %2 bytes, which does not fit its record of %3 bytes.</source>
        <translation>Le nom de la définition à la position %1 indique %2 octets, ce qui ne tient pas dans son enregistrement de %3 octets.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, but its name, type and data sub-records hold %3.</source>
        <translation>L&apos;enregistrement de définition à la position %1 indique %2 octets, mais ses sous-enregistrements de nom, de type et de données en contiennent %3.</translation>
    </message>
    <message>
        <source>The data of definition &quot;%1&quot; at offset %2 holds %3 bytes, too few for its script length.</source>
        <translation>Les données de la définition &quot;%1&quot; à la position %2 contiennent %3 octets, trop peu pour la longueur de son script.</translation>
    </message>
    <message>
        <source>The script of definition &quot;%1&quot; at offset %2 claims %3 bytes, but its data has room for %4.</source>
        <translation>Le script de la définition &quot;%1&quot; à la position %2 indique %3 octets, mais ses données n&apos;ont de place que pour %4.</translation>
    </message>
</context>
<context>
    <name>ScriptMainWindow</name>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Script Preview</source>
        <translation>Aperçu du script</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>The script contains the character &quot;%1&quot; (%2), which the scene file cannot store: it holds only characters up to U+00FF.
Nothing has been written. Replace the character and apply again.</source>
        <translation>Le script contient le caractère &quot;%1&quot; (%2), que le fichier de scène ne peut pas enregistrer&#xa0;: il n&apos;accepte que les caractères jusqu&apos;à U+00FF.
Rien n&apos;a été écrit. Remplacez le caractère et appliquez à nouveau.</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
    <message>
        <source>Seeking to offset %1 of &quot;%2&quot; failed.</source>
        <translation>Le déplacement à la position %1 de &quot;%2&quot; a échoué.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 of &quot;%3&quot; failed.</source>
        <translation>La lecture de %1 octets à la position %2 de &quot;%3&quot; a échoué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends at offset %2, before the %3 bytes expected there; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; se termine à la position %2, avant les %3 octets attendus à cet endroit&#xa0;; il a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 would run past the end of &quot;%3&quot; (%4 bytes).</source>
        <translation>Lire %1 octets à la position %2 dépasserait la fin de &quot;%3&quot; (%4 octets).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>son nom</translation>
    </message>
    <message>
        <source>name and placement</source>
        <translation>son nom et son placement</translation>
    </message>
    <message>
        <source>kind sub-record</source>
        <translation>son sous-enregistrement de type</translation>
    </message>
    <message>
        <source>sector link</source>
        <translation>son lien de secteur</translation>
    </message>
    <message>
        <source>sector name</source>
        <translation>son nom de secteur</translation>
    </message>
</context>
</TS>

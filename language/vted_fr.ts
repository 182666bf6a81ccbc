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
        <translation>ID max.</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>ID min.</translation>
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
        <translation>se termine par</translation>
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
commencent pas, ne se terminent pas par le texte saisi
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
        <translation>09: Chaise de la mission de la villa</translation>
    </message>
    <message>
        <source>12: List of traffic car names</source>
        <translation>12: Noms des voitures du trafic</translation>
    </message>
    <message>
        <source>18: List of names of human models</source>
        <translation>18: Noms des modèles de personnages</translation>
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
        <translation>Programme démarré.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir le fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation>Importer un &amp;comportement</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation>Importer une définition d&apos;&amp;objet</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation>Importer un &amp;secteur</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation>Exporter un &amp;comportement</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation>Exporter une définition d&apos;&amp;objet</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation>Exporter un &amp;secteur</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation>Liste des &amp;objets</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation>Aperçu du &amp;script</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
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
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation>Ouvrir un scene2.bin</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation>Rouvrir le dernier scene2.bin</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation>Fermer le scene2.bin actuel</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation>Filtrer la liste d&apos;objets actuelle</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation>Arborescence des objets</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation>Type inconnu&#xa0;: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation> dans l&apos;objet </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation>Redémarrer Vantor Editor&#xa0;?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation>Renommage...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation>Vantor Editor va renommer cet élément. Cela peut prendre un certain temps.</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation>Choisissez un comportement à importer.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation>Choisissez une définition d&apos;objet à importer.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation>Choisissez un secteur à importer.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation>Choisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation>Fichiers Vantor( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation>Vous devez sélectionner un ennemi avec script. Ceux-ci sont de type 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation>Veuillez donner à l&apos;objet importé un nom qui n&apos;est pas encore utilisé&#xa0;!</translation>
    </message>
    <message>
        <source>Vantor scene2.bin Editor :: 1.2</source>
        <translation>Vantor scene2.bin Editor :: 1.2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File not found.
Please write a bug report to %1.</source>
        <translation>Fichier introuvable.
Veuillez envoyer un rapport de bogue à %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened:
%2</source>
        <translation>Le fichier %1 ne peut pas être ouvert&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The lists could not be read again.</source>
        <translation>Les listes n&apos;ont pas pu être relues.</translation>
    </message>
    <message>
        <source>The object could not be read.</source>
        <translation>L&apos;objet n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The script could not be read.</source>
        <translation>Le script n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.
Do you want to close it now?</source>
        <translation>Pour changer de langue, vous devez redémarrer Vantor Editor.
Voulez-vous le fermer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 cannot hold the character &quot;%2&quot;: the scene file holds only characters up to U+00FF (Latin-1). Nothing was written.</source>
        <translation>%1 ne peut pas contenir le caractère &quot;%2&quot;&#xa0;: le fichier de scène n&apos;accepte que les caractères jusqu&apos;à U+00FF (Latin-1). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The new name could not be written.</source>
        <translation>Le nouveau nom n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Coordinate X</source>
        <translation>Coordonnée X</translation>
    </message>
    <message>
        <source>Coordinate Y</source>
        <translation>Coordonnée Y</translation>
    </message>
    <message>
        <source>Coordinate Z</source>
        <translation>Coordonnée Z</translation>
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
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>Scaling Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Scaling Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.
Please write one number with a point as the decimal separator, for example 1.5. Nothing was written.</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas un nombre.
Veuillez saisir un seul nombre avec un point comme séparateur décimal, par exemple 1.5. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range for this field.
The file stores it as a 32-bit floating-point number, which holds values from -3.40282e+38 to 3.40282e+38. Nothing was written.</source>
        <translation>%1&#xa0;: &quot;%2&quot; est hors de la plage de ce champ.
Le fichier l&apos;enregistre comme nombre à virgule flottante de 32 bits, qui accepte les valeurs de -3.40282e+38 à 3.40282e+38. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The placement could not be written.</source>
        <translation>La position n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The model name</source>
        <translation>Le nom de modèle</translation>
    </message>
    <message>
        <source>The model name could not be written.</source>
        <translation>Le nom de modèle n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The script could not be written.</source>
        <translation>Le script n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The script was changed after this window was filled or last applied, by another window or by an import. Nothing was written, and the window keeps the text you typed.
To see the current script, close the window and open the definition again.</source>
        <translation>Le script a été modifié après que cette fenêtre a été remplie ou appliquée pour la dernière fois, par une autre fenêtre ou par une importation. Rien n&apos;a été écrit, et la fenêtre conserve le texte saisi.
Pour voir le script actuel, fermez la fenêtre et ouvrez de nouveau la définition.</translation>
    </message>
    <message>
        <source>The behavior could not be imported.</source>
        <translation>Le comportement n&apos;a pas pu être importé.</translation>
    </message>
    <message>
        <source>The object definition could not be imported.</source>
        <translation>La définition d&apos;objet n&apos;a pas pu être importée.</translation>
    </message>
    <message>
        <source>The sector could not be imported.</source>
        <translation>Le secteur n&apos;a pas pu être importé.</translation>
    </message>
    <message>
        <source>Please select the entry to export first.</source>
        <translation>Veuillez d&apos;abord sélectionner l&apos;élément à exporter.</translation>
    </message>
    <message>
        <source>The fragment could not be written.</source>
        <translation>Le fragment n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Interrupted edit undone</source>
        <translation>Modification interrompue annulée</translation>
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
    <message>
        <source>Unapplied Changes</source>
        <translation>Modifications non appliquées</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window closes?</source>
        <translation>Le script de &quot;%1&quot; contient des modifications qui n&apos;ont pas été appliquées.
Voulez-vous les appliquer avant la fermeture de la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window shows the other definition of this name?</source>
        <translation>Le script de &quot;%1&quot; contient des modifications qui n&apos;ont pas été appliquées.
Voulez-vous les appliquer avant que la fenêtre n&apos;affiche l&apos;autre définition de ce nom&#xa0;?</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
    <message>
        <source>Another editor is writing &quot;%1&quot; at this moment; try again when it is done.</source>
        <translation>Un autre éditeur est en train d&apos;écrire dans &quot;%1&quot; ; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; lies in the work folder of the open scene file; nothing was written.</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; se trouve dans le dossier de travail du fichier de scène ouvert&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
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
        <translation>son nom et sa position</translation>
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
    <message>
        <source>No scene file was named.</source>
        <translation>Aucun fichier de scène n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading and writing. %2</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être ouvert en lecture et en écriture. %2</translation>
    </message>
    <message>
        <source>%1 at offset %2 of &quot;%3&quot; failed.</source>
        <translation>%1 à la position %2 de &quot;%3&quot; a échoué.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; failed.</source>
        <translation>%1 &quot;%2&quot; a échoué.</translation>
    </message>
    <message>
        <source>No scene file is open.</source>
        <translation>Aucun fichier de scène n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>No folder for the work files could be made in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un dossier pour les fichiers de travail dans &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>The work file &quot;%1&quot; could not be created.</source>
        <translation>Le fichier de travail &quot;%1&quot; n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Finding the size of</source>
        <translation>La détermination de la taille de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long; a scene file holds at most %3 bytes.</source>
        <translation>&quot;%1&quot; fait %2 octets&#xa0;; un fichier de scène en contient au plus %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only %2 bytes long; it is not a scene file.</source>
        <translation>&quot;%1&quot; ne fait que %2 octets&#xa0;; ce n&apos;est pas un fichier de scène.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; claims a logical length of %2 bytes at offset 2 but is %3 bytes long; it is not a scene file or it is damaged.</source>
        <translation>&quot;%1&quot; indique une longueur logique de %2 octets à la position 2, mais fait %3 octets&#xa0;; ce n&apos;est pas un fichier de scène ou il est endommagé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no objects chunk; it is not a scene file.</source>
        <translation>&quot;%1&quot; ne contient pas de bloc des objets&#xa0;; ce n&apos;est pas un fichier de scène.</translation>
    </message>
    <message>
        <source>The objects chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>Le bloc des objets à la position %1 indique %2 octets et dépasse la fin logique du fichier à la position %3.</translation>
    </message>
    <message>
        <source>No definitions chunk starts where the objects chunk ends (offset %1); &quot;%2&quot; is not a scene file or it is damaged.</source>
        <translation>Aucun bloc des définitions ne commence là où finit le bloc des objets (position %1)&#xa0;; &quot;%2&quot; n&apos;est pas un fichier de scène ou il est endommagé.</translation>
    </message>
    <message>
        <source>The definitions chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>Le bloc des définitions à la position %1 indique %2 octets et dépasse la fin logique du fichier à la position %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened; open it again.</source>
        <translation>&quot;%1&quot; a été modifié par un autre programme depuis son ouverture&#xa0;; ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>Writing to the work file</source>
        <translation>L&apos;écriture dans le fichier de travail</translation>
    </message>
    <message>
        <source>Seeking in</source>
        <translation>Le déplacement dans</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Le déplacement</translation>
    </message>
    <message>
        <source>Reading %1 bytes</source>
        <translation>La lecture de %1 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends before offset %2; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; se termine avant la position %2&#xa0;; il a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Writing %1 bytes</source>
        <translation>L&apos;écriture de %1 octets</translation>
    </message>
    <message>
        <source>The definitions have not been listed since the file was opened or last changed; list them again before using definition %1.</source>
        <translation>Les définitions n&apos;ont pas été listées depuis l&apos;ouverture ou la dernière modification du fichier&#xa0;; listez-les à nouveau avant d&apos;utiliser la définition %1.</translation>
    </message>
    <message>
        <source>No definition has the entry index %1 in the last listing.</source>
        <translation>Aucune définition n&apos;a le numéro d&apos;entrée %1 dans la dernière liste.</translation>
    </message>
    <message>
        <source>The objects have not been listed since the file was opened or last changed; list them again before using object %1.</source>
        <translation>Les objets n&apos;ont pas été listés depuis l&apos;ouverture ou la dernière modification du fichier&#xa0;; listez-les à nouveau avant d&apos;utiliser l&apos;objet %1.</translation>
    </message>
    <message>
        <source>No listed object has the entry index %1 in the last listing.</source>
        <translation>Aucun objet listé n&apos;a le numéro d&apos;entrée %1 dans la dernière liste.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>L&apos;enregistrement de définition à la position %1 ne correspond plus à la dernière liste&#xa0;; &quot;%2&quot; a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>The object record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>L&apos;enregistrement d&apos;objet à la position %1 ne correspond plus à la dernière liste&#xa0;; &quot;%2&quot; a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>The script of definition %1 claims %2 bytes, but its data has room for %3.</source>
        <translation>Le script de la définition %1 indique %2 octets, mais ses données n&apos;ont de place que pour %3.</translation>
    </message>
    <message>
        <source>The model name of object %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>Le nom de modèle de l&apos;objet %1 ne correspond plus à la dernière liste&#xa0;; &quot;%2&quot; a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Flushing</source>
        <translation>Le vidage des tampons de</translation>
    </message>
    <message>
        <source>%1: no text was given; nothing was written.</source>
        <translation>%1&#xa0;: aucun texte n&apos;a été fourni&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: the file holds %2 bytes, but the change of %3 bytes to the new %4 bytes assumes %5; nothing was written.</source>
        <translation>%1&#xa0;: le fichier contient %2 octets, mais la modification de %3 octets vers les %4 nouveaux octets en suppose %5&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond %2 bytes; nothing was written.</source>
        <translation>%1&#xa0;: le fichier dépasserait %2 octets&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Renaming object %1</source>
        <translation>Renommage de l&apos;objet %1</translation>
    </message>
    <message>
        <source>Changing the model of object %1</source>
        <translation>Modification du modèle de l&apos;objet %1</translation>
    </message>
    <message>
        <source>%1: the object is of kind %2 and has no model name; nothing was written.</source>
        <translation>%1&#xa0;: l&apos;objet est de type %2 et n&apos;a pas de nom de modèle&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: the model name no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>%1&#xa0;: le nom de modèle ne correspond plus à la dernière liste&#xa0;; &quot;%2&quot; a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Renaming definition %1</source>
        <translation>Renommage de la définition %1</translation>
    </message>
    <message>
        <source>Writing the script of definition %1</source>
        <translation>Écriture du script de la définition %1</translation>
    </message>
    <message>
        <source>%1: its data holds %2 bytes besides a script of %3 bytes; nothing was written.</source>
        <translation>%1&#xa0;: ses données contiennent %2 octets en plus d&apos;un script de %3 octets&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was not changed.</source>
        <translation>%1&#xa0;: échec. %2 Le fichier de scène n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>the fragment file</source>
        <translation>le fichier fragment</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was restored as it was.</source>
        <translation>%1&#xa0;: échec. %2 Le fichier de scène a été rétabli tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>No fragment file was named.</source>
        <translation>Aucun fichier fragment n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be created for writing. %2</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être créé en écriture. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading. %2</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être ouvert en lecture. %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1&#xa0;: échec. %2</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>La fermeture de</translation>
    </message>
    <message>
        <source>Exporting object %1</source>
        <translation>Exportation de l&apos;objet %1</translation>
    </message>
    <message>
        <source>Exporting definition %1</source>
        <translation>Exportation de la définition %1</translation>
    </message>
    <message>
        <source>Exporting the behaviour block of definition %1</source>
        <translation>Exportation du bloc de comportement de la définition %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block.</source>
        <translation>%1&#xa0;: ses données ne contiennent que %2 octets, moins que les 79 d&apos;un bloc de comportement.</translation>
    </message>
    <message>
        <source>Importing a behaviour block into definition %1</source>
        <translation>Importation d&apos;un bloc de comportement dans la définition %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block; nothing was written.</source>
        <translation>%1&#xa0;: ses données ne contiennent que %2 octets, moins que les 79 d&apos;un bloc de comportement&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; contient %2 octets&#xa0;; un bloc de comportement en a 79.</translation>
    </message>
    <message>
        <source>%1 failed: %2 Nothing was written.</source>
        <translation>%1&#xa0;: échec. %2 Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Importing an object</source>
        <translation>Importation d&apos;un objet</translation>
    </message>
    <message>
        <source>Importing a definition</source>
        <translation>Importation d&apos;une définition</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is empty.</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; est vide.</translation>
    </message>
    <message>
        <source>%1 failed: the scene file would grow beyond %2 bytes.</source>
        <translation>%1&#xa0;: échec. Le fichier de scène dépasserait %2 octets.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not an object fragment: %3</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; n&apos;est pas un fragment d&apos;objet&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not a definition fragment: %3</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; n&apos;est pas un fragment de définition&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; holds %3 bytes, but its record claims %4; a fragment holds exactly one record.</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; contient %3 octets, mais son enregistrement en indique %4&#xa0;; un fragment contient exactement un enregistrement.</translation>
    </message>
    <message>
        <source>Listing the definitions</source>
        <translation>Listage des définitions</translation>
    </message>
    <message>
        <source>Listing the objects</source>
        <translation>Listage des objets</translation>
    </message>
    <message>
        <source>Reading the script of definition %1</source>
        <translation>Lecture du script de la définition %1</translation>
    </message>
    <message>
        <source>Reading object %1</source>
        <translation>Lecture de l&apos;objet %1</translation>
    </message>
    <message>
        <source>Writing the placement of object %1</source>
        <translation>Écriture de la position de l&apos;objet %1</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the open scene file itself; nothing was written.</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; est le fichier de scène ouvert lui-même&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Identifying</source>
        <translation>L&apos;identification de</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3, which carries no script; nothing was written.</source>
        <translation>%1 a échoué&#xa0;: la définition &quot;%2&quot; est du type %3, qui ne contient pas de script&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3; only a definition of type 27 (an enemy with a script) has a behaviour block. Nothing was written.</source>
        <translation>%1 a échoué&#xa0;: la définition &quot;%2&quot; est du type %3&#xa0;; seule une définition du type 27 (un ennemi avec script) possède un bloc de comportement. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Reading the symbolic link</source>
        <translation>La lecture du lien symbolique</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through more than %2 symbolic links; nothing was written.</source>
        <translation>&quot;%1&quot; passe par plus de %2 liens symboliques&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>No new file could be made beside &quot;%1&quot; to take its place. %2</source>
        <translation>Aucun nouveau fichier n&apos;a pu être créé à côté de &quot;%1&quot; pour le remplacer. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was created, replaced or removed by another program during the export; it was not overwritten.</source>
        <translation>&quot;%1&quot; a été créé, remplacé ou supprimé par un autre programme pendant l&apos;exportation&#xa0;; il n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>%1 The unfinished file &quot;%2&quot; could not be removed.</source>
        <translation>%1 Le fichier inachevé &quot;%2&quot; n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; was left as it was.</source>
        <translation>%1 &quot;%2&quot; est resté tel quel.</translation>
    </message>
    <message>
        <source>Setting the permissions of</source>
        <translation>La définition des droits d&apos;accès de</translation>
    </message>
    <message>
        <source>The new fragment could not take the place of &quot;%1&quot;. %2</source>
        <translation>Le nouveau fragment n&apos;a pas pu remplacer &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>an object record</source>
        <translation>un enregistrement d&apos;objet</translation>
    </message>
    <message>
        <source>a definition record</source>
        <translation>un enregistrement de définition</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, %3; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; contient %2 octets, %3&#xa0;; un bloc de comportement en a 79.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced, moved or deleted by another program since it was opened; open it again.</source>
        <translation>&quot;%1&quot; a été remplacé, déplacé ou supprimé par un autre programme depuis son ouverture&#xa0;; ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>The objects chunk of &quot;%1&quot; at offset %2 holds no object; this editor opens only scene files with at least one object.</source>
        <translation>Le bloc des objets de &quot;%1&quot; à l&apos;offset %2 ne contient aucun objet&#xa0;; cet éditeur n&apos;ouvre que les fichiers de scène qui ont au moins un objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a folder, a device or a pipe; it cannot hold a fragment.</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier mais un dossier, un périphérique ou un tube ; il ne peut pas contenir de fragment.</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; was cut off before it was complete: the program ended or the computer stopped while it was being written. That edit has been undone, and the file is as it was before it.</source>
        <translation>Une modification de &quot;%1&quot; a été interrompue avant d&apos;être terminée&#xa0;: le programme s&apos;est arrêté ou l&apos;ordinateur s&apos;est éteint pendant son écriture. Cette modification a été annulée, et le fichier est tel qu&apos;il était avant elle.</translation>
    </message>
    <message>
        <source>%1 failed: an earlier change could not be undone yet, and its journal &quot;%2&quot; is kept beside the scene file; the next open of the file puts the old bytes back. Changes are refused until the file is opened again; nothing was written.</source>
        <translation>%1&#xa0;: échec. Une modification précédente n&apos;a pas encore pu être annulée, et son journal &quot;%2&quot; est conservé à côté du fichier de scène&#xa0;; la prochaine ouverture du fichier remet les anciens octets en place. Les modifications sont refusées jusqu&apos;à ce que le fichier soit rouvert&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file could not be restored yet; its journal &quot;%3&quot; is kept beside it, and the next open of the file puts the old bytes back. Changes are refused until the file is opened again.</source>
        <translation>%1&#xa0;: échec. %2 Le fichier de scène n&apos;a pas encore pu être restauré&#xa0;; son journal &quot;%3&quot; est conservé à côté de lui, et la prochaine ouverture du fichier remet les anciens octets en place. Les modifications sont refusées jusqu&apos;à ce que le fichier soit rouvert.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the journal of the open scene file; nothing was written.</source>
        <translation>%1&#xa0;: échec. &quot;%2&quot; est le journal du fichier de scène ouvert&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Writing the journal</source>
        <translation>L&apos;écriture du journal</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; already lies beside the scene file; another program may be changing the file. Open the file again.</source>
        <translation>Le journal &quot;%1&quot; se trouve déjà à côté du fichier de scène&#xa0;; un autre programme est peut-être en train de modifier le fichier. Rouvrez le fichier.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be created beside the scene file, and the file is never changed without one.</source>
        <translation>Le journal &quot;%1&quot; n&apos;a pas pu être créé à côté du fichier de scène, et le fichier n&apos;est jamais modifié sans journal.</translation>
    </message>
    <message>
        <source>Flushing the folder of</source>
        <translation>Le vidage des tampons du dossier de</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>L&apos;ouverture de</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be removed.</source>
        <translation>Le journal &quot;%1&quot; n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; holds the undo of an interrupted edit, but %3, so it was not applied. Both files were left as they are. If the scene file is known to be good, move the journal away and open the file again; otherwise keep copies of both as a backup.</source>
        <translation>Le journal &quot;%2&quot; à côté de &quot;%1&quot; contient l&apos;annulation d&apos;une modification interrompue, mais %3, il n&apos;a donc pas été appliqué. Les deux fichiers ont été laissés tels quels. Si le fichier de scène est sûrement intact, déplacez le journal ailleurs et rouvrez le fichier&#xa0;; sinon, gardez des copies des deux comme sauvegarde.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>Looking for the journal</source>
        <translation>La recherche du journal</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; may hold the undo of an interrupted edit, but it cannot be read.</source>
        <translation>Le journal &quot;%2&quot; à côté de &quot;%1&quot; contient peut-être l&apos;annulation d&apos;une modification interrompue, mais il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>it was written for another file (a copy, or an earlier file of this name)</source>
        <translation>il a été écrit pour un autre fichier (une copie, ou un fichier antérieur du même nom)</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; could not be undone: %2 Its journal &quot;%3&quot; was kept; open the file again to retry.</source>
        <translation>Une modification interrompue de &quot;%1&quot; n&apos;a pas pu être annulée&#xa0;: %2 Son journal &quot;%3&quot; a été conservé&#xa0;; rouvrez le fichier pour réessayer.</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; was undone, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Une modification interrompue de &quot;%1&quot; a été annulée, mais son journal &quot;%2&quot; n&apos;a pas pu être supprimé. Supprimez-le et rouvrez le fichier.</translation>
    </message>
    <message>
        <source>it was written by an earlier version of this editor, which did not record enough to check the file against it</source>
        <translation>il a été écrit par une version antérieure de cet éditeur, qui n&apos;en notait pas assez pour vérifier le fichier</translation>
    </message>
    <message>
        <source>The journal that every edit of &quot;%1&quot; keeps beside it would be named &quot;%2&quot;, which is longer than the system allows. Give the scene file a shorter name to edit it.</source>
        <translation>Le journal que chaque modification de &quot;%1&quot; tient à côté s&apos;appellerait &quot;%2&quot;, un nom plus long que ce que le système permet. Donnez un nom plus court au fichier de scène pour le modifier.</translation>
    </message>
    <message>
        <source>a symbolic link to &quot;%1&quot;</source>
        <translation>un lien symbolique vers &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something that is no plain file</source>
        <translation>quelque chose qui n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then try again.</source>
        <translation>Le journal de &quot;%1&quot; doit être un fichier ordinaire nommé &quot;%2&quot;, mais ce nom est pris par %3. Déplacez-le ou renommez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then open the file again.</source>
        <translation>Le journal de &quot;%1&quot; doit être un fichier ordinaire nommé &quot;%2&quot;, mais ce nom est pris par %3. Déplacez-le ou renommez-le, puis rouvrez le fichier.</translation>
    </message>
    <message>
        <source>the scene file has changed since that edit was cut off (another program or another editor wrote it, or a copy was put in its place)</source>
        <translation>le fichier de scène a changé depuis l&apos;interruption de cette modification (un autre programme ou un autre éditeur l&apos;a écrit, ou une copie a été mise à sa place)</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; had been written completely, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Une modification de &quot;%1&quot; avait été entièrement écrite, mais son journal &quot;%2&quot; n&apos;a pas pu être supprimé. Supprimez-le puis rouvrez le fichier.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Credits:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;File actions:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Graphical Interface:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;File documentation:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</source>
        <translation>&lt;font size=&quot;18&quot; face=&quot;Arial&quot;&gt;&lt;b&gt;Créditos:&lt;/b&gt;&lt;/font&gt;&lt;p&gt;&lt;u&gt;&lt;b&gt;Operaciones con archivos:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Interfaz gráfica:&lt;/b&gt;&lt;/u&gt; %1&lt;p&gt;&lt;u&gt;&lt;b&gt;Documentación del formato:&lt;/b&gt;&lt;/u&gt; %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FilterListDialog</name>
    <message>
        <source>Filter current list</source>
        <translation>Filtrar la lista actual</translation>
    </message>
    <message>
        <source>Filter by ID</source>
        <translation>Filtrar por ID</translation>
    </message>
    <message>
        <source>Highest ID</source>
        <translation>Hasta ID</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>Desde ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Filter by Name</source>
        <translation>Filtrar por nombre</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina en</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>In this dialog you can filter the list so that only
items with, for example, type 05 are shown.
You can also hide all items that don&apos;t start with,
contain or end with the string you&apos;ve typed into
the line above before or search by ID.</source>
        <translation>En este diálogo puede filtrar la lista para que
solo se muestren, por ejemplo, los de tipo 05.
También puede ocultar los elementos que no
empiecen por el texto escrito arriba, no lo
contengan o no terminen en él, o buscar por ID.</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>01: Non-solid, visible object</source>
        <translation>01: Objeto visible sin colisión</translation>
    </message>
    <message>
        <source>02: Player</source>
        <translation>02: Jugador</translation>
    </message>
    <message>
        <source>04: Car</source>
        <translation>04: Coche</translation>
    </message>
    <message>
        <source>05: Standart script</source>
        <translation>05: Script estándar</translation>
    </message>
    <message>
        <source>06: Door definitions</source>
        <translation>06: Definiciones de puertas</translation>
    </message>
    <message>
        <source>08: Trolley</source>
        <translation>08: Tranvía</translation>
    </message>
    <message>
        <source>09: A chair in the villa-mission</source>
        <translation>09: Una silla de la misión de la villa</translation>
    </message>
    <message>
        <source>12: List of traffic car names</source>
        <translation>12: Nombres de coches del tráfico</translation>
    </message>
    <message>
        <source>18: List of names of human models</source>
        <translation>18: Nombres de modelos de personas</translation>
    </message>
    <message>
        <source>20: Part of the scene.4ds</source>
        <translation>20: Parte del scene.4ds</translation>
    </message>
    <message>
        <source>21: Dogs</source>
        <translation>21: Perros</translation>
    </message>
    <message>
        <source>22: Plane</source>
        <translation>22: Avión</translation>
    </message>
    <message>
        <source>23: Solid Objects (with Clipping)</source>
        <translation>23: Objetos sólidos (con colisión)</translation>
    </message>
    <message>
        <source>24: Rail route (&quot;lucky bastard&quot; mission only)</source>
        <translation>24: Vía férrea (solo misión &quot;lucky bastard&quot;)</translation>
    </message>
    <message>
        <source>25: Pumpar</source>
        <translation>25: Pumpar</translation>
    </message>
    <message>
        <source>27: Enemy with script</source>
        <translation>27: Enemigo con script</translation>
    </message>
    <message>
        <source>28: Race cameras</source>
        <translation>28: Cámaras de carreras</translation>
    </message>
    <message>
        <source>30: Wagons (&quot;lucky bastard&quot; mission only)</source>
        <translation>30: Vagones (solo misión &quot;lucky bastard&quot;)</translation>
    </message>
    <message>
        <source>34: Clocks</source>
        <translation>34: Relojes</translation>
    </message>
    <message>
        <source>35: Boxes</source>
        <translation>35: Cajas</translation>
    </message>
    <message>
        <source>36: Truck</source>
        <translation>36: Camión</translation>
    </message>
</context>
<context>
    <name>ListTab</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Object Definitions</source>
        <translation>Definiciones de objetos</translation>
    </message>
    <message>
        <source>This is a list of all objects (sectors) in this scene2.bin.</source>
        <translation>Esta es la lista de todos los objetos (sectores) de este scene2.bin.</translation>
    </message>
    <message>
        <source>To change the properties of an object, select it and change the values shown in the right frame.</source>
        <translation>Para cambiar las propiedades de un objeto, selecciónelo y cambie los valores que se muestran en el panel de la derecha.</translation>
    </message>
    <message>
        <source>To rename an objekt, press F2.</source>
        <translation>Para cambiar el nombre de un objeto, pulse F2.</translation>
    </message>
    <message>
        <source>This is a list of all object definitions (scripts) in this scene2.bin</source>
        <translation>Esta es la lista de todas las definiciones de objetos (scripts) de este scene2.bin</translation>
    </message>
    <message>
        <source>To change a script, double click on it and a new window will be opened inside the workspace on the right.</source>
        <translation>Para cambiar un script, haga doble clic en él y se abrirá una nueva ventana en el área de trabajo de la derecha.</translation>
    </message>
    <message>
        <source>You can change the name of a script by pressing F2.</source>
        <translation>Puede cambiar el nombre de un script pulsando F2.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Target Listview doesn&apos;t exist!
Please write a bug report to </source>
        <translation>¡La lista de destino no existe!
Por favor, envíe un informe de error a </translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Program started.</source>
        <translation>Programa iniciado.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation>Importar &amp;comportamiento</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation>Importar definición de &amp;objeto</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation>Importar &amp;sector</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation>Exportar &amp;comportamiento</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation>Exportar definición de &amp;objeto</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation>Exportar &amp;sector</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation>Lista de &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation>Vista previa del &amp;script</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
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
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation>Abrir un scene2.bin</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation>Volver a abrir el último scene2.bin</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation>Cerrar el scene2.bin actual</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation>Filtrar la lista de objetos actual</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation>Árbol de objetos</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation>No se ha seleccionado ningún archivo.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation>Tipo desconocido: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation> en el objeto </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation>¿Reiniciar Vantor Editor?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation>Renombrando...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation>Vantor Editor va a cambiar el nombre de este elemento. Esto puede tardar un poco.</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation>Elija un comportamiento para importar.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation>Elija una definición de objeto para importar.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation>Elija un sector para importar.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation>Elija un nombre de archivo.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation>Archivos Vantor( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation>Debe seleccionar un enemigo con script. Estos son de tipo 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation>¡Cambie el nombre del objeto importado por uno que aún no se use!</translation>
    </message>
    <message>
        <source>Vantor scene2.bin Editor :: 1.2</source>
        <translation>Vantor scene2.bin Editor :: 1.2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File not found.
Please write a bug report to %1.</source>
        <translation>No se ha encontrado el archivo.
Por favor, envíe un informe de error a %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened:
%2</source>
        <translation>No se puede abrir el archivo %1:
%2</translation>
    </message>
    <message>
        <source>The lists could not be read again.</source>
        <translation>No se pudieron volver a leer las listas.</translation>
    </message>
    <message>
        <source>The object could not be read.</source>
        <translation>No se pudo leer el objeto.</translation>
    </message>
    <message>
        <source>The script could not be read.</source>
        <translation>No se pudo leer el script.</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.
Do you want to close it now?</source>
        <translation>Para cambiar el idioma, debe reiniciar Vantor Editor.
¿Desea cerrarlo ahora?</translation>
    </message>
    <message>
        <source>%1 cannot hold the character &quot;%2&quot;: the scene file holds only characters up to U+00FF (Latin-1). Nothing was written.</source>
        <translation>%1 no puede contener el carácter &quot;%2&quot;: el archivo de escena solo admite caracteres hasta U+00FF (Latin-1). No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>The new name could not be written.</source>
        <translation>No se pudo escribir el nuevo nombre.</translation>
    </message>
    <message>
        <source>Coordinate X</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Coordinate Y</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Coordinate Z</source>
        <translation>Coordenada Z</translation>
    </message>
    <message>
        <source>Rotation 1</source>
        <translation>Rotación 1</translation>
    </message>
    <message>
        <source>Rotation 2</source>
        <translation>Rotación 2</translation>
    </message>
    <message>
        <source>Rotation 3</source>
        <translation>Rotación 3</translation>
    </message>
    <message>
        <source>Rotation 4</source>
        <translation>Rotación 4</translation>
    </message>
    <message>
        <source>Scaling X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>Scaling Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Scaling Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.
Please write one number with a point as the decimal separator, for example 1.5. Nothing was written.</source>
        <translation>%1: &quot;%2&quot; no es un número.
Escriba un único número con un punto como separador decimal, por ejemplo 1.5. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range for this field.
The file stores it as a 32-bit floating-point number, which holds values from -3.40282e+38 to 3.40282e+38. Nothing was written.</source>
        <translation>%1: &quot;%2&quot; está fuera del rango de este campo.
El archivo lo guarda como número de coma flotante de 32 bits, que admite valores de -3.40282e+38 a 3.40282e+38. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The placement could not be written.</source>
        <translation>No se pudo escribir la colocación.</translation>
    </message>
    <message>
        <source>The model name</source>
        <translation>El nombre de modelo</translation>
    </message>
    <message>
        <source>The model name could not be written.</source>
        <translation>No se pudo escribir el nombre de modelo.</translation>
    </message>
    <message>
        <source>The script could not be written.</source>
        <translation>No se pudo escribir el script.</translation>
    </message>
    <message>
        <source>The script was changed after this window was filled or last applied, by another window or by an import. Nothing was written, and the window keeps the text you typed.
To see the current script, close the window and open the definition again.</source>
        <translation>El script se modificó después de que esta ventana se rellenara o se aplicara por última vez, desde otra ventana o mediante una importación. No se ha escrito nada y la ventana conserva el texto escrito.
Para ver el script actual, cierre la ventana y vuelva a abrir la definición.</translation>
    </message>
    <message>
        <source>The behavior could not be imported.</source>
        <translation>No se pudo importar el comportamiento.</translation>
    </message>
    <message>
        <source>The object definition could not be imported.</source>
        <translation>No se pudo importar la definición de objeto.</translation>
    </message>
    <message>
        <source>The sector could not be imported.</source>
        <translation>No se pudo importar el sector.</translation>
    </message>
    <message>
        <source>Please select the entry to export first.</source>
        <translation>Seleccione primero el elemento que desea exportar.</translation>
    </message>
    <message>
        <source>The fragment could not be written.</source>
        <translation>No se pudo escribir el fragmento.</translation>
    </message>
    <message>
        <source>Interrupted edit undone</source>
        <translation>Modificación interrumpida deshecha</translation>
    </message>
</context>
<context>
    <name>ObjectWidget</name>
    <message>
        <source>No Object Selected</source>
        <translation>Ningún objeto seleccionado</translation>
    </message>
    <message>
        <source>Coordinates: </source>
        <translation>Coordenadas: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotación: </translation>
    </message>
    <message>
        <source>Scaling: </source>
        <translation>Escala: </translation>
    </message>
    <message>
        <source>Sector: </source>
        <translation>Sector: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ScriptMainWindow</name>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Cerrar todas</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Script Preview</source>
        <translation>Vista previa del script</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The script contains the character &quot;%1&quot; (%2), which the scene file cannot store: it holds only characters up to U+00FF.
Nothing has been written. Replace the character and apply again.</source>
        <translation>El script contiene el carácter &quot;%1&quot; (%2), que el archivo de escena no puede guardar: solo admite caracteres hasta U+00FF.
No se ha escrito nada. Sustituya el carácter y vuelva a aplicar.</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Cambios no aplicados</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window closes?</source>
        <translation>El script de &quot;%1&quot; tiene cambios que no se han aplicado.
¿Desea aplicarlos antes de que se cierre la ventana?</translation>
    </message>
    <message>
        <source>The script of &quot;%1&quot; has changes that have not been applied.
Do you want to apply them before the window shows the other definition of this name?</source>
        <translation>El script de &quot;%1&quot; tiene cambios que no se han aplicado.
¿Desea aplicarlos antes de que la ventana muestre la otra definición con este nombre?</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
    <message>
        <source>Another editor is writing &quot;%1&quot; at this moment; try again when it is done.</source>
        <translation>Otro editor está escribiendo en &quot;%1&quot; en este momento; vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; lies in the work folder of the open scene file; nothing was written.</source>
        <translation>%1: error. &quot;%2&quot; está en la carpeta de trabajo del archivo de escena abierto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The object record at offset %1 does not fit before offset %2.</source>
        <translation>El registro de objeto en la posición %1 no cabe antes de la posición %2.</translation>
    </message>
    <message>
        <source>Expected an object record at offset %1 but found identifier 0x%2.</source>
        <translation>Se esperaba un registro de objeto en la posición %1, pero se encontró el identificador 0x%2.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes, less than its header.</source>
        <translation>El registro de objeto en la posición %1 indica %2 bytes, menos que su cabecera.</translation>
    </message>
    <message>
        <source>The object record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>El registro de objeto en la posición %1 indica %2 bytes y sobrepasa la posición %3.</translation>
    </message>
    <message>
        <source>The object record at offset %1 (%2 bytes) is too short for its %3.</source>
        <translation>El registro de objeto en la posición %1 (%2 bytes) es demasiado corto para contener %3.</translation>
    </message>
    <message>
        <source>The name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>El nombre del objeto en la posición %1 indica %2 bytes, menos que su cabecera.</translation>
    </message>
    <message>
        <source>The sector name of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>El nombre del sector del objeto en la posición %1 indica %2 bytes, menos que su cabecera.</translation>
    </message>
    <message>
        <source>The kind sub-record of the object at offset %1 claims %2 bytes, less than its header.</source>
        <translation>El subregistro de tipo del objeto en la posición %1 indica %2 bytes, menos que su cabecera.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 does not fit before offset %2.</source>
        <translation>El registro de definición en la posición %1 no cabe antes de la posición %2.</translation>
    </message>
    <message>
        <source>Expected a definition record at offset %1 but found identifier 0x%2.</source>
        <translation>Se esperaba un registro de definición en la posición %1, pero se encontró el identificador 0x%2.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, less than its name, type and data need.</source>
        <translation>El registro de definición en la posición %1 indica %2 bytes, menos de lo que necesitan su nombre, su tipo y sus datos.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes and runs past offset %3.</source>
        <translation>El registro de definición en la posición %1 indica %2 bytes y sobrepasa la posición %3.</translation>
    </message>
    <message>
        <source>The name of the definition at offset %1 claims %2 bytes, which does not fit its record of %3 bytes.</source>
        <translation>El nombre de la definición en la posición %1 indica %2 bytes, que no caben en su registro de %3 bytes.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 claims %2 bytes, but its name, type and data sub-records hold %3.</source>
        <translation>El registro de definición en la posición %1 indica %2 bytes, pero sus subregistros de nombre, tipo y datos ocupan %3.</translation>
    </message>
    <message>
        <source>The data of definition &quot;%1&quot; at offset %2 holds %3 bytes, too few for its script length.</source>
        <translation>Los datos de la definición &quot;%1&quot; en la posición %2 ocupan %3 bytes, demasiado pocos para la longitud de su script.</translation>
    </message>
    <message>
        <source>The script of definition &quot;%1&quot; at offset %2 claims %3 bytes, but its data has room for %4.</source>
        <translation>El script de la definición &quot;%1&quot; en la posición %2 indica %3 bytes, pero sus datos solo tienen espacio para %4.</translation>
    </message>
    <message>
        <source>Seeking to offset %1 of &quot;%2&quot; failed.</source>
        <translation>No se pudo ir a la posición %1 de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 of &quot;%3&quot; failed.</source>
        <translation>No se pudieron leer %1 bytes en la posición %2 de &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends at offset %2, before the %3 bytes expected there; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; termina en la posición %2, antes de los %3 bytes que se esperaban allí; puede que otro programa lo haya modificado.</translation>
    </message>
    <message>
        <source>Reading %1 bytes at offset %2 would run past the end of &quot;%3&quot; (%4 bytes).</source>
        <translation>Leer %1 bytes en la posición %2 sobrepasaría el final de &quot;%3&quot; (%4 bytes).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>su nombre</translation>
    </message>
    <message>
        <source>name and placement</source>
        <translation>su nombre y su colocación</translation>
    </message>
    <message>
        <source>kind sub-record</source>
        <translation>su subregistro de tipo</translation>
    </message>
    <message>
        <source>sector link</source>
        <translation>su enlace de sector</translation>
    </message>
    <message>
        <source>sector name</source>
        <translation>su nombre de sector</translation>
    </message>
    <message>
        <source>No scene file was named.</source>
        <translation>No se ha indicado ningún archivo de escena.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading and writing. %2</source>
        <translation>No se pudo abrir &quot;%1&quot; para lectura y escritura. %2</translation>
    </message>
    <message>
        <source>%1 at offset %2 of &quot;%3&quot; failed.</source>
        <translation>%1 en la posición %2 de &quot;%3&quot; ha fallado.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; failed.</source>
        <translation>%1 &quot;%2&quot; ha fallado.</translation>
    </message>
    <message>
        <source>No scene file is open.</source>
        <translation>No hay ningún archivo de escena abierto.</translation>
    </message>
    <message>
        <source>No folder for the work files could be made in &quot;%1&quot;: %2</source>
        <translation>No se pudo crear una carpeta para los archivos de trabajo en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The work file &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear el archivo de trabajo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Finding the size of</source>
        <translation>La determinación del tamaño de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long; a scene file holds at most %3 bytes.</source>
        <translation>&quot;%1&quot; tiene %2 bytes; un archivo de escena admite como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only %2 bytes long; it is not a scene file.</source>
        <translation>&quot;%1&quot; solo tiene %2 bytes; no es un archivo de escena.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; claims a logical length of %2 bytes at offset 2 but is %3 bytes long; it is not a scene file or it is damaged.</source>
        <translation>&quot;%1&quot; indica una longitud lógica de %2 bytes en la posición 2, pero tiene %3 bytes; no es un archivo de escena o está dañado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no objects chunk; it is not a scene file.</source>
        <translation>&quot;%1&quot; no contiene ningún bloque de objetos; no es un archivo de escena.</translation>
    </message>
    <message>
        <source>The objects chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>El bloque de objetos en la posición %1 indica %2 bytes y sobrepasa el final lógico del archivo en la posición %3.</translation>
    </message>
    <message>
        <source>No definitions chunk starts where the objects chunk ends (offset %1); &quot;%2&quot; is not a scene file or it is damaged.</source>
        <translation>Ningún bloque de definiciones empieza donde termina el bloque de objetos (posición %1); &quot;%2&quot; no es un archivo de escena o está dañado.</translation>
    </message>
    <message>
        <source>The definitions chunk at offset %1 claims %2 bytes and runs past the logical end of the file at offset %3.</source>
        <translation>El bloque de definiciones en la posición %1 indica %2 bytes y sobrepasa el final lógico del archivo en la posición %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened; open it again.</source>
        <translation>Otro programa ha modificado &quot;%1&quot; desde que se abrió; vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>Writing to the work file</source>
        <translation>La escritura en el archivo de trabajo</translation>
    </message>
    <message>
        <source>Seeking in</source>
        <translation>El desplazamiento en</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>El desplazamiento</translation>
    </message>
    <message>
        <source>Reading %1 bytes</source>
        <translation>La lectura de %1 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends before offset %2; it may have been changed by another program.</source>
        <translation>&quot;%1&quot; termina antes de la posición %2; puede que otro programa lo haya modificado.</translation>
    </message>
    <message>
        <source>Writing %1 bytes</source>
        <translation>La escritura de %1 bytes</translation>
    </message>
    <message>
        <source>The definitions have not been listed since the file was opened or last changed; list them again before using definition %1.</source>
        <translation>Las definiciones no se han listado desde que se abrió o modificó el archivo por última vez; vuelva a listarlas antes de usar la definición %1.</translation>
    </message>
    <message>
        <source>No definition has the entry index %1 in the last listing.</source>
        <translation>Ninguna definición tiene el número de entrada %1 en el último listado.</translation>
    </message>
    <message>
        <source>The objects have not been listed since the file was opened or last changed; list them again before using object %1.</source>
        <translation>Los objetos no se han listado desde que se abrió o modificó el archivo por última vez; vuelva a listarlos antes de usar el objeto %1.</translation>
    </message>
    <message>
        <source>No listed object has the entry index %1 in the last listing.</source>
        <translation>Ningún objeto listado tiene el número de entrada %1 en el último listado.</translation>
    </message>
    <message>
        <source>The definition record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>El registro de definición en la posición %1 ya no coincide con el último listado; puede que otro programa haya modificado &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The object record at offset %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>El registro de objeto en la posición %1 ya no coincide con el último listado; puede que otro programa haya modificado &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The script of definition %1 claims %2 bytes, but its data has room for %3.</source>
        <translation>El script de la definición %1 indica %2 bytes, pero sus datos solo tienen espacio para %3.</translation>
    </message>
    <message>
        <source>The model name of object %1 no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>El nombre de modelo del objeto %1 ya no coincide con el último listado; puede que otro programa haya modificado &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Flushing</source>
        <translation>El vaciado del búfer de</translation>
    </message>
    <message>
        <source>%1: no text was given; nothing was written.</source>
        <translation>%1: no se ha indicado ningún texto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: the file holds %2 bytes, but the change of %3 bytes to the new %4 bytes assumes %5; nothing was written.</source>
        <translation>%1: el archivo contiene %2 bytes, pero el cambio de %3 bytes a los %4 bytes nuevos supone %5; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond %2 bytes; nothing was written.</source>
        <translation>%1: el archivo superaría los %2 bytes; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Renaming object %1</source>
        <translation>Cambio de nombre del objeto %1</translation>
    </message>
    <message>
        <source>Changing the model of object %1</source>
        <translation>Cambio del modelo del objeto %1</translation>
    </message>
    <message>
        <source>%1: the object is of kind %2 and has no model name; nothing was written.</source>
        <translation>%1: el objeto es de tipo %2 y no tiene nombre de modelo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: the model name no longer matches the last listing; &quot;%2&quot; may have been changed by another program.</source>
        <translation>%1: el nombre de modelo ya no coincide con el último listado; puede que otro programa haya modificado &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming definition %1</source>
        <translation>Cambio de nombre de la definición %1</translation>
    </message>
    <message>
        <source>Writing the script of definition %1</source>
        <translation>Escritura del script de la definición %1</translation>
    </message>
    <message>
        <source>%1: its data holds %2 bytes besides a script of %3 bytes; nothing was written.</source>
        <translation>%1: sus datos contienen %2 bytes además de un script de %3 bytes; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was not changed.</source>
        <translation>%1: error. %2 No se ha modificado el archivo de escena.</translation>
    </message>
    <message>
        <source>the fragment file</source>
        <translation>el archivo de fragmento</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file was restored as it was.</source>
        <translation>%1: error. %2 Se ha restaurado el archivo de escena tal como estaba.</translation>
    </message>
    <message>
        <source>No fragment file was named.</source>
        <translation>No se ha indicado ningún archivo de fragmento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be created for writing. %2</source>
        <translation>No se pudo crear &quot;%1&quot; para escritura. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened for reading. %2</source>
        <translation>No se pudo abrir &quot;%1&quot; para lectura. %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1: error. %2</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>El cierre de</translation>
    </message>
    <message>
        <source>Exporting object %1</source>
        <translation>Exportación del objeto %1</translation>
    </message>
    <message>
        <source>Exporting definition %1</source>
        <translation>Exportación de la definición %1</translation>
    </message>
    <message>
        <source>Exporting the behaviour block of definition %1</source>
        <translation>Exportación del bloque de comportamiento de la definición %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block.</source>
        <translation>%1: sus datos solo contienen %2 bytes, menos que los 79 de un bloque de comportamiento.</translation>
    </message>
    <message>
        <source>Importing a behaviour block into definition %1</source>
        <translation>Importación de un bloque de comportamiento en la definición %1</translation>
    </message>
    <message>
        <source>%1: its data holds only %2 bytes, fewer than the 79 of a behaviour block; nothing was written.</source>
        <translation>%1: sus datos solo contienen %2 bytes, menos que los 79 de un bloque de comportamiento; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; contiene %2 bytes; un bloque de comportamiento tiene 79.</translation>
    </message>
    <message>
        <source>%1 failed: %2 Nothing was written.</source>
        <translation>%1: error. %2 No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Importing an object</source>
        <translation>Importación de un objeto</translation>
    </message>
    <message>
        <source>Importing a definition</source>
        <translation>Importación de una definición</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is empty.</source>
        <translation>%1: error. &quot;%2&quot; está vacío.</translation>
    </message>
    <message>
        <source>%1 failed: the scene file would grow beyond %2 bytes.</source>
        <translation>%1: error. El archivo de escena superaría los %2 bytes.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not an object fragment: %3</source>
        <translation>%1: error. &quot;%2&quot; no es un fragmento de objeto: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is not a definition fragment: %3</source>
        <translation>%1: error. &quot;%2&quot; no es un fragmento de definición: %3</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; holds %3 bytes, but its record claims %4; a fragment holds exactly one record.</source>
        <translation>%1: error. &quot;%2&quot; contiene %3 bytes, pero su registro indica %4; un fragmento contiene exactamente un registro.</translation>
    </message>
    <message>
        <source>Listing the definitions</source>
        <translation>Listado de las definiciones</translation>
    </message>
    <message>
        <source>Listing the objects</source>
        <translation>Listado de los objetos</translation>
    </message>
    <message>
        <source>Reading the script of definition %1</source>
        <translation>Lectura del script de la definición %1</translation>
    </message>
    <message>
        <source>Reading object %1</source>
        <translation>Lectura del objeto %1</translation>
    </message>
    <message>
        <source>Writing the placement of object %1</source>
        <translation>Escritura de la colocación del objeto %1</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the open scene file itself; nothing was written.</source>
        <translation>%1: error. &quot;%2&quot; es el propio archivo de escena abierto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Identifying</source>
        <translation>La identificación de</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3, which carries no script; nothing was written.</source>
        <translation>%1 ha fallado: la definición &quot;%2&quot; es del tipo %3, que no contiene ningún script; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 failed: definition &quot;%2&quot; is of type %3; only a definition of type 27 (an enemy with a script) has a behaviour block. Nothing was written.</source>
        <translation>%1 ha fallado: la definición &quot;%2&quot; es del tipo %3; solo una definición del tipo 27 (un enemigo con script) tiene un bloque de comportamiento. No se escribió nada.</translation>
    </message>
    <message>
        <source>Reading the symbolic link</source>
        <translation>La lectura del enlace simbólico</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through more than %2 symbolic links; nothing was written.</source>
        <translation>&quot;%1&quot; pasa por más de %2 enlaces simbólicos; no se escribió nada.</translation>
    </message>
    <message>
        <source>No new file could be made beside &quot;%1&quot; to take its place. %2</source>
        <translation>No se pudo crear junto a &quot;%1&quot; un archivo nuevo que ocupe su lugar. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was created, replaced or removed by another program during the export; it was not overwritten.</source>
        <translation>Otro programa creó, sustituyó o eliminó &quot;%1&quot; durante la exportación; no se sobrescribió.</translation>
    </message>
    <message>
        <source>%1 The unfinished file &quot;%2&quot; could not be removed.</source>
        <translation>%1 No se pudo eliminar el archivo incompleto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; was left as it was.</source>
        <translation>%1 &quot;%2&quot; quedó como estaba.</translation>
    </message>
    <message>
        <source>Setting the permissions of</source>
        <translation>La asignación de los permisos de</translation>
    </message>
    <message>
        <source>The new fragment could not take the place of &quot;%1&quot;. %2</source>
        <translation>El nuevo fragmento no pudo ocupar el lugar de &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>an object record</source>
        <translation>un registro de objeto</translation>
    </message>
    <message>
        <source>a definition record</source>
        <translation>un registro de definición</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, %3; a behaviour block has 79.</source>
        <translation>&quot;%1&quot; contiene %2 bytes, %3; un bloque de comportamiento tiene 79.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced, moved or deleted by another program since it was opened; open it again.</source>
        <translation>Otro programa ha reemplazado, movido o eliminado &quot;%1&quot; desde que se abrió; vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>The objects chunk of &quot;%1&quot; at offset %2 holds no object; this editor opens only scene files with at least one object.</source>
        <translation>El bloque de objetos de &quot;%1&quot; en el desplazamiento %2 no contiene ningún objeto; este editor solo abre archivos de escena con al menos un objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a folder, a device or a pipe; it cannot hold a fragment.</source>
        <translation>&quot;%1&quot; no es un archivo sino una carpeta, un dispositivo o una tubería; no puede contener un fragmento.</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; was cut off before it was complete: the program ended or the computer stopped while it was being written. That edit has been undone, and the file is as it was before it.</source>
        <translation>Una modificación de &quot;%1&quot; se interrumpió antes de completarse: el programa terminó o el ordenador se detuvo mientras se escribía. Esa modificación se ha deshecho y el archivo está como estaba antes de ella.</translation>
    </message>
    <message>
        <source>%1 failed: an earlier change could not be undone yet, and its journal &quot;%2&quot; is kept beside the scene file; the next open of the file puts the old bytes back. Changes are refused until the file is opened again; nothing was written.</source>
        <translation>%1: error. Un cambio anterior aún no se ha podido deshacer, y su diario &quot;%2&quot; se conserva junto al archivo de escena; la próxima apertura del archivo restituye los bytes anteriores. Los cambios se rechazan hasta que se vuelva a abrir el archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 failed: %2 The scene file could not be restored yet; its journal &quot;%3&quot; is kept beside it, and the next open of the file puts the old bytes back. Changes are refused until the file is opened again.</source>
        <translation>%1: error. %2 Aún no se ha podido restaurar el archivo de escena; su diario &quot;%3&quot; se conserva junto a él, y la próxima apertura del archivo restituye los bytes anteriores. Los cambios se rechazan hasta que se vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>%1 failed: &quot;%2&quot; is the journal of the open scene file; nothing was written.</source>
        <translation>%1: error. &quot;%2&quot; es el diario del archivo de escena abierto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Writing the journal</source>
        <translation>La escritura del diario</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; already lies beside the scene file; another program may be changing the file. Open the file again.</source>
        <translation>El diario &quot;%1&quot; ya está junto al archivo de escena; puede que otro programa esté modificando el archivo. Vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be created beside the scene file, and the file is never changed without one.</source>
        <translation>No se ha podido crear el diario &quot;%1&quot; junto al archivo de escena, y el archivo nunca se modifica sin él.</translation>
    </message>
    <message>
        <source>Flushing the folder of</source>
        <translation>El vaciado del búfer de la carpeta de</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>La apertura de</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; could not be removed.</source>
        <translation>No se ha podido eliminar el diario &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; holds the undo of an interrupted edit, but %3, so it was not applied. Both files were left as they are. If the scene file is known to be good, move the journal away and open the file again; otherwise keep copies of both as a backup.</source>
        <translation>El diario &quot;%2&quot; junto a &quot;%1&quot; contiene la anulación de una modificación interrumpida, pero %3, así que no se ha aplicado. Ambos archivos se han dejado como estaban. Si sabe que el archivo de escena está bien, mueva el diario a otro lugar y vuelva a abrir el archivo; si no, guarde copias de ambos como respaldo.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncado</translation>
    </message>
    <message>
        <source>Looking for the journal</source>
        <translation>La búsqueda del diario</translation>
    </message>
    <message>
        <source>The journal &quot;%2&quot; beside &quot;%1&quot; may hold the undo of an interrupted edit, but it cannot be read.</source>
        <translation>El diario &quot;%2&quot; junto a &quot;%1&quot; puede contener la anulación de una modificación interrumpida, pero no se puede leer.</translation>
    </message>
    <message>
        <source>it was written for another file (a copy, or an earlier file of this name)</source>
        <translation>se escribió para otro archivo (una copia, o un archivo anterior con este nombre)</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; could not be undone: %2 Its journal &quot;%3&quot; was kept; open the file again to retry.</source>
        <translation>No se ha podido deshacer una modificación interrumpida de &quot;%1&quot;: %2 Su diario &quot;%3&quot; se ha conservado; vuelva a abrir el archivo para reintentarlo.</translation>
    </message>
    <message>
        <source>An interrupted edit of &quot;%1&quot; was undone, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Se ha deshecho una modificación interrumpida de &quot;%1&quot;, pero no se ha podido eliminar su diario &quot;%2&quot;. Elimínelo y vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>it was written by an earlier version of this editor, which did not record enough to check the file against it</source>
        <translation>lo escribió una versión anterior de este editor, que no guardaba lo suficiente para comprobar el archivo</translation>
    </message>
    <message>
        <source>The journal that every edit of &quot;%1&quot; keeps beside it would be named &quot;%2&quot;, which is longer than the system allows. Give the scene file a shorter name to edit it.</source>
        <translation>El diario que cada cambio de &quot;%1&quot; guarda a su lado se llamaría &quot;%2&quot;, un nombre más largo de lo que el sistema permite. Dé un nombre más corto al archivo de escena para editarlo.</translation>
    </message>
    <message>
        <source>a symbolic link to &quot;%1&quot;</source>
        <translation>un enlace simbólico a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something that is no plain file</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then try again.</source>
        <translation>El diario de &quot;%1&quot; debe ser un archivo normal llamado &quot;%2&quot;, pero ese nombre lo ocupa %3. Muévalo o cámbiele el nombre y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The journal of &quot;%1&quot; must be a plain file named &quot;%2&quot;, but that name is taken by %3. Move it away or rename it, then open the file again.</source>
        <translation>El diario de &quot;%1&quot; debe ser un archivo normal llamado &quot;%2&quot;, pero ese nombre lo ocupa %3. Muévalo o cámbiele el nombre y vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>the scene file has changed since that edit was cut off (another program or another editor wrote it, or a copy was put in its place)</source>
        <translation>el archivo de escena ha cambiado desde que se interrumpió ese cambio (otro programa u otro editor lo escribió, o se puso una copia en su lugar)</translation>
    </message>
    <message>
        <source>An edit of &quot;%1&quot; had been written completely, but its journal &quot;%2&quot; could not be removed. Remove it and open the file again.</source>
        <translation>Un cambio de &quot;%1&quot; se había escrito por completo, pero su diario &quot;%2&quot; no se pudo eliminar. Elimínelo y vuelva a abrir el archivo.</translation>
    </message>
</context>
</TS>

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
        <translation>ID máximo</translation>
    </message>
    <message>
        <source>Lowest ID</source>
        <translation>ID mínimo</translation>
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
        <translation>En este diálogo puede filtrar la lista para que solo
se muestren, por ejemplo, los elementos de tipo 05.
También puede ocultar los elementos que no empiecen
por el texto escrito arriba, que no lo contengan o que
no terminen en él, o buscar por ID.</translation>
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
        <translation>12: Lista de nombres de coches del tráfico</translation>
    </message>
    <message>
        <source>18: List of names of human models</source>
        <translation>18: Lista de nombres de modelos de personas</translation>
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
        <source>This is a list of all objects (sectors) in this scene2.bin.
To change the properties of an object, select it and change the values shown in the right frame.
To rename an objekt, press F2.</source>
        <translation type="vanished">Esta es la lista de todos los objetos (sectores) de este scene2.bin.
Para cambiar las propiedades de un objeto, selecciónelo y cambie los valores que se muestran en el panel de la derecha.
Para cambiar el nombre de un objeto, pulse F2.</translation>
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
        <source>This is a list of all object definitions (scripts) in this scene2.bin
To change a script, double click on it and a new window will be opened inside the workspace on the right.
You can change the name of a script by pressing F2.</source>
        <translation type="vanished">Esta es la lista de todas las definiciones de objetos (scripts) de este scene2.bin
Para cambiar un script, haga doble clic en él y se abrirá una nueva ventana en el área de trabajo de la derecha.
Puede cambiar el nombre de un script pulsando F2.</translation>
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
        <source>Target Listview doesn&apos;t exist!</source>
        <translation type="vanished">¡La lista de destino no existe!</translation>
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
        <translation type="vanished">Programa iniciado.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="vanished">&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="vanished">Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="vanished">&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="vanished">&amp;Importar</translation>
    </message>
    <message>
        <source>Import &amp;Behavior</source>
        <translation type="vanished">Importar &amp;comportamiento</translation>
    </message>
    <message>
        <source>Import &amp;Object Definition</source>
        <translation type="vanished">Importar definición de &amp;objeto</translation>
    </message>
    <message>
        <source>Import &amp;Sector</source>
        <translation type="vanished">Importar &amp;sector</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="vanished">&amp;Exportar</translation>
    </message>
    <message>
        <source>Export &amp;Behavior</source>
        <translation type="vanished">Exportar &amp;comportamiento</translation>
    </message>
    <message>
        <source>Export &amp;Object Definition</source>
        <translation type="vanished">Exportar definición de &amp;objeto</translation>
    </message>
    <message>
        <source>Export &amp;Sector</source>
        <translation type="vanished">Exportar &amp;sector</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation type="vanished">Lista de &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;Script Preview</source>
        <translation type="vanished">Vista previa del &amp;script</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">Idio&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">&amp;Acerca de</translation>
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
        <translation type="vanished">Barra de menús</translation>
    </message>
    <message>
        <source>Open a scene2.bin</source>
        <translation type="vanished">Abrir un scene2.bin</translation>
    </message>
    <message>
        <source>Reopen recent scene2.bin</source>
        <translation type="vanished">Volver a abrir el último scene2.bin</translation>
    </message>
    <message>
        <source>Close current scene2.bin</source>
        <translation type="vanished">Cerrar el scene2.bin actual</translation>
    </message>
    <message>
        <source>Filter current object list</source>
        <translation type="vanished">Filtrar la lista de objetos actual</translation>
    </message>
    <message>
        <source>Object Tree</source>
        <translation type="vanished">Árbol de objetos</translation>
    </message>
    <message>
        <source>No file selected.</source>
        <translation type="vanished">No se ha seleccionado ningún archivo.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="vanished">No se ha encontrado el archivo.</translation>
    </message>
    <message>
        <source>Unknown Type: </source>
        <translation type="vanished">Tipo desconocido: </translation>
    </message>
    <message>
        <source> in Object </source>
        <translation type="vanished"> en el objeto </translation>
    </message>
    <message>
        <source>Restart Vantor Editor?</source>
        <translation type="vanished">¿Reiniciar Vantor Editor?</translation>
    </message>
    <message>
        <source>To change the language, you need to restart the Vantor Editor.</source>
        <translation type="vanished">Para cambiar el idioma, debe reiniciar Vantor Editor.</translation>
    </message>
    <message>
        <source>Do you want to close it now?</source>
        <translation type="vanished">¿Desea cerrarlo ahora?</translation>
    </message>
    <message>
        <source>Renaming...</source>
        <translation type="vanished">Renombrando...</translation>
    </message>
    <message>
        <source>Vantor Editor is going to rename this item. This may take some time.</source>
        <translation type="vanished">Vantor Editor va a cambiar el nombre de este elemento. Esto puede tardar un poco.</translation>
    </message>
    <message>
        <source>Import Behavior</source>
        <translation type="vanished">Importar comportamiento</translation>
    </message>
    <message>
        <source>Import Object Definition</source>
        <translation type="vanished">Importar definición de objeto</translation>
    </message>
    <message>
        <source>Import Sector</source>
        <translation type="vanished">Importar sector</translation>
    </message>
    <message>
        <source>Export Behavior</source>
        <translation type="vanished">Exportar comportamiento</translation>
    </message>
    <message>
        <source>Export Object Definition</source>
        <translation type="vanished">Exportar definición de objeto</translation>
    </message>
    <message>
        <source>Export Sector</source>
        <translation type="vanished">Exportar sector</translation>
    </message>
    <message>
        <source>Choose an behavior to import.</source>
        <translation type="vanished">Elija un comportamiento para importar.</translation>
    </message>
    <message>
        <source>Choose an object definition to import.</source>
        <translation type="vanished">Elija una definición de objeto para importar.</translation>
    </message>
    <message>
        <source>Choose a sector to import.</source>
        <translation type="vanished">Elija un sector para importar.</translation>
    </message>
    <message>
        <source>Choose a filename.</source>
        <translation type="vanished">Elija un nombre de archivo.</translation>
    </message>
    <message>
        <source>Vantor Files( *.vtr )</source>
        <translation type="vanished">Archivos Vantor( *.vtr )</translation>
    </message>
    <message>
        <source>You must select an Enemy with Script. They are Type 27.</source>
        <translation type="vanished">Debe seleccionar un enemigo con script. Estos son de tipo 27.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="vanished">Aviso</translation>
    </message>
    <message>
        <source>Please change the name of the imported object to a name which isn&apos;t used yet!</source>
        <translation type="vanished">¡Cambie el nombre del objeto importado por uno que aún no se use!</translation>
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
    <name>SceneParser</name>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The script contains the character &quot;%1&quot; (%2), which the scene file cannot store: it holds only characters up to U+00FF.
Nothing has been written. Replace the character and apply again.</source>
        <translation>El script contiene el carácter &quot;%1&quot; (%2), que el archivo de escena no puede guardar: solo admite caracteres hasta U+00FF.
No se ha escrito nada. Sustituya el carácter y vuelva a aplicar.</translation>
    </message>
</context>
<context>
    <name>sceneedit</name>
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
</context>
</TS>

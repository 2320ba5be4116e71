<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Esta demo no descarga páginas de la red. La página de esta dirección se mostraría aquí:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Abra el menú %1 y elija una entrada: se abre en esta pestaña.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Mantenga pulsado &lt;b&gt;Ctrl&lt;/b&gt; o use el botón central del ratón para abrirla en una pestaña nueva; mantenga pulsado &lt;b&gt;Mayús&lt;/b&gt; para abrirla en una ventana nueva.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Use %1 al final del menú de una carpeta.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Escriba una dirección en la barra de direcciones y luego %1; el archivo de marcadores en el disco recibe la página al instante.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Haga clic derecho en una entrada para ver su menú contextual; %1 inicia el editor de marcadores si está instalado.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Este pequeño programa muestra la biblioteca de marcadores en funcionamiento en un anfitrión con pestañas. No abre páginas web: una pestaña muestra esta página, un archivo HTML o de texto local, o una página provisional que indica la dirección.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Pruebe esto</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>La barra de herramientas bajo la barra de direcciones muestra la carpeta de la barra de marcadores.</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>No se pudo abrir el menú de marcadores.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>Puede que sus marcadores no se conserven.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Escriba una dirección y pulse Intro</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>Barra de marcadores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nueva &amp;pestaña</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Cerrar pestaña</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>Se añadió «%1» a «%2».</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Aún sin guardar</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Los últimos cambios no se pudieron escribir en el archivo de marcadores. Se conservan y se guardarán en cuanto se pueda escribir el archivo.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Sincronización: sin conexión</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>La sincronización falló</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>Demo de VelBookmarks</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Un pequeño anfitrión con pestañas que muestra la biblioteca de marcadores en acción.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Usar el archivo de marcadores &lt;archivo&gt; en lugar de %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Abrir el menú de marcadores y una carpeta, guardar una imagen de la ventana en &lt;archivo&gt; (PNG) y salir.</translation>
    </message>
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Antes de mostrarse, dar a cada página web con marcador el icono de su sitio, como si se hubiera abierto una vez.</translation>
    </message>
</context>
</TS>

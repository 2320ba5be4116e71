<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>No se encontró el programa veleditbookmarks</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>No se pudo iniciar veleditbookmarks</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- separador ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>No se puede leer la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>falta o no es un archivo normal dentro del límite de tamaño.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>está dañada o supera el límite de tamaño.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>no contiene marcadores.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>El icono está vacío o ocupa más de %1 KiB.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>El icono no es una imagen PNG, ICO o SVG que se pueda leer aquí.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>El icono hace referencia a archivos o direcciones externos.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>El icono está dañado o mide más de %1 píxeles de lado.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>No se pudo guardar el icono en %1: %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1. El error notificado fue: %2. Este mensaje de error solo se mostrará una vez. La causa del error debe corregirse lo antes posible; lo más probable es que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Otro programa dejó dañado el archivo de marcadores %1. Se guardó como %2 y se sustituyó por los marcadores que se muestran aquí.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(no se pudo copiar)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Otro programa cambió a la vez algunos de los mismos marcadores en %1. Se conservaron los cambios hechos aquí; la versión del otro programa se guardó como %2.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: otro programa lleva demasiado tiempo guardando este archivo. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1. El error notificado fue: %2. Este mensaje de error solo se mostrará una vez. El archivo está en un sistema de archivos montado como de solo lectura.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1. El error notificado fue: %2. Este mensaje de error solo se mostrará una vez. No se puede escribir aquí el archivo o su carpeta (falta permiso, o hay un archivo donde debe haber una carpeta).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>No se pudo leer el archivo de marcadores %1, así que se cargó en su lugar su copia de seguridad %2.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>El archivo de marcadores %1 no se cargó porque está anidado a demasiada profundidad o se expande demasiado, y no hay ninguna copia de seguridad utilizable: no se muestra ningún marcador.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>El archivo de marcadores %1 está dañado y no hay ninguna copia de seguridad utilizable: solo se muestran los marcadores anteriores al daño.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>No se pudo conservar una copia del archivo.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>El archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>El archivo de marcadores %1 supera los %2 MiB, el máximo que se lee. No se cargó y se deja tal como está: no se muestra ningún marcador y se rechaza guardar.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>El archivo de marcadores %1 no es un archivo normal (una tubería, un dispositivo o una carpeta). No se leyó y se deja tal como está: no se muestra ningún marcador y se rechaza guardar.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>No se pudo leer el archivo de marcadores %1: %2. No se muestra ningún marcador.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: el archivo que hay allí supera los %2 MiB, el máximo que se lee, así que no se sustituye.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: no es un archivo normal (una tubería, un dispositivo o una carpeta), así que no se sustituye.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: ocuparían más de %2 MiB, el máximo que se vuelve a leer. El archivo se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: hay carpetas anidadas en más de %2 niveles y el archivo no se podría volver a leer. El archivo se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: sus declaraciones de entidades no se podrían volver a leer. El archivo se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: hay una carpeta donde debe ir su archivo de bloqueo %2, así que ningún programa puede guardar este archivo. Elimine o cambie el nombre de esa carpeta.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>No se pueden guardar los marcadores en %1: su archivo de bloqueo %2 lo dejó un programa que ya no se está ejecutando, y este usuario no puede eliminarlo. Elimínelo o pida a su propietario que lo haga.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>No hay dirección de página para el icono.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Última visita</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>Añadido</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>No hay ninguna carpeta en la que importar.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>No hay ningún archivo en %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1 es demasiado grande para un almacén de marcadores.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>Los marcadores de %1 están dañados y no se importaron.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>Los marcadores de %1 ocuparían más de %2 MiB en el archivo de marcadores, el máximo que puede contener; no se importó nada.</translation>
    </message>
</context>
<context>
    <name>VelBrowserProfiles</name>
    <message>
        <source>%1 (%2)</source>
        <comment>@item a browser and one of its profiles</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 snap (%2)</source>
        <comment>@item a browser installed as a snap package and one of its profiles</comment>
        <translation>%1 snap (%2)</translation>
    </message>
    <message>
        <source>%1 flatpak (%2)</source>
        <comment>@item a browser installed as a flatpak and one of its profiles</comment>
        <translation>%1 flatpak (%2)</translation>
    </message>
</context>
<context>
    <name>VelChromiumBookmarkImporter</name>
    <message>
        <source>Chromium Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Marcadores de Chromium</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1 no es un archivo de marcadores de un navegador de la familia Chromium: no tiene «roots».</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barra de marcadores</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Otros marcadores</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Marcadores del móvil</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>No es JSON válido en el byte %1: %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>No se pudo leer %1 como base de datos: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1 no es una base de datos de marcadores de Firefox.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1 contiene marcadores de Firefox con una estructura que este programa no conoce (versión de esquema %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>%1 no tiene carpetas de marcadores que este programa pueda encontrar.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>Menú de marcadores</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barra de herramientas de marcadores</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Otros marcadores</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Marcadores del móvil</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Marcadores de Firefox</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>No se puede leer %1: el controlador SQLite de Qt SQL no está instalado.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>No se puede leer %1: no hay una carpeta temporal para una copia: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>No se pudo copiar %1: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>No se pudo copiar %1.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>No hay ninguna carpeta que exportar.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Marcadores importados</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>No hay ninguna carpeta en la que importar.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>La lectura se detuvo en la línea %1, columna %2: el archivo termina dentro de una etiqueta o un comentario.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>La lectura se detuvo en la línea %1, columna %2: el archivo contiene ahí datos binarios.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>El archivo termina en la línea %1 antes de cerrar todas sus carpetas; puede estar incompleto.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>No es un archivo de marcadores: no contiene ninguna lista, marcador, carpeta ni separador.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>No se pudo abrir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>No se pudo abrir %1: supera los %2 MiB, el máximo que se lee.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Los datos superan %1 MiB, el máximo que se lee.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>Das Programm veleditbookmarks wurde nicht gefunden</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>veleditbookmarks konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- Trennlinie ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>Die Sicherung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>Sie fehlt oder ist keine gewöhnliche Datei innerhalb der Größengrenze.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>Sie ist beschädigt oder größer als die Größengrenze.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>Sie enthält keine Lesezeichen.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>Das Symbol ist leer oder größer als %1 KiB.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>Das Symbol ist kein PNG-, ICO- oder SVG-Bild, das hier gelesen werden kann.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>Das Symbol verweist auf Dateien oder Adressen außerhalb seiner selbst.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>Das Symbol ist beschädigt oder an einer Seite größer als %1 Pixel.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>Das Symbol konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden. Gemeldeter Fehler: %2. Diese Fehlermeldung wird nur einmal angezeigt. Die Ursache des Fehlers sollte so schnell wie möglich behoben werden; höchstwahrscheinlich ist die Festplatte voll.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Ein anderes Programm hat die Lesezeichendatei %1 beschädigt hinterlassen. Sie wurde als %2 aufbewahrt und durch die hier angezeigten Lesezeichen ersetzt.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(konnte nicht kopiert werden)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Ein anderes Programm hat gleichzeitig einige derselben Lesezeichen in %1 geändert. Die hier vorgenommenen Änderungen wurden beibehalten; die Fassung des anderen Programms wurde als %2 gespeichert.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Ein anderes Programm speichert diese Datei schon zu lange. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden. Gemeldeter Fehler: %2. Diese Fehlermeldung wird nur einmal angezeigt. Die Datei liegt auf einem Dateisystem, das nur lesbar eingehängt ist.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden. Gemeldeter Fehler: %2. Diese Fehlermeldung wird nur einmal angezeigt. Die Datei oder ihr Ordner kann hier nicht geschrieben werden (keine Berechtigung, oder eine Datei steht, wo ein Ordner sein muss).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 konnte nicht gelesen werden, daher wurde stattdessen ihre Sicherung %2 geladen.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 wurde nicht geladen, weil sie zu tief verschachtelt ist oder sich zu weit ausdehnt, und es gibt keine brauchbare Sicherung: Es werden keine Lesezeichen angezeigt.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 ist beschädigt, und es gibt keine brauchbare Sicherung: Es werden nur die Lesezeichen vor der beschädigten Stelle angezeigt.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>Eine Kopie der Datei konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>Die Datei wird im ursprünglichen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 ist größer als %2 MiB, die höchstens gelesen werden. Sie wurde nicht geladen und bleibt unverändert: Es werden keine Lesezeichen angezeigt, und das Speichern wird verweigert.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Ordner). Sie wurde nicht gelesen und bleibt unverändert: Es werden keine Lesezeichen angezeigt, und das Speichern wird verweigert.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichendatei %1 konnte nicht gelesen werden: %2. Es werden keine Lesezeichen angezeigt.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Die Datei dort ist größer als %2 MiB, die höchstens gelesen werden, daher wird sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Es ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Ordner), daher wird sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Sie würden mehr als %2 MiB belegen, die höchstens wieder gelesen werden. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Ordner sind tiefer als %2 Ebenen verschachtelt, und die Datei könnte nicht wieder gelesen werden. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Ihre Entity-Deklarationen könnten nicht wieder gelesen werden. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Wo ihre Sperrdatei %2 hingehört, steht ein Ordner, daher kann kein Programm diese Datei speichern. Entfernen Sie diesen Ordner oder benennen Sie ihn um.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden: Ihre Sperrdatei %2 stammt von einem Programm, das nicht mehr läuft, und dieser Benutzer darf sie nicht entfernen. Entfernen Sie sie oder bitten Sie ihren Eigentümer darum.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>Für das Symbol gibt es keine Seitenadresse.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Es gibt keinen Ordner, in den importiert werden kann.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>Unter %1 gibt es keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1 ist zu groß für einen Lesezeichenspeicher.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen von %1 sind beschädigt und wurden nicht importiert.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen von %1 würden in der Lesezeichendatei mehr als %2 MiB belegen, das Höchstmaß, das sie fassen darf; es wurde nichts importiert.</translation>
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
        <translation>Chromium-Lesezeichen</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1 ist keine Lesezeichendatei eines Browsers der Chromium-Familie: Sie hat keine „roots“.</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Lesezeichenleiste</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Weitere Lesezeichen</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Mobile Lesezeichen</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>Es ist kein gültiges JSON bei Byte %1: %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht als Datenbank gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1 ist keine Lesezeichendatenbank von Firefox.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1 enthält Firefox-Lesezeichen in einem Aufbau, den dieses Programm nicht kennt (Schemaversion %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>%1 enthält keine Lesezeichenordner, die dieses Programm finden kann.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>Lesezeichen-Menü</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Lesezeichen-Symbolleiste</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Weitere Lesezeichen</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Mobile Lesezeichen</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Firefox-Lesezeichen</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>%1 kann nicht gelesen werden: Der SQLite-Treiber von Qt SQL ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>%1 kann nicht gelesen werden: Kein temporärer Ordner für eine Kopie: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>Es gibt keinen Ordner zum Exportieren.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Importierte Lesezeichen</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Es gibt keinen Ordner, in den importiert werden kann.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>Das Lesen endete in Zeile %1, Spalte %2: Die Datei endet innerhalb eines Tags oder Kommentars.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>Das Lesen endete in Zeile %1, Spalte %2: Die Datei enthält dort Binärdaten.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>Die Datei endet in Zeile %1, bevor alle Ordner geschlossen sind; sie ist möglicherweise abgeschnitten.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>Dies ist keine Lesezeichendatei: Sie enthält keine Liste, kein Lesezeichen, keinen Ordner und keine Trennlinie.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: Die Datei ist größer als %2 MiB, die höchstens gelesen werden.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Die Daten sind größer als %1 MiB, das Höchstmaß, das gelesen wird.</translation>
    </message>
</context>
</TS>

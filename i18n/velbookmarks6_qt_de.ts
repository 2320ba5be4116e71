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
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden. Gemeldeter Fehler: %2. Diese Fehlermeldung wird nur einmal angezeigt. Die Ursache des Fehlers sollte so schnell wie möglich behoben werden; höchstwahrscheinlich ist die Festplatte voll.</translation>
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
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>%1 konnte nicht geöffnet werden: Die Datei ist größer als %2 MiB, die höchstens gelesen werden.</translation>
    </message>
</context>
</TS>

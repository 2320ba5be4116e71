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
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program's version was saved as %2.</source>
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
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible.</source>
        <comment>@info</comment>
        <translation>Die Lesezeichen können nicht in %1 gespeichert werden. Gemeldeter Fehler: %2. Diese Fehlermeldung wird nur einmal angezeigt. Die Ursache des Fehlers sollte so schnell wie möglich behoben werden.</translation>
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
</context>
</TS>

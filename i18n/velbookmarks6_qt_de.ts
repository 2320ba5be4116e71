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
</TS>

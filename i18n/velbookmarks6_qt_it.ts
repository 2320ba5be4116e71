<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>Il programma veleditbookmarks non è stato trovato</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>Impossibile avviare veleditbookmarks</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- separatore ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Impossibile salvare i segnalibri in %1. L’errore segnalato è: %2. Questo messaggio di errore verrà mostrato una sola volta. La causa dell’errore va eliminata al più presto; molto probabilmente il disco è pieno.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Un altro programma ha lasciato danneggiato il file dei segnalibri %1. È stato conservato come %2 e sostituito dai segnalibri mostrati qui.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(impossibile copiarlo)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Un altro programma ha modificato contemporaneamente alcuni degli stessi segnalibri in %1. Le modifiche fatte qui sono state mantenute; la versione dell’altro programma è stata salvata come %2.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>Impossibile salvare i segnalibri in %1: un altro programma sta salvando questo file da troppo tempo. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Ultima visita</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>Non c’è alcuna cartella da esportare.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Segnalibri importati</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Non c’è alcuna cartella in cui importare.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>Lettura interrotta alla riga %1, colonna %2: il file termina all’interno di un tag o di un commento.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>Lettura interrotta alla riga %1, colonna %2: in quel punto il file contiene dati binari.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>Il file termina alla riga %1 prima che tutte le sue cartelle siano chiuse; potrebbe essere troncato.</translation>
    </message>
</context>
</TS>

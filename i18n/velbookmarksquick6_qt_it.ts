<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Apri cartella in schede</translation>
    </message>
    <message>
        <source>Add Bookmark Here</source>
        <comment>@action:inmenu</comment>
        <translation>Aggiungi segnalibro qui</translation>
    </message>
    <message>
        <source>Open Folder in Bookmark Editor</source>
        <comment>@action:inmenu</comment>
        <translation>Apri cartella nell’editor dei segnalibri</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Copia indirizzo del link</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Elimina segnalibro</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Eliminazione cartella di segnalibri</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Eliminazione segnalibro</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Eliminare davvero la cartella di segnalibri
«%1»?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Eliminare davvero il segnalibro
«%1»?</translation>
    </message>
</context>
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Aggiungi segnalibri</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Proprietà del segnalibro</translation>
    </message>
    <message>
        <source>Location:</source>
        <comment>@label:textbox</comment>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>@label:textbox</comment>
        <translation>Commento:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Apri cartella in schede</translation>
    </message>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Salva schede come cartella…</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Nuova cartella di segnalibri…</translation>
    </message>
</context>
<context>
    <name>VelBookmarkToolBar</name>
    <message>
        <source>More Bookmarks</source>
        <comment>@action:button the rest of a long bar</comment>
        <translation>Altri segnalibri</translation>
    </message>
</context>
<context>
    <name>VelQuickBookmarkManager</name>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info</comment>
        <translation>Non c’è alcun segnalibro in %1.</translation>
    </message>
    <message>
        <source>The root folder cannot be changed this way.</source>
        <comment>@info</comment>
        <translation>La cartella radice non può essere modificata in questo modo.</translation>
    </message>
    <message>
        <source>There is no bookmark folder at %1.</source>
        <comment>@info</comment>
        <translation>Non c’è alcuna cartella di segnalibri in %1.</translation>
    </message>
    <message>
        <source>A bookmark needs a URL.</source>
        <comment>@info</comment>
        <translation>Un segnalibro richiede un indirizzo.</translation>
    </message>
    <message>
        <source>A separator has no title.</source>
        <comment>@info</comment>
        <translation>Un separatore non ha titolo.</translation>
    </message>
    <message>
        <source>Only a bookmark has a URL.</source>
        <comment>@info</comment>
        <translation>Solo un segnalibro ha un indirizzo.</translation>
    </message>
    <message>
        <source>A separator has no description.</source>
        <comment>@info</comment>
        <translation>Un separatore non ha descrizione.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or into a folder inside it.</source>
        <comment>@info</comment>
        <translation>Una cartella non può essere spostata in sé stessa o in una cartella al suo interno.</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Modifica segnalibri…</translation>
    </message>
</context>
</TS>

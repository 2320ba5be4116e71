<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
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
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Copia indirizzo del link</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Elimina segnalibro</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Apri cartella in schede</translation>
    </message>
    <message>
        <source>Cannot add bookmark with empty URL.</source>
        <comment>@info</comment>
        <translation>Impossibile aggiungere un segnalibro senza indirizzo.</translation>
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
        <source>Bookmarks</source>
        <comment>name of the container of all browser bookmarks</comment>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Nome:</translation>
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
    <message>
        <source>&amp;New Folder…</source>
        <comment>@action:button</comment>
        <translation>&amp;Nuova cartella…</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <comment>@title:window</comment>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>@action:button</comment>
        <translation>Aggiungi</translation>
    </message>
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
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Proprietà del segnalibro</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>@action:button</comment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <comment>@title:window</comment>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder</source>
        <comment>@title:window</comment>
        <translation>Crea nuova cartella di segnalibri</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder in %1</source>
        <comment>@title:window</comment>
        <translation>Crea nuova cartella di segnalibri in %1</translation>
    </message>
    <message>
        <source>New folder:</source>
        <comment>@label:textbox</comment>
        <translation>Nuova cartella:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Salva schede come cartella…</translation>
    </message>
    <message>
        <source>Add a folder of bookmarks for all open tabs</source>
        <comment>@info:tooltip</comment>
        <translation>Aggiungi una cartella di segnalibri con tutte le schede aperte</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Nuova cartella di segnalibri…</translation>
    </message>
    <message>
        <source>Create a new bookmark folder in this menu</source>
        <comment>@info:tooltip</comment>
        <translation>Crea una nuova cartella di segnalibri in questo menu</translation>
    </message>
    <message>
        <source>Edit your bookmark collection in a separate window</source>
        <comment>@info:tooltip</comment>
        <translation>Modifica la raccolta di segnalibri in una finestra separata</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Apri cartella in schede</translation>
    </message>
    <message>
        <source>Open all bookmarks in this folder as a new tab</source>
        <comment>@info:tooltip</comment>
        <translation>Apri tutti i segnalibri di questa cartella in nuove schede</translation>
    </message>
</context>
<context>
    <name>VelBookmarkTitle</name>
    <message>
        <source>(untitled)</source>
        <comment>@item the name shown for a bookmark or folder without title</comment>
        <translation>(senza titolo)</translation>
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
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Add a bookmark for the current document</source>
        <comment>@info:tooltip</comment>
        <translation>Aggiungi un segnalibro per il documento attuale</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Modifica segnalibri…</translation>
    </message>
    <message>
        <source>Edit your bookmark collection</source>
        <comment>@info:tooltip</comment>
        <translation>Modifica la raccolta di segnalibri</translation>
    </message>
</context>
</TS>

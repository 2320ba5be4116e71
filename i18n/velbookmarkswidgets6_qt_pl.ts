<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Add Bookmark Here</source>
        <comment>@action:inmenu</comment>
        <translation>Dodaj zakładkę tutaj</translation>
    </message>
    <message>
        <source>Open Folder in Bookmark Editor</source>
        <comment>@action:inmenu</comment>
        <translation>Otwórz folder w edytorze zakładek</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Kopiuj adres odnośnika</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Usuń zakładkę</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Otwórz folder w kartach</translation>
    </message>
    <message>
        <source>Cannot add bookmark with empty URL.</source>
        <comment>@info</comment>
        <translation>Nie można dodać zakładki bez adresu.</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Usuwanie folderu zakładek</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Usuwanie zakładki</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć folder zakładek
„%1”?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć zakładkę
„%1”?</translation>
    </message>
</context>
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>name of the container of all browser bookmarks</comment>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Location:</source>
        <comment>@label:textbox</comment>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>@label:textbox</comment>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>&amp;New Folder…</source>
        <comment>@action:button</comment>
        <translation>&amp;Nowy folder…</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <comment>@title:window</comment>
        <translation>Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>@action:button</comment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Dodaj zakładki</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Właściwości zakładki</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>@action:button</comment>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <comment>@title:window</comment>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder</source>
        <comment>@title:window</comment>
        <translation>Utwórz nowy folder zakładek</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder in %1</source>
        <comment>@title:window</comment>
        <translation>Utwórz nowy folder zakładek w %1</translation>
    </message>
    <message>
        <source>New folder:</source>
        <comment>@label:textbox</comment>
        <translation>Nowy folder:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Dodaj karty do zakładek jako folder…</translation>
    </message>
    <message>
        <source>Add a folder of bookmarks for all open tabs</source>
        <comment>@info:tooltip</comment>
        <translation>Dodaj folder zakładek ze wszystkimi otwartymi kartami</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Nowy folder zakładek…</translation>
    </message>
    <message>
        <source>Create a new bookmark folder in this menu</source>
        <comment>@info:tooltip</comment>
        <translation>Utwórz nowy folder zakładek w tym menu</translation>
    </message>
    <message>
        <source>Edit your bookmark collection in a separate window</source>
        <comment>@info:tooltip</comment>
        <translation>Edytuj kolekcję zakładek w osobnym oknie</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Otwórz folder w kartach</translation>
    </message>
    <message>
        <source>Open all bookmarks in this folder as a new tab</source>
        <comment>@info:tooltip</comment>
        <translation>Otwórz wszystkie zakładki z tego folderu w nowych kartach</translation>
    </message>
</context>
<context>
    <name>VelBookmarkTitle</name>
    <message>
        <source>(untitled)</source>
        <comment>@item the name shown for a bookmark or folder without title</comment>
        <translation>(bez tytułu)</translation>
    </message>
</context>
<context>
    <name>VelBookmarkToolBar</name>
    <message>
        <source>More Bookmarks</source>
        <comment>@action:button the rest of a long bar</comment>
        <translation>Więcej zakładek</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Add a bookmark for the current document</source>
        <comment>@info:tooltip</comment>
        <translation>Dodaj zakładkę do bieżącego dokumentu</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Edytuj zakładki…</translation>
    </message>
    <message>
        <source>Edit your bookmark collection</source>
        <comment>@info:tooltip</comment>
        <translation>Edytuj kolekcję zakładek</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Add Bookmark Here</source>
        <comment>@action:inmenu</comment>
        <translation>Добавить закладку сюда</translation>
    </message>
    <message>
        <source>Open Folder in Bookmark Editor</source>
        <comment>@action:inmenu</comment>
        <translation>Открыть папку в редакторе закладок</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Копировать адрес ссылки</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Удалить закладку</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Открыть папку во вкладках</translation>
    </message>
    <message>
        <source>Cannot add bookmark with empty URL.</source>
        <comment>@info</comment>
        <translation>Нельзя добавить закладку без адреса.</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Удаление папки закладок</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Удаление закладки</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить папку закладок
«%1»?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить закладку
«%1»?</translation>
    </message>
</context>
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>name of the container of all browser bookmarks</comment>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Location:</source>
        <comment>@label:textbox</comment>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>@label:textbox</comment>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>&amp;New Folder…</source>
        <comment>@action:button</comment>
        <translation>&amp;Новая папка…</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <comment>@title:window</comment>
        <translation>Добавить закладку</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>@action:button</comment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Добавить закладки</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Свойства закладки</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>@action:button</comment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <comment>@title:window</comment>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder</source>
        <comment>@title:window</comment>
        <translation>Создать папку закладок</translation>
    </message>
    <message>
        <source>Create New Bookmark Folder in %1</source>
        <comment>@title:window</comment>
        <translation>Создать папку закладок в %1</translation>
    </message>
    <message>
        <source>New folder:</source>
        <comment>@label:textbox</comment>
        <translation>Новая папка:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Добавить вкладки в закладки как папку…</translation>
    </message>
    <message>
        <source>Add a folder of bookmarks for all open tabs</source>
        <comment>@info:tooltip</comment>
        <translation>Добавить папку закладок со всеми открытыми вкладками</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Новая папка закладок…</translation>
    </message>
    <message>
        <source>Create a new bookmark folder in this menu</source>
        <comment>@info:tooltip</comment>
        <translation>Создать папку закладок в этом меню</translation>
    </message>
    <message>
        <source>Edit your bookmark collection in a separate window</source>
        <comment>@info:tooltip</comment>
        <translation>Изменить коллекцию закладок в отдельном окне</translation>
    </message>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Открыть папку во вкладках</translation>
    </message>
    <message>
        <source>Open all bookmarks in this folder as a new tab</source>
        <comment>@info:tooltip</comment>
        <translation>Открыть все закладки этой папки в новых вкладках</translation>
    </message>
</context>
<context>
    <name>VelBookmarkTitle</name>
    <message>
        <source>(untitled)</source>
        <comment>@item the name shown for a bookmark or folder without title</comment>
        <translation>(без названия)</translation>
    </message>
</context>
<context>
    <name>VelBookmarkToolBar</name>
    <message>
        <source>More Bookmarks</source>
        <comment>@action:button the rest of a long bar</comment>
        <translation>Другие закладки</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Добавить закладку</translation>
    </message>
    <message>
        <source>Add a bookmark for the current document</source>
        <comment>@info:tooltip</comment>
        <translation>Добавить закладку на текущий документ</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Управление закладками…</translation>
    </message>
    <message>
        <source>Edit your bookmark collection</source>
        <comment>@info:tooltip</comment>
        <translation>Изменить коллекцию закладок</translation>
    </message>
</context>
</TS>

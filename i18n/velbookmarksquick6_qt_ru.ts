<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Открыть папку во вкладках</translation>
    </message>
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
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Копировать адрес ссылки</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Удалить закладку</translation>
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
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Свойства закладки</translation>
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
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Открыть папку во вкладках</translation>
    </message>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Добавить вкладки в закладки как папку…</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Новая папка закладок…</translation>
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
    <name>VelQuickBookmarkManager</name>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info</comment>
        <translation>По адресу %1 нет закладки.</translation>
    </message>
    <message>
        <source>The root folder cannot be changed this way.</source>
        <comment>@info</comment>
        <translation>Корневую папку нельзя изменить таким образом.</translation>
    </message>
    <message>
        <source>There is no bookmark folder at %1.</source>
        <comment>@info</comment>
        <translation>По адресу %1 нет папки закладок.</translation>
    </message>
    <message>
        <source>A bookmark needs a URL.</source>
        <comment>@info</comment>
        <translation>Закладке нужен адрес.</translation>
    </message>
    <message>
        <source>A separator has no title.</source>
        <comment>@info</comment>
        <translation>У разделителя нет названия.</translation>
    </message>
    <message>
        <source>Only a bookmark has a URL.</source>
        <comment>@info</comment>
        <translation>Адрес есть только у закладки.</translation>
    </message>
    <message>
        <source>A separator has no description.</source>
        <comment>@info</comment>
        <translation>У разделителя нет описания.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or into a folder inside it.</source>
        <comment>@info</comment>
        <translation>Папку нельзя переместить в неё саму или во вложенную в неё папку.</translation>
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
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Управление закладками…</translation>
    </message>
</context>
</TS>

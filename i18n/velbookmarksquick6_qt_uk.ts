<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Відкрити теку у вкладках</translation>
    </message>
    <message>
        <source>Add Bookmark Here</source>
        <comment>@action:inmenu</comment>
        <translation>Додати закладку сюди</translation>
    </message>
    <message>
        <source>Open Folder in Bookmark Editor</source>
        <comment>@action:inmenu</comment>
        <translation>Відкрити теку в редакторі закладок</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>Копіювати адресу посилання</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Видалити теку</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Видалити закладку</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Видалення теки закладок</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Видалення закладки</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Ви справді хочете вилучити теку закладок
«%1»?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Ви справді хочете вилучити закладку
«%1»?</translation>
    </message>
</context>
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Додати закладки</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>Властивості закладки</translation>
    </message>
    <message>
        <source>Location:</source>
        <comment>@label:textbox</comment>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>@label:textbox</comment>
        <translation>Коментар:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>Відкрити теку у вкладках</translation>
    </message>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Додати вкладки до закладок як теку…</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>Нова тека закладок…</translation>
    </message>
</context>
<context>
    <name>VelBookmarkToolBar</name>
    <message>
        <source>More Bookmarks</source>
        <comment>@action:button the rest of a long bar</comment>
        <translation>Інші закладки</translation>
    </message>
</context>
<context>
    <name>VelQuickBookmarkManager</name>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info</comment>
        <translation>За адресою %1 немає закладки.</translation>
    </message>
    <message>
        <source>The root folder cannot be changed this way.</source>
        <comment>@info</comment>
        <translation>Кореневу теку не можна змінити таким чином.</translation>
    </message>
    <message>
        <source>There is no bookmark folder at %1.</source>
        <comment>@info</comment>
        <translation>За адресою %1 немає теки закладок.</translation>
    </message>
    <message>
        <source>A bookmark needs a URL.</source>
        <comment>@info</comment>
        <translation>Закладці потрібна адреса.</translation>
    </message>
    <message>
        <source>A separator has no title.</source>
        <comment>@info</comment>
        <translation>Роздільник не має назви.</translation>
    </message>
    <message>
        <source>Only a bookmark has a URL.</source>
        <comment>@info</comment>
        <translation>Адресу має лише закладка.</translation>
    </message>
    <message>
        <source>A separator has no description.</source>
        <comment>@info</comment>
        <translation>Роздільник не має опису.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or into a folder inside it.</source>
        <comment>@info</comment>
        <translation>Теку не можна перемістити в неї саму або у вкладену в неї теку.</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Додати закладку</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Керування закладками…</translation>
    </message>
</context>
</TS>

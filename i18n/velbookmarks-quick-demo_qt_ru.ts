<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>Демонстрация VelBookmarks Quick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Коллекция</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Эта демонстрация не загружает страницы из сети. Здесь была бы показана страница по этому адресу:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Небольшая программа на Qt Quick, показывающая модуль закладок в работе.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Использовать файл закладок &lt;файл&gt; вместо %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Открыть меню закладок и папку, сохранить снимок окна в &lt;файл&gt; (PNG) и выйти.</translation>
    </message>
    <message>
        <source>the window could not be grabbed</source>
        <translation>не удалось захватить окно</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>не удалось записать изображение</translation>
    </message>
</context>
</TS>

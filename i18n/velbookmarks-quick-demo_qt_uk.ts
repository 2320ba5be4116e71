<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>Демонстрація VelBookmarks Quick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Збірка</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Ця демонстрація не завантажує сторінки з мережі. Тут було б показано сторінку за цією адресою:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Невелика програма на Qt Quick, що показує модуль закладок у роботі.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Використовувати файл закладок &lt;файл&gt; замість %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Відкрити меню закладок і теку, зберегти знімок вікна у &lt;файл&gt; (PNG) і вийти.</translation>
    </message>
    <message>
        <source>the window could not be grabbed</source>
        <translation>не вдалося захопити вікно</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>не вдалося записати зображення</translation>
    </message>
</context>
</TS>

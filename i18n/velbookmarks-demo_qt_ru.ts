<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Эта демонстрация не загружает страницы из сети. Здесь была бы показана страница по этому адресу:</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>Не удалось открыть меню закладок.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept. Further errors of this session are not shown.</source>
        <translation>Ваши закладки могут не сохраниться. Дальнейшие ошибки этого сеанса показываться не будут.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Введите адрес и нажмите Enter</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>Панель закладок</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Новая &amp;вкладка</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>«%1» добавлено в «%2».</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>Демонстрация VelBookmarks</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Небольшая программа с вкладками, показывающая библиотеку закладок в работе.</translation>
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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Эта демонстрация не загружает страницы из сети. Здесь была бы показана страница по этому адресу:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Откройте меню %1 и выберите пункт: он откроется в этой вкладке.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Удерживайте &lt;b&gt;Ctrl&lt;/b&gt; или нажмите средней кнопкой мыши, чтобы открыть его в новой вкладке; удерживайте &lt;b&gt;Shift&lt;/b&gt;, чтобы открыть его в новом окне.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Используйте %1 в конце меню папки.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Введите адрес в адресной строке, затем %1; файл закладок на диске сразу получит эту страницу.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Щёлкните пункт правой кнопкой, чтобы открыть его контекстное меню; %1 запускает редактор закладок, если он установлен.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Эта небольшая программа показывает библиотеку закладок в работе в программе с вкладками. Она не открывает веб-страницы: вкладка показывает эту страницу, локальный HTML- или текстовый файл либо заглушку с адресом.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Попробуйте</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>Панель инструментов под адресной строкой показывает папку панели закладок.</translation>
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
        <source>Your bookmarks may not be kept.</source>
        <translation>Ваши закладки могут не сохраниться.</translation>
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
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Ещё не сохранено</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Последние изменения не удалось записать в файл закладок. Они сохранены в памяти и будут записаны, как только файл станет доступен для записи.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Синхронизация: нет связи</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Ошибка синхронизации</translation>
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
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Перед показом дать каждой веб-странице из закладок значок её сайта, как если бы каждая была открыта один раз.</translation>
    </message>
</context>
</TS>

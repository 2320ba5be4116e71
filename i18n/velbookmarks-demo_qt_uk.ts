<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Ця демонстрація не завантажує сторінки з мережі. Тут було б показано сторінку за цією адресою:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Відкрийте меню %1 і виберіть пункт: він відкриється в цій вкладці.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Утримуйте &lt;b&gt;Ctrl&lt;/b&gt; або натисніть середньою кнопкою миші, щоб відкрити його в новій вкладці; утримуйте &lt;b&gt;Shift&lt;/b&gt;, щоб відкрити його в новому вікні.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Скористайтеся %1 наприкінці меню теки.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Введіть адресу в рядку адреси, потім %1; файл закладок на диску одразу отримає цю сторінку.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Клацніть пункт правою кнопкою, щоб відкрити його контекстне меню; %1 запускає редактор закладок, якщо його встановлено.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Ласкаво просимо</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Ця невелика програма показує бібліотеку закладок у роботі в програмі з вкладками. Вона не відкриває вебсторінок: вкладка показує цю сторінку, локальний HTML- або текстовий файл чи заглушку з адресою.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Спробуйте</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>Панель інструментів під рядком адреси показує теку панелі закладок.</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>Не вдалося відкрити меню закладок.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>Ваші закладки можуть не зберегтися.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Введіть адресу й натисніть Enter</translation>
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
        <translation>Нова &amp;вкладка</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Нове вікно</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрити вкладку</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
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
        <translation>«%1» додано до «%2».</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Ще не збережено</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Останні зміни не вдалося записати до файлу закладок. Їх збережено в пам’яті, і їх буде записано, щойно файл стане доступним для запису.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Синхронізація…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Синхронізація: немає зв&apos;язку</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Помилка синхронізації</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>Демонстрація VelBookmarks</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Невелика програма з вкладками, що показує бібліотеку закладок у роботі.</translation>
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
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Перед показом дати кожній вебсторінці із закладок піктограму її сайту, ніби кожну було відкрито один раз.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Ta wersja demonstracyjna nie pobiera stron z sieci. Strona spod tego adresu byłaby wyświetlona tutaj:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Otwórz menu %1 i wybierz pozycję: otworzy się w tej karcie.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Przytrzymaj &lt;b&gt;Ctrl&lt;/b&gt; lub użyj środkowego przycisku myszy, aby otworzyć ją w nowej karcie; przytrzymaj &lt;b&gt;Shift&lt;/b&gt;, aby otworzyć ją w nowym oknie.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Użyj %1 na końcu menu folderu.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Wpisz adres w pasku adresu, a potem %1; plik zakładek na dysku od razu otrzyma tę stronę.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Kliknij pozycję prawym przyciskiem, aby otworzyć jej menu kontekstowe; %1 uruchamia edytor zakładek, jeśli jest zainstalowany.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Ten mały program pokazuje bibliotekę zakładek przy pracy w programie z kartami. Nie otwiera stron WWW: karta pokazuje tę stronę, lokalny plik HTML lub tekstowy albo stronę zastępczą z adresem.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Wypróbuj</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>Pasek narzędzi pod paskiem adresu pokazuje folder paska zakładek.</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>Nie można otworzyć menu zakładek.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>Zakładki mogą nie zostać zachowane.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Wpisz adres i naciśnij Enter</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>Pasek zakładek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nowa &amp;karta</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nowe okno</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Zam&amp;knij kartę</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Zakładki</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>Dodano „%1” do „%2”.</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Jeszcze nie zapisano</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Ostatnich zmian nie udało się zapisać w pliku zakładek. Zostają zachowane i zostaną zapisane, gdy tylko plik będzie można zapisać.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Synchronizowanie…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Synchronizacja: offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Synchronizacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>VelBookmarks – wersja demonstracyjna</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Mały program z kartami, który pokazuje bibliotekę zakładek w działaniu.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Użyj pliku zakładek &lt;plik&gt; zamiast %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Otwórz menu zakładek i folder, zapisz obraz okna do &lt;plik&gt; (PNG) i zakończ.</translation>
    </message>
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Przed wyświetleniem nadaj każdej stronie internetowej z zakładek ikonę jej witryny, jakby każda została raz otwarta.</translation>
    </message>
</context>
</TS>

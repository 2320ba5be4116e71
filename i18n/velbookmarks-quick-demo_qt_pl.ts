<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>VelBookmarks Quick – wersja demonstracyjna</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Zakładki</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kolekcja</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Ta wersja demonstracyjna nie pobiera stron z sieci. Strona spod tego adresu byłaby wyświetlona tutaj:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Mały program Qt Quick, który pokazuje moduł zakładek w działaniu.</translation>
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
        <source>the window could not be grabbed</source>
        <translation>nie można przechwycić okna</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>nie można zapisać obrazu</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Diese Demo lädt keine Seiten aus dem Netz. Die Seite unter dieser Adresse würde hier angezeigt:</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>Das Lesezeichenmenü konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept. Further errors of this session are not shown.</source>
        <translation>Ihre Lesezeichen werden möglicherweise nicht gespeichert. Weitere Fehler dieser Sitzung werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Adresse eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>Lesezeichen-Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Neuer &amp;Tab</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>„%1“ zu „%2“ hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>VelBookmarks-Demo</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Ein kleines Programm mit Tabs, das die Lesezeichenbibliothek bei der Arbeit zeigt.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Die Lesezeichendatei &lt;Datei&gt; statt %1 verwenden.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Das Lesezeichenmenü und einen Ordner öffnen, ein Bild des Fensters als &lt;Datei&gt; (PNG) speichern und beenden.</translation>
    </message>
</context>
</TS>

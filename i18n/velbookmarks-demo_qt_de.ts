<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Diese Demo lädt keine Seiten aus dem Netz. Die Seite unter dieser Adresse würde hier angezeigt:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Öffnen Sie das Menü %1 und wählen Sie einen Eintrag: Er öffnet sich in diesem Tab.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Halten Sie &lt;b&gt;Strg&lt;/b&gt; gedrückt oder nutzen Sie die mittlere Maustaste, um ihn in einem neuen Tab zu öffnen, mit &lt;b&gt;Umschalt&lt;/b&gt; in einem neuen Fenster.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Nutzen Sie %1 am Ende des Menüs eines Ordners.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Geben Sie eine Adresse in die Adresszeile ein, dann %1; die Lesezeichendatei auf der Festplatte erhält die Seite sofort.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Ein Rechtsklick auf einen Eintrag öffnet sein Kontextmenü; %1 startet den Lesezeichen-Editor, wenn er installiert ist.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Dieses kleine Programm zeigt die Lesezeichenbibliothek in einem Programm mit Tabs bei der Arbeit. Es öffnet keine Webseiten: Ein Tab zeigt diese Seite, eine lokale HTML- oder Textdatei oder einen Platzhalter, der die Adresse nennt.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Probieren Sie Folgendes</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>Die Werkzeugleiste unter der Adresszeile zeigt den Ordner der Lesezeichen-Werkzeugleiste.</translation>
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
        <source>Your bookmarks may not be kept.</source>
        <translation>Ihre Lesezeichen werden möglicherweise nicht gespeichert.</translation>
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
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Die letzten Änderungen konnten nicht in die Lesezeichendatei geschrieben werden. Sie bleiben erhalten und werden gespeichert, sobald die Datei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Synchronisation: offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Synchronisation fehlgeschlagen</translation>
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
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Vor dem Anzeigen jeder Webseite mit Lesezeichen ihr Website-Symbol geben, als wäre jede einmal geöffnet worden.</translation>
    </message>
</context>
</TS>

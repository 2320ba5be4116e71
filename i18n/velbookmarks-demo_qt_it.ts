<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Questa demo non scarica pagine dalla rete. La pagina a questo indirizzo verrebbe mostrata qui:</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>Impossibile aprire il menu dei segnalibri.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept. Further errors of this session are not shown.</source>
        <translation>I segnalibri potrebbero non essere conservati. Gli altri errori di questa sessione non verranno mostrati.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>Digita un indirizzo e premi Invio</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>Barra dei segnalibri</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nuova &amp;scheda</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Chiudi scheda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Segnalibri</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>«%1» aggiunto a «%2».</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>Demo di VelBookmarks</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>Un piccolo programma a schede che mostra la libreria dei segnalibri all’opera.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Usa il file dei segnalibri &lt;file&gt; invece di %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Apre il menu dei segnalibri e una cartella, salva un’immagine della finestra in &lt;file&gt; (PNG) ed esce.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Questa demo non scarica pagine dalla rete. La pagina a questo indirizzo verrebbe mostrata qui:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>Apri il menu %1 e scegli una voce: si apre in questa scheda.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>Tieni premuto &lt;b&gt;Ctrl&lt;/b&gt; o usa il tasto centrale del mouse per aprirla in una nuova scheda, tieni premuto &lt;b&gt;Maiusc&lt;/b&gt; per aprirla in una nuova finestra.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>Usa %1 alla fine del menu di una cartella.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>Scrivi un indirizzo nella barra degli indirizzi, poi %1; il file dei segnalibri sul disco riceve subito la pagina.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>Fai clic destro su una voce per il suo menu contestuale; %1 avvia l’editor dei segnalibri se è installato.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>Questo piccolo programma mostra la libreria dei segnalibri al lavoro in un programma con schede. Non apre pagine web: una scheda mostra questa pagina, un file HTML o di testo locale, o una pagina segnaposto che indica l’indirizzo.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>Prova questo</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>La barra degli strumenti sotto la barra degli indirizzi mostra la cartella della barra dei segnalibri.</translation>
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
        <source>Your bookmarks may not be kept.</source>
        <translation>I segnalibri potrebbero non essere conservati.</translation>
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
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>Non ancora salvato</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>Le ultime modifiche non sono state scritte nel file dei segnalibri. Sono conservate e verranno salvate non appena il file potrà essere scritto.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Sincronizzazione: non in linea</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Sincronizzazione non riuscita</translation>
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
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>Prima di mostrare, dare a ogni pagina web nei segnalibri l’icona del suo sito, come se fosse stata aperta una volta.</translation>
    </message>
</context>
</TS>

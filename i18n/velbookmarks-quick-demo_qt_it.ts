<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>Demo di VelBookmarks Quick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Segnalibri</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Questa demo non scarica pagine dalla rete. La pagina a questo indirizzo verrebbe mostrata qui:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Un piccolo programma Qt Quick che mostra il modulo dei segnalibri all’opera.</translation>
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
        <source>the window could not be grabbed</source>
        <translation>impossibile catturare la finestra</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>impossibile scrivere l’immagine</translation>
    </message>
</context>
</TS>

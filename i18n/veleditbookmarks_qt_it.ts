<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Tralascia i segnalibri il cui indirizzo è già nella raccolta</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importa da browser</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation>Non è stato trovato alcun profilo di browser con segnalibri.</translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation>Importa i segnalibri di questo profilo in una nuova cartella alla fine dell’albero:</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importa</translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation>Non esiste alcun profilo di browser o file di archivio %1; --list-browsers elenca i profili.</translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation>%1 non è né un file «Bookmarks» della famiglia Chromium né un «places.sqlite» di Firefox.</translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation>Segnalibri di %1 importati nella cartella «%2».</translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation>Viste proprie del browser, tralasciate: %1</translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation>Impossibile leggere l’archivio.</translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation>Segnalibri: %1, cartelle: %2</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation>Non è stato trovato alcun profilo di browser con segnalibri.</translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation>Cartelle proprie del browser, escluse: %1</translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation>Non c’era nulla da importare da %1; non è stato aggiunto nulla.</translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation>Modifica un file di segnalibri.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l’aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation>Mostra &lt;caption&gt; come parte dell’applicazione nel titolo della finestra.</translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation>Nasconde le statistiche delle visite di un browser web.</translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation>Seleziona l’elemento in &lt;address&gt;, per esempio /1/0.</translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation>Importa il file dei segnalibri &lt;html&gt; di un browser in una nuova cartella alla fine del file dei segnalibri, mostra cosa è stato importato ed esce senza aprire finestre.</translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation>Scrive l’intero file dei segnalibri in &lt;html&gt; come file dei segnalibri di un browser, mostra cosa è stato scritto ed esce senza aprire finestre.</translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation>Il file dei segnalibri da modificare; in mancanza, quello della demo.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Prova «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation>Si può indicare un solo file dei segnalibri, non %1.</translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation>--import-html e --export-html non possono essere indicati insieme.</translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation>%1 richiede il file dei segnalibri come ultimo argomento.</translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation>Con --import-html o --import-browser: tralascia i segnalibri il cui indirizzo è già nel file dei segnalibri.</translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation>Elenca i profili di browser trovati, con ID, nome, conteggi e archivio di ciascuno, ed esce senza aprire finestre.</translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation>Importa i segnalibri di un browser in una nuova cartella alla fine del file dei segnalibri ed esce senza aprire finestre. &lt;browser&gt; è un ID mostrato da --list-browsers, o il percorso di un file di archivio: un file «Bookmarks» della famiglia Chromium o un «places.sqlite» di Firefox.</translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation>Si può indicare solo una delle opzioni --import-html, --export-html, --list-browsers e --import-browser.</translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation>--skip-duplicates va usato solo con --import-html o --import-browser.</translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation>Sincronizza il file dei segnalibri con il file XBEL in &lt;url&gt; su un server WebDAV, mostra cosa è arrivato e cosa è partito ed esce senza aprire una finestra. La password viene letta dallo standard input, altrimenti dal portachiavi.</translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation>Con --sync: il nome utente sul server.</translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation>--sync non può essere indicato insieme a un altro trasferimento.</translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation>--user va solo con --sync.</translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation>Cambia indirizzo</translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation>Cambia commento</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation>Nuovo segnalibro</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation>Nuovo segnalibro</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation>Nuovo separatore</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation>Importa segnalibri</translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation>Ordina per indirizzo</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation>Ordina per ultima visita</translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation>Ordina per numero di visite</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Unisci duplicati</translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation>Modifica parola chiave ed etichette</translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Segnalibri duplicati</translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation>Segnalibri che portano alla stessa pagina:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation>&amp;Unisci ogni gruppo</translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation>&amp;Rimuovi selezionati</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation>
            <numerusform>%n segnalibro</numerusform>
            <numerusform>%n segnalibri</numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation>Nessuna coppia di segnalibri porta alla stessa pagina.</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Rimuovi duplicati</translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation>Il file dei segnalibri %1 è danneggiato: i suoi elementi sono annidati oltre %2 livelli.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation>Il file dei segnalibri %1 è danneggiato: dichiara delle entità.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation>Il file dei segnalibri %1 è danneggiato: %2 alla riga %3, colonna %4.</translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation>Impossibile leggere il file dei segnalibri %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation>Non c’è alcun file dei segnalibri in %1.</translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation>%1 importato nella cartella «%2».</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Cartelle: %1</translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation>Segnalibri: %1</translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation>Separatori: %1</translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation>Duplicati tralasciati: %1</translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation>Cartelle annidate troppo in profondità, i cui elementi sono stati spostati in su: %1</translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation>Segnalibri esportati in %1.</translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation>I segnalibri letti fino a quel punto sono stati importati.</translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation>Set di caratteri sconosciuto «%1»: il file è stato letto come UTF-8.</translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation>Non è stato importato nulla; il file è invariato.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>supera i %1 MiB</translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation>Parola chiave ed etichette</translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation>Da digitare nella barra degli indirizzi del browser</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Parola chiave:</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation>Separate da virgole</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Etichette:</translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Parola chiave: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Etichette: %1</translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation>Non ci sono ancora backup datati di questo file: se ne conserva uno per ogni giorno in cui i segnalibri cambiano, a partire dal giorno successivo.</translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation>Sostituisci tutti i segnalibri con quelli della fine di questo giorno (si può annullare):</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation>danneggiato</translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation>La sincronizzazione di %1 con %2 non è stata completata: %3</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>%1 sincronizzato con %2.</translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation>Fornisci la password sullo standard input oppure salvala nel portachiavi.</translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation>Elementi arrivati dal server: %1</translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation>Elementi inviati al server: %1</translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation>Questo editor è stato compilato senza sincronizzazione.</translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation>&amp;Prova connessione</translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation>Account di sincronizzazione</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation>Conservata nel portachiavi</translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation>&amp;File sul server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation>L&apos;intero albero dei segnalibri</translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation>Sincronizzato:</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation>Connesso: il server contiene il file dei segnalibri.</translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation>Connesso: il file non esiste ancora; la prima sincronizzazione lo crea.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Il server ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation>Il server non consente a questo utente di leggere il file.</translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation>Il server rimanda il file altrove; indica l&apos;indirizzo in cui si trova.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation>Il server ha risposto con l&apos;errore %1.</translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation>Impossibile raggiungere il server: %1</translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation>Consenti l&apos;&amp;HTTP non cifrato verso altri computer (la password viene inviata in chiaro)</translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation>L&apos;HTTP non cifrato si usa solo per questo computer; indica un indirizzo https o consenti l&apos;HTTP non cifrato.</translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation>Editor dei segnalibri</translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation>Filtra per nome o indirizzo</translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation>Il file dei segnalibri è stato modificato altrove ed è stato riletto.</translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation>Non c’è alcun segnalibro in %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Nuovo &amp;segnalibro</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Nuova &amp;cartella</translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation>Nuovo se&amp;paratore</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation>Ordina per no&amp;me</translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Filtra…</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Importa segnalibri…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>E&amp;sporta segnalibri…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation>&amp;Inserisci</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Eliminazione cartella di segnalibri</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Eliminare davvero la cartella di segnalibri
«%1»?</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Eliminazione segnalibro</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Eliminare davvero il segnalibro
«%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation>
            <numerusform>Eliminare davvero %n elemento selezionato?</numerusform>
            <numerusform>Eliminare davvero i %n elementi selezionati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation>«%1» ordinato per nome.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation>File dei segnalibri dei browser (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Importa segnalibri</translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation>Importare i segnalibri di «%1» in una nuova cartella alla fine dell’albero?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Tralascia i segnalibri il cui indirizzo è già nella raccolta</translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation>Impossibile importare i segnalibri.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Esporta segnalibri</translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation>Impossibile esportare i segnalibri.</translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation>%1 [sola lettura]</translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation>Questo file dei segnalibri non può essere scritto qui, quindi è mostrato in sola lettura.</translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation>%1 non può essere scritto qui; viene aperto in sola lettura.</translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation>Importa da &amp;browser…</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importa da browser</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation>«%1» non ha ancora un indirizzo: non apre nulla finché non ne ha uno.</translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation>%1 [non salvato]</translation>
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
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Account di sincronizzazione…</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Sincronizza ora</translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation>Ordina per &amp;indirizzo</translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation>Ordina per data di a&amp;ggiunta</translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation>Ordina per u&amp;ltima visita</translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation>Ordina per numero di &amp;visite</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Ripristina backup…</translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation>&amp;Ordina cartella</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation>«%1» ordinato per indirizzo.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation>«%1» ordinato per data di aggiunta, prima il più vecchio.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation>«%1» ordinato per ultima visita, prima la più recente.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation>«%1» ordinato per visite, prima il più visitato.</translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation>Backup ripristinato; «Annulla» lo revoca.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation>Trova dup&amp;licati…</translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation>Parola chiave ed eti&amp;chette…</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Omettre les marque-pages dont l’adresse est déjà dans la collection</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importer depuis un navigateur</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation>Aucun profil de navigateur contenant des marque-pages n’a été trouvé.</translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation>Importer les marque-pages de ce profil dans un nouveau dossier à la fin de l’arborescence&#xa0;:</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importer</translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation>Il n’y a ni profil de navigateur ni fichier de stockage %1&#xa0;; --list-browsers affiche la liste des profils.</translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation>%1 n’est ni un fichier «&#xa0;Bookmarks&#xa0;» de la famille Chromium ni un «&#xa0;places.sqlite&#xa0;» de Firefox.</translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation>Marque-pages de %1 importés dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation>Vues propres au navigateur, omises&#xa0;: %1</translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation>Impossible de lire le stockage.</translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation>Marque-pages&#xa0;: %1, dossiers&#xa0;: %2</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation>Aucun profil de navigateur contenant des marque-pages n’a été trouvé.</translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation>Dossiers propres au navigateur, laissés de côté : %1</translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation>Il n’y avait rien à importer depuis %1 ; rien n’a été ajouté.</translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation>Modifie un fichier de marque-pages.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation>Affiche &lt;caption&gt; comme partie application du titre de la fenêtre.</translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation>Masque les statistiques de visite d’un navigateur web.</translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation>Sélectionne l’élément à l’adresse &lt;address&gt;, par exemple /1/0.</translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation>Importe le fichier de marque-pages &lt;html&gt; d’un navigateur dans un nouveau dossier à la fin du fichier de marque-pages, affiche ce qui a été importé et quitte sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation>Écrit tout le fichier de marque-pages dans &lt;html&gt; au format des navigateurs, affiche ce qui a été écrit et quitte sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation>Le fichier de marque-pages à modifier&#xa0;; par défaut celui de la démo.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation>Un seul fichier de marque-pages peut être indiqué, pas %1.</translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation>--import-html et --export-html ne peuvent pas être indiqués ensemble.</translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation>%1 attend le fichier de marque-pages comme dernier argument.</translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation>Avec --import-html ou --import-browser&#xa0;: omet les marque-pages dont l’adresse figure déjà dans le fichier de marque-pages.</translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation>Affiche les profils de navigateur trouvés, avec l’identifiant, le nom, les nombres et le stockage de chacun, et quitte sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation>Importe les marque-pages d’un navigateur dans un nouveau dossier à la fin du fichier de marque-pages et quitte sans ouvrir de fenêtre. &lt;browser&gt; est un identifiant affiché par --list-browsers, ou le chemin d’un fichier de stockage&#xa0;: un fichier «&#xa0;Bookmarks&#xa0;» de la famille Chromium ou un «&#xa0;places.sqlite&#xa0;» de Firefox.</translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation>Une seule des options --import-html, --export-html, --list-browsers et --import-browser peut être indiquée.</translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation>--skip-duplicates ne s’emploie qu’avec --import-html ou --import-browser.</translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation>Synchronise le fichier de signets avec le fichier XBEL situé à &lt;url&gt; sur un serveur WebDAV, affiche ce qui est arrivé et parti, puis quitte sans ouvrir de fenêtre. Le mot de passe est lu sur l’entrée standard, sinon dans le trousseau.</translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation>Avec --sync : le nom d’utilisateur sur le serveur.</translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation>--sync ne peut pas être donné avec un autre transfert.</translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation>--user ne va qu’avec --sync.</translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation>Changer l’adresse</translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation>Changer le commentaire</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation>Nouveau marque-page</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation>Nouveau marque-page</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation>Nouveau séparateur</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation>Importer des marque-pages</translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation>Trier par adresse</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation>Trier par date d’ajout</translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation>Trier par dernière visite</translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation>Trier par nombre de visites</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Fusionner les doublons</translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation>Modifier le mot-clé et les étiquettes</translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Marque-pages</translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Marque-pages en double</translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation>Marque-pages qui mènent à la même page :</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation>&amp;Fusionner chaque groupe</translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation>&amp;Supprimer les éléments cochés</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation>
            <numerusform>%n marque-page</numerusform>
            <numerusform>%n marque-pages</numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation>Aucun marque-page ne mène à la même page qu’un autre.</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Supprimer les doublons</translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation>Le fichier de marque-pages %1 est endommagé&#xa0;: ses éléments sont imbriqués sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation>Le fichier de marque-pages %1 est endommagé&#xa0;: il déclare des entités.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation>Le fichier de marque-pages %1 est endommagé&#xa0;: %2 ligne %3, colonne %4.</translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation>Impossible de lire le fichier de marque-pages %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation>Il n’y a pas de fichier de marque-pages à l’emplacement %1.</translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation>%1 importé dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation>Marque-pages&#xa0;: %1</translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation>Séparateurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation>Doublons omis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation>Dossiers trop imbriqués, dont le contenu a été remonté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation>Marque-pages exportés vers %1.</translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation>Les marque-pages lus jusque-là ont été importés.</translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation>Jeu de caractères inconnu «&#xa0;%1&#xa0;»&#xa0;: le fichier a été lu en UTF-8.</translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation>Rien n’a été importé&#xa0;; le fichier est inchangé.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation>Mot-clé et étiquettes</translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation>Saisi dans la barre d&apos;adresse d&apos;un navigateur</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Mot-clé :</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation>Séparées par des virgules</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation>É&amp;tiquettes :</translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Mot-clé : %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Étiquettes : %1</translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation>Il n’y a pas encore de sauvegarde datée de ce fichier : une est conservée pour chaque jour où les marque-pages changent, à partir du lendemain.</translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation>Remplacer tous les marque-pages par ceux de la fin de ce jour (peut être annulé) :</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation>Marque-pages</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation>endommagée</translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation>La synchronisation de %1 avec %2 n’a pas abouti : %3</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>%1 a été synchronisé avec %2.</translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation>Donnez le mot de passe sur l’entrée standard ou enregistrez-le dans le trousseau.</translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation>Éléments arrivés du serveur : %1</translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation>Éléments envoyés au serveur : %1</translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation>Cet éditeur a été compilé sans synchronisation.</translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation>Compte de synchronisation</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation>Conservé dans le trousseau</translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation>&amp;Fichier sur le serveur :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation>Nom d&apos;&amp;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation>Toute l&apos;arborescence des marque-pages</translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation>Synchronisé :</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation>Connecté : le serveur contient le fichier de marque-pages.</translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation>Connecté : le fichier n&apos;existe pas encore ; la première synchronisation le crée.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation>Le serveur n&apos;autorise pas cet utilisateur à lire le fichier.</translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation>Le serveur renvoie le fichier ailleurs ; indiquez l&apos;adresse où il se trouve.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation>Le serveur a répondu avec l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation>Le serveur est injoignable : %1</translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation>Autoriser le &amp;HTTP non chiffré vers d&apos;autres ordinateurs (le mot de passe est envoyé en clair)</translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation>Le HTTP non chiffré n&apos;est utilisé que pour cet ordinateur ; indiquez une adresse https ou autorisez le HTTP non chiffré.</translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation>Éditeur de marque-pages</translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation>Filtrer par nom ou par adresse</translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation>Le fichier de marque-pages a été modifié ailleurs et a été relu.</translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation>Il n’y a pas de marque-page à l’adresse %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Nouveau &amp;marque-page</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation>Nouveau &amp;séparateur</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Trier par nom</translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Filtrer…</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Importer des marque-pages…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Exporter des marque-pages…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Suppression d’un dossier de marque-pages</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le dossier de marque-pages
«&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Suppression d’un marque-page</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le marque-page
«&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer l’élément sélectionné (%n)&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer les %n éléments sélectionnés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation>«&#xa0;%1&#xa0;» trié par nom.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Marque-pages</translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation>Fichiers de marque-pages de navigateur (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Importer des marque-pages</translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation>Importer les marque-pages de «&#xa0;%1&#xa0;» dans un nouveau dossier à la fin de l’arborescence&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Omettre les marque-pages dont l’adresse est déjà dans la collection</translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation>Impossible d’importer les marque-pages.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Exporter des marque-pages</translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation>Impossible d’exporter les marque-pages.</translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation>%1 [lecture seule]</translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation>Ce fichier de marque-pages ne peut pas être écrit ici&#xa0;; il est donc affiché en lecture seule.</translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation>%1 ne peut pas être écrit ici&#xa0;; il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation>Importer depuis un &amp;navigateur…</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importer depuis un navigateur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation>« %1 » n’a pas encore d’adresse : il n’ouvre rien tant qu’il n’en a pas.</translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation>%1 [non enregistré]</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Synchronisation : hors ligne</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Compte de synchronisation…</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation>Trier par &amp;adresse</translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation>Trier par date d’a&amp;jout</translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation>Trier par &amp;dernière visite</translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation>Trier par nombre de &amp;visites</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation>&amp;Trier le dossier</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation>« %1 » trié par adresse.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation>« %1 » trié par date d’ajout, le plus ancien d’abord.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation>« %1 » trié par dernière visite, la plus récente d’abord.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation>« %1 » trié par visites, le plus visité d’abord.</translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation>Sauvegarde restaurée ; « Annuler » revient en arrière.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation>Chercher les doub&amp;lons…</translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation>Mot-clé et é&amp;tiquettes…</translation>
    </message>
</context>
</TS>

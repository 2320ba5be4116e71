<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>Le programme veleditbookmarks est introuvable</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>Impossible de démarrer veleditbookmarks</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- séparateur ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>La sauvegarde %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>elle est absente ou n’est pas un fichier ordinaire dans la limite de taille.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>elle est endommagée ou dépasse la limite de taille.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>elle ne contient pas de signets.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>L’icône est vide ou dépasse %1 Kio.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>L’icône n’est pas une image PNG, ICO ou SVG lisible ici.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>L’icône fait référence à des fichiers ou des adresses extérieurs à elle-même.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>L’icône est endommagée ou dépasse %1 pixels de côté.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer l’icône dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1. Erreur signalée&#xa0;: %2. Ce message ne sera affiché qu’une seule fois. La cause de l’erreur doit être corrigée au plus vite&#xa0;; il s’agit très probablement d’un disque plein.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Un autre programme a laissé le fichier de marque-pages %1 endommagé. Il a été conservé sous %2 et remplacé par les marque-pages affichés ici.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(copie impossible)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Un autre programme a modifié en même temps certains des mêmes marque-pages dans %1. Les modifications faites ici ont été conservées&#xa0;; la version de l’autre programme a été enregistrée sous %2.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1&#xa0;: un autre programme enregistre ce fichier depuis trop longtemps. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1. Erreur signalée&#xa0;: %2. Ce message ne sera affiché qu’une seule fois. Le fichier se trouve sur un système de fichiers monté en lecture seule.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1. Erreur signalée&#xa0;: %2. Ce message ne sera affiché qu’une seule fois. Le fichier ou son dossier ne peut pas être écrit ici (pas d’autorisation, ou un fichier se trouve là où un dossier est nécessaire).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 n’a pas pu être lu ; sa sauvegarde %2 a été chargée à la place.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 n’a pas été chargé, car il est imbriqué trop profondément ou s’étend trop, et aucune sauvegarde utilisable n’existe : aucun marque-page n’est affiché.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 est endommagé et aucune sauvegarde utilisable n’existe : seuls les marque-pages situés avant l’endommagement sont affichés.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>Une copie du fichier n’a pas pu être conservée.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>Le fichier tel qu’il était est conservé sous %1.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 dépasse %2 Mio, le maximum lu. Il n’a pas été chargé et reste tel quel : aucun marque-page n’est affiché et l’enregistrement est refusé.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 n’est pas un fichier ordinaire (un tube, un périphérique ou un dossier). Il n’a pas été lu et reste tel quel : aucun marque-page n’est affiché et l’enregistrement est refusé.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Le fichier de marque-pages %1 n’a pas pu être lu : %2. Aucun marque-page n’est affiché.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : le fichier qui s’y trouve dépasse %2 Mio, le maximum lu ; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : ce n’est pas un fichier ordinaire (un tube, un périphérique ou un dossier) ; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : ils occuperaient plus de %2 Mio, le maximum relu. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : des dossiers sont imbriqués sur plus de %2 niveaux, et le fichier ne pourrait pas être relu. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : ses déclarations d’entités ne pourraient pas être relues. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : un dossier se trouve à la place de son fichier de verrou %2, si bien qu’aucun programme ne peut enregistrer ce fichier. Supprimez ou renommez ce dossier.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>Impossible d’enregistrer les marque-pages dans %1 : son fichier de verrou %2 a été laissé par un programme qui ne tourne plus, et cet utilisateur n’a pas le droit de le supprimer. Supprimez-le, ou demandez à son propriétaire de le faire.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>Il n’y a pas d’adresse de page pour l’icône.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Dernière visite</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>Ajouté</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Il n’y a aucun dossier où importer.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>Il n’y a aucun fichier à l’emplacement %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1 est trop volumineux pour un stockage de marque-pages.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>Les favoris de %1 sont endommagés et n’ont pas été importés.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>Les favoris de %1 occuperaient plus de %2 Mio dans le fichier de favoris, le maximum qu’il peut contenir ; rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>VelBrowserProfiles</name>
    <message>
        <source>%1 (%2)</source>
        <comment>@item a browser and one of its profiles</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 snap (%2)</source>
        <comment>@item a browser installed as a snap package and one of its profiles</comment>
        <translation>%1 snap (%2)</translation>
    </message>
    <message>
        <source>%1 flatpak (%2)</source>
        <comment>@item a browser installed as a flatpak and one of its profiles</comment>
        <translation>%1 flatpak (%2)</translation>
    </message>
</context>
<context>
    <name>VelChromiumBookmarkImporter</name>
    <message>
        <source>Chromium Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Favoris Chromium</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1 n’est pas un fichier de favoris d’un navigateur de la famille Chromium&#xa0;: il n’a pas de «&#xa0;roots&#xa0;».</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barre de favoris</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Autres favoris</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Favoris sur mobile</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>Ce n’est pas du JSON valide à l’octet %1 : %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>Impossible de lire %1 comme base de données&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1 n’est pas une base de marque-pages de Firefox.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1 contient des marque-pages Firefox dans une structure que ce programme ne connaît pas (version de schéma %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>%1 ne contient aucun dossier de marque-pages que ce programme sache trouver.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>Menu des marque-pages</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barre personnelle</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Autres marque-pages</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Marque-pages mobiles</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Marque-pages Firefox</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>Impossible de lire %1&#xa0;: le pilote SQLite de Qt SQL n’est pas installé.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>Impossible de lire %1&#xa0;: aucun dossier temporaire pour une copie&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>Impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>Impossible de copier %1.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>Il n’y a aucun dossier à exporter.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Marque-pages importés</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Il n’y a aucun dossier où importer.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>Lecture interrompue ligne %1, colonne %2&#xa0;: le fichier se termine au milieu d’une balise ou d’un commentaire.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>Lecture interrompue ligne %1, colonne %2&#xa0;: le fichier contient là des données binaires.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>Le fichier se termine ligne %1 avant que tous ses dossiers soient fermés&#xa0;; il est peut-être tronqué.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>Ce n’est pas un fichier de marque-pages&#xa0;: il ne contient ni liste, ni marque-page, ni dossier, ni séparateur.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>Impossible d’ouvrir %1 : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Impossible d’ouvrir %1 : il dépasse %2 Mio, le maximum lu.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Les données dépassent %1 Mio, le maximum qui est lu.</translation>
    </message>
</context>
</TS>

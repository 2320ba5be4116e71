<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>Démo VelBookmarks Quick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Marque-pages</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Cette démo ne charge aucune page depuis le réseau. La page à cette adresse serait affichée ici&#xa0;:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Un petit hôte Qt Quick qui montre le module de marque-pages à l’œuvre.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Utiliser le fichier de marque-pages &lt;fichier&gt; au lieu de %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Ouvrir le menu des marque-pages et un dossier, enregistrer une image de la fenêtre dans &lt;fichier&gt; (PNG) et quitter.</translation>
    </message>
    <message>
        <source>the window could not be grabbed</source>
        <translation>impossible de capturer la fenêtre</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>impossible d’écrire l’image</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>il dépasse %n Mio</numerusform>
            <numerusform>il dépasse %n Mio</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>il est imbriqué trop profondément ou déclare des entités</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>ce n&apos;est pas du XML bien formé (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>ce n&apos;est pas un fichier XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Il n&apos;y a aucune collection de signets à synchroniser.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>L&apos;adresse de synchronisation « %1 » n&apos;est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 est joint en HTTP non chiffré, ce qui exposerait le mot de passe ; utilisez https:// ou autorisez HTTP pour ce compte.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>Le dossier synchronisé avec %1 ne figure plus dans les signets ; rien n&apos;a été synchronisé. Choisissez un dossier ou l&apos;arborescence entière pour ce compte.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 n&apos;autorise pas ce compte à utiliser %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>Le dossier de %1 n&apos;existe pas sur le serveur %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 n&apos;a plus de place pour les signets.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 a répondu par l&apos;erreur %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Le fichier sur le serveur %1 a été refusé : il dépasse %n Mio.</numerusform>
            <numerusform>Le fichier sur le serveur %1 a été refusé : il dépasse %n Mio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Le certificat du serveur %1 n&apos;a pas pu être vérifié (%2) ; rien n&apos;a été synchronisé.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Le serveur %1 n&apos;a pas répondu en %n seconde ; les signets seront synchronisés plus tard.</numerusform>
            <numerusform>Le serveur %1 n&apos;a pas répondu en %n secondes ; les signets seront synchronisés plus tard.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 est injoignable (%2) ; les signets seront synchronisés plus tard.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Le serveur %1 a renvoyé les signets vers %2 ; une redirection vers un autre hôte est refusée.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>D&apos;autres clients n&apos;ont cessé d&apos;écrire dans %1 sur le serveur %2 ; les signets seront synchronisés plus tard.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Le fichier %1 sur le serveur %2 a été refusé : %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n signet a été modifié ici et sur le serveur %1 ; la version de cet ordinateur a été conservée et celle du serveur enregistrée sous %2.</numerusform>
            <numerusform>%n signets ont été modifiés ici et sur le serveur %1 ; la version de cet ordinateur a été conservée et celle du serveur enregistrée sous %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Le mot de passe n&apos;a pas pu être lu depuis le trousseau : %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau : %1</translation>
    </message>
</context>
</TS>

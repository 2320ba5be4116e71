<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>sie ist größer als %n MiB</numerusform>
            <numerusform>sie ist größer als %n MiB</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>sie ist zu tief verschachtelt oder deklariert Entitäten</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>sie ist kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>sie ist keine XBEL-Datei</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Es gibt keine Lesezeichensammlung zum Synchronisieren.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>Die Sync-Adresse „%1“ ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>Der Server %1 wird über unverschlüsseltes HTTP angesprochen, wodurch das Passwort offengelegt würde; verwenden Sie https:// oder erlauben Sie HTTP für dieses Konto.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>Der mit %1 synchronisierte Ordner ist nicht mehr in den Lesezeichen; es wurde nichts synchronisiert. Wählen Sie einen Ordner oder den ganzen Baum für dieses Konto.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Der Server %1 hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Der Server %1 erlaubt diesem Konto nicht, %2 zu verwenden.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>Der Ordner von %1 existiert auf dem Server %2 nicht.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>Der Server %1 hat keinen Platz mehr für die Lesezeichen.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Der Server %1 hat mit dem Fehler %2 geantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Die Datei auf dem Server %1 wurde abgelehnt: sie ist größer als %n MiB.</numerusform>
            <numerusform>Die Datei auf dem Server %1 wurde abgelehnt: sie ist größer als %n MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Das Zertifikat des Servers %1 konnte nicht überprüft werden (%2); es wurde nichts synchronisiert.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Der Server %1 hat nicht innerhalb von %n Sekunde geantwortet; die Lesezeichen werden später synchronisiert.</numerusform>
            <numerusform>Der Server %1 hat nicht innerhalb von %n Sekunden geantwortet; die Lesezeichen werden später synchronisiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Der Server %1 ist nicht erreichbar (%2); die Lesezeichen werden später synchronisiert.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Der Server %1 hat die Lesezeichen an %2 verwiesen; eine Umleitung zu einem anderen Host wird abgelehnt.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Andere Clients haben fortlaufend in %1 auf dem Server %2 geschrieben; die Lesezeichen werden später synchronisiert.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Die Datei %1 auf dem Server %2 wurde abgelehnt: %3. Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n Lesezeichen wurde hier und auf dem Server %1 geändert; die Version dieses Rechners wurde behalten und die Version des Servers als %2 gespeichert.</numerusform>
            <numerusform>%n Lesezeichen wurden hier und auf dem Server %1 geändert; die Version dieses Rechners wurde behalten und die Version des Servers als %2 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Das Passwort konnte nicht aus dem Schlüsselbund gelesen werden: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>supera %n MiB</numerusform>
            <numerusform>supera %n MiB</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>è annidato troppo in profondità o dichiara entità</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>non è XML ben formato (riga %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>non è un file XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Non c&apos;è nessuna raccolta di segnalibri da sincronizzare.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>L&apos;indirizzo di sincronizzazione «%1» non è un indirizzo http o https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>Il server %1 è raggiunto tramite HTTP non cifrato, che esporrebbe la password; usa https:// o consenti HTTP per questo account.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>La cartella sincronizzata con %1 non è più tra i segnalibri; non è stato sincronizzato nulla. Scegli una cartella o l&apos;intero albero per questo account.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Il server %1 ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Il server %1 non consente a questo account di usare %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>La cartella di %1 non esiste sul server %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>Il server %1 non ha più spazio per i segnalibri.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Il server %1 ha risposto con l&apos;errore %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Il file sul server %1 è stato rifiutato: supera %n MiB.</numerusform>
            <numerusform>Il file sul server %1 è stato rifiutato: supera %n MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Il certificato del server %1 non è stato verificato (%2); non è stato sincronizzato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Il server %1 non ha risposto entro %n secondo; i segnalibri saranno sincronizzati più tardi.</numerusform>
            <numerusform>Il server %1 non ha risposto entro %n secondi; i segnalibri saranno sincronizzati più tardi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Il server %1 non è raggiungibile (%2); i segnalibri saranno sincronizzati più tardi.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Il server %1 ha inviato i segnalibri a %2; un reindirizzamento a un altro host viene rifiutato.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Altri client hanno continuato a scrivere in %1 sul server %2; i segnalibri saranno sincronizzati più tardi.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Il file %1 sul server %2 è stato rifiutato: %3. Non è stato modificato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n segnalibro è stato modificato sia qui sia sul server %1; è stata mantenuta la versione di questo computer e quella del server è stata salvata come %2.</numerusform>
            <numerusform>%n segnalibri sono stati modificati sia qui sia sul server %1; è stata mantenuta la versione di questo computer e quella del server è stata salvata come %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Impossibile leggere la password dal portachiavi: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Impossibile salvare la password nel portachiavi: %1</translation>
    </message>
</context>
</TS>

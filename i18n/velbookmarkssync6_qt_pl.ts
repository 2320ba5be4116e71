<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>jest większy niż %n MiB</numerusform>
            <numerusform>jest większy niż %n MiB</numerusform>
            <numerusform>jest większy niż %n MiB</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>jest zagnieżdżony zbyt głęboko lub deklaruje encje</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>nie jest poprawnym XML (wiersz %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>nie jest plikiem XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Nie ma kolekcji zakładek do synchronizacji.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>Adres synchronizacji „%1” nie jest adresem http ani https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>Serwer %1 jest adresowany przez nieszyfrowany HTTP, co ujawniłoby hasło; użyj https:// lub zezwól na HTTP dla tego konta.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>Folderu synchronizowanego z %1 nie ma już w zakładkach; nic nie zsynchronizowano. Wybierz folder lub całe drzewo dla tego konta.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Serwer %1 odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Serwer %1 nie pozwala temu kontu używać %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>Folder %1 nie istnieje na serwerze %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>Na serwerze %1 zabrakło miejsca na zakładki.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Serwer %1 odpowiedział błędem %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Plik na serwerze %1 został odrzucony: jest większy niż %n MiB.</numerusform>
            <numerusform>Plik na serwerze %1 został odrzucony: jest większy niż %n MiB.</numerusform>
            <numerusform>Plik na serwerze %1 został odrzucony: jest większy niż %n MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Nie można zweryfikować certyfikatu serwera %1 (%2); nic nie zsynchronizowano.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Serwer %1 nie odpowiedział w ciągu %n sekundy; zakładki zostaną zsynchronizowane później.</numerusform>
            <numerusform>Serwer %1 nie odpowiedział w ciągu %n sekund; zakładki zostaną zsynchronizowane później.</numerusform>
            <numerusform>Serwer %1 nie odpowiedział w ciągu %n sekund; zakładki zostaną zsynchronizowane później.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Nie można połączyć się z serwerem %1 (%2); zakładki zostaną zsynchronizowane później.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Serwer %1 przekierował zakładki do %2; przekierowanie do innego hosta jest odrzucane.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Inni klienci ciągle zapisywali %1 na serwerze %2; zakładki zostaną zsynchronizowane później.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Plik %1 na serwerze %2 został odrzucony: %3. Nic nie zmieniono.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n zakładka została zmieniona tutaj i na serwerze %1; zachowano wersję z tego komputera, a wersję z serwera zapisano jako %2.</numerusform>
            <numerusform>%n zakładki zostały zmienione tutaj i na serwerze %1; zachowano wersję z tego komputera, a wersję z serwera zapisano jako %2.</numerusform>
            <numerusform>%n zakładek zostało zmienionych tutaj i na serwerze %1; zachowano wersję z tego komputera, a wersję z serwera zapisano jako %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Nie można odczytać hasła z pęku kluczy: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Nie można zapisać hasła w pęku kluczy: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>está anidado con demasiada profundidad o declara entidades</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>no es XML bien formado (línea %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>no es un archivo XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>No hay ninguna colección de marcadores que sincronizar.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>La dirección de sincronización «%1» no es una dirección http ni https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>Al servidor %1 se accede por HTTP sin cifrar, lo que expondría la contraseña; use https:// o permita HTTP para esta cuenta.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>La carpeta sincronizada con %1 ya no está en los marcadores; no se sincronizó nada. Elija una carpeta o el árbol completo para esta cuenta.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>El servidor %1 rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>El servidor %1 no permite a esta cuenta usar %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>La carpeta de %1 no existe en el servidor %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>El servidor %1 no tiene espacio para los marcadores.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>El servidor %1 respondió con el error %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Se rechazó el archivo del servidor %1: supera %n MiB.</numerusform>
            <numerusform>Se rechazó el archivo del servidor %1: supera %n MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>No se pudo verificar el certificado del servidor %1 (%2); no se sincronizó nada.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>El servidor %1 no respondió en %n segundo; los marcadores se sincronizarán más tarde.</numerusform>
            <numerusform>El servidor %1 no respondió en %n segundos; los marcadores se sincronizarán más tarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>No se puede acceder al servidor %1 (%2); los marcadores se sincronizarán más tarde.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>El servidor %1 envió los marcadores a %2; se rechaza una redirección a otro equipo.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Otros clientes siguieron escribiendo en %1 en el servidor %2; los marcadores se sincronizarán más tarde.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Se rechazó el archivo %1 del servidor %2: %3. No se cambió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n marcador se cambió aquí y en el servidor %1; se conservó la versión de este equipo y la del servidor se guardó como %2.</numerusform>
            <numerusform>%n marcadores se cambiaron aquí y en el servidor %1; se conservó la versión de este equipo y la del servidor se guardó como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>No se pudo leer la contraseña del llavero: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>No se pudo guardar la contraseña en el llavero: %1</translation>
    </message>
</context>
</TS>

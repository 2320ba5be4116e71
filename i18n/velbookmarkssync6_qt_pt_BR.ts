<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>ele é maior que %n MiB</numerusform>
            <numerusform>ele é maior que %n MiB</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>ele está aninhado profundamente demais ou declara entidades</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>ele não é XML bem formado (linha %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>ele não é um arquivo XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Não há nenhuma coleção de favoritos para sincronizar.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>O endereço de sincronização &quot;%1&quot; não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>O servidor %1 é acessado por HTTP sem criptografia, o que exporia a senha; use https:// ou permita HTTP para esta conta.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>A pasta sincronizada com %1 não está mais nos favoritos; nada foi sincronizado. Escolha uma pasta ou a árvore inteira para esta conta.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>O servidor %1 recusou o nome de usuário ou a senha.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>O servidor %1 não permite que esta conta use %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>A pasta de %1 não existe no servidor %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>O servidor %1 não tem mais espaço para os favoritos.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>O servidor %1 respondeu com o erro %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>O arquivo no servidor %1 foi recusado: ele é maior que %n MiB.</numerusform>
            <numerusform>O arquivo no servidor %1 foi recusado: ele é maior que %n MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>O certificado do servidor %1 não pôde ser verificado (%2); nada foi sincronizado.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>O servidor %1 não respondeu em %n segundo; os favoritos serão sincronizados mais tarde.</numerusform>
            <numerusform>O servidor %1 não respondeu em %n segundos; os favoritos serão sincronizados mais tarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>O servidor %1 não pode ser alcançado (%2); os favoritos serão sincronizados mais tarde.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>O servidor %1 enviou os favoritos para %2; um redirecionamento para outro host é recusado.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Outros clientes continuaram gravando em %1 no servidor %2; os favoritos serão sincronizados mais tarde.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>O arquivo %1 no servidor %2 foi recusado: %3. Nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n favorito foi alterado aqui e no servidor %1; a versão deste computador foi mantida e a do servidor foi salva como %2.</numerusform>
            <numerusform>%n favoritos foram alterados aqui e no servidor %1; a versão deste computador foi mantida e a do servidor foi salva como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>A senha não pôde ser lida do chaveiro: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>A senha não pôde ser armazenada no chaveiro: %1</translation>
    </message>
</context>
</TS>

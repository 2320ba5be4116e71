<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Deixar de fora favoritos cujo endereço já está na coleção</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importar de um navegador</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation>Nenhum perfil de navegador com favoritos foi encontrado.</translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation>Importar os favoritos deste perfil para uma nova pasta no fim da árvore:</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importar</translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation>Não há perfil de navegador nem arquivo de armazenamento %1; --list-browsers lista os perfis.</translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation>%1 não é um arquivo “Bookmarks” da família Chromium nem um “places.sqlite” do Firefox.</translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation>Os favoritos de %1 foram importados para a pasta “%2”.</translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation>Visualizações próprias do navegador, deixadas de fora: %1</translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation>Não é possível ler o armazenamento.</translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation>Favoritos: %1, pastas: %2</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation>Nenhum perfil de navegador com favoritos foi encontrado.</translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation>Pastas próprias do navegador, deixadas de fora: %1</translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation>Não havia nada para importar de %1; nada foi adicionado.</translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation>Edita um arquivo de favoritos.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções de linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações de versão.</translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation>Mostra &lt;caption&gt; como a parte do aplicativo no título da janela.</translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation>Oculta as estatísticas de visitas de um navegador.</translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation>Seleciona o item em &lt;address&gt;, por exemplo /1/0.</translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation>Importa o arquivo de favoritos &lt;html&gt; de um navegador para uma nova pasta no fim do arquivo de favoritos, mostra o que foi importado e sai sem abrir uma janela.</translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation>Grava todo o arquivo de favoritos em &lt;html&gt; como arquivo de favoritos de navegador, mostra o que foi gravado e sai sem abrir uma janela.</translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation>O arquivo de favoritos a editar; por padrão, o da demonstração.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation>Só é possível informar um arquivo de favoritos, não %1.</translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation>--import-html e --export-html não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation>%1 precisa do arquivo de favoritos como último argumento.</translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation>Com --import-html ou --import-browser: deixa de fora os favoritos cujo endereço já está no arquivo de favoritos.</translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation>Lista os perfis de navegador encontrados, com o ID, o nome, as contagens e o armazenamento de cada um, e sai sem abrir uma janela.</translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation>Importa os favoritos de um navegador para uma nova pasta no fim do arquivo de favoritos e sai sem abrir uma janela. &lt;browser&gt; é um ID mostrado por --list-browsers, ou o caminho de um arquivo de armazenamento: um arquivo “Bookmarks” da família Chromium ou um “places.sqlite” do Firefox.</translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation>Só é possível usar uma das opções --import-html, --export-html, --list-browsers e --import-browser.</translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation>--skip-duplicates só é usado com --import-html ou --import-browser.</translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation>Sincroniza o arquivo de favoritos com o arquivo XBEL em &lt;url&gt; de um servidor WebDAV, mostra o que chegou e o que saiu e sai sem abrir uma janela. A senha é lida da entrada padrão ou, senão, do chaveiro.</translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation>Com --sync: o nome de usuário no servidor.</translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation>--sync não pode ser dado com outra transferência.</translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation>--user só vai com --sync.</translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation>Alterar endereço</translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation>Alterar comentário</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation>Novo favorito</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation>Novo favorito</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation>Ordenar por endereço</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation>Ordenar por data de adição</translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation>Ordenar por última visita</translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation>Ordenar por número de visitas</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Mesclar duplicados</translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation>Alterar palavra-chave e etiquetas</translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Favoritos duplicados</translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation>Favoritos que levam à mesma página:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation>&amp;Mesclar cada grupo</translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation>&amp;Remover marcados</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation>
            <numerusform>%n favorito</numerusform>
            <numerusform>%n favoritos</numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation>Nenhum par de favoritos leva à mesma página.</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation>Remover duplicados</translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation>O arquivo de favoritos %1 está danificado: seus itens estão aninhados em mais de %2 níveis.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation>O arquivo de favoritos %1 está danificado: ele declara entidades.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation>O arquivo de favoritos %1 está danificado: %2 na linha %3, coluna %4.</translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation>Não foi possível ler o arquivo de favoritos %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation>Não há arquivo de favoritos em %1.</translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation>%1 importado para a pasta “%2”.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Pastas: %1</translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation>Favoritos: %1</translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation>Separadores: %1</translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation>Duplicados ignorados: %1</translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation>Pastas aninhadas demais, cujos itens foram movidos para cima: %1</translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation>Favoritos exportados para %1.</translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation>Os favoritos lidos até esse ponto foram importados.</translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation>Conjunto de caracteres desconhecido “%1”: o arquivo foi lido como UTF-8.</translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation>Nada foi importado; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation>Palavra-chave e etiquetas</translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation>Digitada na barra de endereços do navegador</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Palavra-chave:</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation>Separadas por vírgulas</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Etiquetas:</translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Palavra-chave: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation>Etiquetas: %1</translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation>Ainda não há backups datados deste arquivo: um é mantido para cada dia em que os favoritos mudam, a partir do dia seguinte.</translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation>Substituir todos os favoritos pelos do fim deste dia (pode ser desfeito):</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation>danificado</translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation>A sincronização de %1 com %2 não foi concluída: %3</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>%1 foi sincronizado com %2.</translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation>Informe a senha pela entrada padrão ou guarde-a no chaveiro.</translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation>Itens que chegaram do servidor: %1</translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation>Itens que foram para o servidor: %1</translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation>Este editor foi compilado sem sincronização.</translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation>&amp;Testar conexão</translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation>Conta de sincronização</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation>Guardada no chaveiro</translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation>&amp;Arquivo no servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation>Toda a árvore de favoritos</translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation>Sincronizado:</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation>Conectado: o servidor tem o arquivo de favoritos.</translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation>Conectado: o arquivo ainda não existe; a primeira sincronização o cria.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation>O servidor recusou o nome de usuário ou a senha.</translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation>O servidor não permite que este usuário leia o arquivo.</translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation>O servidor envia o arquivo para outro lugar; informe o endereço onde ele está.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation>O servidor respondeu com o erro %1.</translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation>Não foi possível acessar o servidor: %1</translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation>Permitir &amp;HTTP sem criptografia para outros computadores (a senha é enviada sem criptografia)</translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation>HTTP sem criptografia só é usado para este computador; informe um endereço https ou permita HTTP sem criptografia.</translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation>Editor de favoritos</translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation>Filtrar por nome ou endereço</translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation>O arquivo de favoritos foi alterado em outro lugar e foi lido novamente.</translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation>Não há favorito em %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>Novo &amp;favorito</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation>Nova &amp;pasta</translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation>Novo &amp;separador</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation>O&amp;rdenar por nome</translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Filtrar…</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Importar favoritos…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>E&amp;xportar favoritos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation>&amp;Inserir</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>Exclusão de pasta de favoritos</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover a pasta de favoritos
“%1”?</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>Exclusão de favorito</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o favorito
“%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation>
            <numerusform>Tem certeza de que deseja remover %n item selecionado?</numerusform>
            <numerusform>Tem certeza de que deseja remover os %n itens selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation>“%1” ordenado por nome.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation>Arquivos de favoritos de navegador (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation>Importar os favoritos de “%1” para uma nova pasta no fim da árvore?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>&amp;Deixar de fora favoritos cujo endereço já está na coleção</translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation>Não foi possível importar os favoritos.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation>Não foi possível exportar os favoritos.</translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation>%1 [somente leitura]</translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation>Este arquivo de favoritos não pode ser gravado aqui, por isso é mostrado somente para leitura.</translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation>%1 não pode ser gravado aqui; ele é aberto somente para leitura.</translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation>Importar de um &amp;navegador…</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>Importar de um navegador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot; ainda não tem endereço: não abre nada até ter um.</translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation>%1 [não salvo]</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>Sincronização: offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>Falha na sincronização</translation>
    </message>
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Conta de sincronização…</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Sincronizar agora</translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation>Ordenar por &amp;endereço</translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation>Ordenar por data de a&amp;dição</translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation>Ordenar por ú&amp;ltima visita</translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation>Ordenar por número de &amp;visitas</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Restaurar backup…</translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation>&amp;Ordenar pasta</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot; ordenado por endereço.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot; ordenado por data de adição, o mais antigo primeiro.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot; ordenado por última visita, a mais recente primeiro.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot; ordenado por visitas, o mais visitado primeiro.</translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation>Backup restaurado; &quot;Desfazer&quot; o reverte.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation>Localizar dup&amp;licados…</translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation>Palavra-chave e eti&amp;quetas…</translation>
    </message>
</context>
</TS>

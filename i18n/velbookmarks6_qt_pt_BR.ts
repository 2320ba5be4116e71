<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>O programa veleditbookmarks não foi encontrado</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>Não foi possível iniciar o veleditbookmarks</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- separador ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>Não é possível ler o backup %1: %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>ele está ausente ou não é um arquivo comum dentro do limite de tamanho.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>ele está danificado ou maior que o limite de tamanho.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>ele não contém favoritos.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>O ícone está vazio ou é maior que %1 KiB.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>O ícone não é uma imagem PNG, ICO ou SVG que possa ser lida aqui.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>O ícone faz referência a arquivos ou endereços externos a ele.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>O ícone está danificado ou tem mais de %1 pixels de lado.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível armazenar o ícone em %1: %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1. O erro informado foi: %2. Esta mensagem de erro será exibida apenas uma vez. A causa do erro precisa ser corrigida o quanto antes; o mais provável é que o disco esteja cheio.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Outro programa deixou o arquivo de favoritos %1 danificado. Ele foi mantido como %2 e substituído pelos favoritos mostrados aqui.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(não foi possível copiar)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Outro programa alterou ao mesmo tempo alguns dos mesmos favoritos em %1. As alterações feitas aqui foram mantidas; a versão do outro programa foi salva como %2.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: outro programa está salvando este arquivo há tempo demais. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1. O erro informado foi: %2. Esta mensagem de erro será exibida apenas uma vez. O arquivo está em um sistema de arquivos montado somente para leitura.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1. O erro informado foi: %2. Esta mensagem de erro será exibida apenas uma vez. O arquivo ou a pasta dele não pode ser gravado aqui (sem permissão, ou há um arquivo onde deveria haver uma pasta).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>Não foi possível ler o arquivo de favoritos %1; por isso, o backup %2 foi carregado no lugar dele.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>O arquivo de favoritos %1 não foi carregado porque está aninhado em profundidade excessiva ou se expande demais, e não há backup utilizável: nenhum favorito é exibido.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>O arquivo de favoritos %1 está danificado e não há backup utilizável: só são exibidos os favoritos anteriores ao dano.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>Não foi possível guardar uma cópia do arquivo.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>O arquivo como estava foi guardado como %1.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>O arquivo de favoritos %1 tem mais de %2 MiB, o máximo que é lido. Ele não foi carregado e permanece como está: nenhum favorito é exibido e salvar é recusado.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>O arquivo de favoritos %1 não é um arquivo comum (um pipe, um dispositivo ou uma pasta). Ele não foi lido e permanece como está: nenhum favorito é exibido e salvar é recusado.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Não foi possível ler o arquivo de favoritos %1: %2. Nenhum favorito é exibido.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: o arquivo existente tem mais de %2 MiB, o máximo que é lido; por isso, ele não é substituído.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: não é um arquivo comum (um pipe, um dispositivo ou uma pasta); por isso, ele não é substituído.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: eles ocupariam mais de %2 MiB, o máximo que é lido de novo. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: há pastas aninhadas em mais de %2 níveis, e o arquivo não poderia ser lido de novo. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: suas declarações de entidades não poderiam ser lidas de novo. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: há uma pasta onde deveria estar o arquivo de bloqueio %2, então nenhum programa consegue salvar este arquivo. Remova ou renomeie essa pasta.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>Não foi possível salvar os favoritos em %1: o arquivo de bloqueio %2 foi deixado por um programa que não está mais em execução, e este usuário não pode removê-lo. Remova-o ou peça ao dono dele que o faça.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>Não há endereço de página para o ícone.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Última visita</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>Adicionado</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Não há nenhuma pasta para onde importar.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>Não há arquivo em %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1 é grande demais para um armazenamento de favoritos.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>Os favoritos de %1 estão danificados e não foram importados.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>Os favoritos de %1 ocupariam mais de %2 MiB no arquivo de favoritos, o máximo que ele pode conter; nada foi importado.</translation>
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
        <translation>Favoritos do Chromium</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1 não é um arquivo de favoritos de um navegador da família Chromium: não tem “roots”.</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barra de favoritos</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Outros favoritos</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Favoritos do celular</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>Não é JSON válido no byte %1: %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível ler %1 como banco de dados: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1 não é um banco de dados de favoritos do Firefox.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1 contém favoritos do Firefox em uma estrutura que este programa não conhece (versão do esquema %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>%1 não tem pastas de favoritos que este programa consiga encontrar.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>Menu de favoritos</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Barra de favoritos</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Outros favoritos</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Favoritos do celular</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Favoritos do Firefox</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>Não é possível ler %1: o driver SQLite do Qt SQL não está instalado.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>Não é possível ler %1: não há pasta temporária para uma cópia: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível copiar %1: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>Não foi possível copiar %1.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>Não há nenhuma pasta para exportar.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Favoritos importados</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Não há nenhuma pasta para onde importar.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>A leitura parou na linha %1, coluna %2: o arquivo termina dentro de uma tag ou de um comentário.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>A leitura parou na linha %1, coluna %2: o arquivo contém dados binários nesse ponto.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>O arquivo termina na linha %1 antes de fechar todas as suas pastas; ele pode estar incompleto.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>Este não é um arquivo de favoritos: ele não contém nenhuma lista, favorito, pasta ou separador.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Não foi possível abrir %1: ele tem mais de %2 MiB, o máximo que é lido.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Os dados são maiores que %1 MiB, o máximo que é lido.</translation>
    </message>
</context>
</TS>
